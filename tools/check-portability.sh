#!/usr/bin/env bash
# Compiles the code that must build for Windows too (app/, launcher/, scene/, music/, web/'s C++, the platform/ contract
# headers and platform/'s own portable sources) with the mingw-w64 cross compiler, one file at a time, and prints
# every file that fails. Skipped, saying so, only where the cross compiler is not installed; under CI it then fails.
set -uo pipefail
cd "$(dirname "$0")/.."

compiler=x86_64-w64-mingw32-g++
if ! command -v "$compiler" > /dev/null; then
  if [[ -n ${CI:-} ]]; then
    echo "check-portability: $compiler is not installed, and CI must run this check" >&2
    exit 1
  fi
  echo "check-portability: SKIPPED, the cross compiler $compiler is not installed (./tools/install-deps.sh --windows)"
  exit 0
fi

# libxmp's one header and zlib's two are plain C and the same on every system: only they are taken from this machine.
headers=$(mktemp -d)
trap 'rm -rf "$headers"' EXIT
for header in xmp.h zlib.h; do
  for found in $(echo "#include <$header>" | g++ -x c++ -M - 2> /dev/null | tr ' \\' '\n\n' | grep -E '/(xmp|zlib|zconf)\.h$'); do
    cp "$found" "$headers/"
  done
done

# The header the build makes from the glyph font's table of characters.
cmake -DFOLDER="$headers" -P scene/drawable_characters.cmake || exit 1

files=()
for folder in app launcher scene music; do
  files+=("$folder"/*.cpp "$folder"/*.h)
done
files+=(platform/*.h platform/*.cpp)
# The web edition's calls into the program are portable code too, tested natively.
files+=(web/*.cpp)

# check FILE: a header is compiled as a file that includes it, so that it is checked as its users see it.
check() {
  local file=$1 output
  if [[ $file == *.h ]]; then
    output=$(echo "#include \"$file\"" | "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -I. -I"$headers" \
               -DWIN32_LEAN_AND_MEAN -DBUILDING_STATIC -x c++ - 2>&1)
  else
    output=$("$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -I. -I"$headers" -DWIN32_LEAN_AND_MEAN \
               -DBUILDING_STATIC "$file" 2>&1)
  fi
  local status=$?
  if ((status != 0)); then
    printf 'check-portability: %s does not compile for Windows:\n%s\n' "$file" "$output"
    return 1
  fi
}
export -f check
export compiler headers

# (Printed afterwards rather than through tee /dev/stderr, which would empty a log file that stderr goes to.)
report=$(printf '%s\n' "${files[@]}" | xargs -P "${WG_JOBS:-2}" -I{} bash -c 'check "$1" || echo "FAILED $1"' _ {})
[[ -z "$report" ]] || printf '%s\n' "$report" >&2
failed=$(grep -c '^FAILED ' <<<"$report" || true)
if ((failed > 0)); then
  echo "check-portability: $failed of ${#files[@]} files do not compile for Windows" >&2
  exit 1
fi
echo "check-portability: all ${#files[@]} files compile for Windows"
