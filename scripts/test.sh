#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Zevrin with AddressSanitizer and
# UndefinedBehaviorSanitizer, builds the benchmarks, checks the Debian package
# and the installed program, and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
# Compile through ccache when it is there.
LAUNCHER=""
command -v ccache >/dev/null 2>&1 && LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
BUILD=${ZEVRIN_TEST_BUILD_DIR:-build-test}
# The layers as shared libraries, so that the test programs do not each carry
# the whole program; line tables only (-g1), which is what the sanitizers'
# reports need, so the tree stays small; -O1, the sanitizers' usual level,
# which compiles a quarter faster than -O2; and each layer compiled in
# batches of files.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVRIN_SANITIZE=ON -DZEVRIN_SHARED_LAYERS=ON -DZEVRIN_UNITY_BUILD=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" $LAUNCHER
cmake --build "$BUILD" -j"$(nproc)"
# The Debian package and the installed program (a build without sanitizers).
sh scripts/check-package.sh
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
