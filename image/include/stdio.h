/* stdio.h: input and output. */
#ifndef _STDIO_H
#define _STDIO_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif

#ifndef NULL
#define NULL ((void *)0)
#endif

typedef struct __file {
    int __descriptor;
} FILE;
typedef long fpos_t;

/* Lies outside 0 to 255, the values fgetc returns for bytes. Keep the result in an int: in a
   signed char, byte 255 would compare equal to it. */
#define EOF (-1)
#define BUFSIZ 512
#define FOPEN_MAX 20
#define FILENAME_MAX 128
#define L_tmpnam 128
#define TMP_MAX 32767

#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2

#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

extern FILE __files[3];
#define stdin (&__files[0])
#define stdout (&__files[1])
#define stderr (&__files[2])

int remove(const char *name);
int rename(const char *from, const char *to);
FILE *tmpfile(void);
char *tmpnam(char *name);

int fclose(FILE *stream);
int fflush(FILE *stream);
FILE *fopen(const char *name, const char *mode);
/* The stream's old file is closed even when the new one can't be opened. */
FILE *freopen(const char *name, const char *mode, FILE *stream);
void setbuf(FILE *stream, char *buffer);
/* Call it after opening the stream and before any other operation on it. A buffer passed in must
   outlive the stream's use of it. */
int setvbuf(FILE *stream, char *buffer, int mode, size_t size);

int fprintf(FILE *stream, const char *format, ...);
int fscanf(FILE *stream, const char *format, ...);
int printf(const char *format, ...);
int scanf(const char *format, ...);
int sprintf(char *text, const char *format, ...);
int sscanf(const char *text, const char *format, ...);

/* The last argument is a va_list, a name that this header may not declare. */
int vfprintf(FILE *stream, const char *format, char *arguments);
int vprintf(const char *format, char *arguments);
int vsprintf(char *text, const char *format, char *arguments);

int fgetc(FILE *stream);
/* Stores at most size - 1 characters and a terminator, and keeps the newline. A line without one
   was cut short or is the last. */
char *fgets(char *line, int size, FILE *stream);
int fputc(int c, FILE *stream);
int fputs(const char *text, FILE *stream);
int getc(FILE *stream);
int getchar(void);
char *gets(char *line);
int putc(int c, FILE *stream);
int putchar(int c);
int puts(const char *text);
int ungetc(int c, FILE *stream);

/* Returns complete items, not bytes. A short count can mean the end or an error, which feof and
   ferror tell apart. */
size_t fread(void *data, size_t size, size_t count, FILE *stream);
size_t fwrite(const void *data, size_t size, size_t count, FILE *stream);

int fgetpos(FILE *stream, fpos_t *position);
int fseek(FILE *stream, long offset, int origin);
int fsetpos(FILE *stream, const fpos_t *position);
long ftell(FILE *stream);
/* Unlike fseek, it also clears the error indicator and returns no result. */
void rewind(FILE *stream);

void clearerr(FILE *stream);
/* Becomes true after a read has met the end, not when the position merely reaches it. */
int feof(FILE *stream);
int ferror(FILE *stream);
void perror(const char *text);

#endif
