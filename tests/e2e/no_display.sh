#!/bin/bash
# Without a display the SDL host cannot connect: the program says why in
# one line and ends instead of hanging or running unseen on one of SDL's
# invisible drivers. A video driver SDL does not have is named as the
# reason, not the display, which may well work.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

# name, then the environment the probe runs in
cases=(
    unset "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
    nowhere "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987"
    x11-only "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11"
    unknown-driver "-u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuch DISPLAY=:987"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    name=${cases[i]}
    # shellcheck disable=SC2086
    e2e_run "$name" env ${cases[i + 1]} XDG_RUNTIME_DIR="$E2E_TMP" "$WINDOW_PROBE"
    e2e_wait_exit "$E2E_LAST_PID" 10
    [ "$E2E_STATUS" = 1 ] || e2e_fail "$name: exit status $E2E_STATUS without a display"
    grep -q '^window_probe: cannot open the display: .' "$E2E_TMP/$name.err" ||
        e2e_fail "$name: no reason given on standard error"
    [ ! -s "$E2E_TMP/$name.out" ] || e2e_fail "$name: the probe ran without a display"
done
grep -q '^window_probe: cannot open the display: SDL_VIDEODRIVER=nosuch names no video driver SDL has here (it has .*x11' \
    "$E2E_TMP/unknown-driver.err" || e2e_fail "the unknown video driver is not named: $(cat "$E2E_TMP/unknown-driver.err")"
! grep -q ':987' "$E2E_TMP/unknown-driver.err" || e2e_fail "a display is blamed for an unknown video driver"
