#!/bin/bash
# XScreenSaver 6 runs Tindo as one of its hacks ("tindo -root" in its
# programs list): when it blanks, it starts the saver in its own window
# (named in $XSCREENSAVER_WINDOW), which opens no window of its own and runs
# until XScreenSaver unblanks and ends it.
# Usage: xscreensaver.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

e2e_start_x 1024x768
# XScreenSaver runs no hacks as root: as root, run it as nobody, with a home
# and a copy of the program that nobody can reach.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 755 "$E2E_TMP"
mkdir -p "$E2E_TMP/bin" "$E2E_TMP/home"
cp "$tindo" "$E2E_TMP/bin/tindo"
printf '%s\n' 'mode: one' 'selected: 0' 'lock: False' 'fade: False' 'unfade: False' 'splash: False' \
    'programs: tindo -root \n' >"$E2E_TMP/home/.xscreensaver"
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$E2E_TMP/home"
export HOME="$E2E_TMP/home" TINDO_WINDIR="$E2E_TMP/home/windows" PATH="$E2E_TMP/bin:$PATH"

e2e_run xscreensaver "${as_user[@]}" xscreensaver -no-splash -verbose
tries=100
until "${as_user[@]}" xscreensaver-command -time >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || e2e_fail "XScreenSaver does not answer"
    sleep 0.1
done
"${as_user[@]}" xscreensaver-command -activate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not blank"

# The hack is the process running our copy of the program.
hack_pid() { e2e_pid_of_exe "$E2E_TMP/bin/tindo"; }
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

"${as_user[@]}" xscreensaver-command -deactivate >/dev/null 2>&1 || e2e_fail "XScreenSaver does not unblank"
e2e_wait_gone "$pid" 3 || e2e_fail "tindo runs on after XScreenSaver unblanked"
if grep -E 'tindo.*(crashed|exited with status|signal)' "$E2E_TMP/xscreensaver.err"; then
    e2e_fail "XScreenSaver saw tindo fail"
fi
e2e_note "XScreenSaver started tindo in window $window and ended it on unblanking"
