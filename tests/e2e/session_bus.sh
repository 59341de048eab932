#!/bin/bash
# Where the desktop runs no session bus (no DBUS_SESSION_BUS_ADDRESS, no bus
# in $XDG_RUNTIME_DIR), the saver and the dialog start none: no dbus-launch
# or dbus-daemon is left behind when they end, and nothing appears under
# ~/.dbus. Another libdbus program in the same place does start one, which
# shows that the check would see it.
# Usage: session_bus.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

command -v dbus-launch >/dev/null || e2e_fail "dbus-launch is not installed (scripts/install-deps)"
unset DBUS_SESSION_BUS_ADDRESS
e2e_start_x 800x600

# left MARK: the processes still running with MARK in their environment,
# which only the program this test gave it and whatever that started have.
left() {
    { grep -lzx "TINDO_BUS_PROBE=$E2E_TMP $1" /proc/[0-9]*/environ 2>/dev/null || true; } | cut -d/ -f3
}

for words in /s /c; do
    e2e_run "run${words#/}" env TINDO_BUS_PROBE="$E2E_TMP $words" "$tindo" "$words"
    e2e_wait_window "$E2E_LAST_PID" >/dev/null
    e2e_signal_and_wait "$E2E_LAST_PID" TERM
    [ "$E2E_STATUS" = 0 ] || e2e_fail "tindo $words ended with $E2E_STATUS"
    pids=$(left "$words")
    if [ -n "$pids" ]; then
        seen=$(ps -o args= -p "$(paste -sd, <<<"$pids")" || true)
        # Ended, so that a failure leaves nothing behind either.
        # shellcheck disable=SC2086 # a list of pids
        e2e_stop $pids
        e2e_fail "tindo $words left processes behind: $seen"
    fi
done
[ ! -e "$HOME/.dbus" ] || e2e_fail "a session bus was started for tindo: $(find "$HOME/.dbus")"

# The same place makes another libdbus program start a bus, which stays.
env TINDO_BUS_PROBE="$E2E_TMP control" dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetId >"$E2E_TMP/control.out" 2>&1 || e2e_fail "dbus-send started no bus"
pids=$(left control)
# shellcheck disable=SC2086 # a list of pids
e2e_stop $pids
[ -n "$pids" ] || e2e_fail "the bus dbus-send started is not seen"

e2e_note "no bus started by tindo /s or /c; dbus-send started $(wc -w <<<"$pids") processes"
