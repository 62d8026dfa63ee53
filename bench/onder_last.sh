#!/bin/bash
# Runs a command beside N processes that only spin (a controlled load, pinned to no
# processor), then ends them, also when the command fails or is interrupted:
#
#   bench/onder_last.sh 4 build/bench/raamwerk3d_bench --benchmark_filter='Raamwerk3D/kolommen:21/lagen:40/pad:3'
#
# The load average of the last minute follows the spinners only slowly: wait a minute after
# they start when a figure depends on it (KV_LAST_WACHT=seconds), and a minute after a
# run before the next one at a lower N.
set -u
n=${1:?"usage: onder_last.sh N command [arguments]"}
shift
spinners=()
stop() { [ ${#spinners[@]} -gt 0 ] && kill "${spinners[@]}" 2>/dev/null; wait "${spinners[@]}" 2>/dev/null; }
trap stop EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < n; ++i)); do
  (while :; do :; done) &
  spinners+=($!)
done
sleep "${KV_LAST_WACHT:-1}"
echo "load: $(cut -d' ' -f1-4 /proc/loadavg) with $n spinners" >&2
"$@"
