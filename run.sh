#!/usr/bin/env bash
# Builds Quorbel and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release
exec build/src/app/quorbel
