#!/usr/bin/env bash
# The display window inside a window manager's frame, on a screen larger than 800x600: the windowed choice has an
# 800x600 client area; a refused fullscreen mode runs windowed in an 800x600 outer frame with a smaller client
# area. Both frames have their top-left corner at the screen's origin.
source "$(dirname "$0")/../strain/strain_lib.sh"
binary=$1

start_display 1024 768
start_window_manager

# framed NAME: the window with that title is shown and the window manager has said what frame it gave it.
framed() {
  local id
  id=$(window_id "$1") && xwininfo -id "$id" | grep -q IsViewable &&
    xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '='
}

# placement ID: the outer frame's x, y, width and height, then the client area's width and height.
placement() {
  local id=$1 x y width height left right top bottom
  read -r x y width height < <(settled_geometry "$id")
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  ((left + right + top + bottom > 0)) || fail "the window manager gave the window no frame"
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom)) $width $height"
}

finish() {
  hold_until_exit Escape 10
  [[ "$exit_code" == 0 ]] || fail "$1: ended with code $exit_code"
}

# Windowed: the client area is 800x600, the frame around it larger.
start_app "$binary"
choose_in_launcher windowed
wait_for 10 framed "$title" || fail "no framed display window"
read -r x y outer_width outer_height width height < <(placement "$(window_id "$title")")
[[ "$width $height" == "800 600" ]] || fail "windowed: the client area is ${width}x$height, not 800x600"
[[ "$x $y" == "0 0" ]] || fail "windowed: the frame's corner is at $x,$y, not at the origin"
echo "windowed: frame ${outer_width}x$outer_height at $x,$y around an 800x600 client area"
xdotool windowactivate --sync "$(window_id "$title")" 2>/dev/null || true
finish windowed

# Fullscreen refused (this screen has no 800x600 mode): after the message, an 800x600 frame, a smaller client.
start_app "$binary"
choose_in_launcher fullscreen
wait_for 10 window_id Error || fail "no message for the refused mode"
dismiss_box Error
wait_for 10 framed "$title" || fail "no framed display window after the refused mode"
read -r x y outer_width outer_height width height < <(placement "$(window_id "$title")")
[[ "$outer_width $outer_height" == "800 600" ]] ||
  fail "fallback: the frame is ${outer_width}x$outer_height around ${width}x$height, not 800x600"
[[ "$x $y" == "0 0" ]] || fail "fallback: the frame's corner is at $x,$y, not at the origin"
echo "fallback: 800x600 frame at the origin around a ${width}x$height client area"
xdotool windowactivate --sync "$(window_id "$title")" 2>/dev/null || true
finish fallback
echo "window frames: ok"
