#!/bin/bash
# A dialog on a real X server: its controls show their texts, xdotool's
# Tab moves to the hours box, the typed text replaces what was there (the
# box reports the change), and Enter gives the procedure command 1 with
# that text.
# Needs $DIALOG_PROBE, the built tests/e2e/dialog_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

shot="$PWD/dialog_typing.png"

e2e_start_x 800x600
e2e_run probe "$DIALOG_PROBE" AppConfigEng
e2e_wait_line probe '^ready '
window=$(e2e_wait_window "$E2E_LAST_PID")
read -r wx wy _ _ < <(e2e_window_geometry "$window")
# Without a window manager the keyboard follows the pointer.
e2e_mouse_move $((wx + 10)) $((wy + 10))
xdotool windowfocus --sync "$window" 2>/dev/null || true

# item ID X Y W H, in the dialog window's coordinates
item() { e2e_lines probe "^item $1 " | head -n 1 | cut -d' ' -f3-; }

# The darkest pixel and the mean of a screen area, 0 (black) to 1 (white).
brightness() {
    convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace Gray -format '%[fx:minima] %[fx:mean]' info:
}

# The label of each control must be drawn: dark text pixels on the light
# background where its text goes.
labels_drawn() {
    local id x y w h
    for id in 1 2 1001 1009 1011 1004 1005 1008 1010; do
        read -r x y w h < <(item "$id")
        case $id in
            1 | 2 | 1001 | 1009) x=$((x + 4)) w=$((w - 8)) ;;  # inside the button's frame
            *) x=$((x + 16)) w=$((w - 16)) ;;                  # right of the check box square
        esac
        y=$((y + 2)) h=$((h - 4))
        brightness $((wx + x)) $((wy + y)) "$w" "$h" |
            awk '{ exit !($1 < 0.35 && $2 > 0.6) }' || return 1
    done
}

tries=40
until e2e_screenshot "$shot" && labels_drawn; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the controls' texts are not on the screen (see $shot)"
    sleep 0.1
done

# The edit boxes themselves are white inside, with a black border.
read -r x y w h < <(item 1002)
[ "$(e2e_pixel "$shot" $((wx + x + w - 3)) $((wy + y + h / 2)))" = "FFFFFF" ] ||
    e2e_fail "hours box is not white inside"

e2e_key Tab Tab Tab Tab Tab
xdotool type --delay 50 "7"
e2e_key Return
e2e_wait_line probe '^result '
e2e_wait_exit "$E2E_LAST_PID"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "probe ended with $E2E_STATUS"

got=$(e2e_lines probe '^(command|result) ')
want=$'command 1002 7\ncommand 1 7\nresult 1'
[ "$got" = "$want" ] || e2e_fail "the dialog heard:
$got
expected:
$want"
