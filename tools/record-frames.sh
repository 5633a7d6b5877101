#!/usr/bin/env bash
# Records the golden frames again from the tree as it is, after an intended change to the picture: the Linux
# build's record (tests/bench_equivalence/frame_checksums.txt) and, where the Windows build can be made and run
# under Wine, the Windows build's (tests/windows/frame_checksums_windows.txt). The suite then holds the scene to
# them; tests/windows/frame_records_test.cpp says where the two may differ, and works that out by itself.
#   tools/record-frames.sh             both records
#   tools/record-frames.sh --linux     the Linux record only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
note="Frames of the scene as this tree draws it, one checksum per frame of each walk. After an intended change to the picture, tools/record-frames.sh records them again."

linux_only=0
case ${1:-} in
  "") ;;
  --linux) linux_only=1 ;;
  *) echo "usage: $0 [--linux]" >&2; exit 2 ;;
esac

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > "$log" || { cat "$log" >&2; exit 1; }
cmake --build build -j"${WG_JOBS:-2}" --target record_frame_checksums
xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
  build/tests/bench_equivalence/record_frame_checksums tests/bench_equivalence/frame_checksums.txt "$note"
echo "record-frames: wrote tests/bench_equivalence/frame_checksums.txt"
((linux_only)) && exit 0

# The Windows record: the Windows build (tools/build-windows.sh installs its toolchain), its recorder run under
# Wine on a display of its own, with the fixed address layout every Wine start here has (see tools/test-windows.sh).
status=0
./tools/build-windows.sh || status=$?
if ((status == 77)); then
  echo "record-frames: the Windows record is left as it was: the cross toolchain cannot be installed here" >&2
  exit 1
fi
((status == 0)) || exit "$status"
export WINEPREFIX=$root/build-windows/wine-prefix WINEDEBUG=-all
cd build-windows/tests/windows
setarch "$(uname -m)" --addr-no-randomize xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
  sh -c 'wine windows_record_frame_checksums.exe frame_checksums_windows.txt "$1"; status=$?; wineserver -k; exit $status' \
  _ "$note"
tr -d '\r' < frame_checksums_windows.txt > "$root/tests/windows/frame_checksums_windows.txt"
rm -f frame_checksums_windows.txt
echo "record-frames: wrote tests/windows/frame_checksums_windows.txt"
