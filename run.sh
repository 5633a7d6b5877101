#!/usr/bin/env bash
# Installs what is missing, makes a release build and runs the demo; with no display, records a clip of it instead.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  # Nothing to show the demo on (a server, a remote shell, CI): record it offscreen instead of failing.
  clip="$PWD/build/wintergreet-30s.mp4"
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): recording a 30-second clip of the demo instead."
  cmake --build build -j"$(nproc)" --target wintergreet-capture
  ./build/wintergreet-capture --seconds 30 --output "$clip" > /dev/null
  echo "The clip is at: $clip"
  exit 0
fi

cmake --build build -j"$(nproc)" --target wintergreet
exec ./build/wintergreet
