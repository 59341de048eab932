#!/bin/bash
# At 2x the drifting clock's frames reach the server from shared memory of
# the saver's own; where the server has none, or cannot attach the saver's
# (the saver in an IPC namespace of its own), they go through SDL instead.
# Each way the clock shows whole, every pixel the program draws is a
# uniform 2 x 2 block, nothing is left behind where the clock was, and the
# saver ends cleanly with nothing on standard error.
# Usage: scaled_frames.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nMoveClock=1\r\n' >"$TINDO_WINDIR/tindo.ini"

# whole_frame SHOT: screenshots into SHOT; true when it shows one clock at
# 2x and nothing else (what is not black fits the clock's box at 2x,
# 720 x 710), every 2 x 2 block one colour; says what it found in SHOT_WHY.
whole_frame() {
    local box blocks
    SHOT_WHY="the screenshot failed"
    e2e_screenshot "$1" || return 1
    box=$(convert "$1" -trim -format '%w %h' info:)
    SHOT_WHY="what is not black covers ${box/ / x }"
    [ "${box% *}" -gt 600 ] && [ "${box% *}" -le 720 ] && [ "${box#* }" -gt 600 ] && [ "${box#* }" -le 710 ] ||
        return 1
    # The shot against its own half-size sample shown at twice the size.
    blocks=$(convert "$1" \( +clone -sample 50% -sample 200% \) -metric AE -compare -format '%[distortion]' info:)
    SHOT_WHY="$SHOT_WHY, $blocks pixels differ from their 2 x 2 block"
    [ "$blocks" = 0 ]
}

# check NAME [PREFIX...]: the saver, started through PREFIX, on the 2x
# screen already running.
check() {
    local name=$1 tries=10
    shift
    e2e_run "$name" "$@" "$tindo" /s
    local saver=$E2E_LAST_PID
    e2e_wait_window "$saver" >/dev/null
    # Long enough to drift past several places of its own width.
    sleep 2
    # Without shared memory Xlib sends a frame in bands of about 90 rows,
    # and a shot may fall between two of them; a fault in the scaling
    # shows in every shot, so one whole frame out of several is enough.
    until whole_frame "$shot"; do
        e2e_note "$name: a shot that is not one whole frame: $SHOT_WHY"
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || break
        sleep 0.1
    done
    cp "$shot" "$E2E_TMP/$name.png"
    e2e_signal_and_wait "$saver" TERM
    [ "$E2E_STATUS" = 0 ] || e2e_fail "$name: the saver ended with $E2E_STATUS"
    [ ! -s "$E2E_TMP/$name.err" ] || e2e_fail "$name: the saver wrote: $(head -c 400 "$E2E_TMP/$name.err")"
    [ "$tries" -gt 0 ] || e2e_fail "$name: no shot shows one whole clock at 2x; the last: $SHOT_WHY"
    e2e_note "$name: $SHOT_WHY"
}

e2e_start_x 3840x2160
check shared
E2E_XVFB_ARGS="-extension MIT-SHM" e2e_start_x 3840x2160
check no_shared_memory
e2e_start_x 3840x2160
if unshare --ipc true 2>/dev/null; then
    check other_ipc_namespace unshare --ipc
else
    e2e_note "not tried: unshare --ipc needs the right to make a namespace"
fi
