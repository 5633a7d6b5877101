#!/usr/bin/env bash
# Makes the web edition in build-web/: Debian's emscripten (and the browsers the tests drive) installed when missing,
# libxmp, FreeType and zlib built to WebAssembly once from Debian's own source packages into the user's cache, then
# the project, packed into one self-contained page: build-web/wintergreet.html.
#
# tools/build-web.sh -DWG_GREETING=greeting.txt builds the page with one's own greeting instead (see the README),
# into build-web-greeting/ (or $WG_WEB_BUILD).
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
# libxmp and FreeType for wasm32 are kept in the user's cache, which outlives build folders and clones, keyed by
# what made them (tools/cached-deps.sh).
source "$root/tools/cached-deps.sh"
deps=$WG_CACHE/web-deps
build=$root/build-web
# The page's tests are the browsers' (tools/test-web.sh): no GoogleTest programs in this build.
cmake_options=(-DCMAKE_BUILD_TYPE=MinSizeRel -DWG_BUILD_TESTS=OFF)
deps_only=0
for option in "$@"; do
  case $option in
    --deps-only) deps_only=1 ;;  # the libraries only, as the tests' set-up wants them
    -DWG_GREETING=?*)
      greeting=${option#-DWG_GREETING=}
      [[ $greeting == /* ]] || greeting=$caller/$greeting
      build=${WG_WEB_BUILD:-$root/build-web-greeting}
      cmake_options+=("-DWG_GREETING=$greeting") ;;
    -D*) cmake_options+=("$option") ;;
    *) echo "usage: $0 [-DWG_GREETING=FILE] [-DNAME=VALUE ...]" >&2; exit 2 ;;
  esac
done
prefix=$deps/prefix   # libxmp and FreeType for wasm32, headers and static libraries
jobs=${WG_JOBS:-2}
# NodeSource's node (where it replaces Debian's) does not look in Debian's module folder, where emcc's acorn is.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# The compiler, the font subsetter, and what the page's tests drive: the browsers (WebKit through its WebDriver), a
# display, a sound server.
install_missing() {
  local packages=(emscripten cmake make dpkg-dev fonts-liberation2 fonttools chromium firefox-esr webkit2gtk-driver
                  xvfb xauth pulseaudio npm imagemagick)
  local missing=() package
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  # npm comes with NodeSource's nodejs where that replaces Debian's: then the package itself is not needed.
  if command -v npm > /dev/null; then missing=("${missing[@]/npm}"); fi
  read -r -a missing <<< "${missing[*]}"
  ((${#missing[@]})) || return 0
  step "installing ${missing[*]}"
  as_root apt-get update -qq -o DPkg::Lock::Timeout=600
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# emcc is a Python program, and its start-up at each file compiled took most of the libraries' build time on a busy
# machine. Their files are compiled by the clang emcc runs, with the options emcc gives it for -Os (both libraries
# are built with -Os, FreeType as MinSizeRel): the libraries come out byte for byte as emcc makes them.
find_wasm_compiler() {
  local version
  version=$(em-config LLVM_ADD_VERSION)
  WG_WASM_CC="$(em-config LLVM_ROOT)/clang${version:+-$version} $(emcc -Os --cflags)"
  export WG_WASM_CC   # for FreeType's compiler launcher, tools/web/compile-without-emcc.sh
}

# libxmp: the version the Linux build links, trimmed to what an XM module needs (no depackers, no ProWizard).
build_libxmp() {
  local source
  fetch_source libxmp libxmp-dev
  step "building libxmp for the web"
  find_wasm_compiler
  (cd "$source" && make_libxmp_static) > "$deps/libxmp-build.log" 2>&1 ||
    { tail -n 30 "$deps/libxmp-build.log" >&2; exit 1; }
}

# libxmp's configure runs emcc for each of its probes, and its list of header dependencies runs it once per file,
# one file after another: minutes on a busy machine for answers known in advance. Instead libxmp's own Makefile.in
# is filled in here as configure --disable-depackers --disable-prowizard CFLAGS=-Os fills it in for Emscripten (the
# definitions its sources test), and its files are compiled by $WG_WASM_CC: libxmp.a comes out byte for byte the
# same.
make_libxmp_static() {
  local flags=(-Os -Wall -fvisibility=hidden -DXMP_SYM_VISIBILITY -Wno-unknown-warning-option
               -Wno-unused-but-set-variable -Wno-unused-result -Wno-array-bounds
               -DLIBXMP_NO_DEPACKERS -DLIBXMP_NO_PROWIZARD
               -DHAVE_ALLOCA_H=1 -DHAVE_DIRENT_H=1 -DHAVE_POPEN=1 -DHAVE_MKSTEMP=1 -DHAVE_FNMATCH=1 -DHAVE_UMASK=1
               -DHAVE_ROUND=1 -DHAVE_POWF=1 -DHAVE_WAIT=1 -DHAVE_PIPE=1 -DHAVE_FORK=1 -DHAVE_EXECVP=1 -DHAVE_DUP2=1)
  # The Makefile's own substitutions; the rest (install folders, shared-library and macOS settings) stay empty, as
  # only the static library is made. An empty header-dependency list keeps make from making one.
  sed -e "s|@CC@|$WG_WASM_CC|" -e "s|@CFLAGS@|${flags[*]}|" -e 's|@RANLIB@|emranlib|' \
      -e 's|@STATIC@|static|' -e 's|@[A-Za-z_]*@||g' Makefile.in > Makefile
  : > depend
  make -s -j"$jobs" AR=emar static
  install -D -m644 lib/libxmp.a "$prefix/lib/libxmp.a"
  install -D -m644 include/xmp.h "$prefix/include/xmp.h"
}

# FreeType renders the launcher's labels and the overlay's digits with the same masks as the desktop editions.
build_freetype() {
  local source
  fetch_source freetype libfreetype-dev
  step "building FreeType for the web"
  find_wasm_compiler
  (emcmake cmake -S "$source" -B "$deps/freetype-build" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
     -DCMAKE_C_COMPILER_LAUNCHER="$root/tools/web/compile-without-emcc.sh" \
     -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
   cmake --build "$deps/freetype-build" -j"$jobs" && cmake --install "$deps/freetype-build") \
    > "$deps/freetype-build.log" 2>&1 || { tail -n 30 "$deps/freetype-build.log" >&2; exit 1; }
}

# zlib, the version the Linux build links: the pictures are stored deflated, and the program inflates them (the
# resource embedder, which runs under node, deflates them). Its files need no configuring: they are compiled as
# they come, without the gz* file functions, which nothing here calls, and with zlib's own prefix on every name
# (Z_PREFIX, which the installed zconf.h sets for whoever includes it) and another name for its table of messages
# (already named z_errmsg, and used only inside zlib), so that they do not meet the copy of zlib's inflate that
# FreeType carries for its gzip streams.
build_zlib() {
  local source
  fetch_source zlib zlib1g-dev
  step "building zlib for the web"
  find_wasm_compiler
  (cd "$source" && rm -f ./*.o libz.a &&
   for file in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
     $WG_WASM_CC -Os -DZ_PREFIX -Dz_errmsg=wg_z_errmsg -c "$file.c" -o "$file.o" || exit 1
   done &&
   emar rcs libz.a ./*.o &&
   install -D -m644 libz.a "$prefix/lib/libz.a" && install -D -m644 zlib.h "$prefix/include/zlib.h" &&
   { printf '#ifndef Z_PREFIX\n#define Z_PREFIX\n#endif\n'; cat zconf.h; } > "$prefix/include/zconf.h") \
    > "$deps/zlib-build.log" 2>&1 ||
    { tail -n 30 "$deps/zlib-build.log" >&2; exit 1; }
}

install_missing
# Remade from nothing whenever a compiler, a library's version or the recipe (these scripts) changes.
make_cached_deps web "$root/tools/web/compile-without-emcc.sh" -- build_libxmp build_freetype build_zlib
((deps_only == 0)) || exit 0

# emcmake would run the build's tools under node with a flag that node 20 no longer knows.
step "building the page"
emcmake cmake -S "$root" -B "$build" -DWG_PLATFORM=web -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DCMAKE_FIND_ROOT_PATH="$prefix" "${cmake_options[@]}" > /dev/null
cmake --build "$build" -j"$jobs" --target wintergreet_page
step "done: $(stat -c %s "$build/wintergreet.html") bytes in $build/wintergreet.html"
