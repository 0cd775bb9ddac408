#!/usr/bin/env bash
# Installs the Debian packages Gallowsby needs to build, run and test.
# Safe to run again: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config
  # libraries
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev libsodium-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # run time: Qt platform plugins, fonts, audio back-end
  qt6-qpa-plugins libqt6multimedia6 fonts-liberation fonts-dejavu-core
  # end-to-end and sound tests (AT-SPI on a private D-Bus session finds the controls)
  xvfb xauth python3 python3-xlib pulseaudio pulseaudio-utils dbus-daemon dbus-x11 at-spi2-core python3-pyatspi xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
