#!/bin/bash
# The saver on a real X server: it covers the screen, a small mouse move
# keeps it, a larger one ends it, and so does a key; every end is exit 0.
# Usage: shell_saver.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 800x600

e2e_mouse_move 200 200
e2e_run saver "$tindo" /s
pid=$E2E_LAST_PID
window=$(e2e_wait_window "$pid")
geometry=$(e2e_window_geometry "$window")
[ "$geometry" = "0 0 800 600" ] || e2e_fail "saver window at $geometry, not the whole 800x600 screen"

# The first move only records where the pointer is. Both moves stay within
# 10 pixels of the start, whether the saver first saw the pointer at 200,200
# or at 203,203.
sleep 0.3
e2e_mouse_move 203 203
sleep 0.2
e2e_mouse_move 206 204
sleep 0.5
kill -0 "$pid" 2>/dev/null || e2e_fail "a move of 10 pixels ended the saver"
e2e_mouse_move 300 300
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS after a large move"

e2e_run keyed "$tindo" -s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
sleep 0.3
e2e_key a
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "saver ended with $E2E_STATUS after a key"
e2e_note "saver covers the screen, ignores a small move, ends on a large move and on a key"
