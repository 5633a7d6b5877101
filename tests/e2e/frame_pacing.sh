#!/usr/bin/env bash
# The real program where swaps return at once (Xvfb refuses the swap interval): 60 frames a second, so the
# opening crossing's 400 frames take 6.67 s and the frame-rate overlay reads 59 to 61. Times come from the
# preloaded frame probe, on the clock the program spaces its frames by. A machine too busy to draw its frames in
# time makes the figures lower, never higher: "never more than 62 swaps in a second" is checked always, the
# figures only when the machine let the program draw (else the test reports itself skipped, and why).
source "$(dirname "$0")/lib.sh"
binary=$1
probe=$2
log="$work_dir/frames.log"

# A sanitizer build's runtime must come first of all the libraries a program loads.
runtime=$(ldd "$binary" | awk '/libasan|libubsan/ {printf "%s ", $3}')

start_display 800 600
start_app env LD_PRELOAD="$runtime$probe" WG_FRAME_LOG="$log" "$binary"
pass_launcher
wait_for 10 window_id ".: Merry Christmas and Happy New Year from Tovik :." || fail "no display window"
scene_started() { grep -q '^music ' "$log"; }
wait_for 10 scene_started || fail "the scene never began"
first=$(awk '/^music /{print $2 + 1; exit}' "$log")   # the swap of the scene's first frame

# waited_for_processors: how long (ms) the program's threads have so far been ready to run but waiting for a
# processor, as the kernel counts it (schedstat's second field, ns): what other programs' load takes from it.
waited_for_processors() {
  cat /proc/"$app_pid"/task/"$app_pid"/schedstat 2>/dev/null | awk '{ns += $2} END{printf "%d", ns / 1e6}'
}
waited_before=$(waited_for_processors)

swaps_past() { (($(awk '/^swap /{n = $2} END{print n + 0}' "$log") >= $1)); }
# 10 s of the scene at 60 frames a second, with room for a loaded machine. (That the loop itself never holds
# frames back longer than their period, the frame loop's own test shows on an idle GL harness.)
if ! wait_for 30 swaps_past $((first + 600)); then
  echo "SKIPPED: the machine drew fewer than 600 frames in 30 s (load average $(cut -d' ' -f1 /proc/loadavg))"
  exit 77
fi
waited=$(( $(waited_for_processors) - waited_before ))
press f
overlay_seen() { (($(grep -c '^overlay ' "$log") >= 200)); }
wait_for 20 overlay_seen || fail "the frame-rate overlay was not drawn after F"
press Escape
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Escape ended with code $exit_code"

# The measured stretch: the scene's first 600 frames (10 s), as seconds on the program's clock, one a line.
awk -v a="$first" -v b=$((first + 600)) '/^swap /{if ($2 >= a && $2 <= b) printf "%.6f\n", $3 / 1e9}' "$log" \
  >"$work_dir/times"
# Never faster than 60 frames a second, however busy the machine: no second holds more than 62 swaps (a frame
# starts no sooner than it is due, but a slow frame's swap can come up to two periods after its start, and the
# frames after it then catch up with the schedule).
most=$(awk '{t[NR] = $1} END{j = 1; for (i = 1; i <= NR; ++i) {while (j <= NR && t[j] - t[i] < 1) ++j;
                                                               if (j - i > m) m = j - i} print m}' "$work_dir/times")
((most <= 62)) || fail "$most frames in one second"
crossing=$(awk 'NR == 1{a = $1} NR == 401{printf "%.3f", $1 - a}' "$work_dir/times")
rate=$(awk 'NR == 1{a = $1} NR == 601{printf "%.2f", 600 / ($1 - a)}' "$work_dir/times")
# Frames that came a whole period (16.7 ms) or more after their due moment: the machine was too busy to draw them.
late=$(awk 'NR > 1 && $1 - p > 2 / 60{++n} {p = $1} END{print n + 0}' "$work_dir/times")
# The overlay's readings after its first second on screen (the frame counter runs before F is pressed, so the
# first reading is often already the steady one; that second may still show a window from before the press).
readings=$(awk '/^overlay /{if (++n > 60) print $2}' "$log" | sort -n | uniq | tr '\n' ' ')
# The overlay is read later than the measured stretch, so the frames it counted are checked for lateness apart.
overlay_frames=$(grep -c '^overlay ' "$log")
overlay_late=$(awk '/^overlay /{++n} /^swap /{t = $3 / 1e9; if (n > 0 && seen && t - p > 2 / 60) ++late; p = t; seen = 1}
                    END{print late + 0}' "$log")
echo "opening crossing: 400 frames in $crossing s; $rate frames per second over 600 frames ($late late," \
  "at most $most in a second); overlay readings: $readings($overlay_late of $overlay_frames frames late);" \
  "$waited ms waiting for a processor; load average $(cut -d' ' -f1 /proc/loadavg)"
[[ -n "$readings" ]] || fail "no overlay reading after its first"
for reading in $readings; do
  ((reading <= 61)) || fail "the overlay read $reading"
done
# More than 1 % of the frames late, or the program kept waiting for a processor for more than a tenth of the
# stretch (its own drawing threads make about 0.4 s of the 10 on an idle 2-core machine; a build beside it 1.7 s,
# and then 58.5 frames a second were seen once, with no frame two periods late): the figures below would
# measure the machine's load, not the pacing.
if ((late > 6 || overlay_late * 100 > overlay_frames || waited > 1000)); then
  echo "SKIPPED: the machine was too busy: $late of 600 frames and $overlay_late of the overlay's" \
    "$overlay_frames late, $waited ms waiting for a processor"
  exit 77
fi
awk -v c="$crossing" 'BEGIN{exit !(c >= 6.4667 && c <= 6.8667)}' || fail "the crossing took $crossing s, not 6.67 s ± 3 %"
awk -v r="$rate" 'BEGIN{exit !(r >= 59 && r <= 61)}' || fail "$rate frames per second, not 60 ± 1"
for reading in $readings; do
  ((reading >= 59)) || fail "the overlay read $reading"
done
echo "frame pacing: ok"
