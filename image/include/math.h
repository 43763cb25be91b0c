/* math.h: mathematics. */
#ifndef _MATH_H
#define _MATH_H

/* This is the largest finite double, not an infinity. */
#define HUGE_VAL 1.7976931348623157e+308

double acos(double x);
double asin(double x);
double atan(double x);
double atan2(double y, double x);
double cos(double x);
double sin(double x);
double tan(double x);
double cosh(double x);
double sinh(double x);
double tanh(double x);

double exp(double x);
/* The fraction lies in [0.5, 1): 8.0 gives 0.5 with exponent 4. Zero gives zero for both. */
double frexp(double value, int *exponent);
double ldexp(double x, int exponent);
double log(double x);
double log10(double x);
double modf(double value, double *whole);
double pow(double x, double y);
double sqrt(double x);

double ceil(double x);
double fabs(double x);
double floor(double x);
/* The result takes the sign of x: fmod(-7, 3) is -1. */
double fmod(double x, double y);

#endif
