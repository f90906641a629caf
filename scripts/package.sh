#!/bin/sh
# Builds the program (as scripts/run.sh does, into build/) and packs it into
# a Debian package: build/zevrin_<version>_<arch>.deb.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
LAUNCHER=""
command -v ccache >/dev/null 2>&1 && LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
BUILD=${ZEVRIN_PACKAGE_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVRIN_BUILD_TESTS=OFF -DZEVRIN_BUILD_BENCH=OFF $LAUNCHER
cmake --build "$BUILD" -j"$(nproc)" --target zevrin
cd "$BUILD"
cpack -G DEB
