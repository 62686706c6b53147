#!/usr/bin/env bash
# Checks that includes run downward, then builds the optimised configuration and runs all its tests, but
# not the run of every benchmark: a contributor's loop of a few minutes, less where ccache has the
# compiles already.
#
# With --all, as CI runs it: the same with the benchmarks' run, then every other configuration with its
# tests, CMake's own -O3 Release flavour with GCC and with clang, and under the address and
# undefined-behaviour sanitizers; then the fuzz targets, side by side, for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") presets=(release) skip=(--label-exclude bench) ;;
  --all) presets=(release ordinary clang sanitize fuzz) skip=() ;;
  *) echo "usage: scripts/test.sh [--all]" >&2; exit 2 ;;
esac

scripts/setup.sh test
scripts/check_layers.sh
for preset in "${presets[@]}"; do
  cmake --preset "$preset" -DBUILD_TESTING=ON -DADVENTURE_REQUIRE_PEER=ON
  cmake --build "build/$preset"
  ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 300 \
    "${skip[@]}"
done
