#!/bin/bash
# The icon a task bar shows: the configuration window and the saver's window
# carry "MY_ICON" in _NET_WM_ICON, its size and every pixel.
# Usage: window_icon.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

"$ICON_PIXELS" >"$E2E_TMP/expected" || e2e_fail "icon_pixels: $(cat "$E2E_TMP/expected")"
e2e_start_x 1024x768
for mode in c s; do
    e2e_run "window-$mode" "$tindo" "/$mode"
    pid=$E2E_LAST_PID
    window=$(e2e_wait_window "$pid")
    # The icon may come a moment after the window maps, as window managers
    # allow for.
    tries=100
    until xprop -id "$window" -f _NET_WM_ICON 32x ' = $0+\n' _NET_WM_ICON >"$E2E_TMP/property" 2>/dev/null &&
        grep -q = "$E2E_TMP/property"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "tindo /$mode: no _NET_WM_ICON on its window"
        sleep 0.05
    done
    sed 's/^[^=]*= //' "$E2E_TMP/property" | tr -d ' ' | tr ',' '\n' >"$E2E_TMP/shown-$mode"
    head -n 2 "$E2E_TMP/shown-$mode" | tr '\n' ' ' | grep -qx '0x20 0x20 ' ||
        e2e_fail "tindo /$mode: _NET_WM_ICON is not a 32 x 32 icon: $(head -c 200 "$E2E_TMP/shown-$mode")"
    cmp -s "$E2E_TMP/expected" "$E2E_TMP/shown-$mode" || e2e_fail "tindo /$mode: _NET_WM_ICON's pixels are not MY_ICON's"
    e2e_stop "$pid"
done
e2e_note "the configuration window and the saver carry MY_ICON in _NET_WM_ICON"
