#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds and runs every test: core, screens
# offscreen, the real program under Xvfb, an install into an unusual prefix, the sound output
# against a private sound server, and the desktop file and metainfo checks. Arguments go to CMake
# (CI adds -DGALLOWSBY_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh "$@"
cd "${BUILD_DIR:-build}"
export LC_ALL=C
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
