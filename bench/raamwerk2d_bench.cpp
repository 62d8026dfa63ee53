// Times one linear 2D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular frames of bays ×
// storeys with fixed bases, a horizontal load per storey and a distributed load on every
// beam. Prints the equations, the half band width, the path taken (0 band, 1 sparse), the
// factorisation's memory, the seconds of each step and the peak memory of the run.
// `pad`: 0 as the program chooses, 1 band, 2 sparse.
//
//   bench/raamwerk2d_bench --benchmark_filter='Raamwerk/vakken:50/lagen:2000'

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/raamwerken.h"
#include "core/model.h"
#include "core/shell.h"
#include "solver2d/berekening2d.h"

namespace {

/// A frame of `vakken` bays (6 m) and `lagen` storeys (3.5 m); nodes numbered storey by
/// storey, bars columns first. Steel HE-like columns and IPE-like beams [kN, m].
Model Raamwerk(int vakken, int lagen) {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtHoek = 270;
  m.AantalBasisBelastingen = 2;
  const int nx = vakken + 1, ny = lagen + 1;
  m.AantalKnopen = nx * ny;
  auto nr = [&](int i, int j) { return 1 + j * nx + i; };
  m.KnoopCoordinaten.resize(m.AantalKnopen);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.KnoopCoordinaten[nr(i, j) - 1] = {6.0 * i, 3.5 * j};
  auto staaf = [&](int a, int b, double A, double I) {
    m.StaafKnopen.push_back({a, b});
    std::vector<double> se(12, 0.0);
    se[0] = 2.1e8, se[1] = A, se[2] = I, se[3] = 7850;
    m.StEig.SE.push_back(se);
    TStaafAansluitingen s;
    s.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.push_back(s);
  };
  for (int j = 0; j < lagen; ++j)
    for (int i = 0; i < nx; ++i) staaf(nr(i, j), nr(i, j + 1), 1.6e-2, 2.5e-4);
  for (int j = 1; j < ny; ++j)
    for (int i = 0; i < vakken; ++i) staaf(nr(i, j), nr(i + 1, j), 8.4e-3, 2.3e-4);
  m.AantalStaven = static_cast<int>(m.StaafKnopen.size());
  m.StEig.PrismatischeStaaf.assign(m.AantalStaven + 1, true);
  m.Opleggingen.assign(m.AantalKnopen + 1, std::vector<double>(3, VrijeWaarde));
  for (int i = 0; i < nx; ++i) m.Opleggingen[nr(i, 0)] = {0, 0, 0};
  m.RolOplegging.assign(m.AantalKnopen + 1, false);
  m.RolHoek.assign(m.AantalKnopen + 1, 0.0);
  m.KnoopBelastingen.assign(3, std::vector<double>(3 * m.AantalKnopen + 1, 0.0));
  for (int j = 1; j < ny; ++j) m.KnoopBelastingen[1][3 * (nr(0, j) - 1)] = 10.0;
  m.StaafVerdeeldeBelastingen.resize(3);
  m.AantalVerdeeldeBelastingen.assign(3, 0);
  auto& q = m.StaafVerdeeldeBelastingen[0];
  for (int b = lagen * nx + 1; b <= m.AantalStaven; ++b) {
    q.QQSN.push_back(b), q.Q1.push_back(15), q.Q2.push_back(15), q.HQ.push_back(270),
        q.HQGlobaal.push_back(true);
    ++m.AantalVerdeeldeBelastingen[0];
  }
  return m;
}

using bench::PiekGeheugenMB;
using bench::WisPiek;

void BM_Raamwerk(benchmark::State& state) {
  const Model m = Raamwerk(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  StilleShell shell;
  RekenOpties opties;
  StelselOpties stelsel;
  if (state.range(2) == 1) stelsel.opslag = StelselOpslag::Band;
  if (state.range(2) == 2) stelsel.opslag = StelselOpslag::Ijl;
  Resultaten2D r;
  for (auto _ : state) {
    state.PauseTiming();
    r = Resultaten2D{};
    WisPiek();
    state.ResumeTiming();
    if (!BerekenConstructie2D(m, opties, shell, r, stelsel)) state.SkipWithError("calculation failed");
    benchmark::DoNotOptimize(r.KnoopVerplaatsingen.data());
  }
  state.counters["vergelijkingen"] = 3.0 * m.AantalKnopen;
  state.counters["halve_band"] = r.HalveBandBreedte;
  state.counters["pad"] = r.Opslag == StelselOpslag::Ijl ? 1 : 0;
  state.counters["factor_MB"] = static_cast<double>(r.FactorGeheugen) / (1 << 20);
  state.counters["t_hernum"] = r.Tijden.hernummeren;
  state.counters["t_reserv"] = r.Tijden.reserveren;
  state.counters["t_assem"] = r.Tijden.assembleren;
  state.counters["t_factor"] = r.Tijden.factoriseren;
  state.counters["t_subst"] = r.Tijden.substitueren;
  state.counters["t_eindkr"] = r.Tijden.eindkrachten;
  state.counters["piek_MB"] = PiekGeheugenMB();
}

}  // namespace

// Bays × storeys, path: up to 306 153 equations (50 × 2000).
BENCHMARK(BM_Raamwerk)
    ->Name("Raamwerk")
    ->Args({5, 10, 0})
    ->Args({20, 100, 0})
    ->Args({50, 200, 0})
    ->Args({50, 700, 0})
    ->Args({50, 700, 2})
    ->Args({50, 2000, 0})
    ->Args({50, 2000, 2})
    ->ArgNames({"vakken", "lagen", "pad"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
