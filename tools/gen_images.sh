#!/bin/sh
# Redraws the built-in pictures of the pages and widgets into images/ (the
# ones listed in images/widgets.qrc). Run after changing tools/imagegen/.
set -e
cd "$(dirname "$0")/.."
BUILD=${ZEVRIN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target zevrin_imagegen -j3
FRAMES="$BUILD/loading-frames"
rm -rf "$FRAMES"
QT_QPA_PLATFORM=offscreen "$BUILD/bin/zevrin_imagegen" images "$FRAMES"
# Debian's Python, which sees Pillow (python3-pil).
/usr/bin/python3 -c "import PIL" 2>/dev/null || { echo "Pillow is missing: apt-get install python3-pil"; exit 1; }
/usr/bin/python3 tools/make_gif.py --delay 100 -o images/Loading.gif "$FRAMES"/loading-*.png
