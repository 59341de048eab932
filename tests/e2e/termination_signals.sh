#!/bin/bash
# SIGTERM, SIGINT and SIGHUP end the message loop through the quit message,
# and the program exits with 0.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 640x480
for signal in TERM INT HUP; do
    e2e_run "probe-$signal" "$WINDOW_PROBE"
    pid=$E2E_LAST_PID
    e2e_wait_line "probe-$signal" '^ready '
    e2e_wait_window "$pid" >/dev/null
    e2e_signal_and_wait "$pid" "$signal"
    [ "$E2E_STATUS" = 0 ] || e2e_fail "SIG$signal: exit status $E2E_STATUS"
    e2e_wait_line "probe-$signal" '^quit 0$' 1
done
