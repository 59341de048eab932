#!/bin/bash
# As a hack of a screen-saver framework the saver draws into the window it
# is given (-window-id, or -root with $XSCREENSAVER_WINDOW, or the root
# window itself), opens none of its own, leaves input to the framework
# (nothing grabbed, keys, clicks and moves do not end it) and ends within a
# second of SIGTERM, killed by it as stock hacks end.
# Usage: hack_mode.sh TINDO; needs $FRAMEWORK_WINDOW and $GRAB_STATE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
# At ten past ten, the wall clock standing still, no hand crosses the dial
# left of its middle, where the clock is looked for (the framework's window
# is as white as the hands).
at='2026-06-01 10:08:36'

e2e_start_x 1024x768
# A grey desktop, to tell from the saver's black.
xsetroot -solid '#808080'

# framework_window NAME X Y WIDTH HEIGHT: a new white window there; its id
# is in $id once it is on screen.
framework_window() {
    e2e_run "$1" "$FRAMEWORK_WINDOW" "$2" "$3" "$4" "$5"
    e2e_wait_line "$1" '^window 0x'
    e2e_wait_pixel "$shot" $(($2 + $4 / 2)) $(($3 + $5 / 2)) FFFFFF "no white framework window"
    id=$(cut -d' ' -f2 "$E2E_TMP/$1.out")
}

# check_hack NAME X Y WIDTH HEIGHT: the saver NAME (the last started) shows
# the clock's dial left of the middle of the framework's window there, on
# black, shows its picture again where another window covered it, shows no
# window of its own, grabs nothing, ignores input and ends on SIGTERM.
check_hack() {
    local name=$1 x=$(($2 + $4 / 2 - 60)) y=$(($3 + $5 / 2)) pid=$E2E_LAST_PID middle=""
    e2e_wait_pixel "$shot" $(($2 + 2)) $(($3 + 2)) 000000 "$name: the window is not black"
    for _ in $(seq 50); do
        e2e_screenshot "$shot"
        middle=$(e2e_pixel "$shot" "$x" "$y")
        [ "$middle" != FFFFFF ] && [ "$middle" != 000000 ] && break
        sleep 0.1
    done
    [ "$middle" != FFFFFF ] && [ "$middle" != 000000 ] || e2e_fail "$name: no clock in the window"
    local outer=$id cover
    framework_window cover $(($2 + 10)) $(($3 + 10)) 40 40
    cover=$E2E_LAST_PID
    id=$outer
    e2e_stop "$cover"
    e2e_forget "$cover"
    e2e_wait_pixel "$shot" $(($2 + 30)) $(($3 + 30)) 000000 "$name: what a window covered is not shown again"
    [ -z "$(e2e_windows "$pid")" ] || e2e_fail "$name: the saver opened a window of its own"
    [ "$("$GRAB_STATE" | tr '\n' ' ')" = "pointer free keyboard free " ] || e2e_fail "$name: the saver grabs input"
    e2e_mouse_move "$x" "$y"
    e2e_mouse_move $((x + 100)) $((y + 60))
    e2e_key a Escape
    e2e_click 1
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || e2e_fail "$name: input ended the saver"
    e2e_signal_and_time "$pid" TERM 1
    [ "$E2E_STATUS" = 143 ] || e2e_fail "$name: ended with $E2E_STATUS after SIGTERM, not killed by it"
    e2e_note "$name: ended $E2E_MS ms after SIGTERM"
    [ ! -s "$E2E_TMP/$name.err" ] || e2e_fail "$name: wrote to standard error"
}

framework_window given 100 50 500 400
e2e_run_at window-id "$at" "$tindo" -window-id "$id"
check_hack window-id 100 50 500 400
cp "$shot" "$E2E_TMP/window-id.png"
[ "$(e2e_pixel "$E2E_TMP/window-id.png" 50 30)" = 808080 ] || e2e_fail "window-id: drawn outside the window"

framework_window named 320 200 700 560
e2e_run_at xscreensaver "$at" env XSCREENSAVER_WINDOW="$id" "$tindo" -root
check_hack xscreensaver 320 200 700 560

# No window named: the root window itself.
e2e_stop "${E2E_PIDS[@]}"
E2E_PIDS=()
e2e_run_at root "$at" env -u XSCREENSAVER_WINDOW "$tindo" --root
check_hack root 0 0 1024 768
for at in "1023 767" "1000 20" "20 600"; do
    # shellcheck disable=SC2086
    [ "$(e2e_pixel "$shot" $at)" = 000000 ] || e2e_fail "root: the desktop at $at is not black"
done
