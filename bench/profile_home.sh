#!/bin/sh
# Makes data folders in which the emulated BX427 has a profile file of a given size, for measuring the
# program's memory with large profiles (`bench/idle_usage.sh -c <out dir>/home-N/data`).
#
#   bench/profile_home.sh <build dir> <out dir> [megabytes ...]      (default: 1 5 20)
#
# For each size: starts <build dir>/bin/zevrin offscreen with ZEVRIN_EMULATE=BX427 and a fresh folder
# <out dir>/home-<MB> as HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, waits until the program has
# made the keyboard's profile file and left it alone for two seconds, stops it, then grows the file with
# <build dir>/bench/profilehome to the size asked for. home-0 is the folder as the program left it.
set -eu
build=$(cd "$1" && pwd)
out=$2
shift 2
sizes=${*:-1 5 20}
mkdir -p "$out"
out=$(cd "$out" && pwd)

make_home() {
    home=$out/home-$1
    rm -rf "$home"
    mkdir -p "$home/data" "$home/config" "$home/run"
    chmod 700 "$home/run"
    HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run TMPDIR=$home/run \
        QT_QPA_PLATFORM=offscreen ZEVRIN_EMULATE=BX427 "$build/bin/zevrin" >"$home/run/zevrin.log" 2>&1 &
    pid=$!
    file=""
    last=""
    stable=0
    tries=0
    while [ $stable -lt 4 ] && [ $tries -lt 120 ]; do
        sleep 0.5
        tries=$((tries + 1))
        [ -n "$file" ] || file=$(find "$home/data" -name zevrinProFile.xml | head -n 1)
        [ -n "$file" ] || continue
        now=$(stat -c '%i %s %Y' "$file")
        if [ "$now" = "$last" ]; then stable=$((stable + 1)); else stable=0; fi
        last=$now
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -z "$file" ]; then
        echo "no profile file appeared in $home (see $home/run/zevrin.log)" >&2
        return 1
    fi
    [ "$1" = 0 ] || "$build/bench/profilehome" "$file" "$1"
    echo "$home"
}

make_home 0
for size in $sizes; do
    make_home "$size"
done
