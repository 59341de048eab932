#!/bin/bash
# On sway's two headless outputs, as a Wayland client and through Xwayland,
# with the focus on the first output or on the second: `tindo /s` shows the
# clock centred on the first output and the second all black, and keeps so
# through a new mode of the second output (its black window takes the new
# size) and then of the first (the clock centred anew); after each change
# the clock still changes from second to second and neither output shows a
# pixel of anything else. sway refuses root: as root it runs as nobody.
# Usage: sway_outputs.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
command -v Xwayland >/dev/null || e2e_fail "Xwayland is not installed (scripts/install-deps)"
e2e_start_sway 'output HEADLESS-1 mode 1024x768' 'xwayland enable'
mkdir -p "$E2E_TMP/bin"
cp "$tindo" "$E2E_TMP/bin/tindo"
printf '[Main]\r\nMoveClock = 0\r\n' >"$E2E_SWAY_HOME/windows/tindo.ini"
e2e_in_sway swaymsg create_output >/dev/null || e2e_fail "sway gives no second output"

shot() { e2e_sway_shot "$1" "$E2E_TMP/$1${2:-}.png"; }
output_mode() { e2e_in_sway swaymsg output "$1" mode "$2" >/dev/null || e2e_fail "sway cannot set $1 to $2"; }

# showing WHAT WIDTH HEIGHT: within eight seconds the first output has that
# size, its corners black and the clock centred on it, and the second is all
# black; then two pictures of the first a second apart differ.
showing() {
    local tries=80 size="" box="" centre="" dark="" at w h x y
    for ((; tries > 0; tries--)); do
        shot HEADLESS-1 && shot HEADLESS-2 || { sleep 0.1; continue; }
        size=$(e2e_image_size "$E2E_TMP/HEADLESS-1.png")
        box=$(e2e_lit_box "$E2E_TMP/HEADLESS-1.png")
        read -r w h x y <<<"$box"
        centre="$((x + w / 2 - $2 / 2)) $((y + h / 2 - $3 / 2))"
        dark=$(convert "$E2E_TMP/HEADLESS-2.png" -format '%[fx:mean]' info:)
        for at in "0 0" "$(($2 - 1)) 0" "0 $(($3 - 1))" "$(($2 - 1)) $(($3 - 1))"; do
            # shellcheck disable=SC2086
            [ "$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" $at)" = 000000 ] || dark="corner $at lit"
        done
        [ "$size" = "$2 $3" ] && [ "$w" -gt 300 ] && [ "$centre" = "$centred" ] && [ "$dark" = 0 ] && break
        sleep 0.1
    done
    [ "$tries" -gt 0 ] ||
        e2e_fail "$run, $1: first output $size, clock box $box ($centre from the middle, not $centred), second output $dark"
    for tries in 1 2 3; do
        shot HEADLESS-1 -later
        [ "$(compare -metric AE "$E2E_TMP/HEADLESS-1.png" "$E2E_TMP/HEADLESS-1-later.png" null: 2>&1)" != 0 ] && return 0
        sleep 1.1
    done
    e2e_fail "$run, $1: the clock stands still"
}

# saver RUN FOCUSED ENVIRONMENT...: the saver with the focus on that output,
# through both outputs' changes.
saver() {
    run=$1
    output_mode HEADLESS-1 1024x768
    output_mode HEADLESS-2 1920x1080
    e2e_in_sway swaymsg focus output "$2" >/dev/null
    shift 2
    e2e_run "saver-$run" "${E2E_SWAY_SESSION[@]}" "$@" "$E2E_TMP/bin/tindo" /s
    pid=$E2E_LAST_PID
    showing "at the start" 1024 768
    output_mode HEADLESS-2 800x600
    showing "the second output at 800 x 600" 1024 768
    output_mode HEADLESS-1 1280x720
    showing "the first output at 1280 x 720" 1280 720
    kill -0 "$pid" 2>/dev/null || e2e_fail "$run: the changes ended the saver"
    e2e_stop "$pid"
    e2e_forget "$pid"
}

# The clock box's middle is the output's, whatever its size.
centred="0 0"
saver wayland HEADLESS-1 SDL_VIDEODRIVER=wayland
saver wayland-focus-second HEADLESS-2 SDL_VIDEODRIVER=wayland
e2e_sway_xwayland
saver xwayland HEADLESS-1 SDL_VIDEODRIVER=x11
saver xwayland-focus-second HEADLESS-2 SDL_VIDEODRIVER=x11
e2e_note "the clock ran centred on the first output and the second stayed black through both outputs' new modes, on Wayland and through Xwayland, with the focus on either output"
