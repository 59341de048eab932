#include "src/clock/clock.h"
#include "src/settings/settings.h"

void UpdateClock(HDC dc, int16_t x, int16_t y) {
    _dostime_t now;
    _dos_gettime(&now);
    // The alarm is set on a 12-hour dial: noon and midnight are both 0.
    int16_t hours = now.hour;
    if (hours >= 12) {
        hours = static_cast<int16_t>(hours - 12);
    }
    int16_t minutes = now.minute;
    int16_t seconds = now.second;
    bool match = Settings.AlarmOn != 0 && hours == Settings.AlarmHrs && minutes == Settings.AlarmMins;
    SignalAlarm(match ? 1 : 0);
    DrawClockHands(dc, x, y, hours, minutes, seconds);
}
