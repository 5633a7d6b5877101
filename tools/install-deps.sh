#!/usr/bin/env bash
# Installs the Debian packages the demo needs to build and run; quick when present.
#   --test      and to run the tests
#   --windows   instead, the cross toolchain of the Windows build and Wine to test it under (tools/build-windows.sh)
set -euo pipefail

test=0 windows=0
for option in "$@"; do
  case $option in
    --test) test=1 ;;
    --windows) windows=1 ;;
    *) echo "usage: $0 [--test | --windows]" >&2; exit 2 ;;
  esac
done

packages=(cmake g++ make ccache pkg-config libsdl2-dev libsdl2-ttf-dev libxmp-dev libgl-dev libglu1-mesa-dev
          libgl1-mesa-dri fonts-liberation2
          libegl-dev libfreetype-dev zlib1g-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev)
if ((test)); then
  packages+=(googletest libgtest-dev xvfb xauth xdotool x11-utils imagemagick openmpt123 sox
             dpkg-dev desktop-file-utils ffmpeg)
  packages+=(lintian man-db mandoc appstream)  # the package tests: Debian's own checker, the manual pages rendered and
                                               # linted, the software centres' listing validated
  packages+=(strace openbox x11-xserver-utils)  # the strain tests: a traced run, minimising, the display's mode
  packages+=(libxrandr-dev)  # the e2e tests: a display that lists a mode it cannot switch to
  packages+=(pulseaudio)  # the platform tests: a sound server of their own, stopped while it plays
fi

if ((windows)); then
  # Wine loads the GL and X libraries by name at run time, so no package depends on them: they are named here.
  packages=(g++-mingw-w64-x86-64-posix wine wine64 cmake make ccache dpkg-dev googletest fonts-liberation2
            libgl1 libgl1-mesa-dri libxrandr2 libxrender1 libxi6 libxcursor1 libxinerama1 libxcomposite1
            libxxf86vm1)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq -o DPkg::Lock::Timeout=600
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 \
    "${missing[@]}"
fi
