#!/bin/sh
# Installs the Debian 12 packages Zevrin builds, tests and runs with; only
# what is missing. Uses sudo when not run as root; without sudo it says what
# to run as root.
set -e
# fonts-wqy-microhei: a stock system has no font with Chinese or Korean
# glyphs, and those translations would show as boxes. qttranslations5-l10n:
# the toolkit's own texts (file dialogs, text fields' menus) in the
# program's languages. ccache keeps rebuilds
# of a growing program fast. libqt5x11extras5-dev tells whether a
# compositing manager runs, without which see-through windows show black.
# libqrencode-dev: the picture generator's QR codes. dpkg-dev, file,
# desktop-file-utils and appstream: the Debian package and the checks of its
# menu entry and metadata. dbus-daemon: a private bus for the test of the
# real-time broker client.
PACKAGES="cmake g++ make pkg-config python3 ccache qtbase5-dev qttools5-dev-tools qttools5-dev libqt5x11extras5-dev \
libhidapi-dev libtinyxml-dev libcjson-dev libgtest-dev libbenchmark-dev libqrencode-dev \
dpkg-dev file desktop-file-utils appstream dbus-daemon \
fonts-dejavu-core fonts-wqy-microhei qttranslations5-l10n xvfb xauth"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    # Debian installs no sudo when a root password is set: say what to run
    # as root instead of failing on "sudo: not found".
    if ! command -v sudo >/dev/null 2>&1; then
        echo "These packages are missing:$missing" >&2
        echo "Installing them needs root, and sudo is not installed. Run as root:" >&2
        echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends$missing'" >&2
        echo "or run this script as root: su -c 'sh scripts/install-deps.sh'" >&2
        exit 1
    fi
    SUDO=sudo
fi
echo "Installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
