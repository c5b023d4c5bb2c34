#!/usr/bin/env bash
# Formats the project's C++ files with .clang-format. With --check it changes
# nothing and fails, naming each file and line, when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends clang-format
fi

mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.cpp')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}" ||
    { echo "format check failed: run scripts/format.sh to format these files, then commit them" >&2; exit 1; }
else
  clang-format -i "${files[@]}"
fi
