# End-to-end test helpers: a private X display, the real binary, and a person's keys, clicks and eyes.
set -euo pipefail

convert_tool=/usr/bin/convert-im6.q16   # the real ImageMagick, not a stand-in earlier on the PATH
import_tool=/usr/bin/import-im6.q16
work_dir=$(mktemp -d)
# This machine has no sound card; the music plays into SDL's silent driver unless a test says otherwise.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb_pid=""
app_pid=""

# stop_display: ends our X server and waits until it has gone. One still shutting down removes its socket file
# after a new server may already have taken the same display number, and that new server's clients then find
# no display.
stop_display() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  stop_display
  rm -rf "$work_dir"
}
trap cleanup EXIT

# fail MESSAGE: ends the test, with what the program printed (a sanitizer's report, say) shown under it.
fail() {
  echo "FAIL: $*" >&2
  if [[ -s "$work_dir/app.out" ]]; then
    echo "--- the program's output:" >&2
    tail -n 60 "$work_dir/app.out" >&2
  fi
  exit 1
}

# start_display WIDTH HEIGHT [Xvfb options...]: a display of our own, whatever display the suite runs under.
start_display() {
  local width=$1 height=$2
  shift 2
  exec 5<> <(:)
  Xvfb -displayfd 5 -screen 0 "${width}x${height}x24" -nolisten tcp "$@" 2>"$work_dir/xvfb.log" &
  xvfb_pid=$!
  local number=""
  read -r -t 10 number <&5 || fail "Xvfb did not start: $(cat "$work_dir/xvfb.log")"
  export DISPLAY=":$number"
}

# wait_for SECONDS COMMAND...: polls until the command succeeds; fails the test when time runs out.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

start_app() {
  app_started_ms=$(milliseconds)
  "$@" >"$work_dir/app.out" 2>&1 &
  app_pid=$!
}

app_alive() { kill -0 "$app_pid" 2>/dev/null; }

app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# wait_exit SECONDS: waits for the program to end and leaves its exit code in exit_code.
exit_code=""
wait_exit() {
  wait_for "$1" app_ended || fail "the program did not end within $1 s"
  exit_code=0
  wait "$app_pid" || exit_code=$?
  app_pid=""
}

milliseconds() { echo $(( $(date +%s%N) / 1000000 )); }

# window_id NAME: the id of the top-level window with exactly that title (message boxes included).
# (awk reads the whole list: stopping early would kill xwininfo with SIGPIPE, and pipefail with it the test.)
window_id() {
  xwininfo -root -tree | awk -v name="\"$1\":" '!found && ($2 == name || index($0, name)) { print $1; found = 1 }
                                               END { exit !found }'
}

window_geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }

screenshot() { "$import_tool" -window root "$work_dir/$1.png"; echo "$work_dir/$1.png"; }

# mean_brightness FILE WxH+X+Y: the region's mean, 0 to 1.
mean_brightness() { "$convert_tool" "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
max_brightness() { "$convert_tool" "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:maxima]' info:; }

is_black() { [[ $(max_brightness "$1" "$2") == 0 ]]; }

# press KEY: a key pressed as a person presses it, held for a moment. (xdotool's own "key" releases it at
# once, and the program reads its key table once a frame: a press and release within one frame is unseen.)
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# dismiss_box CAPTION: presses Return in the message box with that caption.
dismiss_box() {
  local id
  id=$(window_id "$1") || fail "no message box \"$1\""
  xdotool key --window "$id" Return
}

# message_box_text: what the box says is not readable from X, so the program's stderr fallback is not used;
# tests check the caption and that the box is the only one.
count_windows_named() { xwininfo -root -tree | grep -c "\"$1\":" || true; }

# pass_launcher: when the setup launcher shows, press its Run button (and Windowed first when asked).
pass_launcher() {
  local mode=${1:-fullscreen} id x y w h
  id=$(wait_for 10 window_id Setup && window_id Setup) || return 0
  read -r x y w h < <(window_geometry "$id")
  if [[ "$mode" == windowed ]]; then
    xdotool mousemove $((x + 150)) $((y + 91)) mousemove $((x + 151)) $((y + 91)) click 1
    xdotool mousemove $((x + 150)) $((y + 92))
  fi
  xdotool mousemove $((x + 80)) $((y + 128)) mousemove $((x + 81)) $((y + 128)) click 1
}
