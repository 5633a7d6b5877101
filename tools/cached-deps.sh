# Sourced by the cross builds (tools/build-windows.sh, tools/build-web.sh): libraries built once from Debian's sources
# and kept in the user's cache, where they outlive build folders and clones, each folder stamped with what made it.
# A stamp that differs from what would make it now (another compiler or library version, a changed recipe) means
# the folder is remade from nothing: a cached library can only ever be one a clean build would make.
WG_CACHE=${WG_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wintergreet}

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
