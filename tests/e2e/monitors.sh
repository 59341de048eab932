#!/bin/bash
# Two monitors side by side, as Xinerama across two X screens reports them
# (Xephyr with +xinerama, on Xvfb): the full-screen window covers the first
# (the saver's clock shows there), a black window covers the second, and the pointer on the second is seen
# in the first one's coordinates; a click there reaches the program at the
# edge of its window. The saver ends on a move over there.
# Usage: monitors.sh TINDO; needs $WINDOW_PROBE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"

e2e_start_x 1600x600
e2e_start_nested_x +xinerama -screen 800x600+0+0 -screen 800x600+800+0
xsetroot -solid '#808080'

# geometries PID: the process's windows as "X Y WIDTH HEIGHT", sorted.
geometries() {
    local window
    for window in $(e2e_windows "$1"); do
        e2e_window_geometry "$window"
    done | sort -n | tr '\n' ';'
}

# wait_layout PID: waits until the process shows its two windows.
wait_layout() {
    local tries=100 seen=""
    for ((; tries > 0; tries--)); do
        seen=$(geometries "$1")
        [ "$seen" = "0 0 800 600;800 0 800 600;" ] && return 0
        sleep 0.1
    done
    e2e_fail "windows at $seen, not one on each monitor"
}

e2e_run probe "$WINDOW_PROBE"
e2e_wait_line probe '^ready 800 600$'
wait_layout "$E2E_LAST_PID"
# The probe paints its window white; the second monitor stays black.
e2e_wait_pixel "$shot" 400 300 FFFFFF "the first monitor is not the probe's white"
for at in "800 0" "1200 300" "1599 599"; do
    # shellcheck disable=SC2086
    [ "$(e2e_pixel "$shot" $at)" = 000000 ] || e2e_fail "the second monitor at $at is not black"
done
e2e_mouse_move 1200 300
e2e_wait_line probe '^move 1200 300$'
# A click on the black window reaches the program at the nearest point of
# its own window.
e2e_click 1
e2e_wait_line probe '^button 513 799 300$'
e2e_signal_and_wait "$E2E_LAST_PID" TERM

e2e_mouse_move 400 300
e2e_run saver "$tindo" /s
pid=$E2E_LAST_PID
wait_layout "$pid"
# The clock's dial on the first monitor, black on the second.
e2e_wait_pixel "$shot" 1200 300 000000 "the second monitor is not black under the saver"
dial=""
for _ in $(seq 40); do
    e2e_screenshot "$shot"
    dial=$(e2e_pixel "$shot" 340 300)
    [ "$dial" != 000000 ] && break
    sleep 0.1
done
[ "$dial" != 000000 ] || e2e_fail "no clock on the first monitor"
e2e_mouse_move 405 300
sleep 0.3
kill -0 "$pid" 2>/dev/null || e2e_fail "a small move ended the saver"
e2e_mouse_move 1200 300
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the saver ended with $E2E_STATUS after a move on the second monitor"
e2e_note "one window on each monitor; a move on the second ends the saver"
