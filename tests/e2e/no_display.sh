#!/bin/bash
# Without a display the SDL host cannot connect: the program says why in
# one line and ends instead of hanging or crashing.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_run probe env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$WINDOW_PROBE"
e2e_wait_exit "$E2E_LAST_PID" 10
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS without a display"
grep -q '^window_probe: cannot open the display: .' "$E2E_TMP/probe.err" ||
    e2e_fail "no reason given on standard error"
[ "$(wc -l <"$E2E_TMP/probe.err")" -le 3 ] || e2e_fail "too much said without a display"
