#!/usr/bin/env bash
# Fetches a Debian source package into DEPS/src through a list file and state folders of our own (DEPS/apt): the
# system's apt configuration and lists stay untouched, apt checks every file against the signed archive index, and
# dpkg-source checks them again against the .dsc. The cross builds' libraries come from here.
#   tools/fetch-debian-source.sh DEPS PACKAGE [VERSION]
set -euo pipefail
deps=$1 package=$2 version=${3:-}
apt_dir=$deps/apt
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/src"
cat > "$apt_dir/sources.list.d/debian-source.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
# The private folders belong to the user running the build, which apt's download sandbox user cannot write.
[[ $(id -u) -ne 0 ]] || apt_private+=(-o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" update -qq
cd "$deps/src"
apt-get "${apt_private[@]}" source -qq "$package${version:+=$version}" > /dev/null
