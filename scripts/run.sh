#!/usr/bin/env bash
# Builds the headless runner and runs it with the given arguments (none: the demo game). Installs only
# what the runner needs; a build folder that scripts/test.sh configured keeps its tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh" runner >&2
if [[ -f "$root/build/release/CMakeCache.txt" ]]; then
  cmake -S "$root" --preset release >/dev/null
else
  cmake -S "$root" --preset release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$root/build/release" --target adventure >&2
exec "$root/build/release/adventure" "$@"
