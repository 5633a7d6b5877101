# Sourced by the cross builds (tools/build-windows.sh, tools/build-web.sh): libraries built once from Debian's sources
# and kept in the user's cache, where they outlive build folders and clones, each folder stamped with what made it.
# A stamp that differs from what would make it now (another compiler or library version, a changed recipe) means
# the folder is remade from nothing: a cached library can only ever be one a clean build would make.
WG_CACHE=${WG_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wintergreet}

# step TEXT: a line of the build's progress, with the seconds since the script started.
step() { printf '== %s (at %d s)\n' "$*" "$SECONDS"; }

# cached_deps_key RECIPE...: the stamp: the Debian versions of the compilers and of the sources the libraries come
# from, and the contents of the recipe files (the calling script, this one, the source fetcher and any named).
cached_deps_key() {
  local here
  here=$(dirname "${BASH_SOURCE[0]}")
  {
    dpkg-query -W -f='${Package} ${Version}\n' libxmp-dev libfreetype-dev zlib1g-dev googletest gcc-mingw-w64-x86-64-posix \
      g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev emscripten wine 2> /dev/null || true
    sha256sum "$0" "${BASH_SOURCE[0]}" "$here/fetch-debian-source.sh" "$@" | cut -d ' ' -f 1
  } | sha256sum | cut -d ' ' -f 1
}

# cached_deps_current FOLDER KEY: the folder is complete and was made with that key.
cached_deps_current() { [[ -f $1/.made-by && $(< "$1/.made-by") == "$2" ]]; }

# cached_deps_made FOLDER KEY: stamps a folder once everything in it is made.
cached_deps_made() { echo "$2" > "$1/.made-by"; }

# lock_cached_deps NAME / unlock_cached_deps: one build at a time makes or changes a cached folder; another waits,
# then finds it made.
lock_cached_deps() {
  mkdir -p "$WG_CACHE"
  exec {wg_cache_lock}> "$WG_CACHE/$1.lock"
  flock "$wg_cache_lock"
}
unlock_cached_deps() { exec {wg_cache_lock}>&-; }

# make_cached_folder FOLDER RECIPE... -- STEP...: FOLDER as the STEP functions make it, one after another, from
# nothing, unless it is complete and stamped with the key they would stamp it with now (cached_deps_key RECIPE...).
# The caller holds the folder's lock (lock_cached_deps).
make_cached_folder() {
  local folder=$1 recipes=() key step
  shift
  while [[ $1 != -- ]]; do recipes+=("$1"); shift; done
  shift
  key=$(cached_deps_key "${recipes[@]}")
  cached_deps_current "$folder" "$key" && return 0
  rm -rf "$folder"
  mkdir -p "$folder"
  for step in "$@"; do "$step"; done
  cached_deps_made "$folder" "$key"
}

# make_cached_deps NAME RECIPE... -- STEP...: the cross build's libraries, $deps, made by the STEP functions (see
# make_cached_folder) under the lock NAME: one build at a time makes or changes them; another waits, then finds them
# made.
make_cached_deps() {
  lock_cached_deps "$1"
  shift
  make_cached_folder "$deps" "$@"
  unlock_cached_deps
}

# fetch_source PACKAGE DEV-PACKAGE: Debian's source of PACKAGE, the version this machine's DEV-PACKAGE comes from
# (the one the Linux build links), checked against the archive's signatures (tools/fetch-debian-source.sh), into
# $deps/src; `source` is set to its folder. The versions are in the cache's key (cached_deps_key): a library made
# here is made again whenever one of them changes.
fetch_source() {
  local version
  version=$(dpkg-query -W -f='${source:Version}' "$2" 2>/dev/null || true)
  rm -rf "$deps/src/$1"*
  step "fetching $1 ${version:-(newest)} source"
  "$(dirname "${BASH_SOURCE[0]}")/fetch-debian-source.sh" "$deps" "$1" "$version"
  source=$(find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1)
}
