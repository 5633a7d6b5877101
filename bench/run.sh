#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints the table of every figure beside its floor, under a private Xvfb.
#   bench/run.sh                  the whole table; sound under load runs 10 minutes
#   bench/run.sh --load-minutes 2 a shorter run of the sound-under-load row (the row says how long it ran)
#   bench/run.sh --quick          fewer frames and starts, 1 minute of load: a check that it all works
# WG_BENCH_BUILD names the build directory (default: build-bench beside this folder).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WG_BENCH_BUILD:-$root/build-bench}
load_seconds=600
rounds=5 layer_frames=1000 starts=7 music_seconds=30 run_seconds=20 idle_seconds=10 capture_frames=600 capture_rounds=3
while (($#)); do
  case "$1" in
    --load-minutes) load_seconds=$(($2 * 60)); shift 2 ;;
    --quick) rounds=1 layer_frames=200 starts=3 music_seconds=5 run_seconds=5 idle_seconds=3 load_seconds=60
      capture_frames=240 capture_rounds=1; shift ;;
    *) echo "usage: $0 [--load-minutes M] [--quick]" >&2; exit 2 ;;
  esac
done

"$root/tools/install-deps.sh" --test >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target wintergreet wg_bench wg_startup_probe wg_capture_bench >/dev/null
bench="$build/bench/wg_bench"

work=$(mktemp -d)
xvfb_pid="" openbox_pid=""
cleanup() {
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display_number <&5 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display_number"

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')

# Each section runs in a process of its own; rows go to the table, notes under it.
section() {
  local name=$1
  shift
  echo "running $name ..." >&2
  local program=("$bench" "$name")
  [[ "$name" == capture ]] && program=("$build/bench/wg_capture_bench")  # the recorder's own backend: no display
  if ! "${program[@]}" "$@" >"$work/$name.out" 2>"$work/$name.err"; then
    echo "| $name | FAILED: $(tr '\n' ' ' <"$work/$name.err") | | | | |" >"$work/$name.out"
  fi
  grep '^|' "$work/$name.out" >>"$work/rows" || true
  grep '^note:' "$work/$name.out" >>"$work/notes" || true
}
: >"$work/rows"
: >"$work/notes"
section frames --rounds "$rounds"
section layers --layer-frames "$layer_frames"
section startup --starts "$starts"
section music --music-seconds "$music_seconds"
section capture --frames "$capture_frames" --rounds "$capture_rounds"
# The real program needs a window manager for its display window to be minimised.
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
sleep 1
section program --binary "$build/wintergreet" --probe "$build/bench/libwg_startup_probe.so" --starts "$starts" \
  --run-seconds "$run_seconds" --idle-seconds "$idle_seconds"
kill "$openbox_pid" 2>/dev/null || true
openbox_pid=""
section load --load-seconds "$load_seconds"

commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo "?")
changed=$(git -C "$root" status --porcelain 2>/dev/null | wc -l)
echo "Wintergreet benchmarks, $started, commit $commit$( ((changed)) && echo " with $changed changed files in the tree")"
echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores;" \
  "$(uname -sr); $(dpkg-query -W -f='Mesa ${Version}' libgl1-mesa-dri 2>/dev/null); Xvfb 800x600x24"
echo "Load average (1, 5, 15 min) before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Section | Figure | Value | Floor | Ratio | Goal |"
echo "|---|---|---|---|---|---|"
cat "$work/rows"
echo
sed 's/^note: /- /' "$work/notes"
