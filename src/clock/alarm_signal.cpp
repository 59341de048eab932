#include "src/clock/clock.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"

WORD AlarmRinging;
WORD AlarmSounding;

namespace {

// True when the beep plays on by itself until the stop request; the user
// must then hear the alarm, or else see it.
bool StartBeep() {
    if (Settings.SoundOff != 0 || waveOutGetNumDevs() < 1 || BeepSound.data == nullptr) {
        return false;
    }
    return sndPlaySound(static_cast<LPCSTR>(BeepSound.data), SND_ASYNC | SND_MEMORY | SND_LOOP) != FALSE;
}

}  // namespace

void SignalAlarm(int16_t match) {
    if (match == 1) {
        if (AlarmRinging == 0) {
            AlarmSounding = StartBeep() ? 1 : 0;
            if (AlarmSounding == 0) {
                SwapAlarmImages(1);
            }
            AlarmRinging = 1;
        } else if (AlarmSounding == 1 && SoundDeviceFailed()) {
            // The device gave out under the beep: the pictures take over for
            // the rest of the minute, as when there is no device at all.
            sndPlaySound(nullptr, SND_ASYNC);
            AlarmSounding = 0;
            SwapAlarmImages(1);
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
    AlarmSounding = 0;
}
