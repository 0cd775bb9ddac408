#!/usr/bin/env bash
# Runs a command on a private D-Bus session with a runtime folder of its own, so that its
# accessibility bus and sockets never meet those of other programs of the same user.
set -euo pipefail
run=$(mktemp -d "${TMPDIR:-/tmp}/gallowsby-run-XXXXXX")
chmod 700 "$run"
trap 'rm -rf "$run"' EXIT
export XDG_RUNTIME_DIR=$run
dbus-run-session -- "$@"
