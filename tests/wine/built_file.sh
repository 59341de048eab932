#!/bin/bash
# What Windows reads of tindo.scr, read back from the built file: string 1
# is the name Screen Saver Settings lists, the icon is the Linux package's,
# the version information and the manifest (per-monitor v2 DPI awareness,
# the UTF-8 code page) are there; it imports only system DLLs and never
# keeps the display on.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"
scr=$TINDO_SCR
for tool in wrestool "$OBJDUMP"; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps)"
done
[ "$(basename "$scr")" = tindo.scr ] || e2e_fail "the file is $(basename "$scr"), not the 8.3 name tindo.scr"

# resource TYPE: the raw bytes of resource 1 of that type.
resource() { wrestool -x --raw --type="$1" --name=1 "$scr"; }
text() { iconv -f UTF-16LE -t UTF-8 | tr -c '[:print:]' '\n'; }

resource 6 | text | grep -qx 'Tindo Alarm Clock' || e2e_fail "string 1 is not \"Tindo Alarm Clock\""
resource 3 | cmp -s - "$TINDO_ICON_PNG" || e2e_fail "the icon is not the one the Linux package installs"
wrestool -l --type=14 "$scr" | grep -q 'group_icon' || e2e_fail "no icon group for Explorer to show"
version=$(resource 16 | text)
for field in "FileDescription" "Tindo Alarm Clock" "OriginalFilename" "tindo.scr" "FileVersion" "$TINDO_VERSION"; do
    grep -qxF "$field" <<<"$version" || e2e_fail "the version information lacks $field"
done
manifest=$(resource 24)
grep -q '<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>' <<<"$manifest" || e2e_fail "the manifest asks for no per-monitor v2 DPI awareness"
grep -q '<activeCodePage[^>]*>UTF-8</activeCodePage>' <<<"$manifest" || e2e_fail "the manifest asks for no UTF-8 code page"
e2e_note "string 1, the icon ($(wc -c <"$TINDO_ICON_PNG") bytes), version $TINDO_VERSION and the manifest are in the file"

imports=$("$OBJDUMP" -p "$scr")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$imports" | tr 'A-Z' 'a-z' | sort -u)
for dll in $dlls; do
    case $dll in
    kernel32.dll | user32.dll | gdi32.dll | winmm.dll | shell32.dll | advapi32.dll | msvcrt.dll) ;;
    *) e2e_fail "tindo.scr imports $dll, which Windows does not ship" ;;
    esac
done
for call in SetThreadExecutionState PowerCreateRequest PowerSetRequest; do
    ! grep -qw "$call" <<<"$imports" || e2e_fail "tindo.scr imports $call, which would keep the display on"
done
e2e_note "imports only $(echo $dlls), nothing that keeps the display on"
