#!/usr/bin/env bash
# The display window handled roughly, with a window manager as on a desktop: minimised and restored many times,
# squeezed to the smallest height and back, closed during the opening delay, Escape held down. Each time the
# program survives, ends with code 0 when asked, and leaves the display as it found it.
source "$(dirname "$0")/strain_lib.sh"
binary=$1
cycles=${WG_MINIMISE_CYCLES:-30}

start_display 800 600
start_window_manager
found=$(display_state)

finish_with_escape() {
  hold_until_exit Escape 10
  [[ "$exit_code" == 0 ]] || fail "$1: ended with code $exit_code"
  [[ $(our_windows) == 0 ]] || fail "$1: windows left behind"
  [[ $(display_state) == "$found" ]] || fail "$1: the display was left at $(display_state), not $found"
}

# The client area's band on the screen, wherever the window manager's frame put it, read once the window shows
# and has stopped moving: read while a restore is still under way, it can lie off the screen.
band_of() {
  local x y w h
  wait_for 10 viewable "$title" || fail "the display window does not show"
  read -r x y w h < <(settled_geometry "$1")
  echo "$x $((y + h - 500)) $w 400"
}

# Minimise and restore, many times. While minimised the program draws nothing and does not spin.
start_app "$binary"
choose_in_launcher windowed
wait_for 10 viewable "$title" || fail "no display window"
id=$(window_id "$title")
read -r _ _ width height < <(settled_geometry "$id")
[[ "$width $height" == "800 600" ]] || fail "the windowed client area is ${width}x$height, not 800x600"
wait_for 10 scene_moves $(band_of "$id") || fail "the scene does not run before minimising"
for ((cycle = 1; cycle <= cycles; ++cycle)); do
  xdotool windowminimize --sync "$id"
  if ((cycle == 1)); then
    before=$(processor_ticks)
    sleep 1  # a measuring interval, not a wait for something
    idle=$(($(processor_ticks) - before))
    ((idle <= 10)) || fail "minimised, the program still used $idle of 100 processor ticks a second"
  fi
  xdotool windowactivate --sync "$id" 2>/dev/null  # it reports each poll of the active window
done
app_alive || fail "the program ended while being minimised and restored"
wait_for 10 scene_moves $(band_of "$id") || fail "no frames after the last restore"
read -r _ _ width height < <(window_geometry "$id")
[[ "$width $height" == "800 600" ]] || fail "after restoring, the client area is ${width}x$height"

# Squeezed to the least height and width X allows, and back. X has no window of zero height: a request for 0
# leaves the window as it was, at 1.
size_is() { [[ "$(window_geometry "$id" | cut -d' ' -f3-)" == "$1 $2" ]]; }
sizes=("800 300" "800 1" "800 0" "1 1" "0 0" "800 600")
for size in "${sizes[@]}"; do
  read -r want_width want_height <<<"$size"
  ((want_width > 0)) || want_width=1
  ((want_height > 0)) || want_height=1
  xdotool windowsize "$id" $size 2>/dev/null || true
  wait_for 5 size_is "$want_width" "$want_height" || fail "the window is $(window_geometry "$id"), not $size"
  app_alive || fail "the program ended at size $size"
done
wait_for 10 scene_moves $(band_of "$id") || fail "no frames after the window came back to full size"
finish_with_escape "minimise and resize"
echo "minimised and restored $cycles times; resized through ${#sizes[@]} sizes"

# Closed through the window manager during the opening delay: the music never starts.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work_dir/sound.raw" SDL_DISKAUDIODELAY=0
start_app "$binary"
choose_in_launcher windowed
wait_for 10 viewable "$title" || fail "no display window"
delay_reached=1
within_the_delay xdotool windowactivate --sync "$(window_id "$title")" key alt+F4 ||
  { (($? == 2)) || fail "Alt+F4 could not be sent"; delay_reached=0; }
((delay_reached)) || xdotool windowactivate --sync "$(window_id "$title")" key alt+F4
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "closing during the delay ended with code $exit_code"
((!delay_reached)) || [[ ! -e "$work_dir/sound.raw" ]] || fail "the sound device was opened although the delay never passed"
[[ $(our_windows) == 0 && $(display_state) == "$found" ]] || fail "closing during the delay left the display changed"

# Escape held down during the delay: the program ends before the scene and its music.
rm -f "$work_dir/sound.raw"  # a run above that could not be closed within the delay may have played
start_app "$binary"
choose_in_launcher windowed
wait_for 10 viewable "$title" || fail "no display window"
delay_reached=1
within_the_delay xdotool windowactivate --sync "$(window_id "$title")" keydown Escape ||
  { (($? == 2)) || fail "Escape could not be pressed"; delay_reached=0; }
finish_with_escape "Escape held during the delay"
((!delay_reached)) || [[ ! -e "$work_dir/sound.raw" ]] || fail "the sound device was opened although Escape came during the delay"
export SDL_AUDIODRIVER=dummy
unset SDL_DISKAUDIOFILE SDL_DISKAUDIODELAY

# Escape held down over the running scene, fullscreen, until the program has gone; auto-repeat goes on meanwhile.
start_app "$binary"
choose_in_launcher fullscreen
wait_for 10 viewable "$title" || fail "no display window"
wait_for 10 scene_moves 0 100 800 400 || fail "the fullscreen scene does not run"
finish_with_escape "Escape held over the scene"

# Escape held down in the launcher: it ends the program there; no display window is ever made.
start_app "$binary"
wait_for 15 viewable Setup || fail "no launcher"
xdotool windowactivate --sync "$(window_id Setup)" 2>/dev/null || true
finish_with_escape "Escape held in the launcher"
echo "window abuse: ok"
