/* Smooths the readings of the temperature sensor. */
#include "boiler.h"

#define HISTORY 8
#define SENSOR_PORT (*(volatile int *)0x1000)

long samples_taken;
int history[HISTORY];

void sensor_sample(void)
{
    /* The count modulo HISTORY picks the slot, so the ninth sample overwrites the first and the
       array holds the latest eight. */
    history[(int)(samples_taken % HISTORY)] = SENSOR_PORT;
    samples_taken++;
}

int sensor_average(void)
{
    long sum = 0;
    unsigned i;

    for (i = HISTORY - 1; i >= 0; i--)
        sum += history[i];
    return (int)(sum / HISTORY);
}
