/* limits.h: the limits of the integer types. */
#ifndef _LIMITS_H
#define _LIMITS_H

#define CHAR_BIT 8
#define MB_LEN_MAX 2

#define SCHAR_MIN (-128)
#define SCHAR_MAX 127
#define UCHAR_MAX 255
#define CHAR_MIN SCHAR_MIN
#define CHAR_MAX SCHAR_MAX

/* 32768 does not fit a 16-bit int, so the minimum is reached by subtraction, which keeps the
   expression an int. */
#define SHRT_MIN (-32767 - 1)
#define SHRT_MAX 32767

#ifdef __INT32__
#define USHRT_MAX 65535
#define INT_MIN (-2147483647 - 1)
#define INT_MAX 2147483647
#define UINT_MAX 0xFFFFFFFFU
#else
/* With a 16-bit int, unsigned short promotes to unsigned int, hence the U. */
#define USHRT_MAX 0xFFFFU
#define INT_MIN (-32767 - 1)
#define INT_MAX 32767
#define UINT_MAX 0xFFFFU
#endif

#define LONG_MIN (-2147483647L - 1)
#define LONG_MAX 2147483647L
#define ULONG_MAX 0xFFFFFFFFUL

#endif
