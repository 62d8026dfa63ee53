#!/bin/bash
# Runs a command under each of the address-space limits given (ulimit -v, in MB), each
# within a time bound, and prints per limit its wall seconds, its exit status and its last
# line: a run under a limit ends in about its time without one (printed first) or with the
# memory message, never later and never by an exit without a message. Status 124: still
# running at the bound (KV_GRENS_TIJD seconds, 120 when not given).
#
#   bench/onder_adresruimtegrens.sh "1800 2050 2100 2200 2250 2400 2600" \
#     build/bench/raamwerk3d_bench --benchmark_filter='Raamwerk3D/kolommen:21/lagen:40/pad:5'
#
# pad:5 runs the factorisation on a thread of its own beside a stop request, as the program
# does: that thread takes a BLAS buffer and a heap arena of its own.
set -u
grenzen=${1:?"usage: onder_adresruimtegrens.sh \"MB MB ...\" command [arguments]"}
shift
tijd=${KV_GRENS_TIJD:-120}
uit=$(mktemp)
trap 'rm -f "$uit"' EXIT
run() {
  local begin eind status
  begin=$(date +%s.%N)
  (ulimit -v "$1" && exec timeout "$tijd" "${@:3}") >"$uit" 2>&1
  status=$?
  eind=$(date +%s.%N)
  printf '%-9s %7.1f s  status %3s  %s\n' "$2" "$(echo "$eind - $begin" | bc)" "$status" "$(tail -1 "$uit" | cut -c1-160)"
}
echo "load: $(cut -d' ' -f1-4 /proc/loadavg)" >&2
run unlimited "zonder" "$@"
for mb in $grenzen; do
  run $((mb * 1024)) "${mb} MB" "$@"
done
