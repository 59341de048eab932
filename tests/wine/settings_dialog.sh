#!/bin/bash
# tindo.scr /c: the settings dialog opens, the Linux program's pixel for
# pixel inside its frame; OK saves tindo.ini in
# %APPDATA%\Tindo of the Wine prefix, and the next /c shows what was saved;
# /c:HWND opens it owned by that window of another process, centred on it;
# /a HWND opens the Change Password dialog, whose OK stores the password
# scrambled.
. "$(dirname "$0")/../../scripts/wine-e2e-lib.sh"

ini="$WINE_APPDATA/Tindo/tindo.ini"

# open_dialog NAME ARGUMENTS...: the dialog shown; its process in
# $dialog_pid, its window in $dialog, its place in $left $top.
open_dialog() {
    local name=$1
    shift
    wine_run "$name" "$TINDO_SCR" "$@"
    dialog_pid=$E2E_LAST_PID
    dialog=$(e2e_wait_window "$dialog_pid" 20)
    local width height
    read -r left top width height < <(e2e_window_geometry "$dialog")
    # Drawn once the OK button's frame and face are there and nothing has
    # changed since the last look: its controls paint one at a time, so a
    # busy machine can be caught between two of them.
    local tries=50 now="" before=""
    until e2e_screenshot "$E2E_TMP/$name.png" &&
        now=$(convert "$E2E_TMP/$name.png" -crop "${width}x${height}+$left+$top" +repage rgb:- | md5sum) &&
        [ "$now" = "$before" ] &&
        [ "$(e2e_pixel "$E2E_TMP/$name.png" $((left + 570)) $((top + 182)))" = 000000 ] &&
        [ "$(e2e_pixel "$E2E_TMP/$name.png" $((left + 571)) $((top + 182)))" = FFFFFF ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$name: the dialog is not drawn"
        before=$now
        sleep 0.1
    done
}

# ticked NAME: 1 when the Alarm On box of the dialog's screenshot is ticked.
ticked() {
    convert "$E2E_TMP/$1.png" -crop "7x7+$((left + 142))+$((top + 85))" +repage -format '%[fx:mean < 0.9]' info:
}

wine_start 1024x768
open_dialog first /c
[ "$(ticked first)" = 0 ] || e2e_fail "a new dialog has the alarm on"
# The same dialog as the Linux program's, pixel for pixel inside its frame.
linux=$TINDO_LINUX_BUILD/tindo
if [ -x "$linux" ]; then
    read -r _ _ width height < <(e2e_window_geometry "$dialog")
    convert "$E2E_TMP/first.png" -crop "${width}x${height}+$left+$top" +repage "$E2E_TMP/first-client.png"
    TINDO_WINDIR="$E2E_TMP/linux" e2e_run linux "$linux" /c
    linux_pid=$E2E_LAST_PID
    linux_window=$(e2e_wait_window "$linux_pid")
    read -r lx ly lw lh < <(e2e_window_geometry "$linux_window")
    [ "$lw $lh" = "$width $height" ] || e2e_fail "the dialog is $width x $height, the Linux program's $lw x $lh"
    tries=50
    until e2e_screenshot "$E2E_TMP/linux.png" &&
        convert "$E2E_TMP/linux.png" -crop "${lw}x${lh}+$lx+$ly" +repage "$E2E_TMP/linux-client.png" &&
        differ=$(compare -metric AE "$E2E_TMP/first-client.png" "$E2E_TMP/linux-client.png" null: 2>&1) ; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "the dialog differs from the Linux program's in $differ pixels"
        sleep 0.1
    done
    e2e_stop "$linux_pid"
    e2e_forget "$linux_pid"
    xdotool windowactivate --sync "$dialog"
    e2e_note "the dialog ($width x $height) is the Linux program's, pixel for pixel"
fi
# Alarm On ticked, 7 typed in the hours, OK (the default button).
xdotool mousemove --sync $((left + 145)) $((top + 88)) click 1
xdotool mousemove --sync $((left + 43)) $((top + 90)) click 1
e2e_key End BackSpace 7 Return
e2e_wait_exit "$dialog_pid" 5
[ -f "$ini" ] || e2e_fail "OK saved no tindo.ini in $WINE_APPDATA/Tindo"
tr -d '\r' <"$ini" | grep -qx 'AlarmOn = 1' || e2e_fail "the alarm was not saved on: $(cat "$ini")"
tr -d '\r' <"$ini" | grep -qx 'AlarmHrs = 7' || e2e_fail "the hours were not saved: $(cat "$ini")"
grep -q $'\r$' "$ini" || e2e_fail "tindo.ini has no CR LF line ends"
e2e_note "OK saved $(tr -d '\r' <"$ini" | grep -E 'AlarmOn|AlarmHrs' | tr '\n' ' ')in %APPDATA%\\Tindo"

open_dialog second /c
[ "$(ticked second)" = 1 ] || e2e_fail "the second dialog does not show the alarm on"
[ "$(convert "$E2E_TMP/second.png" -crop "30x14+$((left + 28))+$((top + 84))" +repage -format '%[fx:mean < 0.97]' info:)" = 1 ] ||
    e2e_fail "the second dialog shows no hours"
e2e_key Escape
e2e_wait_exit "$dialog_pid" 5
e2e_note "the next /c shows what was saved"

# Owned by a window of another process, and centred on it.
wine_run owner "$PARENT_WINDOW" 900 560 "$E2E_TMP/stop"
e2e_wait_line owner '^[0-9]+' 20
owner=$(head -n 1 "$E2E_TMP/owner.out" | tr -d '\r')
owner_x=$(e2e_wait_window "$E2E_LAST_PID" 20)
open_dialog owned "/c:$owner"
transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
[ "$((transient))" = "$((owner_x))" ] || e2e_fail "the dialog is not owned by window $owner ($owner_x): $transient"
read -r ox oy ow oh < <(e2e_window_geometry "$owner_x")
read -r _ _ dw dh < <(e2e_window_geometry "$dialog")
centre_x=$((left + dw / 2 - ox - ow / 2))
centre_y=$((top + dh / 2 - oy - oh / 2))
[ "${centre_x#-}" -le 40 ] && [ "${centre_y#-}" -le 40 ] ||
    e2e_fail "the dialog is $centre_x, $centre_y off the owner's centre"
# The owner keeps the focus it had (openbox lets no other program take it);
# the user clicks the dialog.
xdotool windowactivate --sync "$dialog"
e2e_key Escape
e2e_wait_exit "$dialog_pid" 5
e2e_note "/c:$owner: owned by that window and centred on it"

# /a HWND: the new password typed twice, OK.
wine_run password "$TINDO_SCR" /a "$owner"
dialog_pid=$E2E_LAST_PID
dialog=$(e2e_wait_window "$dialog_pid" 20)
read -r left top _ _ < <(e2e_window_geometry "$dialog")
xdotool windowactivate --sync "$dialog"
xdotool mousemove --sync $((left + 115)) $((top + 33)) click 1
xdotool type --delay 20 'open sesame'
e2e_key Tab
xdotool type --delay 20 'open sesame'
e2e_key Return
e2e_wait_exit "$dialog_pid" 5
tr -d '\r' <"$ini" | grep -qx 'PasswordOn = 1' || e2e_fail "/a did not turn the password on: $(cat "$ini")"
stored=$(tr -d '\r' <"$ini" | sed -n 's/^Password = //p')
scramble=$TINDO_LINUX_BUILD/tests/e2e/scramble_password
if [ -x "$scramble" ]; then
    [ "$stored" = "$("$scramble" 'open sesame')" ] || e2e_fail "/a stored the password as '$stored'"
fi
[ -n "$stored" ] && [ "$stored" != 'open sesame' ] || e2e_fail "/a stored the password as '$stored'"
e2e_note "/a $owner: the password stored scrambled, the alarm kept ($(tr -d '\r' <"$ini" | grep -c 'AlarmOn = 1') AlarmOn = 1)"
touch "$E2E_TMP/stop"
