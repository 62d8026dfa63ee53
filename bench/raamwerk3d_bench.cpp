// Times one linear 3D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular space frames of
// columns × columns on a number of storeys, with fixed bases, self weight, a distributed
// load on every beam and a horizontal load per storey. Prints the degrees of freedom, the
// half band width, the path taken (0 band, 1 sparse), the factorisation's memory, the
// seconds of each step and the peak memory of the run. `pad`: 0 as the program chooses,
// 1 band, 2 sparse, 3 sparse on one thread (the reference of a single-thread sparse
// Cholesky). Vergelijk3D runs band and sparse on the same frame and prints their ratio.
//
//   bench/raamwerk3d_bench --benchmark_filter='Raamwerk3D/kolommen:21/.*/lagen:40'

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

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

/// Starts a new peak of the resident memory of the process.
void WisPiek() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The peak of the resident memory since WisPiek [MB].
double PiekGeheugenMB() {
  std::ifstream f("/proc/self/status");
  std::string regel;
  while (std::getline(f, regel))
    if (regel.rfind("VmHWM:", 0) == 0) return std::stod(regel.substr(6)) / 1024.0;
  return 0;
}

StelselOpties Pad(int pad) {
  StelselOpties o;
  if (pad == 1) o.opslag = StelselOpslag::Band;
  if (pad >= 2) o.opslag = StelselOpslag::Ijl;
  if (pad == 3) o.draden = 1;
  return o;
}

void Tellers(benchmark::State& state, const Model& m, const Resultaten3D& r) {
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["halve_band"] = r.HalveBandBreedte3D;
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

void BM_Raamwerk3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  RekenOpties opties;
  Resultaten3D r;
  for (auto _ : state) {
    state.PauseTiming();
    r = Resultaten3D{};
    WisPiek();
    state.ResumeTiming();
    if (!BerekenConstructie3D(m, opties, shell, r, Pad(static_cast<int>(state.range(2)))))
      state.SkipWithError("calculation failed");
    benchmark::DoNotOptimize(r.Verplaatsingen3D.data());
  }
  Tellers(state, m, r);
}

/// Band and sparse on the same frame: seconds of each run and band / sparse.
void BM_Vergelijk3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  double t[2] = {0, 0};
  for (auto _ : state)
    for (int pad = 1; pad <= 2; ++pad) {
      Resultaten3D r;
      const auto begin = std::chrono::steady_clock::now();
      if (!BerekenConstructie3D(m, RekenOpties{}, shell, r, Pad(pad)))
        state.SkipWithError("calculation failed");
      t[pad - 1] = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["t_band"] = t[0];
  state.counters["t_ijl"] = t[1];
  state.counters["band_per_ijl"] = t[0] / t[1];
}

}  // namespace

// Columns × columns × storeys, path.
BENCHMARK(BM_Raamwerk3D)
    ->Name("Raamwerk3D")
    ->ArgsProduct({{10}, {4, 16}, {0}})
    ->Args({12, 21, 0})
    ->Args({12, 21, 3})
    ->Args({17, 32, 0})
    ->Args({17, 32, 2})
    ->Args({17, 32, 3})
    ->Args({21, 40, 0})
    ->Args({21, 40, 1})
    ->Args({21, 40, 3})
    ->Args({41, 10, 0})
    ->Args({41, 10, 3})
    ->ArgNames({"kolommen", "lagen", "pad"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK(BM_Vergelijk3D)
    ->Name("Vergelijk3D")
    ->Args({10, 16})
    ->Args({12, 21})
    ->Args({17, 32})
    ->Args({21, 40})
    ->ArgNames({"kolommen", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
