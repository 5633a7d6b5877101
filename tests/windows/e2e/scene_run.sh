#!/usr/bin/env bash
# Run with fullscreen chosen on an 800x600 screen, with a sound device (ALSA's null device): the mode switch
# succeeds, no box is shown, a borderless window covers the screen, the scene appears after the opening delay and
# its snow moves; Escape ends the program with code 0.
source "$(dirname "$0")/lib.sh"

printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
start_program
wait_for_window Setup 30 > /dev/null
click_at $((250 + 80)) $((223 + 128))  # Run, with "800x600x32" selected
display=$(wait_for_window ".: Merry Christmas and Happy New Year from Tovik :." 30)
[[ $(window_geometry "$display") == 800x600+0+0 ]] || fail "display window at $(window_geometry "$display")"
# The scene shows once the opening delay of 3 s from the start has passed.
for ((look = 0; look < 100; ++look)); do
  screenshot "$work_dir/first.png"
  brightness=$(mean_brightness "$work_dir/first.png" 800x400+0+100)
  awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' && break
  sleep 0.2
done
awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' || fail "the band stayed dark (mean $brightness)"
# Every frame moves the snow: a later picture of the band differs from the first.
screenshot "$work_dir/later.png"
changed=$("$convert_tool" "$work_dir/first.png" "$work_dir/later.png" -crop 800x400+0+100 +repage \
            -compose difference -composite -threshold 5% -format "%[fx:int(mean*w*h+0.5)]" info:)
((changed > 200)) || fail "the band did not move between two pictures ($changed pixels changed)"
[[ -z "$(boxes_shown)" ]] || fail "a warning box was shown: $(boxes_shown)"
press_key_over 400 300 Escape
wait_for_exit 20
((exit_code == 0)) || fail "Escape ended the program with code $exit_code"
echo "PASS: fullscreen on 800x600 shows the scene, the snow moves, Escape ends with code 0"
