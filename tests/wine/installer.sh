#!/bin/bash
# The installer run silently (/S) under Wine: tindo.scr in the system
# folder, the user's screen saver set to it, Tindo in Apps & features; the
# uninstaller takes them all away, and leaves a saver chosen since alone.
# The zip holds tindo.scr and its read-me; the SHA-256 sums match.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"
setup=$(echo "$TINDO_DIST"/tindo-*-setup.exe)
zip=$(echo "$TINDO_DIST"/tindo-*-windows.zip)
[ -f "$setup" ] && [ -f "$zip" ] || e2e_fail "no installer or zip in $TINDO_DIST"
(cd "$TINDO_DIST" && sha256sum --quiet -c SHA256SUMS) || e2e_fail "the SHA-256 sums do not match"
unzip -Z1 "$zip" | sort | tr '\n' ' ' | grep -qx 'README.txt tindo.scr ' || e2e_fail "the zip holds $(unzip -Z1 "$zip")"
unzip -p "$zip" README.txt | grep -q 'System32' || e2e_fail "the read-me does not say where to put tindo.scr"

system32="$WINEPREFIX/drive_c/windows/system32"
uninstaller="$WINEPREFIX/drive_c/Program Files/Tindo/uninstall.exe"
desktop='HKCU\Control Panel\Desktop'
apps='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tindo'

# value KEY NAME: the registry value's data, empty when there is none.
value() {
    "$WINE" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# uninstall: runs the uninstaller silently and waits until tindo.scr is
# gone (it goes on from a copy of itself in the temporary folder).
uninstall() {
    "$WINE" "$uninstaller" /S </dev/null >/dev/null 2>&1 || e2e_fail "the uninstaller failed"
    local tries=100
    while [ -e "$system32/tindo.scr" ] || [ -e "$uninstaller" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "the uninstaller left tindo.scr or itself"
        sleep 0.1
    done
}

# install: runs the installer silently and checks what it did.
install() {
    "$WINE" "$setup" /S </dev/null >"$E2E_TMP/setup.out" 2>&1 || e2e_fail "the installer failed"
    [ -f "$system32/tindo.scr" ] || e2e_fail "no tindo.scr in the system folder"
    cmp -s "$system32/tindo.scr" <(unzip -p "$zip" tindo.scr) || e2e_fail "the installed tindo.scr is not the zip's"
    [ "$(value "$desktop" SCRNSAVE.EXE)" = 'C:\windows\system32\tindo.scr' ] ||
        e2e_fail "SCRNSAVE.EXE is '$(value "$desktop" SCRNSAVE.EXE)'"
    [ "$(value "$desktop" ScreenSaveActive)" = 1 ] || e2e_fail "the screen saver is not made active"
    [ "$(value "$apps" DisplayName)" = "Tindo Alarm Clock" ] || e2e_fail "Tindo is not in Apps & features"
    [ -f "$uninstaller" ] || e2e_fail "no uninstaller"
}

wine_start 800x600
"$WINE" reg delete "$desktop" /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
install
e2e_note "installed: tindo.scr in system32, SCRNSAVE.EXE = $(value "$desktop" SCRNSAVE.EXE), in Apps & features"
uninstall
[ -z "$(value "$desktop" SCRNSAVE.EXE)" ] || e2e_fail "SCRNSAVE.EXE still names $(value "$desktop" SCRNSAVE.EXE)"
[ -z "$(value "$apps" DisplayName)" ] || e2e_fail "Tindo is still in Apps & features"
e2e_note "uninstalled: tindo.scr, SCRNSAVE.EXE and the Apps & features entry are gone"

# Another saver chosen after Tindo stays the user's choice.
install
"$WINE" reg add "$desktop" /v SCRNSAVE.EXE /d 'C:\windows\system32\other.scr' /f >/dev/null 2>&1
uninstall
[ "$(value "$desktop" SCRNSAVE.EXE)" = 'C:\windows\system32\other.scr' ] ||
    e2e_fail "the uninstaller took away another saver: '$(value "$desktop" SCRNSAVE.EXE)'"
"$WINE" reg delete "$desktop" /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
e2e_note "a saver chosen since is left alone"
