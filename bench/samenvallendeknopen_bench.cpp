// Times the coincident-node check of the input checks on large node sets: every node on
// one point (the worst case for the cells: all nodes share one, and only the cap on the
// pairs per cell keeps it from comparing n²/2 pairs), and a square grid of distinct
// nodes with a few doubled ones (the ordinary case). Both should take well under a second
// for 100 000 nodes.
//
//   bench/samenvallendeknopen_bench --benchmark_filter='EenPunt'

#include <benchmark/benchmark.h>

#include <vector>

#include "checks/controleinvoerhulp.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"

namespace {

void Knoop(Model& m, std::vector<double> xyz) {
  m.KnoopCoordinaten.push_back(std::move(xyz));
  ++m.AantalKnopen;
}

void Controleer(benchmark::State& state, const Model& m, bool tweeD) {
  const Instellingen instellingen;
  for (auto _ : state) {
    OpnameShell shell;
    controleinvoer::Melder melder(instellingen, shell);
    controleinvoer::MeldSamenvallendeKnopen(m, melder, tweeD);
    benchmark::DoNotOptimize(melder.fout);
  }
  state.counters["knopen"] = m.AantalKnopen;
}

void BM_EenPunt(benchmark::State& state) {
  const bool tweeD = state.range(1) == 2;
  Model m;
  const std::vector<double> punt = tweeD ? std::vector<double>{0, 0} : std::vector<double>{0, 0, 0};
  for (int k = 0; k < state.range(0); ++k) Knoop(m, punt);
  Controleer(state, m, tweeD);
}

void BM_Raster(benchmark::State& state) {
  const bool tweeD = state.range(1) == 2;
  const int zijde = static_cast<int>(state.range(0));
  Model m;
  for (int i = 0; i < zijde; ++i)
    for (int j = 0; j < zijde; ++j) {
      std::vector<double> xyz{double(i), double(j), 0};
      if (tweeD) xyz.pop_back();
      Knoop(m, xyz);
    }
  for (int k = 0; k < 10; ++k) {
    const std::vector<double> dubbel = m.KnoopCoordinaten[static_cast<std::size_t>(k * 997)];
    Knoop(m, dubbel);
  }
  Controleer(state, m, tweeD);
}

}  // namespace

BENCHMARK(BM_EenPunt)
    ->Name("EenPunt")
    ->Args({100000, 2})
    ->Args({100000, 3})
    ->ArgNames({"n", "dim"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raster)
    ->Name("Raster")
    ->Args({320, 2})
    ->Args({320, 3})
    ->ArgNames({"zijde", "dim"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
