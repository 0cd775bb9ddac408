#!/usr/bin/env bash
# CI: builds the .deb (scripts/package.sh, lintian without errors), installs it with apt-get,
# starts the installed program the way the menu does (the desktop file's command) under Xvfb with
# a private sound server, plays the first word with its sound, removes the package and checks
# that none of its files is left. Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test --package
deb=$(bash scripts/package.sh | tail -n 1)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$')
$SUDO apt-get install -y -qq "./$deb"

app_id=$(sed -n 's/^set(GALLOWSBY_APP_ID "\(.*\)")$/\1/p' CMakeLists.txt)
desktop=/usr/share/applications/$app_id.desktop
command=$(sed -n 's/^Exec=//p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
status=0
program=$(PATH=$PATH:/usr/games command -v "$command")
bash tests/e2e/installed_game_test.sh "$program" "$wm_class" || status=$?

$SUDO apt-get remove -y -qq gallowsby
if dpkg-query -W -f='${Status}' gallowsby 2>/dev/null | grep -q "install ok installed"; then
  echo "FAIL: gallowsby is still installed"
  status=1
fi
left=$(for f in $files; do [ -e "$f" ] && echo "$f"; done || true)
if [ -n "$left" ]; then
  echo "FAIL: left behind after removal:"
  echo "$left"
  status=1
fi
[ "$status" -eq 0 ] && echo "package check: built, lintian clean, installed, played, removed"
exit "$status"
