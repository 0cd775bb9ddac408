#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and UBSan) into build-fuzz/ and runs
# each for SECONDS (default 20) on a copy of its seed corpus in fuzz/corpus/. New inputs go to a
# scratch folder, never into the repository; a crash stops the script with its input saved.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/install-deps.sh
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGALLOWSBY_FUZZ=ON -DGALLOWSBY_BUILD_TESTS=OFF -DGALLOWSBY_BUILD_BENCH=OFF "${@:2}"
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target fuzzers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for name in players stats words games wave; do
    mkdir -p "$work/$name"
    echo "fuzz_$name: ${seconds} s"
    "$BUILD_DIR/bin/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
        "$work/$name" "fuzz/corpus/$name" 2>"$work/$name.log" || {
        tail -40 "$work/$name.log"
        mkdir -p fuzz-crashes && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* fuzz-crashes/ 2>/dev/null || true
        echo "fuzz_$name FAILED (inputs in fuzz-crashes/)"
        exit 1
    }
    grep -E "^Done|stat::number_of_executed_units|stat::peak_rss_mb" "$work/$name.log" || true
done
