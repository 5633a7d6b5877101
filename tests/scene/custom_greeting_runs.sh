#!/usr/bin/env bash
# The program built with a greeting file, run under X as a person runs it: its window title names the sender, and
# the strip below the band shows the file's three lines one after another. (That they then begin again is seen in a
# recording, frame for frame, where it costs no waiting.)
source "$(dirname "$0")/../e2e/lib.sh"
binary=$1
title=".: Merry Christmas and Happy New Year from The Test Family :."
lines=("SNOW" "FROST 42" "ICE: COLD - VERY")

source "$(dirname "$0")/greeting_places.sh"

expected=()
for line in "${lines[@]}"; do expected+=("$(places_of "$line")"); done

start_display 800 600
start_app "$binary"
pass_launcher windowed
wait_for 10 window_id "$title" || fail "no display window titled \"$title\""

# Watch the strip until the lines have come in their order. The scene needs about 3 s plus 2160 frames for it.
wanted=(0 1 2)
seen=0
deadline=$((SECONDS + 120))
while ((seen < ${#wanted[@]})); do
  ((SECONDS < deadline)) || fail "saw only $seen of the lines in turn; the strip last read $places"
  app_alive || fail "the program ended"
  places=$(places_lit "$(screenshot strip)")
  if [[ "$places" == "${expected[${wanted[$seen]}]}" ]]; then
    echo "line $((wanted[seen] + 1)) shown: $places (\"${lines[${wanted[$seen]}]}\")"
    seen=$((seen + 1))
  fi
done

press Escape
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Escape ended with code $exit_code"
echo "custom greeting runs: ok"
