#!/bin/sh
# Resident memory of the program at rest on X, with the emulated devices and a data folder given.
#
#   bench/idle_rss.sh <zevrin executable> <home folder> [devices] [seconds] [runs]
#
# Starts the program under xvfb-run in <home folder> (as bench/profile_home.sh makes them: HOME, XDG_DATA_HOME,
# XDG_CONFIG_HOME, XDG_RUNTIME_DIR below it) with ZEVRIN_EMULATE=<devices> (default BX427,BX410), lets it rest
# <seconds> (default 20) and prints VmRSS of /proc/<pid>/status in MB, one line per run (default 3), then the
# median. The folder is copied for each run, so every run starts from the same files.
set -eu
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
home=$(cd "$2" && pwd)
devices=${3:-BX427,BX410}
seconds=${4:-20}
runs=${5:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/measure.sh" <<'INNER'
#!/bin/sh
"$ZEVRIN_EXE" >"$XDG_RUNTIME_DIR/zevrin.log" 2>&1 &
pid=$!
sleep "$REST_SECONDS"
awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$pid/status"
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER

results=""
i=0
while [ $i -lt "$runs" ]; do
    i=$((i + 1))
    run=$scratch/run$i
    cp -a "$home" "$run"
    # A runtime folder of its own: no lock or socket of an earlier run.
    rm -rf "$run/run"
    mkdir -p "$run/data" "$run/config" "$run/run"
    chmod 700 "$run/run"
    rss=$(HOME=$run XDG_DATA_HOME=$run/data XDG_CONFIG_HOME=$run/config XDG_RUNTIME_DIR=$run/run TMPDIR=$run/run \
        ZEVRIN_EMULATE=$devices ZEVRIN_EXE=$exe REST_SECONDS=$seconds \
        xvfb-run -a -s "-screen 0 1280x720x24" sh "$scratch/measure.sh")
    echo "run $i: $rss MB"
    results="$results $rss"
done
echo "$results" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { printf "median VmRSS: %s MB\n", v[int((NR + 1) / 2)] }'
