#!/usr/bin/env bash
# Installs what is missing (test tools included), builds, and runs every test under a virtual X display: once as
# built for use, and once more with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer; then the
# Windows build under Wine, the web page in the browsers, and the release made of all three.
#   ./test.sh           the check before every commit: the long runs cover three minutes of the scene
#   ./test.sh --quick   the edit loop: the build for use and its GoogleTest programs alone (the tests labelled
#                       quick), about a minute once the compiler cache is warm; no programs driven on a display, no
#                       recordings, no sanitizers, no Windows, no browsers. Never instead of the whole run before a
#                       commit.
#   ./test.sh --soak    the long runs at full length: an hour of the scene, ten minutes of it under the
#                       sanitizers, and input storms of a minute instead of ten seconds
# Every other argument goes to ctest (for example -R e2e_), wherever it stands.
#
# The run is made of stages; most test stages spend their time waiting on clocks, displays and child programs, so
# the next build runs beside them, at the lowest priority, so that it takes only the time the tests leave over
# (those that hold the program to the machine's clock keep it): the sanitizer build beside the tests of the build for
# use, the Windows build beside the sanitizer's tests, the page beside the tests under Wine. Each stage writes to a
# log of its own in build-logs/, printed whole when the stage fails; a table of the stages' times ends every run.
set -euo pipefail
cd "$(dirname "$0")"

# Three minutes of the scene cross every wrap of its counters once: the opening crossing, the greeting's 17 lines
# and back to the first (after 2 min 14 s), the panorama past 360 degrees (after 2 min 3 s), the frame counter's
# one-second windows.
long_run_minutes=3 sanitized_long_run_minutes=3 storm_seconds=10 quick=0
ctest_arguments=()
for argument in "$@"; do
  case $argument in
    --soak) long_run_minutes=60 sanitized_long_run_minutes=10 storm_seconds=60 ;;
    --quick) quick=1 ;;
    *) ctest_arguments+=("$argument") ;;
  esac
done

logs=$PWD/build-logs
mkdir -p "$logs"
times=$logs/stage-times
: > "$times"

# stage NAME COMMAND...: runs one stage with its output in build-logs/NAME.log, and notes its times and result.
stage() {
  local name=$1 started=$SECONDS result=0
  shift
  printf '== %s: started at %d s (log: build-logs/%s.log)\n' "$name" "$started" "$name"
  "$@" > "$logs/$name.log" 2>&1 < /dev/null || result=$?
  printf '%s\t%d\t%d\t%d\n' "$name" "$started" "$SECONDS" "$result" >> "$times"
  if ((result)); then
    printf '== %s: FAILED (exit status %d) after %d s; its output:\n' "$name" "$result" "$((SECONDS - started))"
    cat "$logs/$name.log"
    printf '== end of the output of %s, which FAILED\n' "$name"
    return "$result"
  fi
  printf '== %s: passed in %d s\n' "$name" "$((SECONDS - started))"
}

# passed NAME: whether that stage ran and passed, for the stages that need what it made.
passed() { awk -F '\t' -v name="$1" '$1 == name && $4 == 0 { found = 1 } END { exit !found }' "$times"; }

# The table of stages, in the order they started, with the whole run's time; also after a failure or an interrupt.
print_times() {
  printf '\n%-38s %8s %8s %8s  %s\n' stage "start/s" "end/s" "took/s" result
  sort -t $'\t' -k2,2n "$times" | while IFS=$'\t' read -r name started ended result; do
    printf '%-38s %8d %8d %8d  %s\n' "$name" "$started" "$ended" "$((ended - started))" \
      "$( ((result == 0)) && echo passed || echo "FAILED ($result)")"
  done
  printf '%-38s %8d %8d %8d\n' "the whole run" 0 "$SECONDS" "$SECONDS"
}
trap print_times EXIT

# beside COMMAND...: in a stage run in the background, the command at the lowest priority (a build beside tests).
beside() {
  renice -n 19 -p "$BASHPID" > /dev/null
  "$@"
}

# Everything the checks below use is installed before the first of them: the Windows toolchain too, which the
# portability check needs before the Windows build would install it. Where the toolchain cannot be installed the two
# Windows checks say so and skip, which under CI (CI=1, set by .ci/run) fails the run.
install_all() {
  ./tools/install-deps.sh --test || return 1
  ((quick)) || ./tools/install-deps.sh --windows || echo "test.sh: the Windows toolchain could not be installed" >&2
}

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

build_for_use() { configure build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j"$(nproc)"; }
# The sanitizers' own advice: -O1, and line tables for stack traces with file and line (-g1). The build takes two
# thirds of the time it takes at -O2 -g.
build_with_sanitizers() {
  configure build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DWG_SANITIZE=ON && cmake --build build-sanitize -j"$(nproc)"
}

status=0
stage "installing what is missing" install_all || exit 1
stage "building for use" build_for_use || exit 1
if ((quick)); then
  # The quick set is named by its label, so that a new test joins it only when it is labelled so.
  stage "testing the build for use (quick)" run_suite build "$long_run_minutes" -L quick "${ctest_arguments[@]}" ||
    status=1
  exit "$status"
fi

stage "testing the build for use" run_suite build "$long_run_minutes" "${ctest_arguments[@]}" &
tests_for_use=$!
stage "building with the sanitizers" beside build_with_sanitizers &
sanitizer_build=$!
wait "$tests_for_use" || true
wait "$sanitizer_build" || true

if passed "building with the sanitizers"; then
  stage "testing the build with the sanitizers" run_suite build-sanitize "$sanitized_long_run_minutes" \
    "${ctest_arguments[@]}" &
  sanitizer_tests=$!
fi
# Beside those: the code that must build for Windows too, file by file, then the Windows build, cross-compiled
# with mingw-w64.
{
  stage "checking the portable code" beside ./tools/check-portability.sh || true
  stage "building for Windows" beside ./tools/build-windows.sh || true
} &
windows_build=$!
wait "$windows_build" || true
[[ -z ${sanitizer_tests:-} ]] || wait "$sanitizer_tests" || true

# The Windows build tested under Wine, beside the web page's build; the page is then tested in the browsers
# against the Linux build's frames.
if passed "building for Windows"; then
  stage "testing for Windows under Wine" ./tools/test-windows.sh &
  windows_tests=$!
fi
stage "building the web page" beside ./tools/build-web.sh &
web_build=$!
wait "$web_build" || true
[[ -z ${windows_tests:-} ]] || wait "$windows_tests" || true
if passed "building the web page"; then
  stage "testing the web page in the browsers" ./tools/test-web.sh build || true
fi

# The release as it is downloaded: made by tools/make-release.sh of the builds above (in dist/, or in
# dist-uncommitted/ for a tree with changes not committed yet), the package installed and a web card made with it,
# the zip's card maker run under Wine.
make_and_check_release() {
  if [[ -z $(git status --porcelain 2> /dev/null) ]]; then
    ./tools/make-release.sh && bash tests/packaging/release.sh dist
  else
    ./tools/make-release.sh --uncommitted && bash tests/packaging/release.sh dist-uncommitted
  fi
}
if passed "building for use" && passed "building for Windows" && passed "building the web page"; then
  stage "making and checking the release" make_and_check_release || true
fi

# Every stage that should have run and did not pass fails the run.
for name in "testing the build for use" "building with the sanitizers" "testing the build with the sanitizers" \
            "checking the portable code" "building for Windows" "testing for Windows under Wine" \
            "building the web page" "testing the web page in the browsers" "making and checking the release"; do
  passed "$name" || { status=1; printf '== %s: did not pass\n' "$name"; }
done
exit "$status"
