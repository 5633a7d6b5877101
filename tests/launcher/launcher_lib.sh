# Launcher end-to-end helpers: where its labels are, their colours on screen, which windows were ever mapped.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

display_title=".: Merry Christmas and Happy New Year from Tovik :."

# Where each label's text lies in the launcher window: left, top, width, height (a 16-pixel line).
title_label="110 2 84 16"
fullscreen_label="110 65 81 16"
windowed_label="113 85 72 16"
run_label="67 120 29 16"
exit_label="209 120 27 16"

launcher_x=""
launcher_y=""
launcher_size=""
# find_launcher: waits for the launcher window and reads where it is and how large.
find_launcher() {
  wait_for 10 window_id Setup || fail "no launcher window"
  local width height
  read -r launcher_x launcher_y width height < <(window_geometry "$(window_id Setup)")
  launcher_size="${width}x${height}"
}

launcher_at() { [[ "$(window_geometry "$(window_id Setup)")" == "$1 $2 300 154" ]]; }

# point_at X Y: the pointer to that point of the launcher window, arriving there with a real move.
point_at() {
  xdotool mousemove $((launcher_x + $1 - 1)) $((launcher_y + $2)) mousemove $((launcher_x + $1)) $((launcher_y + $2))
}
click_at() { point_at "$1" "$2" && xdotool click 1; }

# colour_count "LEFT TOP WIDTH HEIGHT" RRGGBB: how many pixels of that part of the launcher, on the screen
# now, are exactly that colour.
colour_count() {
  local left top width height shot
  read -r left top width height <<<"$1"
  shot=$(screenshot label)
  "$convert_tool" "$shot" -crop "${width}x${height}+$((launcher_x + left))+$((launcher_y + top))" +repage \
    -depth 8 txt:- | grep -ci "#$2 " || true
}
# A label drawn in a colour has at least a few dozen pixels of exactly that colour inside its strokes.
red_in() { (( $(colour_count "$1" FF0000) >= 20 )); }
no_red_in() { (( $(colour_count "$1" FF0000) == 0 )); }
grey_in() { (( $(colour_count "$1" 646464) >= 20 )); }
no_grey_in() { (( $(colour_count "$1" 646464) == 0 )); }
# A mark of another program's paint is pure blue all over; the launcher's pictures have none.
blue_in() { (( $(colour_count "$1" 0000FF) == $(area_of "$1") )); }
no_blue_in() { (( $(colour_count "$1" 0000FF) == 0 )); }
area_of() {
  local left top width height
  read -r left top width height <<<"$1"
  echo $((width * height))
}

# watch_maps: from now on every top-level window that is mapped is logged; maps_seen counts them.
maps_baseline=0
watch_maps() {
  xev -root -event substructure >"$work_dir/maps.log" 2>&1 &
  wait_for 10 log_shows_own_window || fail "cannot watch the windows"
  maps_baseline=$(grep -c '^MapNotify' "$work_dir/maps.log")
}
# The log is known to be running once a window of our own shows up in it.
log_shows_own_window() {
  local marker
  xev -geometry 10x10+0+0 >/dev/null 2>&1 &
  marker=$!
  wait_for 1 grep -q '^MapNotify' "$work_dir/maps.log"
  local seen=$?
  kill "$marker"
  wait "$marker" 2>/dev/null || true
  return $seen
}
maps_seen() { echo $(( $(grep -c '^MapNotify' "$work_dir/maps.log") - maps_baseline )); }
