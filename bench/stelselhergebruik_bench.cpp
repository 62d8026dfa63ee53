// Times the passes of a second-order iteration as far as the system matrix goes: the
// stiffness of the regular space frame of the static benchmark (raamwerk3d_bench.cpp)
// chosen, assembled, supported, factorised and solved `passen` times, with the matrix of
// one pass taken over by the next (hergebruik 1: the band zeroed in place, the sparse
// matrix refactorised on its ordering and symbolic analysis) or made anew every pass
// (hergebruik 0). `pad`: 1 band, 2 sparse. Prints the equations and the CPU seconds per
// pass (process time, both threads), so that the ratio holds on a busy machine.
//
//   bench/stelselhergebruik_bench --benchmark_filter='Passen/kolommen:13'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "bench/raamwerken.h"
#include "numerics/eigenstelsel.h"
#include "numerics/lineairstelsel.h"

namespace {

double ProcesTijd() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_Passen(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const StelselOpslag opslag = state.range(2) == 1 ? StelselOpslag::Band : StelselOpslag::Ijl;
  const bool hergebruiken = state.range(3) != 0;
  constexpr int passen = 5;
  const bench::RaamwerkStelsel3D raamwerk(kolommen, lagen);
  const StijfheidsStelsel* s = raamwerk.stelsel.get();
  const EigenElementen& el = s->Elementen();
  const std::size_t W = raamwerk.W;
  const std::vector<Randvoorwaarde>& rv = raamwerk.randvoorwaarden;
  GevalVectoren f(1, std::vector<double>(rv.size(), 0.0));
  for (std::size_t q = 0; q < rv.size(); q += 6) f[0][q + 2] = rv[q].voorgeschreven ? 0.0 : -10.0;
  double cpu = 0;
  for (auto _ : state) {
    StelselHergebruik h;
    const double begin = ProcesTijd();
    for (int p = 0; p < passen; ++p) {
      LineairStelsel ls(6, s->positie, el);
      StelselOpties o;
      o.opslag = opslag;
      o.hergebruik = hergebruiken ? &h : nullptr;
      if (!ls.KiesOpslag(W, o).Klaar() || !ls.Assembleer().Klaar()) state.SkipWithError("no memory");
      ls.Ondersteun(rv, f);
      if (!ls.Factoriseer().Klaar() || !ls.Substitueer().Klaar()) state.SkipWithError("solve failed");
      benchmark::DoNotOptimize(ls.Verplaatsingen().data());
    }
    cpu = (ProcesTijd() - begin) / passen;
  }
  state.counters["vergelijkingen"] = static_cast<double>(rv.size());
  state.counters["cpu_per_pass"] = cpu;
}

BENCHMARK(BM_Passen)
    ->Name("Passen")
    ->ArgNames({"kolommen", "lagen", "pad", "hergebruik"})
    ->ArgsProduct({{9}, {10}, {1, 2}, {0, 1}})
    ->ArgsProduct({{13}, {20}, {1, 2}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
