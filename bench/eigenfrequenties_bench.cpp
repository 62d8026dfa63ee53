// Times the lowest ten natural frequencies of the regular space frames of the static
// benchmark (raamwerk3d_bench.cpp: columns × columns on a number of storeys, fixed bases,
// steel members with their mass), consistent mass, with the storage of K chosen as the
// analysis chooses it and with the band forced, against one linear static run of the same
// frame on the band and one on the path the program chooses (the eigen run on its chosen
// path and that static run: the best of three each). Prints the equations, the path
// chosen (0 dense, 1 Lanczos on the band, 2 Lanczos on the sparse factor), the Lanczos
// steps, the Sturm count, the seconds of the runs, the ratios of the eigen run to either
// static one and of the forced band to the choice, and the peak memory of either eigen
// analysis; then the analysis as the frequency road runs it, on the division of the bars
// in which the ten frequencies converge (eigenanalysis/eigendeling.h): its seconds, the
// ratio to the single run on the chosen path, the most elements of one bar and the highest
// frequency against that of one element per bar.
//
//   bench/eigenfrequenties_bench --benchmark_filter='Eigen3D/kolommen:21/lagen:20'
//
// EigenGeheugen3D: one eigen analysis on the path the program chooses, its peak of
// resident memory above what the process held before it (extra_MB) and of the whole
// process (piek_MB), against the memory the analysis counted on (geschat_MB).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "dynamics/eigenfrequenties.h"
#include "eigenanalysis/eigendeling.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"

namespace {

using bench::KortsteTijd;
using bench::PiekGeheugenMB;
using bench::Raamwerk3D;
using bench::WisPiek;

void BM_Eigen3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.StatischeBerekening3D = false;
  StilleShell shell;
  RekenOpties opties;
  double tStatisch = 0, tGekozen = 0, tEigen = 0, tBand = 0, piek = 0, piekBand = 0;
  std::unique_ptr<EigenResultaten> r, verdeeld;
  double tVerdeeld = 0;
  auto eigen = [&](std::optional<StelselOpslag> opslag, double& t, double& p) {
    WisPiek();
    const auto begin = std::chrono::steady_clock::now();
    const auto stelsel = BouwStijfheidsStelsel3D(m, opties, shell);
    EigenOpdracht opdracht;
    opdracht.aantal = 10;
    opdracht.opslag = opslag;
    auto uit = BerekenEigenfrequenties(m, *stelsel, opdracht, RekenMeldingen::Voor(shell, opties));
    t = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    p = PiekGeheugenMB();
    return uit;
  };
  for (auto _ : state) {
    StelselOpties band;
    band.opslag = StelselOpslag::Band;
    Resultaten3D statisch;
    auto begin = std::chrono::steady_clock::now();
    if (!BerekenConstructie3D(m, opties, shell, statisch, band)) state.SkipWithError("static run failed");
    tStatisch = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    statisch = Resultaten3D{};
    // The static run as the program chooses its path: the best of three.
    tGekozen = KortsteTijd(3, [&] {
      Resultaten3D gekozen;
      if (!BerekenConstructie3D(m, opties, shell, gekozen)) state.SkipWithError("static run failed");
    });
    // The eigen run on the chosen path, also the best of three.
    for (int ronde = 0; ronde < 3; ++ronde) {
      double t = 0, p = 0;
      r = eigen(std::nullopt, t, p);
      if (!r) state.SkipWithError("eigen analysis failed");
      tEigen = ronde == 0 ? t : std::min(tEigen, t);
      piek = std::max(piek, p);
    }
    if (!eigen(StelselOpslag::Band, tBand, piekBand)) state.SkipWithError("eigen analysis on the band failed");
    // The converged analysis of the road.
    begin = std::chrono::steady_clock::now();
    EigenOpdracht opdracht;
    opdracht.aantal = 10;
    verdeeld = BerekenEigenfrequentiesVerdeeld(m, opdracht, 10, opties, shell);
    tVerdeeld = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (!verdeeld) state.SkipWithError("converged eigen analysis failed");
  }
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["pad"] = !r || r->dicht ? 0 : r->ijl ? 2 : 1;
  state.counters["stappen"] = r ? static_cast<double>(r->iteraties) : 0;
  state.counters["sturm"] = r ? static_cast<double>(r->sturmAantal) : 0;
  state.counters["t_statisch"] = tStatisch;
  state.counters["t_eigen"] = tEigen;
  state.counters["t_eigen_band"] = tBand;
  state.counters["eigen_per_statisch"] = tEigen / tStatisch;
  state.counters["t_statisch_gekozen"] = tGekozen;
  state.counters["eigen_per_gekozen"] = tEigen / tGekozen;
  state.counters["band_per_eigen"] = tBand / tEigen;
  state.counters["piek_MB"] = piek;
  state.counters["piek_band_MB"] = piekBand;
  state.counters["t_verdeeld"] = tVerdeeld;
  state.counters["verdeeld_per_eigen"] = tVerdeeld / tEigen;
  state.counters["delen"] = verdeeld ? verdeeld->grootsteDeling : 0;
  state.counters["f10_verdeeld_per_eigen"] = r && verdeeld ? verdeeld->Omega(10) / r->Omega(10) : 0;
}

void BM_EigenGeheugen3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.StatischeBerekening3D = false;
  StilleShell shell;
  RekenOpties opties;
  double voor = 0, piek = 0, geschat = 0;
  bool ijl = false;
  for (auto _ : state) {
    const auto stelsel = BouwStijfheidsStelsel3D(m, opties, shell);
    EigenOpdracht opdracht;
    opdracht.aantal = 10;
    WisPiek();
    voor = bench::StatusMB("VmRSS:");
    std::unique_ptr<EigenResultaten> r;
    try {
      r = BerekenEigenfrequenties(m, *stelsel, opdracht, RekenMeldingen::Voor(shell, opties));
    } catch (const std::exception& e) {  // refused (too little memory: text 563)
      state.SkipWithError(e.what());
    }
    piek = PiekGeheugenMB();
    if (!r && !state.error_occurred()) state.SkipWithError("eigen analysis failed");
    geschat = r ? static_cast<double>(r->geschatGeheugen) / (1 << 20) : 0;
    ijl = r && r->ijl;
  }
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["ijl"] = ijl;
  state.counters["piek_MB"] = piek;
  state.counters["extra_MB"] = piek - voor;
  state.counters["geschat_MB"] = geschat;
  state.counters["geschat_per_extra"] = piek > voor ? geschat / (piek - voor) : 0;
}

}  // namespace

BENCHMARK(BM_EigenGeheugen3D)
    ->Name("EigenGeheugen3D")
    ->Args({11, 10})
    ->Args({21, 20})
    ->Args({26, 25})
    ->ArgNames({"kolommen", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// Columns × columns × storeys (21 × 21 × 20 is the frame of 20 × 20 × 20 bays).
BENCHMARK(BM_Eigen3D)
    ->Name("Eigen3D")
    ->Args({6, 4})
    ->Args({11, 10})
    ->Args({21, 20})
    ->ArgNames({"kolommen", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
