/* string.h: strings and blocks of memory. */
#ifndef _STRING_H
#define _STRING_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif

#ifndef NULL
#define NULL ((void *)0)
#endif

void *memcpy(void *to, const void *from, size_t size);
/* The two blocks may overlap, which memcpy does not allow. */
void *memmove(void *to, const void *from, size_t size);
char *strcpy(char *to, const char *from);
/* Pads with zeros up to size, but writes no terminator when from has size or more characters. */
char *strncpy(char *to, const char *from, size_t size);
char *strcat(char *to, const char *from);
/* Here size limits the characters appended, and the terminator comes on top of it. */
char *strncat(char *to, const char *from, size_t size);

int memcmp(const void *a, const void *b, size_t size);
int strcmp(const char *a, const char *b);
int strcoll(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t size);
size_t strxfrm(char *to, const char *from, size_t size);

void *memchr(const void *block, int c, size_t size);
char *strchr(const char *text, int c);
size_t strcspn(const char *text, const char *set);
char *strpbrk(const char *text, const char *set);
char *strrchr(const char *text, int c);
size_t strspn(const char *text, const char *set);
char *strstr(const char *text, const char *wanted);
/* Writes terminators into text and remembers its place between calls. Pass null to go on with the
   same text; a second scan can't be interleaved. */
char *strtok(char *text, const char *separators);

void *memset(void *block, int c, size_t size);
char *strerror(int number);
size_t strlen(const char *text);

#endif
