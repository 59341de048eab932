#!/bin/bash
# While the saver runs with its password on, the screen stays its own on
# two monitors (Xephyr's two Xinerama screens): under openbox with four
# desktops a desktop switch, another window's activation, another client
# unmapping (once, and 50 times in a row) or lowering the saver's window or
# the black one, or mapping an override-redirect window over them, each
# before and with the password prompt up, leaves no pixel of the green
# desktop in sight once the saver has answered, and both grabs held; no key
# typed reaches the other window, which logs every key it gets; the saver
# never says another program holds the grabs, and ends only on the
# password. The same without a window manager.
# Usage: screen_hold.sh TINDO SCRAMBLE_PASSWORD; needs $KEY_LOG,
# $OTHER_CLIENT and $GRAB_STATE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
scramble=$2
shot="$E2E_TMP/screen.png"
command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/install-deps)"

mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nPasswordOn = 1\r\nPassword = %s\r\n' "$("$scramble" 'open sesame')" >"$TINDO_WINDIR/tindo.ini"
e2e_start_x 1600x600
e2e_start_nested_x +xinerama -screen 800x600+0+0 -screen 800x600+800+0
xsetroot -solid '#00ff00'

# held WHAT: within two seconds the whole desk shows no green pixel and no
# other client can grab the pointer or the keyboard; and still so a moment
# later, once whatever was done has settled.
held() {
    local tries=20 green="" state=""
    for ((; tries > 0; tries--)); do
        e2e_screenshot "$shot"
        green=$(e2e_count_colour "$shot" 00FF00)
        state=$("$GRAB_STATE" | tr '\n' ' ')
        [ "$green" = 0 ] && [ "$state" = "pointer grabbed keyboard grabbed " ] && break
        sleep 0.1
    done
    sleep 0.3
    e2e_screenshot "$shot"
    green=$(e2e_count_colour "$shot" 00FF00)
    state=$("$GRAB_STATE" | tr '\n' ' ')
    [ "$green" = 0 ] || e2e_fail "$WHERE, $1: $green pixels of the desktop in sight (see $shot)"
    [ "$state" = "pointer grabbed keyboard grabbed " ] || e2e_fail "$WHERE, $1: $state"
    kill -0 "$saver" 2>/dev/null || e2e_fail "$WHERE, $1: the saver ended"
}

# typed WHAT: keys typed now reach the saver, not the other window.
typed() {
    xdotool type --delay 20 ls
    sleep 0.2
    [ -z "$(e2e_lines log '^key ')" ] || e2e_fail "$WHERE, $1: the other window got $(e2e_lines log '^key ' | tr '\n' ' ')"
}

# window_at "X Y WIDTH HEIGHT": the saver's window there.
window_at() {
    local w
    for w in $(e2e_windows "$saver"); do
        if [ "$(e2e_window_geometry "$w")" = "$1" ]; then
            echo "$w"
            return 0
        fi
    done
}

# meddle: each thing another client or the window manager may do to the
# saver's screen, each answered; with the prompt up, keys typed after each
# go nowhere else.
meddle() {
    local main blank cover
    main=$(window_at "0 0 800 600")
    blank=$(window_at "800 0 800 600")
    [ -n "$main" ] && [ -n "$blank" ] || e2e_fail "$WHERE: the saver's two windows are not on the two monitors"
    if [ -n "$wm" ]; then
        xdotool set_desktop 1
        held "switched to the second desktop"
        [ -z "$PROMPT" ] || typed "switched to the second desktop"
        xdotool set_desktop 0
        xdotool windowactivate "$other" 2>/dev/null || true
        held "the other window activated"
        [ -z "$PROMPT" ] || typed "the other window activated"
    fi
    for w in "$main" "$blank"; do
        xdotool windowunmap "$w"
        held "window $w unmapped"
        [ -z "$PROMPT" ] || typed "window $w unmapped"
        "$OTHER_CLIENT" lower "$w"
        held "window $w lowered"
    done
    for _ in $(seq 50); do
        xdotool windowunmap "$main"
    done
    held "the saver's window unmapped 50 times in a row"
    e2e_run cover "$OTHER_CLIENT" cover
    cover=$E2E_LAST_PID
    e2e_wait_line cover '^covering$'
    held "an override-redirect window mapped above"
    [ -z "$PROMPT" ] || typed "an override-redirect window mapped above"
    e2e_stop "$cover"
    e2e_forget "$cover"
}

# run WHERE: the saver under the window manager or none, meddled with
# before the prompt and with it up; a wrong password lets it run on, the
# right one ends it with 0.
run() {
    WHERE=$1
    e2e_run log "$KEY_LOG"
    logger=$E2E_LAST_PID
    e2e_wait_line log '^ready '
    other=$(e2e_lines log '^ready ' | head -n 1 | cut -d' ' -f2)
    if [ -n "$wm" ]; then
        xdotool set_num_desktops 4
        # On the second desktop, where a switch or its activation leads.
        xdotool set_desktop_for_window "$other" 1
    fi
    e2e_run "saver-$WHERE" "$tindo" /D
    saver=$E2E_LAST_PID
    e2e_wait_window "$saver" >/dev/null
    held "at the start"
    PROMPT=""
    meddle
    PROMPT=1
    typed "after all that"
    e2e_wait_prompt "$shot" "$WHERE: no password prompt after a key"
    meddle
    xdotool key Return
    sleep 0.5
    kill -0 "$saver" 2>/dev/null || e2e_fail "$WHERE: the saver ended without its password"
    xdotool key x
    e2e_wait_prompt "$shot" "$WHERE: no password prompt after the wrong password"
    xdotool type --delay 20 'open sesame'
    xdotool key Return
    e2e_wait_exit "$saver" 5
    [ "$E2E_STATUS" = 0 ] || e2e_fail "$WHERE: the saver ended with $E2E_STATUS after its password"
    ! grep -q 'asking for the grab' "$E2E_TMP/saver-$WHERE.err" ||
        e2e_fail "$WHERE: the saver said another program holds the grabs"
    e2e_stop "$logger"
    e2e_forget "$logger"
}

wm=""
run "no window manager"
e2e_start_openbox
wm=1
run openbox
e2e_note "the saver held both monitors and the keyboard through desktop switches, an activation, unmaps, lowers and a cover, with and without the prompt, under openbox and without a window manager"
