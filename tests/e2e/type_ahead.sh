#!/bin/bash
# A password typed ahead in one burst, the waking key and Enter with it (a
# fast typist, a password manager), reaches the one prompt it opens and
# ends the saver.
# Usage: type_ahead.sh TINDO SCRAMBLE_PASSWORD
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2

e2e_start_x 640x480
export TINDO_WINDIR="$E2E_TMP/windows"
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" secret)" >"$TINDO_WINDIR/tindo.ini"

for run in 1 2 3; do
    e2e_run "saver-$run" "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    sleep 0.3
    # One burst: xdotool's type would take every word after it for text.
    xdotool key --delay 0 x s e c r e t Return
    e2e_wait_exit "$pid" 5
    [ "$E2E_STATUS" = 0 ] || e2e_fail "run $run: saver ended with $E2E_STATUS"
done
e2e_note "three bursts, three saver ends"
