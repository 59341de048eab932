#!/bin/bash
# On a Wayland compositor with no X server given (sway on its headless
# outputs, DISPLAY unset), `tindo /s` shows the clock full screen on the
# first output and blacks the second with a window of its own, says nothing
# about grabs, and ends at a key; `tindo /c` opens the dialog as a floating
# window of its own size, also past a stale DISPLAY. Where no surface can be
# had, or the Wayland display named does not answer, it ends at once with 1
# and says why. Through sway's Xwayland the saver covers both outputs too.
# Skipped where sway, grim or wtype is missing or the compositor cannot
# start.
# Usage: wayland.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

command -v wtype >/dev/null || { e2e_note "skipped: wtype is not installed (scripts/install-deps installs it)"; exit 77; }
# Xwayland starts only when an X program connects; until the last part
# nothing here is given a DISPLAY.
e2e_start_sway 'output HEADLESS-1 mode 1024x768' 'xwayland enable'
mkdir -p "$E2E_TMP/bin"
cp "$tindo" "$E2E_TMP/bin/tindo"
e2e_in_sway swaymsg create_output >/dev/null || e2e_fail "sway gives no second output"

# shot OUTPUT: the output's picture, in $E2E_TMP/OUTPUT.png.
shot() { e2e_sway_shot "$1" "$E2E_TMP/$1.png"; }
# mean OUTPUT: the mean brightness of its last picture, 0 for all black.
mean() { convert "$E2E_TMP/$1.png" -format '%[fx:mean]' info:; }
# red RRGGBB: true for the clock's red.
red() { case "$1" in [9A-F]?[0-3]?[0-3]?) return 0 ;; *) return 1 ;; esac; }

# check_saver NAME: the saver NAME shows the clock's red ring left of the
# dial on the first output, its corners black, and the second output black
# all over; a key ends it with 0, and it says nothing on standard error.
check_saver() {
    local name=$1 saver=$E2E_LAST_PID ring="" at
    for _ in $(seq 100); do
        shot HEADLESS-1
        ring=$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" 359 384)
        red "$ring" && break
        sleep 0.1
    done
    red "$ring" || e2e_fail "$name: no clock on the first output, $ring where its red ring belongs"
    for at in "0 0" "1023 0" "0 767" "1023 767"; do
        # shellcheck disable=SC2086
        [ "$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" $at)" = 000000 ] || e2e_fail "$name: the first output is not black at $at"
    done
    shot HEADLESS-2
    [ "$(mean HEADLESS-2)" = 0 ] || e2e_fail "$name: the second output is not blacked out"
    # The typing client's keyboard is new to the seat: SDL 2.26 crashes now
    # and then in its Wayland keymap handling when a key comes with a new
    # keymap, so the key follows its keyboard by a second and a half.
    e2e_in_sway wtype -s 1500 a
    e2e_wait_exit "$saver" 5
    [ "$E2E_STATUS" = 0 ] || e2e_fail "$name: ended with $E2E_STATUS after a key"
    [ ! -s "$E2E_TMP/$name.err" ] || e2e_fail "$name: wrote to standard error"
}

e2e_run saver "${E2E_SWAY_SESSION[@]}" "$E2E_TMP/bin/tindo" /s
check_saver saver

# The dialog, with a DISPLAY left from an X server that is gone: a floating
# window in the middle, the compositor's background around it; Escape
# cancels it.
e2e_run dialog "${E2E_SWAY_SESSION[@]}" DISPLAY=:87 "$E2E_TMP/bin/tindo" /c
dialog=$E2E_LAST_PID
for _ in $(seq 100); do
    e2e_in_sway swaymsg '[app_id="tindo" floating] mark dialog' >/dev/null 2>&1 && break
    sleep 0.1
done
e2e_in_sway swaymsg '[app_id="tindo" floating] mark dialog' >/dev/null 2>&1 || e2e_fail "the dialog is not floating"
sleep 0.5
shot HEADLESS-1
corner=$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" 5 760)
middle=$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" 512 384)
[ "$corner" != "$middle" ] || e2e_fail "the dialog fills the output (see HEADLESS-1.png)"
e2e_in_sway wtype -s 1500 -k Escape
e2e_wait_exit "$dialog" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the dialog ended with $E2E_STATUS after Escape"

# run_failing NAME WORDS EXPECTED ENVIRONMENT...: tindo WORDS ends within 5
# seconds with 1 and a line on standard error holding EXPECTED.
run_failing() {
    local name=$1 words=$2 expected=$3
    shift 3
    e2e_run "$name" "${E2E_SWAY_SESSION[@]}" "$@" "$E2E_TMP/bin/tindo" "$words"
    e2e_wait_exit "$E2E_LAST_PID" 5
    [ "$E2E_STATUS" = 1 ] || e2e_fail "$name: ended with $E2E_STATUS, not 1"
    grep -q -- "$expected" "$E2E_TMP/$name.err" || e2e_fail "$name: no \"$expected\" on standard error"
    e2e_note "$name: $(head -n 1 "$E2E_TMP/$name.err")"
}
# SDL told to use no renderer has no surface for a Wayland window.
run_failing no-surface /s "cannot show the saver" SDL_FRAMEBUFFER_ACCELERATION=0
run_failing no-compositor /c "the Wayland display wayland-77 does not answer" WAYLAND_DISPLAY=wayland-77

# Under sway's Xwayland the same: the black window lands on the second
# output, not beside the clock on the first.
e2e_sway_xwayland
e2e_run xwayland "${E2E_SWAY_SESSION[@]}" "$E2E_TMP/bin/tindo" /s
check_saver xwayland
