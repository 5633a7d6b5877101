# End-to-end helpers for the Windows build: the real wintergreet.exe under Wine on the display that
# tools/test-windows.sh started (the Wine server is bound to it), driven by a person's clicks and keys.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../support/launcher_points.sh"

program=$1
convert_tool=/usr/bin/convert-im6.q16   # the real ImageMagick, not a stand-in earlier on the PATH
import_tool=/usr/bin/import-im6.q16
work_dir=$(mktemp -d)
# Every warning box's text shows in the program's output: Wine traces each box as it opens.
export WINEDEBUG=-all,trace+msgbox
# No ALSA set-up of the user's is read: without one there is no sound device (a test may give it one).
export HOME=$work_dir/home
mkdir -p "$HOME"
app_pid=""
exit_code=""

fail() {
  echo "FAIL: $*" >&2
  echo "--- windows on $DISPLAY:" >&2
  xwininfo -root -tree 2>&1 | grep -E '^ +0x[0-9a-f]+ "' >&2 || true
  "$import_tool" -window root "$work_dir/failure.png" 2>/dev/null && echo "--- screenshot: $work_dir/failure.png" >&2
  echo "--- the program's output:" >&2
  grep -v '^ALSA lib' "$work_dir/app.out" >&2 2>/dev/null || true
  exit 1
}

cleanup() {
  local status=$?
  if [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  ((status != 0)) || rm -rf "$work_dir"
}
trap cleanup EXIT

start_program() {
  started_ms=$(milliseconds)
  wine "$program" > "$work_dir/app.out" 2>&1 &
  app_pid=$!
}

milliseconds() { date +%s%3N; }

# window_id NAME: the X window of the program's top-level window with that exact title; empty when there is none.
window_id() {
  xwininfo -root -tree 2>/dev/null | awk -v title="\"$1\":" 'index($0, title) { print $1; exit }'
}

# window_geometry ID: WIDTHxHEIGHT+X+Y of the window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF}
                            /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
}

# wait_for_window NAME SECONDS: prints the id once the window shows; fails when it does not within the time. Wine
# makes the X window before it shows it, and sizes and places it while it is still unmapped (the launcher passes
# through 300x154 and 292x127 before 320x240): only a mapped window stands where the program put it.
wait_for_window() {
  local name=$1 tenths=$(($2 * 10)) id=""
  while ((tenths-- > 0)); do
    id=$(window_id "$name")
    [[ -n "$id" ]] && xwininfo -id "$id" 2> /dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window \"$name\" within $2 s"
}

wait_window_gone() {
  local name=$1 tenths=$(($2 * 10))
  while ((tenths-- > 0)); do
    [[ -z "$(window_id "$name")" ]] && return 0
    sleep 0.1
  done
  fail "the window \"$name\" was still there after $2 s"
}

# wait_for_exit SECONDS: the program's exit code in exit_code.
wait_for_exit() {
  local tenths=$(($1 * 10))
  while ((tenths-- > 0)) && kill -0 "$app_pid" 2>/dev/null; do sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program was still running after $1 s"
  exit_code=0
  wait "$app_pid" || exit_code=$?
  app_pid=""
}

# click_at X Y: moves there the way a hand does (the window hears the move before the press), then clicks.
click_at() {
  xdotool mousemove "$(($1 - 2))" "$(($2 - 1))" 2> /dev/null
  sleep 0.2
  xdotool mousemove "$1" "$2" 2> /dev/null
  sleep 0.2
  xdotool click 1 2> /dev/null
}

# press_key_over X Y KEY: the pointer on the window, which then has the keyboard, and the key held for 0.1 s.
press_key_over() {
  xdotool mousemove "$1" "$2" 2> /dev/null
  sleep 0.2
  xdotool keydown "$3" 2> /dev/null
  sleep 0.1
  xdotool keyup "$3" 2> /dev/null
}

# boxes_shown: the text of every warning box the program opened so far, one a line.
boxes_shown() {
  grep -a 'trace:msgbox:MSGBOX_OnInit' "$work_dir/app.out" | sed 's/^.*MSGBOX_OnInit L"//; s/"$//' || true
}

screenshot() { "$import_tool" -window root "$1"; }

# pixel FILE X Y: "r,g,b" of one pixel.
pixel() {
  "$convert_tool" "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# count_pixels FILE WxH+X+Y CONDITION: how many pixels of the area meet the fx condition (r, g, b from 0 to 1).
count_pixels() {
  "$convert_tool" "$1" -crop "$2" +repage -fx "$3 ? 1 : 0" -format "%[fx:int(mean*w*h+0.5)]" info:
}

# white_pixels FILE WxH+X+Y: how many pixels of the area are pure white.
white_pixels() { count_pixels "$1" "$2" "r == 1 && g == 1 && b == 1"; }

# mean_brightness FILE WxH+X+Y: from 0 to 1.
mean_brightness() {
  "$convert_tool" "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:
}
