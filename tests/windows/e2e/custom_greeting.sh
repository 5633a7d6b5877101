#!/usr/bin/env bash
# wintergreet.exe built by tools/build-windows.sh -DWG_GREETING=FILE: run windowed, its display window's title
# names the file's sender; Escape ends it with code 0.
source "$(dirname "$0")/lib.sh"

title=".: Merry Christmas and Happy New Year from The Test Family :."
printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"
start_program
wait_for_window Setup 30 > /dev/null
left=362 top=307
click_at $((left + windowed_x)) $((top + windowed_y))  # the "Windowed" option
click_at $((left + run_x)) $((top + run_y))
for ((look = 0; look < 100; ++look)); do
  found=$(xdotool search --name "^${title//./\\.}\$" 2> /dev/null || true)
  [[ -n $found ]] && break
  sleep 0.1
done
[[ -n $found ]] || fail "no window titled \"$title\""
[[ -z "$(window_id ".: Merry Christmas and Happy New Year from Tovik :.")" ]] || fail "the stored greeting's title shows"
press_key_over 400 300 Escape
wait_for_exit 20
((exit_code == 0)) || fail "Escape ended the program with code $exit_code"
echo "PASS: the greeting build's window is titled \"$title\""
