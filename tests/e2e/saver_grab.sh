#!/bin/bash
# While the saver runs it holds the pointer and the keyboard: no other
# client can grab them. A plain window does not. When another client holds
# the keyboard for a moment as the saver starts (a panel menu, a popup), the
# saver has both once it lets go, and its debug trace has said once that it
# was waiting for them.
# Usage: saver_grab.sh TINDO; needs $WINDOW_PROBE and $GRAB_STATE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

# frames NAME: how many frames the saver NAME has drawn; its debug trace
# (/D) names each one.
frames() {
    local drawn
    drawn=$(grep -c '^Showing sprite' "$E2E_TMP/$1.err" 2>/dev/null) || true
    echo "${drawn:-0}"
}

# wait_grabbed NAME PID WHAT: waits until no other client can grab either.
# The saver asks for the grabs at every tick until it holds them, so the
# wait follows its frames, not the clock: input still free five frames on
# fails with what it saw, however slowly a loaded machine runs the saver.
wait_grabbed() {
    local name=$1 pid=$2 start drawn state
    start=$(frames "$name")
    while :; do
        # Counted before the look, so those frames' ticks came before it.
        drawn=$(frames "$name")
        state=$("$GRAB_STATE" | tr '\n' ' ')
        [ "$state" = "pointer grabbed keyboard grabbed " ] && return 0
        kill -0 "$pid" 2>/dev/null || e2e_fail "$3: the saver has ended"
        [ "$drawn" -lt $((start + 5)) ] || e2e_fail "$3, $((drawn - start)) frames on: $state"
        sleep 0.1
    done
}

e2e_start_x 800x600

e2e_run probe "$WINDOW_PROBE"
e2e_wait_line probe '^ready '
e2e_wait_window "$E2E_LAST_PID" >/dev/null
[ "$("$GRAB_STATE" | tr '\n' ' ')" = "pointer free keyboard free " ] || e2e_fail "a plain window grabs input"
e2e_signal_and_wait "$E2E_LAST_PID" TERM

e2e_run saver "$tindo" /D
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
wait_grabbed saver "$pid" "the saver leaves input free"
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS"

e2e_run holder "$GRAB_STATE" --hold-keyboard 1000
e2e_wait_line holder '^holding$'
e2e_run held "$tindo" /D
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
e2e_wait_line holder '^released$' 5
wait_grabbed held "$pid" "after another client's keyboard grab"
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS after another client's grab"
said=$(grep -c 'asking for the grab' "$E2E_TMP/held.err" || true)
[ "$said" = 1 ] || e2e_fail "the wait for the grab was said $said times"
e2e_note "grabs held, also after another client's one-second keyboard grab"
