/*
 * Moves the alarm time round a twelve-hour dial and then refreshes AlarmAngle, which depends on
 * both hours and minutes.
 */
#include "src/settings/settings.h"
#include "src/shell/shell.h"

namespace {

void ComputeAlarmAngle() {
    // Whole degrees only: 7:15 gives 7 + 210 = 217.
    Settings.AlarmAngle = int16_t(Settings.AlarmMins / 2 + Settings.AlarmHrs * 30);
}

}  // namespace

// A wrap lands on the boundary minute, not modulo 60: 0:03 back by 5 is 11:59.
void AlarmStepBack(int16_t n) {
    Settings.AlarmMins = int16_t(Settings.AlarmMins - n);
    if (Settings.AlarmMins < 0) {
        Settings.AlarmMins = 59;
        Settings.AlarmHrs = int16_t(Settings.AlarmHrs - 1);
        if (Settings.AlarmHrs < 0) {
            Settings.AlarmHrs = 11;
        }
    }
    ComputeAlarmAngle();
}

void AlarmStepForward(int16_t n) {
    Settings.AlarmMins = int16_t(Settings.AlarmMins + n);
    // One hour at most is carried, whatever n is: 11:58 forward by 5 becomes 0:00.
    if (Settings.AlarmMins > 59) {
        Settings.AlarmMins = 0;
        Settings.AlarmHrs = int16_t(Settings.AlarmHrs + 1);
        if (Settings.AlarmHrs > 11) {
            Settings.AlarmHrs = 0;
        }
    }
    ComputeAlarmAngle();
}
