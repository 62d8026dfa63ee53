// What the beam-column costs the 3D second order: the space frame of nx × ny bays and
// storeys solved to first order (`Solve:…:0`) and as one pass of the geometric non-linear
// iteration (`Solve:…:1`: every bar with the normal force, torsion and end moments of the
// first-order solve, both its bending planes and its span loads those of the beam-column).
// Then the force distributions and deflection lines of every bar at 10 divisions in base
// case 1, to first order and with the beam-column's deflection inside the bars
// (`Lijnen:…:0`, `Lijnen:…:1`).
//
//   bench/tweedeorde3d_bench --benchmark_filter='TweedeOrde3D'

#include <benchmark/benchmark.h>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/geometrischestijfheid3d.h"

namespace {

/// The pass forces from a first-order solve (base case 1).
NietLineairePass3D PassVan(const Resultaten3D& r) {
  NietLineairePass3D p;
  for (int b = 1; b <= r.AantalStaven; ++b) p.Krachten.push_back(GeometrischeKrachtenUitEindkrachten3D(r.EindKrachtenLokaal(0, b)));
  return p;
}

Resultaten3D EersteOrde(const Model& m, benchmark::State& state) {
  StilleShell shell;
  Resultaten3D r;
  if (!BerekenConstructie3D(m, {}, shell, r)) state.SkipWithError("first-order solve failed");
  return r;
}

void BM_Solve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Model m = bench::Raamwerk3D(n, n, static_cast<int>(state.range(1)));
  const bool tweedeOrde = state.range(2) != 0;
  StilleShell shell;
  const NietLineairePass3D pass = PassVan(EersteOrde(m, state));
  for (auto _ : state) {
    Resultaten3D r;
    NietLineairePass3D p = pass;
    if (!BerekenConstructie3D(m, {}, shell, r, {}, tweedeOrde ? &p : nullptr)) state.SkipWithError("solve failed");
    benchmark::DoNotOptimize(r.Verplaatsingen3D.data());
  }
  state.counters["staven"] = m.AantalStaven;
}

void BM_Lijnen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Model m = bench::Raamwerk3D(n, n, static_cast<int>(state.range(1)));
  Resultaten3D r = EersteOrde(m, state);
  if (state.range(2) != 0) {
    StilleShell shell;
    NietLineairePass3D p = PassVan(r);
    Resultaten3D t;
    if (!BerekenConstructie3D(m, {}, shell, t, {}, &p)) state.SkipWithError("pass failed");
    r = std::move(t);
  }
  for (auto _ : state)
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(m, r, b, BelastingKeuze3D::Basis(1), 10);
      const Verplaatsingslijn3D l = VerplaatsingslijnStaaf(m, r, kv);
      benchmark::DoNotOptimize(l.VerplaatsingYVerdeling.data());
    }
  state.counters["staven"] = m.AantalStaven;
}

}  // namespace

BENCHMARK(BM_Solve)->Name("TweedeOrde3D/Solve")->Args({4, 4, 0})->Args({4, 4, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lijnen)->Name("TweedeOrde3D/Lijnen")->Args({4, 4, 0})->Args({4, 4, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
