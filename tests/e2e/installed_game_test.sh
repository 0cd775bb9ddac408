#!/usr/bin/env bash
# Runs the first game of an installed program (its path, and the desktop file's StartupWMClass)
# under Xvfb with a private sound server, and checks the start sound reached the sink.
set -euo pipefail
program=$1
wm_class=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
export HOME=$work/home
mkdir -p "$HOME"
source "$here/private_sound.sh"
trap 'stop_sound_server; rm -rf "$work"' EXIT

start_sound_server
start_recording
GALLOWSBY_SINK_RECORDING=$work/rec.raw \
    dbus-run-session -- /usr/bin/python3 "$here/first_game.py" "$program" ${wm_class:+"$wm_class"}
stop_recording
check_recording
echo "1 passed, 0 failed"
