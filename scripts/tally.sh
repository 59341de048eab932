# Counting tests across the stages of a run, so that the run ends with one
# line for all of them: "N passed, N failed", and ", N skipped" when some
# were skipped. Sourced by scripts/test and by each stage script.
#
#   . ./scripts/tally.sh
#   tally_start                     # a stage run on its own counts for itself
#   tally_stage COMMAND...          # one stage; it counts with tally_ctest / tally_add
#   tally_finish                    # the line, and the run's exit status
#
# Counts travel in the file $TINDO_TALLY, one line "PASSED FAILED SKIPPED"
# per batch of tests, so a stage that is a script of its own adds to the run
# that started it.

tally_start() {
    tally_failed_stage=0
    tally_owner=0
    if [ -z "${TINDO_TALLY:-}" ]; then
        TINDO_TALLY=$(mktemp "${TMPDIR:-/tmp}/tindo-tally.XXXXXX")
        export TINDO_TALLY
        tally_owner=1
        trap 'rm -f "$TINDO_TALLY"' EXIT
    fi
    tally_base=$(tally_failures)
}

# tally_add PASSED FAILED SKIPPED
tally_add() {
    echo "$1 $2 $3" >>"$TINDO_TALLY"
}

tally_failures() {
    awk '{ failed += $2 } END { print failed + 0 }' "$TINDO_TALLY"
}

# tally_ctest BUILD_DIR: runs BUILD_DIR's CTest suite, shows its output and
# counts it; returns ctest's status. Tests that skip themselves (and disabled
# ones) count as skipped; a test that could not run counts as failed, as
# ctest counts it.
tally_ctest() {
    tally_log=$(mktemp "${TMPDIR:-/tmp}/tindo-ctest.XXXXXX")
    { tally_rc=0
      (cd "$1" && ctest --output-on-failure --no-tests=error -j4 </dev/null) 2>&1 || tally_rc=$?
      echo "$tally_rc" >"$tally_log.status"; } | tee "$tally_log"
    tally_status=$(cat "$tally_log.status")
    # shellcheck disable=SC2046
    set -- $(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests* failed out of \([0-9]*\)$/\1 \2/p' "$tally_log") \
        "$(grep -cE '^[[:space:]]*[0-9]+ - .* \((Skipped|Disabled)\)$' "$tally_log")"
    if [ "$#" -eq 3 ]; then
        tally_add $(($2 - $1 - $3)) "$1" "$3"
    fi
    rm -f "$tally_log" "$tally_log.status"
    return "$tally_status"
}

# tally_stage COMMAND...: runs one stage to its end whatever the others did.
# A stage that fails without counting a failed test (its build broke, say)
# counts as one failed test, so that the last line never reads as a success.
tally_stage() {
    tally_before=$(tally_failures)
    tally_stage_status=0
    "$@" || tally_stage_status=$?
    if [ "$tally_stage_status" -ne 0 ]; then
        tally_failed_stage=1
        if [ "$(tally_failures)" -eq "$tally_before" ]; then
            echo "test: $* failed (exit $tally_stage_status) before any of its tests did" >&2
            tally_add 0 1 0
        fi
    fi
}

# tally_finish: prints the run's line when this script started the count,
# and ends the script: 0 only when none of its stages and none of the tests
# it counted failed.
tally_finish() {
    if [ "$tally_owner" -eq 1 ]; then
        awk '{ passed += $1; failed += $2; skipped += $3 }
             END { line = (passed + 0) " passed, " (failed + 0) " failed"
                   if (skipped > 0) line = line ", " skipped " skipped"
                   print line }' "$TINDO_TALLY"
    fi
    if [ "$tally_failed_stage" -ne 0 ] || [ "$(tally_failures)" -ne "$tally_base" ]; then
        exit 1
    fi
    exit 0
}
