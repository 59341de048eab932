#!/bin/bash
# SIGTERM ends the saver within half a second whatever its X server does:
# held by another client with XGrabServer, stopped with SIGSTOP, or gone
# right after the signal; as its own saver (/s, status 0) and as a hack
# (-window-id, killed by the signal), with nothing on standard error. The
# alarm's beep is silent from the signal on, though the program never gets
# as far as stopping the sound itself. The times are reported; the test
# allows 2 s.
# Usage: signal_whatever_server.sh TINDO; needs $FRAMEWORK_WINDOW and
# $SERVER_GRABBER.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
shot="$E2E_TMP/screen.png"
figures=()

export TZ=UTC
mkdir -p "$TINDO_WINDIR"
# The beep rings from the start (the wall clock stands in the alarm minute)
# and the clock drifts, so that every frame asks the server something.
printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\nMoveClock=1\r\n' >"$TINDO_WINDIR/tindo.ini"
at="2026-12-20 07:30:05"

# start_saver MODE NAME: the saver as its own (own) or in a framework's
# window (hack), once it draws; its pid is in $saver.
start_saver() {
    if [ "$1" = hack ]; then
        e2e_run "$2-window" "$FRAMEWORK_WINDOW" 0 0 400 300
        e2e_wait_line "$2-window" '^window 0x'
        e2e_run_at "$2" "$at" "$tindo" -window-id "$(cut -d' ' -f2 "$E2E_TMP/$2-window.out")"
        saver=$E2E_LAST_PID
        e2e_wait_pixel "$shot" 30 30 000000 "$2: the saver did not black its window"
    else
        e2e_run_at "$2" "$at" "$tindo" /s
        saver=$E2E_LAST_PID
        e2e_wait_window "$saver" >/dev/null
    fi
    # The beep is on its way to the disk before the server is held.
    e2e_wait_sound "$2" "$2: the alarm does not ring"
}

# terminate MODE NAME: SIGTERM, then the saver must be gone within 2 s,
# ended as its mode asks, silent from the signal on; the time it took is
# added to the figures.
terminate() {
    local raw="$E2E_TMP/$2.raw" size want=0
    [ "$1" = hack ] && want=143
    size=$(stat -c %s "$raw")
    e2e_signal_and_time "$saver" TERM 2
    figures+=("$2 $E2E_MS ms")
    [ "$E2E_STATUS" = "$want" ] || e2e_fail "$2: ended with $E2E_STATUS, not $want"
    [ -z "$(e2e_own_errors "$2")" ] || e2e_fail "$2: wrote to standard error"
    # What the device held when the signal came may still play; after that
    # only silence (128) was written.
    if od -An -v -tu1 -w1 -j $((size + 4096)) "$raw" 2>/dev/null | grep -qv '^ *128$'; then
        e2e_fail "$2: the beep went on after the signal"
    fi
}

for mode in own hack; do
    e2e_start_x 640x480

    start_saver "$mode" "$mode-grabbed"
    e2e_run "grabber-$mode" "$SERVER_GRABBER"
    grabber=$E2E_LAST_PID
    e2e_wait_line "grabber-$mode" '^grabbed$'
    sleep 0.3
    terminate "$mode" "$mode-grabbed"
    e2e_stop "$grabber"
    e2e_forget "$grabber"

    start_saver "$mode" "$mode-stopped"
    kill -STOP "$E2E_XVFB_PID"
    sleep 0.3
    terminate "$mode" "$mode-stopped"
    kill -CONT "$E2E_XVFB_PID"

    start_saver "$mode" "$mode-server-gone"
    kill -TERM "$saver"
    kill -KILL "$E2E_XVFB_PID"
    e2e_wait_exit "$saver" 2
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=""
    want=0
    [ "$mode" = hack ] && want=143
    [ "$E2E_STATUS" = "$want" ] || e2e_fail "$mode: the server gone after SIGTERM ended it with $E2E_STATUS"
    [ -z "$(e2e_own_errors "$mode-server-gone")" ] || e2e_fail "$mode: the server gone after SIGTERM was reported"
done
e2e_note "SIGTERM to the end: ${figures[*]}"
