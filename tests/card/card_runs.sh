#!/usr/bin/env bash
# Cards run under X as a person runs them. One made by wintergreet-card from the program as built, with no
# compiler anywhere: its window title names the card's sender and the strip below the band shows its line. One with
# a byte of its greeting block damaged: it shows the stored greeting, titled with its sender.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../scene/greeting_places.sh"
card_tool=$1 program=$2
line="SNOW ON THE CARD"
title=".: Merry Christmas and Happy New Year from The Card Family :."
stored_title=".: Merry Christmas and Happy New Year from Tovik :."

printf 'from: The Card Family\n%s\n' "${line,,}" > "$work_dir/greeting.txt"
# With no environment at all, so no PATH: the card maker finds and runs no compiler, or anything else.
env -i "$card_tool" "$work_dir/greeting.txt" -o "$work_dir/card" --from "$program" > /dev/null
cp "$work_dir/card" "$work_dir/damaged"
marker_at=$(grep -obUaP '\x7fWintergreetCard' "$work_dir/card" | cut -d: -f1)
printf 'X' | dd of="$work_dir/damaged" bs=1 seek=$((marker_at + 32 + 8)) conv=notrunc status=none

start_display 800 600
start_app "$work_dir/damaged"
pass_launcher windowed
wait_for 10 window_id "$stored_title" || fail "the damaged card has no window titled \"$stored_title\""
press Escape
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Escape ended the damaged card with code $exit_code"
echo "damaged card: the stored greeting, \"$stored_title\""

start_app "$work_dir/card"
pass_launcher windowed
wait_for 10 window_id "$title" || fail "no display window titled \"$title\""
# The line is uncovered whole once the billboard has left the view: about 3 s plus 650 frames.
expected=$(places_of "$line")
deadline=$((SECONDS + 60))
until [[ ${places:-} == "$expected" ]]; do
  ((SECONDS < deadline)) || fail "the strip reads $places, not $expected (\"$line\")"
  app_alive || fail "the card ended"
  places=$(places_lit "$(screenshot strip)")
done
echo "card: \"$title\", its line shown: $places"
press Escape
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Escape ended the card with code $exit_code"
echo "PASS: the card shows its greeting; a damaged one the stored greeting"
