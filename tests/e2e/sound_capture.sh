#!/bin/bash
# A looping sound reaches the sound device sample for sample, again and
# again, until the program ends (captured with SDL's disk audio driver).
# Without any sound device the sound is refused and the program runs on.
# Needs $WINDOW_PROBE, the built tests/e2e/window_probe.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

e2e_start_x 640x480
e2e_run probe "$WINDOW_PROBE" sound
pid=$E2E_LAST_PID
e2e_wait_line probe '^sound 1$'
e2e_wait_line probe '^ready '

# The ramp lasts 0.1 s; wait for at least three rounds of it.
raw="$E2E_TMP/probe.raw"
for _ in $(seq 100); do
    [ "$(stat -c %s "$raw" 2>/dev/null || echo 0)" -ge 2400 ] && break
    sleep 0.05
done
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"

# The device may hand out silence (128) before the sound starts; from the
# first other sample on, every sample is 20 + (its place in the 800-sample
# round) / 4.
od -An -v -tu1 -w1 "$raw" | awk '
    !started && $1 == 128 { next }
    { started = 1; i = n++; want = 20 + int((i % 800) / 4) }
    $1 != want { printf "sample %d is %d, not %d\n", i, $1, want; bad = 1; exit }
    END { if (!bad && n < 1600) { printf "only %d samples\n", n; bad = 1 } exit bad }
' || e2e_fail "the captured sound is not the looped ramp"

e2e_run silent env SDL_AUDIODRIVER=none "$WINDOW_PROBE" sound
pid=$E2E_LAST_PID
e2e_wait_line silent '^sound 0$'
e2e_wait_line silent '^ready '
e2e_signal_and_wait "$pid" TERM
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS without a sound device"
