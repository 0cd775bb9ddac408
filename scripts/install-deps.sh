#!/usr/bin/env bash
# Installs the Debian packages Gallowsby needs. Safe to run again: only missing packages are
# installed.
#   install-deps.sh            building and running the game only
#   install-deps.sh --test     and the test tools (tests, benchmarks, Xvfb, sound, data checks)
#   install-deps.sh --package  and the tools that build and check the .deb
# The sound test uses the machine's kind of sound server: where PipeWire serves PulseAudio clients
# (pipewire-pulse), its own programs; elsewhere PulseAudio. No desktop's sound server is replaced.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config
  # libraries
  qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libsodium-dev libpq-dev
  # translations: lupdate and lrelease with their CMake functions; Qt's own catalogues
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # run time: Qt platform plugins (X11 and Wayland), fonts, audio back-end
  qt6-qpa-plugins qt6-wayland libqt6multimedia6 libqt6charts6 fonts-liberation fonts-dejavu-core
)
TEST_PACKAGES=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev ccache
  # end-to-end tests (AT-SPI on a private D-Bus session finds the controls; qt6ct gives a real
  # dark desktop palette), desktop file and metainfo checks
  xvfb xauth python3 python3-xlib dbus-daemon dbus-x11 at-spi2-core python3-pyatspi xdotool qt6ct
  appstream desktop-file-utils
  # sound test clients (pactl, parec): client tools only, no server
  pulseaudio-utils
  # the screen reader test: Orca speaks through speech-dispatcher into the private sound server,
  # under a real window manager
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox
  # the shared-roster tests start a private PostgreSQL server (with a TLS certificate of their own)
  postgresql-15 openssl
  # fuzzing (scripts/fuzz.sh): clang and its libFuzzer runtime
  clang libclang-rt-14-dev
)
PACKAGE_PACKAGES=(dpkg-dev file lintian appstream desktop-file-utils)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

for flag in "$@"; do
  case $flag in
  --test)
    PACKAGES+=("${TEST_PACKAGES[@]}")
    if installed pipewire-pulse; then
      # A PipeWire desktop: the test starts a private PipeWire with a session manager.
      PACKAGES+=(pipewire)
      if ! installed pipewire-media-session; then PACKAGES+=(wireplumber); fi
    else
      PACKAGES+=(pulseaudio)
    fi
    ;;
  --package) PACKAGES+=("${PACKAGE_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [--test] [--package]" >&2
    exit 2
    ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! installed "$p" && [[ " ${missing[*]} " != *" $p "* ]]; then missing+=("$p"); fi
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
