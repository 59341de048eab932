#!/bin/bash
# With the arrow keys allowed, they reach tindo.scr under Wine as the keys
# they are: Right moves the alarm hand, F10 (which Windows sends as
# WM_SYSKEYDOWN) is taken as the pause key, and neither ends the saver;
# any other key still does.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"

wine_start 1024x768
mkdir -p "$WINE_APPDATA/Tindo"
printf '[Main]\r\nAlarmOn = 1\r\nAlarmHrs = 3\r\nAlarmMins = 0\r\nKeysPermitted = 1\r\n' >"$WINE_APPDATA/Tindo/tindo.ini"
e2e_run_at saver "2026-12-20 10:08:00" "$WINE" "$TINDO_SCR" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" 20 >/dev/null
e2e_wait_screen 1024 768 "" "the clock"
cp "$E2E_TMP/screen.png" "$E2E_TMP/before.png"

# alarm_moved: the screen differs from before.png within a few seconds.
alarm_moved() {
    local tries=40
    until e2e_screenshot "$E2E_TMP/after.png" &&
        [ "$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)" != 0 ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
for _ in 1 2 3 4 5 6 7 8 9 10; do
    e2e_key Right
done
alarm_moved || e2e_fail "Right did not move the alarm hand"
e2e_key F10
sleep 1
kill -0 "$pid" 2>/dev/null || e2e_fail "an arrow key or F10 ended the saver"
e2e_note "Right moved the alarm hand ($(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true) pixels), F10 left the saver running"
e2e_key x
e2e_wait_exit "$pid" 5
e2e_note "x ended it"
