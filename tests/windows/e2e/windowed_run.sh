#!/usr/bin/env bash
# Windowed chosen in the launcher, with a sound device (ALSA's null device): no box at all, a framed window whose
# client area is exactly 800x600 near the screen's top-left corner (the frame's outer corner is the origin), the
# scene in it; Alt+F4 closes it as the close box would, and the program ends with code 0.
source "$(dirname "$0")/lib.sh"

printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
start_program
wait_for_window Setup 30 > /dev/null
left=362 top=307
click_at $((left + windowed_x)) $((top + windowed_y))  # the "Windowed" option
click_at $((left + run_x)) $((top + run_y))
display=$(wait_for_window ".: Merry Christmas and Happy New Year from Tovik :." 30)
geometry=$(window_geometry "$display")
[[ $geometry =~ ^800x600\+([0-9]+)\+([0-9]+)$ ]] || fail "display window client $geometry, not 800x600"
((BASH_REMATCH[1] < 20 && BASH_REMATCH[2] < 40)) || fail "the frame does not start at the origin: $geometry"
for ((look = 0; look < 100; ++look)); do
  screenshot "$work_dir/windowed.png"
  brightness=$(mean_brightness "$work_dir/windowed.png" 800x300+${BASH_REMATCH[1]}+$((BASH_REMATCH[2] + 150)))
  awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' && break
  sleep 0.2
done
awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' || fail "the scene stayed dark (mean $brightness)"
[[ -z "$(boxes_shown)" ]] || fail "a warning box was shown: $(boxes_shown)"
xdotool mousemove 400 300 2> /dev/null
sleep 0.2
xdotool keydown alt+F4 2> /dev/null
sleep 0.1
xdotool keyup alt+F4 2> /dev/null
wait_for_exit 20
((exit_code == 0)) || fail "Alt+F4 ended the program with code $exit_code"
echo "PASS: windowed, the client area is 800x600 and the scene shows; Alt+F4 ends with code 0"
