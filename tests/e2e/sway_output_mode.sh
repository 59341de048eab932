#!/bin/bash
# On sway (its headless output, as a Wayland client and through Xwayland)
# `tindo /s` follows a new mode of the output: after `swaymsg output
# HEADLESS-1 mode 1280x720` the still clock stands centred on the new
# screen, exactly where the change of half the screen moves it. sway refuses root: as root it runs as
# nobody, with a runtime directory of its own.
# Usage: sway_output_mode.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
command -v Xwayland >/dev/null || e2e_fail "Xwayland is not installed (scripts/install-deps)"
e2e_start_sway 'output HEADLESS-1 mode 1024x768' 'xwayland enable'
mkdir -p "$E2E_TMP/bin"
cp "$tindo" "$E2E_TMP/bin/tindo"
printf '[Main]\r\nMoveClock = 0\r\n' >"$E2E_SWAY_HOME/windows/tindo.ini"

# wait_clock WIDTH HEIGHT WANT WHAT: grim's screenshots until the output has
# the size and the clock box WANT ("WIDTH HEIGHT X Y"; any box at least 300
# across when empty); the box is then in $box.
wait_clock() {
    local tries=80 size=""
    box=""
    for ((; tries > 0; tries--)); do
        if e2e_sway_shot "" "$shot" 2>/dev/null; then
            size=$(e2e_image_size "$shot")
            box=$(e2e_lit_box "$shot")
            if [ "$size" = "$1 $2" ] && { [ -z "$3" ] && [ "${box%% *}" -gt 300 ] || [ "$box" = "$3" ]; }; then
                return 0
            fi
        fi
        sleep 0.1
    done
    e2e_fail "$4: output $size, clock box $box, not ${3:-a clock}"
}

# follow LABEL ENVIRONMENT...: the saver in sway's session with these
# variables, from 1024 x 768 to 1280 x 720.
follow() {
    local label=$1 saver
    shift
    e2e_in_sway swaymsg output HEADLESS-1 mode 1024x768 >/dev/null || e2e_fail "sway cannot set the mode"
    e2e_run "saver-$label" "${E2E_SWAY_SESSION[@]}" "$@" "$E2E_TMP/bin/tindo" /s
    saver=$E2E_LAST_PID
    wait_clock 1024 768 "" "$label: the saver on sway at 1024 x 768"
    read -r width height x y <<<"$box"
    e2e_in_sway swaymsg output HEADLESS-1 mode 1280x720 >/dev/null || e2e_fail "sway cannot set the mode"
    wait_clock 1280 720 "$width $height $((x + 128)) $((y - 24))" "$label: after the output's new mode"
    kill -0 "$saver" 2>/dev/null || e2e_fail "$label: the new mode ended the saver"
    e2e_stop "$saver"
    e2e_forget "$saver"
}

follow wayland SDL_VIDEODRIVER=wayland
e2e_sway_xwayland
follow xwayland SDL_VIDEODRIVER=x11
e2e_note "the clock moved with sway's output from 1024 x 768 to 1280 x 720, on Wayland and through Xwayland"
