#!/usr/bin/env bash
# A whole run of the real program traced for the files it opens: launcher, scene with music and the frame-rate
# overlay, Escape. Only the system's libraries, drivers and configuration may appear; the pictures, the music and
# the fonts are inside the executable, so nothing of the project and no font file is ever opened.
source "$(dirname "$0")/strain_lib.sh"
binary=$1
build_dir=$(cd "$(dirname "$binary")" && pwd)

start_display 800 600
# The sanitizer build's leak check cannot run under a tracer; the rest of that suite looks for leaks.
export ASAN_OPTIONS=detect_leaks=0
start_app strace -f -qq -e trace=open,openat,openat2 -o "$work_dir/trace" "$binary"
choose_in_launcher windowed
wait_for 20 viewable "$title" || fail "no display window"
wait_for 20 scene_moves 0 100 800 400 || fail "the scene does not run under the trace"
xdotool keydown f
overlay_shown() { [[ $(max_brightness "$(screenshot fps)" 120x14+0+0) == 1 ]]; }
wait_for 10 overlay_shown || fail "no frame-rate overlay"
xdotool keyup f
hold_until_exit Escape 20
[[ "$exit_code" == 0 ]] || fail "the traced run ended with code $exit_code"

# Every path the program tried to open, whether or not it existed.
sed -nE 's/.*open(at2?)?\((AT_FDCWD, )?"([^"]*)".*/\3/p' "$work_dir/trace" | sort -u >"$work_dir/opened"
(($(wc -l <"$work_dir/opened") > 0)) || fail "the trace saw no file at all"

# What the system may open on the program's behalf: shared libraries and the GL driver, configuration in /etc and
# the user's own settings for X and the GL driver, the X, GL and sound libraries' data, kernel interfaces, the
# X authority file, D-Bus's machine id, the GL driver's shader cache and the pointer theme that the X cursor
# library looks up.
allowed='^(/lib/|/lib64/|/usr/lib/|/usr/lib64/|/etc/|/proc/|/sys/|/dev/|/var/lib/dbus/machine-id$'
allowed+='|/usr/share/(X11|glvnd|alsa|icons|pixmaps|locale)/|/usr/share/drirc\.d(/|$)'
allowed+="|$HOME/\\.(XCompose|Xdefaults[^/]*|drirc|Xauthority)\$"
allowed+="|$HOME/\\.cache/mesa_shader_cache|$HOME/\\.icons/|$HOME/\\.local/share/icons/"
[[ -n "${XAUTHORITY:-}" ]] && allowed+="|$(sed 's/[.[\*^$]/\\&/g' <<<"$XAUTHORITY")\$"
allowed+=")"

forbidden=$(grep -vE "$allowed" "$work_dir/opened" || true)
ours=$(grep -E "^($source_dir|$build_dir)/|^/usr/share/fonts/" "$work_dir/opened" || true)
[[ -z "$ours" ]] || fail "the program opened files of its own or fonts: $ours"
[[ -z "$forbidden" ]] || fail "the program opened files that are not the system's: $forbidden"
echo "file trace: $(wc -l <"$work_dir/opened") distinct paths, all the system's: ok"
