#!/bin/bash
# The configuration window speaks the user's language: with LANG=de_DE.UTF-8
# and no win.ini, `tindo /c` shows the German dialog, titled "Einstellungen"
# on the desktop, and with es_ES the Spanish one, whose title reaches the X
# server as UTF-8. Without a window manager the dialog draws its own caption.
# Usage: config_language.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$PWD/config_language.png"

e2e_start_x 1024x768

e2e_run german env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$tindo" /c
german=$E2E_LAST_PID
window=$(e2e_wait_window "$german")
[ "$(xdotool getwindowname "$window")" = "Einstellungen" ] ||
    e2e_fail "the window is titled \"$(xdotool getwindowname "$window")\""
read -r wx wy ww _ < <(e2e_window_geometry "$window")

# Its own caption: the active caption's navy bar across the top, the title
# in white on it.
e2e_wait_pixel "$shot" $((wx + 10)) $((wy + 8)) 000080 "no caption bar drawn"
white=$(convert "$shot" -crop "$((ww - 20))x14+$((wx + 10))+$((wy + 4))" +repage -fill black +opaque white \
    -format '%[fx:mean*w*h]' info:)
awk -v n="$white" 'BEGIN { exit !(n > 40) }' || e2e_fail "no title on the caption bar (see $shot)"
e2e_signal_and_wait "$german" TERM
[ ! -e "$TINDO_WINDIR/tindo.ini" ] || e2e_fail "closing the dialog wrote tindo.ini"

e2e_run spanish env -u LC_ALL -u LC_MESSAGES LANG=es_ES.UTF-8 "$tindo" /c
window=$(e2e_wait_window "$E2E_LAST_PID")
# Read as bytes: xprop shows UTF-8 as text only in a UTF-8 locale of its own.
title=$(xprop -id "$window" -notype -f _NET_WM_NAME 8c _NET_WM_NAME)
expected="_NET_WM_NAME = $(printf '%s' 'Configuración' | od -An -tu1 | xargs | sed 's/ /, /g')"
[ "$title" = "$expected" ] || e2e_fail "the Spanish title's bytes are $title, not $expected"
[ "$(xprop -id "$window" _NET_WM_NAME | cut -d' ' -f1)" = "_NET_WM_NAME(UTF8_STRING)" ] ||
    e2e_fail "the Spanish title is not of type UTF8_STRING"
e2e_note "the German and Spanish dialogs open in their locales (see $shot)"
