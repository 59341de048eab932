#!/bin/bash
# The test command's last line counts every stage together ("N passed, N
# failed", ", N skipped" when some skipped), later stages run and are counted
# after an earlier one failed, a stage that breaks before its tests counts as
# a failure, and the exit status fails whenever anything did. Real CTest
# suites stand in for the build directories.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
here=$(cd "$(dirname "$0")/../.." && pwd)

# suite NAME TEST...: a CTest suite in $E2E_TMP/NAME whose tests are named
# after what they do: pass, fail, skip (status 77) or missing (no program).
suite() {
    local name=$1 test
    shift
    mkdir -p "$E2E_TMP/$name"
    {
        echo "cmake_minimum_required(VERSION 3.20)"
        echo "project($name NONE)"
        echo "enable_testing()"
        for test in "$@"; do
            case $test in
                pass*) echo "add_test(NAME $test COMMAND true)" ;;
                fail*) echo "add_test(NAME $test COMMAND false)" ;;
                skip*) echo "add_test(NAME $test COMMAND sh -c \"exit 77\")"
                       echo "set_tests_properties($test PROPERTIES SKIP_RETURN_CODE 77)" ;;
                missing*) echo "add_test(NAME $test COMMAND $E2E_TMP/no-such-program)" ;;
            esac
        done
    } >"$E2E_TMP/$name/CMakeLists.txt"
    cmake -S "$E2E_TMP/$name" -B "$E2E_TMP/$name/build" >/dev/null || e2e_fail "cannot configure the suite $name"
}
suite green pass1 pass2 skip1
suite allgreen pass1 pass2 pass3
suite red pass1 fail1 missing1 skip1

# A stage that is a script of its own, as scripts/test-sanitized is: it
# counts for itself when run alone and adds to the run that started it.
cat >"$E2E_TMP/stage" <<STAGE
#!/bin/sh
set -eu
cd "$here"
. ./scripts/tally.sh
tally_start
tally_stage tally_ctest "\$1"
tally_add "\$2" "\$3" 0
tally_finish
STAGE
chmod +x "$E2E_TMP/stage"

# run NAME STAGES...: a run made of these stages (each a command, words
# split at blanks), its output in $E2E_TMP/NAME.out and status in E2E_STATUS.
run() {
    local name=$1 stage
    shift
    {
        echo "set -u"
        echo "cd '$here'"
        echo ". ./scripts/tally.sh"
        echo "tally_start"
        for stage in "$@"; do echo "tally_stage $stage"; done
        echo "tally_finish"
    } >"$E2E_TMP/$name.sh"
    E2E_STATUS=0
    env -u TINDO_TALLY sh "$E2E_TMP/$name.sh" >"$E2E_TMP/$name.out" 2>&1 </dev/null || E2E_STATUS=$?
}

# check NAME STATUS LAST: the run ended with STATUS (0, or "failed" for any
# other) and its last line is LAST, the only line of its kind.
check() {
    local last
    last=$(tail -n 1 "$E2E_TMP/$1.out")
    [ "$last" = "$3" ] || e2e_fail "$1: the last line is '$last', not '$3'"
    [ "$(grep -cE '^[0-9]+ passed, [0-9]+ failed' "$E2E_TMP/$1.out")" = 1 ] || e2e_fail "$1: more than one count"
    if [ "$2" = 0 ]; then
        [ "$E2E_STATUS" = 0 ] || e2e_fail "$1: ended with $E2E_STATUS, not 0"
    else
        [ "$E2E_STATUS" != 0 ] || e2e_fail "$1: ended with 0 although something failed"
    fi
}

run green "tally_ctest $E2E_TMP/green/build" "tally_ctest $E2E_TMP/allgreen/build"
check green 0 "5 passed, 0 failed, 1 skipped"
run allgreen "tally_ctest $E2E_TMP/allgreen/build"
check allgreen 0 "3 passed, 0 failed"
# A test that could not run is a failure, as ctest counts it; the stages
# after the failing one still run.
run red "tally_ctest $E2E_TMP/red/build" "tally_ctest $E2E_TMP/green/build"
check red failed "3 passed, 2 failed, 2 skipped"
run broken "false" "tally_ctest $E2E_TMP/allgreen/build"
check broken failed "3 passed, 1 failed"
grep -q '^test: false failed (exit 1) before any of its tests did$' "$E2E_TMP/broken.out" ||
    e2e_fail "a stage that broke before its tests is not named"
# Stage scripts: their own counts go into the run's line; a failure in an
# earlier stage does not fail a later stage that passed, nor hide its count.
run nested "tally_ctest $E2E_TMP/red/build" "$E2E_TMP/stage $E2E_TMP/allgreen/build 4 0"
check nested failed "8 passed, 2 failed, 1 skipped"
run nested-red "$E2E_TMP/stage $E2E_TMP/allgreen/build 1 1" "tally_ctest $E2E_TMP/green/build"
check nested-red failed "6 passed, 1 failed, 1 skipped"
E2E_STATUS=0
env -u TINDO_TALLY "$E2E_TMP/stage" "$E2E_TMP/green/build" 1 0 >"$E2E_TMP/alone.out" 2>&1 </dev/null || E2E_STATUS=$?
check alone 0 "3 passed, 0 failed, 1 skipped"
e2e_note "the last line counts every stage; any failure fails the run"
