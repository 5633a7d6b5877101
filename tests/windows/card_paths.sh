#!/usr/bin/env bash
# wintergreet-card.exe under Wine with names in letters outside the code page: started from a folder named
# Jürgen, it finds the program beside it and makes cards named by default and with -o in Latin, Cyrillic and Greek,
# each read back with --show. A greeting file named after a device (com1.txt, aux.txt, nul.txt, con.txt) is refused
# at once, never read. A card cut short (the file size limit, a full disk) says why and leaves no hidden file.
set -euo pipefail
card_tool=$1 program=$2
export LANG=C.UTF-8  # Wine reads the names on its command line as UTF-8
work=$(mktemp -d)
mounted=""
cleanup() {
  [[ -z $mounted ]] || umount "$mounted"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
mkdir Jürgen Grüße Снег Χιόνι
cp "$program" Jürgen/wintergreet.exe
cp "$card_tool" Jürgen/wintergreet-card.exe
tool=Jürgen/wintergreet-card.exe
printf 'from: Zoë\nFrohe Weihnachten\n' > Grüße/grüße.txt
printf 'from: Zoë\nFrohe Weihnachten\n' > Снег/привет.txt
shown=$'from: Zoë\nFROHE WEIHNACHTEN'
hidden_files() { find . -name '.*' ! -name . | sort | tr '\n' ' '; }

while IFS='|' read -r greeting output card; do
  args=("$greeting")
  [[ -z $output ]] || args+=(-o "$output")
  wine "$tool" "${args[@]}" > out 2> err || fail "${args[*]}: $(tr -d '\r' < err)"
  grep -qF "Made $card: 1 greeting line, from Zoë." out || fail "${args[*]}: said $(tr -d '\r' < out)"
  [[ $(wine "$tool" --show "$card" 2> err | tr -d '\r') == "$shown" ]] || fail "$card: $(tr -d '\r' < err)"
  echo "made: ${args[*]}"
done <<'CASES'
Grüße/grüße.txt||Grüße/grüße.exe
Снег/привет.txt||Снег/привет.exe
Grüße/grüße.txt|noël.exe|noël.exe
Grüße/grüße.txt|Снег/открытка.exe|Снег/открытка.exe
Grüße/grüße.txt|Χιόνι/κάρτα.exe|Χιόνι/κάρτα.exe
CASES

# A serial port would wait for a byte that never comes; the null device would read as an empty greeting.
for device in com1.txt aux.txt nul.txt con.txt; do
  status=0
  timeout 60 wine "$tool" "$device" -o device.exe > out 2> err < /dev/null || status=$?
  ((status == 2)) && grep -qF "$device: cannot read the file: it is a pipe, a device or a socket, not a file" err ||
    fail "$device: status $status: $(tr -d '\r' < err)"
  [[ ! -e device.exe ]] || fail "$device: a card was made"
done
echo "devices refused: ok"

# Wine's process is ended by the limit's signal, not told by a failed write: the file goes with it all the same.
status=0
(ulimit -f 1000 && wine "$tool" Grüße/grüße.txt -o limited.exe > out 2> err) || status=$?
((status != 0)) || fail "the file size limit: the card was made"
[[ ! -e limited.exe && -z $(hidden_files) ]] || fail "the file size limit: left behind: limited.exe? $(hidden_files)"
echo "the file size limit: ok"

# A disk too small for the card: the reason is the disk's.
mkdir full
if mount -t tmpfs -o size=1m tmpfs full 2> /dev/null; then
  mounted=$work/full
  status=0
  wine "$tool" Grüße/grüße.txt -o full/card.exe > out 2> err || status=$?
  ((status == 1)) && grep -qF 'No space left on device' err || fail "a full disk: status $status: $(tr -d '\r' < err)"
  [[ -z $(ls -A full) ]] || fail "a full disk: left behind: $(ls -A full)"
  echo "a full disk: ok"
else
  echo "a full disk: not tried (a small disk can only be mounted by root)"
fi
echo "PASS: wintergreet-card.exe reads and writes names in any script, refuses devices and leaves nothing when cut short"
