#!/bin/bash
# On a machine without a sound card the alarm minute shows in colour, and
# standard error holds one line in Tindo's own words about it, whichever of
# SDL's sound drivers looked for a device: none of the sound libraries'
# own complaints (libasound's "ALSA lib ... cannot find card", PipeWire's
# missing configuration) reaches it. The card ALSA is sent to does not
# exist, and PulseAudio and PipeWire are pointed at sockets that do not, so
# a real sound card or sound server of the machine changes nothing.
# A sound device that cannot be opened (SDL's disk driver writing into a
# directory that does not exist) or that fails under the beep (writing
# into /dev/full) turns the alarm yellow too, and Tindo's one line says
# which. The alarm is set to the minute the saver starts in, so no clock is
# faked.
# Usage: no_sound_card.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

export TZ=UTC
export TINDO_WINDIR="$E2E_TMP/windows"
mkdir -p "$TINDO_WINDIR" "$E2E_TMP/runtime"
chmod 700 "$E2E_TMP/runtime"
e2e_start_x 640x480
silent_machine=(ALSA_CARD=TindoNoSuchCard PULSE_SERVER="unix:$E2E_TMP/no-pulse"
                PIPEWIRE_REMOTE="$E2E_TMP/no-pipewire" XDG_RUNTIME_DIR="$E2E_TMP/runtime")
said="tindo: there is no sound device to ring the alarm on; the alarm shows in colour instead"

# name, the sound driver's settings (none: any driver SDL finds), the line
cases=(
    any "" "$said"
    alsa "SDL_AUDIODRIVER=alsa" "$said"
    pulseaudio "SDL_AUDIODRIVER=pulseaudio" "$said"
    pipewire "SDL_AUDIODRIVER=pipewire" "$said"
    unopened "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/nonexistent/x"
    "tindo: the sound device could not be opened (Couldn't open /nonexistent/x); the alarm shows in colour instead"
    failing "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/full"
    "tindo: the sound device failed while ringing the alarm; the alarm shows in colour instead"
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    name=${cases[i]}
    # Far enough from the end of a minute that the alarm is still on when
    # the window shows.
    while [ "$(date +%S)" -ge 50 ]; do sleep 1; done
    printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=%d\r\nAlarmMins=%d\r\n' \
        $((10#$(date +%H) % 12)) $((10#$(date +%M))) >"$TINDO_WINDIR/tindo.ini"
    # shellcheck disable=SC2086 # the settings are words
    e2e_run "$name" env -u SDL_AUDIODRIVER "${silent_machine[@]}" ${cases[i + 1]} "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_window "$pid" >/dev/null
    e2e_wait_pixel "$E2E_TMP/$name.png" 5 5 FFD91B "the yellow alarm without a sound card ($name)"
    e2e_stop "$pid"
    e2e_forget "$pid"
    said_here=$(e2e_own_errors "$name")
    [ "$said_here" = "${cases[i + 2]}" ] ||
        e2e_fail "$name: standard error is not the one line Tindo says about the sound device: $said_here"
done
e2e_note "no sound card, or none that opens or plays: the alarm is yellow and only Tindo's own line says why"
