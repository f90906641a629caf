#!/bin/sh
# Runs two builds' key-latency benchmarks in turn, quiet and under busy loops.
#
#   bench/keylatency_runs.sh RUNS FILTER BEFORE_BINARY AFTER_BINARY
#
# For each of RUNS rounds, the two binaries run one after the other, first on
# a quiet machine and then with a busy loop pinned to each processor
# (bench/busyloops.sh), so both see the same load. Prints one line per
# benchmark: round, load, build, benchmark, median, 99th percentile and
# largest sample in microseconds, then the benchmark's trace counters if it
# has any (BM_KeyRoundTripWithLight: keys by light packets waited for); the
# medians over rounds are computed from these lines.
set -eu

if [ $# -ne 4 ]; then
    echo "usage: $0 RUNS FILTER BEFORE_BINARY AFTER_BINARY" >&2
    exit 2
fi
runs=$1
filter=$2
here=$(dirname "$0")

run_one() { # round load build binary
    if [ "$2" = busy ]; then
        "$here/busyloops.sh" "$4" --benchmark_filter="$filter" 2>/dev/null
    else
        "$4" --benchmark_filter="$filter" 2>/dev/null
    fi | awk -v round="$1" -v load="$2" -v build="$3" '
        /^BM_/ {
            median = p99 = max = trace = "";
            for (i = 1; i <= NF; ++i) {
                split($i, kv, "=");
                value = kv[2];
                scale = sub(/k$/, "", value) ? 1000 : 1;
                if (kv[1] == "median_us") median = value * scale;
                if (kv[1] == "p99_us") p99 = value * scale;
                if (kv[1] == "max_us") max = value * scale;
                if (kv[1] ~ /^(waited|slow_|other_packets|delivery_|turn_|handover_|write_|wire_)/) trace = trace " " kv[1] "=" value * scale;
            }
            name = $1; sub(/\/iterations:.*/, "", name);
            if (median != "")
                printf "%s %s %s %s median=%.1f p99=%.1f max=%.1f%s\n", round, load, build, name, median, p99, max, trace;
        }'
}

echo "# $(uptime)"
round=1
while [ "$round" -le "$runs" ]; do
    for load in quiet busy; do
        run_one "$round" "$load" before "$3"
        run_one "$round" "$load" after "$4"
    done
    round=$((round + 1))
done
echo "# $(uptime)"
