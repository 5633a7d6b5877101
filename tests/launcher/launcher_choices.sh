#!/usr/bin/env bash
# One way of leaving the launcher, with the real binary: what runs after it, or that nothing does.
source "$(dirname "$0")/launcher_lib.sh"

# The choices:
#   run             Run: the display window, fullscreen
#   windowed-run    Windowed, then Run: the display window, windowed with an 800x600 client area
#   exit, escape    Exit, Escape: the program ends with code 0 and no display window ever shows
#   drag-from-exit  a drag that starts on Exit moves the launcher, and the release then exits
#   terminate, interrupt  SIGTERM, SIGINT while the launcher is up: the program ends as on Exit, the display
#                   never switched
choice=$1
binary=$2

start_display 800 600
watch_maps
xdotool mousemove 0 0
# A shell starts background programs with SIGINT ignored; a person's Ctrl+C reaches a program that has not.
start_app env --default-signal=INT "$binary"
find_launcher
wait_for 10 red_in "$fullscreen_label" || fail "the launcher was never painted"

has_focus() { [[ $(xdotool getwindowfocus) == $(($1)) ]]; }

expect_display() {
  local topmost=$1 id x y width height
  wait_for 10 window_id "$display_title" || fail "no display window"
  id=$(window_id "$display_title")
  read -r x y width height < <(window_geometry "$id")
  [[ "${width}x${height}" == 800x600 ]] || fail "the display window's client area is ${width}x${height}"
  # Only the fullscreen window is made top-most.
  if xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; then
    [[ $topmost == yes ]] || fail "the display window is fullscreen"
  else
    [[ $topmost == no ]] || fail "the display window is not fullscreen"
  fi
  wait_for 10 has_focus "$id" || fail "the display window never got the keyboard"
  # Held until the program ends: the scene reads the key table once a frame, and a tap can fall between two.
  xdotool keydown Escape
  wait_exit 10
  xdotool keyup Escape
  [[ "$exit_code" == 0 ]] || fail "the run ended with code $exit_code"
  # The launcher and one display window: its leftover quit request never ended a pass of the loop.
  [[ $(maps_seen) == 2 ]] || fail "$(maps_seen) windows were shown, not the launcher and one display window"
}

expect_no_display() {
  wait_exit 10
  [[ "$exit_code" == 0 ]] || fail "the program ended with code $exit_code"
  [[ $(maps_seen) == 1 ]] || fail "a window besides the launcher was shown"
}

case "$choice" in
  run)
    click_at "$run_x" "$run_y"
    expect_display yes
    ;;
  windowed-run)
    click_at "$windowed_x" "$windowed_y"
    click_at "$run_x" "$run_y"
    expect_display no
    ;;
  exit)
    click_at "$exit_x" "$exit_y"
    expect_no_display
    ;;
  escape)
    xdotool key Escape
    expect_no_display
    ;;
  drag-from-exit)
    point_at "$exit_x" "$exit_y"
    wait_for 10 red_in "$exit_label" || fail "\"Exit\" is not red under the pointer"
    xdotool mousedown 1
    xdotool mousemove $((launcher_x + exit_x + 60)) $((launcher_y + exit_y + 40))
    wait_for 10 launcher_at $((launcher_x + 60)) $((launcher_y + 40)) || fail "the launcher did not follow the pointer"
    app_alive || fail "the program ended before the button was released"
    xdotool mouseup 1
    expect_no_display
    ;;
  terminate | interrupt)
    signal=TERM
    [[ "$choice" == interrupt ]] && signal=INT
    kill -s "$signal" "$app_pid"
    expect_no_display
    ;;
  *)
    fail "no such choice: $choice"
    ;;
esac
echo "launcher choice $choice: ok"
