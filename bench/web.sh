#!/usr/bin/env bash
# The web page's figures beside the desktop's, in one run: what each part of wintergreet.html weighs, page load ->
# launcher shown, and a scene frame in Chromium (SwiftShader WebGL) and Firefox (llvmpipe WebGL) beside the native
# frame on llvmpipe (wg_bench frames, one round). Builds what is missing: the page (tools/build-web.sh) and the
# Release build's benchmark in build-bench/ (WG_BENCH_BUILD names another).
#   bench/web.sh [LOADS] [FRAMES]   (default 5 loads, 300 lit frames)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WG_BENCH_BUILD:-$root/build-bench}
loads=${1:-5} frames=${2:-300}
cd "$root"

./tools/build-web.sh > /dev/null
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error > /dev/null)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j2 --target wg_bench > /dev/null
page=build-web/wintergreet.html

echo "Wintergreet on the web, $(date -u '+%Y-%m-%d %H:%M') UTC, commit $(git rev-parse --short HEAD), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| part of wintergreet.html | bytes |"
echo "|---|---|"
python3 - "$page" resources build-web/fonts <<'PY'
import base64, glob, os, re, sys, zlib
page, resources, fonts = sys.argv[1:]
html = open(page, "rb").read()
match = re.search(rb'data:application/octet-stream;base64,([A-Za-z0-9+/=]+)', html)
wasm = base64.b64decode(match.group(1))
def sections(data):  # the wasm's sections by id: 10 code, 11 data
    sizes, at = {}, 8
    while at < len(data):
        kind, at = data[at], at + 1
        size = shift = 0
        while True:
            byte, at = data[at], at + 1
            size |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80: break
        sizes[kind] = sizes.get(kind, 0) + size
        at += size
    return sizes
parts = sections(wasm)
# As the embedder stores them: deflated at the best compression where that saves a quarter, else as they are.
def stored(data):
    packed = zlib.compress(data, 9)
    return data if len(packed) > len(data) // 4 * 3 else packed
picture_files = glob.glob(resources + "/[0-9][0-9][0-9]-*.bmp")
pictures = sum(len(stored(open(f, "rb").read())) for f in picture_files)
music = os.path.getsize(resources + "/music.xm")
font_bytes = sum(os.path.getsize(f) for f in glob.glob(fonts + "/*.ttf"))
rows = [
    ("the whole page", len(html)),
    ("  the program's wasm, as base64", len(match.group(1))),
    ("  the page's HTML and Emscripten's JavaScript (GL emulation, Web Audio, input)", len(html) - len(match.group(1))),
    ("the wasm itself", len(wasm)),
    ("  code (the program, libxmp, FreeType, libc++, Asyncify's rewinding)", parts.get(10, 0)),
    ("  data (pictures, music, fonts, tables)", parts.get(11, 0)),
    (f"    of which the {len(picture_files)} pictures (BMP, deflated where that saves a quarter)", pictures),
    ("    of which the music (XM)", music),
    ("    of which the two fonts (printable ASCII subsets)", font_bytes),
]
for name, size in rows:
    print(f"| {name} | {size:,} |")
PY
echo
echo "| browser | page load -> launcher, median of $loads (ms) | lit frames shown per second | ms per frame shown | main thread ms per frame |"
echo "|---|---|---|---|---|"
runtime=$(mktemp -d)
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=true \
  -L "module-null-sink" -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" > /dev/null 2>&1 &
pulse_pid=$!
trap 'kill $pulse_pid 2> /dev/null || true; rm -rf "$runtime"' EXIT
export PULSE_SERVER=unix:$runtime/native
for browser in chromium firefox; do
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" node bench/web/page_costs.mjs "$browser" "$page" "$loads" "$frames" |
    awk -F'\t' '{printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5}'
done
echo
echo "The native frame in the same run (wg_bench frames, one round, llvmpipe under Xvfb):"
xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$build/bench/wg_bench" frames --rounds 1 2>&1 | grep -i "scene, every frame\|empty frame" || true
