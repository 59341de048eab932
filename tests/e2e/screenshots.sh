#!/bin/bash
# The README's picture of the saver: the whole screen at ten past ten.
# They are written into $TINDO_SCREENSHOTS when it names a directory (run
# `TINDO_SCREENSHOTS=$PWD/docs ctest -R e2e.screenshots` in build/ to renew
# docs/), else into scratch space; either way it must show the clock.
# Usage: screenshots.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
out=${TINDO_SCREENSHOTS:-$E2E_TMP}

# The saver at 800 x 600, the whole screen.
e2e_start_x 800x600
e2e_run_at saver '@2026-06-01 10:08:36' "$tindo" /s
e2e_wait_window "$E2E_LAST_PID" >/dev/null
e2e_wait_pixel "$out/saver.png" 2 2 000000 "the saver's screen is not black"
sleep 1
e2e_screenshot "$out/saver.png"
[ "$(e2e_pixel "$out/saver.png" 400 300)" != 000000 ] || e2e_fail "the saver's screen shows no clock"
e2e_signal_and_wait "$E2E_LAST_PID" TERM
e2e_note "the saver in $out/saver.png"
