#!/usr/bin/env bash
# Installs what is missing (the test tools too), then configures and builds everything, tests and
# benchmarks included, into build/ (or $BUILD_DIR). Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DGALLOWSBY_BUILD_TESTS=ON -DGALLOWSBY_BUILD_BENCH=ON "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
