/* A comment ??! of
   two lines. */
#include "inc\defs.h"
int a[10 ];  // SIZE stays




char *four_lines_later = "SIZE";
#line 15 "main.c"
int five_lines_later =  ((1e+SIZE) +
    (1e+SIZE)) ;
#line 100 "main.c"
int last = 100;
