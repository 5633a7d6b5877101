#!/usr/bin/env bash
# The display's failures with the real program: a refused fullscreen mode runs windowed after its message;
# a display without OpenGL gets "Error Creating OpenGL Window" and a clean exit.
source "$(dirname "$0")/lib.sh"
binary=$1
title=".: Merry Christmas and Happy New Year from Tovik :."

# A 1024x768 screen has no 800x600 mode: the switch is refused.
start_display 1024 768
start_app "$binary"
pass_launcher
wait_for 10 window_id Error || fail "no message for the refused mode"
[[ $(count_windows_named "$title") == 0 ]] || fail "the display window opened before the message was dismissed"
dismiss_box Error
wait_for 10 window_id "$title" || fail "no windowed display window after the refused mode"
read -r x y w h < <(window_geometry "$(window_id "$title")")
[[ "$x $y $w $h" == "0 0 800 600" ]] || fail "windowed fallback at $x,$y size ${w}x$h, not 800x600 at the origin"
app_alive || fail "the program ended after the refused mode"
hold_until_exit Escape 10
[[ "$exit_code" == 0 ]] || fail "ended with code $exit_code"
stop_display

# No OpenGL on the display at all.
start_display 800 600 -extension GLX
start_app "$binary"
pass_launcher
wait_for 10 window_id Error || fail "no message when no OpenGL window can be made"
[[ $(count_windows_named Error) == 1 ]] || fail "more than one message"
dismiss_box Error
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "ended with code $exit_code"
[[ $(count_windows_named "$title") == 0 ]] || fail "a display window was left behind"
echo "display failures: ok"
