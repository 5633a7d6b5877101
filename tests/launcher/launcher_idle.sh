#!/usr/bin/env bash
# The launcher left alone for 10 s waits for its next message: the whole process uses at most 2 % of a core,
# from /proc/<pid>/stat (user and system time of every thread, those that have ended included: the GL driver
# loads on a thread of its own in this stretch). It still answers the pointer afterwards: Run turns red under it.
source "$(dirname "$0")/launcher_lib.sh"
binary=$1

# CPU seconds of the whole program so far.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{sub(/.*\) /, ""); printf "%.2f\n", ($12 + $13) / hz}' /proc/"$app_pid"/stat
}

start_display 800 600
xdotool mousemove 0 0
start_app "$binary"
find_launcher
wait_for 10 red_in "$fullscreen_label" || fail "the launcher was never painted"
before=$(cpu_seconds)
started=$(milliseconds)
sleep 10  # the stretch measured, not a wait for anything
after=$(cpu_seconds)
elapsed=$(($(milliseconds) - started))
share=$(awk -v a="$before" -v b="$after" -v ms="$elapsed" 'BEGIN{printf "%.2f", (b - a) * 100000 / ms}')
echo "launcher shown for $elapsed ms: $share % of a core (load average $(cut -d' ' -f1 /proc/loadavg))"
awk -v s="$share" 'BEGIN{exit !(s <= 2)}' || fail "the idle launcher used $share % of a core"

point_at "$run_x" "$run_y"
wait_for 5 red_in "$run_label" || fail "Run did not turn red under the pointer after the idle stretch"
xdotool key Escape
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Escape ended with code $exit_code"
echo "launcher idle: ok"
