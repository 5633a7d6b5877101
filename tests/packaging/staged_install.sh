#!/usr/bin/env bash
# A staged install (DESTDIR, a prefix of its own) holds exactly the expected files with their modes; the menu
# entry and the software centres' listing validate and point at what was installed; every raster icon has its
# folder's size and clear corners.
set -euo pipefail
source "$(dirname "$0")/expected_files.sh"
source "$(dirname "$0")/staging.sh"
build=$1
capture_built=$2
project_version=$3
convert_tool=/usr/bin/convert-im6.q16

prefix=/opt/wintergreet-staged
stage_install "$build" "$prefix"
root="$stage$prefix"

expected=$(expected_files "$capture_built" "$(page_shipped "$build")" | sed "s| | ${prefix#/}/|")
actual=$(cd "$stage" && find . ! -type d -printf '%m %P\n' | LC_ALL=C sort -k2)
[[ "$actual" == "$expected" ]] || fail "installed files differ (< expected, > installed):
$(diff <(echo "$expected") <(echo "$actual") || true)"
odd_directories=$(cd "$stage" && find . -mindepth 1 -type d ! -perm 755 -printf '%m %P\n')
[[ -z "$odd_directories" ]] || fail "directories not 755: $odd_directories"

entry="$root/share/applications/wintergreet.desktop"
complaints=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $complaints"
[[ -z "$complaints" ]] || fail "desktop-file-validate warns: $complaints"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -n "$program" && -x "$root/bin/$program" ]] || fail "the menu entry runs '$program', which is not installed in bin/"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "the menu entry's icon '$icon' is not installed"
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the scalable icon is not an SVG"

# The software centres' listing: AppStream's own validator over the installed tree (which also finds the menu entry
# the listing launches), named after its id, with this release.
listing=$(ls "$root"/share/metainfo/*.metainfo.xml)
listing_id=$(sed -n 's|^  <id>\(.*\)</id>$|\1|p' "$listing")
[[ $(basename "$listing") == "$listing_id.metainfo.xml" ]] ||
  fail "the listing $listing is not named after its id '$listing_id'"
complaints=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $complaints"
grep -qE "<release version=\"$project_version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$listing" ||
  fail "the listing names no release $project_version with its date"

for picture in "$root"/share/icons/hicolor/*x*/apps/"$icon".png; do
  folder_size=$(basename "$(dirname "$(dirname "$picture")")")
  read -r size corner middle < <("$convert_tool" "$picture" -format '%wx%h %[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]\n' info:)
  [[ "$size" == "$folder_size" ]] || fail "$picture is $size, not $folder_size"
  [[ "$corner" == 0 && "$middle" == 1 ]] || fail "$picture: corner alpha $corner, middle alpha $middle"
done
echo "staged install: ok"
