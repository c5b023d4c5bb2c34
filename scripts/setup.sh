#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds
# into the folder given as $1 with the CMake options that follow. With
# --program first (./run.sh) it installs only what the program's build and
# its window need and builds only the program and its window library.
set -euo pipefail

program_only=false
if [ "${1:-}" = --program ]; then
  program_only=true
  shift
fi

# The program's build and its window at run time.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libpari-dev libreadline-dev
          fonts-liberation2 libqt6svg6)
# The tests, the benchmarks and the package's checks, besides.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev fonts-dejavu-core qt6-base-private-dev
               appstream desktop-file-utils dpkg-dev file
               orca espeak-ng xvfb at-spi2-core dbus-daemon procps python3-gi gir1.2-atspi-2.0
               xdotool openbox
               weston qt6-wayland lintian libflint-dev parallel)
$program_only || packages+=("${test_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=$1
shift
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$(dirname "$0")/.." -B "$build_dir" "$@"
if $program_only; then
  cmake --build "$build_dir" -j "$jobs" --target quorbel
else
  cmake --build "$build_dir" -j "$jobs"
fi
