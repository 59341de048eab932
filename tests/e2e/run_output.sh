#!/bin/bash
# e2e_run's output files are the new run's from the moment it returns: a
# name used again shows nothing of its earlier run, even to a look made at
# once (a test that waits for a line would otherwise take the earlier run's,
# as the Wine preview test once read an empty window handle under load).
. "$(dirname "$0")/../../scripts/e2e-lib.sh"

for ((i = 0; i < 20; i++)); do
    e2e_run again sh -c 'echo earlier; echo earlier >&2'
    e2e_wait_exit "$E2E_LAST_PID" 5
    e2e_run again sleep 0.1
    IFS= read -r out <"$E2E_TMP/again.out" || out=""
    IFS= read -r err <"$E2E_TMP/again.err" || err=""
    [ -z "$out$err" ] || e2e_fail "run $i: the second run's output still holds the first's ($out / $err)"
    e2e_wait_exit "$E2E_LAST_PID" 5
done
e2e_note "20 runs under one name: none showed the run before"
