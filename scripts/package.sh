#!/bin/sh
# Builds the program (as scripts/run.sh does, into build/) and packs it into
# a Debian package: build/zevrin_<version>_<arch>.deb.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
BUILD=${ZEVRIN_PACKAGE_BUILD_DIR:-build}
# The same build as scripts/run.sh makes: after it, nothing is compiled again.
sh scripts/build.sh "$BUILD"
cd "$BUILD"
# Only this version's package stays beside the build (an older one would be
# installed with it by "apt install ./build/zevrin_*.deb").
rm -f zevrin_*.deb
cpack -G DEB
