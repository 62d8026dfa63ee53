// Times the band factorisation K = UᵀU alone on a random positive definite band of n
// equations and row width W, with a given count of threads (at most what the band's width
// is worth; 0: as many of the free processors as it is worth, BandDraden). The sizes are
// those of the regular frames of the other programs: the 3D frame of 20 × 20 × 20 bays
// (55 566 equations, W = 2064), the 2D frames of 50 bays × 2000 storeys (306 153
// equations, W = 156) and of 200 × 500 (W = 606), the 3D frame of 12 × 12 columns on 21
// storeys (W = 870), and bands of W = 1326 and 2652 (a cross-section of 21 × 21 nodes, as
// a tall 3D frame has) on fewer rows: the rate per multiply-add depends on W (the share of
// the blocks' own rows, the band's trailing triangle in cache or not), hardly on n. Prints
// the rate in multiply-adds, the threads taken and the cost model's estimate of the
// elimination on them (SchattingBandEliminatie: the band's memory is touched before the
// timing here).
//
//   bench/bandmatrix_bench --benchmark_filter='Factoriseer/n:55566'

#include <benchmark/benchmark.h>

#include <random>

#include "numerics/bandmatrix.h"
#include "numerics/lineairstelsel.h"

namespace {

BandMatrix WillekeurigeBand(std::size_t n, std::size_t W) {
  BandMatrix K(n, W);
  std::mt19937 gen(1);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  const double w = static_cast<double>(W);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t t = 1; t < W && i + t < n; ++t) K(i, i + t) = 0.5 * d(gen) / w;
    K(i, i) = 1.0;  // diagonally dominant
  }
  return K;
}

void BM_Factoriseer(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const auto W = static_cast<std::size_t>(state.range(1));
  const auto draden = static_cast<unsigned>(state.range(2));
  for (auto _ : state) {
    state.PauseTiming();
    BandMatrix K = WillekeurigeBand(n, W);
    state.ResumeTiming();
    K.Factoriseer(1e-12, draden);
    benchmark::DoNotOptimize(K(n - 1, n - 1));
  }
  const double w = static_cast<double>(W);
  const unsigned T = BandDraden(W, draden);
  state.counters["draden"] = T;
  state.counters["schatting_s"] = SchattingBandEliminatie(n, W, T);
  state.counters["vermenigvuldigingen"] = benchmark::Counter(
      static_cast<double>(n) * w * w / 2, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_Factoriseer)
    ->Name("Factoriseer")
    ->Args({306153, 156, 1})
    ->Args({55566, 2064, 1})
    ->Args({55566, 2064, 2})
    ->Args({55566, 2064, 0})
    ->Args({40000, 300, 1})
    ->Args({20000, 660, 1})
    ->Args({12000, 1326, 1})
    ->Args({8000, 2652, 1})
    ->Args({8000, 2652, 0})
    ->Args({19008, 870, 1})
    ->Args({19008, 870, 4})
    ->Args({12000, 1326, 2})
    ->Args({12000, 1326, 4})
    ->Args({8000, 2652, 2})
    ->Args({8000, 2652, 4})
    ->Args({306153, 156, 4})
    ->Args({300000, 606, 1})
    ->Args({300000, 606, 4})
    ->ArgNames({"n", "W", "draden"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
