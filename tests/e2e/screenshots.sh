#!/bin/bash
# The pictures of the README: the configuration dialog as a user sees it.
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
e2e_note "configuration dialog ${width}x$height in $out/configuration.png"
