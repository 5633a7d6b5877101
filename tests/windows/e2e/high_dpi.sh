#!/usr/bin/env bash
# The program on a 1920x1440 screen set to 200 % and then to 150 % (Wine's LogPixels 192 and 144), with a sound
# device (ALSA's null device): the launcher and the windowed scene have the size in the user's eyes they have at
# 100 %. At 200 % the launcher shows 600x308, its skin pixel for pixel, its labels in a font twice the size, and
# a click acts where the doubled picture shows the option; the windowed client area is 1600x1200, the scene
# filling it pixel for pixel. At 150 % the launcher shows 450x231 and the windowed client area is 1200x900, the
# scene filling it. Wine's DPI is given back when the test ends.
source "$(dirname "$0")/lib.sh"

# Wine takes the DPI when its desktop starts, and keeps it while its server runs: each run at a DPI of its own
# gets a server of its own. (Its programs' output goes to /dev/null, so that no Wine service they start holds
# this test's output open.)
restart_wine() {
  wineserver -k 2> /dev/null || true
  wineserver -w
}
set_dpi() {
  restart_wine
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
}
# The Wine prefix is the whole suite's: it is given back its 100 % whatever happens here.
restore_dpi() {
  local status=$?
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f > /dev/null 2>&1 || true
  restart_wine
  return "$status"
}
trap 'restore_dpi; cleanup' EXIT

title=".: Merry Christmas and Happy New Year from Tovik :."
printf 'pcm.!default { type null }\n' > "$HOME/.asoundrc"

# wait_for_scene FILE AREA: screenshots into FILE until the area is lit (the opening delay over).
wait_for_scene() {
  for ((look = 0; look < 100; ++look)); do
    screenshot "$1"
    brightness=$(mean_brightness "$1" "$2")
    awk -v b="$brightness" 'BEGIN { exit !(b > 0.1) }' && return 0
    sleep 0.2
  done
  fail "the scene stayed dark in $2 (mean $brightness)"
}

# launcher_at GEOMETRY: waits for the launcher to take its place (Wine makes its X window, unshown, as soon as
# the program makes the window, still framed and not yet resized), then requires it there.
launcher_at() {
  local launcher geometry=""
  launcher=$(wait_for_window Setup 30)
  for ((look = 0; look < 50; ++look)); do
    geometry=$(window_geometry "$launcher")
    [[ $geometry == "$1" ]] && return 0
    sleep 0.1
  done
  fail "launcher at $geometry, not $1"
}

# pixel_doubled FILE WxH+X+Y: 1 when every 2x2 block of the area, from its top-left corner, is one colour.
pixel_doubled() {
  "$convert_tool" "$1" -crop "$2" +repage "$work_dir/area.png"
  "$convert_tool" "$work_dir/area.png" -sample 50% -sample 200% "$work_dir/doubled.png"
  [[ $(compare-im6.q16 -metric AE "$work_dir/area.png" "$work_dir/doubled.png" null: 2>&1) == 0 ]]
}

# --- 200 %
set_dpi 192
start_program
# The window is 640x480 (320x240 doubled) and centred as the doubled skin: (1920 - 600) / 2, (1440 - 308) / 2.
launcher_at 640x480+660+566
left=660 top=566
for ((look = 0; look < 50; ++look)); do
  screenshot "$work_dir/launcher.png"
  [[ $(pixel "$work_dir/launcher.png" $((left + 40)) $((top + 280))) == 230,230,230 ]] && break
  sleep 0.1
done
[[ $(pixel "$work_dir/launcher.png" $((left + 40)) $((top + 280))) == 230,230,230 ]] || fail "no skin panel"
# The region shows 600x308 and no more.
[[ $(pixel "$work_dir/launcher.png" $((left + 596)) $((top + 200))) != 0,0,0 ]] || fail "the skin is not 600 wide"
[[ $(pixel "$work_dir/launcher.png" $((left + 604)) $((top + 200))) == 0,0,0 ]] || fail "the window shows past 600"
[[ $(pixel "$work_dir/launcher.png" $((left + 300)) $((top + 312))) == 0,0,0 ]] || fail "the window shows past 308"
# The skin left of the labels (title band, snowflake, panel) is doubled pixel for pixel: crisp, not blended.
pixel_doubled "$work_dir/launcher.png" 200x230+$left+$top || fail "the skin is not scaled pixel for pixel"
# "800x600x32" in red, in a font twice the size: red also in the half that text at 100 % would not reach.
red_far=$(count_pixels "$work_dir/launcher.png" 72x32+$((left + 310))+$((top + 130)) "r > 0.8 && g < 0.3 && b < 0.3")
((red_far > 60)) || fail "the option label is not drawn at twice the size ($red_far red pixels in its right half)"

click_at $((left + 300)) $((top + 182))  # the "Windowed" option, at (150, 91) of the skin
click_at $((left + 160)) $((top + 256))  # Run, at (80, 128)
display=$(wait_for_window "$title" 30)
geometry=$(window_geometry "$display")
[[ $geometry =~ ^1600x1200\+([0-9]+)\+([0-9]+)$ ]] || fail "display window client $geometry, not 1600x1200"
x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
((x < 40 && y < 80)) || fail "the frame does not start at the origin: $geometry"
# The band (200 to 1000 down the client) lit to its right end, its pixels doubled.
wait_for_scene "$work_dir/scene192.png" 400x800+$((x + 1200))+$((y + 200))
pixel_doubled "$work_dir/scene192.png" 800x600+$((x + 800))+$((y + 300)) ||
  fail "the scene is not scaled pixel for pixel"
[[ -z "$(boxes_shown)" ]] || fail "a warning box was shown: $(boxes_shown)"
press_key_over $((x + 800)) $((y + 600)) Escape
wait_for_exit 20
((exit_code == 0)) || fail "Escape ended the 200 % run with code $exit_code"

# --- 150 %
set_dpi 144
start_program
launcher_at 480x360+735+605
left=735 top=605
for ((look = 0; look < 50; ++look)); do
  screenshot "$work_dir/launcher.png"
  [[ $(pixel "$work_dir/launcher.png" $((left + 30)) $((top + 210))) == 230,230,230 ]] && break
  sleep 0.1
done
[[ $(pixel "$work_dir/launcher.png" $((left + 30)) $((top + 210))) == 230,230,230 ]] || fail "no skin panel"
[[ $(pixel "$work_dir/launcher.png" $((left + 446)) $((top + 150))) != 0,0,0 ]] || fail "the skin is not 450 wide"
[[ $(pixel "$work_dir/launcher.png" $((left + 453)) $((top + 150))) == 0,0,0 ]] || fail "the window shows past 450"
click_at $((left + 225)) $((top + 137))  # the "Windowed" option
click_at $((left + 120)) $((top + 192))  # Run
display=$(wait_for_window "$title" 30)
geometry=$(window_geometry "$display")
[[ $geometry =~ ^1200x900\+([0-9]+)\+([0-9]+)$ ]] || fail "display window client $geometry, not 1200x900"
# The band lit to its right end: the frame scaled smoothly to one and a half times.
wait_for_scene "$work_dir/scene144.png" 200x400+$((BASH_REMATCH[1] + 950))+$((BASH_REMATCH[2] + 200))
# (Ending a run was seen at 200 %: this one is ended with Wine's server.)
echo "PASS: at 200 % the launcher shows 600x308 pixel for pixel and the windowed scene fills 1600x1200; at 150 %" \
     "the launcher shows 450x231 and the windowed scene fills 1200x900"
