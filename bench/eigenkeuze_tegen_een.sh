#!/bin/bash
# A static 3D run as the program chooses its threads (`pad:0`) against the same run on one
# thread (`pad:3`), paired in turn (A B, then B A) on the frames of 18 k, 55 k and 106 k
# equations; per frame the medians of the wall and CPU seconds and their ratio own / one,
# and the 1-minute load at each run. With KV_CPUS (a list for taskset -c, e.g. four
# processors that are idle at the time) every run is held to those processors, and each
# line gives how busy they were in the second before it (other work):
#
#   bench/eigenkeuze_tegen_een.sh build/bench/raamwerk3d_bench 3
#   KV_CPUS=4,5,7,8 bench/eigenkeuze_tegen_een.sh build/bench/raamwerk3d_bench 3
set -u
bench=${1:?"usage: eigenkeuze_tegen_een.sh path/to/raamwerk3d_bench [rounds]"}
rondes=${2:-3}
cpus=${KV_CPUS:-}
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
# The busy share [%] of each processor of KV_CPUS over one second.
bezet() {
  [ -z "$cpus" ] && return
  local a b
  a=$(grep '^cpu[0-9]' /proc/stat); sleep 1; b=$(grep '^cpu[0-9]' /proc/stat)
  paste <(echo "$a") <(echo "$b") | awk -v set=",$cpus," '{n = NF / 2; c = substr($1, 4); if (index(set, "," c ",") == 0) next
    b1 = $2 + $3 + $4 + $7 + $8 + $9; a1 = b1 + $5 + $6; b2 = $(n + 2) + $(n + 3) + $(n + 4) + $(n + 7) + $(n + 8) + $(n + 9)
    a2 = b2 + $(n + 5) + $(n + 6); s = s sprintf(" %.0f", 100 * (b2 - b1) / (a2 - a1))} END {print " busy%" s}'
}
mediaan() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
for f in kolommen:12/lagen:21 kolommen:17/lagen:32 kolommen:21/lagen:40; do
  declare -A wand=() cpu=()
  for ((i = 0; i < rondes; ++i)); do
    for p in $([ $((i % 2)) -eq 0 ] && echo "0 3" || echo "3 0"); do
      last="$(cut -d' ' -f1 /proc/loadavg)$(bezet)"
      regel=$("${pin[@]}" "$bench" --benchmark_filter="Raamwerk3D/$f/pad:$p/" 2>&1 | grep "^Raamwerk3D")
      t=$(echo "$regel" | awk '{print $2}')
      c=$(echo "$regel" | grep -o " cpu=[0-9.]*" | cut -d= -f2)
      d=$(echo "$regel" | grep -o " draden_ijl=[0-9.]*" | cut -d= -f2)
      fs=$(echo "$regel" | grep -o " t_factor=[0-9.]*[mu]*" | cut -d= -f2)
      echo "$f pad:$p load $last wall ${t} ms cpu ${c} s factorisation ${fs} s threads counted on ${d}"
      wand[$p]+="$t "
      cpu[$p]+="$c "
    done
  done
  w0=$(echo ${wand[0]} | tr ' ' '\n' | mediaan); w3=$(echo ${wand[3]} | tr ' ' '\n' | mediaan)
  c0=$(echo ${cpu[0]} | tr ' ' '\n' | mediaan); c3=$(echo ${cpu[3]} | tr ' ' '\n' | mediaan)
  awk -v f="$f" -v w0="$w0" -v w3="$w3" -v c0="$c0" -v c3="$c3" 'BEGIN {
    printf "%s medians: own %.0f ms, one thread %.0f ms (own / one %.2f); CPU %.2f / %.2f s\n", f, w0, w3, w0 / w3, c0, c3 }'
  unset wand cpu
done
