#!/usr/bin/env bash
# Prints the project's version, as CMakeLists.txt's project() gives it: the one every edition of a release carries.
set -euo pipefail
version=$(sed -n 's/^project(Wintergreet VERSION \([0-9][0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
[[ -n $version ]] || { echo "project-version: no version in CMakeLists.txt's project()" >&2; exit 1; }
echo "$version"
