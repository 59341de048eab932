#!/bin/bash
# The alarm minute under Wine: with Wine's sound drivers turned off the
# system has no waveOut device, and the screen turns yellow instead of
# ringing; with Wine's sound going to a PulseAudio null sink, the beep
# plays there, over and over, and the screen stays black, until the sound
# server goes: then the screen turns yellow.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"
YELLOW=FFD91B

wine_start 800x600
mkdir -p "$WINE_APPDATA/Tindo"
printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n' >"$WINE_APPDATA/Tindo/tindo.ini"

# With the clock standing a minute before the alarm, black; standing in
# the alarm minute, yellow.
mute="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv,wineoss.drv=d"
WINEDLLOVERRIDES=$mute e2e_run_at before "2026-12-20 19:29:00" "$WINE" "$TINDO_SCR" /s
e2e_wait_window "$E2E_LAST_PID" 20 >/dev/null
e2e_wait_screen 800 600 "" "the clock before the alarm"
[ "$(e2e_corner before)" = 000000 ] || e2e_fail "the screen is not black before the alarm minute"
e2e_stop "$E2E_LAST_PID"
e2e_forget "$E2E_LAST_PID"

WINEDLLOVERRIDES=$mute e2e_run_at mute "2026-12-20 19:30:00" "$WINE" "$TINDO_SCR" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" 20 >/dev/null
e2e_wait_corner ringing $YELLOW 8
sleep 1
[ "$(e2e_corner later)" = $YELLOW ] || e2e_fail "the yellow went away within the minute"
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended with the alarm"
e2e_stop "$pid"
e2e_forget "$pid"
e2e_note "no waveOut device: the alarm minute is yellow"

# sound_heard NAME: how many of two seconds' samples at the null sink are
# not silence.
sound_heard() {
    timeout 2 parec -d tindo.monitor --raw --format=u8 --channels=1 --rate=22050 >"$E2E_TMP/$1.raw" || true
    od -An -v -tu1 "$E2E_TMP/$1.raw" | tr -s ' ' '\n' | awk '$1 != "" && ($1 < 126 || $1 > 130) { n++ } END { print n + 0 }'
}

command -v pulseaudio >/dev/null || e2e_fail "pulseaudio is not installed (scripts/install-deps)"
mkdir -p "$XDG_RUNTIME_DIR/pulse"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
e2e_run pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native auth-anonymous=1" \
    -L "module-null-sink sink_name=tindo"
pulse=$E2E_LAST_PID
tries=100
until pactl list short sinks 2>/dev/null | grep -q tindo; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "PulseAudio did not start"
    sleep 0.05
done
e2e_run_at ring "2026-12-20 19:30:00" "$WINE" "$TINDO_SCR" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" 20 >/dev/null
e2e_wait_screen 800 600 "" "the clock while it rings"
first=$(sound_heard first)
[ "$first" -gt 1000 ] || e2e_fail "no beep at the null sink ($first samples not silent)"
second=$(sound_heard second)
[ "$second" -gt 1000 ] || e2e_fail "the beep did not go on ($second samples not silent)"
[ "$(e2e_corner ringing)" = 000000 ] || e2e_fail "the screen is not black while the beep plays"
e2e_note "through a null sink: the beep plays ($first, then $second samples of two seconds not silent), the screen stays black"

# The device fails under the beep: yellow for the rest of the minute.
kill -KILL "$pulse"
e2e_wait_corner failed $YELLOW 8
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended when the sound device failed"
e2e_note "the sound server gone: the screen turns yellow"
