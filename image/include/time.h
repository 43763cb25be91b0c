/* time.h: date and time. */
#ifndef _TIME_H
#define _TIME_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif

#ifndef NULL
#define NULL ((void *)0)
#endif

#define CLOCKS_PER_SEC 1000L

typedef long clock_t;
typedef long time_t;

struct tm {
    int tm_sec;
    int tm_min;
    int tm_hour;
    int tm_mday;
    /* Counts from 0, so December is 11. */
    int tm_mon;
    /* Counts from 1900, so 95 stands for 1995. */
    int tm_year;
    int tm_wday;
    int tm_yday;
    int tm_isdst;
};

clock_t clock(void);
double difftime(time_t later, time_t earlier);
/* Takes local time and brings fields into range in place: 32 January becomes 1 February. */
time_t mktime(struct tm *parts);
time_t time(time_t *now);

char *asctime(const struct tm *parts);
char *ctime(const time_t *when);
struct tm *gmtime(const time_t *when);
/* The result is in static storage that a later call may overwrite. */
struct tm *localtime(const time_t *when);
size_t strftime(char *text, size_t size, const char *format, const struct tm *parts);

#endif
