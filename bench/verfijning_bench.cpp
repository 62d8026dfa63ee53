// What the refinement of a static solve costs: the stiffness of the regular space frame of
// the static benchmark (raamwerk3d_bench.cpp) factorised once per iteration, then timed
// (wall clock, manual time) as
//   stap 0  the plain substitution of the base cases on the factor (no refinement),
//   stap 1  one equilibrium residual of the solution (`Residuen`, extended precision),
//   stap 2  the refined solve as a run makes it (`Substitueer`, then `ControleerEvenwicht`,
//           which takes the residual of the last refinement step).
// A sound solve costs in stap 2 one substitution, one residual and one substitution of
// the corrections: about twice stap 0 plus stap 1. `pad`: 1 band, 2 sparse; `gevallen`
// base cases (node loads along X, Y, Z in turn at every free node).
//
//   bench/verfijning_bench --benchmark_filter='Verfijning/kolommen:9'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/raamwerken.h"
#include "numerics/eigenstelsel.h"
#include "numerics/lineairstelsel.h"

namespace {

void BM_Verfijning(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const StelselOpslag opslag = state.range(2) == 1 ? StelselOpslag::Band : StelselOpslag::Ijl;
  const int gevallen = static_cast<int>(state.range(3)), stap = static_cast<int>(state.range(4));
  const bench::RaamwerkStelsel3D raamwerk(kolommen, lagen);
  const StijfheidsStelsel* s = raamwerk.stelsel.get();
  const EigenElementen& el = s->Elementen();
  const std::size_t W = raamwerk.W;
  const std::vector<Randvoorwaarde>& rv = raamwerk.randvoorwaarden;
  GevalVectoren f(static_cast<std::size_t>(gevallen), std::vector<double>(rv.size(), 0.0));
  for (std::size_t c = 0; c < f.size(); ++c)
    for (std::size_t q = 0; q < rv.size(); q += 6) f[c][q + c % 3] = rv[q].voorgeschreven ? 0.0 : 10.0;
  for (auto _ : state) {
    LineairStelsel ls(6, s->positie, el);
    StelselOpties o;
    o.opslag = opslag;
    if (!ls.KiesOpslag(W, o).Klaar() || !ls.Assembleer().Klaar()) state.SkipWithError("no memory");
    ls.Ondersteun(rv, f);
    if (!ls.Factoriseer().Klaar()) state.SkipWithError("factorisation failed");
    GevalVectoren u = f;
    std::vector<double> rho;
    const auto begin = std::chrono::steady_clock::now();
    if (stap == 0) {
      ls.Matrix()->SubstitueerAlle(u);
      benchmark::DoNotOptimize(u.data());
    } else if (stap == 1) {
      if (!ls.Residuen(f, rho)) state.SkipWithError("stopped");
      benchmark::DoNotOptimize(rho.data());
    } else if (!ls.Substitueer().Klaar() || !ls.ControleerEvenwicht().Klaar()) {
      state.SkipWithError("solve failed");
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (stap == 2) {
      double grootste = 0;
      for (double x : ls.FoutSchattingen()) grootste = std::max(grootste, x);
      state.counters["schatting"] = grootste;
    }
  }
  state.counters["vergelijkingen"] = static_cast<double>(rv.size());
}

BENCHMARK(BM_Verfijning)
    ->Name("Verfijning")
    ->ArgNames({"kolommen", "lagen", "pad", "gevallen", "stap"})
    ->ArgsProduct({{9}, {10}, {1, 2}, {1, 4}, {0, 1, 2}})
    ->ArgsProduct({{13}, {20}, {1, 2}, {4}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
