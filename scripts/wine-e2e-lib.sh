# Helpers of the end-to-end tests of tindo.scr under Wine (tests/wine/*.sh),
# on top of scripts/e2e-lib.sh. Source it:
#   . "$WINE_E2E_LIB"
# Every test has its own X server with openbox, as a desktop would give;
# the Wine prefix ($WINE_E2E_PREFIX, made on first use and kept) is shared,
# so the tests run one at a time, and each stops its wineserver at the end.
# Where Wine cannot start, a test ends as skipped (status 77), saying so.
. "$(dirname "${BASH_SOURCE[0]}")/e2e-lib.sh"

WINE=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX=${WINE_E2E_PREFIX:?the Wine prefix of the tests}
export WINEDEBUG=-all
# No installers for Mono and Gecko, which would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The program's settings are where Windows keeps them, in the prefix.
unset TINDO_WINDIR
# Wine reads the user's name for its profile folder.
export USER=${USER:-$(id -un)}
WINE_APPDATA="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming"

wine_stop() { "$WINESERVER" -k >/dev/null 2>&1 || true; }
trap 'wine_stop; e2e_cleanup' EXIT

# wine_start WIDTHxHEIGHT [XEPHYR ARGUMENTS...]: Xvfb of that size (with
# Xephyr in it when given its arguments) with openbox, and Wine ready on
# it: the prefix made when missing, its wineserver started. Skips the test
# when Wine cannot start.
wine_start() {
    e2e_start_x "$1"
    shift
    [ "$#" = 0 ] || e2e_start_nested_x "$@"
    e2e_start_openbox
    wine_stop
    mkdir -p "$WINEPREFIX"
    if ! "$WINESERVER" -p10 </dev/null >"$E2E_TMP/wineboot.err" 2>&1 ||
        ! "$WINE" wineboot --init </dev/null >>"$E2E_TMP/wineboot.err" 2>&1; then
        e2e_note "skipped: Wine cannot start here: $(tail -n 3 "$E2E_TMP/wineboot.err" | tr '\n' ' ')"
        exit 77
    fi
    rm -rf "$WINE_APPDATA/Tindo"
}

# wine_run NAME PROGRAM ARGUMENTS...: e2e_run of a Windows program.
wine_run() {
    local name=$1
    shift
    e2e_run "$name" "$WINE" "$@"
}
