#!/bin/sh
# Checks the installed program as a user's machine gets it: builds the Debian
# package, validates the menu entry and the metadata, installs into a
# temporary DESTDIR, starts the installed executable there (offscreen, with
# emulated devices, in Chinese) and lists the package.
set -e
cd "$(dirname "$0")/.."
BUILD=${ZEVRIN_PACKAGE_BUILD_DIR:-build}
export ZEVRIN_PACKAGE_BUILD_DIR="$BUILD"
sh scripts/package.sh
DEB=$(ls "$BUILD"/zevrin_*.deb | head -n 1)

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
DESTDIR="$WORK/root" cmake --install "$BUILD" --prefix /usr --strip >/dev/null
ROOT="$WORK/root/usr"
desktop-file-validate "$ROOT"/share/applications/*.desktop
appstreamcli validate --no-net --explain "$ROOT"/share/metainfo/*.metainfo.xml
echo "Installed tree:"
(cd "$WORK/root" && find . -type f | sort | sed 's/^\.//' | grep -v '/hidImages/' ; \
 echo "... and $(find . -path '*/hidImages/*' -type f | wc -l) device pictures in /usr/share/zevrin/images/hidImages")

# The manual page is there, and the installed program says the package's
# version (both come from the built-in defaults) without starting a window.
test -s "$ROOT/share/man/man1/zevrin.1.gz" || { echo "The package has no manual page"; exit 1; }
VERSION=$(dpkg-deb -f "$DEB" Version)
SAID=$("$ROOT/bin/zevrin" --version)
[ "$SAID" = "zevrin $VERSION" ] || { echo "zevrin --version says \"$SAID\", the package $VERSION"; exit 1; }

# The worker that decodes a user's pictures is installed where the program
# looks for it (libexec/zevrin beside bin), and runs from the tree: it finds
# its libraries and Qt's image readers, and decodes the program's icon.
WORKER="$ROOT/libexec/zevrin/zevrin-picture-worker"
test -x "$WORKER" || { echo "The package has no picture worker at $WORKER"; exit 1; }
ICON=$(find "$ROOT/share/icons" -name zevrin.png | head -n 1)
"$WORKER" 1000 268435456 picture "$ICON" >"$WORK/decoded" || { echo "The installed picture worker failed"; exit 1; }
test -s "$WORK/decoded" || { echo "The installed picture worker decoded nothing"; exit 1; }

# The installed program, from the tree alone: Chinese chosen in its settings,
# emulated devices, its own per-user folders. It must find its translations
# (a missing one is a warning on the terminal) and come up far enough to open
# the devices, then quit in order on SIGTERM.
mkdir -p "$WORK/data/Kaltrosen/Zevrin/UserConfig" "$WORK/run"
chmod 700 "$WORK/run"
printf '[Language]\nselectLanguageIndex=1\n' >"$WORK/data/Kaltrosen/Zevrin/UserConfig/ZevrinConfig.ini"
XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run" XDG_CONFIG_HOME="$WORK/config" HOME="$WORK" \
    ZEVRIN_EMULATE=BX427,BX410 QT_QPA_PLATFORM=offscreen "$ROOT/bin/zevrin" >"$WORK/out.txt" 2>&1 &
PID=$!
LOG="$WORK/data/Kaltrosen/Zevrin/LogCollect"
tries=0
until grep -qs "BX410" "$LOG"/*Log.txt; do
    tries=$((tries + 1))
    if [ $tries -gt 600 ] || ! kill -0 $PID 2>/dev/null; then
        echo "The installed program did not open its devices:"; cat "$WORK/out.txt"; kill $PID 2>/dev/null || true
        exit 1
    fi
    sleep 0.1
done
kill -TERM $PID
wait $PID || { echo "The installed program did not quit in order:"; cat "$WORK/out.txt"; exit 1; }
if grep -i "translation.*could not be loaded" "$WORK/out.txt"; then
    echo "The installed program did not find its translations"; exit 1
fi
echo "The installed program started from $ROOT/bin and found its resources."

echo "Package $DEB:"
dpkg-deb -I "$DEB"
dpkg-deb -c "$DEB" | grep -v '/hidImages/.'
