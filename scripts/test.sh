#!/usr/bin/env bash
# Checks that includes run downward, then builds everything and runs the tests: optimised, in CMake's own
# -O3 Release flavour with GCC and with clang, and under the address and undefined-behaviour sanitizers.
# Then runs the fuzz targets, side by side, for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
scripts/check_layers.sh
for preset in release ordinary clang sanitize fuzz; do
  cmake --preset "$preset" -DBUILD_TESTING=ON -DADVENTURE_REQUIRE_PEER=ON
  cmake --build "build/$preset"
  ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 300
done
