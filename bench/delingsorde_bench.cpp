// The elimination order of the sparse factor of a divided frame: the regular space frame
// of raamwerk3d_bench.cpp, Raamwerk3D(kolommen − 1, kolommen − 1, lagen), every member
// divided into `delen` equal elements in its analysis model (RekenModel3D::DeelStaaf),
// with `bubbels` 1 a twist bubble in every element (stability/twistbubbels3d.h), as the
// buckling divisions have them; its K over all equations (the supports held) ordered and
// analysed (LineairStelsel::KiesOpslag, sparse) and factorised on one thread. `orde` 0:
// the nested dissection of all nodes; 1: the inner nodes and bubbles first, chain by
// chain, and the nested dissection of what they leave (StijfheidsStelsel::binnenKnopen,
// StelselOpties::eerst), as the eigen analyses order a division. Both in one process, one
// after the other (`orde` 0 then 1, then 0 and 1 again), so that a busy machine weighs
// on both alike. Counters: `vergelijkingen`; `nietnullen_0`, `nietnullen_1` the factor's
// nonzeros and `flops_0`, `flops_1` its operations of each order; `orde_0`, `orde_1` the
// wall seconds of the order with the symbolic analysis and `factor_0`, `factor_1` those
// of the factorisation, each the faster of its two runs.
//
//   OMP_NUM_THREADS=1 taskset -c 9 bench/delingsorde_bench --benchmark_filter='DelingsOrde3D/kolommen:12/lagen:20/delen:3/bubbels:1'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "numerics/eigenstelsel.h"
#include "numerics/ijlematrix.h"
#include "numerics/lineairstelsel.h"
#include "solver3d/rekenmodel3d.h"
#include "stability/twistbubbels3d.h"

namespace {

double Sinds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DelingsOrde3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const int delen = static_cast<int>(state.range(2));
  const bool bubbels = state.range(3) != 0;
  const Model m = bench::Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  RekenModel3D a(m);
  for (int b = 1; b <= a.GebruikersStaven(); ++b) a.DeelStaaf(b, delen);
  StilleShell shell;
  const std::unique_ptr<StijfheidsStelsel> s =
      bubbels ? BouwTwistBubbelStelsel3D(a, m, {}, shell).stelsel : BouwStijfheidsStelsel3D(a, m, {}, shell);
  if (!s) {
    state.SkipWithError("no system");
    return;
  }
  std::vector<Randvoorwaarde> rv = s->randvoorwaarden;
  for (Randvoorwaarde& r : rv) r.waarde = 0;
  double orde[2] = {1e300, 1e300}, factor[2] = {1e300, 1e300};
  std::uint64_t nietNullen[2] = {0, 0};
  double flops[2] = {0, 0};
  std::size_t n = 0;
  for (auto _ : state) {
    for (int ronde = 0; ronde < 4; ++ronde) {
      const int k = ronde % 2;
      LineairStelsel ls(s->vrijheden, s->positie, s->Elementen());
      StelselOpties o;
      o.opslag = StelselOpslag::Ijl;
      o.vrijGeheugen = std::numeric_limits<std::uint64_t>::max();
      o.draden = 1;
      if (k == 1) o.eerst = EerstTeElimineren(*s);
      const auto t0 = std::chrono::steady_clock::now();
      if (!ls.KiesOpslag(BandBreedteAlle(*s), o).Klaar()) {
        state.SkipWithError("no sparse factor");
        return;
      }
      orde[k] = std::min(orde[k], Sinds(t0));
      const auto& K = static_cast<const IjleMatrix&>(*ls.Matrix());
      nietNullen[k] = K.FactorNietNullen();
      flops[k] = K.FactorFlops();
      n = ls.AantalVergelijkingen();
      if (!ls.Assembleer().Klaar()) {
        state.SkipWithError("assembly failed");
        return;
      }
      ls.Ondersteun(rv, {});
      const auto t1 = std::chrono::steady_clock::now();
      if (!ls.Factoriseer().Klaar()) {
        state.SkipWithError("factorisation failed");
        return;
      }
      factor[k] = std::min(factor[k], Sinds(t1));
    }
  }
  state.counters["vergelijkingen"] = static_cast<double>(n);
  for (int k = 0; k < 2; ++k) {
    const std::string i = std::to_string(k);
    state.counters["nietnullen_" + i] = static_cast<double>(nietNullen[k]);
    state.counters["flops_" + i] = flops[k];
    state.counters["orde_" + i] = orde[k];
    state.counters["factor_" + i] = factor[k];
  }
}

}  // namespace

BENCHMARK(BM_DelingsOrde3D)
    ->ArgNames({"kolommen", "lagen", "delen", "bubbels"})
    ->ArgsProduct({{10}, {3}, {2, 5}, {0, 1}})
    ->ArgsProduct({{12}, {20}, {2, 3}, {0, 1}})
    ->ArgsProduct({{21}, {20}, {2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
