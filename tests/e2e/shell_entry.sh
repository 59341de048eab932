#!/bin/bash
# The process entry: --help and --version print and end with 0; without a
# display the program says so, the saver adds that it cannot load WinG, and
# both modes end with 0.
# Usage: shell_entry.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
export TINDO_WINDIR="$E2E_TMP/windows"

"$tindo" --help >"$E2E_TMP/help.out" || e2e_fail "--help ended with $?"
grep -q '^Usage: tindo' "$E2E_TMP/help.out" || e2e_fail "--help printed no usage"
[ "$("$tindo" --version)" = "tindo 1.0.0" ] || e2e_fail "--version printed the wrong text"

e2e_run saver env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$tindo" /s
e2e_wait_exit "$E2E_LAST_PID" 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "the saver without a display ended with $E2E_STATUS"
grep -q "I can't load the WinG library!" "$E2E_TMP/saver.err" || e2e_fail "no message 2 without a display"
grep -q '^tindo: no display: .' "$E2E_TMP/saver.err" || e2e_fail "the saver did not say why there is no display"

e2e_run config env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$tindo" /c
e2e_wait_exit "$E2E_LAST_PID" 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "the configuration dialog without a display ended with $E2E_STATUS"
grep -q '^tindo: no display: .' "$E2E_TMP/config.err" || e2e_fail "configuration mode did not say why there is no display"
e2e_note "--help, --version, the saver and the configuration dialog without a display end with 0"
