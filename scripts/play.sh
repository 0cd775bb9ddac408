#!/usr/bin/env bash
# Installs only what building and running the game need, builds only the game and starts it.
# It shares build/ with scripts/test.sh (same build type), so neither rebuilds the other's work;
# the tests and benchmarks are switched off here and back on by the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DGALLOWSBY_BUILD_TESTS=OFF -DGALLOWSBY_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target gallowsby
exec "$BUILD_DIR/bin/gallowsby" "$@"
