// Times the lowest ten natural frequencies of the regular space frames of the static
// benchmark (raamwerk3d_bench.cpp: columns × columns on a number of storeys, fixed bases,
// steel members with their mass), consistent mass, against one linear static run of the
// same frame on the band. Prints the equations, the path (0 dense, 1 Lanczos), the
// Lanczos steps, the Sturm count, the seconds of both and their ratio, and the peak memory
// of the eigen analysis.
//
//   bench/eigenfrequenties_bench --benchmark_filter='Eigen3D/kolommen:21/lagen:20'

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/raamwerken.h"
#include "solver3d/eigenstelsel3d.h"
#include "core/model.h"
#include "core/shell.h"
#include "dynamics/eigenfrequenties.h"
#include "solver3d/berekening3d.h"

namespace {

using bench::PiekGeheugenMB;
using bench::Raamwerk3D;
using bench::WisPiek;

void BM_Eigen3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.StatischeBerekening3D = false;
  StilleShell shell;
  RekenOpties opties;
  double tStatisch = 0, tEigen = 0, piek = 0;
  std::unique_ptr<EigenResultaten> r;
  for (auto _ : state) {
    StelselOpties band;
    band.opslag = StelselOpslag::Band;
    Resultaten3D statisch;
    auto begin = std::chrono::steady_clock::now();
    if (!BerekenConstructie3D(m, opties, shell, statisch, band)) state.SkipWithError("static run failed");
    tStatisch = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    statisch = Resultaten3D{};
    WisPiek();
    begin = std::chrono::steady_clock::now();
    const auto stelsel = BouwStijfheidsStelsel3D(m, opties, shell);
    EigenOpdracht opdracht;
    opdracht.aantal = 10;
    r = BerekenEigenfrequenties(m, *stelsel, opdracht, RekenMeldingen::Voor(shell, opties));
    tEigen = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    piek = PiekGeheugenMB();
    if (!r) state.SkipWithError("eigen analysis failed");
  }
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["pad"] = r && !r->dicht ? 1 : 0;
  state.counters["stappen"] = r ? static_cast<double>(r->iteraties) : 0;
  state.counters["sturm"] = r ? static_cast<double>(r->sturmAantal) : 0;
  state.counters["t_statisch"] = tStatisch;
  state.counters["t_eigen"] = tEigen;
  state.counters["eigen_per_statisch"] = tEigen / tStatisch;
  state.counters["piek_MB"] = piek;
}

}  // namespace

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
