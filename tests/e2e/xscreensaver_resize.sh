#!/bin/bash
# XScreenSaver resizes its window when the screen changes (xrandr -s on
# Xephyr -resizeable, inside Xvfb): Tindo, its hack, follows: the whole new
# screen black but for the clock, centred anew, no pixel of the green
# desktop showing.
# Usage: xscreensaver_resize.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"

e2e_start_x 1700x1300
e2e_start_nested_x -resizeable -screen 1024x768
xsetroot -solid '#00FF00'
e2e_start_xscreensaver "$tindo" '[Main]' 'MoveClock = 0'
"${E2E_XSS_USER[@]}" xscreensaver-command -activate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not blank"


# wait_screen WIDTH HEIGHT WANT WHAT: screenshots until the screen has the
# size, shows no green and the clock box WANT ("WIDTH HEIGHT X Y"; any box
# at least 300 across when empty); the box is then in $box.
wait_screen() {
    local tries=80 size seen
    for ((; tries > 0; tries--)); do
        e2e_screenshot "$shot"
        size=$(e2e_image_size "$shot")
        box=$(e2e_lit_box "$shot")
        seen=$(e2e_count_colour "$shot" 00FF00)
        if [ "$size" = "$1 $2" ] && [ "$seen" = 0 ]; then
            if [ -z "$3" ] && [ "${box%% *}" -gt 300 ] || [ "$box" = "$3" ]; then
                return 0
            fi
        fi
        sleep 0.1
    done
    cp "$shot" "$E2E_TMP/failed.png"
    e2e_fail "$4: screen $size, $seen desktop pixels, clock box $box, not ${3:-a clock} (see failed.png)"
}

# The hack is the process running our copy of the program.
hack_pid() { e2e_pid_of_exe "$E2E_TMP/bin/tindo"; }

wait_screen 1024 768 "" "XScreenSaver's hack at 1024 x 768"
pid=$(hack_pid)
[ -n "$pid" ] || e2e_fail "XScreenSaver did not start tindo"
first=$box
read -r width height x y <<<"$first"
for size in 1280x960 800x600; do
    w=${size%x*} h=${size#*x}
    xrandr -s "$size" 2>/dev/null || e2e_fail "xrandr cannot set $size"
    wait_screen "$w" "$h" "$width $height $((x + w / 2 - 512)) $((y + h / 2 - 384))" "after xrandr -s $size"
    # The same hack, resized, not a new one started for the new size.
    [ "$(hack_pid)" = "$pid" ] || e2e_fail "after xrandr -s $size tindo runs as $(hack_pid), not as $pid"
done
"${E2E_XSS_USER[@]}" xscreensaver-command -deactivate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not unblank"
if grep -E 'tindo.*(crashed|exited with status|signal)' "$E2E_TMP/xscreensaver.err"; then
    e2e_fail "XScreenSaver saw tindo fail"
fi
e2e_note "XScreenSaver's window followed xrandr to 1280 x 960 and 800 x 600, and Tindo's clock with it"
