#!/usr/bin/env bash
# Makes the Windows build on Linux in build-windows/: the cross compiler and Wine installed when missing, libxmp
# (from Debian's own source package) and GoogleTest cross-built once into the user's cache, then the project.
# Exit code 77: the cross toolchain could not be installed on this machine.
#
# tools/build-windows.sh -DWG_GREETING=greeting.txt builds the program with one's own greeting instead (see the
# README), into build-windows-greeting/: wintergreet.exe and wintergreet-windows.zip, no tests.
# $WG_WINDOWS_BUILD names another build folder (tools/make-release.sh builds the release's in one of its own).
set -euo pipefail
# Debian's Wine 8 comes without its preloader, so nothing holds the fixed addresses Wine needs (the shared user
# data page at 0x7ffe0000) before the process is laid out: with a randomised layout about one Wine start in
# 500 finds the place taken and ends at once with exit code 1 ("failed to map the shared user data", shown
# only when WINEDEBUG lets errors through). Every program this script starts, Wine's among them, runs with a
# fixed layout instead.
if [[ -z ${WG_FIXED_LAYOUT:-} ]]; then
  export WG_FIXED_LAYOUT=1
  exec setarch "$(uname -m)" --addr-no-randomize "$0" "$@"
fi
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
# The cross-built libraries and a pristine Wine prefix are kept in the user's cache, which outlives build folders
# and clones: each is keyed by what made it (tools/cached-deps.sh).
source "$root/tools/cached-deps.sh"
deps=$WG_CACHE/windows-deps
build=${WG_WINDOWS_BUILD:-$root/build-windows}
cmake_options=(-DCMAKE_BUILD_TYPE=Release)
targets=()
for option in "$@"; do
  case $option in
    -DWG_GREETING=?*)
      greeting=${option#-DWG_GREETING=}
      [[ $greeting == /* ]] || greeting=$caller/$greeting
      build=${WG_WINDOWS_BUILD:-$root/build-windows-greeting}
      cmake_options+=("-DWG_GREETING=$greeting" -DWG_BUILD_TESTS=OFF)
      targets=(--target wintergreet wintergreet_zip) ;;
    -D*) cmake_options+=("$option") ;;
    *) echo "usage: $0 [-DWG_GREETING=FILE] [-DNAME=VALUE ...]" >&2; exit 2 ;;
  esac
done
prefix=$deps/prefix                       # the cross-built libxmp and GoogleTest, headers and static libraries
pristine_prefix=$WG_CACHE/wine-prefix     # Wine's, copied into each build (make_wine_prefix)
toolchain=$root/tools/windows/mingw-w64.cmake
triplet=x86_64-w64-mingw32
jobs=${WG_JOBS:-2}

export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}

install_missing() {
  if ! "$root/tools/install-deps.sh" --windows; then
    echo "build-windows: the cross toolchain could not be installed" >&2
    exit 77
  fi
}

# libxmp: the version the Linux build links.
build_libxmp() {
  local source
  fetch_source libxmp libxmp-dev
  step "building libxmp for Windows (static)"
  # An empty header-dependency list: make would otherwise first run the compiler over every file, one after another,
  # for a list only a rebuild uses, and this source tree is built once.
  (cd "$source" &&
   ./configure -q --host=$triplet --prefix="$prefix" --enable-static --disable-shared CC=$triplet-gcc-posix &&
   : > depend && make -s -j"$jobs" && make -s install) > "$deps/libxmp-build.log" 2>&1 ||
    { tail -n 30 "$deps/libxmp-build.log" >&2; exit 1; }
}

build_googletest() {
  step "building GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$deps/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF > /dev/null
  cmake --build "$deps/googletest-build" -j"$jobs" > /dev/null
  cmake --install "$deps/googletest-build" > /dev/null
}

# Wine's configuration for this build only: a copy of a pristine prefix made once for this Wine (about 9 s), so
# that no run sees what an earlier one left in its registry. Without a display, Wine would ask to install its .NET
# and browser engines; those DLLs are switched off for the set-up.
make_wine_prefix() {
  [[ -f $WINEPREFIX/system.reg ]] && return 0
  lock_cached_deps windows   # the lock the libraries are made under: one for all that this build caches
  make_cached_folder "$pristine_prefix" -- make_pristine_prefix
  mkdir -p "$(dirname "$WINEPREFIX")"
  cp -a "$pristine_prefix" "$WINEPREFIX"
  unlock_cached_deps
}
make_pristine_prefix() {
  step "creating a pristine Wine prefix"
  WINEPREFIX=$pristine_prefix WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i > /dev/null 2>&1
  WINEPREFIX=$pristine_prefix wineserver -w
}

install_missing
# The libraries are remade from nothing whenever the compiler or the recipe (this script, its toolchain file) changes.
make_cached_deps windows "$toolchain" -- build_libxmp build_googletest
make_wine_prefix

# The build runs programs of its own under Wine (the resource and icon tools, test discovery): one server for
# all, with Wine's services started apart so that they hold none of the build's output open.
started_server=0
if wineserver -p 2> /dev/null; then started_server=1; fi
wineboot > /dev/null 2>&1
stop_server() {
  if ((started_server)); then
    wineserver -k || true
    wineserver -w
  fi
}
trap stop_server EXIT

step "building the project for Windows"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      "${cmake_options[@]}" > /dev/null
cmake --build "$build" -j"$jobs" "${targets[@]}"
