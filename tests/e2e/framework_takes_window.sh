#!/bin/bash
# A framework ends its hack by destroying or unmapping the window it gave
# and sending SIGTERM at nearly the same moment, in either order. The saver
# then ends quietly: nothing on standard error (no X error), killed by the
# signal when the signal came first, as stock hacks end, and with 0 when
# the window went first and took the run with it. A window that goes
# without a signal ends the run with 0 too, and so does the X server
# going away.
# Usage: framework_takes_window.sh TINDO; needs $FRAMEWORK_WINDOW.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
runs=30

e2e_start_x 640x480
export TINDO_WINDIR="$E2E_TMP/windows"

# start_hack NAME: a white framework window and the saver drawing into it,
# returning once the saver has blacked it; $framework and $saver are their
# pids, $id the window's.
start_hack() {
    e2e_run "$1-window" "$FRAMEWORK_WINDOW" 20 20 400 300
    framework=$E2E_LAST_PID
    e2e_wait_line "$1-window" '^window 0x'
    id=$(cut -d' ' -f2 "$E2E_TMP/$1-window.out")
    e2e_run "$1" "$tindo" -window-id "$id"
    saver=$E2E_LAST_PID
    e2e_wait_pixel "$shot" 30 30 000000 "$1: the saver did not black its window"
}

# finish NAME STATUS...: the saver ends within 3 seconds with one of the
# statuses, having written nothing on standard error.
finish() {
    local name=$1 allowed
    shift
    e2e_wait_exit "$saver" 3
    e2e_stop "$framework"
    e2e_forget "$framework"
    if grep -q 'X Error' "$E2E_TMP/$name.err"; then
        e2e_fail "$name: an X error on standard error"
    fi
    [ ! -s "$E2E_TMP/$name.err" ] || e2e_fail "$name: wrote to standard error"
    for allowed in "$@"; do
        [ "$E2E_STATUS" = "$allowed" ] && return 0
    done
    e2e_fail "$name: ended with $E2E_STATUS, not $*"
}

# The saver may already have gone when its signal follows the window.
signal_saver() { kill -TERM "$saver" 2>/dev/null || true; }

firsts=(window signal)
endings=0
for run in $(seq "$runs"); do
    name="run$run"
    first=${firsts[$((run % 2))]}
    start_hack "$name"
    # Somewhere in the first half second of drawing, as a framework would.
    sleep "0.$((RANDOM % 5))"
    if [ "$first" = window ]; then
        kill -KILL "$framework"
        sleep 0.005
        signal_saver
        finish "$name" 0 143
    else
        signal_saver
        sleep 0.005
        kill -KILL "$framework"
        finish "$name" 143
    fi
    [ "$E2E_STATUS" = 0 ] || endings=$((endings + 1))
done
e2e_note "$runs runs, window and signal 5 ms apart: $endings ended by the signal, the others by the window, none wrote an error"

# The window alone, destroyed or unmapped: the run ends with 0.
start_hack destroyed
kill -KILL "$framework"
finish destroyed 0
start_hack unmapped
xdotool windowunmap "$id"
finish unmapped 0

# The X server itself going away takes the framework with it: the saver
# ends with 0 and without Xlib's "fatal IO error" text.
start_hack server-gone
e2e_stop "$E2E_XVFB_PID"
E2E_XVFB_PID=""
finish server-gone 0
