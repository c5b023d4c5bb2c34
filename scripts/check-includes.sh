#!/usr/bin/env bash
# Refuses an #include whose path climbs with "..": from a file's own folder,
# or through the link of an include folder, it reaches headers that the
# target's include folders keep out of its sight (cmake/QuorbelHeaders.cmake).
# With FILE... it checks those files, with --cached what git has staged, and
# with nothing every C++ file of the checkout, untracked ones included.
set -euo pipefail
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?\.\.(/|[">])'
status=0
case "${1:-}" in
  --cached) matches=$(git grep --cached -nE "$pattern" -- '*.h' '*.cpp') || status=$? ;;
  "") matches=$(git -C "$(dirname "$0")/.." grep --untracked -nE "$pattern" -- '*.h' '*.cpp') || status=$? ;;
  *) matches=$(grep -nHE "$pattern" "$@") || status=$? ;;
esac
# grep's status 1 is "no line matched"; above 1, it could not read.
[ "$status" -eq 1 ] && exit 0
[ "$status" -eq 0 ] || exit "$status"
echo "$matches" >&2
echo "check-includes: an include climbs with \"..\"; name the header by its folder, as \"engine/run_outcome.h\"" >&2
exit 1
