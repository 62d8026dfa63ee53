// Times building a frame node by node and bar by bar with the test builders
// (tests/support/modelbouwer2d.h, modelbouwer3d.h), which bring every table of the model
// to its count before each step. The sizing costs a fixed amount per step, so a frame of
// 20 000 bars or 50 000 equations should build in well under a second; a sizing that
// walked every row of every table made it grow with the square of the bars.
//
//   bench/modelbouwer_bench --benchmark_filter='Bouwer2D'

#include <benchmark/benchmark.h>

#include "tests/support/modelbouwer2d.h"
#include "tests/support/modelbouwer3d.h"

namespace {

// A continuous beam of n bars along X.
void BM_Bouwer2D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    for (int i = 1; i <= n; ++i) {
      b.Knoop(i, 0);
      b.Staaf(i, i + 1, 2.1e8, 0.01, 1e-4);
    }
    b.Inklemming(1);
    benchmark::DoNotOptimize(b.m.StEig.SE.data());
  }
  state.counters["staven"] = n;
}

// A line of n members in space: 6 (n + 1) equations.
void BM_Bouwer3D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    kvtest3d::ModelBouwer3D b;
    b.Knoop(0, 0, 0);
    for (int i = 1; i <= n; ++i) {
      b.Knoop(i, 0, 0);
      b.Staaf(i, i + 1, 2.1e8, 8.1e7, 1e-2, 1e-6, 1e-4, 1e-4);
    }
    b.Inklemming(1);
    benchmark::DoNotOptimize(b.m.StEig.SE.data());
  }
  state.counters["vergelijkingen"] = 6 * (n + 1);
}

}  // namespace

BENCHMARK(BM_Bouwer2D)->Name("Bouwer2D")->Arg(5000)->Arg(20000)->ArgName("staven")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bouwer3D)->Name("Bouwer3D")->Arg(2000)->Arg(8400)->ArgName("staven")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
