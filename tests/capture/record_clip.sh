#!/usr/bin/env bash
# Test fixture: records the clip the recording tests read back, with no display at all, into a clean folder.
set -euo pipefail
recorder=$1 folder=$2
shift 2
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
# The recorder must say where its files are on standard output, one per line.
env -u DISPLAY -u WAYLAND_DISPLAY "$recorder" "$@" > written.txt
cat written.txt
