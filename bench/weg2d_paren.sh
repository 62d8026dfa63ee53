#!/bin/bash
# The 2D road of 202 k bars (`weg2d_bench`, `vakken:50/lagen:2000`) of two builds in turn,
# A B A B: per run the 1-minute load, the wall and CPU seconds of the echo, the report and
# the calculation, and the road against its calculation (wall, CPU). With a processor
# number the runs are held to it (`taskset`), as on a machine with none free:
#
#   bench/weg2d_paren.sh /tmp/weg2d_voor build/bench/weg2d_bench 3 1 [processor]
#
# (the fourth argument: 1 beam loads, 0 node loads only)
set -u
A=${1:?"usage: weg2d_paren.sh bench_A bench_B [rounds] [beam loads 1|0] [processor]"}
B=${2:?}
rondes=${3:-3}
bel=${4:-1}
voor=()
[ -n "${5:-}" ] && voor=(taskset -c "$5")
for ((i = 0; i < rondes; ++i)); do
  for b in "$A" "$B"; do
    last=$(cut -d' ' -f1 /proc/loadavg)
    regel=$("${voor[@]}" "$b" --benchmark_filter="Weg2D/vakken:50/lagen:2000/staafbel:$bel" 2>&1 | tail -1)
    g() { echo "$regel" | grep -o " $1=[0-9.]*" | cut -d= -f2; }
    printf "%s load %s  wall echo %.3f report %.3f calc %.3f | CPU echo %.3f report %.3f calc %.3f | road/calc %.3f, CPU %.3f\n" \
      "$(basename "$b")" "$last" "$(g t_echo)" "$(g t_rapport)" "$(g t_bereken)" "$(g c_echo)" "$(g c_rapport)" \
      "$(g c_bereken)" "$(g weg_per_bereken)" "$(g cpu_weg_per_bereken)"
  done
done
