// Times the crossing check on large frames: a plane grid of columns and beams with no
// crossing (every pair that shares a node is compared and passed over), and the same grid
// with braces across every field that cross nothing but their own field's corners. Both
// should take a few seconds at most for 100 000 bars.
//
//   bench/kruisendestaven_bench --benchmark_filter='Raster'

#include <benchmark/benchmark.h>

#include "core/opnameshell.h"
#include "model/model.h"
#include "solver2d/staafsplitsen2d.h"

namespace {

/// A grid of k × k fields of 3 × 3 m: nodes at the corners, beams and columns between them.
Model Raster(int k, bool schoren) {
  Model m;
  auto knoop = [&](int i, int j) { return i * (k + 1) + j + 1; };
  for (int i = 0; i <= k; ++i)
    for (int j = 0; j <= k; ++j) {
      m.KnoopCoordinaten.push_back({3.0 * j, 3.0 * i});
      ++m.AantalKnopen;
    }
  auto staaf = [&](int a, int b) {
    m.StaafKnopen.push_back({a, b});
    m.Excentriciteiten.push_back({0, 0, 0, 0});
    ++m.AantalStaven;
  };
  for (int i = 0; i <= k; ++i)
    for (int j = 0; j < k; ++j) staaf(knoop(i, j), knoop(i, j + 1)), staaf(knoop(j, i), knoop(j + 1, i));
  if (schoren)
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < k; ++j) staaf(knoop(i, j), knoop(i + 1, j + 1));
  return m;
}

void BM_Raster(benchmark::State& state) {
  const Model m0 = Raster(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    Model m = m0;
    OpnameShell shell;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ControleSnijden2D(m, {}, shell).SnijdendeStaven);
  }
  state.counters["staven"] = m0.AantalStaven;
}
BENCHMARK(BM_Raster)->Args({50, 0})->Args({223, 0})->Args({182, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
