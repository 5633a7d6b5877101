#!/usr/bin/env bash
# wintergreet-card.exe under Wine, told to write the card over the program it copies under another spelling of that
# program's name: Windows drops trailing dots and spaces from a name and ignores letter case, so each of these is
# the program itself. Every one is refused (exit status 2) and the program stays as it was; a card under a name of
# its own is still made.
set -euo pipefail
card_tool=$1 program=$2 greeting=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$program" "$work/prog.exe"
cp "$greeting" "$work/g.txt"
cd "$work"
program_sum=$(sha256sum < prog.exe)
while IFS='|' read -r from output; do
  status=0
  wine "$card_tool" g.txt --from "$from" -o "$output" > out 2> err || status=$?
  ((status == 2)) || fail "--from '$from' -o '$output': status $status: $(tr -d '\r' < err)"
  [[ $(sha256sum < prog.exe) == "$program_sum" ]] || fail "--from '$from' -o '$output': the program was written over"
  echo "refused: --from '$from' -o '$output': $(tr -d '\r' < err | head -n 1)"
done <<'CASES'
prog.exe|prog.exe.
prog.exe|prog.exe...
prog.exe|prog.exe. 
prog.exe|PROG.EXE
prog.exe.|prog.exe
CASES
wine "$card_tool" g.txt --from prog.exe -o card.exe > /dev/null 2> err || fail "no card: $(tr -d '\r' < err)"
[[ -f card.exe && $(sha256sum < prog.exe) == "$program_sum" ]] || fail "the card was not made beside the program"
[[ -z $(find . -name '.*' ! -name .) ]] || fail "a hidden file was left: $(find . -name '.*' ! -name .)"
echo "PASS: wintergreet-card.exe never writes over the program it copies"
