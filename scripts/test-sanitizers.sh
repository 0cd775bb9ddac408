#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan into build-asan/ and runs every test there but the
# end-to-end ones (e2e_*): the core, server and screen tests, the sound stress and the data checks.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan bash scripts/build.sh -DGALLOWSBY_SANITIZE=ON -DGALLOWSBY_BUILD_BENCH=OFF
cd build-asan
export LC_ALL=C ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -E '^e2e_'
