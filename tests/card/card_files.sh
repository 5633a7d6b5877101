#!/usr/bin/env bash
# wintergreet-card and the files around it: a card's name that the user did not type never replaces a file; a pipe
# given where a file is read is refused at once instead of waited on; and every request to end that the recorder
# heeds, coming as the finished card is put in place, leaves neither the card nor its hidden file behind.
set -euo pipefail
card_tool=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
cp "$program" wintergreet
printf 'from: The Card Family\nSnow on the card\n' > family.txt
hidden_files() { find . -name '.*' ! -name . | sort | tr '\n' ' '; }

# The default name, beside the greeting file and named after it, is someone's notes: refused, the notes kept. The
# same name typed with -o replaces them, as documented.
printf 'our notes\n' > family
status=0
"$card_tool" family.txt --from wintergreet > out 2> err || status=$?
((status == 2)) && grep -q -- 'give the card.s name with -o' err || fail "the default name over a file: status $status: $(cat err)"
[[ $(cat family) == 'our notes' && ! -s out ]] || fail "the default name replaced the file of that name"
"$card_tool" family.txt --from wintergreet -o family > /dev/null || fail "the same name typed with -o was refused"
[[ $("$card_tool" --show family) == $'from: The Card Family\nSNOW ON THE CARD' ]] || fail "-o family made no card"
rm family
"$card_tool" family.txt --from wintergreet > /dev/null || fail "the default name, free, was refused"
[[ -x family ]] || fail "no card under the default name"
rm family
echo "default name: ok"

# Twenty makers at once, each of its own greeting, all naming their card by default alike (greeting, beside
# greeting.t1 to greeting.t20): one makes it, every other refuses as above, and the card is the one that said so.
# Putting a card in place is held up half a second, so that all twenty are that far before the first has one.
mkdir race
for n in $(seq 20); do printf 'from: Maker %s\nHi\n' "$n" > "race/greeting.t$n"; done
for n in $(seq 20); do
  (status=0
   ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null \
     -e trace=rename,renameat,renameat2,link,linkat -e inject=rename,renameat,renameat2,link,linkat:delay_enter=500000 \
     "$card_tool" "race/greeting.t$n" --from wintergreet > "race/out$n" 2> "race/err$n" || status=$?
   echo "$status" > "race/status$n") &
done
wait
made=$(cat race/out* | grep -c '^Made race/greeting: ' || true)
refused=$(cat race/err* | grep -c 'there is a file of that name already' || true)
((made == 1 && refused == 19)) || fail "twenty makers at once: $made made, $refused refused: $(cat race/out* race/err*)"
statuses=$(sort race/status* | uniq -c | awk '{ printf "%s of %s, ", $1, $2 }')
[[ $statuses == "1 of 0, 19 of 2, " ]] || fail "twenty makers at once: exit statuses $statuses"
maker=$(sed -n 's/^Made race\/greeting: .*from \(.*\)\.$/\1/p' race/out*)
[[ $("$card_tool" --show race/greeting | head -1) == "from: $maker" ]] || fail "the card is not the one made by $maker"
[[ -z $(find race -name '.*') ]] || fail "twenty makers at once left behind: $(find race -name '.*')"
rm -r race
echo "twenty makers at once: ok"

# A pipe where a file is read: the program copied, the file shown. Nothing writes to it, so a reader would wait
# for ever; the time limit turns that into a failure.
mkfifo pipe
for args in "family.txt --from pipe -o card" "--show pipe" "pipe --from wintergreet -o card"; do
  status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  timeout 10 "$card_tool" $args > out 2> err || status=$?
  ((status == 1 || status == 2)) && grep -q "pipe.*: it is a pipe, a device or a socket, not a file" err ||
    fail "$args: status $status: $(cat err)"
  [[ ! -e card ]] || fail "$args: a card was written"
done
rm pipe
echo "pipes refused: ok"

# Each request to end, delivered as the card is renamed into place (the rename then fails as an interrupted call
# would): exit as that signal asks, say so, and leave nothing. (A sanitized tool's leak check cannot run under the
# tracer.)
for signal in INT TERM HUP QUIT PIPE USR1 USR2 ALRM; do
  status=0
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null -e trace=rename,renameat,renameat2 \
    -e inject=rename,renameat,renameat2:signal="$signal":error=EINTR \
    "$card_tool" family.txt --from wintergreet -o card > out 2> err || status=$?
  [[ -z $(hidden_files) ]] || fail "SIG$signal: left behind: $(hidden_files)"
  [[ ! -e card ]] || fail "SIG$signal: the card was put in place"
  ((status == 128 + $(kill -l "$signal"))) && grep -q 'interrupted: nothing was written' err ||
    fail "SIG$signal: status $status: $(cat err)"
done
echo "requests to end: ok"
echo "PASS: wintergreet-card keeps the files around it"
