#!/usr/bin/env bash
# Makes a release in dist/: every edition of one version from this tree's last commit, and their SHA-256 sums.
#   wintergreet_VERSION_ARCH.deb        the Debian package; the web page installed as /usr/share/wintergreet/wintergreet.html
#   wintergreet-VERSION-windows.zip     wintergreet.exe and wintergreet-card.exe, the web page beside them, the README
#   wintergreet-VERSION.html            the web page, the whole demo in one file
#   SHA256SUMS                          for sha256sum -c
# A tree with changes not committed is refused: its files would carry the version of a commit they differ from.
#   tools/make-release.sh --uncommitted   makes the release of such a tree anyway, to try it, in dist-uncommitted/
#                                         (never in dist/), and says so
# Installs what is missing, as the builds do. The editions are made from the builds the tests use, with the page
# put in: the page as tools/build-web.sh makes it in build-web/, the package from build/, the zip from
# build-windows/ (each folder is built first where it is not built yet, and keeps its own settings afterwards).
# The new release is made beside the old one and takes its place whole: a failure leaves the old one as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
step() { printf '== %s (at %d s)\n' "$*" "$SECONDS"; }

dist=dist
case "${1:-}" in
  "") ;;
  --uncommitted) dist=dist-uncommitted ;;
  *) echo "usage: $0 [--uncommitted]" >&2; exit 2 ;;
esac
changes=$(git status --porcelain --untracked-files=normal 2> /dev/null) ||
  { echo "make-release: $root is not a git work tree, so what the release is made of is unknown" >&2; exit 1; }
if [[ -n $changes && $dist == dist ]]; then
  echo "make-release: refused, the tree has changes that are not committed:" >&2
  echo "$changes" | head -n 20 >&2
  echo "make-release: commit them first (or try the release with --uncommitted, made in dist-uncommitted/)" >&2
  exit 1
fi
[[ -z $changes ]] || echo "make-release: the tree has changes that are not committed: this is a trial release, in $dist/"
# The old release goes when the new one takes its place: anything else in the folder would go with it.
if [[ -d $dist ]]; then
  strangers=$(cd "$dist" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | LC_ALL=C sort |
              grep -v -x -e SHA256SUMS -e 'wintergreet_.*\.deb' -e 'wintergreet-.*-windows\.zip' -e 'wintergreet-.*\.html' ||
              true)
  if [[ -n $strangers ]]; then
    echo "make-release: refused, $dist/ holds what is not part of a release, which replacing it would remove:" >&2
    echo "$strangers" | head -n 20 >&2
    echo "make-release: move it elsewhere first" >&2
    exit 1
  fi
fi

version=$(tools/project-version.sh)
# Each build's output goes to a log of its own, shown when the build fails.
logs=$(mktemp -d)
new=""
trap 'rm -rf "$logs" ${new:+"$new"}' EXIT
quietly() {
  local log=$logs/$1
  shift
  "$@" > "$log" 2>&1 || { tail -n 40 "$log" >&2; echo "make-release: $* failed" >&2; exit 1; }
}

# with_page BUILD COMMAND...: runs the command with the build configured to ship the page, then gives the build
# its own setting back, so that its tests and the next run of the suite find it as they left it.
with_page() {
  local build=$1 own
  shift
  own=$(sed -n 's/^WG_WEB_PAGE:FILEPATH=//p' "$build/CMakeCache.txt")
  "$@" "-DWG_WEB_PAGE=$page"
  cmake -S "$root" -B "$build" "-DWG_WEB_PAGE=$own" > /dev/null
}

step "the web page"
quietly web ./tools/build-web.sh
page=$root/build-web/wintergreet.html

step "the Windows zip"
windows_build=$root/build-windows
[[ -f $windows_build/CMakeCache.txt ]] || quietly windows-first ./tools/build-windows.sh
zip_release() {
  rm -f "$windows_build/wintergreet-windows.zip"
  ./tools/build-windows.sh "$1"
  cp "$windows_build/wintergreet-windows.zip" "$logs/wintergreet-windows.zip"
}
quietly windows with_page "$windows_build" zip_release

step "the Debian package"
package_build=$root/build
[[ -f $package_build/CMakeCache.txt ]] || cmake -S . -B "$package_build" -DCMAKE_BUILD_TYPE=Release > /dev/null
package_release() {
  local package
  package=$(WG_PACKAGE_BUILD=$package_build ./tools/make-package.sh "$1" | tail -n 1)
  cp "$package" "$logs/"
}
quietly package with_page "$package_build" package_release

# Each file is named with the version. The new release is made whole in a folder beside the old one, then the two
# trade places in one step (no moment without a release, none with half of one); the old one is then removed.
step "swapping the new release into $dist/"
new=$(mktemp -d "$root/build-$dist-new-XXXXXX")
mv "$logs"/wintergreet_*.deb "$new/"
mv "$logs/wintergreet-windows.zip" "$new/wintergreet-$version-windows.zip"
cp "$page" "$new/wintergreet-$version.html"
chmod 755 "$new"
(cd "$new" && sha256sum -- * > SHA256SUMS)
if [[ -d $dist ]]; then
  python3 - "$new" "$dist" <<'EOF'
import ctypes, os, sys
RENAME_EXCHANGE = 2
libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD = -100
if libc.renameat2(AT_FDCWD, sys.argv[1].encode(), AT_FDCWD, sys.argv[2].encode(), RENAME_EXCHANGE) != 0:
    sys.exit("make-release: could not swap the new release in: " + os.strerror(ctypes.get_errno()))
EOF
  echo "make-release: the release that was in $dist/ is replaced"
else
  mv -T "$new" "$dist"
fi
step "done: $dist/"
(cd "$dist" && stat -c '%10s  %n' -- *)
