#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (core, screens offscreen, the real
# program under Xvfb, the sound output against a private PulseAudio server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd "${BUILD_DIR:-build}"
export LC_ALL=C
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
