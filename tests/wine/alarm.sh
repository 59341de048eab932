#!/bin/bash
# The alarm minute under Wine: with Wine's sound drivers turned off the
# system has no waveOut device, and the screen turns yellow instead of
# ringing; with a device, the beep is handed to waveOut and the screen
# stays black.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"
YELLOW=FFD91B

corner() {
    e2e_screenshot "$E2E_TMP/$1.png"
    e2e_pixel "$E2E_TMP/$1.png" 5 5
}

wait_corner() {
    local tries=$(($3 * 4)) got
    until got=$(corner "$1") && [ "$got" = "$2" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "the corner stays $got, not $2 ($1)"
        sleep 0.25
    done
}

wine_start 800x600
mkdir -p "$WINE_APPDATA/Tindo"
printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n' >"$WINE_APPDATA/Tindo/tindo.ini"

# Black before the minute, yellow from it on.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv,wineoss.drv=d" \
    e2e_run_at mute "@2026-12-20 19:29:53" "$WINE" "$TINDO_SCR" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" 20 >/dev/null
e2e_wait_screen 800 600 "" "the clock before the alarm"
[ "$(corner before)" = 000000 ] || e2e_fail "the screen is not black before the alarm minute"
wait_corner ringing $YELLOW 12
sleep 1
[ "$(corner later)" = $YELLOW ] || e2e_fail "the yellow went away within the minute"
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended with the alarm"
e2e_stop "$pid"
e2e_forget "$pid"
e2e_note "no waveOut device: the alarm minute is yellow"
