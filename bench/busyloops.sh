#!/bin/sh
# Runs a command while busy loops spin on the processors the command may use.
#
#   bench/busyloops.sh [-n COUNT] command [arguments...]
#
# One loop per processor of this shell's affinity (or COUNT loops, handed
# round those processors), each pinned with taskset, so the program's own
# threads have to share every core with a loop that never sleeps. The loops
# are stopped by their process ids when the command ends; the command's exit
# status is returned.
set -eu

count=""
if [ "${1:-}" = "-n" ]; then
    count=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [-n COUNT] command [arguments...]" >&2
    exit 2
fi

# The processors this shell may run on, one per line ("0-3,6" expanded).
cpus=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | while IFS=- read -r first last; do
    seq "$first" "${last:-$first}"
done)
set -- "$@"
ncpus=$(echo "$cpus" | wc -l)
[ -n "$count" ] || count=$ncpus

pids=""
stop_loops() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $pids; do
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_loops EXIT INT TERM

i=0
while [ "$i" -lt "$count" ]; do
    cpu=$(echo "$cpus" | sed -n "$((i % ncpus + 1))p")
    taskset -c "$cpu" sh -c 'while :; do :; done' &
    pids="$pids $!"
    i=$((i + 1))
done

status=0
"$@" || status=$?
exit $status
