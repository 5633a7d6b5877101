#!/usr/bin/env bash
# A storm of random keys and pointer moves over the launcher and then over the running scene: the program
# stays up and drawing, ends on Escape with code 0, and leaves the display as it found it.
source "$(dirname "$0")/strain_lib.sh"
source "$(dirname "$0")/../launcher/launcher_lib.sh"
binary=$1
launcher_seconds=${WG_STORM_SECONDS:-10}
scene_seconds=$((2 * launcher_seconds))
RANDOM=${WG_STORM_SEED:-1224}  # the same storm every run; another seed gives another one

start_display 800 600
found=$(display_state)
start_app "$binary"
wait_for 15 viewable Setup || fail "no launcher"
read -r x y w h < <(settled_geometry "$(window_id Setup)")
# The storm over the launcher comes in bursts of at most ten seconds, each caught up with before the next. The
# storm sends events faster than a hand (some 2000 moves a second, each of which repaints the launcher, and 1300
# keys), so the launcher may be behind when a burst ends; its labels show when it has caught up: Exit red and Run
# grey with the pointer on Exit (idle, within a second; under heavy load, up to a minute). Bursts, because for
# each key release it reads SDL looks through every event waiting on the X connection (to tell a held key's
# repeats), so the time a backlog takes grows with its square: a whole minute of storm beside a sanitized long
# run was not caught up with in five. Every look moves the pointer there again, as a hand would: while the
# launcher is far behind, SDL's queue (65535 events) can be full when a move is read from the display, and that
# move is lost. Then Run is pressed as a person presses it, once it turns red under the pointer, and the storm
# goes on through the opening delay and over the scene.
burst_limit=10 catch_up_limit=120 caught_up=0
answers_on_exit() { point_at "$exit_x" "$exit_y" && red_in "$exit_label" && no_red_in "$run_label"; }
find_launcher
for ((left = launcher_seconds; left > 0; left -= burst_limit)); do
  storm "$x" "$y" "$w" "$h" $((left < burst_limit ? left : burst_limit))
  storm_ended=$(milliseconds)
  wait_for "$catch_up_limit" answers_on_exit ||
    fail "the launcher did not catch up with a burst of the storm in $catch_up_limit s"
  burst_caught_up=$(( $(milliseconds) - storm_ended ))
  caught_up=$((burst_caught_up > caught_up ? burst_caught_up : caught_up))
done
launcher_keys=$storm_keys_sent launcher_moves=$storm_moves_sent

[[ $(count_windows_named "$title") == 0 ]] || fail "the storm over the launcher started the scene"
answers_on_run() { point_at $((run_x + 1)) "$run_y" && red_in "$run_label"; }
wait_for 10 answers_on_run || fail "Run did not turn red under the pointer after the storm"
xdotool click 1
wait_for 10 viewable "$title" || fail "no display window after Run"
storm 0 0 800 600 "$scene_seconds" clicks
scene_keys=$((storm_keys_sent - launcher_keys)) scene_moves=$((storm_moves_sent - launcher_moves))

app_alive || fail "the program ended during the storm"
[[ $(count_windows_named "$title") == 1 ]] || fail "the display window is gone after the storm"
[[ $(window_geometry "$(window_id "$title")") == "0 0 800 600" ]] || fail "the display window moved or changed size"
[[ $(count_windows_named Error) == 0 && $(count_windows_named "Minifmod Error") == 0 ]] || fail "a message box showed"
scene_moves 0 100 800 400 || fail "the band stopped moving after the storm"

hold_until_exit Escape 10
[[ "$exit_code" == 0 ]] || fail "ended with code $exit_code"
[[ $(our_windows) == 0 ]] || fail "windows left behind"
[[ $(display_state) == "$found" ]] || fail "the display was left at $(display_state), not $found"
echo "input storm: ${launcher_seconds} s over the launcher (${launcher_keys} keys, ${launcher_moves} moves; it had" \
     "caught up at most ${caught_up} ms after a burst)," \
     "${scene_seconds} s over the scene (${scene_keys} keys, ${scene_moves} moves, ${storm_clicks_sent} clicks): ok"
