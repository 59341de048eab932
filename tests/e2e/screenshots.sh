#!/bin/bash
# The pictures of the README: the configuration dialog and the saver at ten
# past ten, as a user sees them.
# They are written into $TINDO_SCREENSHOTS when it names a directory (run
# `TINDO_SCREENSHOTS=$PWD/docs ctest -R e2e.screenshots` in build/ to renew
# docs/), else into scratch space; either way each must show its window.
# Usage: screenshots.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
out=${TINDO_SCREENSHOTS:-$E2E_TMP}
export TINDO_WINDIR="$E2E_TMP/windows"

e2e_start_x 1024x768
xsetroot -solid '#008080'
e2e_run config "$tindo" /c
window=$(e2e_wait_window "$E2E_LAST_PID")
read -r _ _ width height < <(e2e_window_geometry "$window")
sleep 0.5
import -window "$window" "$out/configuration.png"
[ "$(e2e_image_size "$out/configuration.png")" = "$width $height" ] || e2e_fail "the dialog's picture is not its window"
# The dialog's grey face with its dark texts, not a blank window.
read -r darkest mean < <(convert "$out/configuration.png" -colorspace Gray -format '%[fx:minima] %[fx:mean]\n' info:)
awk -v d="$darkest" -v m="$mean" 'BEGIN { exit !(d < 0.2 && m > 0.5) }' || e2e_fail "the dialog looks empty"
e2e_signal_and_wait "$E2E_LAST_PID" TERM

# The saver at 800 x 600, the whole screen.
e2e_start_x 800x600
# faketime's own library, so that the pid is the saver's.
faketime_library=$(dpkg -L libfaketime | grep 'libfaketime\.so\.1$' | head -n 1)
e2e_run saver env LD_PRELOAD="$faketime_library" FAKETIME='@2026-06-01 10:08:36' "$tindo" /s
e2e_wait_window "$E2E_LAST_PID" >/dev/null
e2e_wait_pixel "$out/saver.png" 2 2 000000
sleep 1
e2e_screenshot "$out/saver.png"
[ "$(e2e_pixel "$out/saver.png" 400 300)" != 000000 ] || e2e_fail "the saver's screen shows no clock"
e2e_signal_and_wait "$E2E_LAST_PID" TERM
e2e_note "configuration dialog ${width}x$height and the saver in $out"
