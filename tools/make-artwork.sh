#!/bin/sh
# make-artwork.sh -- builds the artwork generator (tools/artgen, needs libcairo2-dev and fonts-liberation2) and
# draws every picture of the program into resources/ again (the icon set into resources/icons/); the output
# is deterministic.
# With a folder as argument it also writes PNG previews there (contact sheet, whole-frame composites).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build-tools/artgen"
cmake -S "$repo/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
if [ $# -gt 0 ]; then
  mkdir -p "$1"
  "$build/artgen" "$repo/resources" "$1"
else
  "$build/artgen" "$repo/resources"
fi
