#!/usr/bin/env bash
# Names each test that ctest did not run (skipped, disabled) in its JUnit
# results and fails when there is one; passes when every test ran.
# Usage: scripts/tests-not-run.sh path/to/results.xml
set -euo pipefail

[ -s "$1" ] || { echo "tests-not-run: no test results in $1" >&2; exit 2; }
not_run=$(grep -o '<testcase name="[^"]*"[^>]*status="[^"]*"' "$1" |
  grep -v -e 'status="run"' -e 'status="fail"' | sed 's/^<testcase name="\([^"]*\)".*status="\([^"]*\)"$/\1 (\2)/' || true)
if [ -n "$not_run" ]; then
  echo "These tests did not run, which CI does not allow; scripts/setup.sh installs what they need:" >&2
  echo "$not_run" >&2
  exit 1
fi
