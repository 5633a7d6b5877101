#!/usr/bin/env bash
# The Windows section of the test suite: the Windows build made by tools/build-windows.sh, its tests run by CTest
# under Wine on a private X display. Skipped, with a message, only where the cross toolchain cannot be installed;
# under CI it then fails. Arguments go to CTest (for example -R resources).
#
# The tests run on three screens in turn, because Xvfb has one mode, its own size: 1024 x 768 for everything but
# the labels screen800 and screen1920 (where the switch to 800 x 600 is refused), then 800 x 600 for the label
# screen800 (where it succeeds), then 1920 x 1440 for screen1920 (room for windows scaled to 200 %). A Wine
# server keeps the display it started on, so each screen has a server of its own.
set -euo pipefail
# Debian's Wine 8 comes without its preloader, so nothing holds the fixed addresses Wine needs (the shared user
# data page at 0x7ffe0000) before the process is laid out: with a randomised layout about one Wine start in
# 500 finds the place taken and ends at once with exit code 1 ("failed to map the shared user data", shown
# only when WINEDEBUG lets errors through). Every program this script starts, Wine's among them, runs with a
# fixed layout instead.
if [[ -z ${WG_FIXED_LAYOUT:-} ]]; then
  export WG_FIXED_LAYOUT=1
  exec setarch "$(uname -m)" --addr-no-randomize "$0" "$@"
fi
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
for tool in Xvfb xdotool xwininfo import-im6.q16 convert-im6.q16; do
  command -v "$tool" > /dev/null || { echo "test-windows: $tool is missing" >&2; exit 1; }
done

xvfb_pid=""
server_started=0

# One Wine server per screen: without it every test program pays about 2.5 s for a server of its own. Wine's
# services start with the first program and live as long as the server; started here, they hold /dev/null open
# rather than the output pipe of the first test, which CTest would otherwise wait on forever. (A server left by a
# run that was cut short is this build's own, and is ended first.)
stop_screen() {
  if ((server_started)); then
    wineserver -k 2> /dev/null || true
    wineserver -w
    server_started=0
  fi
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
    xvfb_pid=""
  fi
}
trap stop_screen EXIT

start_screen() {
  local size=$1 number=160
  while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
  # -noreset: a server that resets when its last client leaves drops one that connects meanwhile.
  Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset > "$build/xvfb-$size.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$number
  local tries=100
  until xwininfo -root > /dev/null 2>&1; do
    ((--tries > 0)) || { echo "test-windows: Xvfb did not start on $DISPLAY" >&2; exit 1; }
    sleep 0.1
  done
  wineserver -k 2> /dev/null || true
  wineserver -w
  wineserver -p
  server_started=1
  wineboot > /dev/null 2>&1
}

# As many tests at a time as there are processors (the ones that drive the display with keys and the pointer
# run alone). A whole run that finds no tests fails; one narrowed by arguments may find none on one of the screens.
jobs=$(nproc)
no_tests=()
(($#)) || no_tests=(--no-tests=error)
result=0
start_screen 1024x768
ctest --test-dir "$build" --output-on-failure "${no_tests[@]}" -j"$jobs" -LE 'screen800|screen1920' "$@" || result=1
stop_screen
start_screen 800x600
ctest --test-dir "$build" --output-on-failure "${no_tests[@]}" -j"$jobs" -L screen800 "$@" || result=1
stop_screen
start_screen 1920x1440
ctest --test-dir "$build" --output-on-failure "${no_tests[@]}" -j"$jobs" -L screen1920 "$@" || result=1
exit "$result"
