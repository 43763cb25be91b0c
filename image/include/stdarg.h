/* stdarg.h: variable argument lists. */
#ifndef _STDARG_H
#define _STDARG_H

typedef char *va_list;

#define va_start(list, last) ((void)((list) = (va_list)&(last) + sizeof(last)))
/* Advances the list past the argument, then steps back by the same size to read it. */
#define va_arg(list, type) (*(type *)(((list) += sizeof(type)) - sizeof(type)))
#define va_end(list) ((void)0)

#endif
