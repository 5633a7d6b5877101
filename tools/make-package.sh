#!/usr/bin/env bash
# Installs what is missing, makes a release build and the Debian package (build-package/packages/), prints its path.
# Usage: tools/make-package.sh [-DWG_GREETING=FILE] [-DWG_WEB_PAGE=PAGE]
#   WG_GREETING   a greeting file of one's own, built into the program
#   WG_WEB_PAGE   the web page to install with it (tools/make-release.sh gives the one tools/build-web.sh made)
# $WG_PACKAGE_BUILD names another build folder (tools/make-release.sh packs the build for use, build/).
set -euo pipefail
greeting="" page=""
for arg in "$@"; do
  case $arg in
    -DWG_GREETING=*) greeting=${arg#-DWG_GREETING=} ;;
    -DWG_WEB_PAGE=*) page=${arg#-DWG_WEB_PAGE=} ;;
    *) echo "usage: $0 [-DWG_GREETING=FILE] [-DWG_WEB_PAGE=PAGE]" >&2; exit 2 ;;
  esac
done
# Taken from where the script was started, before it moves to the source tree; given empty, the stored greeting and
# no page.
[[ -z "$greeting" ]] || greeting=$(realpath -m -- "$greeting")
[[ -z "$page" ]] || page=$(realpath -m -- "$page")
cd "$(dirname "$0")/.."
./tools/install-deps.sh
# dpkg-shlibdeps (dpkg-dev) reads the package's dependencies from the built executables.
if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: dpkg-dev"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends dpkg-dev
fi

build=${WG_PACKAGE_BUILD:-build-package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWG_SANITIZE=OFF "-DWG_GREETING=$greeting" \
      "-DWG_WEB_PAGE=$page" > /dev/null
cmake --build "$build" -j"$(nproc)" --target wg_package_contents
rm -f "$build"/packages/wintergreet_*.deb
log=$(cpack --config "$build/CPackConfig.cmake" -B "$build/packages" 2>&1) || { echo "$log" >&2; exit 1; }
package=$(ls "$build"/packages/wintergreet_*.deb)
echo "$package"
