// Times the 3D design optimisation with recalculation on regular space frames (columns
// and beams of bench/raamwerken.h, all members marked, the elastic check against
// ±235 N/mm²) with a design list of 40 I sections stepping by 8 % in W: the first run,
// then the passes of adjustment and calculation. Prints the members, the passes and the
// members changed.
//
//   bench/ontwerpoptie3d_bench --benchmark_filter='Ontwerp3D/.*'

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/raamwerken.h"
#include "calculation/ontwerpoptie3d.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "solver3d/berekening3d.h"
#include "texts/rekenmeldingen.h"

namespace {

Model Ontwerpmodel(int nx, int ny, int lagen) {
  Model m = bench::Raamwerk3D(nx, ny, lagen);
  m.StatischeBerekening3D = true;
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = true;
  TOntwerpOptie& o = m.OntwerpOptie;
  o.Ingeschakeld = o.Herberekening = o.OokKleiner = true;
  o.Aantal = 40;
  o.Beschrijving.assign(41, "");
  o.Eigenschappen3D.assign(41, {});
  o.Actief.assign(41, true);
  for (int e = 1; e <= 40; ++e) {
    const double f = std::pow(1.08, e - 1), W = 100e-6 * f, A = 14e-4 * std::pow(f, 0.6);
    const double Iy = 1000e-8 * std::pow(f, 1.4), Iz = 0.1 * Iy, It = 0.01 * Iy;
    o.Beschrijving[e] = "I" + std::to_string(e);
    o.Eigenschappen3D[e] = {A, It, 0, Iy, Iz, W, W, 0.15 * W, 0.15 * W, It / 0.01, 1.12, 1.5};
  }
  const auto n = static_cast<std::size_t>(m.AantalStaven);
  m.StEig.WeerstandsMom3D.assign(n, {});
  m.StEig.MaxMinSpanningen3D.assign(n, {235, -235});
  for (std::size_t b = 0; b < n; ++b) {
    const double Iy = m.StEig.SE[b][4], Iz = m.StEig.SE[b][5];
    m.StEig.WeerstandsMom3D[b] = {Iy / 0.15, Iy / 0.15, Iz / 0.08, Iz / 0.08, m.StEig.SE[b][3] / 0.01};
  }
  m.StEig.AanTePassenBijOntwerpoptie.assign(n + 1, true);
  m.KnikEnKip2D.KnikInVlakVerhouding.assign(n, 1.0);
  m.KnikEnKip2D.KnikUitVlakVerhouding.assign(n, 1.0);
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

void Ontwerp3D(benchmark::State& state) {
  const Model basis = Ontwerpmodel(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)),
                                   static_cast<int>(state.range(1)));
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  OntwerpUitkomst3D u;
  int gewijzigd = 0;
  for (auto _ : state) {
    Model m = basis;
    Resultaten3D r;
    if (!BerekenConstructie3D(m, opties, shell, r)) state.SkipWithError("first run failed");
    u = OptimaliseerStaven3D(m, r, {opties, shell});
    gewijzigd = 0;
    for (const bool a : m.StEig.Aangepast) gewijzigd += a ? 1 : 0;
  }
  state.counters["staven"] = basis.AantalStaven;
  state.counters["passen"] = u.Verslag.Passen;
  state.counters["gewijzigd"] = gewijzigd;
}
BENCHMARK(Ontwerp3D)->ArgNames({"vakken", "lagen"})->Args({3, 4})->Args({5, 6})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
