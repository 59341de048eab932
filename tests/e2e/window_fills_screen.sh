#!/bin/bash
# A full-screen popup window covers the whole display and shows what it
# paints, on a 24-bit display (the window surface is our framebuffer) and on
# a 16-bit one (our framebuffer is converted on the way).
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

check_screen() {
    local width=$1 height=$2 depth=$3 window geometry shot="$E2E_TMP/screen.png"
    e2e_start_x "${width}x${height}" "$depth"
    e2e_run probe "$WINDOW_PROBE"
    e2e_wait_line probe "^ready $width $height\$"
    window=$(e2e_wait_window "$E2E_LAST_PID")

    geometry=$(e2e_window_geometry "$window")
    [ "$geometry" = "0 0 $width $height" ] || e2e_fail "depth $depth: window at $geometry"

    # The window paints itself white; wait for the paint to reach the screen.
    for _ in $(seq 50); do
        e2e_screenshot "$shot"
        [ "$(e2e_pixel "$shot" $((width - 1)) $((height - 1)))" = FFFFFF ] && break
        sleep 0.1
    done
    [ "$(e2e_image_size "$shot")" = "$width $height" ] || e2e_fail "depth $depth: screen is $(e2e_image_size "$shot")"
    for at in "0 0" "$((width - 1)) 0" "0 $((height - 1))" "$((width - 1)) $((height - 1))" \
        "$((width / 2)) $((height / 2))"; do
        # shellcheck disable=SC2086
        colour=$(e2e_pixel "$shot" $at)
        [ "$colour" = FFFFFF ] || e2e_fail "depth $depth: pixel $at is $colour, not white"
    done
}

check_screen 1024 768 24
check_screen 800 600 16
