#!/usr/bin/env bash
# The release zip holds exactly the program and the card maker as built, the web page when the build ships one, its
# README for Windows, the MIT licence and the fonts' licence, the texts with Windows line ends and otherwise as in the
# source.
#   release_zip.sh ZIP EXE SOURCE-DIR CARD-EXE [PAGE]
set -euo pipefail
zip=$1 exe=$2 source_dir=$3 card=$4 page=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

listed=$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')
expected="LICENSE.txt OFL-1.1.txt README-Windows.txt wintergreet-card.exe wintergreet.exe "
[[ -z $page ]] || expected="LICENSE.txt OFL-1.1.txt README-Windows.txt wintergreet-card.exe wintergreet.exe wintergreet.html "
[[ $listed == "$expected" ]] || fail "the zip holds: $listed"
(cd "$work" && cmake -E tar xf "$zip")
[[ -z $page ]] || cmp -s "$work/wintergreet.html" "$page" || fail "the zip's wintergreet.html is not $page"
[[ -z $page ]] || grep -q 'wintergreet-card.exe greeting.txt --web' "$work/README-Windows.txt" ||
  fail "README-Windows.txt says nothing of a web card"
cmp -s "$work/wintergreet.exe" "$exe" || fail "the zip's wintergreet.exe is not the one built at $exe"
cmp -s "$work/wintergreet-card.exe" "$card" || fail "the zip's wintergreet-card.exe is not the one built at $card"
for pair in "LICENSE.txt:$source_dir/LICENSE" "OFL-1.1.txt:$source_dir/LICENSES/OFL-1.1.txt"; do
  name=${pair%%:*} original=${pair#*:}
  cmp -s <(tr -d '\r' < "$work/$name") "$original" || fail "$name is not $original"
  (($(grep -c $'\r$' "$work/$name") == $(wc -l < "$original"))) || fail "$name has not every line ended by CR LF"
done
grep -q 'Double-click wintergreet.exe' "$work/README-Windows.txt" || fail "README-Windows.txt says nothing of running it"
grep -q 'wintergreet-card.exe greeting.txt -o' "$work/README-Windows.txt" ||
  fail "README-Windows.txt says nothing of a card"
title=$(sed -n '1s/\r$//p' "$work/README-Windows.txt") rule=$(sed -n '2s/\r$//p' "$work/README-Windows.txt")
[[ $rule =~ ^=+$ && ${#rule} == "${#title}" ]] || fail "README-Windows.txt's title \"$title\" is underlined by \"$rule\""
echo "PASS: the zip holds $listed; its wintergreet.exe is the built one"
