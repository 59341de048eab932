#!/bin/bash
# The screen resized under `tindo /s` (xrandr -s on Xephyr -resizeable,
# itself inside Xvfb), with no window manager and under openbox, and under
# `tindo -root` drawing into the root window: after each
# change the saver's window covers the whole new screen (no pixel of the
# green desktop shows) and the still clock stands exactly where a saver
# started at that size puts it: moved by the change of half the screen.
# Usage: screen_resize.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/install-deps)"
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nMoveClock = 0\r\n' >"$TINDO_WINDIR/tindo.ini"


# run_sizes LABEL ARGUMENT: the saver (tindo ARGUMENT) on 1024 x 768, then
# 1280 x 960, 640 x 480 and 1024 x 768 again.
run_sizes() {
    local label=$1 pid x y width height
    xrandr -s 1024x768 2>/dev/null
    e2e_run "saver-$label" "$tindo" "$2"
    pid=$E2E_LAST_PID
    first=""
    e2e_wait_screen 1024 768 "${first% * *}" "$label: the saver at 1024 x 768"
    # The box of the first screen is where the clock stands: the hands move
    # inside the dial, never past the bells and the feet.
    first=$E2E_BOX
    read -r width height x y <<<"$first"
    [ "$width" -gt 300 ] && [ "$height" -gt 300 ] || e2e_fail "$label: no clock at 1024 x 768 ($first)"
    for size in 1280x960 640x480 1024x768; do
        local w=${size%x*} h=${size#*x}
        xrandr -s "$size" 2>/dev/null || e2e_fail "$label: xrandr cannot set $size"
        e2e_wait_screen "$w" "$h" "${first% * *}" "$label: the saver after xrandr -s $size"
        [ "$E2E_BOX" = "$width $height $((x + w / 2 - 512)) $((y + h / 2 - 384))" ] ||
            e2e_fail "$label: at $size the clock box is $E2E_BOX, not centred as $first is at 1024 x 768"
        cp "$E2E_TMP/screen.png" "$E2E_TMP/$label-$size.png"
    done
    kill -0 "$pid" 2>/dev/null || e2e_fail "$label: the changes ended the saver"
    e2e_signal_and_wait "$pid" TERM
    # A hack ends by the signal itself, as stock hacks do.
    local ended=0
    [ "$2" = /s ] || ended=$((128 + 15))
    [ "$E2E_STATUS" = "$ended" ] || e2e_fail "$label: the saver ended with $E2E_STATUS"
}

e2e_start_x 1700x1300
e2e_start_nested_x -resizeable -screen 1024x768
xsetroot -solid '#00FF00'
run_sizes bare /s
# A hack drawing into the root window itself follows the root's size.
run_sizes root -root

e2e_start_openbox
run_sizes openbox /s
e2e_note "the saver followed xrandr to 1280 x 960, 640 x 480 and back, with and without openbox, and in the root window"
