#!/usr/bin/env bash
# Installs whichever Debian packages of a set are missing: "runner" (the default) for building and
# playing the runner, "test" for that and the tests, benchmarks and fuzzers. The lists are in packages/.
set -euo pipefail
lists=$(dirname "$0")/packages

case "${1:-runner}" in
  runner) files=("$lists/runner.txt") ;;
  test) files=("$lists/runner.txt" "$lists/test.txt") ;;
  *) echo "usage: setup.sh [runner|test]" >&2; exit 2 ;;
esac

missing=()
for package in $(sed 's/#.*//' "${files[@]}"); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0

if ((EUID != 0)) || ! command -v apt-get >/dev/null; then
  echo "The build needs these Debian packages. Install them, then try again:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
