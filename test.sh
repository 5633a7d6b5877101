#!/usr/bin/env bash
# Installs what is missing (test tools included), builds, and runs every test under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)"
xvfb-run -a -s "-screen 0 800x600x24" ctest --test-dir build --output-on-failure -j1 "$@"
