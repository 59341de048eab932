#!/bin/bash
# The settings as a user's own files. Without TINDO_WINDIR, `tindo /s` and a
# dialog left with Esc write nothing and make no ~/.config/tindo; Return in
# the dialog saves into a ~/.config/tindo made then, mode 700, its tindo.ini
# mode 600. In a Windows directory another user can write, a tindo.ini.new
# planted there as a link to someone's file is not followed: that file keeps
# its bytes and mode, and tindo.ini is a file of its own with the settings.
# Usage: settings_files.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
unset TINDO_WINDIR
config="$XDG_CONFIG_HOME/tindo"

e2e_start_x 800x600

e2e_run saver "$tindo" /s
e2e_wait_window "$E2E_LAST_PID" >/dev/null
e2e_signal_and_wait "$E2E_LAST_PID" TERM
[ ! -e "$config" ] || e2e_fail "the saver made $config"

# dialog NAME KEY: opens the dialog, presses KEY in it and waits for its end.
dialog() {
    e2e_run "$1" "$tindo" /c
    local pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    e2e_key "$2"
    e2e_wait_exit "$pid"
    [ "$E2E_STATUS" = 0 ] || e2e_fail "the dialog ended with $E2E_STATUS after $2"
}

dialog cancelled Escape
[ ! -e "$XDG_CONFIG_HOME/tindo" ] || e2e_fail "a dialog left with Esc made $config"

dialog saved Return
[ "$(stat -c %a "$config")" = 700 ] || e2e_fail "$config has mode $(stat -c %a "$config")"
[ "$(stat -c %a "$config/tindo.ini")" = 600 ] || e2e_fail "tindo.ini has mode $(stat -c %a "$config/tindo.ini")"
grep -q '^AlarmMins = ' "$config/tindo.ini" || e2e_fail "tindo.ini holds no settings"

export TINDO_WINDIR="$E2E_TMP/shared"
mkdir -m 777 "$TINDO_WINDIR"
victim="$E2E_TMP/victim.txt"
printf 'the victim keeps this\n' >"$victim"
chmod 644 "$victim"
ln -s "$victim" "$TINDO_WINDIR/tindo.ini.new"
dialog planted Return
[ "$(cat "$victim")" = "the victim keeps this" ] || e2e_fail "the save wrote through the planted link"
[ "$(stat -c %a "$victim")" = 644 ] || e2e_fail "the victim's mode became $(stat -c %a "$victim")"
[ -f "$TINDO_WINDIR/tindo.ini" ] && [ ! -L "$TINDO_WINDIR/tindo.ini" ] || e2e_fail "tindo.ini is no file of its own"
grep -q '^AlarmMins = ' "$TINDO_WINDIR/tindo.ini" || e2e_fail "the settings were not saved beside the link"
[ ! -e "$TINDO_WINDIR/tindo.ini.new" ] && [ ! -L "$TINDO_WINDIR/tindo.ini.new" ] ||
    e2e_fail "tindo.ini.new is left behind"
e2e_note "nothing made before the first save; a planted link is not followed"
