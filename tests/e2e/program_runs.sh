#!/usr/bin/env bash
# The real program under X, driven by keys: black for three seconds, then the scene; F shows the frame rate;
# Escape, Alt+F4 and a termination request all end it with code 0.
source "$(dirname "$0")/lib.sh"
binary=$1

start_display 800 600
start_app "$binary"
pass_launcher
wait_for 10 viewable ".: Merry Christmas and Happy New Year from Tovik :." || fail "no display window"
look_early() { shot=$(screenshot early) && is_black "$shot" 800x600+0+0; }
within_the_delay look_early || (($? == 2)) || fail "the opening delay is not black"

band_drawn() { ! is_black "$(screenshot band)" 800x400+0+100; }
overlay_shown() { [[ $(max_brightness "$(screenshot fps)" 120x14+0+0) == 1 ]]; }

wait_for 10 band_drawn || fail "the scene never appeared in the band"
# F held until the overlay shows, without auto-repeat: every repeated press would show or hide it once more.
xset r off
hold_until f 10 overlay_shown || fail "no frame-rate overlay after F"
xset r on

hold_until_exit Escape 10
[[ "$exit_code" == 0 ]] || fail "Escape ended with code $exit_code"

# A close request: Alt+F4 (no window manager here turns it into one; the program does).
start_app "$binary"
pass_launcher
wait_for 10 window_id ".: Merry Christmas and Happy New Year from Tovik :." || fail "no display window"
press alt+F4
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "Alt+F4 ended with code $exit_code"

# A termination request from the system (as at logout) is a close request too.
start_app "$binary"
pass_launcher
wait_for 10 window_id ".: Merry Christmas and Happy New Year from Tovik :." || fail "no display window"
kill -TERM "$app_pid"
wait_exit 10
[[ "$exit_code" == 0 ]] || fail "a termination request ended with code $exit_code"
echo "program runs: ok"
