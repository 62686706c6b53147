#!/usr/bin/env bash
# Fails on an include that runs upward. The floors, lowest first, are in engine/README.md: the engine's
# services, the engine's frame driver (engine/world), then core, interaction, control, frontend, scene,
# platform and app.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | awk '
  function floor(path) {
    if (path ~ /^engine\/world\//) return 1
    if (path ~ /^engine\//) return 0
    if (path ~ /^core\//) return 2
    if (path ~ /^interaction\//) return 3
    if (path ~ /^control\//) return 4
    if (path ~ /^frontend\//) return 5
    if (path ~ /^scene\//) return 6
    if (path ~ /^platform\//) return 7
    if (path ~ /^app\//) return 8
    return -1
  }
  {
    file = $0
    own = floor(file)
    if (own < 0) next
    line = 0
    while ((getline text < file) > 0) {
      ++line
      if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      included = text
      sub(/^[^"]*"/, "", included)
      sub(/".*/, "", included)
      if (floor(included) > own) {
        printf "%s:%d: includes %s, which sits on a higher floor\n", file, line, included
        ++faults
      }
    }
    close(file)
  }
  END {
    if (faults) {
      printf "%d upward includes; engine/README.md says how a lower layer reaches a higher one\n", faults
      exit 1
    }
  }' >&2
