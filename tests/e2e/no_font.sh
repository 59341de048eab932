#!/bin/bash
# A machine without fonts: the dialogs still open, draw their controls and
# answer the keyboard; their text is left out, and standard error says why.
# Usage: no_font.sh TINDO SCRAMBLE_PASSWORD
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2

mkdir -p "$TINDO_WINDIR"
e2e_start_x 800x600

# No fonts: an empty fontconfig configuration.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$E2E_TMP/no-fonts.conf"
export FONTCONFIG_FILE="$E2E_TMP/no-fonts.conf"

# The configuration dialog opens, shows its controls and saves with Enter.
rm -f "$TINDO_WINDIR/tindo.ini"
e2e_run config "$tindo" /c
pid=$E2E_LAST_PID
window=$(e2e_wait_window "$pid")
read -r wx wy _ _ < <(e2e_window_geometry "$window")
e2e_mouse_move $((wx + 10)) $((wy + 10))
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3
e2e_screenshot "$PWD/no_font_config.png"
dark=$(convert "$PWD/no_font_config.png" -crop 300x200+"$wx"+"$wy" +repage -colorspace Gray \
    -format '%[fx:minima < 0.3 && maxima > 0.7]' info:)
[ "$dark" = 1 ] || e2e_fail "the configuration dialog shows nothing without fonts (see no_font_config.png)"
e2e_key Return
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the configuration dialog without fonts ended with $E2E_STATUS"
[ "$(grep -c ' = ' "$TINDO_WINDIR/tindo.ini")" = 13 ] || e2e_fail "OK without fonts did not save the settings"
grep -q '^tindo: no font found for "MS Sans Serif"' "$E2E_TMP/config.err" || e2e_fail "no word of the missing font"

# The password prompt opens and takes the password.
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')" >"$TINDO_WINDIR/tindo.ini"
e2e_run prompt "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
sleep 0.3
e2e_key x
e2e_wait_prompt "$E2E_TMP/prompt.png" "no password prompt without fonts"
xdotool type --delay 20 'open sesame'
e2e_key Return
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the right password without fonts ended the saver with $E2E_STATUS"
e2e_note "no fonts: the dialog saves and the prompt takes the password"
