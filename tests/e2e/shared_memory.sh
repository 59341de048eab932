#!/bin/bash
# The shared memory that carries the saver's screen to the X server is the
# user's alone and never outlives the saver. At 1920 x 1080 (SDL's window
# surface) and 3840 x 2160 (that surface and the scaled rows of our own),
# every segment the saver's process made has mode 600 while it runs, and
# user nobody cannot attach one, though it can attach a segment left open
# on purpose. Killed with SIGKILL at random moments, start-up included,
# the saver leaves none behind. An X server of another user cannot attach
# the segments: the saver draws all the same.
# Usage: shared_memory.sh TINDO; needs $SHM_ATTACH_PROBE.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
tindo=$1
kills=12

as_nobody=()
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    as_nobody=(runuser -u nobody --)
    chmod 755 "$E2E_TMP"
    e2e_share_sanitizer_files
    install -m 755 "$SHM_ATTACH_PROBE" "$E2E_TMP/probe"
else
    e2e_note "not root: the tries as user nobody and the X server of another user are left out"
fi

# segments PID: "ID MODE" of each segment the process made.
segments() {
    local ids
    ids=$(ipcs -m -p | awk -v pid="$1" '$3 == pid { print $1 }')
    [ -n "$ids" ] || return 0
    ipcs -m | awk -v ids=" $(echo $ids) " 'index(ids, " " $2 " ") { print $2, $4 }'
}

# wait_segments PID COUNT: until the process has made COUNT segments.
wait_segments() {
    local tries=100
    until [ "$(segments "$1" | wc -l)" -ge "$2" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "the saver made fewer than $2 shared-memory segments: $(segments "$1")"
        sleep 0.05
    done
}

# wait_none_left PID WHAT: until no segment the process made is left.
wait_none_left() {
    local tries=60
    until [ -z "$(segments "$1")" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || e2e_fail "$2: segments left behind: $(segments "$1")"
        sleep 0.05
    done
}

if [ ${#as_nobody[@]} -gt 0 ]; then
    e2e_run open "$E2E_TMP/probe" open
    e2e_wait_line open '^segment '
    open_id=$(cut -d' ' -f2 "$E2E_TMP/open.out")
    [ "$("${as_nobody[@]}" "$E2E_TMP/probe" "$open_id")" = "attached $open_id" ] ||
        e2e_fail "user nobody cannot attach even a segment of mode 777: the tries below would prove nothing"
fi

for size in 1920x1080 3840x2160; do
    e2e_start_x "$size"
    want=1
    [ "$size" = 3840x2160 ] && want=2
    e2e_run "saver-$size" "$tindo" /s
    pid=$E2E_LAST_PID
    e2e_wait_screen "${size%x*}" "${size#*x}" "" "the saver at $size"
    wait_segments "$pid" "$want"
    made=$(segments "$pid")
    if echo "$made" | awk '$2 != 600 { bad = 1 } END { exit !bad }'; then
        e2e_fail "$size: a segment of the saver's is not of mode 600: $made"
    fi
    if [ ${#as_nobody[@]} -gt 0 ]; then
        # shellcheck disable=SC2046 # one argument per segment id
        tried=$("${as_nobody[@]}" "$E2E_TMP/probe" $(echo "$made" | cut -d' ' -f1))
        if echo "$tried" | grep -q '^attached'; then
            e2e_fail "$size: user nobody attached a segment of the saver's: $tried"
        fi
    fi
    e2e_stop "$pid"
    e2e_forget "$pid"
    wait_none_left "$pid" "$size, after SIGTERM"
    e2e_note "$size: $(echo "$made" | wc -l) segments, each of mode 600${as_nobody:+, none attached by nobody}"

    for run in $(seq "$kills"); do
        e2e_run "killed-$size-$run" "$tindo" /s
        pid=$E2E_LAST_PID
        # From the program's first instructions to well into its frames.
        sleep "0.$(printf '%03d' $((RANDOM % 600)))"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        e2e_forget "$pid"
        wait_none_left "$pid" "$size, SIGKILL in run $run"
    done
    e2e_note "$size: $kills runs killed at random moments in their first 0.6 s left no segment behind"
done

if [ ${#as_nobody[@]} -gt 0 ]; then
    for size in 1920x1080 3840x2160; do
        E2E_XVFB_AS="${as_nobody[*]}" e2e_start_x "$size"
        e2e_run "other-user-$size" "$tindo" /s
        pid=$E2E_LAST_PID
        e2e_wait_screen "${size%x*}" "${size#*x}" "" "the saver at $size on an X server of user nobody"
        [ -z "$(segments "$pid")" ] || e2e_fail "$size: segments kept that the server refused: $(segments "$pid")"
        e2e_stop "$pid"
        e2e_forget "$pid"
        [ ! -s "$E2E_TMP/other-user-$size.err" ] || e2e_fail "$size: the refused segments were reported"
    done
    e2e_note "on an X server of user nobody the saver draws at both sizes without shared memory"
fi
