#!/usr/bin/env bash
# Run with fullscreen chosen on an 800x600 screen, with a sound device (ALSA's null device): the mode switch
# succeeds, no box is shown, a borderless window covers the screen, the scene appears after the opening delay and
# its snow moves, the banner comes in and F shows the frame rate; Escape ends the program with code 0.
source "$(dirname "$0")/lib.sh"

printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
start_program
wait_for_window Setup 30 > /dev/null
click_at $((250 + run_x)) $((223 + run_y))  # Run, with "800x600x32" selected
display=$(wait_for_window ".: Merry Christmas and Happy New Year from Tovik :." 30)
[[ $(window_geometry "$display") == 800x600+0+0 ]] || fail "display window at $(window_geometry "$display")"
# Black until the opening delay of 3 s from the program's start has passed (Wine's own start is in it): the
# program is held while the screen is looked at, as it was when its window showed.
# A window Wine has shown but the program has not yet painted is white: the program then runs on a little
# before it is looked at again.
early_ms=0
for ((look = 0; look < 100; ++look)); do
  kill -STOP "$app_pid"
  early_ms=$(( $(milliseconds) - started_ms ))
  if ((early_ms >= 3000)); then
    kill -CONT "$app_pid"
    echo "NOT CHECKED: the display window was painted $early_ms ms after the start, past the opening delay"
    break
  fi
  screenshot "$work_dir/early.png"
  brightness=$(mean_brightness "$work_dir/early.png" 800x600+0+0)
  kill -CONT "$app_pid"
  awk -v b="$brightness" 'BEGIN { exit !(b > 0.995) }' && { sleep 0.05; continue; }
  awk -v b="$brightness" 'BEGIN { exit !(b < 0.005) }' || fail "not black $early_ms ms after the start (mean $brightness)"
  break
done
for ((look = 0; look < 100; ++look)); do
  screenshot "$work_dir/first.png"
  brightness=$(mean_brightness "$work_dir/first.png" 800x400+0+100)
  awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' && break
  sleep 0.2
done
band_ms=$(( $(milliseconds) - started_ms ))
awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' || fail "the band stayed dark (mean $brightness)"
# Under Wine the program's opening delay ends early by this script's clock: its tick count is Wine's, which moves
# in steps and is not this clock (seen up to 55 ms early on a quiet machine, 142 ms with another test suite running
# beside it). Half a second of room still tells a delay of three seconds from one of two.
((band_ms >= 2500)) || fail "the band showed $band_ms ms after the start, within the opening delay"
# The banner comes in across the strip above the band.
for ((look = 0; look < 50; ++look)); do
  banner=$(count_pixels "$(screenshot "$work_dir/banner.png"; echo "$work_dir/banner.png")" 800x90+0+5 "b > 0.6")
  ((banner > 1000)) && break
  sleep 0.2
done
((banner > 1000)) || fail "no banner above the band ($banner bright pixels)"
echo "black for at least $early_ms ms, the band at $band_ms ms, the banner after it"
# Every frame moves the snow: a later picture of the band differs from the first.
screenshot "$work_dir/later.png"
changed=$("$convert_tool" "$work_dir/first.png" "$work_dir/later.png" -crop 800x400+0+100 +repage \
            -compose difference -composite -threshold 5% -format "%[fx:int(mean*w*h+0.5)]" info:)
((changed > 200)) || fail "the band did not move between two pictures ($changed pixels changed)"
# F: the frame rate's white text in the top-left corner.
screenshot "$work_dir/no-overlay.png"
press_key_over 400 300 f
sleep 0.3
screenshot "$work_dir/overlay.png"
before=$(white_pixels "$work_dir/no-overlay.png" 110x14+0+0) after=$(white_pixels "$work_dir/overlay.png" 110x14+0+0)
((after - before >= 30)) || fail "F showed no overlay in the corner ($before white pixels before, $after after)"
[[ -z "$(boxes_shown)" ]] || fail "a warning box was shown: $(boxes_shown)"
press_key_over 400 300 Escape
wait_for_exit 20
((exit_code == 0)) || fail "Escape ended the program with code $exit_code"
echo "PASS: fullscreen on 800x600 shows the scene, the snow moves, Escape ends with code 0"
