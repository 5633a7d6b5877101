#!/usr/bin/env bash
# Run with fullscreen chosen on a screen whose one mode is 1024x768: the switch to 800x600 is refused, the user is
# told so (and, on standard error, what would let Wine switch) and the scene runs in a framed window of 800x600
# outside; with no sound device the music says so too.
# Escape ends the program with code 0.
source "$(dirname "$0")/lib.sh"

start_program
wait_for_window Setup 30 > /dev/null
click_at $((362 + run_x)) $((307 + run_y))  # Run, with "800x600x32" selected
box=$(wait_for_window Error 30)
# The box waits for its user: it is still there a moment later.
sleep 1
[[ -n "$(window_id Error)" ]] || fail "the \"Mode Switch Failed\" box closed by itself"
[[ $(boxes_shown) == 'Mode Switch Failed.\nRunning In Windowed Mode.' ]] || fail "boxes shown: $(boxes_shown)"
# Under Wine the user also learns, on standard error, what would let Wine switch.
grep -q 'Wine could not switch the screen to 800x600x32' "$work_dir/app.out" || fail "no word on what Wine needs"
xdotool key --window "$box" Return 2> /dev/null
display=$(wait_for_window ".: Merry Christmas and Happy New Year from Tovik :." 30)
geometry=$(window_geometry "$display")
width=${geometry%%x*} rest=${geometry#*x} height=${rest%%+*}
# The outer frame is 800x600, so the client area is smaller by the frame and the caption.
((width < 800 && height < 600 && width > 700 && height > 500)) || fail "display window client $geometry"
music=$(wait_for_window "Minifmod Error" 30)
[[ $(boxes_shown | tail -n 1) == 'MiniFMOD - Error upon initialization !' ]] || fail "boxes shown: $(boxes_shown)"
xdotool key --window "$music" Return 2> /dev/null
wait_window_gone "Minifmod Error" 10
sleep 1
screenshot "$work_dir/windowed.png"
brightness=$(mean_brightness "$work_dir/windowed.png" 700x300+50+150)
awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' || fail "the scene is dark (mean $brightness)"
press_key_over 400 300 Escape
wait_for_exit 20
((exit_code == 0)) || fail "Escape ended the program with code $exit_code"
(($(boxes_shown | wc -l) == 2)) || fail "boxes shown: $(boxes_shown)"
echo "PASS: the refused mode is reported once, the scene runs windowed, Escape ends with code 0"
