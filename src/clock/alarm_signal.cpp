#include "src/clock/clock.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"

WORD AlarmRinging;

void SignalAlarm(int16_t match) {
    if (match == 1) {
        if (AlarmRinging == 0) {
            if (Settings.SoundOff == 0 && waveOutGetNumDevs() >= 1) {
                // Plays on by itself until the stop request below.
                sndPlaySound(static_cast<LPCSTR>(BeepSound.data), SND_ASYNC | SND_MEMORY | SND_LOOP);
            } else {
                SwapAlarmImages(1);
            }
            AlarmRinging = 1;
        }
        return;
    }
    // Every frame outside the alarm asks for silence; it costs nothing when
    // nothing plays, and no ringing can outlast its minute.
    sndPlaySound(nullptr, SND_ASYNC);
    if (AlarmRinging == 1) {
        SwapAlarmImages(0);
    }
    AlarmRinging = 0;
}
