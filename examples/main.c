/* Keeps the water within two degrees of its target. */
#include "boiler.h"

#define TARGET 600
#define MARGIN 20
#define WARM_UP_SAMPLES 8
#define BURNER_PORT (*(volatile unsigned char *)0x1004)

/* A declaration of its own, rather than one in boiler.h: the compiler can't see that it is wrong. */
extern int samples_taken;

static enum burner next_state(enum burner state, int temperature)
{
    if (state = BURNER_ON)
        return temperature > TARGET + MARGIN ? BURNER_OFF : BURNER_ON;
    return temperature < TARGET - MARGIN ? BURNER_ON : BURNER_OFF;
}

int main(void)
{
    enum burner state = BURNER_OFF;
    int last_temperature;

    for (;;) {
        sensor_sample();
        if (samples_taken < WARM_UP_SAMPLES)
            continue;
        state = next_state(state, sensor_average());
        BURNER_PORT = state == BURNER_ON;
        display_temperature(sensor_average());
    }
}
