#!/usr/bin/env bash
# Test fixture: a second, small build of the program with a greeting file built in (WG_GREETING). First a file the
# check refuses, which must stop that build with the check's own message; then the good file, for which only the
# program itself is built.
set -euo pipefail
source_dir=$1 build_dir=$2 good_file=$3 refused_file=$4 expected_problem=$5
log=$build_dir.log

# Without the tests: this build is here to carry the greeting, and it should cost little. Built as the build for
# use is, with the same options, so that the compiler cache has every file but the greeting's from that build.
configure() {
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DWG_BUILD_TESTS=OFF -DWG_SANITIZE=OFF \
    "-DWG_GREETING=$1" >"$log" 2>&1 || { cat "$log"; echo "FAIL: cmake did not configure with $1" >&2; exit 1; }
}

configure "$refused_file"
if cmake --build "$build_dir" -j2 --target wg_builtin_greeting >"$log" 2>&1; then
  cat "$log"
  echo "FAIL: the build took a greeting the check refuses" >&2
  exit 1
fi
grep -qxF -- "$expected_problem" "$log" || {
  cat "$log"
  echo "FAIL: the build did not stop with: $expected_problem" >&2
  exit 1
}
echo "refused: $expected_problem"

configure "$good_file"
if ! cmake --build "$build_dir" -j2 --target wintergreet >"$log" 2>&1; then
  cat "$log"
  echo "FAIL: the build failed" >&2
  exit 1
fi
echo "built: $build_dir/wintergreet"
