#!/usr/bin/env bash
# A card made by wintergreet-card.exe under Wine from wintergreet.exe as built, with the greeting file the greeting
# build is tested with (or another): the card is then run as that build is, and must be titled with the file's
# sender.
set -euo pipefail
program=$1 card_tool=$2 greeting=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/wintergreet.exe"
cp "$greeting" "$work/greeting.txt"
(cd "$work" && wine "$card_tool" greeting.txt -o card.exe --from wintergreet.exe) ||
  { echo "FAIL: wintergreet-card.exe made no card" >&2; exit 1; }
cmp -s "$program" "$work/wintergreet.exe" || { echo "FAIL: wintergreet-card.exe changed the program" >&2; exit 1; }
sender=$(sed -n '1s/^from: *//p' "$greeting" | tr -d '\r')
bash "$(dirname "$0")/custom_greeting.sh" "$work/card.exe" "$sender"
