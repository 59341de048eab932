#!/bin/bash
# A machine without fonts: the program brings its dialog text's glyphs with
# it, so with an empty font configuration the dialogs look exactly as they
# do with the machine's fonts, text and all, nothing is said of fonts, and
# neither FreeType nor fontconfig is loaded.
# Usage: no_font.sh TINDO SCRAMBLE_PASSWORD
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2

libraries=$(ldd "$tindo")
! grep -E 'lib(freetype|fontconfig)' <<<"$libraries" || e2e_fail "the program loads a font library"

mkdir -p "$TINDO_WINDIR"
e2e_start_x 800x600
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$E2E_TMP/no-fonts.conf"

# shoot NAME [ENV...]: the configuration dialog, alone on the screen, as NAME.png.
shoot() {
    local name=$1 pid window wx wy ww wh
    shift
    e2e_run "$name" env "$@" "$tindo" /c
    pid=$E2E_LAST_PID
    window=$(e2e_wait_window "$pid")
    read -r wx wy ww wh < <(e2e_window_geometry "$window")
    sleep 0.5
    e2e_screenshot "$E2E_TMP/$name-screen.png"
    convert "$E2E_TMP/$name-screen.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$PWD/no_font_$name.png"
    e2e_signal_and_wait "$pid" TERM
}
shoot fonts
shoot none FONTCONFIG_FILE="$E2E_TMP/no-fonts.conf"
differ=$(compare -metric AE "$PWD/no_font_fonts.png" "$PWD/no_font_none.png" null: 2>&1 || true)
[ "$differ" = 0 ] || e2e_fail "without fonts $differ pixels of the dialog differ (see no_font_none.png)"
# Text: dark and light pixels side by side all down the explanations.
text=$(convert "$PWD/no_font_none.png" -crop 300x200+20+40 +repage -colorspace Gray \
    -format '%[fx:minima < 0.3 && maxima > 0.7]' info:)
[ "$text" = 1 ] || e2e_fail "the dialog shows no text (see no_font_none.png)"
! grep -i font "$E2E_TMP/none.err" || e2e_fail "standard error speaks of fonts"

# The password prompt opens, shows its line of text and takes the password.
export FONTCONFIG_FILE="$E2E_TMP/no-fonts.conf"
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')" >"$TINDO_WINDIR/tindo.ini"
e2e_run prompt "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
sleep 0.3
e2e_key x
e2e_wait_prompt "$E2E_TMP/prompt.png" "no password prompt without fonts"
sleep 0.3
e2e_screenshot "$PWD/no_font_prompt.png"
# Its caption's white title on navy, and its black line of text on white.
title=$(convert "$PWD/no_font_prompt.png" -crop 200x12+60+4 +repage -fill black +opaque white \
    -format '%[fx:mean*w*h]' info:)
line=$(convert "$PWD/no_font_prompt.png" -crop 240x12+10+28 +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:mean*w*h]' info:)
awk -v t="$title" -v l="$line" 'BEGIN { exit !(t > 40 && l > 40) }' ||
    e2e_fail "the prompt's texts are missing ($title title, $line text pixels; see no_font_prompt.png)"
xdotool type --delay 20 'open sesame'
e2e_key Return
e2e_wait_exit "$pid" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the right password without fonts ended the saver with $E2E_STATUS"
e2e_note "no fonts: the dialog is drawn as with fonts, and the prompt shows its text and takes the password"
