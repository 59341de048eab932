#!/bin/bash
# A clock made with ImageMagick as the README says: written RLE8-compressed
# by default it is refused with the option that writes it uncompressed;
# written with that option it is shown, and with a b.bmp that carries its
# colour table every pixel in its own colour.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

command -v convert >/dev/null || { e2e_note "skipped: ImageMagick's convert is not installed"; exit 77; }
pictures="$E2E_TMP/pictures"
mkdir -p "$TINDO_WINDIR" "$pictures"
printf '[Main]\r\nInstallDir=%s\r\n' "$pictures" >"$TINDO_WINDIR/tindo.ini"

# A red disc on black about the hands' centre, its rim smoothed into many colours.
convert -size 360x355 xc:black -fill 'rgb(200,30,30)' -draw 'circle 179,177 179,20' "$E2E_TMP/in.png"

e2e_start_x 800x600
# saver NAME: runs the saver until its window shows, then stops it.
saver() {
    e2e_run "$1" "$tindo" /s
    e2e_wait_window "$E2E_LAST_PID" >/dev/null
}

convert "$E2E_TMP/in.png" -type Palette -depth 8 BMP3:"$pictures/clock.bmp"
saver compressed
grep -qF "/clock.bmp is refused: it is compressed (RLE8); the saver reads only uncompressed pictures, as ImageMagick writes them with -compress None; the built-in picture of that name is shown instead" \
    "$E2E_TMP/compressed.err" || e2e_fail "the RLE8 clock's refusal says nothing of -compress None"
e2e_stop "$E2E_LAST_PID"
e2e_forget "$E2E_LAST_PID"

convert "$E2E_TMP/in.png" -type Palette -depth 8 -compress None BMP3:"$pictures/clock.bmp"
saver own-colours
# Shown, though through b.bmp's colours: the disc is not black.
tries=40
until e2e_screenshot "$E2E_TMP/own-colours.png" && [ "$(e2e_pixel "$E2E_TMP/own-colours.png" 400 450)" != 000000 ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "the uncompressed clock is not shown"
    sleep 0.1
done
grep -qF "clock.bmp has other colours than the built-in picture b.bmp; the screen takes all its colours from b.bmp, so clock.bmp is shown in those" \
    "$E2E_TMP/own-colours.err" || e2e_fail "nothing says that the clock is shown in b.bmp's colours"
if grep -q refused "$E2E_TMP/own-colours.err"; then
    e2e_fail "the uncompressed clock is refused"
fi
e2e_stop "$E2E_LAST_PID"
e2e_forget "$E2E_LAST_PID"

convert "$pictures/clock.bmp" -crop 1x1+0+0 +repage -sample '640x480!' -compress None BMP3:"$pictures/b.bmp"
saver shared-colours
# The hands' centre is the screen's; 150 pixels below it the disc lies beyond the hands' reach.
e2e_wait_pixel "$E2E_TMP/shared.png" 400 450 C81E1E "the disc in its own red"
[ "$(e2e_pixel "$E2E_TMP/shared.png" 226 128)" = 000000 ] || e2e_fail "the clock's ground is not black"
if grep -q "clock.bmp" "$E2E_TMP/shared-colours.err"; then
    e2e_fail "the clock is named though b.bmp has its colours"
fi
e2e_note "RLE8 refused with its remedy; uncompressed shown, in its own colours with the matching b.bmp"
