#!/usr/bin/env bash
# Installs the Debian packages the demo needs to build and run (--test: and to run the tests); quick when present.
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libxmp-dev libgl-dev libglu1-mesa-dev
          libgl1-mesa-dri fonts-liberation2
          libegl-dev libfreetype-dev zlib1g-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(googletest libgtest-dev xvfb xauth xdotool x11-utils imagemagick openmpt123 sox
             dpkg-dev desktop-file-utils ffmpeg)
  packages+=(lintian man-db mandoc)  # the package test: Debian's own checker, and the manual pages rendered and linted
  packages+=(strace openbox x11-xserver-utils)  # the strain tests: a traced run, minimising, the display's mode
  packages+=(libxrandr-dev)  # the e2e tests: a display that lists a mode it cannot switch to
  packages+=(pulseaudio)  # the platform tests: a sound server of their own, stopped while it plays
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
