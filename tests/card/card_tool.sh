#!/usr/bin/env bash
# wintergreet-card driven as a person runs it: every greeting file the check refuses is refused with the recorder's
# own message and exit status 2 and nothing is written; a file that is not ours is refused; the program copied is
# never changed; the card keeps the executable bit, and a card of a card replaces its lines; --show gives back a
# greeting file that makes the same card; an output that is an input or not a regular file is refused.
set -euo pipefail
card_tool=$1 program=$2 capture_tool=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
cp "$program" wintergreet
program_sum=$(sha256sum < wintergreet)

# nothing_written: the folder holds only what the test put there (no card, no hidden file of a card being made).
nothing_written() {
  local left
  left=$(find . -mindepth 1 -newer marker ! -name 'greeting*' ! -name marker ! -name out ! -name err |
    sort | tr '\n' ' ')
  [[ -z $left ]] || fail "$1: left behind: $left"
}

# The check's refusals, one row a file: the card maker's message must be the recorder's, word for word.
printf 'Merry Christmas \xf0\x9f\x8e\x84\n' > greeting-undrawable
printf 'Merry Christmas~\n\xe5\x9c\xa3\xe8\xaf\x9e\n' > greeting-three-faults
printf 'Hi\n%036d\n' 0 > greeting-too-wide
printf 'Merry\nGod Jul \xe9t\n' > greeting-latin1
printf ' \n\t\n' > greeting-empty
printf 'from:\nHi\n' > greeting-nobody
printf 'from: %041d\nHi\n' 0 > greeting-long-name
printf 'from: A\x1b[31mB\nHi\n' > greeting-name-escape
printf 'from: us\n\n' > greeting-no-lines
for i in $(seq 18); do echo HI; done > greeting-eighteen
head -c 70000 /dev/zero | tr '\0' 'A' > greeting-huge
touch marker
for file in greeting-*; do
  status=0
  "$card_tool" "$file" -o card --from wintergreet > out 2> err || status=$?
  ((status == 2)) || fail "$file: exit status $status, not 2"
  [[ ! -s out ]] || fail "$file: printed $(cat out)"
  # The recorder points to its --help after any refusal of its options; the card maker, for a greeting's own
  # refusal, only says what is wrong and where.
  expected=$("$capture_tool" --greeting "$file" -o video.mp4 2>&1 >/dev/null |
    sed 's/wintergreet-capture/wintergreet-card/g' | grep -v "^Try 'wintergreet-card --help'") || true
  [[ $(cat err) == "$expected" ]] ||
    fail "$file: the message differs from the recorder's:"$'\n'"$(cat err)"$'\n'"$expected"
  nothing_written "$file"
  echo "refused: $(head -n 1 err)"
done
# Every problem at once, each on a line of its own with its place.
"$card_tool" greeting-three-faults -o card --from wintergreet 2> err || true
[[ $(grep -c '^wintergreet-card: greeting-three-faults: line [12], column [0-9]*: the glyph font cannot draw' err) == 3 ]] ||
  fail "three faults, not three messages: $(cat err)"
status=0
"$card_tool" no-such-greeting -o card --from wintergreet 2> err || status=$?
((status == 2)) && grep -qF 'no-such-greeting: cannot read the file: No such file or directory' err ||
  fail "a missing greeting file: status $status: $(cat err)"
nothing_written "a missing greeting file"

# Files that are not ours: no block, two blocks, a block cut off at the end.
printf 'from: The Card Family\nSnow on the card\n' > greeting.txt
marker_at=$(grep -obUaP '\x7fWintergreetCard' wintergreet | cut -d: -f1)
[[ $marker_at =~ ^[0-9]+$ ]] || fail "the program carries not one marker: $marker_at"
cat wintergreet wintergreet > two-blocks
head -c $((marker_at + 100)) wintergreet > cut-off
for foreign in "$card_tool" /bin/true two-blocks cut-off; do
  status=0
  "$card_tool" greeting.txt -o card --from "$foreign" 2> err || status=$?
  ((status == 1)) && grep -q 'is not a Wintergreet program' err || fail "$foreign: status $status: $(cat err)"
  [[ ! -e card ]] || fail "$foreign: a card was written"
  echo "not ours: $(cat err)"
done

# A card: the input untouched, the executable bit kept, the lines inside, the rest of the file as it was.
chmod 0750 wintergreet
"$card_tool" greeting.txt -o card --from wintergreet > out
[[ $(cat out) == "Made card: 1 greeting line, from The Card Family." ]] || fail "said: $(cat out)"
[[ $(sha256sum < wintergreet) == "$program_sum" ]] || fail "the program copied was changed"
[[ $(stat -c %a card) == 750 ]] || fail "the card's permissions are $(stat -c %a card), not the program's 750"
[[ $(stat -c %s card) == $(stat -c %s wintergreet) ]] || fail "the card's size differs from the program's"
changed=$({ cmp -l wintergreet card || true; } | awk -v from="$marker_at" -v to="$((marker_at + 1056))" \
  '$1 - 1 < from || $1 - 1 >= to { outside++ } END { print outside + 0 }')
((changed == 0)) || fail "$changed bytes outside the greeting block differ"
[[ $("$card_tool" --show card) == $'from: The Card Family\nSNOW ON THE CARD' ]] ||
  fail "--show: $("$card_tool" --show card)"

# A web page: its card is the same page with the greeting in its card element and the sender in its title.
page() {
  printf '<!doctype html>\n<html><head><title>Wintergreet</title></head><body>\n'
  for text in "$@"; do printf '<script type="application/x-wintergreet-card">%s</script>\n' "$text"; done
  printf '<script>\nconst module = "data:application/wasm;base64,%s";\n</script>\n</body></html>\n' \
    "$(head -c 3000 wintergreet | base64 -w0)"
}
page '' > wintergreet.html
"$card_tool" greeting.txt --from wintergreet.html > /dev/null
card_text=$(grep -o 'wintergreet-card">[^<]*' greeting.html | cut -d'>' -f2)
[[ $(printf '%s' "$card_text" | base64 -d | tail -c +17) == $'from: The Card Family\nSNOW ON THE CARD' ]] ||
  fail "the page's card element holds: $card_text"
page "$card_text" | sed 's|<title>Wintergreet|<title>.: Merry Christmas and Happy New Year from The Card Family :.|' |
  cmp -s - greeting.html || fail "the page's card is not the page with the greeting in its element and title"
[[ $("$card_tool" --show greeting.html) == $'from: The Card Family\nSNOW ON THE CARD' ]] || fail "--show of a page"
[[ $("$card_tool" --show wintergreet.html 2>&1) == *"carries no greeting of its own"* ]] || fail "--show of a page without"
# A page's card named without an extension gets ".html", so that it opens in a browser, and the tool says so; the
# name so completed never replaces a file, as a name the tool chooses never does.
said=$("$card_tool" greeting.txt -o web-card --from wintergreet.html)
[[ $said == "Made web-card.html: 1 greeting line, from The Card Family." ]] ||
  fail "a page's card named without an extension"
[[ ! -e web-card && $("$card_tool" --show web-card.html) == $'from: The Card Family\nSNOW ON THE CARD' ]] ||
  fail "no web-card.html, or a web-card beside it"
echo 'our notes' > web-card.html
status=0
"$card_tool" greeting.txt -o web-card --from wintergreet.html > out 2> err || status=$?
((status == 2)) && grep -qF 'the card would be named web-card.html, and there is a file of that name already' err &&
  [[ $(cat web-card.html) == 'our notes' ]] ||
  fail "a completed name replaced a file: status $status: $(cat err)"
rm web-card.html
printf 'from: <b>&amp; Co</b>\nHi\n' > greeting-markup.txt
"$card_tool" greeting-markup.txt -o markup.html --from greeting.html > /dev/null
grep -qF '<title>.: Merry Christmas and Happy New Year from &lt;b&gt;&amp;amp; Co&lt;/b&gt; :.</title>' markup.html ||
  fail "a sender's markup is not text in the title: $(grep -o '<title>.*</title>' markup.html)"
page '' '' > two-blocks.html
status=0
"$card_tool" greeting.txt -o card.html --from two-blocks.html 2> err || status=$?
((status == 1)) && grep -q 'carries 2 greeting blocks' err || fail "a page of two blocks: status $status: $(cat err)"
page 'AQAAAA@@' > not-base64.html
status=0
"$card_tool" greeting.txt -o card.html --from not-base64.html 2> err || status=$?
((status == 1)) && grep -q 'greeting block is not whole' err || fail "a page's block not base64: status $status: $(cat err)"
rm greeting.html markup.html

# --web copies the page that came with the tool: beside it, as the Windows zip has them, or in the installation's
# share/wintergreet, the tool found through the PATH; the card's default name is the greeting's with .html.
mkdir -p unpacked installed/bin installed/share/wintergreet
cp "$card_tool" unpacked/wintergreet-card
cp "$card_tool" installed/bin/wintergreet-card
page '' > unpacked/wintergreet.html
page '' | sed 's|<html>|<html lang="en">|' > installed/share/wintergreet/wintergreet.html
said=$(unpacked/wintergreet-card greeting.txt --web -o unpacked-card)
[[ $said == "Made unpacked-card.html: 1 greeting line, from The Card Family." ]] &&
  grep -q '^<html>' unpacked-card.html || fail "--web beside the tool: $said"
said=$(PATH="$work/installed/bin:$PATH" wintergreet-card greeting.txt --web)
[[ $said == "Made greeting.html: 1 greeting line, from The Card Family." ]] && grep -q '^<html lang' greeting.html &&
  [[ $("$card_tool" --show greeting.html) == $'from: The Card Family\nSNOW ON THE CARD' ]] ||
  fail "--web in an installation: $said"
rm unpacked/wintergreet.html installed/share/wintergreet/wintergreet.html unpacked-card.html greeting.html
touch marker
status=0
unpacked/wintergreet-card greeting.txt --web > out 2> err || status=$?
((status == 1)) && grep -qF "there is no wintergreet.html beside wintergreet-card or in its installation (looked for $work/unpacked/wintergreet.html and $work/share/wintergreet/wintergreet.html); name the page to copy with --from" err ||
  fail "--web without a page: status $status: $(cat err)"
nothing_written "--web without a page"
status=0
"$card_tool" greeting.txt --web --from wintergreet.html > out 2> err || status=$?
((status == 2)) && grep -qF -- '--web and --from both name the demo to copy: give one' err ||
  fail "--web with --from: status $status: $(cat err)"

# --show round-trips: its output makes the same card; a card of a card replaces the lines.
"$card_tool" --show card > shown.txt
"$card_tool" shown.txt -o again --from card > /dev/null
cmp -s card again || fail "the greeting --show printed made another card"
printf 'Second\n\nlines\n' > greeting-second.txt
[[ $("$card_tool" greeting-second.txt -o card2 --from card) == "Made card2: 2 greeting lines and 1 pause." ]] ||
  fail "a pause counted as a greeting line"
[[ $("$card_tool" --show card2) == $'SECOND\n\nLINES' ]] || fail "a card of a card shows: $("$card_tool" --show card2)"
cp card damaged
printf 'X' | dd of=damaged bs=1 seek=$((marker_at + 32 + 8)) conv=notrunc status=none
status=0
"$card_tool" --show damaged > out 2> err || status=$?
((status == 1)) && [[ ! -s out ]] && grep -qF "damaged: the greeting block's checksum does not match its contents" err ||
  fail "--show of a damaged card: status $status: $(cat err)"
# A program without a card prints the lines it shows, built in, as a greeting file to start from; the message says
# they are the built-in ones.
status=0
"$card_tool" --show wintergreet > built-in.txt 2> err || status=$?
((status == 0)) &&
  grep -qF 'carries no greeting of its own: it shows the one it was built with; the built-in greeting follows' err ||
  fail "--show of the program: $(cat err)"
[[ $(head -n 1 built-in.txt) == "from: Tovik" && $(wc -l < built-in.txt) == 18 ]] ||
  fail "--show of the program printed:"$'\n'"$(cat built-in.txt)"
"$card_tool" built-in.txt -o built-in-card --from wintergreet > /dev/null
cmp -s built-in.txt <("$card_tool" --show built-in-card) || fail "the built-in lines printed are not a greeting file"
# What it prints and nobody got is a failure, whatever it was.
for args in "--help" "--version" "--show card"; do
  status=0
  # shellcheck disable=SC2086  # the row's words are the arguments
  "$card_tool" $args > /dev/full 2> err || status=$?
  ((status == 1)) || fail "$args on a full standard output: status $status: $(cat err)"
done

# Outputs refused: the program itself (also through a link), the greeting file, a folder, a device; then a card
# over an existing one, which is replaced whole, leaving no hidden file.
ln -s wintergreet link-to-program
mkdir folder
touch marker
for output in wintergreet link-to-program greeting.txt folder /dev/null; do
  status=0
  "$card_tool" greeting.txt -o "$output" --from wintergreet 2> err || status=$?
  ((status == 2)) || fail "-o $output: status $status: $(cat err)"
  echo "output refused: $(head -n 1 err)"
done
[[ $(sha256sum < wintergreet) == "$program_sum" ]] || fail "the program was written over"
[[ -d folder && -z $(ls -A folder) ]] || fail "the folder was written into"
nothing_written "refused outputs"
"$card_tool" greeting-second.txt -o card --from wintergreet > /dev/null
[[ $("$card_tool" --show card) == $'SECOND\n\nLINES' ]] || fail "the card was not replaced"
[[ -z $(find . -name '.*' ! -name .) ]] || fail "a hidden file was left: $(find . -name '.*' ! -name .)"
echo "PASS: wintergreet-card refuses, copies and shows as it should"
