#!/usr/bin/env bash
# Builds the headless runner and runs it with the given arguments (none: the demo game).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh" >&2
cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build/release" --target adventure >&2
exec "$root/build/release/adventure" "$@"
