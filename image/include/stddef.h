/* stddef.h: common definitions. */
#ifndef _STDDEF_H
#define _STDDEF_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif

#ifndef _WCHAR_T
#define _WCHAR_T
typedef unsigned short wchar_t;
#endif

typedef long ptrdiff_t;

#ifndef NULL
#define NULL ((void *)0)
#endif

/* The member's address, taken from a structure based at address zero, equals its offset in bytes. */
#define offsetof(type, member) ((size_t)&((type *)0)->member)

#endif
