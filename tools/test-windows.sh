#!/usr/bin/env bash
# The Windows section of the test suite: the Windows build made by tools/build-windows.sh, its tests run by CTest
# under Wine. Skipped, with a message, only where the cross toolchain cannot be installed; under CI it then fails.
# Arguments go to CTest (for example -R resources).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build-windows
export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all

status=0
./tools/build-windows.sh || status=$?
if ((status == 77)); then
  if [[ -n ${CI:-} ]]; then
    echo "test-windows: the cross toolchain could not be installed, and CI must run the Windows tests" >&2
    exit 1
  fi
  echo "test-windows: SKIPPED, the cross toolchain (mingw-w64, Wine) could not be installed on this machine"
  exit 0
fi
((status == 0)) || exit "$status"

# One Wine server for the whole run: without it every test program pays about 2.5 s for a server of its own.
# (One may be running already, left by a run that was cut short: it is this build's own, and used and ended too.)
# Wine's services start with the first program and live as long as the server; started here, they hold
# /dev/null open rather than the output pipe of the first test, which CTest would otherwise wait on forever.
wineserver -p 2> /dev/null || true
wineboot > /dev/null 2>&1
stop_server() {
  wineserver -k || true
  wineserver -w
}
trap stop_server EXIT
ctest --test-dir "$build" --output-on-failure "$@"
