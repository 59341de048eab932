#!/bin/bash
# The program configures without GoogleTest and Google Benchmark: the saver
# and the end-to-end tests remain, the headless suites and the benchmarks
# are left out with a word about it, and TINDO_TESTS=OFF / TINDO_BENCH=OFF
# leave them out by choice; the program built alone brings what its install
# needs. Configured only, into scratch directories.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
source=$(cd "$(dirname "$0")/../.." && pwd)

# configure NAME ARGUMENTS...: configures into $E2E_TMP/NAME; prints the
# build's target names.
configure() {
    local name=$1
    shift
    cmake -S "$source" -B "$E2E_TMP/$name" "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" ||
        e2e_fail "$name: cannot configure: $(tail -n 5 "$E2E_TMP/$name.err")"
    cmake --build "$E2E_TMP/$name" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p'
}

targets=$(configure without -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
grep -qx tindo <<<"$targets" || e2e_fail "without the test libraries there is no tindo to build"
grep -qx window_probe <<<"$targets" || e2e_fail "without GoogleTest the end-to-end programs are gone too"
! grep -qE '^(test_|bench_)' <<<"$targets" || e2e_fail "suites that need the missing libraries remain: $targets"
grep -q 'GoogleTest not found: the headless test suites are left out' "$E2E_TMP/without.out" ||
    e2e_fail "the missing GoogleTest is not mentioned"
grep -q 'Google Benchmark not found: the benchmarks are left out' "$E2E_TMP/without.out" ||
    e2e_fail "the missing Google Benchmark is not mentioned"
registered=$(cd "$E2E_TMP/without" && ctest -N)
grep -q 'e2e\.no_display$' <<<"$registered" || e2e_fail "the end-to-end tests are not registered"

targets=$(configure off -DTINDO_TESTS=OFF -DTINDO_BENCH=OFF)
grep -qx tindo <<<"$targets" || e2e_fail "with TINDO_TESTS=OFF there is no tindo to build"
! grep -qE '^(test_|bench_|window_probe$)' <<<"$targets" || e2e_fail "TINDO_TESTS=OFF still builds tests: $targets"
[ ! -e "$E2E_TMP/off/CTestTestfile.cmake" ] || e2e_fail "TINDO_TESTS=OFF still registers tests"
! grep -q 'not found' "$E2E_TMP/off.out" || e2e_fail "libraries that were not asked for are looked for"
# Building the program alone (scripts/run) makes the compressed man page and
# change log too, so that `cmake --install` finds all it installs. make's
# dry run lists what the target would do without building it (going on
# past the steps that need programs it has not built).
dry_run=$(cmake --build "$E2E_TMP/off" --target tindo -- -n -k 2>&1 || true)
grep -q 'gzip -9n' <<<"$dry_run" ||
    e2e_fail "building only the program leaves out the compressed man page that cmake --install needs"
e2e_note "configures without GoogleTest and Google Benchmark, and with TINDO_TESTS / TINDO_BENCH off"
