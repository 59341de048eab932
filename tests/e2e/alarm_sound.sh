#!/bin/bash
# In the alarm minute the beep loops on the sound device: four bursts of
# 2048 Hz a second, sample for sample the same each second, and silence from
# the first frame of the next minute while the saver runs on (captured with
# SDL's disk audio driver; the wall clock set by faketime).
# Usage: alarm_sound.sh TINDO
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1

export TZ=UTC
mkdir -p "$TINDO_WINDIR"
printf '[Main]\r\nAlarmOn=1\r\nAlarmHrs=7\r\nAlarmMins=30\r\n' >"$TINDO_WINDIR/tindo.ini"
e2e_start_x 800x600

# Five seconds before the minute ends.
e2e_run_at saver "@2026-12-20 07:30:55" "$tindo" /s
pid=$E2E_LAST_PID
e2e_wait_window "$pid" >/dev/null
raw="$E2E_TMP/saver.raw"
sleep 6.5
kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended with the alarm"
size=$(stat -c %s "$raw" 2>/dev/null || echo 0)
sleep 1
[ "$(stat -c %s "$raw")" = "$size" ] || e2e_fail "the sound goes on after the alarm minute"
e2e_stop "$pid"
e2e_forget "$pid"

# From the first sounding sample on: every sample outside the four bursts of
# each second is silence, each burst sounds, the second after repeats the one
# before exactly, a burst holds about 147 cycles (2048 Hz for 72 ms), and the
# sound lasts no more than the 5 seconds left of the minute.
od -An -v -tu1 -w1 "$raw" | awk '
    BEGIN { split("0 2756 5513 8269", starts, " ") }
    !begun && $1 == 128 { next }
    { begun = 1; s[n++] = $1 }
    END {
        if (n < 2 * 22050) { printf "only %d samples of sound\n", n; exit 1 }
        last = 0
        for (i = 0; i < n; i++) if (s[i] != 128) last = i
        if (last > 5.5 * 22050) { printf "sound for %.1f s, past the minute\n", last / 22050; exit 1 }
        for (i = 0; i < n; i++) {
            p = i % 22050; inside = 0
            for (k = 1; k <= 4; k++) if (p >= starts[k] - 1 && p < starts[k] + 1588) { inside = k; break }
            if (!inside && s[i] != 128) { printf "sample %d (%d into its second) is %d, not silence\n", i, p, s[i]; exit 1 }
            if (inside && i < 22050 && s[i] != 128) sounding[inside]++
        }
        for (k = 1; k <= 4; k++) if (sounding[k] < 1400) { printf "burst %d has %d sounding samples\n", k, sounding[k]; exit 1 }
        for (i = 0; i + 22050 < n && i + 22050 <= last; i++)
            if (s[i] != s[i + 22050]) { printf "sample %d differs from the one a second later\n", i; exit 1 }
        if (last < 2 * 22050) { printf "the loop played only %.1f s\n", last / 22050; exit 1 }
        for (i = 1; i < 1588; i++) if (s[i - 1] < 128 && s[i] >= 128) cycles++
        if (cycles < 140 || cycles > 150) { printf "%d cycles in a burst, not about 147\n", cycles; exit 1 }
    }' || e2e_fail "the captured sound is not the looped beep"
e2e_note "the alarm minute loops the four-beep second at 2048 Hz, and the next minute is silent"
