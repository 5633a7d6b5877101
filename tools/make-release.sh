#!/usr/bin/env bash
# Makes a release in dist/: every edition of one version from this tree, and their SHA-256 sums.
#   wintergreet_VERSION_ARCH.deb        the Debian package; the web page installed as /usr/share/wintergreet/wintergreet.html
#   wintergreet-VERSION-windows.zip     wintergreet.exe and wintergreet-card.exe, the web page beside them, the README
#   wintergreet-VERSION.html            the web page, the whole demo in one file
#   SHA256SUMS                          for sha256sum -c
# Installs what is missing, as the builds do. The page is built first, as tools/build-web.sh makes it in build-web/;
# the package and the zip are built with it, in build-package/ and build-release-windows/. Every file the release
# holds is made anew; dist/ holds nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
step() { printf '== %s (at %d s)\n' "$*" "$SECONDS"; }

version=$(tools/project-version.sh)
# Each build's output goes to a log of its own, shown when the build fails.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
quietly() {
  local log=$logs/$1
  shift
  "$@" > "$log" 2>&1 || { tail -n 40 "$log" >&2; echo "make-release: $* failed" >&2; exit 1; }
}

step "the web page"
quietly web ./tools/build-web.sh
page=$root/build-web/wintergreet.html

step "the Windows zip"
rm -f build-release-windows/wintergreet-windows.zip
WG_WINDOWS_BUILD=$root/build-release-windows quietly windows \
  ./tools/build-windows.sh -DWG_BUILD_TESTS=OFF "-DWG_WEB_PAGE=$page"
zip=$root/build-release-windows/wintergreet-windows.zip

step "the Debian package"
quietly package ./tools/make-package.sh "-DWG_WEB_PAGE=$page"
package=$(tail -n 1 "$logs/package")

# Each file is named with the version; the release is whole or not there.
rm -rf dist dist.part
mkdir dist.part
cp "$package" dist.part/
cp "$zip" "dist.part/wintergreet-$version-windows.zip"
cp "$page" "dist.part/wintergreet-$version.html"
(cd dist.part && sha256sum -- * > SHA256SUMS)
mv dist.part dist
step "done: dist/"
(cd dist && stat -c '%10s  %n' -- *)
