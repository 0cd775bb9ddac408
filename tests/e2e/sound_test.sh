#!/usr/bin/env bash
# Plays the start sound through the program's wave output into a private sound server with a
# null sink, records the sink's monitor, and checks the samples arrived.
set -euo pipefail
probe=$1
sound=$2

work=$(mktemp -d)
export HOME=$work/home
mkdir -p "$HOME"
unset DISPLAY
source "$(dirname "$0")/private_sound.sh"
trap 'stop_sound_server; rm -rf "$work"' EXIT

start_sound_server
start_recording
QT_QPA_PLATFORM=offscreen "$probe" "$sound"
stop_recording
check_recording
echo "1 passed, 0 failed"
