#!/bin/bash
# tindo.scr /s under Wine shows the same clock, pixel for pixel, as the
# Linux program at the same screen size and time; a key, a click and a move
# of 20 pixels end it, moves that move nothing and a nudge of one pixel do
# not; with the password on, a wrong one lets it run on.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"
linux=$TINDO_LINUX_BUILD/tindo
scramble=$TINDO_LINUX_BUILD/tests/e2e/scramble_password
if [ ! -x "$linux" ] || [ ! -x "$scramble" ]; then
    e2e_note "skipped: the Linux build to compare with is not in $TINDO_LINUX_BUILD"
    exit 77
fi
# A clock that stands still, so that two programs show the same hands.
at="2026-12-20 10:08:00"

# same_as FILE WHAT: screenshots until the screen is FILE's picture exactly.
same_as() {
    local tries=60 differ=""
    for ((; tries > 0; tries--)); do
        e2e_screenshot "$E2E_TMP/scr.png"
        differ=$(compare -metric AE "$1" "$E2E_TMP/scr.png" null: 2>&1 || true)
        [ "$differ" = 0 ] && return 0
        sleep 0.1
    done
    cp "$E2E_TMP/scr.png" "${TMPDIR:-/tmp}/tindo-wine-$2.png" 2>/dev/null || true
    e2e_fail "$2: $differ pixels differ from the Linux program's"
}

for size in 1024x768 1920x1080; do
    wine_start "$size"
    TINDO_WINDIR="$E2E_TMP/linux" e2e_run_at linux "$at" "$linux" /s
    e2e_wait_window "$E2E_LAST_PID" >/dev/null
    e2e_wait_screen "${size%x*}" "${size#*x}" "" "$size: the Linux program's clock"
    e2e_screenshot "$E2E_TMP/linux.png"
    e2e_stop "$E2E_LAST_PID"
    e2e_forget "$E2E_LAST_PID"
    e2e_run_at scr "$at" "$WINE" "$TINDO_SCR" /s
    e2e_wait_window "$E2E_LAST_PID" 20 >/dev/null
    same_as "$E2E_TMP/linux.png" "$size"
    e2e_note "$size: the same $(e2e_lit_box "$E2E_TMP/scr.png") clock box as on Linux, every pixel"
    e2e_stop "$E2E_LAST_PID"
    e2e_forget "$E2E_LAST_PID"
done

# start_saver NAME: tindo.scr /s running, its window shown and drawn.
start_saver() {
    e2e_mouse_move 500 400
    wine_run "$1" "$TINDO_SCR" /s
    e2e_wait_window "$E2E_LAST_PID" 20 >/dev/null
    e2e_wait_screen 1920 1080 "" "$1: the clock"
}

# Each way out ends the run by itself.
for way in "key:e2e_key x" "click:e2e_click 1" "move:xdotool mousemove_relative 20 0"; do
    start_saver "${way%%:*}"
    ${way#*:}
    e2e_wait_exit "$E2E_LAST_PID" 5
    e2e_note "${way%%:*}: ended the saver (status $E2E_STATUS)"
done

# Moves that move nothing, and a nudge, leave it running; only a real move
# ends it.
start_saver nudged
pid=$E2E_LAST_PID
"$WINE" "$POST_MOVES" 20 >"$E2E_TMP/post.out" 2>&1 || e2e_fail "could not post the moves"
xdotool mousemove_relative 1 0
sleep 1
kill -0 "$pid" 2>/dev/null || e2e_fail "a move of no pixel or of one ended the saver"
xdotool mousemove_relative 19 0
e2e_wait_exit "$pid" 5
e2e_note "20 still moves and a 1-pixel nudge left it running; 20 pixels ended it"

# A wrong password lets the saver run on.
mkdir -p "$WINE_APPDATA/Tindo"
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')" >"$WINE_APPDATA/Tindo/tindo.ini"
start_saver locked
pid=$E2E_LAST_PID
e2e_key x
e2e_wait_prompt "$E2E_TMP/prompt.png" "no password prompt"
xdotool type --delay 20 'guess'
e2e_key Return
e2e_wait_screen 1920 1080 "" "the clock after the refusal"
kill -0 "$pid" 2>/dev/null || e2e_fail "a wrong password ended the saver"
e2e_note "a wrong password left it running"
