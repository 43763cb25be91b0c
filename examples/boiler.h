/* A boiler controller. Temperatures are in tenths of a degree. */
#ifndef BOILER_H
#define BOILER_H

enum burner { BURNER_OFF, BURNER_ON };

/* sensor.c */
void sensor_sample(void);
int sensor_average(void);

/* display.c */
void display_temperature(int tenths);

#endif
