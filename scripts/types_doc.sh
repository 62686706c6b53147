#!/usr/bin/env bash
# Checks that the type reference in docs/game_data.md is what `adventure types` prints, or with --write
# puts it there, and that the header it names for each type declares it. Takes the runner's path:
# scripts/types_doc.sh [--write] build/release/adventure
set -euo pipefail
write=false
if [[ "${1:-}" == --write ]]; then
  write=true
  shift
fi
runner=${1:?usage: types_doc.sh [--write] ADVENTURE}
root=$(dirname "$0")/..
doc=$root/docs/game_data.md
begin='<!-- The output of `adventure types` follows; scripts/types_doc.sh --write renews it. -->'
end='<!-- End of the output of `adventure types`. -->'

generated=$(mktemp)
trap 'rm -f "$generated" "$generated.doc"' EXIT
"$runner" types >"$generated"

# "### Name", then its purpose, then "Component, declared in `path`."
undeclared=0
while read -r name header; do
  if ! grep -qE "^ *(class|struct) ($name|\[\[[a-z]+\]\] $name)( |$|:|\{)" "$root/$header" 2>/dev/null; then
    echo "$header does not declare $name" >&2
    undeclared=1
  fi
done < <(awk '/^### / { name = $2 } /^(Component|Asset), declared in `/ { split($0, part, "`"); print name, part[2] }' "$generated")
if ((undeclared)); then exit 1; fi

if $write; then
  awk -v begin="$begin" -v end="$end" -v generated="$generated" '
    $0 == begin { print; print ""; while ((getline line < generated) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping' "$doc" >"$generated.doc"
  mv "$generated.doc" "$doc"
  exit 0
fi

awk -v begin="$begin" -v end="$end" '
  $0 == end { inside = 0 }
  inside && !first { first = 1; if ($0 == "") next }
  inside
  $0 == begin { inside = 1 }' "$doc" >"$generated.doc"
if ! diff -u "$generated.doc" "$generated" >&2; then
  echo "docs/game_data.md and \`adventure types\` differ; renew it with scripts/types_doc.sh --write $runner" >&2
  exit 1
fi
