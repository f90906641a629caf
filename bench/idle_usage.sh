#!/bin/sh
# Idle CPU and memory of the running program: starts it on its own X server
# (Xvfb) with emulated devices and fresh per-user folders, waits until every
# device is usable (its "Opened" line in the day log), then samples the
# process over a quiet spell and prints the CPU time it used, as a
# percentage of one core, and its resident memory.
#
#   sh bench/idle_usage.sh [-e executable] [-d models] [-s seconds] [-c folder]
#
#   -e  the program to start (default: build-rel/bin/zevrin of this tree)
#   -d  emulated models, comma-separated (default BX427,BX410); "" for none
#   -s  seconds to sample (default 60)
#   -c  a prepared data folder, copied into XDG_DATA_HOME before the start
#       (for example one holding a large profile file)
#   -t  also print each thread's CPU time and wake-ups (context switches)
#       over the spell, to show where what is left goes
#
# Output, one line: devices=... seconds=... cpu_percent=... rss_mb=...
# (rss_mb is the median of one sample a second, max_rss_mb the largest).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
executable="$here/build-rel/bin/zevrin"
models="BX427,BX410"
seconds=60
prepared=""
threads=""
while getopts "e:d:s:c:t" option; do
    case "$option" in
    e) executable=$OPTARG ;;
    d) models=$OPTARG ;;
    s) seconds=$OPTARG ;;
    c) prepared=$OPTARG ;;
    t) threads=1 ;;
    *) sed -n '2,18p' "$0" >&2; exit 2 ;;
    esac
done
[ -x "$executable" ] || { echo "no program at $executable" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }

scratch=$(mktemp -d)
pid=""
runner=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$runner" ] && wait "$runner" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

mkdir -p "$scratch/home" "$scratch/data" "$scratch/runtime" "$scratch/tmp"
chmod 700 "$scratch/runtime"
[ -n "$prepared" ] && cp -a "$prepared/." "$scratch/data/"

# The program's own pid, not the wrapper's: the shell under xvfb-run execs it.
HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" ZEVRIN_EMULATE="$models" \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    sh -c 'echo $$ > "$1"; exec "$2"' sh "$scratch/pid" "$executable" \
    >"$scratch/output" 2>&1 &
runner=$!

waited=0
until [ -s "$scratch/pid" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ $waited -lt 300 ] || { echo "the program did not start" >&2; exit 1; }
done
pid=$(cat "$scratch/pid")

# Usable: one "Opened" line per device, or the first listing without devices.
expected=0
[ -n "$models" ] && expected=$(echo "$models" | tr ',' '\n' | grep -c .)
waited=0
while :; do
    log=$(cat "$scratch"/data/*/*/LogCollect/*Log.txt 2>/dev/null || true)
    if [ "$expected" -eq 0 ]; then
        echo "$log" | grep -q "Device listing (mode" && break
    else
        [ "$(echo "$log" | grep -c "Opened ")" -ge "$expected" ] && break
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$scratch/output" >&2; exit 1; }
    sleep 0.2
    waited=$((waited + 1))
    [ $waited -lt 300 ] || { echo "the devices did not become usable" >&2; exit 1; }
done
# Let the opening work settle (profile loads, light lists) before sampling.
sleep 3

ticks() {
    # utime and stime: fields 14 and 15, counted after the command name.
    sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'
}
rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

thread_times() {
    # name, nanoseconds on a processor, voluntary + involuntary switches
    for task in /proc/$pid/task/*; do
        printf '%s %s %s %s\n' "${task##*/}" "$(tr ' ' '_' <"$task/comm")" \
            "$(cut -d' ' -f1 "$task/schedstat")" \
            "$(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status")"
    done 2>/dev/null
}

hz=$(getconf CLK_TCK)
[ -n "$threads" ] && thread_times >"$scratch/threads-before"
start_ticks=$(ticks)
start_ns=$(date +%s%N)
: >"$scratch/rss"
i=0
while [ $i -lt "$seconds" ]; do
    sleep 1
    rss_kb >>"$scratch/rss"
    i=$((i + 1))
done
end_ticks=$(ticks)
end_ns=$(date +%s%N)
[ -n "$threads" ] && thread_times >"$scratch/threads-after"

sort -n "$scratch/rss" | awk -v used=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
    -v devices="${models:-none}" -v seconds="$seconds" '
    { rss[NR] = $1 }
    END {
        median = NR % 2 ? rss[(NR + 1) / 2] : (rss[NR / 2] + rss[NR / 2 + 1]) / 2
        printf "devices=%s seconds=%d cpu_percent=%.3f rss_mb=%.1f max_rss_mb=%.1f\n",
            devices, seconds, 100 * used / hz / (ns / 1e9), median / 1024, rss[NR] / 1024
    }'

if [ -n "$threads" ]; then
    awk -v ns=$((end_ns - start_ns)) '
        NR == FNR { cpu[$1] = $3; sw[$1] = $4; next }
        {
            used = $3 - cpu[$1]; total += used
            printf "  thread %-16s cpu_percent=%.4f wakes_per_s=%.2f\n", $2,
                100 * used / ns, ($4 - sw[$1]) / (ns / 1e9)
        }
        END { printf "  threads_cpu_percent=%.4f (nanosecond times of the threads alive at both ends)\n", 100 * total / ns }
        ' "$scratch/threads-before" "$scratch/threads-after" | sort -t= -k2 -rn
fi
