#!/bin/bash
# A framework may take its window back at any moment of the hack's start-up
# (XScreenSaver's quick "next"): destroyed 0 to 100 ms after the start, the
# saver ends quietly every time, with 0 and nothing on standard error; with
# SIGTERM sent right after the destroy it is killed by the signal (or has
# already ended with 0, the window having gone first). A window id that
# no client ever had is still reported, with status 1.
# Usage: window_gone_at_start.sh TINDO; needs $VANISHING_WINDOW.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
runs=40

e2e_start_x 640x480
for signal in 0 15; do
    "$VANISHING_WINDOW" "$runs" 100 "$signal" "$tindo" >"$E2E_TMP/runs-$signal.out"
    [ "$(wc -l <"$E2E_TMP/runs-$signal.out")" = "$runs" ] || e2e_fail "not every run with signal $signal was reported"
    allowed='exit 0'
    [ "$signal" = 0 ] || allowed='(exit 0|signal 15)'
    if grep -Ev ": $allowed in [0-9]+ ms; stderr: $" "$E2E_TMP/runs-$signal.out" >"$E2E_TMP/bad.out"; then
        e2e_fail "window destroyed at start-up, signal $signal: $(head -n 3 "$E2E_TMP/bad.out")"
    fi
    ends=$(grep -Eo '(exit|signal) [0-9]+' "$E2E_TMP/runs-$signal.out" | sort | uniq -c |
        awk '{ printf "%s%d x %s %s", (NR > 1 ? ", " : ""), $1, $2, $3 }')
    e2e_note "signal $signal: $ends; the slowest end $(grep -Eo 'in [0-9]+ ms' "$E2E_TMP/runs-$signal.out" |
        sort -k2 -n | tail -n 1) after the destroy"
done

e2e_run unknown "$tindo" -window-id 0x7fffff0
e2e_wait_exit "$E2E_LAST_PID" 5
[ "$E2E_STATUS" = 1 ] || e2e_fail "a window nobody had ended the saver with $E2E_STATUS"
grep -q 'there is no window 0x7fffff0 on the display' "$E2E_TMP/unknown.err" ||
    e2e_fail "a window nobody had was not reported"
