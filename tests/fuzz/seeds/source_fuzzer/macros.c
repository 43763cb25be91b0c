#include "t.h"
#define str(s) # s
#define xstr(s) str(s)
#define glue(a, b) a ## b
#define self self[0]
#define HEADER <t.h>
#define twice(f, x) f(f(x, \
    1), 2)
#if defined(str) && !Defined(struct s) || sizeof(int) > 'a'
#include HEADER
#elif 0x10UL >> 2 ? 1 : 1 / 0
#line 40 "x.c"
#else
#error no
#endif
#ifndef glue /* comment */
#undef glue
#message hello
#endif
#pragma argsused
char *s = xstr(glue(a, b) "q\n" self) __FILE__; // ??/
int a??(2??) = {twice(MAX, __LINE__), L'\x41'};
