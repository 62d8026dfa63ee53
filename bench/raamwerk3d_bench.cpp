// Times one linear 3D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular space frames of
// nx × ny bays and a number of storeys, with fixed bases, self weight, a distributed load
// on every beam and a horizontal load per storey. Prints the equations, the half band
// width, the band terms and the peak memory of the process.
//
//   bench/raamwerk3d_bench --benchmark_filter='Raamwerk3D/20/20/20'

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/model.h"
#include "core/shell.h"
#include "solver3d/berekening3d.h"

namespace {

/// nx × ny bays (6 m × 5 m) and `lagen` storeys (3.5 m); nodes numbered storey by storey.
/// Steel columns and beams [kN, m].
Model Raamwerk3D(int nx, int ny, int lagen) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtRichting = 'Z';
  m.ZwaartekrachtPositief = false;
  m.AantalBasisBelastingen = 2;
  const int kx = nx + 1, ky = ny + 1, kz = lagen + 1;
  m.AantalKnopen = kx * ky * kz;
  auto nr = [&](int i, int j, int k) { return 1 + i + kx * (j + ky * k); };
  m.KnoopCoordinaten.resize(m.AantalKnopen);
  for (int k = 0; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) m.KnoopCoordinaten[nr(i, j, k) - 1] = {6.0 * i, 5.0 * j, 3.5 * k};
  auto staaf = [&](int a, int b, double A, double It, double Iy, double Iz) {
    m.StaafKnopen.push_back({a, b});
    std::vector<double> se(14, 0.0);
    se[0] = 2.1e8, se[1] = 8.1e7, se[2] = A, se[3] = It, se[4] = Iy, se[5] = Iz, se[7] = 7850;
    m.StEig.SE.push_back(se);
    m.StEig.WelvingZijde.push_back('B');
    m.Scharniercodes3D.push_back({'V', 'V'});
  };
  for (int k = 0; k < lagen; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) staaf(nr(i, j, k), nr(i, j, k + 1), 1.6e-2, 2.0e-6, 2.5e-4, 8.6e-5);
  const int eersteLigger = static_cast<int>(m.StaafKnopen.size()) + 1;
  for (int k = 1; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) {
        if (i + 1 < kx) staaf(nr(i, j, k), nr(i + 1, j, k), 8.4e-3, 4.0e-7, 2.3e-4, 1.3e-5);
        if (j + 1 < ky) staaf(nr(i, j, k), nr(i, j + 1, k), 8.4e-3, 4.0e-7, 2.3e-4, 1.3e-5);
      }
  m.AantalStaven = static_cast<int>(m.StaafKnopen.size());
  m.Excentriciteiten.assign(m.AantalStaven, std::vector<double>(6, 0.0));
  m.Opleggingen.assign(m.AantalKnopen + 1, std::vector<double>(6, VrijeWaarde));
  for (int j = 0; j < ky; ++j)
    for (int i = 0; i < kx; ++i) m.Opleggingen[nr(i, j, 0)] = {0, 0, 0, 0, 0, 0};
  m.KnoopBelastingen.assign(3, std::vector<double>(6 * m.AantalKnopen + 1, 0.0));
  for (int k = 1; k < kz; ++k) m.KnoopBelastingen[1][6 * (nr(0, 0, k) - 1)] = 10.0;
  auto& V = m.VerdeeldeBelastingen3D;
  V.staafbelX.assign(2, std::vector<belasttypeX>(m.AantalStaven + 1));
  V.staafbelY.assign(2, std::vector<belasttypeY>(m.AantalStaven + 1));
  V.staafbelZ.assign(2, std::vector<belasttypeZ>(m.AantalStaven + 1));
  V.StaafBel3DGlobaal.assign(2, std::vector<bool>(m.AantalStaven + 1, true));
  for (int b = eersteLigger; b <= m.AantalStaven; ++b) V.staafbelZ[0][b - 1] = {-15, -15};
  m.AantalPuntlasten3D.assign(2, {0, 0, 0});
  return m;
}

double PiekGeheugenMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

void BM_Raamwerk3D(benchmark::State& state) {
  const Model m = Raamwerk3D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                             static_cast<int>(state.range(2)));
  StilleShell shell;
  RekenOpties opties;
  Resultaten3D r;
  for (auto _ : state) {
    if (!BerekenConstructie3D(m, opties, shell, r)) state.SkipWithError("calculation failed");
    benchmark::DoNotOptimize(r.Verplaatsingen3D.data());
  }
  state.counters["vergelijkingen"] = 6.0 * m.AantalKnopen;
  state.counters["halve_band"] = r.HalveBandBreedte3D;
  state.counters["bandtermen"] = static_cast<double>(r.GrootteBandMatrix);
  state.counters["piek_MB"] = PiekGeheugenMB();
}

}  // namespace

BENCHMARK(BM_Raamwerk3D)
    ->Name("Raamwerk3D")
    ->Args({2, 2, 3})
    ->Args({5, 5, 10})
    ->Args({10, 10, 10})
    ->Args({20, 20, 20})
    ->ArgNames({"nx", "ny", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
