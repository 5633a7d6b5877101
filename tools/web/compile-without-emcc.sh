#!/usr/bin/env bash
# The compiler launcher tools/build-web.sh gives CMake for FreeType: a compile command meant for emcc, run by
# emcc's own clang with emcc's own options ($WG_WASM_CC), without emcc's start-up at every file.
set -euo pipefail
read -r -a compiler <<< "$WG_WASM_CC"
shift   # emcc
exec "${compiler[@]}" "$@"
