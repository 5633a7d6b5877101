#!/usr/bin/env bash
# Every failure the program knows, met by the real binary: a damaged picture, module or launcher skin (in a copy
# of the executable whose embedded bytes are spoiled), no sound device, a refused display mode, and a display
# without OpenGL. Each shows its one message box, goes on or ends as it should, and leaves nothing behind.
source "$(dirname "$0")/strain_lib.sh"
binary=$1

# damaged_copy FILE: a copy of the program in which the embedded copy of that resource file no longer starts
# with its signature ("BM" for a bitmap, "Extended Module: " for the music), so it cannot be read; a picture the
# program carries deflated (as zlib's compress2 at its best compression makes it, with the system's zlib that the
# build used) loses its stream's header instead, so it cannot be inflated. (A build with debugging information
# holds the bytes a second time, as the array's value for the debugger.)
damaged_copy() {
  local file=$1 copy offsets offset
  copy="$work_dir/$(basename "$file" | tr -c 'a-z0-9.\n-' _).wintergreet"
  offsets=$(perl -MCompress::Zlib -e '
    open my $r, "<:raw", $ARGV[0] or die; local $/; my $bytes = <$r>;
    open my $b, "<:raw", $ARGV[1] or die; my $hay = <$b>;
    my @found;
    for my $carried ($bytes, compress($bytes, 9)) {
      my ($needle, $at) = (substr($carried, 0, 4096), -1);
      push @found, $at while ($at = index($hay, $needle, $at + 1)) >= 0;
      last if @found;
    }
    print "@found"' "$file" "$binary")
  [[ -n "$offsets" ]] || fail "$(basename "$file") is not in the program"
  cp "$binary" "$copy"
  for offset in $offsets; do
    printf 'XX' | dd of="$copy" bs=1 seek="$offset" conv=notrunc status=none
  done
  echo "$copy"
}

# Message boxes are the program's windows without a class; the box of the scene has the display window's title.
count_boxes_named() { xwininfo -root -tree | grep -cF "\"$1\": ()" || true; }
count_boxes() { xwininfo -root -tree | grep -cE '"(Error|Minifmod Error|\.: Merry[^"]*)": \(\)' || true; }

# one_box CAPTION: exactly one message box is up, with that caption.
one_box() { [[ $(count_boxes_named "$1") == 1 && $(count_boxes) == 1 ]]; }

# sound_device_open: the program holds the file that the disk sound device writes to.
sound_device_open() { ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -q "$work_dir/sound.raw"; }

ends_clean() {
  [[ -z "$app_pid" ]] || wait_exit 10
  [[ "$exit_code" == 0 ]] || fail "$1: ended with code $exit_code"
  [[ $(our_windows) == 0 ]] || fail "$1: windows left behind"
  [[ $(display_state) == "$found" ]] || fail "$1: the display was left at $(display_state), not $found"
  echo "$1: ok"
}

start_display 800 600
found=$(display_state)

# A scene picture that cannot be loaded: its message, captioned with the window's title, then the end; no frame
# of the scene and no music.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work_dir/sound.raw" SDL_DISKAUDIODELAY=0
start_app "$(damaged_copy "$source_dir/resources/115-glow.bmp")"
choose_in_launcher windowed
wait_for 10 window_id "$title" || fail "no display window"
wait_for 10 one_box "$title" || fail "no single box about the picture"
dismiss_box "$title"
ends_clean "picture that cannot be loaded"
[[ ! -e "$work_dir/sound.raw" ]] || fail "the music started although the pictures did not load"

# A module that cannot be read: the sound device is opened, closed again before the message, and the scene goes
# on without music, never asking again.
start_app "$(damaged_copy "$source_dir/resources/music.xm")"
choose_in_launcher windowed
wait_for 15 one_box "Minifmod Error" || fail "no single box about the module"
[[ -e "$work_dir/sound.raw" ]] || fail "the sound device was never opened"
! sound_device_open || fail "the sound device is still open while the message shows"
dismiss_box "Minifmod Error"
wait_for 10 scene_moves 0 100 800 400 || fail "the scene does not go on after the module failed"
[[ $(count_boxes) == 0 ]] || fail "the music was tried again"
! sound_device_open || fail "the sound device was opened again"
hold_until_exit Escape 10
rm -f "$work_dir/sound.raw"
ends_clean "module that cannot be read"

# No sound device: ALSA is asked for a card that no machine has.
export SDL_AUDIODRIVER=alsa AUDIODEV=hw:99
start_app "$binary"
choose_in_launcher windowed
wait_for 15 one_box "Minifmod Error" || fail "no single box about the sound device"
dismiss_box "Minifmod Error"
wait_for 10 scene_moves 0 100 800 400 || fail "the scene does not go on without a sound device"
[[ $(count_boxes) == 0 ]] || fail "the sound device was tried again"
hold_until_exit Escape 10
ends_clean "no sound device"
export SDL_AUDIODRIVER=dummy
unset AUDIODEV SDL_DISKAUDIOFILE SDL_DISKAUDIODELAY

# A launcher skin that cannot be loaded: no launcher and no message; the program runs fullscreen at 800x600.
start_app "$(damaged_copy "$source_dir/resources/100-launcher-skin.bmp")"
wait_for 10 viewable "$title" || fail "no display window without the launcher"
[[ $(count_windows_named Setup) == 0 ]] || fail "a launcher showed without its skin"
[[ $(window_geometry "$(window_id "$title")") == "0 0 800 600" ]] || fail "not fullscreen at 800x600"
wait_for 10 scene_moves 0 100 800 400 || fail "the scene does not run without the launcher"
[[ $(count_boxes) == 0 ]] || fail "a message showed without the launcher"
hold_until_exit Escape 10
ends_clean "launcher without its skin"
stop_display

# A refused display mode: a 1024x768 screen has no 800x600 mode. Its message, then the windowed scene.
start_display 1024 768
found=$(display_state)
start_app "$binary"
choose_in_launcher fullscreen
wait_for 10 one_box Error || fail "no single box about the refused mode"
dismiss_box Error
wait_for 10 viewable "$title" || fail "no windowed display window after the refused mode"
wait_for 10 scene_moves 0 100 800 400 || fail "the windowed scene does not run"
[[ $(count_boxes) == 0 ]] || fail "a second message about the mode"
hold_until_exit Escape 10
ends_clean "refused display mode"
stop_display

# A display without OpenGL: no display window can be made.
start_display 800 600 -extension GLX
found=$(display_state)
start_app "$binary"
choose_in_launcher fullscreen
wait_for 10 one_box Error || fail "no single box about the window"
dismiss_box Error
ends_clean "display window that cannot be created"
