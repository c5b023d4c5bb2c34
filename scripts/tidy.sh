#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's own C++
# files, in a build folder of its own that exports the compile commands; fails
# on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v run-clang-tidy >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends clang-tidy
fi

build=build-tidy
scripts/setup.sh "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_UNITY_BUILD=OFF
# The layer probes are meant not to compile (tests/layers).
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' ':!tests/layers/*')
run-clang-tidy -quiet -p "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" "${files[@]}"
