// What the second-order terms cost one 2D solve: the same plane frame of bays × storeys
// solved to first order (`Lineair`) and as one pass of the geometric non-linear iteration
// (`Pass`: every bar with the normal force and end moments of the first-order solve, its
// element, span loads and end forces those of the beam-column). Then the force
// distributions and deflection lines along every bar at the 200 divisions of the report,
// to first order and with the pass's line inside the bars (`Lijnen:0`, `Lijnen:1`). The
// frames of 20 × 20 (820 bars), 50 × 40 (4 040), 100 × 100 (20 100) and 150 × 200 (60 200)
// are ones where every bar's normal force stays well below its own buckling load, as in
// most frames: each bar is one piece of the beam-column.
//
//   bench/tweedeorde2d_bench --benchmark_filter='TweedeOrde2D'

#include <benchmark/benchmark.h>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "bench/raamwerken.h"
#include "core/shell.h"
#include "model/tabellenopmaat.h"
#include "solver2d/berekening2d.h"

namespace {

/// The pass terms from a first-order solve: N_I, N_J (tension positive) and the end moments.
NietLineairePass2D PassVan(const Resultaten2D& r) {
  NietLineairePass2D p;
  for (int b = 1; b <= r.AantalStaven; ++b) {
    const EindKrachten2D k = r.EindKrachtenLokaal(0, b);
    p.NormNieuw.push_back({-k.NI, k.NJ});
    p.MzNieuw.push_back({k.MI, k.MJ});
  }
  return p;
}

void BM_Solve(benchmark::State& state) {
  Model m = bench::Raamwerk2D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MaakTabellenOpMaat(m);
  const bool tweedeOrde = state.range(2) != 0;
  StilleShell shell;
  Resultaten2D eerste;
  if (!BerekenConstructie2D(m, {}, shell, eerste)) state.SkipWithError("first-order solve failed");
  NietLineairePass2D pass = PassVan(eerste);
  for (auto _ : state) {
    Resultaten2D r;
    NietLineairePass2D p = pass;
    if (!BerekenConstructie2D(m, {}, shell, r, {}, tweedeOrde ? &p : nullptr)) state.SkipWithError("solve failed");
    benchmark::DoNotOptimize(r.KnoopVerplaatsingen.data());
  }
  state.counters["staven"] = m.AantalStaven;
}

void BM_Lijnen(benchmark::State& state) {
  Model m = bench::Raamwerk2D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MaakTabellenOpMaat(m);
  const bool tweedeOrde = state.range(2) != 0;
  StilleShell shell;
  Resultaten2D r;
  if (!BerekenConstructie2D(m, {}, shell, r)) state.SkipWithError("first-order solve failed");
  if (tweedeOrde) {
    NietLineairePass2D p = PassVan(r);
    Resultaten2D t;
    if (!BerekenConstructie2D(m, {}, shell, t, {}, &p)) state.SkipWithError("pass failed");
    r = t;
    m.GeometrischNietLineair2D = true;
  }
  for (auto _ : state)
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, r, b, 0);
      const Verplaatsingslijn2D l = VerplaatsingslijnStaaf2D(m, r, b, 0, kv);
      benchmark::DoNotOptimize(l.StaafVerdeling2D.data());
    }
  state.counters["staven"] = m.AantalStaven;
}

}  // namespace

BENCHMARK(BM_Solve)
    ->Name("TweedeOrde2D/Solve")
    ->Args({20, 20, 0})
    ->Args({20, 20, 1})
    ->Args({50, 40, 0})
    ->Args({50, 40, 1})
    ->Args({100, 100, 0})
    ->Args({100, 100, 1})
    ->Args({150, 200, 0})
    ->Args({150, 200, 1})
    ->ArgNames({"vakken", "lagen", "pass"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_Lijnen)
    ->Name("TweedeOrde2D/Lijnen")
    ->Args({20, 20, 0})
    ->Args({20, 20, 1})
    ->ArgNames({"vakken", "lagen", "pass"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
