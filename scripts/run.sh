#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Zevrin and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVRIN_BUILD_TESTS=OFF -DZEVRIN_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)" --target zevrin
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "No display found: starting under xvfb-run (nothing will be visible)."
    exec xvfb-run -a build/bin/zevrin "$@"
fi
exec build/bin/zevrin "$@"
