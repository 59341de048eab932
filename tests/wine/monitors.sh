#!/bin/bash
# Two monitors (Xephyr with two screens and no RandR, which Wine reads
# through Xinerama), the primary the larger and the smaller one: the clock
# on the primary, the other black, no pixel of the desktop left. (Wine
# takes Xinerama's first head, which Xephyr puts leftmost, as the primary,
# so no monitor here lies left of it.)
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"

for layout in "larger:-screen 800x600 -screen 640x480:800:600" "smaller:-screen 640x480 -screen 800x600:640:480"; do
    IFS=: read -r name screens primary_w primary_h <<<"$layout"
    # shellcheck disable=SC2086 # the screens are words
    wine_start 1600x800 +xinerama -extension RANDR $screens
    xsetroot -solid '#00FF00'
    wine_run "$name" "$TINDO_SCR" /s
    e2e_wait_window "$E2E_LAST_PID" 20 >/dev/null
    # The two screens side by side: a desk of 1440 x 600.
    e2e_wait_screen 1440 600 "" "$name"
    box=$E2E_BOX
    read -r w h x y <<<"$box"
    # Inside the primary monitor, centred on it.
    [ $((x + w)) -le "$primary_w" ] && [ $((y + h)) -le "$primary_h" ] ||
        e2e_fail "$name: the clock box $box is not on the primary monitor"
    centre=$((x + w / 2 - primary_w / 2))
    [ "${centre#-}" -le 2 ] || e2e_fail "$name: the clock is $centre pixels off the primary's centre"
    e2e_note "$name: the clock ($box) on the primary monitor, the other one black"
    e2e_stop "$E2E_LAST_PID"
    e2e_forget "$E2E_LAST_PID"
done
