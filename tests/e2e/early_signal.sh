#!/bin/bash
# A termination signal that comes while the saver is still connecting to the
# display (the server is slow to answer) ends it cleanly, with exit status 0,
# once the display answers.
# Usage: early_signal.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 640x480
kill -STOP "$E2E_XVFB_PID"
e2e_run saver "$tindo" /s
pid=$E2E_LAST_PID
sleep 0.5
kill -TERM "$pid"
sleep 0.2
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver did not wait for the display to end"
kill -CONT "$E2E_XVFB_PID"
e2e_wait_exit "$pid" 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "a signal during start-up ended the saver with $E2E_STATUS"
e2e_note "a signal during the connection ended the saver with 0"
