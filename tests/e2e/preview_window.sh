#!/bin/bash
# A framework's preview: `tindo -window-id` into windows smaller than the
# picture area (320 x 240 and 200 x 150, the clock still and drifting) shows
# the whole clock reduced to fit: on every screenshot everything lit lies
# inside the window and the dial's red ring shows. The window grown and
# shrunk again: the clock follows, centred as in a window started at that
# size, and nothing of the framework's white is left.
# Usage: preview_window.sh TINDO; needs $FRAMEWORK_WINDOW.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
mkdir -p "$TINDO_WINDIR"
left=40
top=30

e2e_start_x 800x600
xsetroot -solid '#808080'

lit() { e2e_lit_box "$1" 808080; }

# red FILE WIDTH HEIGHT: pixels of the dial's red inside the window.
red() {
    convert "$1" -crop "$2x$3+$left+$top" +repage -fx 'r > 0.55 && g < 0.25 && b < 0.25' \
        -format '%[fx:round(mean*w*h)]' info:
}

# start WIDTH HEIGHT MOVE: a white framework window of the size and the saver
# in it, the drift on or off; their pids in $framework and $saver, the
# window's id in $id, once the saver has blacked its corner.
runs=0
start() {
    runs=$((runs + 1))
    printf '[Main]\r\nMoveClock = %s\r\n' "$3" >"$TINDO_WINDIR/tindo.ini"
    e2e_run "framework-$runs" "$FRAMEWORK_WINDOW" "$left" "$top" "$1" "$2"
    framework=$E2E_LAST_PID
    e2e_wait_line "framework-$runs" '^window 0x'
    id=$(cut -d' ' -f2 "$E2E_TMP/framework-$runs.out")
    e2e_run "saver-$runs" "$tindo" -window-id "$id"
    saver=$E2E_LAST_PID
    e2e_wait_pixel "$shot" $((left + 1)) $((top + 1)) 000000 "$1 x $2: the saver does not black its window"
}

stop() {
    e2e_signal_and_wait "$saver" TERM
    [ "$E2E_STATUS" = 143 ] || e2e_fail "the saver ended with $E2E_STATUS, not killed by SIGTERM as a hack ends"
    e2e_stop "$framework"
    e2e_forget "$framework"
}

# inside WIDTH HEIGHT WHAT: the lit box of the last screenshot lies in the
# window and is at least a third of it across, the red ring shows.
inside() {
    local width height x y rings
    read -r width height x y <<<"$(lit "$shot")"
    [ "$x" -ge "$left" ] && [ "$y" -ge "$top" ] && [ $((x + width)) -le $((left + $1)) ] &&
        [ $((y + height)) -le $((top + $2)) ] ||
        { cp "$shot" "$E2E_TMP/failed.png"; e2e_fail "$3: lit ${width}x$height+$x+$y outside the window"; }
    [ "$width" -ge $(($1 / 3)) ] || { cp "$shot" "$E2E_TMP/failed.png"; e2e_fail "$3: no clock (${width}x$height)"; }
    rings=$(red "$shot" "$1" "$2")
    [ "$rings" -ge $(($1 / 4)) ] || { cp "$shot" "$E2E_TMP/failed.png"; e2e_fail "$3: $rings red pixels"; }
}

# wait_clock WIDTH HEIGHT WHAT: screenshots until a whole clock shows.
wait_clock() {
    local tries=50 width
    for ((; tries > 0; tries--)); do
        e2e_screenshot "$shot"
        width=$(lit "$shot" | cut -d' ' -f1)
        [ "$width" -ge $(($1 / 3)) ] && return 0
        sleep 0.1
    done
    e2e_fail "$3: no clock in the window"
}

for size in 320x240 200x150; do
    w=${size%x*} h=${size#*x}
    for move in 0 1; do
        start "$w" "$h" "$move"
        wait_clock "$w" "$h" "$size drift $move"
        boxes=""
        for _ in $(seq 10); do
            e2e_screenshot "$shot"
            inside "$w" "$h" "$size drift $move"
            boxes+="$(lit "$shot");"
            sleep 0.15
        done
        if [ "$move" = 1 ]; then
            [ "$(tr ';' '\n' <<<"$boxes" | sort -u | wc -l)" -gt 2 ] || e2e_fail "$size: the clock does not drift"
        else
            [ "$(tr ';' '\n' <<<"$boxes" | sort -u | wc -l)" = 2 ] || e2e_fail "$size: the still clock moves"
            [ "$size" = 320x240 ] && still=$(lit "$shot")
        fi
        cp "$shot" "$E2E_TMP/preview-$size-$move.png"
        stop
    done
done

# settle WHAT: screenshots until two in a row show the same lit box, then
# the box is in $box.
settle() {
    local tries=50 previous=""
    for ((; tries > 0; tries--)); do
        e2e_screenshot "$shot"
        box=$(lit "$shot")
        [ "$box" = "$previous" ] && return 0
        previous=$box
        sleep 0.15
    done
    e2e_fail "$1: the clock does not settle"
}

# The still clock in a window resized by its framework.
start 320 240 0
wait_clock 320 240 "before resizing"
xdotool windowsize "$id" 700 560
settle "grown to 700 x 560"
read -r width height x y <<<"$box"
[ "$width" -gt 300 ] || e2e_fail "grown to 700 x 560: the clock is not shown at full size ($box)"
inside 700 560 "grown to 700 x 560"
xdotool windowsize "$id" 760 580
settle "grown to 760 x 580"
[ "$box" = "$width $height $((x + 30)) $((y + 10))" ] ||
    e2e_fail "grown to 760 x 580: the clock box is $box, not centred as at 700 x 560 ($width $height $x $y)"
cp "$shot" "$E2E_TMP/grown.png"
xdotool windowsize "$id" 320 240
settle "shrunk to 320 x 240"
[ "$box" = "$still" ] || e2e_fail "shrunk to 320 x 240: the clock box is $box, not $still as at the start"
inside 320 240 "shrunk to 320 x 240"
stop
e2e_note "the clock fits 320 x 240 and 200 x 150, still and drifting, and follows its window's size"
