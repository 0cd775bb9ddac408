#!/usr/bin/env bash
# Runs a command (the sound probe, or an end-to-end game) with a private sound server with a null
# sink as the default output, records the sink's monitor, and checks the samples arrived.
set -euo pipefail

work=$(mktemp -d)
# A home of its own: neither the sound server nor the command sees the user's files.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
unset DISPLAY
source "$(dirname "$0")/private_sound.sh"
trap 'stop_sound_server; rm -rf "$work"' EXIT

start_sound_server
start_recording
QT_QPA_PLATFORM=offscreen "$@"
stop_recording
check_recording
echo "1 passed, 0 failed"
