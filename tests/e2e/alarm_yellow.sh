#!/bin/bash
# With SoundOff the alarm minute turns the screen yellow, the yellow clock
# face in the middle, and the first second after it brings the normal
# pictures back; nothing is played. Without a sound device the alarm is
# yellow as well, and so it is when the device cannot be opened or fails
# under the beep (the wall clock set by faketime).
# Usage: alarm_yellow.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

export TZ=UTC
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nSoundOff=1\r\n' >"$TINDO_WINDIR/tindo.ini"
e2e_start_x 800x600

YELLOW=FFD91B

# 19:29:59: black, then the alarm minute (7:30 on the 12-hour dial).
e2e_run_at start "@2026-12-20 19:29:59" "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
sleep 0.3
[ "$(e2e_corner before)" = 000000 ] || e2e_fail "the screen is not black before the alarm minute"
e2e_wait_corner ringing $YELLOW 4
# From the next frame on the yellow clock picture stands there: its yellow
# ground beside the rim, the dark face inside it (between four and five,
# where no hand stands at half past seven).
sleep 0.3
[ "$(e2e_corner face)" = $YELLOW ] || e2e_fail "the yellow went away within the minute"
[ "$(e2e_pixel "$E2E_TMP/face.png" 225 300)" = $YELLOW ] || e2e_fail "the clock picture's ground is not yellow"
face=$(e2e_pixel "$E2E_TMP/face.png" 450 350)
[ "$face" != $YELLOW ] && [ "$face" != 000000 ] || e2e_fail "no clock face on the yellow screen ($face)"
e2e_stop "$pid"
e2e_forget "$pid"
[ ! -s "$E2E_TMP/start.raw" ] || e2e_fail "sound was played with SoundOff"

# 19:30:58: yellow at once, then black again from 19:31:00 on.
e2e_run_at finish "@2026-12-20 19:30:58" "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
e2e_wait_corner still $YELLOW 2
e2e_wait_corner after 000000 5
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended with the alarm"
e2e_stop "$pid"
e2e_forget "$pid"

# Sound on, but no sound device at all, one that cannot be opened (its file
# in a directory that is not there) and one that fails on its first write:
# yellow too, for the rest of the minute.
printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n' >"$TINDO_WINDIR/tindo.ini"
devices=(mute SDL_AUDIODRIVER=none
    unopened SDL_DISKAUDIOFILE="$E2E_TMP/no such directory/sound.raw"
    failing SDL_DISKAUDIOFILE=/dev/full)
for ((i = 0; i < ${#devices[@]}; i += 2)); do
    name=${devices[i]}
    e2e_run_at "$name" "@2026-12-20 07:30:10" env "${devices[i + 1]}" "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    e2e_wait_corner "$name" $YELLOW 2
    sleep 1
    [ "$(e2e_corner "$name-later")" = $YELLOW ] || e2e_fail "$name: the yellow went away within the minute"
    e2e_stop "$pid"
    e2e_forget "$pid"
done
e2e_note "SoundOff, or no sound device that works: the alarm minute is yellow, the next one black again"
