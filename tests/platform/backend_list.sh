#!/usr/bin/env bash
# platform/BACKENDS.md's list against the null backend, the template it names: every operation listed is defined
# in the null backend's own files, in the file the list gives, and every function those files define is listed.
# Arguments: BACKENDS.md, then the object files of the null backend's own sources.
set -euo pipefail
list=$1
shift

# "name file" for each operation of the list's table.
listed=$(grep '^| `' "$list" | while IFS='|' read -r _ _ operations file _; do
  file=$(tr -d '` ' <<<"$file")
  grep -o '`[A-Za-z]*`' <<<"$operations" | tr -d '`' | sed "s/\$/ $file/"
done | sort)
# "name file" for each function the null backend's own objects define.
defined=$(for object in "$@"; do
  source=$(basename "$object" .o)
  nm -C --defined-only "$object" | awk '$2 == "T" {print $3}' | sed 's/(.*//' | sed "s/\$/ $source/"
done | sort)

[[ -n $listed ]] || { echo "no operations found in $list" >&2; exit 1; }
if [[ "$listed" != "$defined" ]]; then
  echo "The list and the null backend differ (< only in $list, > only in platform/null/):" >&2
  diff <(echo "$listed") <(echo "$defined") | grep '^[<>]' >&2
  exit 1
fi
echo "all $(wc -l <<<"$listed") operations of the list are in platform/null/, in the files it names"
