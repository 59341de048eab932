#!/bin/bash
# The configuration window under a window manager (openbox): one title bar,
# the manager's, directly above the dialog's controls; its close request is
# Cancel and writes nothing; typing a new alarm time, ticking "Alarm On" and
# pressing Enter stores them in tindo.ini.
# Usage: config_window_manager.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
export LANG=C
unset LC_ALL LC_MESSAGES
shot="$PWD/config_window_manager.png"

command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/install-deps)"
e2e_start_x 1024x768
e2e_start_openbox

e2e_run first "$tindo" /c
first=$E2E_LAST_PID
window=$(e2e_wait_window "$first")
xdotool windowactivate --sync "$window" 2>/dev/null || true
[ "$(xdotool getwindowname "$window")" = "Configuration" ] || e2e_fail "the window is not titled Configuration"
# _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
title=$(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{ print $5 }')
[ "${title:-0}" -gt 0 ] || e2e_fail "openbox gives the window no title bar"
read -r wx wy ww wh < <(e2e_window_geometry "$window")

# The window is the dialog's client area: white from its very top, where
# without a window manager the dialog's own navy caption would be.
e2e_wait_pixel "$shot" $((wx + ww / 2)) $((wy + 2)) FFFFFF "the top of the window is not the dialog's client area"
navy=$(convert "$shot" -crop "${ww}x${wh}+${wx}+${wy}" +repage -fill white +opaque '#000080' -fill black \
    -opaque '#000080' -negate -format '%[fx:mean*w*h]' info:)
awk -v n="$navy" 'BEGIN { exit !(n < 10) }' || e2e_fail "a caption bar inside the window (see $shot)"

# The window manager's close request is Cancel.
xdotool key --window "$window" alt+F4 2>/dev/null || xdotool key alt+F4
e2e_wait_exit "$first" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing ended with $E2E_STATUS"
[ ! -e "$TINDO_WINDIR/tindo.ini" ] || e2e_fail "closing the window wrote tindo.ini"

e2e_run second "$tindo" /c
second=$E2E_LAST_PID
window=$(e2e_wait_window "$second")
xdotool windowactivate --sync "$window" 2>/dev/null || true
# Focus starts on OK; five Tabs reach the hours box, whose text is selected.
e2e_key Tab Tab Tab Tab Tab
xdotool type --delay 30 "9"
e2e_key Tab
xdotool type --delay 30 "45"
e2e_key Tab space Return
e2e_wait_exit "$second" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "OK ended with $E2E_STATUS"
ini="$TINDO_WINDIR/tindo.ini"
[ -f "$ini" ] || e2e_fail "OK wrote no tindo.ini"
for line in "AlarmHrs = 9" "AlarmMins = 45" "AlarmOn = 1"; do
    grep -q "^$line"$'\r'"\$" "$ini" || e2e_fail "tindo.ini lacks \"$line\": $(cat "$ini")"
done
[ "$(wc -l <"$ini")" -eq 14 ] || e2e_fail "tindo.ini is not fourteen lines: $(cat "$ini")"
e2e_note "one title bar under openbox, Alt+F4 cancels, Enter saves the typed alarm (see $shot)"
