#!/usr/bin/env bash
# Installs what is missing (test tools included), builds, and runs every test under a virtual X display: once as
# built for use, and once more with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer; then the
# Windows build under Wine, the web page in the browsers, and the release made of all three.
#   ./test.sh           the check before every commit: the long runs cover three minutes of the scene
#   ./test.sh --quick   the edit loop: the build for use and its GoogleTest programs alone, about a minute once the
#                       compiler cache is warm; no programs driven on a display, no recordings, no sanitizers, no
#                       Windows, no browsers. Never instead of the whole run before a commit.
#   ./test.sh --soak    the long runs at full length: an hour of the scene, ten minutes of it under the
#                       sanitizers, and input storms of a minute instead of ten seconds
# Any further arguments go to ctest (for example -R e2e_).
set -euo pipefail
cd "$(dirname "$0")"
step() { printf '== %s (at %d s)\n' "$*" "$SECONDS"; }

# Three minutes of the scene cross every wrap of its counters once: the opening crossing, the greeting's 17 lines
# and back to the first (after 2 min 14 s), the panorama past 360 degrees (after 2 min 3 s), the frame counter's
# one-second windows.
long_run_minutes=3 sanitized_long_run_minutes=3 storm_seconds=10 quick=0
case "${1:-}" in
  --soak)
    shift
    long_run_minutes=60 sanitized_long_run_minutes=10 storm_seconds=60 ;;
  --quick)
    shift
    quick=1 ;;
esac

# Everything the checks below use is installed before the first of them: the Windows toolchain too, which the
# portability check needs before the Windows build would install it. Where the toolchain cannot be installed the two
# Windows checks say so and skip, which under CI (CI=1, set by .ci/run) fails the run.
step "installing what is missing"
./tools/install-deps.sh --test
((quick)) || ./tools/install-deps.sh --windows || echo "test.sh: the Windows toolchain could not be installed" >&2

# configure BUILD-DIR [cmake options...]: quiet when it works; when it fails, everything it said, which holds the
# reason (a missing package is reported as a status line before the error). Warnings always show. Every build
# compiles through ccache (CMakeLists.txt), whose cache in ~/.cache outlives build folders and clones.
configure() {
  local build=$1 log
  shift
  log=$(mktemp)
  if ! cmake -S . -B "$build" "$@" > "$log"; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# run_suite BUILD LONG-RUN-MINUTES [ctest arguments...]: the build's tests on a display of their own (the end-to-end
# tests start displays of their own too). Twice as many at a time as there are processors: many tests spend their
# time waiting for timers, a display or a child program; the ones that hold the program to the machine's clock run
# alone (RUN_SERIAL). -noreset: an X server that resets whenever its last client leaves drops a client that connects
# meanwhile, and here one test program follows another. A build without tests is a failure, not a pass.
run_suite() {
  local build=$1 minutes=$2
  shift 2
  WG_LONG_RUN_MINUTES=$minutes WG_STORM_SECONDS=$storm_seconds \
    xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$((2 * $(nproc)))" "$@"
}

step "building for use"
configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if ((quick)); then
  step "testing the build for use, GoogleTest programs only"
  run_suite build "$long_run_minutes" -LE 'e2e|strain|packaging|recording|tool|build' "$@"
  step "done"
  exit 0
fi
# The sanitizers' own advice: -O1, and line tables for stack traces with file and line (-g1). The build takes two
# thirds of the time it takes at -O2 -g.
step "building with the sanitizers"
configure build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DWG_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"

status=0
step "testing the build for use"
run_suite build "$long_run_minutes" "$@" || status=1
step "testing the build with the sanitizers"
run_suite build-sanitize "$sanitized_long_run_minutes" "$@" || status=1

# The code that must build for Windows too, file by file, then the Windows build, cross-compiled with mingw-w64 and
# tested under Wine.
step "checking the portable code"
./tools/check-portability.sh || status=1
step "building and testing for Windows"
./tools/test-windows.sh || status=1
# The web page, built with Emscripten and tested in the browsers against the Linux build's frames.
step "building and testing the web page"
./tools/test-web.sh build || status=1
# The release as it is downloaded: dist/ made by tools/make-release.sh, the package installed and a web card made
# with it, the zip's card maker run under Wine.
step "making and checking the release"
{ ./tools/make-release.sh && bash tests/packaging/release.sh dist; } || status=1
step "done"
exit "$status"
