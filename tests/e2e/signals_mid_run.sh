#!/bin/bash
# SIGTERM and SIGINT end the program within a second and with exit 0 in
# each state where it waits on something: the password prompt open, the
# alarm's beep looping, the configuration dialog open with Change Password
# open over it and nothing confirmed.
# The sound stops, no grab is left behind and tindo.ini is as it was.
# Usage: signals_mid_run.sh TINDO SCRAMBLE_PASSWORD; needs $GRAB_STATE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2

export TZ=UTC
mkdir -p "$TINDO_WINDIR"
e2e_start_x 800x600

# ends NAME PID SIGNAL: the signal ends the process within a second, with 0,
# its sound stays where it stopped and no client is left grabbing.
ends() {
    local name=$1 pid=$2 signal=$3 before after
    e2e_signal_and_wait "$pid" "$signal" 1
    [ "$E2E_STATUS" = 0 ] || e2e_fail "$name: SIG$signal ended the program with $E2E_STATUS"
    before=$(e2e_sound_bytes "$name")
    sleep 0.3
    after=$(e2e_sound_bytes "$name")
    [ "$before" = "$after" ] || e2e_fail "$name: sound goes on after SIG$signal"
    [ "$("$GRAB_STATE" | tr '\n' ' ')" = "pointer free keyboard free " ] || e2e_fail "$name: a grab is left"
    cmp -s "$TINDO_WINDIR/tindo.ini" "$E2E_TMP/tindo.ini.before" || e2e_fail "$name: SIG$signal changed tindo.ini"
}

settings() {
    printf "$@" >"$TINDO_WINDIR/tindo.ini"
    cp "$TINDO_WINDIR/tindo.ini" "$E2E_TMP/tindo.ini.before"
}

for signal in TERM INT; do
    settings '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')"
    e2e_run "prompt-$signal" "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    sleep 0.3
    e2e_key x
    e2e_wait_prompt "$E2E_TMP/prompt.png" "prompt-$signal: no password prompt"
    xdotool type --delay 20 'open'
    ends "prompt-$signal" "$pid" "$signal"

    settings '[Main]\r\nAlarmOn = 1\r\nAlarmHrs = 7\r\nAlarmMins = 30\r\n'
    e2e_run_at "alarm-$signal" "@2026-12-20 07:30:05" "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    e2e_wait_sound "alarm-$signal" "alarm-$signal: the beep does not sound"
    ends "alarm-$signal" "$pid" "$signal"

    settings '[Main]\r\nAlarmHrs = 7\r\nAlarmMins = 30\r\n'
    e2e_run "config-$signal" "$tindo" /c
    pid=$E2E_LAST_PID
    window=$(e2e_wait_window "$pid")
    read -r wx wy _ _ < <(e2e_window_geometry "$window")
    e2e_mouse_move $((wx + 10)) $((wy + 10))
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # From OK to Password On: ticking it opens Change Password over the
    # dialog, and a first character goes into its new-password box.
    e2e_key --delay 30 Tab Tab Tab Tab space Tab 9
    sleep 0.2
    ends "config-$signal" "$pid" "$signal"
done
e2e_note "SIGTERM and SIGINT under the prompt, during the beep and in the dialog end with 0 and leave tindo.ini alone"
