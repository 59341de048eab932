#!/bin/bash
# A new screen size that changes only the scale (2560 x 1920 at 2x to
# 1280 x 960 at 1x, the saver's pixels 1280 x 960 both times) under
# `tindo /s` on Xephyr -resizeable: the clock, twice its size before, is
# then shown at its own size in the same place of the picture, and no pixel
# of the green desktop shows.
# Usage: screen_rescale.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nMoveClock = 0\r\n' >"$TINDO_WINDIR/tindo.ini"

e2e_start_x 2600x2000
e2e_start_nested_x -resizeable -screen 2560x1920
xsetroot -solid '#00FF00'
e2e_run saver "$tindo" /s
pid=$E2E_LAST_PID


e2e_wait_screen 2560 1920 "" "the saver at 2560 x 1920"
read -r width height x y <<<"$E2E_BOX"
xrandr -s 1280x960 2>/dev/null || e2e_fail "xrandr cannot set 1280x960"
# Each box edge halves; the clock's odd pixel at the right and bottom
# edges may round either way.
tries=50
until e2e_wait_screen 1280 960 "" "after xrandr -s 1280x960" && read -r w h bx by <<<"$E2E_BOX" &&
    [ "$bx" = $((x / 2)) ] && [ "$by" = $((y / 2)) ] && [ $((w * 2 - width)) -le 1 ] && [ $((width - w * 2)) -le 1 ] &&
    [ $((h * 2 - height)) -le 1 ] && [ $((height - h * 2)) -le 1 ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "at 1x the clock box is $E2E_BOX, not half of $width $height $x $y"
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null || e2e_fail "the change ended the saver"
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "the saver ended with $E2E_STATUS"
e2e_note "the clock went from 2x to 1x with the screen, in the same place of the picture"
