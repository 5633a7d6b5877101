#!/usr/bin/env bash
# wintergreet.exe stands alone: linked statically, it imports nothing but DLLs every Windows has.
set -euo pipefail
exe=$1
system_dlls="gdi32.dll glu32.dll kernel32.dll msvcrt.dll opengl32.dll user32.dll winmm.dll"
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }' | sort -u)
[[ -n $imports ]] || { echo "FAIL: no imports found in $exe" >&2; exit 1; }
status=0
for dll in $imports; do
  [[ " $system_dlls " == *" $dll "* ]] || { echo "FAIL: $exe imports $dll" >&2; status=1; }
done
((status == 0)) && echo "PASS: imports only $(echo $imports)"
exit "$status"
