#!/bin/sh
# make-music.sh -- builds the module writer and writes resources/music.xm again (the output is deterministic).
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build-tools/xmwriter"
cmake -S "$repo/tools/xmwriter" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
"$build/xmwriter" "$repo/resources/music.xm"
