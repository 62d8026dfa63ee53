// Times turning 3D member stiffness matrices from local to global axes, the step of the
// assembly that runs once per member: GlobaleStaafStijfheid3D on 256 members of a steel
// section in as many directions (no offsets), reported per member. Transformatie times the
// bare Tᵀ·K·T of the same members: 0 by the general 12 × 12 product (Congruent), 1 per
// 3 × 3 block of the rotation (RotationCongruent).
//
//   bench/staaftransformatie3d_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "solver3d/staafgeometrie3d.h"
#include "solver3d/staafstijfheid3d.h"

namespace {

constexpr int kStaven = 256;

Mat12 LokaleBenchStijfheid() {
  StaafDoorsnede3D d;
  d.E = 210e6, d.G = 81e6, d.A = 5.38e-3, d.It = 2.0e-7, d.Iy = 8.36e-5, d.Iz = 6.04e-6;
  return LokaleStaafStijfheid3D(d, 4.0, StijfheidsOpties3D{});
}

std::vector<LokaleAssen3D> BenchAssen() {
  std::vector<LokaleAssen3D> assen;
  for (int i = 0; i < kStaven; ++i) {
    const double a = 0.37 * i, b = 0.11 * i;
    assen.push_back(LokaleAssen3DUitRichting({std::cos(a), std::sin(a), std::sin(b)}, 0.05 * i));
  }
  return assen;
}

void GlobaleStijfheid(benchmark::State& state) {
  const Mat12 K = LokaleBenchStijfheid();
  const std::vector<LokaleAssen3D> assen = BenchAssen();
  for (auto _ : state)
    for (const LokaleAssen3D& r : assen) {
      StaafStijfheid3D s = GlobaleStaafStijfheid3D(K, r, {}, {});
      benchmark::DoNotOptimize(s);
    }
  state.SetItemsProcessed(state.iterations() * kStaven);
}
BENCHMARK(GlobaleStijfheid);

void Transformatie(benchmark::State& state) {
  const Mat12 K = LokaleBenchStijfheid();
  const std::vector<LokaleAssen3D> assen = BenchAssen();
  const bool blokken = state.range(0) == 1;
  for (auto _ : state)
    for (const LokaleAssen3D& r : assen) {
      Mat12 G = blokken ? RotationCongruent(K, RotatieMatrix3(r)) : Congruent(K, RotatieMatrix12(r));
      benchmark::DoNotOptimize(G);
    }
  state.SetItemsProcessed(state.iterations() * kStaven);
}
BENCHMARK(Transformatie)->ArgName("blokken")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
