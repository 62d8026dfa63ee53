#pragma once
// The comparison of the storage paths that the 2D and the 3D frame benchmarks share: the
// program's choice, the band and the sparse path on the same frame, each run a few times in
// turn, the order rotating between rounds; the counters of docs/solver-cost.md's `Vergelijk*`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/raamwerken.h"
#include "numerics/lineairstelsel.h"

namespace bench {

/// Runs path `pad` (0 the program's choice, 1 band, 2 sparse) `rondes` times each by
/// `reken(pad, r)` into fresh results `r` of type `Resultaten` (false: the run failed), and
/// sets the counters: `t_*` the fewest seconds of each path, `cpu_*` the fewest CPU seconds
/// (every thread), `keuze` the choice (0 band, 1 sparse) and `keuze_per_beste` its seconds
/// against the faster forced path, `verschil` the largest difference of the two paths'
/// displacements (`verplaatsingen(r)`) relative to the largest one, `f_*` the
/// factorisations and `s_band`, `s_ijl` the choice's estimates, `st_band`, `st_ijl` the
/// fewest seconds of the steps an estimate covers (assembly, factorisation, substitution)
/// of each forced path, `a_*`, `sub_*` the assembly and substitution of that run,
/// `s_band_1`, `s_ijl_1` the estimates of the forced runs on the threads each counted
/// (`draden_band`, `draden_ijl`) and `schatting_per_*` their ratios estimate ÷ run.
template <class Resultaten, class Reken, class Verplaatsingen>
void VergelijkPaden(benchmark::State& state, int rondes, Reken reken, Verplaatsingen verplaatsingen) {
  double t[3] = {0, 0, 0}, cpu[3] = {0, 0, 0}, stappen[3] = {0, 0, 0}, verschil = 0;
  double factor[2] = {0, 0}, schatting[2] = {0, 0}, eigen[2] = {0, 0};
  unsigned draden[2] = {1, 1};
  StapTijden beste[3];
  int keuze = 0;
  for (auto _ : state) {
    Resultaten r[3];
    for (int pad = 0; pad < 3; ++pad) t[pad] = cpu[pad] = stappen[pad] = 1e300;
    for (int ronde = 0; ronde < rondes; ++ronde)
      for (int k = 0; k < 3; ++k) {
        const int pad = (ronde + k) % 3;
        r[pad] = Resultaten{};
        const auto begin = std::chrono::steady_clock::now();
        const double c0 = ProcesTijd();
        if (!reken(pad, r[pad])) state.SkipWithError("calculation failed");
        cpu[pad] = std::min(cpu[pad], ProcesTijd() - c0);
        t[pad] = std::min(t[pad], std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        const StapTijden& s = r[pad].Tijden;
        if (s.assembleren + s.factoriseren + s.substitueren < stappen[pad]) {
          stappen[pad] = s.assembleren + s.factoriseren + s.substitueren;
          beste[pad] = s;
        }
      }
    keuze = r[0].Opslag == StelselOpslag::Ijl ? 1 : 0;
    verschil = RelatiefVerschil(verplaatsingen(r[1]), verplaatsingen(r[2]));
    for (int pad = 1; pad <= 2; ++pad) factor[pad - 1] = beste[pad].factoriseren;
    schatting[0] = r[0].Tijden.schattingBand, schatting[1] = r[0].Tijden.schattingIjl;
    eigen[0] = r[1].Tijden.schattingBand, eigen[1] = r[2].Tijden.schattingIjl;
    draden[0] = r[1].Tijden.dradenBand, draden[1] = r[2].Tijden.dradenIjl;
  }
  state.counters["t_keuze"] = t[0];
  state.counters["t_band"] = t[1];
  state.counters["t_ijl"] = t[2];
  state.counters["band_per_ijl"] = t[1] / t[2];
  state.counters["keuze"] = keuze;
  state.counters["keuze_per_beste"] = t[0] / std::min(t[1], t[2]);
  state.counters["verschil"] = verschil;
  state.counters["f_band"] = factor[0];
  state.counters["f_ijl"] = factor[1];
  state.counters["s_band"] = schatting[0];
  state.counters["s_ijl"] = schatting[1];
  state.counters["a_band"] = beste[1].assembleren;
  state.counters["a_ijl"] = beste[2].assembleren;
  state.counters["sub_band"] = beste[1].substitueren;
  state.counters["sub_ijl"] = beste[2].substitueren;
  state.counters["st_band"] = stappen[1];
  state.counters["st_ijl"] = stappen[2];
  state.counters["s_band_1"] = eigen[0];
  state.counters["s_ijl_1"] = eigen[1];
  state.counters["draden_band"] = draden[0];
  state.counters["draden_ijl"] = draden[1];
  state.counters["schatting_per_band"] = eigen[0] / stappen[1];
  state.counters["schatting_per_ijl"] = eigen[1] / stappen[2];
  state.counters["cpu_keuze"] = cpu[0];
  state.counters["cpu_band"] = cpu[1];
  state.counters["cpu_ijl"] = cpu[2];
}

}  // namespace bench
