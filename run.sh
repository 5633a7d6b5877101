#!/usr/bin/env bash
# Installs what is missing, makes a release build and runs the demo; with no display, records a clip of it instead.
#   ./run.sh --web   builds the web page instead, says where it is, and opens it in the system's browser if any.
set -euo pipefail
cd "$(dirname "$0")"

if (($# > 0)); then
  [[ $# == 1 && $1 == --web ]] || { echo "usage: $0 [--web]" >&2; exit 2; }
  ./tools/build-web.sh
  page="$PWD/build-web/wintergreet.html"
  echo "The page is at: $page (open it in a browser; it is the whole demo in one file, to send as it is)"
  # xdg-open hands the page to the browser the desktop chose; without a desktop there is nothing to open it on. With
  # a display but no desktop it runs a browser itself until that is closed: it is started on its own, not waited
  # for, and holds none of this script's output open.
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && command -v xdg-open > /dev/null; then
    setsid xdg-open "$page" < /dev/null > /dev/null 2>&1 &
    echo "Opening it in the browser."
  fi
  exit 0
fi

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
