#!/usr/bin/env bash
# The display's failures with the real program: a refused fullscreen mode runs windowed after its message,
# whether the display has no such mode or lists one it then fails to switch to, and a request to end that comes
# with the refusal ends the program without the message; a display without OpenGL gets "Error Creating OpenGL
# Window" and a clean exit.
source "$(dirname "$0")/lib.sh"
binary=$1
unswitchable_display=$2  # loaded into the program: an 800x600 mode listed, every switch refused
slow_driver_load=$3      # loaded into the program: a GL driver three seconds in loading, and a watch on forks
title=".: Merry Christmas and Happy New Year from Tovik :."

screen_size() { xdpyinfo | awk '/dimensions:/ { print $2 }'; }

# refused_then_windowed: the fullscreen choice gets the message, then the windowed run at the origin; the
# screen keeps its size throughout.
refused_then_windowed() {
  pass_launcher
  wait_for 10 window_id Error || fail "$1: no message for the refused mode"
  [[ $(count_windows_named "$title") == 0 ]] || fail "$1: the display window opened before the message was dismissed"
  dismiss_box Error
  wait_for 10 window_id "$title" || fail "$1: no windowed display window after the refused mode"
  read -r x y w h < <(window_geometry "$(window_id "$title")")
  [[ "$x $y $w $h" == "0 0 800 600" ]] || fail "$1: windowed fallback at $x,$y size ${w}x$h, not 800x600 at the origin"
  [[ $(screen_size) == 1024x768 ]] || fail "$1: the screen is $(screen_size)"
  app_alive || fail "$1: the program ended after the refused mode"
  hold_until_exit Escape 10
  [[ "$exit_code" == 0 ]] || fail "$1: ended with code $exit_code"
}

# A 1024x768 screen has no 800x600 mode: the switch is refused.
start_display 1024 768
start_app "$binary"
refused_then_windowed "no such mode"

# The same while the GL driver is still loading on its thread: the message box is drawn by a forked copy of the
# program, which must not be made while that thread is at work (a copy made while it held the memory allocator's
# lock would wait for the lock forever, and the program for the copy).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LD_PRELOAD="$slow_driver_load" \
  start_app "$binary"
refused_then_windowed "the driver still loading"
grep -q "^fork with the driver at rest" "$work_dir/app.out" || fail "the driver still loading: no fork seen (is the watch loaded?)"
! grep -q "^fork while the driver loads" "$work_dir/app.out" || fail "the driver still loading: a fork meanwhile"

# The same screen listing an 800x600 mode that it cannot switch to: the switch that did not happen is refused too.
# (A sanitized program reports its runtime loaded after the shim; that order is harmless here.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LD_PRELOAD="$unswitchable_display" \
  start_app "$binary"
refused_then_windowed "a listed mode not switched to"

# A request to end that comes as the switch is refused, before the box is up: it ends the program as one that
# comes while the box is up does, with no box left waiting for a person.
UNSWITCHABLE_DISPLAY_TERMINATES=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD="$unswitchable_display" start_app "$binary"
pass_launcher
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "a termination request before the box: ended with code $exit_code"
[[ $(count_windows_named Error) == 0 ]] || fail "a termination request before the box: the box was left up"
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
