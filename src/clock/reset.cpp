/*
 * Zeroes the alarm and clock-reading globals and nulls both saved picture pointers.
 */
#include "src/clock/clock.h"
#include "src/clock/testing.h"

void ResetClockValues() {
    AlarmRinging = 0;
    ClockHundredths = 0;
    ClockReadAt = 0;
    AlarmSounding = 0;
    SavedBackground = nullptr;
    SavedClockSprite = nullptr;
}
