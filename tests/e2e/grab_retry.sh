#!/bin/bash
# Another client holds the keyboard for a moment as the saver starts (a
# panel menu, a popup): once it lets go, the saver holds the keyboard and the
# pointer, and the debug trace has said once that it was waiting for them.
# Usage: grab_retry.sh TINDO; needs $GRAB_STATE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 800x600
export TINDO_WINDIR="$E2E_TMP/windows"

e2e_run holder "$GRAB_STATE" --hold-keyboard 1000
e2e_wait_line holder '^holding$'
e2e_run saver "$tindo" /D
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
e2e_wait_line holder '^released$' 5
state=""
for _ in $(seq 50); do
    state=$("$GRAB_STATE" | tr '\n' ' ')
    [ "$state" = "pointer grabbed keyboard grabbed " ] && break
    sleep 0.1
done
[ "$state" = "pointer grabbed keyboard grabbed " ] || e2e_fail "after the other client's grab: $state"
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended"
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS"
said=$(grep -c 'asking for the grab' "$E2E_TMP/saver.err" || true)
[ "$said" = 1 ] || e2e_fail "the wait for the grab was said $said times"
e2e_note "grabs held after another client's one-second keyboard grab"
