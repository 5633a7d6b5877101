#!/usr/bin/env bash
# wintergreet.exe built by tools/build-windows.sh -DWG_GREETING=FILE, or a card made by wintergreet-card.exe: run
# windowed, its display window's title names the file's sender (the second argument; The Test Family when not
# given), in whatever script it is written; Escape ends it with code 0.
source "$(dirname "$0")/lib.sh"

title=".: Merry Christmas and Happy New Year from ${2:-The Test Family} :."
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
# Escape held until the program ends, as a finger holds a key until the screen answers: the title shows before the
# first frames, and a press and release that both arrive while one of them is still being drawn are both taken
# before the frame loop looks at its key table, so a short press can go unseen.
xdotool mousemove 400 300 2> /dev/null
sleep 0.2
xdotool keydown Escape 2> /dev/null
for ((tenths = 200; tenths > 0; --tenths)); do
  kill -0 "$app_pid" 2> /dev/null || break
  sleep 0.1
done
xdotool keyup Escape 2> /dev/null
wait_for_exit 1
((exit_code == 0)) || fail "Escape ended the program with code $exit_code"
echo "PASS: the greeting build's window is titled \"$title\""
