#!/usr/bin/env bash
# Builds the web page and tests it in headless Chromium and Firefox ESR (tests/web/drive.mjs, run by CTest in the
# web build), against references made with the Linux build: the recorder's frames at the numbers the test checks,
# the launcher's skin, libxmp's native render of the music, and a card of the page made by wintergreet-card. Firefox draws WebGL only with a display, so the
# browsers run on an Xvfb of their own; it plays sound only to a sound server, so a private PulseAudio with a null
# sink is started too.
#   tools/test-web.sh [LINUX-BUILD]   (default build/, which must hold wintergreet-capture and wintergreet-card)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
linux_build=${1:-$root/build}
web_build=$root/build-web
reference=$web_build/reference
step() { printf '== %s (at %d s)\n' "$*" "$SECONDS"; }

./tools/build-web.sh
step "installing the browser driver"
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error > /dev/null)

step "making the references with the Linux build"
capture=$linux_build/wintergreet-capture
[[ -x $capture ]] || { echo "test-web: no $capture (build the Linux build first)" >&2; exit 1; }
rm -rf "$reference"
mkdir -p "$reference"
# The seed and date the page's test clock uses (tests/web/drive.mjs), with the counter on, as after F.
record_frame() {
  local frame=$1
  "$capture" --seed 123456 --date 2026-12-20 --fps-overlay --frames $((frame + 1)) --png-frame "$frame" \
    --png-output "$reference/frame-$frame.png" -o "$reference/frames-$frame.mp4" > /dev/null 2> "$reference/capture.log" ||
    { cat "$reference/capture.log" >&2; exit 1; }
  convert "$reference/frame-$frame.png" -depth 8 "rgb:$reference/frame-$frame.rgb"
}
record_frame 200
record_frame 300
convert resources/100-launcher-skin.bmp -depth 8 "rgb:$reference/skin.rgb"
python3 tests/web/native_render.py resources/music.xm 2 "$reference/music.s16"
# For the card maker: a greeting and its card made by wintergreet-card from the page, and a greeting with a line
# the glyph font cannot draw, with the recorder's refusal of it.
printf 'from: The Card Family\nsnow on the card\n' > "$reference/greeting.txt"
printf 'from: The Card Family\nsnow ~ on the card\n' > "$reference/refused-greeting.txt"
"$linux_build/wintergreet-card" "$reference/greeting.txt" --from "$web_build/wintergreet.html" -o "$reference/card.html" > /dev/null
status=0
"$capture" --greeting "$reference/refused-greeting.txt" -o "$reference/refused.mp4" 2> "$reference/refused.txt" || status=$?
[[ $status == 2 ]] || { cat "$reference/refused.txt" >&2; echo "test-web: the recorder took a line it cannot draw" >&2; exit 1; }
# Pasted text with a NUL inside, and wintergreet-card's refusal of the same file.
printf 'from: The Card Family\nsnow\0on the card\n' > "$reference/nul-greeting.txt"
status=0
"$linux_build/wintergreet-card" "$reference/nul-greeting.txt" --from "$web_build/wintergreet.html" \
  -o "$reference/nul-card.html" 2> "$reference/refused-nul.txt" || status=$?
[[ $status == 2 ]] || { cat "$reference/refused-nul.txt" >&2; echo "test-web: wintergreet-card took a NUL" >&2; exit 1; }
# Hand-edited card elements, each in a copy of the card (variant-NAME.html, titled as the page is before its program
# names the sender), with what wintergreet-card makes of it (variant-NAME.tool): 1 or 0 for whether --show finds the
# card's greeting in it, 1 or 0 for whether it takes the page as a card's source, then what it says when it does not.
python3 - "$reference" << 'EOF'
import pathlib, re, sys
folder = pathlib.Path(sys.argv[1])
card = (folder / "card.html").read_text("latin1")
opening = '<script type="application/x-wintergreet-card">'
text = re.search(re.escape(opening) + "([^<]*)</script>", card).group(1)
element = opening + text + "</script>"
variants = {
    "as-made": element,
    "upper-case": '<SCRIPT TYPE="application/x-wintergreet-card">' + text + "</SCRIPT>",
    "unquoted": "<script type=application/x-wintergreet-card>" + text + "</script>",
    "extra-attribute": '<script type="application/x-wintergreet-card" id="card">' + text + "</script>",
    "missing": "",
    "two-empty-first": opening + "</script>\n" + element,
    "crlf-wrapped": opening + "\r\n".join(text[i:i + 76] for i in range(0, len(text), 76)) + "\r\n</script>",
    "cut-last-byte": opening + text[:-1] + "</script>",
    "comment-inside": opening + "<!-- by hand -->" + text + "</script>",
}
for name, replacement in variants.items():
    page = re.sub("<title>[^<]*</title>", "<title>Wintergreet</title>", card.replace(element, replacement), count=1)
    (folder / f"variant-{name}.html").write_text(page, "latin1")
EOF
for variant in "$reference"/variant-*.html; do
  shown=0 taken=0
  [[ $("$linux_build/wintergreet-card" --show "$variant" 2> /dev/null | head -n 1) == 'from: The Card Family' ]] && shown=1
  "$linux_build/wintergreet-card" "$reference/greeting.txt" --from "$variant" -o "${variant%.html}-card.html" \
    > /dev/null 2> "${variant%.html}.said" && taken=1
  printf '%s %s %s\n' "$shown" "$taken" "$(head -n 1 "${variant%.html}.said")" > "${variant%.html}.tool"
done

step "testing the page in the browsers"
runtime=$(mktemp -d)
pulse_pid=""
cleanup() {
  [[ -z $pulse_pid ]] || kill "$pulse_pid" 2> /dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
# A sound server of this run's own, with a sink that plays into nothing: Firefox runs its audio only with one.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=true \
  -L "module-null-sink" -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
  > "$runtime/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 100); do [[ -S $runtime/native ]] && break; sleep 0.1; done
[[ -S $runtime/native ]] || { cat "$runtime/pulse.log" >&2; echo "test-web: PulseAudio did not start" >&2; exit 1; }
export PULSE_SERVER=unix:$runtime/native WG_WEB_REFERENCE=$reference
# The runs share nothing but the display and the sound server, and wait on the browsers most of their time: all at
# once.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir "$web_build" --output-on-failure -j8
