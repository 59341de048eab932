#!/bin/bash
# At a fixed time of day the saver shows the hour and minute hands in white
# and the second hand and its tail in yellow, each at its angle, the alarm
# hand with its green tip only while the alarm is on (screenshots of a
# 1024x768 screen, the hands' centre at 512,384; the wall clock held still by
# faketime).
# Usage: clock_hands.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

export TZ=UTC
mkdir -p "$TINDO_WINDIR"
e2e_start_x 1024x768

WHITE=FFFFFF
YELLOW=FFD91B

# shoot NAME TIME: the screen while the saver shows TIME.
shoot() {
    e2e_run_at "$1" "2026-12-20 $2" "$tindo" /s
    local pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    sleep 1
    e2e_screenshot "$E2E_TMP/$1.png"
    e2e_stop "$pid"
    e2e_forget "$pid"
}

# at NAME RADIUS DEGREES: the colour at that distance from the centre, at
# that angle clockwise from twelve.
at() {
    local xy
    xy=$(awk -v r="$2" -v a="$3" 'BEGIN { t = a * 3.14159265358979 / 180;
        printf "%d %d", 512 + int(r * sin(t) + (r * sin(t) < 0 ? -0.5 : 0.5)),
                        384 - int(r * cos(t) + (r * cos(t) < 0 ? -0.5 : 0.5)) }')
    e2e_pixel "$E2E_TMP/$1.png" ${xy% *} ${xy#* }
}

# expect NAME RADIUS DEGREES COLOUR WHAT
expect() {
    local got
    got=$(at "$1" "$2" "$3")
    [ "$got" = "$4" ] || e2e_fail "$5 at $1: $got at radius $2, $3 degrees, not $4"
}

# refuse NAME RADIUS DEGREES COLOUR WHAT
refuse() {
    local got
    got=$(at "$1" "$2" "$3")
    [ "$got" != "$4" ] || e2e_fail "$5 at $1: $4 at radius $2, $3 degrees"
}

printf '[Main]\r\nAlarmOn=0\r\n' >"$TINDO_WINDIR/tindo.ini"
shoot three 03:00:45
# 3:00:45: minute hand to twelve, hour hand to three, second hand to nine,
# its tail to three over the hour hand.
for r in 20 70 130; do expect three "$r" 0 $WHITE "minute hand"; done
refuse three 137 0 $WHITE "minute hand past its length"
for r in 50 100; do expect three "$r" 90 $WHITE "hour hand"; done
refuse three 108 90 $WHITE "hour hand past its length"
for r in 15 30; do expect three "$r" 90 $YELLOW "second hand's tail"; done
for r in 20 80 130; do expect three "$r" 270 $YELLOW "second hand"; done
refuse three 100 180 $WHITE "nothing towards six"
refuse three 100 180 $YELLOW "nothing towards six"
[ "$(at three 0 0)" != $WHITE ] || e2e_fail "the centre is left bare"

printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n' >"$TINDO_WINDIR/tindo.ini"
shoot ten 10:08:30
# 10:08:30: hour hand at 304 degrees, minute at 48, second at 180 with its
# tail at twelve, the alarm hand at 225 with a green tip past 96 pixels.
for r in 40 90; do expect ten "$r" 304 $WHITE "hour hand"; done
for r in 40 90 125; do expect ten "$r" 48 $WHITE "minute hand"; done
for r in 40 90 125; do expect ten "$r" 180 $YELLOW "second hand"; done
expect ten 20 0 $YELLOW "second hand's tail"
tip=$(at ten 110 225)
red=$((16#${tip:0:2})) green=$((16#${tip:2:2})) blue=$((16#${tip:4:2}))
[ $green -ge 128 ] && [ $green -ge $((red + 64)) ] && [ $green -ge $((blue + 64)) ] ||
    e2e_fail "the alarm hand's tip is $tip, not green"
body=$(at ten 60 225)
[ "$body" = 000000 ] || e2e_fail "the alarm hand's body is $body, not black"
e2e_note "the hands stand at their angles in white, white and yellow; the alarm hand is black with a green tip"
