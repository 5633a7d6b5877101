#!/usr/bin/env bash
# The Debian package: its control fields and file list as dpkg-deb reads them, lintian finding no error, no warning
# and no hardening tag, then installed with dpkg -i (one version in the package, the programs hardened, the manual
# pages), the menu entry's command started under X and ended with Escape, and dpkg -r leaving nothing of it behind.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/expected_files.sh"
build=$1
cpack_command=$2
project_version=$3
capture_built=$4
title=".: Merry Christmas and Happy New Year from Tovik :."

source "$(dirname "$0")/installing.sh"
refuse_installed_package

installed=0
remove_package() {
  if ((installed)); then
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    "${as_root[@]}" dpkg -r wintergreet >/dev/null 2>&1 || echo "could not remove the wintergreet package" >&2
  fi
}
trap 'status=$?; report_stop "$status"; remove_package; cleanup "$status"' EXIT

"$cpack_command" -G DEB --config "$build/CPackConfig.cmake" -B "$work_dir/cpack" >"$work_dir/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work_dir/cpack.log")"
debs=("$work_dir"/cpack/*.deb)
((${#debs[@]} == 1)) && [[ -f "${debs[0]}" ]] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == wintergreet ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$project_version" ]] || fail "Version $(field Version) is not the project's $project_version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
maintainer_pattern='^[^<]+ <[^@>]+@[^>]+>$'
[[ $(field Maintainer) =~ $maintainer_pattern ]] || fail "Maintainer is not 'Name <address>': $(field Maintainer)"
[[ $(field Section) == misc ]] || fail "Section: $(field Section)"
description=$(field Description)
[[ $(head -n1 <<<"$description") =~ [a-z] && $(wc -l <<<"$description") -ge 2 ]] ||
  fail "Description needs a synopsis and a long text: $description"

# File list: exactly the expected files under /usr, owned by root, directories 755.
listing=$(dpkg-deb -c "$deb")
octal() { awk '{ m = 0; for (i = 2; i <= 10; ++i) m = m * 2 + (substr($1, i, 1) != "-"); printf "%o %s\n", m, $6 }'; }
actual=$(grep -v '^d' <<<"$listing" | octal | sed 's| \./| |' | LC_ALL=C sort -k2)
expected=$(expected_files "$capture_built" "$(page_shipped "$build")" | sed 's| | usr/|')
[[ "$actual" == "$expected" ]] || fail "package files differ (< expected, > packaged):
$(diff <(echo "$expected") <(echo "$actual") || true)"
odd=$(awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' <<<"$listing")
[[ -z "$odd" ]] || fail "entries not owned by root or directories not 755: $odd"

# Debian's own checker: an E: (error) or W: (warning) line fails the test, and so does any hardening tag, down to the
# pedantic ones; other I: and P: lines are only shown.
lintian_output=$(lintian --fail-on none --display-info --pedantic "$deb" 2>&1) ||
  fail "lintian could not check the package: $lintian_output"
[[ -z "$lintian_output" ]] || echo "lintian: $lintian_output"
! grep -E '^[EW]: ' <<<"$lintian_output" >/dev/null || fail "lintian reports errors or warnings:
$(grep -E '^[EW]: ' <<<"$lintian_output")"
! grep -E '^.: [^ ]+: hardening-' <<<"$lintian_output" >/dev/null || fail "lintian finds programs not hardened:
$(grep -E '^.: [^ ]+: hardening-' <<<"$lintian_output")"

# owners_of FILE...: the Debian packages holding these files, one a line; with merged /usr a package may have
# shipped a file under either spelling, so both are asked. Files no package holds add nothing.
owners_of() {
  local file spellings=()
  for file in "$@"; do
    spellings+=("$file" "${file#/usr}" "/usr${file#/usr}")
  done
  { dpkg -S "${spellings[@]}" 2>/dev/null || true; } | sed 's/[:,].*//' | sort -u
}
# clause_names CLAUSE NAMES: whether one alternative of a Depends clause ("a|b") is among the names (one a line).
clause_names() {
  local alternative
  for alternative in ${1//|/ }; do
    grep -qxF "$alternative" <<<"$2" && return 0
  done
  return 1
}

# Every library an executable of the package names must come from a package in Depends.
dpkg-deb -x "$deb" "$work_dir/unpacked"
needed_files=()
for program in "$work_dir"/unpacked/usr/bin/*; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  while read -r name _ path _; do
    if grep -qxF "$name" <<<"$needed"; then
      needed_files+=("$path")
    fi
  done < <(ldd "$program" | grep '=> /')
done
needed_owners=""
for file in "${needed_files[@]}"; do
  owner=$(owners_of "$file")
  [[ -n "$owner" ]] || fail "no package holds $file"
  needed_owners+="$owner"$'\n'
done
clauses=$(field Depends | tr ',' '\n' | sed 's/([^)]*)//g; s/ //g')
for owner in $needed_owners; do
  grep -qxF "$owner" <<<"${clauses//|/$'\n'}" ||
    fail "Depends lacks $owner, whose library an executable needs: $(field Depends)"
done

# Installed: every file in place with its mode; the menu entry's command is the installed program.
installed=1
"${as_root[@]}" dpkg -i "$deb" >"$work_dir/dpkg-install.log" 2>&1 ||
  fail "dpkg -i: $(cat "$work_dir/dpkg-install.log")"
[[ $(package_state) == installed ]] || fail "after dpkg -i the package is '$(package_state)'"
while read -r mode path; do
  [[ $(stat -c %a "/$path" 2>/dev/null) == "$mode" ]] || fail "/$path is not installed with mode $mode"
done <<<"$expected"
# Every program hardened as Debian builds its own: full RELRO (read-only after the start, every symbol bound
# before it), the stack protector and the checked variants of the C library's functions (_FORTIFY_SOURCE).
for program in "$work_dir"/unpacked/usr/bin/*; do
  program=/usr/bin/$(basename "$program")
  readelf -lW "$program" | grep -qw GNU_RELRO || fail "$(basename "$program") has no RELRO segment"
  readelf -dW "$program" | grep -qE '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' ||
    fail "$(basename "$program") binds its symbols lazily (no BIND_NOW)"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -qw '__stack_chk_fail' <<<"$symbols" || fail "$(basename "$program") has no stack protector"
  grep -qE '\b__[a-z0-9_]+_chk\b' <<<"$(grep -vw __stack_chk_fail <<<"$symbols")" ||
    fail "$(basename "$program") calls none of the C library's checked functions"
done
tools=(wintergreet-card)
[[ "$capture_built" == 1 ]] && tools+=(wintergreet-capture)
for tool in "${tools[@]}"; do
  version_line=$(/usr/bin/$tool --version | head -n1)
  [[ "$version_line" == "$tool (Wintergreet) $(field Version)" ]] ||
    fail "$tool --version says '$version_line'; the package is $(field Version)"
done
pages=(wintergreet "${tools[@]}")
for page in "${pages[@]}"; do
  [[ $(man -w "$page") == "/usr/share/man/man1/$page.1.gz" ]] || fail "man finds no installed page for $page"
  [[ $(LC_ALL=C MANWIDTH=80 man "$page" 2>&1 | col -bx | tail -n1) == "Wintergreet $(field Version) "* ]] ||
    fail "man $page does not show version $(field Version)"
done
grep -q "^License: Expat" /usr/share/doc/wintergreet/copyright || fail "the copyright file names no MIT (Expat) licence"
command_line=$(sed -n 's/^Exec=//p' /usr/share/applications/wintergreet.desktop)
read -r -a command_words <<<"$command_line"
[[ $(command -v "${command_words[0]}") == /usr/bin/wintergreet ]] ||
  fail "the menu command '$command_line' does not reach /usr/bin/wintergreet"

start_display 800 600
start_app "${command_words[@]}"
pass_launcher
wait_for 10 window_id "$title" || fail "no display window: $(cat "$work_dir/app.out")"
band_drawn() { ! is_black "$(screenshot band)" 800x400+0+100; }
wait_for 10 band_drawn || fail "the installed program never drew the scene"
# Nothing in Depends is guessed: each clause names a package whose library the program links or has loaded.
loaded_owners=$needed_owners$(owners_of $(awk '$6 ~ /\.so/ { print $6 }' "/proc/$app_pid/maps" | sort -u))
while read -r clause; do
  clause_names "$clause" "$loaded_owners" || fail "Depends names '$clause', which no executable loads"
done <<<"$clauses"
# Held until the program ends, as a finger would: the key table is read once a frame, and a press and release that
# arrive together are both taken before the next frame, so the press is never seen.
xdotool keydown Escape
wait_exit 10
xdotool keyup Escape
[[ "$exit_code" == 0 ]] || fail "Escape ended the installed program with code $exit_code"

# Removed: the package is gone and so is every file it brought.
"${as_root[@]}" dpkg -r wintergreet >"$work_dir/dpkg-remove.log" 2>&1 ||
  fail "dpkg -r: $(cat "$work_dir/dpkg-remove.log")"
installed=0
state=$(package_state)
[[ -z "$state" || "$state" == not-installed ]] || fail "after dpkg -r the package is '$state'"
while read -r _ path; do
  [[ ! -e "/$path" ]] || fail "/$path is still there after dpkg -r"
done <<<"$expected"
[[ ! -e /usr/share/doc/wintergreet ]] || fail "/usr/share/doc/wintergreet is still there after dpkg -r"
echo "debian package: ok"
