#!/usr/bin/env bash
# The installed copyright file is Debian's machine-readable format: well-formed paragraphs, the project's files
# under Expat (the MIT licence) and the embedded fonts under OFL-1.1, and each licence's text exactly the text of
# LICENSE or LICENSES/OFL-1.1.txt.
set -euo pipefail
source "$(dirname "$0")/staging.sh"
build=$1
source_dir=$2

stage_install "$build" /usr
copyright=$stage/usr/share/doc/wintergreet/copyright
[[ -f "$copyright" ]] || fail "no copyright file in share/doc/wintergreet"

[[ $(head -n1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
  fail "the first line is not the format's Format: field: $(head -n1 "$copyright")"
# A line is a field ("Name: value"), a continuation (a space, then text; " ." for an empty line) or a paragraph break.
odd=$(grep -nvE '^([A-Za-z][A-Za-z-]*:( .*)?| +[^ ].*|)$' "$copyright" || true)
[[ -z "$odd" ]] || fail "lines that are neither a field, a continuation nor empty: $odd"

# One summary line per paragraph: its Files value, its License name, whether it has Copyright and a licence text.
paragraphs=$(awk 'BEGIN { RS = ""; FS = "\n" }
  {
    files = ""; licence = ""; copyright = 0; text = 0; field = ""
    for (i = 1; i <= NF; ++i) {
      if ($i ~ /^[^ ]/) {
        field = $i; sub(/:.*/, "", field); value = $i; sub(/^[^:]*: */, "", value)
        if (field == "Files") files = value
        if (field == "License") licence = value
        if (field == "Copyright") copyright = 1
      } else if (field == "License") text = 1
    }
    printf "%s|%s|%d|%d\n", files, licence, copyright, text
  }' "$copyright")
grep -qxF "*|Expat|1|0" <<<"$paragraphs" || fail "no 'Files: *' paragraph with a Copyright and License: Expat"
grep -qE '^[^*|][^|]*LiberationSans-Bold\.ttf[^|]*\|OFL-1\.1\|1\|0$' <<<"$paragraphs" ||
  fail "no Files paragraph naming the embedded fonts with a Copyright and License: OFL-1.1"
for licence in Expat OFL-1.1; do
  [[ $(grep -cxF "|$licence|0|1" <<<"$paragraphs") == 1 ]] || fail "not one stand-alone License: $licence paragraph"
done
used=$(awk -F'|' '$1 != "" { print $2 }' <<<"$paragraphs" | sort -u)
given=$(awk -F'|' '$1 == "" && $2 != "" { print $2 }' <<<"$paragraphs" | sort -u)
[[ "$used" == "$given" ]] || fail "licences used ($(echo $used)) and licence texts given ($(echo $given)) differ"

# licence_text NAME: the stand-alone paragraph's text as plain lines.
licence_text() {
  awk -v name="$1" 'BEGIN { RS = ""; FS = "\n" } $1 == "License: " name {
    for (i = 2; i <= NF; ++i) { line = substr($i, 2); print (line == "." ? "" : line) } }' "$copyright"
}
# from_line REGEX FILE: the file from the first line matching REGEX to its end, with no blanks at the ends of lines
# and no empty lines at its end.
from_line() {
  sed -n "/$1/,\$p" "$2" | sed 's/[[:space:]]*$//' | awk 'NF { for (; empty > 0; --empty) print ""; print; next } { ++empty }'
}
difference=$(diff <(from_line '^Permission is hereby granted' "$source_dir/LICENSE") <(licence_text Expat)) ||
  fail "the Expat text is not LICENSE's (< LICENSE, > copyright): $difference"
difference=$(diff <(from_line '^SIL OPEN FONT LICENSE' "$source_dir/LICENSES/OFL-1.1.txt") <(licence_text OFL-1.1)) ||
  fail "the OFL-1.1 text is not that of LICENSES/OFL-1.1.txt (< OFL-1.1.txt, > copyright): $difference"
echo "copyright file: ok"
