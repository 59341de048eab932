#!/bin/bash
# On sway (its headless output, through Xwayland) `tindo /s` follows a new
# mode of the output: after `swaymsg output HEADLESS-1 mode 1280x720` the
# still clock stands centred on the new screen, exactly where the change
# of half the screen moves it. sway refuses root: as root it runs as
# nobody, with a runtime directory of its own.
# Usage: sway_output_mode.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
for program in sway grim swaymsg Xwayland; do
    command -v "$program" >/dev/null || e2e_fail "$program is not installed (scripts/install-deps)"
done

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    command -v runuser >/dev/null || { e2e_note "skipped: runuser is needed to run sway as another user"; exit 77; }
    as_user=(runuser -u nobody --)
fi
chmod 755 "$E2E_TMP"
runtime="$E2E_TMP/sway-runtime"
mkdir -m 700 "$runtime"
mkdir -p "$E2E_TMP/bin" "$E2E_TMP/sway-home/windows"
cp "$tindo" "$E2E_TMP/bin/tindo"
printf '%s\n' 'output HEADLESS-1 mode 1024x768' 'xwayland enable' >"$E2E_TMP/sway.config"
printf '[Main]\r\nMoveClock = 0\r\n' >"$E2E_TMP/sway-home/windows/tindo.ini"
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$runtime" "$E2E_TMP/sway-home"

# session: the command prefix that runs a program as the compositor's user,
# in its session (the sockets known so far), into session_command. Started
# with e2e_run, runuser passes the cleanup's signal on to the program.
WAYLAND_SOCKET="" SWAY_SOCKET="" XWAYLAND_DISPLAY=""
session() {
    session_command=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$E2E_TMP/sway-home" XDG_RUNTIME_DIR="$runtime"
        TINDO_WINDIR="$E2E_TMP/sway-home/windows")
    [ -z "$WAYLAND_SOCKET" ] || session_command+=("WAYLAND_DISPLAY=$WAYLAND_SOCKET" "SWAYSOCK=$SWAY_SOCKET")
    [ -z "$XWAYLAND_DISPLAY" ] || session_command+=("DISPLAY=$XWAYLAND_DISPLAY")
}
in_sway() {
    session
    "${session_command[@]}" "$@"
}

session
e2e_run sway "${session_command[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$E2E_TMP/sway.config"
tries=100
until SWAY_SOCKET=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1) && [ -n "$SWAY_SOCKET" ] &&
    WAYLAND_SOCKET=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n 1) && [ -n "$WAYLAND_SOCKET" ]; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
        e2e_note "skipped: sway does not start here: $(tail -n 3 "$E2E_TMP/sway.err" | tr '\n' ' ')"
        exit 77
    fi
    sleep 0.1
done
# Xwayland's display, as sway gives it to the programs it starts.
in_sway swaymsg exec "echo \$DISPLAY >$E2E_TMP/sway-home/display" >/dev/null
tries=50
until XWAYLAND_DISPLAY=$(cat "$E2E_TMP/sway-home/display" 2>/dev/null) && [ -n "$XWAYLAND_DISPLAY" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "sway names no X display"
    sleep 0.1
done

session
e2e_run saver "${session_command[@]}" SDL_VIDEODRIVER=x11 "$E2E_TMP/bin/tindo" /s
saver=$E2E_LAST_PID

# wait_clock WIDTH HEIGHT WANT WHAT: grim's screenshots until the output has
# the size and the clock box WANT ("WIDTH HEIGHT X Y"; any box at least 300
# across when empty); the box is then in $box.
wait_clock() {
    local tries=80 size=""
    box=""
    for ((; tries > 0; tries--)); do
        rm -f "$E2E_TMP/sway-home/shot.png"
        if in_sway grim "$E2E_TMP/sway-home/shot.png" 2>/dev/null; then
            cp "$E2E_TMP/sway-home/shot.png" "$shot"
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

wait_clock 1024 768 "" "the saver on sway at 1024 x 768"
read -r width height x y <<<"$box"
in_sway swaymsg output HEADLESS-1 mode 1280x720 >/dev/null || e2e_fail "sway cannot set the mode"
wait_clock 1280 720 "$width $height $((x + 128)) $((y - 24))" "after the output's new mode"
kill -0 "$saver" 2>/dev/null || e2e_fail "the new mode ended the saver"
e2e_note "the clock moved with sway's output from 1024 x 768 to 1280 x 720"
