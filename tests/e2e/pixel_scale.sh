#!/bin/bash
# On a large screen each pixel the program draws is shown as a k x k block:
# 3840 x 2160 runs as 1920 x 1080 at 2x, win.ini [Display] Scale forces a
# factor (1 for none), pointer positions come back in the program's pixels,
# and what a scale leaves over at the edges stays black.
# Usage: pixel_scale.sh TINDO; needs $WINDOW_PROBE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
mkdir -p "$TINDO_WINDIR"

# check SCREEN SCALE-SETTING SEEN POINTER-AT SEEN-AT: the probe on a screen
# of that size reports the size SEEN ("WIDTH HEIGHT") and the pointer at
# POINTER-AT ("X Y", physical) as SEEN-AT. The last physical column the
# probe's white covers is left in $last_column.
check() {
    local screen=$1 setting=$2 seen=$3 at=$4 seenAt=$5 width height window
    e2e_start_x "$screen"
    if [ -n "$setting" ]; then
        printf '[Display]\r\nScale=%s\r\n' "$setting" >"$TINDO_WINDIR/win.ini"
    else
        rm -f "$TINDO_WINDIR/win.ini"
    fi
    e2e_run probe "$WINDOW_PROBE"
    e2e_wait_line probe "^ready $seen\$"
    window=$(e2e_wait_window "$E2E_LAST_PID")
    width=${screen%x*}
    height=${screen#*x}
    [ "$(e2e_window_geometry "$window")" = "0 0 $width $height" ] || e2e_fail "$screen: the window does not fill the screen"
    # shellcheck disable=SC2086
    e2e_mouse_move $at
    e2e_wait_line probe "^move $seenAt\$"
    # The white the probe paints reaches the last physical pixel it covers.
    last_column=$(((width / ${seen% *}) * ${seen% *} - 1))
    e2e_wait_pixel "$shot" "$last_column" $((height / 2)) FFFFFF "$screen: the white does not reach column $last_column"
    e2e_signal_and_wait "$E2E_LAST_PID" TERM
}

check 3840x2160 "" "1920 1080" "2001 1001" "1000 500"
check 3840x2160 1 "3840 2160" "2001 1001" "2001 1001"
check 1024x768 2 "512 384" "1023 767" "511 383"
# 1024 / 3 leaves one column over, which stays black.
check 1024x768 3 "341 256" "1000 700" "333 233"
[ "$last_column" = 1022 ] || e2e_fail "scale 3 covers up to column $last_column"
[ "$(e2e_pixel "$shot" 1023 300)" = 000000 ] || e2e_fail "the column left over is not black"

# The saver covers the large screen, and the clock on it is twice the size
# it is shown at without scaling.
# clock_width SETTING: the width of what is not black on the row through
# the middle of the saver's screen.
clock_width() {
    if [ -n "$1" ]; then
        printf '[Display]\r\nScale=%s\r\n' "$1" >"$TINDO_WINDIR/win.ini"
    else
        rm -f "$TINDO_WINDIR/win.ini"
    fi
    e2e_run saver "$tindo" /s
    window=$(e2e_wait_window "$E2E_LAST_PID")
    [ "$(e2e_window_geometry "$window")" = "0 0 3840 2160" ] || e2e_fail "the saver does not cover the large screen"
    width=0
    for _ in $(seq 50); do
        e2e_screenshot "$shot"
        width=$(convert "$shot" -crop 3840x1+0+1080 +repage -depth 8 txt:- | awk -F'[,:() ]+' '
            NR > 1 && $4 + $5 + $6 > 30 { if (first == "") first = $1; last = $1 }
            END { print (first == "" ? 0 : last - first + 1) }')
        [ "$width" -gt 100 ] && break
        sleep 0.1
    done
    e2e_signal_and_wait "$E2E_LAST_PID" TERM
    [ "$E2E_STATUS" = 0 ] || e2e_fail "the saver ended with $E2E_STATUS"
}
e2e_start_x 3840x2160
clock_width ""
double=$width
cp "$shot" "$E2E_TMP/2x.png"
clock_width 1
single=$width
e2e_note "the clock is $double pixels wide at 2x, $single at 1x"
[ "$single" -gt 100 ] || e2e_fail "no clock at 1x"
[ $((double - 2 * single)) -le 2 ] && [ $((2 * single - double)) -le 2 ] ||
    e2e_fail "the clock is $double pixels wide at 2x, not twice its $single at 1x"
