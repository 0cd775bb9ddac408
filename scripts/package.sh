#!/usr/bin/env bash
# Builds the Debian package: a Release build of the game alone in build-deb/ (or $BUILD_DIR) with
# Debian's hardening flags, packed by CPack (stripped, dependencies from dpkg-shlibdeps), then
# checked by lintian (any error fails). Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
BUILD_DIR=${BUILD_DIR:-build-deb}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CI (GALLOWSBY_PACKAGE_CHECKS_BUILD=ON) also builds the benchmarks here with warnings as errors:
# the one Release build of its run.
checks=${GALLOWSBY_PACKAGE_CHECKS_BUILD:-OFF}
target=gallowsby
[ "$checks" = ON ] && target=all
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DGALLOWSBY_BUILD_TESTS=OFF -DGALLOWSBY_BUILD_BENCH="$checks" -DGALLOWSBY_WERROR="$checks" \
  -DGALLOWSBY_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target "$target"
rm -f "$BUILD_DIR"/gallowsby_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD_DIR"/gallowsby_*.deb)
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "$deb"
