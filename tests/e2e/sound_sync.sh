#!/bin/bash
# A sound played without SND_ASYNC has been heard to its end when the call
# returns: the call lasts as long as the sound, the whole sound reaches the
# device, and the image the program frees at once is never read again
# (captured with SDL's disk audio driver).
# Needs $SYNC_SOUND_PROBE, the built tests/e2e/sync_sound_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 640x480
e2e_run probe "$SYNC_SOUND_PROBE"
e2e_wait_exit "$E2E_LAST_PID" 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
read -r _ result took < <(e2e_lines probe '^played ')
[ "$result" = 1 ] || e2e_fail "the sound was refused"
[ "$took" -ge 300 ] || e2e_fail "the call returned after $took ms, before the 300 ms sound had played"

# Silence (128) may come before the sound; then all 2400 samples of the
# ramp in order, then nothing but silence: never the 7s the block held once
# it was freed.
od -An -v -tu1 -w1 "$E2E_TMP/probe.raw" | awk '
    !started && $1 == 128 { next }
    { started = 1 }
    n < 2400 { want = 20 + int((n % 800) / 4); if ($1 != want) { printf "sample %d is %d, not %d\n", n, $1, want; bad = 1; exit } n++; next }
    $1 != 128 { printf "after the sound came %d\n", $1; bad = 1; exit }
    END { if (!bad && n < 2400) { printf "only %d samples of the sound\n", n; bad = 1 } exit bad }
' || e2e_fail "the captured sound is not the whole ramp followed by silence"
