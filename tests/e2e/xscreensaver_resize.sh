#!/bin/bash
# XScreenSaver resizes its window when the screen changes (xrandr -s on
# Xephyr -resizeable, inside Xvfb): Tindo, its hack, follows: the whole new
# screen black but for the clock, centred anew, no pixel of the green
# desktop showing.
# Usage: xscreensaver_resize.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 1700x1300
e2e_start_nested_x -resizeable -screen 1024x768
xsetroot -solid '#00FF00'
e2e_start_xscreensaver "$tindo" '[Main]' 'MoveClock = 0'
"${E2E_XSS_USER[@]}" xscreensaver-command -activate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not blank"



# The hack is the process running our copy of the program.
hack_pid() { e2e_pid_of_exe "$E2E_TMP/bin/tindo"; }

e2e_wait_screen 1024 768 "" "XScreenSaver's hack at 1024 x 768"
pid=$(hack_pid)
[ -n "$pid" ] || e2e_fail "XScreenSaver did not start tindo"
first=$E2E_BOX
read -r width height x y <<<"$first"
for size in 1280x960 800x600; do
    w=${size%x*} h=${size#*x}
    xrandr -s "$size" 2>/dev/null || e2e_fail "xrandr cannot set $size"
    e2e_wait_screen "$w" "$h" "$width $height $((x + w / 2 - 512)) $((y + h / 2 - 384))" "after xrandr -s $size"
    # The same hack, resized, not a new one started for the new size.
    [ "$(hack_pid)" = "$pid" ] || e2e_fail "after xrandr -s $size tindo runs as $(hack_pid), not as $pid"
done
"${E2E_XSS_USER[@]}" xscreensaver-command -deactivate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not unblank"
if grep -E 'tindo.*(crashed|exited with status|signal)' "$E2E_TMP/xscreensaver.err"; then
    e2e_fail "XScreenSaver saw tindo fail"
fi
e2e_note "XScreenSaver's window followed xrandr to 1280 x 960 and 800 x 600, and Tindo's clock with it"
