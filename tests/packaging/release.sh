#!/usr/bin/env bash
# The release tools/make-release.sh leaves in dist/, taken as a person who downloads it would: exactly the three
# editions and their sums, which check; one version in every name and inside every file; the same page in all three;
# the package installed on this machine, where its wintergreet-card makes a web card from the installed page in a
# folder with no build tree around; the zip unpacked, where wintergreet-card.exe under Wine makes one from the page
# beside it; the package removed again.
#   tests/packaging/release.sh DIST-FOLDER   (the version is the project's: tools/project-version.sh)
# Needs root (or password-less sudo) to install the package: skipped with code 77 otherwise, and a failure under CI.
set -euo pipefail
dist=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$("$root/tools/project-version.sh")
work=$(mktemp -d)
installed=0
remove_package() {
  ((installed == 0)) || "${as_root[@]}" dpkg -r wintergreet > /dev/null 2>&1 || echo "could not remove the wintergreet package" >&2
}
trap 'remove_package; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$root/tests/packaging/expected_files.sh"
source "$root/tests/packaging/installing.sh"

# The files and their sums.
arch=$(dpkg --print-architecture)
deb=wintergreet_${version}_$arch.deb zip=wintergreet-$version-windows.zip page=wintergreet-$version.html
listed=$(cd "$dist" && ls -A | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' SHA256SUMS "$deb" "$zip" "$page" | LC_ALL=C sort | tr '\n' ' ')
[[ $listed == "$expected" ]] || fail "dist holds: $listed; expected: $expected"
summed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
[[ $summed == "$(printf '%s\n' "$deb" "$zip" "$page" | LC_ALL=C sort | tr '\n' ' ')" ]] ||
  fail "SHA256SUMS lists: $summed"
(cd "$dist" && sha256sum --check --strict --quiet SHA256SUMS) || fail "a file does not match its sum"

# One version inside each: the package's field, the page's generator, the Windows README's title and the program's
# version resource (the card makers say theirs with --version, below).
[[ $(dpkg-deb -f "$dist/$deb" Version) == "$version" ]] || fail "the package is version $(dpkg-deb -f "$dist/$deb" Version)"
grep -qF "<meta name=\"generator\" content=\"Wintergreet $version\">" "$dist/$page" || fail "the page names no version $version"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$dist/$zip")
[[ $(sed -n '1s/\r$//p' "$work/unpacked/README-Windows.txt") == "Wintergreet $version for Windows" ]] ||
  fail "README-Windows.txt's title: $(head -n 1 "$work/unpacked/README-Windows.txt")"
python3 - "$work/unpacked/wintergreet.exe" "$version" <<'EOF' || fail "wintergreet.exe does not carry version $version"
import sys
data = open(sys.argv[1], 'rb').read()
# In the version resource each string is a UTF-16 key, padding to four bytes, then its UTF-16 value.
key = 'FileVersion'.encode('utf-16-le') + b'\0\0'
start = data.find(key)
value = data[start + len(key):start + len(key) + 64].lstrip(b'\0').split(b'\0\0')[0] + b'\0'
sys.exit(0 if start >= 0 and value.decode('utf-16-le').rstrip('\0') == sys.argv[2] else 1)
EOF
cmp -s "$work/unpacked/wintergreet.html" "$dist/$page" || fail "the zip's wintergreet.html is not the release's page"
dpkg-deb -x "$dist/$deb" "$work/package"
cmp -s "$work/package/usr/share/wintergreet/wintergreet.html" "$dist/$page" || fail "the package's page is not the release's"
listing=$(cd "$work/package" && find . ! -type d -printf '%m %P\n' | LC_ALL=C sort -k2)
[[ $listing == "$(expected_files 1 1 | sed 's| | usr/|')" ]] || fail "the package holds:
$listing"

complaints=$(lintian --fail-on none "$dist/$deb" 2>&1 | grep -E '^[EW]: ' || true)
[[ -z $complaints ]] || fail "lintian reports errors or warnings: $complaints"

# Installed: a web card from the installed page, made where nothing of a build is. The sender writes in her script.
refuse_installed_package
installed=1
"${as_root[@]}" dpkg -i "$dist/$deb" > "$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
[[ $(wintergreet-card --version | head -n 1) == "wintergreet-card (Wintergreet) $version" ]] ||
  fail "the installed wintergreet-card --version: $(wintergreet-card --version | head -n 1)"
mkdir "$work/home"
cd "$work/home"
printf 'from: Zoë Αλεξίου\nΚαλά Χριστούγεννα\n\nJoyeux Noël\n' > greeting.txt
said=$(env -i PATH=/usr/bin:/bin HOME="$work/home" wintergreet-card greeting.txt --web -o card)
[[ $said == "Made card.html: 2 greeting lines and 1 pause, from Zoë Αλεξίου." ]] || fail "wintergreet-card --web said: $said"
grep -qF '<title>.: Merry Christmas and Happy New Year from Zoë Αλεξίου :.</title>' card.html ||
  fail "the web card's title: $(grep -o '<title>[^<]*</title>' card.html)"
[[ $(wintergreet-card --show card.html) == $'from: Zoë Αλεξίου\nΚΑΛΆ ΧΡΙΣΤΟΎΓΕΝΝΑ\n\nJOYEUX NOËL' ]] ||
  fail "the web card carries: $(wintergreet-card --show card.html)"
[[ $(wc -c < card.html) -gt 1000000 ]] && grep -q 'Wintergreet(' card.html || fail "the web card is not the whole page"
"${as_root[@]}" dpkg -r wintergreet > "$work/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$work/dpkg.log")"
installed=0
[[ ! -e /usr/share/wintergreet ]] || fail "/usr/share/wintergreet is still there after dpkg -r"

# Unpacked from the zip: the Windows card maker finds the page beside it.
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix} WINEDEBUG=-all
cp greeting.txt "$work/unpacked/"
cd "$work/unpacked"
wine_run() { setarch "$(uname -m)" --addr-no-randomize wine "$@" | tr -d '\r'; }
[[ $(wine_run wintergreet-card.exe --version | head -n 1) == "wintergreet-card (Wintergreet) $version" ]] ||
  fail "wintergreet-card.exe --version: $(wine_run wintergreet-card.exe --version | head -n 1)"
said=$(wine_run wintergreet-card.exe greeting.txt --web)
[[ $said == "Made greeting.html: 2 greeting lines and 1 pause, from Zoë Αλεξίου." ]] || fail "wintergreet-card.exe --web said: $said"
cmp -s greeting.html "$work/home/card.html" || fail "the Windows card maker's web card is not the one made on Linux"
echo "PASS: $listed- one version ($version), one page in all three, web cards made from the installed and the unpacked page"
