#!/bin/bash
# `cmake --install` puts the program, its desktop entry, XScreenSaver's file
# for it, its icons and its man page under the prefix it is given; the
# Debian package CPack makes of them passes lintian without errors or
# warnings, depends on what dpkg-shlibdeps found the program linked with,
# installs into a scratch root with dpkg and is removed again without a trace.
# Usage: debian_package.sh TINDO (the build directory is TINDO's).
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
build=$(dirname "$1")

files=(
    bin/tindo
    share/applications/tindo.desktop
    share/xscreensaver/config/tindo.xml
    share/icons/hicolor/48x48/apps/tindo.png
    share/icons/hicolor/scalable/apps/tindo.svg
    share/man/man6/tindo.6.gz
    share/doc/tindo/copyright
    share/doc/tindo/changelog.gz
)
source=$(cd "$(dirname "$0")/../.." && pwd)

cmake --install "$build" --prefix "$E2E_TMP/prefix" >"$E2E_TMP/install.out" || e2e_fail "cmake --install failed"
for f in "${files[@]}"; do
    [ -s "$E2E_TMP/prefix/$f" ] || e2e_fail "cmake --install left out $f"
done
[ "$("$E2E_TMP/prefix/bin/tindo" --version)" = "tindo 1.0.0" ] || e2e_fail "the installed program does not run"
[ "$(identify -format '%w %h' "$E2E_TMP/prefix/share/icons/hicolor/48x48/apps/tindo.png")" = "48 48" ] ||
    e2e_fail "the icon is not 48 x 48"
icons="$E2E_TMP/prefix/share/icons/hicolor"
cmp -s "$icons/48x48/apps/tindo.png" "$build/src/resources/tindo-48.png" ||
    e2e_fail "the installed 48 x 48 icon is not the one the build drew"
# The scalable icon shows the same clock: at 48 x 48, softened a little, it
# lies close to the drawn one (a clock of other colours or shapes does not).
command -v rsvg-convert >/dev/null || e2e_fail "rsvg-convert is not installed (scripts/install-deps)"
convert -background none "$icons/scalable/apps/tindo.svg" -resize 48x48 -background '#808080' -flatten -blur 0x1.5 \
    "$E2E_TMP/svg.png"
convert "$icons/48x48/apps/tindo.png" -background '#808080' -flatten -blur 0x1.5 "$E2E_TMP/png.png"
apart=$( (compare -metric RMSE "$E2E_TMP/svg.png" "$E2E_TMP/png.png" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')
awk -v d="$apart" 'BEGIN { exit !(d < 0.12) }' || e2e_fail "the scalable icon is not the clock of the 48 x 48 one ($apart)"
grep -q 'Exec=tindo$' "$E2E_TMP/prefix/share/applications/tindo.desktop" || e2e_fail "the desktop entry runs something else"
grep -q '_label="Tindo Alarm Clock"' "$E2E_TMP/prefix/share/xscreensaver/config/tindo.xml" &&
    grep -q '<command arg="-root"/>' "$E2E_TMP/prefix/share/xscreensaver/config/tindo.xml" ||
    e2e_fail "tindo.xml does not name the hack"
# Compressed as Debian does (gzip -9n): no file name and no time inside, so
# every build gives the same bytes, and the page is the source's.
for f in share/man/man6/tindo.6.gz share/doc/tindo/changelog.gz; do
    header=$(od -An -tx1 -N10 "$E2E_TMP/prefix/$f" | tr -d ' \n')
    [ "${header:0:6}" = 1f8b08 ] || e2e_fail "$f is not gzip-compressed"
    [ "${header:6:10}" = 0000000000 ] || e2e_fail "$f keeps a file name or a time (not gzip -n): $header"
    [ "${header:16:2}" = 02 ] || e2e_fail "$f is not compressed at -9: $header"
done
gzip -dc "$E2E_TMP/prefix/share/man/man6/tindo.6.gz" | cmp -s - "$source/desktop/tindo.6" ||
    e2e_fail "the installed man page is not desktop/tindo.6"
man -l "$E2E_TMP/prefix/share/man/man6/tindo.6.gz" >"$E2E_TMP/man.txt" 2>/dev/null || true
grep -q 'alarm-clock screen saver' "$E2E_TMP/man.txt" || e2e_fail "the man page does not read"
# Its examples are typed as shown: xautolock takes the locker as one word.
grep -q "xautolock -time 10 -locker 'tindo /s'" "$E2E_TMP/man.txt" ||
    e2e_fail "the man page's xautolock example loses its quotes: $(grep xautolock "$E2E_TMP/man.txt")"

(cd "$build" && cpack -G DEB -B "$E2E_TMP/package") >"$E2E_TMP/cpack.out" 2>&1 || e2e_fail "cpack failed"
deb="$E2E_TMP/package/tindo_1.0.0_amd64.deb"
[ -s "$deb" ] || e2e_fail "no $(basename "$deb")"
# dpkg-shlibdeps computes the dependencies, with the versions the symbols
# the program uses first appeared in.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libx11-6 libxrandr2 libxinerama1; do
    grep -qE "(^|, )$library( \(>= [^)]*\))?(,|$)" <<<"$depends" ||
        e2e_fail "the package does not depend on $library: $depends"
done
# The dialog text's glyphs are built in: no font library, and no font.
! grep -qE 'libfreetype|libfontconfig' <<<"$depends" || e2e_fail "the package depends on a font library: $depends"
[ -z "$(dpkg-deb --field "$deb" Recommends)" ] || e2e_fail "the package recommends $(dpkg-deb --field "$deb" Recommends)"
grep -qE '^libc6 \(>= ' <<<"$depends" || e2e_fail "the dependencies are not dpkg-shlibdeps's: $depends"
description=$(dpkg-deb --field "$deb" Description)
[ "$(head -n 1 <<<"$description")" = "alarm-clock screen saver" ] || e2e_fail "the summary is not the first line"
! tail -n +2 <<<"$description" | grep -qvE '^ ([^ ]|\.$)' ||
    e2e_fail "the long description is not indented by exactly one blank: $description"

# lintian: no error and no warning (as root it says on standard error that
# it would rather not be). Tags of information only do not fail it.
command -v lintian >/dev/null || e2e_fail "lintian is not installed (scripts/install-deps)"
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$E2E_TMP/lintian.out" \
    2>"$E2E_TMP/lintian.err" || e2e_fail "lintian finds fault with the package: $(grep -E '^[EW]: ' "$E2E_TMP/lintian.out")"
# The plain build carries Debian's hardening; the sanitized one has its own checks instead.
if [ -z "${TINDO_SANITIZED:-}" ] && grep -E '^I: .*hardening-no-' "$E2E_TMP/lintian.out"; then
    e2e_fail "the program lacks Debian's hardening"
fi

# A root of its own, with an empty package database; the libraries the
# program needs are the machine's, not the scratch root's.
root="$E2E_TMP/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_in_root() { dpkg --root="$root" --log="$E2E_TMP/dpkg.log" --force-not-root --force-depends "$@"; }
dpkg_in_root -i "$deb" >"$E2E_TMP/dpkg-install.out" 2>&1 || e2e_fail "dpkg -i failed"
for f in "${files[@]}"; do
    [ -s "$root/usr/$f" ] || e2e_fail "dpkg -i left out /usr/$f"
done
[ -x "$root/usr/bin/tindo" ] || e2e_fail "the installed program is not executable"
[ "$("$root/usr/bin/tindo" --version)" = "tindo 1.0.0" ] || e2e_fail "the packaged program does not run"
dpkg_in_root -r tindo >"$E2E_TMP/dpkg-remove.out" 2>&1 || e2e_fail "dpkg -r failed"
left=$(cd "$root" && find usr -type f 2>/dev/null || true)
[ -z "$left" ] || e2e_fail "dpkg -r left files behind: $left"
e2e_note "installed under a prefix and from $(basename "$deb") into a scratch root, and removed"
