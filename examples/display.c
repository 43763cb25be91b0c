/* Shows a temperature on the three-digit display. */
#include "boiler.h"

#define DIGITS 3
#define DISPLAY_PORT ((volatile char *)0x1008)

static char *digits_of(int value)
{
    char digits[DIGITS];
    int i;

    /* Fills the array from its last place backwards, so 605 stores '5', '0', '6' in that order,
       and 42 keeps a leading zero as 042. */
    for (i = DIGITS - 1; i >= 0; i--) {
        digits[i] = (char)('0' + value % 10);
        value /= 10;
    }
    return digits;
}

void display_temperature(int tenths)
{
    char *digits = digits_of(tenths);
    int i;

    for (i = 0; i < DIGITS; i++)
        DISPLAY_PORT[i] = digits[i];
}
