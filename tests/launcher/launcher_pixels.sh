#!/usr/bin/env bash
# The launcher on screen from the real binary: its size and place, and its labels' colours as the user acts.
source "$(dirname "$0")/launcher_lib.sh"
binary=$1
x_mark=$2

start_display 1024 768
xdotool mousemove 0 0
start_app "$binary"
find_launcher
[[ "$launcher_size" == 300x154 ]] || fail "the launcher is $launcher_size"
[[ "$launcher_x $launcher_y" == "362 307" ]] || fail "the launcher is at $launcher_x, $launcher_y, not centred"

# No pointer has been over the window: what shows is what the paints drew by themselves.
wait_for 10 red_in "$fullscreen_label" || fail "\"800x600x32\" is not red"
grey_in "$windowed_label" && no_red_in "$windowed_label" || fail "\"Windowed\" is not grey"
grey_in "$run_label" && no_red_in "$run_label" || fail "\"Run\" is not grey"
grey_in "$exit_label" && no_red_in "$exit_label" || fail "\"Exit\" is not grey"
grey_in "$title_label" || fail "no title"

# Marks of another program's paint: in the button row between the buttons, and beside the title. A move over
# "Run" repaints the button row and nothing else of the window.
between_buttons="140 125 20 8"
beside_title="230 8 20 8"
launcher=$(window_id Setup)
for mark in "$between_buttons" "$beside_title"; do
  read -r left top width height <<<"$mark"
  "$x_mark" "$launcher" "$left" "$top" "$width" "$height" 0000FF
done
blue_in "$between_buttons" && blue_in "$beside_title" || fail "could not mark the launcher"

point_at "$run_x" "$run_y"
wait_for 10 red_in "$run_label" || fail "\"Run\" does not turn red under the pointer"
no_red_in "$exit_label" || fail "\"Exit\" turned red with the pointer over \"Run\""
no_blue_in "$between_buttons" || fail "the move did not repaint the button row"
blue_in "$beside_title" || fail "the move repainted more than the button row"

# Out of the window straight down: nothing the window hears of may turn "Run" grey. Covering its title with
# another window and taking that away makes it repaint; once the title is back, everything it heard before
# has been handled.
xdotool mousemove $((launcher_x + 80)) $((launcher_y + 230))
xev -geometry 100x20+$((launcher_x + 100))+$((launcher_y)) >/dev/null 2>&1 &
cover=$!
wait_for 10 no_grey_in "$title_label" || fail "could not cover the title"
kill "$cover"
wait "$cover" 2>/dev/null || true
wait_for 10 grey_in "$title_label" || fail "the uncovered title was not repainted"
red_in "$run_label" || fail "\"Run\" lost its highlight when the pointer left the window"

click_at "$windowed_x" "$windowed_y"
point_at 152 91
wait_for 10 red_in "$windowed_label" || fail "\"Windowed\" is not red after pressing it and moving"
no_red_in "$fullscreen_label" || fail "\"800x600x32\" stayed red after choosing \"Windowed\""

xdotool key Escape
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Escape ended the program with code $exit_code"
echo "launcher pixels: ok"
