#!/bin/bash
# While the saver runs it holds the pointer and the keyboard: no other
# client can grab them. A plain window does not.
# Usage: saver_grab.sh TINDO; needs $WINDOW_PROBE and $GRAB_STATE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 800x600
export TINDO_WINDIR="$E2E_TMP/windows"

e2e_run probe "$WINDOW_PROBE"
e2e_wait_line probe '^ready '
e2e_wait_window "$E2E_LAST_PID" >/dev/null
[ "$("$GRAB_STATE" | tr '\n' ' ')" = "pointer free keyboard free " ] || e2e_fail "a plain window grabs input"
e2e_signal_and_wait "$E2E_LAST_PID" TERM

e2e_run saver "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
state=""
for _ in $(seq 50); do
    state=$("$GRAB_STATE" | tr '\n' ' ')
    [ "$state" = "pointer grabbed keyboard grabbed " ] && break
    sleep 0.1
done
[ "$state" = "pointer grabbed keyboard grabbed " ] || e2e_fail "the saver leaves input free: $state"
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS"
