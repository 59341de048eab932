#!/bin/bash
# What the saver shows on a real X server: the clock face with its hands'
# centre at the screen's centre, black everywhere else, every colour exactly
# as in the picture's table; and after a refused password the prompt leaves
# no trace.
# Needs $SCREEN_CHECK, the built tests/e2e/screen_check.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2

mkdir -p "$TINDO_WINDIR"

# screen_matches: the screen as screen_check wants it, within a few seconds.
screen_matches() {
    local tries=40
    until e2e_screenshot "$E2E_TMP/screen.png" && convert "$E2E_TMP/screen.png" -depth 8 "$E2E_TMP/screen.ppm" &&
        "$SCREEN_CHECK" "$E2E_TMP/screen.ppm" >"$E2E_TMP/check.out"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

for size in 800x600 1024x768; do
    e2e_start_x "$size"
    rm -f "$TINDO_WINDIR/tindo.ini"
    e2e_run saver "$tindo" /s
    e2e_wait_window "$E2E_LAST_PID" >/dev/null
    screen_matches || e2e_fail "$size: $(cat "$E2E_TMP/check.out")"
    e2e_note "$size: $(cat "$E2E_TMP/check.out")"
    e2e_stop "$E2E_LAST_PID"
    e2e_forget "$E2E_LAST_PID"
done

# A wrong password at 1024 x 768: the prompt sat in the top-left corner, and
# the next frames copy that area back from the frame buffer.
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')" >"$TINDO_WINDIR/tindo.ini"
e2e_run locked "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
screen_matches || e2e_fail "before the prompt: $(cat "$E2E_TMP/check.out")"
e2e_key x
tries=100
until e2e_screenshot "$E2E_TMP/screen.png" &&
    [ "$(convert "$E2E_TMP/screen.png" -crop 200x50+0+0 +repage -format '%[fx:int(mean*1000)]' info:)" -gt 50 ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "no password prompt"
    sleep 0.05
done
xdotool type --delay 20 'guess'
e2e_key Return
screen_matches || e2e_fail "after the refusal: $(cat "$E2E_TMP/check.out")"
kill -0 "$pid" 2>/dev/null || e2e_fail "a wrong password ended the saver"
e2e_note "refused prompt left no trace"
