#!/bin/bash
# The test run's own judges: under-wine passes a GoogleTest program only on
# its summary line, so one that never ran (wine64 without 32-bit Wine exits 0
# without running a 32-bit program) fails, and starts once more one that
# failed before its first line; can-run-32bit refuses, with a reason, a
# loader that does not run a 32-bit program.
# Usage: test_runner_test.sh SOURCE_DIR BIN_DIR
set -uo pipefail
src=$1 bin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 passed=0

expect() {  # name, expected exit code ("nonzero" for any but 0), text the output must hold, command...
  local name=$1 want=$2 text=$3; shift 3
  "$@" >"$work/out" 2>&1
  local rc=$?
  local ok=1
  if [ "$want" = nonzero ]; then [ $rc -ne 0 ] || ok=0; else [ $rc -eq "$want" ] || ok=0; fi
  [ -z "$text" ] || grep -q -F "$text" "$work/out" || ok=0
  if [ $ok = 1 ]; then
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
    echo "FAILED $name: exit code $rc (wanted $want), output:"
    sed 's/^/  | /' "$work/out"
  fi
}

judged() { ZANVO_JUDGE=gtest "$src/tests/under-wine" "$@"; }
plain() { env -u ZANVO_JUDGE "$src/tests/under-wine" "$@"; }

expect "a passing test program passes" 0 "[  PASSED  ] 1 test." \
  judged "$bin/common_tests.exe" --gtest_filter=CiString.ComparisonsIgnoreCase
# A test program that failed before its first line of tests is taken for
# one Wine could not start: it runs once more, and its code stays.
expect "a failing program keeps its exit code" 3 "Wine did not start it; once more" \
  judged "$bin/exit_code_helper.exe" --code 3
expect "a test program that exits 0 without its summary fails" nonzero "without a test summary: it never ran" \
  judged "$bin/exit_code_helper.exe" --code 0
expect "any other program is judged by its exit code" 0 "" \
  plain "$bin/exit_code_helper.exe" --code 0
expect "its exit code passes through" 3 "" \
  plain "$bin/exit_code_helper.exe" --code 3

expect "a loader that runs nothing is refused" 1 "Wine did not run the 32-bit exit_code_helper.exe (exit code 0" \
  "$src/tests/can-run-32bit" "$bin" "$work/report" /bin/true
grep -q "cannot run the 32-bit programs" "$work/report" || { echo "FAILED: no reason in the report"; failures=$((failures + 1)); }
expect "a missing loader is refused" 1 "is missing" \
  "$src/tests/can-run-32bit" "$bin" "$work/report" /nonexistent/wine64
expect "this machine runs them" 0 "32-bit Windows programs run here" \
  "$src/tests/can-run-32bit" "$bin" "$work/report"
[ ! -e "$work/report" ] || { echo "FAILED: a report where the check passed"; failures=$((failures + 1)); }

echo "$passed passed, $failures failed"
[ $failures -eq 0 ]
