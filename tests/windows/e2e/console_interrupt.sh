#!/usr/bin/env bash
# Started from a Wine console (`wine cmd /c wintergreet.exe`), the program hears a SIGINT as Ctrl+C: the launcher,
# waiting for its user, ends at once as Exit would, no display window is made, and the program ends with code 0.
# (Wine gives a process without a console no Ctrl+C at all: started as `wine wintergreet.exe` it cannot hear one.)
source "$(dirname "$0")/lib.sh"

windows_path=$(winepath -w "$program")
started_ms=$(milliseconds)
wine cmd /c "$windows_path" > "$work_dir/app.out" 2>&1 &
app_pid=$!
wait_for_window Setup 30 > /dev/null
# The program's own process, as Wine names it by its Windows path (cmd's names it too, after "/c").
program_pid=$(pgrep -f -x "$(printf '%s' "$windows_path" | sed 's/[][\.*^$]/\\&/g')" | head -n 1)
[[ -n $program_pid ]] || fail "no process runs $windows_path"
kill -INT "$program_pid"
# Had the interrupt been taken for Run, the refused fullscreen mode's box would now wait for its user.
for ((tenths = 0; tenths < 100 && $(kill -0 "$program_pid" 2> /dev/null && echo 1 || echo 0); ++tenths)); do
  sleep 0.1
done
kill -0 "$program_pid" 2> /dev/null && fail "the program still runs 10 s after the interrupt"
wait_for_exit 20
((exit_code == 0)) || fail "Ctrl+C ended the program with code $exit_code"
[[ -z "$(boxes_shown)" ]] || fail "a warning box was shown: $(boxes_shown)"
echo "PASS: started from a Wine console, a SIGINT ends the waiting launcher as Exit does, with code 0"
