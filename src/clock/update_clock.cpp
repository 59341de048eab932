#include "src/clock/clock.h"

// The face is drawn without hands until the hands and the alarm are built.
void UpdateClock(HDC, int16_t, int16_t) {}
