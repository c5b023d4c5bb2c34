#!/usr/bin/env bash
# Installs what the program's build and its window need, builds the program
# and its window library, and opens the window. A fresh build folder leaves
# the tests and benchmarks out (./test.sh builds them); one that ./test.sh
# configured keeps its options.
set -euo pipefail
cd "$(dirname "$0")"
options=(-DCMAKE_BUILD_TYPE=Release)
[ -f build/CMakeCache.txt ] || options+=(-DQUORBEL_TESTS=OFF -DQUORBEL_BENCHMARKS=OFF)
scripts/setup.sh --program build "${options[@]}"
exec build/src/app/quorbel
