#!/bin/bash
# The saver with its password on, on a real X server: a key brings the
# prompt to the top-left corner, a wrong password resumes the saver, the
# right one ends it with exit 0, also when it comes in one burst with the
# waking key and Enter (a fast typist, a password manager).
# Usage: shell_password.sh TINDO SCRAMBLE_PASSWORD
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2

e2e_start_x 640x480
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')" >"$TINDO_WINDIR/tindo.ini"

# The prompt's area at the top-left corner is lit once the prompt is there;
# the saver itself leaves it black.
prompt_shown() {
    e2e_screenshot "$E2E_TMP/screen.png"
    local mean
    mean=$(convert "$E2E_TMP/screen.png" -crop 200x50+0+0 +repage -format '%[fx:int(mean*1000)]' info:)
    [ "$mean" -gt 50 ]
}

wait_prompt() {
    local tries=100
    until prompt_shown; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "no password prompt at the top-left corner"
        sleep 0.05
    done
}

e2e_run saver "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
sleep 0.3
prompt_shown && e2e_fail "the top-left corner is not black before any key"

e2e_key x
wait_prompt
xdotool type --delay 20 'guess'
e2e_key Return
sleep 0.5
kill -0 "$pid" 2>/dev/null || e2e_fail "a wrong password ended the saver"

e2e_key x
wait_prompt
xdotool type --delay 20 'open sesame'
e2e_key Return
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS after the right password"
# A termination signal under the prompt ends the prompt and the saver cleanly.
e2e_run signalled "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
sleep 0.3
e2e_key x
wait_prompt
e2e_signal_and_wait "$pid" TERM 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "SIGTERM under the prompt ended the saver with $E2E_STATUS"

for run in 1 2 3; do
    e2e_run "burst-$run" "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    sleep 0.3
    # One xdotool key command: its type would take every word after it for text.
    xdotool key --delay 0 x o p e n space s e s a m e Return
    e2e_wait_exit "$pid" 5
    [ "$E2E_STATUS" = 0 ] || e2e_fail "burst $run: saver ended with $E2E_STATUS"
done
e2e_note "prompt shown, wrong password resumed, right password (typed, or ahead in a burst) and SIGTERM ended the saver"
