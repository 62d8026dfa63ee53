// Times turning 3D member stiffness matrices from local to global axes, the step of the
// assembly that runs once per member: GlobaleStaafStijfheid3D on 256 members of a steel
// section in as many directions (no offsets), reported per member. Transformatie times the
// bare Tᵀ·K·T of the same members: 0 by the general 12 × 12 product (Congruent), 1 per
// 3 × 3 block of the rotation (RotationCongruent). Verzet the same with rigid offsets at
// both ends, after the rotation: Eᵀ·K·E and K·E as GlobaleStaafStijfheid3D forms them, 0 by
// the general products with the offset matrix, 1 per end block (OffsetCongruent,
// OffsetProduct). GeometrischGlobaal: GlobaleGeometrischeStijfheid3D of members under a
// normal force and end moments, rigid ends or hinged about y and z at both (`scharnier`),
// with offsets: 0 as Tᵀ·Kg·T by general products with T = C·R·E, 1 as the program forms it.
//
//   bench/staaftransformatie3d_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "solver3d/geometrischestijfheid3d.h"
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

void Verzet(benchmark::State& state) {
  const Mat12 K = LokaleBenchStijfheid();
  const std::vector<LokaleAssen3D> assen = BenchAssen();
  std::vector<Mat12> globaal;
  for (const LokaleAssen3D& r : assen) globaal.push_back(RotationCongruent(K, RotatieMatrix3(r)));
  const bool blokken = state.range(0) == 1;
  const Vec3 eI{0.1, -0.05, 0.2}, eJ{0, 0.15, -0.2};
  const Mat12 E = ExcentriciteitsMatrix3D(eI, eJ);
  for (auto _ : state)
    for (const Mat12& G : globaal) {
      Mat12 Ke = blokken ? OffsetProduct(G, eI, eJ) : Mul(G, E);
      Mat12 Kv = blokken ? OffsetCongruent(G, eI, eJ) : Congruent(G, E);
      benchmark::DoNotOptimize(Ke);
      benchmark::DoNotOptimize(Kv);
    }
  state.SetItemsProcessed(state.iterations() * kStaven);
}
BENCHMARK(Verzet)->ArgName("blokken")->Arg(0)->Arg(1);

void GeometrischGlobaal(benchmark::State& state) {
  std::vector<StaafGegevens3D> staven;
  for (int i = 0; i < kStaven; ++i) {
    const double a = 0.37 * i, b = 0.11 * i;
    StaafGegevens3D s;
    s.knoopJ = {4 * std::cos(a), 4 * std::sin(a), std::sin(b)};
    s.beta = 0.05 * i;
    s.excI = {0.1, -0.05, 0.2}, s.excJ = {0, 0.15, -0.2};
    s.doorsnede = {210e6, 81e6, 5.38e-3, 2.0e-7, 8.36e-5, 6.04e-6, 0, 0, 0};
    if (state.range(0) == 1) s.codeI = s.codeJ = '6';
    staven.push_back(s);
  }
  GeometrischeKrachten3D f;
  f.N = -120, f.MyI = 14, f.MyJ = -9, f.MzI = 3, f.MzJ = 2;
  const double Ip = 2.0e-7 + 8.36e-5 + 6.04e-6;
  // The general products: T = C·R·E, then Tᵀ·Kg·T.
  auto algemeen = [&](const StaafGegevens3D& s) {
    const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
    const StaafDoorsnede3D& d = s.doorsnede;
    const Mat12 Kg = GeometrischeStijfheidStaaf3D(f, g.L, d.A, Ip, DwarskrachtParameter3D(d, g.L, s.opties, d.Iy, d.kappaY),
                                                  DwarskrachtParameter3D(d, g.L, s.opties, d.Iz, d.kappaZ));
    Mat12 T = Mul(RotatieMatrix12(g.assen), ExcentriciteitsMatrix3D(s.excI, s.excJ));
    const Vrijheden3D v = VrijhedenUitScharniercodes(s.codeI, s.codeJ);
    if (!v.Geen()) T = Mul(CondensatieMatrix3D(LokaleStaafStijfheid3D(d, g.L, s.opties), v), T);
    return Congruent(Kg, T);
  };
  const bool blokken = state.range(1) == 1;
  for (auto _ : state)
    for (const StaafGegevens3D& s : staven) {
      Mat12 G = blokken ? GlobaleGeometrischeStijfheid3D(s, Ip, f) : algemeen(s);
      benchmark::DoNotOptimize(G);
    }
  state.SetItemsProcessed(state.iterations() * kStaven);
}
BENCHMARK(GeometrischGlobaal)->ArgNames({"scharnier", "blokken"})->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
