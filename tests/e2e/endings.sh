#!/usr/bin/env bash
# Ends that come from outside, met by the real program: a termination request while a message box is up ends it
# cleanly, and an X server that goes away while the launcher shows ends it with a message and a failure status,
# not an abort.
source "$(dirname "$0")/lib.sh"
binary=$1

# A 1024x768 screen has no 800x600 mode: the fullscreen choice gets its message box, and the request comes while
# the box waits for a person.
start_display 1024 768
start_app "$binary"
pass_launcher
wait_for 10 window_id Error || fail "no message for the refused mode"
kill -TERM "$app_pid"
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "a termination request while the box was up: ended with code $exit_code"
[[ $(count_windows_named Error) == 0 ]] || fail "the message box was left on the screen"
[[ $(count_windows_named ".: Merry Christmas and Happy New Year from Tovik :.") == 0 ]] ||
  fail "the display window was left on the screen"
stop_display
echo "termination request during a message box: ok"

# The server goes away while the launcher waits, once the GL driver has been loaded on its thread beside it: the
# thread has ended but has not been joined, which the program's end must get past.
preload_ended() { ! grep -qx "gl-preload" /proc/"$app_pid"/task/*/comm 2>/dev/null; }
start_display 800 600
start_app "$binary"
wait_for 15 viewable Setup || fail "no launcher"
wait_for 15 grep -q "_dri\.so" "/proc/$app_pid/maps" || fail "the GL driver was not loaded while the launcher waited"
wait_for 15 preload_ended || fail "the GL driver's loading did not end"
stop_display
wait_exit 10
((exit_code != 0 && exit_code < 128)) || fail "the X server gone during the launcher: ended with code $exit_code"
grep -q "X connection to .* broken" "$work_dir/app.out" || fail "the X server gone during the launcher: no message"
echo "X server gone during the launcher: ok"
