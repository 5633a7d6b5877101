# End-to-end test helpers: a private X display, the real binary, and a person's keys, clicks and eyes.
# (Read once, however many helper files of a script bring it in.)
[[ -z ${wg_e2e_lib_read:-} ]] || return 0
wg_e2e_lib_read=1
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/launcher_points.sh"

convert_tool=/usr/bin/convert-im6.q16   # the real ImageMagick, not a stand-in earlier on the PATH
import_tool=/usr/bin/import-im6.q16
work_dir=$(mktemp -d)
# This machine has no sound card; the music plays into SDL's silent driver unless a test says otherwise.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb_pid=""
app_pid=""

# stop_display: ends our X server and waits until it has gone. The next server usually takes the same display
# number, and one still shutting down would remove that server's socket file.
stop_display() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# program_state: what became of the program, for a failure's report.
program_state() {
  if [[ -n "$app_pid" ]] && app_alive; then
    echo "the program (pid $app_pid) was still running"
  elif [[ -n "$app_pid" ]]; then
    local code=0
    wait "$app_pid" 2>/dev/null || code=$?
    echo "the program had ended with exit code $code"
  elif [[ -n "$exit_code" ]]; then
    echo "the program ended with exit code $exit_code"
  else
    echo "the program was not started"
  fi
}

# report_failure: everything a failure in CI is understood by, from its log alone: what became of the program,
# what it printed (a sanitizer's report, say), the windows on the screen and a picture of it. The work folder
# is kept for a closer look.
failure_reported=""
report_failure() {
  [[ -z "$failure_reported" ]] || return 0
  failure_reported=1
  {
    echo "--- $(program_state)"
    if [[ -s "$work_dir/app.out" ]]; then
      echo "--- its standard error and output (last 200 lines):"
      tail -n 200 "$work_dir/app.out"
    else
      echo "--- it printed nothing"
    fi
    if [[ -n "$xvfb_pid" ]]; then
      echo "--- windows on $DISPLAY:"
      timeout 10 xwininfo -root -tree 2>&1 | grep -E '^ +0x[0-9a-f]+ "' || echo "(none with a name)"
      if timeout 20 "$import_tool" -window root "$work_dir/failure.png" 2>/dev/null; then
        echo "--- screenshot: $work_dir/failure.png"
      else
        echo "--- no screenshot: the display did not answer"
      fi
    else
      echo "--- no screenshot: no display was running"
    fi
    echo "--- kept: $work_dir (the display's log is xvfb.log)"
  } >&2
}

# The command that stopped the script when one failed where no test expected it (set -e).
stopped_at=""
set -E
trap 'stopped_at="line $LINENO: $BASH_COMMAND"' ERR

# report_stop STATUS: a script that ends with a failure not yet reported says where it stopped, and reports.
# (77 is a skip.)
report_stop() {
  ((${1} != 0 && ${1} != 77)) && [[ -z "$failure_reported" ]] || return 0
  echo "FAIL: the script stopped with status $1${stopped_at:+ at $stopped_at}" >&2
  report_failure
}

# cleanup [STATUS]: ends what the test started; a test that ends with a failure reports it first.
cleanup() {
  local status=${1:-$?}
  report_stop "$status"
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  stop_display
  ((status != 0 && status != 77)) || rm -rf "$work_dir"
}
trap cleanup EXIT

# fail MESSAGE: ends the test with that message and the report under it.
fail() {
  echo "FAIL: $*" >&2
  report_failure
  exit 1
}

# start_display WIDTH HEIGHT [Xvfb options...]: a display of our own, whatever display the suite runs under.
start_display() {
  local width=$1 height=$2
  shift 2
  exec 5<> <(:)
  # -noreset: by default an X server resets itself whenever its last client leaves, and drops a client that
  # connects during the reset. A poll (xwininfo) that ends just as the program connects would leave the
  # program without a display.
  Xvfb -displayfd 5 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset "$@" 2>"$work_dir/xvfb.log" &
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

# press KEY: a key pressed as a person presses it, held for a moment, for keys the program acts on as they
# arrive (xdotool's own "key" releases it at once). Keys read from the key table once a frame: hold_until.
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# hold_until KEY SECONDS COMMAND...: holds the key down, as a finger does until the screen answers, until the
# command succeeds. (The frame loop looks at its key table once a frame: a press and its release that both arrive
# within one frame, as they do under load, are both taken before it looks, and the press is never seen.)
hold_until() {
  local key=$1 seconds=$2
  shift 2
  xdotool keydown "$key"
  wait_for "$seconds" "$@"
  local answered=$?
  xdotool keyup "$key"
  return $answered
}

# hold_until_exit KEY SECONDS: holds the key down until the program has ended, and reads its exit code.
hold_until_exit() {
  hold_until "$1" "$2" app_ended || fail "the program did not end while $1 was held for $2 s"
  wait_exit 1
}

# within_the_delay COMMAND...: runs the command (a look at the screen, keys to the display window) with the
# program held still, so that it happens within the opening delay however slowly this script runs: the program
# draws no frame while held, and takes what arrived meanwhile before its next one. The opening delay is three
# seconds from the program's start; on a machine so busy that the program itself showed its display window later
# than that, the step cannot be made and is passed over, saying so (status 2).
within_the_delay() {
  kill -STOP "$app_pid"
  local held_after=$(( $(milliseconds) - app_started_ms )) status=0
  if ((held_after < 3000)); then
    "$@" || status=$?
  else
    echo "NOT CHECKED: the display window showed $held_after ms after the start, past the opening delay" >&2
    status=2
  fi
  kill -CONT "$app_pid"
  return $status
}

# dismiss_box CAPTION: presses Return in the message box with that caption, once it shows: the box is listed from its
# creation on, and a key sent to it before it takes keys is lost, leaving the box up for good.
dismiss_box() {
  local id
  wait_for 10 viewable "$1" || fail "no message box \"$1\" shown"
  id=$(window_id "$1")
  xdotool key --window "$id" Return
}

# message_box_text: what the box says is not readable from X, so the program's stderr fallback is not used;
# tests check the caption and that the box is the only one.
count_windows_named() { xwininfo -root -tree | grep -c "\"$1\":" || true; }

# viewable NAME: the window with that title is mapped and shown. (It is listed from its creation on, before it
# is mapped: a click then falls through to the root window.)
viewable() {
  local id
  id=$(window_id "$1") && xwininfo -id "$id" | grep -q "IsViewable"
}

# settled_geometry ID: the window's place once it has stopped moving (a window manager places it after mapping).
settled_geometry() {
  local before="" now
  now=$(window_geometry "$1")
  until [[ "$now" == "$before" ]]; do
    before=$now
    sleep 0.2  # polling: the same place twice in a row
    now=$(window_geometry "$1")
  done
  echo "$now"
}

# press_launcher_buttons X Y windowed|fullscreen: presses the option, then Run, in the launcher at X, Y.
press_launcher_buttons() {
  local x=$1 y=$2
  if [[ "$3" == windowed ]]; then
    xdotool mousemove $((x + windowed_x)) $((y + windowed_y)) mousemove $((x + windowed_x + 1)) $((y + windowed_y)) \
      click 1
    xdotool mousemove $((x + windowed_x)) $((y + windowed_y + 1))
  fi
  xdotool mousemove $((x + run_x)) $((y + run_y)) mousemove $((x + run_x + 1)) $((y + run_y)) click 1
}

# pass_launcher [windowed]: presses Run in the setup launcher once it shows (and Windowed first when asked).
pass_launcher() {
  local x y w h
  wait_for 15 viewable Setup || fail "no launcher"
  read -r x y w h < <(window_geometry "$(window_id Setup)")
  press_launcher_buttons "$x" "$y" "${1:-fullscreen}"
}

# choose_in_launcher windowed|fullscreen: the same where a window manager may still be moving the launcher.
choose_in_launcher() {
  local x y w h
  wait_for 15 viewable Setup || fail "no launcher"
  read -r x y w h < <(settled_geometry "$(window_id Setup)")
  press_launcher_buttons "$x" "$y" "$1"
}
