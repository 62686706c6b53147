#!/usr/bin/env bash
# Builds the tests under ThreadSanitizer and runs those of code that other threads call into: the main-thread
# queue, the Java side, the console toolkit and its rankings, the on-screen message log, and the navigation
# bakes, whose tiles are baked on the task pool (scripts/tsan_suppressions.txt). Not part of
# scripts/test.sh, as the build takes long.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset tsan -DBUILD_TESTING=ON > /dev/null
cmake --build build/tsan --target adventure_tests -j4
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan_suppressions.txt" build/tsan/tests/adventure_tests \
  --gtest_filter='MainThread*:Java*:ConsoleToolkit*:ConsoleRankings*:ConsoleServicesTest*:MessageLog.*:NavMesh*'
