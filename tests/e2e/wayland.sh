#!/bin/bash
# On a Wayland compositor with no X server at all (sway on its headless
# outputs, Xwayland off), `tindo /s` shows the clock full screen on the
# first output and blacks the second with a window of its own, says nothing
# about grabs, and ends at a key; `tindo /c` opens the dialog as a floating
# window of its own size, also with a stale DISPLAY. Where no surface can be had, or the Wayland
# display named does not answer, it ends at once with 1 and says why.
# sway refuses to run as root: as root the compositor and the programs run
# as nobody, with a home of their own. Skipped where sway, grim or wtype is
# missing or the compositor cannot start.
# Usage: wayland.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

for program in sway swaymsg grim wtype; do
    if ! command -v "$program" >/dev/null 2>&1; then
        e2e_note "skipped: $program is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

chmod 755 "$E2E_TMP"
mkdir -p "$E2E_TMP/bin" "$E2E_TMP/home" "$E2E_TMP/run"
chmod 700 "$E2E_TMP/run"
cp "$tindo" "$E2E_TMP/bin/tindo"
printf '%s\n' 'xwayland disable' 'output HEADLESS-1 mode 1024x768' >"$E2E_TMP/home/sway.config"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$E2E_TMP/home" "$E2E_TMP/run"
    as_user=(runuser -u nobody --)
fi
session=(env -i PATH=/usr/bin:/bin HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run"
    TINDO_WINDIR="$E2E_TMP/home/windows")
e2e_run sway "${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$E2E_TMP/home/sway.config"
sway_pid=$E2E_LAST_PID
socket=""
ipc=""
for _ in $(seq 100); do
    socket=$(cd "$E2E_TMP/run" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n 1 || true)
    ipc=$(ls "$E2E_TMP/run"/sway-ipc.*.sock 2>/dev/null | head -n 1 || true)
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$socket" ] || [ -z "$ipc" ]; then
    e2e_note "skipped: sway did not start on its headless output: $(tail -n 3 "$E2E_TMP/sway.err" | tr '\n' ' ')"
    exit 77
fi
session+=(WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc")
in_session() { "${as_user[@]}" "${session[@]}" "$@"; }
in_session swaymsg create_output >/dev/null || e2e_fail "sway gives no second output"

# shot OUTPUT: the output's picture, in $E2E_TMP/OUTPUT.png.
shot() { in_session grim -o "$1" "$E2E_TMP/home/$1.png" && cp "$E2E_TMP/home/$1.png" "$E2E_TMP/$1.png"; }
# mean OUTPUT: the mean brightness of its last picture, 0 for all black.
mean() { convert "$E2E_TMP/$1.png" -format '%[fx:mean]' info:; }

# The saver: the clock's red ring left of the dial on the first output, its
# corners black, the second output black all over.
e2e_run saver "${as_user[@]}" "${session[@]}" "$E2E_TMP/bin/tindo" /s
saver=$E2E_LAST_PID
# red RRGGBB: true for the clock's red.
red() { case "$1" in [9A-F]?[0-3]?[0-3]?) return 0 ;; *) return 1 ;; esac; }
ring=""
for _ in $(seq 100); do
    shot HEADLESS-1
    ring=$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" 359 384)
    red "$ring" && break
    sleep 0.1
done
red "$ring" || e2e_fail "no clock on the first output, $ring where its red ring belongs (see HEADLESS-1.png)"
for at in "0 0" "1023 0" "0 767" "1023 767"; do
    # shellcheck disable=SC2086
    [ "$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" $at)" = 000000 ] || e2e_fail "the first output is not black at $at"
done
shot HEADLESS-2
[ "$(mean HEADLESS-2)" = 0 ] || e2e_fail "the second output is not blacked out (see HEADLESS-2.png)"
# The typing client's keyboard is new to the seat: SDL 2.26 crashes now and
# then in its Wayland keymap handling when a key comes with a new keymap, so
# the key follows its keyboard by a second and a half.
in_session wtype -s 1500 a
e2e_wait_exit "$saver" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the saver ended with $E2E_STATUS after a key"
[ ! -s "$E2E_TMP/saver.err" ] || e2e_fail "the saver wrote to standard error"

# The dialog, with a DISPLAY left from an X server that is gone: a floating
# window in the middle, the compositor's background around it; Escape
# cancels it.
e2e_run dialog "${as_user[@]}" "${session[@]}" DISPLAY=:87 "$E2E_TMP/bin/tindo" /c
dialog=$E2E_LAST_PID
for _ in $(seq 100); do
    in_session swaymsg '[app_id="tindo" floating] mark dialog' >/dev/null 2>&1 && break
    sleep 0.1
done
in_session swaymsg '[app_id="tindo" floating] mark dialog' >/dev/null 2>&1 || e2e_fail "the dialog is not floating"
sleep 0.5
shot HEADLESS-1
corner=$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" 5 760)
middle=$(e2e_pixel "$E2E_TMP/HEADLESS-1.png" 512 384)
[ "$corner" != "$middle" ] || e2e_fail "the dialog fills the output (see HEADLESS-1.png)"
in_session wtype -s 1500 -k Escape
e2e_wait_exit "$dialog" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "the dialog ended with $E2E_STATUS after Escape"

# run_failing NAME WORDS EXPECTED ENVIRONMENT...: tindo WORDS ends within 5
# seconds with 1 and a line on standard error holding EXPECTED.
run_failing() {
    local name=$1 words=$2 expected=$3
    shift 3
    e2e_run "$name" "${as_user[@]}" "${session[@]}" "$@" "$E2E_TMP/bin/tindo" "$words"
    e2e_wait_exit "$E2E_LAST_PID" 5
    [ "$E2E_STATUS" = 1 ] || e2e_fail "$name: ended with $E2E_STATUS, not 1"
    grep -q -- "$expected" "$E2E_TMP/$name.err" || e2e_fail "$name: no \"$expected\" on standard error"
    e2e_note "$name: $(head -n 1 "$E2E_TMP/$name.err")"
}
# SDL told to use no renderer has no surface for a Wayland window.
run_failing no-surface /s "cannot show the saver" SDL_FRAMEBUFFER_ACCELERATION=0
run_failing no-compositor /c "the Wayland display wayland-77 does not answer" WAYLAND_DISPLAY=wayland-77
