/* errno.h: error numbers. */
#ifndef _ERRNO_H
#define _ERRNO_H

#define EDOM 33
#define ERANGE 34

extern int errno;

#endif
