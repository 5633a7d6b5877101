#!/usr/bin/env bash
# The launcher as a person meets it on a 1024x768 screen: centred, its skin and labels on the screen, the
# fullscreen option in red; Exit ends the program with code 0 and no display window is ever made.
source "$(dirname "$0")/lib.sh"

start_program
launcher=$(wait_for_window Setup 30)
# 320x240 with a region showing its top-left 300x154, centred on the screen as the skin's size.
[[ $(window_geometry "$launcher") == 320x240+362+307 ]] || fail "launcher at $(window_geometry "$launcher")"
left=362 top=307
# The first paint follows the showing: the skin's light grey panel shows within a few seconds.
for ((look = 0; look < 50; ++look)); do
  screenshot "$work_dir/launcher.png"
  [[ $(pixel "$work_dir/launcher.png" $((left + 20)) $((top + 140))) == 230,230,230 ]] && break
  sleep 0.1
done
[[ $(pixel "$work_dir/launcher.png" $((left + 20)) $((top + 140))) == 230,230,230 ]] ||
  fail "no skin panel: $(pixel "$work_dir/launcher.png" $((left + 20)) $((top + 140)))"
# The skin's red close button, and the labels.
red_close=$(count_pixels "$work_dir/launcher.png" 15x17+$((left + 276))+$((top + 5)) "r > 0.6 && g < 0.4 && b < 0.4")
((red_close > 20)) || fail "no red close button ($red_close red pixels)"
# "800x600x32" in red (fullscreen is the first choice), "Windowed", "Run" and "Exit" in grey (100, 100, 100).
red_option=$(count_pixels "$work_dir/launcher.png" 81x16+$((left + 110))+$((top + 65)) "r > 0.8 && g < 0.3 && b < 0.3")
((red_option > 30)) || fail "\"800x600x32\" is not red ($red_option red pixels)"
for label in "81x14+$((left + 110))+$((top + 85))" "30x16+$((left + 67))+$((top + 120))" "30x16+$((left + 209))+$((top + 120))"; do
  grey=$(count_pixels "$work_dir/launcher.png" "$label" "abs(r - 0.39) < 0.08 && abs(g - 0.39) < 0.08 && abs(b - 0.39) < 0.08")
  ((grey > 15)) || fail "no grey label at $label ($grey grey pixels)"
done
# Nothing of the window shows outside its region (the screen there is the black root).
[[ $(pixel "$work_dir/launcher.png" $((left + 310)) $((top + 200))) == 0,0,0 ]] || fail "the window shows outside its region"

# Dragged from any point of it: the system's move loop keeps the pressed point under the pointer.
xdotool mousemove $((left + 150)) $((top + 40)) 2> /dev/null
sleep 0.2
xdotool mousedown 1 2> /dev/null
for step in 1 2 3 4 5; do
  xdotool mousemove $((left + 150 + 10 * step)) $((top + 40 + 8 * step)) 2> /dev/null
  sleep 0.1
done
xdotool mouseup 1 2> /dev/null
sleep 0.5
left=$((left + 50)) top=$((top + 40))
[[ $(window_geometry "$launcher") == 320x240+$left+$top ]] || fail "dragged to $(window_geometry "$launcher")"
[[ -n "$(window_id Setup)" ]] || fail "a press on the skin ended the launcher"

click_at $((left + exit_x)) $((top + exit_y))  # Exit
wait_for_exit 20
((exit_code == 0)) || fail "Exit ended the program with code $exit_code"
grep -aq 'trace:msgbox' "$work_dir/app.out" && fail "a warning box was shown: $(boxes_shown)"
grep -aq 'Tovik' <(xwininfo -root -tree) && fail "a display window is still there"
echo "PASS: the launcher shows its skin and labels; Exit ends with code 0"
