#!/usr/bin/env bash
# Fails when a test that ctest lists in the build folder $1 has a name that
# can differ from one build to the next or says nothing: a parameter's printed
# value ("# GetParam() = ...", raw bytes "N-byte object <...>"), a bare index
# for a name (".../3"), or a byte outside printable ASCII.
set -euo pipefail
build_dir=${1:?usage: check-test-names.sh BUILD_DIR}
names=$(ctest --test-dir "$build_dir" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "check-test-names: ctest lists no tests in $build_dir" >&2; exit 1; }
bad=$(LC_ALL=C grep -E 'GetParam|-byte object <|/[0-9]+$|[^ -~]' <<<"$names" || true)
if [ -n "$bad" ]; then
  echo "check-test-names: give these parameterized tests a readable name (a name generator):" >&2
  echo "$bad" >&2
  exit 1
fi
