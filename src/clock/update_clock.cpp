#include "src/clock/clock.h"
#include "src/settings/settings.h"

int16_t ClockHundredths;
DWORD ClockReadAt;

ClockTime UpdateClock() {
    _dostime_t now;
    _dos_gettime(&now);
    ClockHundredths = now.hsecond;
    ClockReadAt = GetTickCount();
    // The alarm is set on a 12-hour dial: noon and midnight are both 0.
    int16_t hours = now.hour;
    if (hours >= 12) {
        hours = static_cast<int16_t>(hours - 12);
    }
    ClockTime time{hours, static_cast<int16_t>(now.minute), static_cast<int16_t>(now.second)};
    bool match = Settings.AlarmOn != 0 && hours == Settings.AlarmHrs && time.minutes == Settings.AlarmMins;
    SignalAlarm(match ? 1 : 0);
    return time;
}
