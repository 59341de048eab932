#!/bin/bash
# The SDL host's waits end at their deadline even where the millisecond
# clock wraps: a deadline already passed only polls, one ahead is waited for.
# Needs $DEADLINE_PROBE, the built tests/e2e/deadline_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 640x480
e2e_run probe "$DEADLINE_PROBE"
e2e_wait_exit "$E2E_LAST_PID" 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
[ "$(e2e_lines probe '^past ')" = "past 0" ] || e2e_fail "a passed deadline did not end the wait at once"
[ "$(e2e_lines probe '^ahead ')" = "ahead 0 1" ] || e2e_fail "a deadline ahead was not waited for"
