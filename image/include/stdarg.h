/* stdarg.h: variable argument lists. */
#ifndef _STDARG_H
#define _STDARG_H

typedef char *va_list;

#define va_start(list, last) ((void)((list) = (va_list)&(last) + sizeof(last)))
#define va_arg(list, type) (*(type *)__va_next(&(list), sizeof(type)))
#define va_end(list) __va_end(list)

void *__va_next(va_list *list, unsigned long size);
void __va_end(va_list list);

#endif
