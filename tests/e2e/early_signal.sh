#!/bin/bash
# A termination signal that comes while the saver is still connecting to the
# display (the server stopped, so it never answers) ends it within half a
# second all the same, with exit status 0 and nothing on standard error; as
# a hack it is killed by the signal. The time is reported; the test allows
# 2 s.
# Usage: early_signal.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
figures=()

e2e_start_x 640x480
kill -STOP "$E2E_XVFB_PID"
for mode in /s -root; do
    name=saver${mode//\//-}
    e2e_run "$name" "$tindo" "$mode"
    pid=$E2E_LAST_PID
    sleep 0.5
    e2e_signal_and_time "$pid" TERM 2
    figures+=("$mode $E2E_MS ms")
    want=0
    [ "$mode" = -root ] && want=143
    [ "$E2E_STATUS" = "$want" ] || e2e_fail "$mode: a signal during start-up ended the saver with $E2E_STATUS"
    [ ! -s "$E2E_TMP/$name.err" ] || e2e_fail "$mode: a signal during start-up was reported"
done
kill -CONT "$E2E_XVFB_PID"
e2e_note "a signal while the display does not answer ended the saver in: ${figures[*]}"
