# Strain helpers on top of the end-to-end ones: a window manager, held keys, the display's state, event storms.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

title=".: Merry Christmas and Happy New Year from Tovik :."
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# A sound device that plays to nowhere, so that no run depends on the machine's sound card; tests of the
# sound device itself choose their own.
export SDL_AUDIODRIVER=dummy

# start_window_manager: openbox on our display (minimising needs one); ready once it has shown a window of ours.
start_window_manager() {
  openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
  wm_announced() { xprop -root _NET_SUPPORTED | grep -q _NET_ACTIVE_WINDOW; }
  wait_for 10 wm_announced || fail "the window manager did not start: $(cat "$work_dir/openbox.log")"
  wait_for 60 wm_shows_a_window || fail "the window manager shows no windows: $(cat "$work_dir/openbox.log")"
}

# wm_shows_a_window: a window of ours is shown within five seconds. Openbox announces itself before it has read
# its settings; a window asked for meanwhile usually waits a second, and now and then is never shown (seen twice
# in ten runs on a very busy machine), so each look asks with a window of its own.
wm_shows_a_window() {
  xev -name window-manager-probe -geometry 10x10+0+0 >/dev/null 2>&1 &
  local probe=$! shown=0
  wait_for 5 viewable window-manager-probe || shown=$?
  kill "$probe"
  wait "$probe" 2>/dev/null || true
  return $shown
}

# display_state: the screen's size and current mode, to compare before and after a run.
display_state() {
  echo "$(xdpyinfo | awk '/dimensions:/ { print $2 }') $(xrandr --current | awk '/\*/ { print $1, $2 }')"
}

# our_windows: how many of the program's windows are on the display (launcher, display window, boxes).
our_windows() {
  local count=0 name
  for name in Setup "$title" Error "Minifmod Error"; do
    count=$((count + $(count_windows_named "$name")))
  done
  echo "$count"
}

# look_at NAME X Y W H: a picture of that part of the screen, in NAME.png.
look_at() { "$import_tool" -window root -crop "${4}x${5}+${2}+${3}" +repage "$work_dir/$1.png"; }

# scene_moves X Y W H: the rectangle changes within a few seconds and is not black: frames are being drawn.
scene_moves() {
  look_at first "$@"
  changed() {
    look_at second "$@" &&
      [[ $("$convert_tool" "$work_dir/first.png" "$work_dir/second.png" -compose difference -composite \
             -format '%[fx:maxima]' info:) != 0 ]]
  }
  wait_for 5 changed "$@" && ! is_black "$work_dir/second.png" "${3}x${4}+0+0"
}

# processor_ticks: the program's processor time so far, in clock ticks (all its threads).
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }

storm_keys=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 F1 F2 F3 F5 F6 F7 F8 F9
            F11 F12 Return space Tab BackSpace Left Right Up Down Home End Prior Next Insert Delete comma period
            minus shift+a shift+f ctrl+f ctrl+x shift+Tab)
storm_keys_sent=0
storm_moves_sent=0
storm_clicks_sent=0

# storm X Y W H SECONDS [clicks]: random keys (never Escape or Alt) and pointer moves over the rectangle and a
# little around it, in batches, for that long. With "clicks", presses of the left button among them.
storm() {
  local left=$1 top=$2 width=$3 height=$4 clicks=${6:-} deadline=$((SECONDS + $5)) batch i roll px py
  while ((SECONDS < deadline)); do
    batch=()
    for ((i = 0; i < 40; ++i)); do
      roll=$((RANDOM % 10))
      if ((roll < 4)); then
        batch+=(key --delay 0 "${storm_keys[RANDOM % ${#storm_keys[@]}]}")
        storm_keys_sent=$((storm_keys_sent + 1))
      elif ((roll == 4)) && [[ -n "$clicks" ]]; then
        batch+=(click 1)
        storm_clicks_sent=$((storm_clicks_sent + 1))
      else
        px=$((left - 20 + RANDOM % (width + 40))) py=$((top - 20 + RANDOM % (height + 40)))
        batch+=(mousemove $((px < 0 ? 0 : px)) $((py < 0 ? 0 : py)))
        storm_moves_sent=$((storm_moves_sent + 1))
      fi
    done
    xdotool "${batch[@]}"
    app_alive || fail "the program ended during the storm"
  done
}
