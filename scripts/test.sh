#!/usr/bin/env bash
# Builds everything and runs the tests twice: optimised, and under the address and undefined-behaviour sanitizers.
# Then runs the fuzz targets, side by side, for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
for preset in release sanitize fuzz; do
  cmake --preset "$preset"
  cmake --build "build/$preset"
  ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 300
done
