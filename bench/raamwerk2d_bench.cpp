// Times one linear 2D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular frames of bays ×
// storeys with fixed bases, a horizontal load per storey and a distributed load on every
// beam. Prints the equations, the half band width, the band terms and the peak memory of
// the process.
//
//   bench/raamwerk2d_bench --benchmark_filter='Raamwerk/50/2000'

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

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

double PiekGeheugenMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

void BM_Raamwerk(benchmark::State& state) {
  const Model m = Raamwerk(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  StilleShell shell;
  RekenOpties opties;
  Resultaten2D r;
  for (auto _ : state) {
    if (!BerekenConstructie2D(m, opties, shell, r)) state.SkipWithError("calculation failed");
    benchmark::DoNotOptimize(r.KnoopVerplaatsingen.data());
  }
  state.counters["vergelijkingen"] = 3.0 * m.AantalKnopen;
  state.counters["halve_band"] = r.HalveBandBreedte;
  state.counters["bandtermen"] = static_cast<double>(r.BandMatrixGrootte);
  state.counters["piek_MB"] = PiekGeheugenMB();
}

}  // namespace

BENCHMARK(BM_Raamwerk)
    ->Name("Raamwerk")
    ->Args({5, 10})
    ->Args({20, 100})
    ->Args({50, 200})
    ->Args({50, 2000})
    ->ArgNames({"vakken", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
