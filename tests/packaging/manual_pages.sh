#!/usr/bin/env bash
# The installed manual pages: man -l renders each without a warning, groff and mandoc find nothing to complain of,
# each names the project's version, and the card maker's and the capture tool's pages give exactly the options and
# exit codes their --help gives.
set -euo pipefail
source "$(dirname "$0")/staging.sh"
build=$1
project_version=$2
capture_built=$3

stage_install "$build" /usr
pages=(wintergreet wintergreet-card)
tools=(wintergreet-card)
[[ "$capture_built" == 1 ]] && pages+=(wintergreet-capture) && tools+=(wintergreet-capture)

# rendered PAGE: the page as plain ASCII text, wide enough that no line is broken; warnings go to $stage/warnings.
rendered() { LC_ALL=C MANWIDTH=200 man -l "$1" 2>"$stage/warnings" | col -bx; }
# section NAME: the lines of one section of a rendered page read from standard input.
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside'; }

for name in "${pages[@]}"; do
  page=$stage/usr/share/man/man1/$name.1.gz
  [[ -f "$page" ]] || fail "$name.1.gz is not installed in share/man/man1"
  text=$(rendered "$page") || fail "man -l $name.1.gz failed: $(cat "$stage/warnings")"
  [[ ! -s "$stage/warnings" ]] || fail "man -l $name.1.gz warns: $(cat "$stage/warnings")"
  for heading in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO" COPYRIGHT; do
    grep -qx "$heading" <<<"$text" || fail "$name.1 has no $heading section"
  done
  complaints=$(zcat "$page" | groff -man -ww -z 2>&1)
  [[ -z "$complaints" ]] || fail "groff -ww on $name.1: $complaints"
  complaints=$(mandoc -T lint "$page" 2>&1 || true)
  [[ -z "$complaints" ]] || fail "mandoc -T lint on $name.1: $complaints"
  footer=$(tail -n1 <<<"$text")
  [[ "$footer" == "Wintergreet $project_version "* ]] || fail "$name.1 does not name version $project_version: $footer"
done

for tool in "${tools[@]}"; do
  page_text=$(rendered "$stage/usr/share/man/man1/$tool.1.gz")
  help=$("$stage/usr/bin/$tool" --help)
  # Every -x and --name at the head of an option's line.
  options_in() { grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]//' | LC_ALL=C sort -u; }
  from_help=$(grep -E '^ +(-[a-z], +)?--[a-z]' <<<"$help" | sed -E 's/^ +((-[a-z], +)?--[a-z-]+).*/\1/' | options_in)
  from_page=$(section OPTIONS <<<"$page_text" | grep -E '^ {7}-' | options_in)
  [[ -n "$from_help" && "$from_help" == "$from_page" ]] || fail "$tool.1's options differ from --help's (< help, > page):
$(diff <(echo "$from_help") <(echo "$from_page") || true)"
  codes_from_help=$(sed -n 's/^Exit status: //p' <<<"$help" | grep -oE '(^|, )[0-9]+' | grep -oE '[0-9]+' | sort -n)
  codes_from_page=$(section "EXIT STATUS" <<<"$page_text" | grep -oE '^ {7}[0-9]+' | grep -oE '[0-9]+' | sort -n)
  [[ -n "$codes_from_help" && "$codes_from_help" == "$codes_from_page" ]] ||
    fail "$tool.1's exit codes ($(echo $codes_from_page)) differ from --help's ($(echo $codes_from_help))"
done
echo "manual pages: ok (${pages[*]})"
