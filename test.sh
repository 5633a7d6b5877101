#!/usr/bin/env bash
# Installs what is missing (test tools included), builds, and runs every test under a virtual X display: once as
# built for use, and once more with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWG_SANITIZE=ON > /dev/null
cmake --build build-sanitize -j"$(nproc)"

# A test that fails is run once more before it counts as failed: the end-to-end scripts each start their own X
# server, and once in a while (seen once, under the sanitizers) the program could not reach a server that had just
# answered. A real fault fails both times.
retry=(--repeat until-pass:2)
status=0
xvfb-run -a -s "-screen 0 800x600x24" ctest --test-dir build --output-on-failure -j1 "${retry[@]}" "$@" || status=1
# Under the sanitizers the long run covers ten minutes of the scene (four and a half greeting cycles, every wrap
# of its counters) instead of the hour, so that both suites fit in CI's time.
WG_LONG_RUN_MINUTES=10 xvfb-run -a -s "-screen 0 800x600x24" \
  ctest --test-dir build-sanitize --output-on-failure -j1 "${retry[@]}" "$@" || status=1

# The Windows build, cross-compiled with mingw-w64 and tested under Wine.
./tools/test-windows.sh || status=1
exit "$status"
