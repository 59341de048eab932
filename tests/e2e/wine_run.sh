#!/bin/bash
# cmake/wine-run, through which the Windows build's tests run under Wine:
# a run whose Wine died in the Linux loader while exiting, or failed before
# the program wrote a line, is made once more and only the second run
# counts; a program's own failure, or a second such death, stands as it is;
# the output's two streams stay apart. A script that keeps
# count of its runs stands in for Wine.
. "$(dirname "$0")/../../scripts/e2e-lib.sh"
here=$(cd "$(dirname "$0")/../.." && pwd)

# The stand-in: fake-wine COUNTER PLAN..., where the Nth word of the plan
# says what its Nth run does: ok, fail (status 1), loader (the loader's
# assertion and status 127) or silent (status 1 before any output).
cat >"$E2E_TMP/fake-wine" <<'FAKE'
#!/bin/sh
counter=$1
shift
runs=$(($(cat "$counter" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$counter"
shift $((runs - 1))
[ "${1:-ok}" = silent ] && exit 1
echo "out of run $runs"
echo "err of run $runs" >&2
case ${1:-ok} in
    ok) exit 0 ;;
    fail) exit 1 ;;
    loader) echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion \`ns != LM_ID_BASE || i == nloaded' failed!" >&2
            exit 127 ;;
esac
FAKE
chmod +x "$E2E_TMP/fake-wine"

# Each case: the plan, the status wanted, the runs wanted, the one line of
# standard output wanted.
while read -r name plan status runs out; do
    counter="$E2E_TMP/$name.runs"
    got=0
    "$here/cmake/wine-run" "$E2E_TMP/fake-wine" "$counter" ${plan//,/ } \
        >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" || got=$?
    [ "$got" = "$status" ] || e2e_fail "$name: status $got, not $status"
    [ "$(cat "$counter")" = "$runs" ] || e2e_fail "$name: $(cat "$counter") runs, not $runs"
    [ "$(cat "$E2E_TMP/$name.out")" = "${out//_/ }" ] || e2e_fail "$name: its output is not '${out//_/ }' alone"
    [ -z "$out" ] || grep -q "^err of run $runs\$" "$E2E_TMP/$name.err" ||
        e2e_fail "$name: the last run's errors are not on standard error"
    ! grep -q '^out of' "$E2E_TMP/$name.err" || e2e_fail "$name: standard output went to standard error"
done <<'CASES'
passes         ok             0   1 out_of_run_1
fails          fail           1   1 out_of_run_1
loader-then-ok loader,ok      0   2 out_of_run_2
loader-twice   loader,loader  127 2 out_of_run_2
loader-then-no loader,fail    1   2 out_of_run_2
silent-then-ok silent,ok      0   2 out_of_run_2
silent-twice   silent,silent  1   2
CASES
e2e_note "a run that Wine broke around the program is made once more, nothing else"
