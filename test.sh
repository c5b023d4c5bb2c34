#!/usr/bin/env bash
# Builds Quorbel with warnings as errors and runs every test. With --sanitize
# the build uses AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer and skips the benchmarks. With --tidy it runs
# clang-tidy's checks (.clang-tidy) over the project's files instead. With
# --fuzz it builds the libFuzzer target with clang instead and runs it for
# QUORBEL_FUZZ_SECONDS (default 60); a run past 10 seconds is a hang.
# With CI=true a test that ctest did not run fails the run.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
  --fuzz)
    command -v clang++ >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"; $sudo apt-get install -y -qq clang; }
    CXX=clang++ scripts/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_FUZZ=ON \
      -DQUORBEL_TESTS=OFF -DQUORBEL_BENCHMARKS=OFF
    mkdir -p build-fuzz/corpus
    export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
    exec build-fuzz/fuzz/report_line_fuzz -max_total_time="${QUORBEL_FUZZ_SECONDS:-60}" -timeout=10 \
      -max_len=4096 build-fuzz/corpus fuzz/corpus
    ;;
  --sanitize)
    build=build-sanitize
    scripts/setup.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_SANITIZE=ON -DQUORBEL_TESTS=ON \
      -DQUORBEL_BENCHMARKS=OFF -DQUORBEL_WERROR=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tidy)
    exec scripts/tidy.sh
    ;;
  *)
    build=build
    # The options ./run.sh leaves off in a fresh build folder.
    scripts/setup.sh "$build" -DCMAKE_BUILD_TYPE=Release -DQUORBEL_WERROR=ON -DQUORBEL_TESTS=ON -DQUORBEL_BENCHMARKS=ON
    ;;
esac

export QT_QPA_PLATFORM=offscreen
junit=$PWD/$build/ctest-results.xml
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --output-junit "$junit"
# Under CI a test that did not run (skipped for want of a tool, or disabled)
# fails the run: ctest counts it as passed.
if [ "${CI:-}" = true ]; then
  scripts/tests-not-run.sh "$junit"
fi
# The real screen reader and Wayland compositor, on the build that users run.
if [ "$build" = build ]; then
  scripts/check-screen-reader.sh "$build/src/app/quorbel"
  echo "Screen reader check passed"
  scripts/check-wayland.sh "$build/src/app/quorbel"
  echo "Wayland check passed"
fi
