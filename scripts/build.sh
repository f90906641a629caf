#!/bin/sh
# Builds the program into build/ (or the folder given) the one way that
# scripts/run.sh and scripts/package.sh share, so that packing after running
# (or the other way round) compiles nothing again.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
# Compile through ccache when it is there.
LAUNCHER=""
command -v ccache >/dev/null 2>&1 && LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# Debian's hardening flags (fortified functions, stack protector, read-only
# relocations bound at start), as a Debian package of the program is built.
HARDENING="DEB_BUILD_MAINT_OPTIONS=hardening=+all"
CXXFLAGS="$(env $HARDENING dpkg-buildflags --get CPPFLAGS) $(env $HARDENING dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(env $HARDENING dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVRIN_BUILD_TESTS=OFF -DZEVRIN_BUILD_BENCH=OFF -DZEVRIN_UNITY_BUILD=ON $LAUNCHER \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build "$BUILD" -j"$(nproc)" --target zevrin
