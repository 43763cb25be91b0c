/* stdlib.h: general utilities. */
#ifndef _STDLIB_H
#define _STDLIB_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif

#ifndef _WCHAR_T
#define _WCHAR_T
typedef unsigned short wchar_t;
#endif

#ifndef NULL
#define NULL ((void *)0)
#endif

typedef struct {
    int quot;
    int rem;
} div_t;

typedef struct {
    long quot;
    long rem;
} ldiv_t;

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 32767
/* A multibyte character takes one byte here, while MB_LEN_MAX in limits.h allows for two. */
#define MB_CUR_MAX 1

double atof(const char *text);
int atoi(const char *text);
long atol(const char *text);
double strtod(const char *text, char **end);
/* Stores in end where the conversion stopped, which equals text when there were no digits. Out of
   range gives LONG_MIN or LONG_MAX and sets errno to ERANGE. */
long strtol(const char *text, char **end, int base);
unsigned long strtoul(const char *text, char **end, int base);

int rand(void);
void srand(unsigned int seed);

void *calloc(size_t count, size_t size);
void free(void *block);
void *malloc(size_t size);
/* On failure it returns null and the old block stays allocated, so keep the old pointer until the
   result is checked. */
void *realloc(void *block, size_t size);

void abort(void);
/* Handlers run in reverse order of registration at exit, but not at abort. */
int atexit(void (*handler)(void));
void exit(int status);
char *getenv(const char *name);
int system(const char *command);

/* The array must already be sorted in the order that compare defines. */
void *bsearch(const void *key, const void *base, size_t count, size_t size,
              int (*compare)(const void *, const void *));
void qsort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *));

int abs(int n);
/* The quotient is cut towards zero: div(-7, 2) gives -3 and a remainder of -1. */
div_t div(int numerator, int denominator);
long labs(long n);
ldiv_t ldiv(long numerator, long denominator);

int mblen(const char *text, size_t size);
int mbtowc(wchar_t *wide, const char *text, size_t size);
int wctomb(char *text, wchar_t wide);
size_t mbstowcs(wchar_t *wide, const char *text, size_t count);
size_t wcstombs(char *text, const wchar_t *wide, size_t size);

#endif
