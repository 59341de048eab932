#!/bin/bash
# A full-screen popup window covers the whole display and shows what it paints.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 1024x768
e2e_run probe "$WINDOW_PROBE"
e2e_wait_line probe '^ready 1024 768$'
window=$(e2e_wait_window "$E2E_LAST_PID")

geometry=$(e2e_window_geometry "$window")
[ "$geometry" = "0 0 1024 768" ] || e2e_fail "window at $geometry, not 0 0 1024 768"

# The window paints itself white; wait for the paint to reach the screen.
shot="$E2E_TMP/screen.png"
for _ in $(seq 50); do
    e2e_screenshot "$shot"
    [ "$(e2e_pixel "$shot" 1023 767)" = FFFFFF ] && break
    sleep 0.1
done
[ "$(e2e_image_size "$shot")" = "1024 768" ] || e2e_fail "screen is $(e2e_image_size "$shot")"
for corner in "0 0" "1023 0" "0 767" "1023 767" "512 384"; do
    # shellcheck disable=SC2086
    colour=$(e2e_pixel "$shot" $corner)
    [ "$colour" = FFFFFF ] || e2e_fail "pixel $corner is $colour, not white"
done
