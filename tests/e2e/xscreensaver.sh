#!/bin/bash
# XScreenSaver 6 runs Tindo as one of its hacks ("tindo --root" in its
# programs list): when it blanks, it starts the saver in its own window
# (named in $XSCREENSAVER_WINDOW), which opens no window of its own and runs
# until XScreenSaver unblanks and ends it. Blanking, moving on to the next
# hack and unblanking over and over leave no X error and no abnormal end in
# XScreenSaver's log.
# Usage: xscreensaver.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 1024x768
e2e_start_xscreensaver "$tindo"
"${E2E_XSS_USER[@]}" xscreensaver-command -activate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not blank"

# The hack is the process running our copy of the program.
hack_pid() { e2e_pid_of_exe "$E2E_TMP/bin/tindo"; }
command() { "${E2E_XSS_USER[@]}" xscreensaver-command "-$1" >/dev/null 2>&1 || e2e_fail "xscreensaver-command -$1 failed"; }
log="$E2E_TMP/xscreensaver.err"
# logged_end PID: waits for XScreenSaver's line on how the hack PID ended.
# Unblanking right after the hack is gone, before XScreenSaver has reaped
# it, would end its drawing process with the line unwritten.
logged_end() {
    for _ in $(seq 100); do
        grep -q "child pid $1 (tindo) exited" "$log" && return 0
        sleep 0.05
    done
    e2e_fail "XScreenSaver logged no end of tindo (pid $1)"
}
# Blanking again while XScreenSaver's drawing process of the last blanking
# is still ending leaves XScreenSaver drawing nothing (its own race, not the
# hack's), so each unblanking waits until that process is gone.
gfx_kills() { grep -c 'killing xscreensaver-gfx' "$log" || true; }
unblank() {
    local before gfx
    before=$(gfx_kills)
    command deactivate
    for _ in $(seq 200); do
        [ "$(gfx_kills)" -gt "$before" ] && break
        sleep 0.05
    done
    gfx=$(sed -n 's/.*pid \([0-9]*\): killing xscreensaver-gfx.*/\1/p' "$log" | tail -n 1)
    [ -n "$gfx" ] && [ "$(gfx_kills)" -gt "$before" ] || e2e_fail "XScreenSaver does not unblank"
    e2e_wait_gone "$gfx" 10 || e2e_fail "XScreenSaver's drawing process does not end when it unblanks"
}
pid=""
for _ in $(seq 100); do
    pid=$(hack_pid)
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || e2e_fail "XScreenSaver did not start tindo"
window=$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')
[ -n "$window" ] || e2e_fail "tindo runs without XSCREENSAVER_WINDOW"
xwininfo -id "$window" >/dev/null 2>&1 || e2e_fail "XScreenSaver's window $window is not there"
sleep 1
kill -0 "$pid" 2>/dev/null || e2e_fail "tindo ended under XScreenSaver"
# XScreenSaver marks its own window with the hack's pid; no other may carry it.
for w in $(e2e_windows "$pid"); do
    [ "$w" = "$((window))" ] || e2e_fail "tindo opened a window of its own under XScreenSaver"
done

unblank
e2e_wait_gone "$pid" 10 || e2e_fail "tindo runs on after XScreenSaver unblanked"

# new_hack_pid OLD: the pid of the hack running now once it is not OLD.
# A busy machine can take seconds to start XScreenSaver's drawing process.
new_hack_pid() {
    local p=""
    for _ in $(seq 300); do
        p=$(hack_pid)
        [ -n "$p" ] && [ "$p" != "$1" ] && break
        sleep 0.1
    done
    [ -n "$p" ] && [ "$p" != "$1" ] || e2e_fail "XScreenSaver did not start a new tindo"
    echo "$p"
}
# Each loop ends Tindo both ways: moving on to the next hack (XScreenSaver
# adds the hacks it ships to the list, so another runs then) and unblanking.
loops=10
for loop in $(seq "$loops"); do
    command activate
    pid=$(new_hack_pid "$pid")
    sleep "0.$((loop % 4 + 3))"
    command next
    e2e_wait_gone "$pid" 10 || e2e_fail "tindo runs on after XScreenSaver moved on (loop $loop)"
    logged_end "$pid"
    unblank
    command activate
    pid=$(new_hack_pid "$pid")
    sleep "0.$((loop % 3 + 2))"
    unblank
    e2e_wait_gone "$pid" 10 || e2e_fail "tindo runs on after XScreenSaver unblanked (loop $loop)"
done
if grep -E 'X Error|abnormally|tindo.*(crashed|exited with status)' "$log"; then
    e2e_fail "XScreenSaver saw tindo fail"
fi
normal=$(grep -c 'tindo.*exited normally with SIGTERM' "$log" || true)
# On unblanking its drawing process ends before it hears of the hack's end;
# each move to the next hack is logged.
[ "$normal" -ge "$loops" ] || e2e_fail "XScreenSaver logged $normal of tindo's ends as normal, not $loops"
e2e_note "XScreenSaver started tindo in window $window, then ended it $((2 * loops)) more times by moving on and by unblanking: $normal normal ends, no X error"
