#!/bin/bash
# The process entry: --help and --version print and end with 0; a long
# option that is not the program's own gives the usage on standard error and
# ends with 2, as --write-pictures without a directory does; without a
# display the program says so in one line and every mode ends with 1, as X
# programs do. Words that cannot name a window end with 1 before anything
# opens.
# Usage: shell_entry.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

"$tindo" --help >"$E2E_TMP/help.out" || e2e_fail "--help ended with $?"
grep -q '^Usage: tindo' "$E2E_TMP/help.out" || e2e_fail "--help printed no usage"
for option in /s /D /c --version -root -window-id XSCREENSAVER_WINDOW; do
    grep -qe "$option" "$E2E_TMP/help.out" || e2e_fail "--help does not mention $option"
done
[ "$("$tindo" --version)" = "tindo 1.0.0" ] || e2e_fail "--version printed the wrong text"

# A mistyped long option opens nothing, even where a display is named.
for words in "--hlep" "/s --debug" "--write-pictures $E2E_TMP/pictures --force"; do
    status=0
    # shellcheck disable=SC2086
    env DISPLAY=:987 "$tindo" $words >"$E2E_TMP/unknown.out" 2>"$E2E_TMP/unknown.err" || status=$?
    [ "$status" = 2 ] || e2e_fail "'$words' ended with $status, not 2"
    [ "$(head -n 1 "$E2E_TMP/unknown.err")" = "tindo: unknown option ${words##* }" ] ||
        e2e_fail "'$words' does not name the unknown option: $(head -n 1 "$E2E_TMP/unknown.err")"
    grep -q '^Usage: tindo' "$E2E_TMP/unknown.err" || e2e_fail "'$words' gives no usage on standard error"
    [ ! -s "$E2E_TMP/unknown.out" ] || e2e_fail "'$words' printed on standard output"
done
[ ! -e "$E2E_TMP/pictures" ] || e2e_fail "the pictures were written in spite of an unknown option"
status=0
"$tindo" --write-pictures >"$E2E_TMP/nodir.out" 2>"$E2E_TMP/nodir.err" || status=$?
[ "$status" = 2 ] || e2e_fail "--write-pictures without a directory ended with $status, not 2"
[ "$(cat "$E2E_TMP/nodir.err")" = "tindo: --write-pictures needs a directory" ] ||
    e2e_fail "--write-pictures without a directory does not say so: $(cat "$E2E_TMP/nodir.err")"

# name, the environment, the words
cases=(
    saver "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" "/s"
    saver-x11 "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11" "/s"
    config "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" "/c"
    nothing "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987" ""
    hack "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XSCREENSAVER_WINDOW=0x400008" "-root"
    one-dash "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" "-hlep"
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    name=${cases[i]}
    # shellcheck disable=SC2086
    e2e_run "$name" env ${cases[i + 1]} XDG_RUNTIME_DIR="$E2E_TMP/runtime-unset" "$tindo" ${cases[i + 2]}
    e2e_wait_exit "$E2E_LAST_PID" 10
    [ "$E2E_STATUS" = 1 ] || e2e_fail "$name: ended with $E2E_STATUS without a display"
    grep -q '^tindo: cannot .' "$E2E_TMP/$name.err" || e2e_fail "$name: did not say why there is no display"
    # The display is the whole reason: nothing (such as WinG's message)
    # follows it.
    [ "$(wc -l <"$E2E_TMP/$name.err")" = 1 ] || e2e_fail "$name: more than the display's reason: $(cat "$E2E_TMP/$name.err")"
done
# The reason says what to do: name a display, or see why the one named fails.
grep -q '^tindo: cannot open the display: DISPLAY is not set; .*DISPLAY=:0' "$E2E_TMP/config.err" ||
    e2e_fail "no display named, and the message does not say to name one: $(cat "$E2E_TMP/config.err")"
grep -q '^tindo: cannot open the display: :987 does not answer .*X server' "$E2E_TMP/nothing.err" ||
    e2e_fail "the display named does not answer, and the message does not say which: $(cat "$E2E_TMP/nothing.err")"

for words in "-window-id" "-window-id 0" "-window-id 12ab" "--window-id 0x"; do
    # shellcheck disable=SC2086
    "$tindo" $words >"$E2E_TMP/words.out" 2>"$E2E_TMP/words.err" && e2e_fail "'$words' ended with 0"
    grep -q '^tindo: .*window id' "$E2E_TMP/words.err" || e2e_fail "'$words': no reason given"
done
e2e_note "--help and --version end with 0, an unknown long option with 2; without a display every mode says why and ends with 1"
