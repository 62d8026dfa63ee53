// Times the earthquake road on the regular space frames of the static benchmark
// (raamwerk3d_bench.cpp: bays × bays on a number of storeys, fixed bases, steel members
// with their mass), consistent mass, ground B type 1, agR 2 m/s²: the modes (all of them
// within the dense limit, else until 90 % of the mass moves or the mode limit), the modal
// response, the member forces and their combination, the static run and the report.
// Prints the modes combined, the percentage of the mass reached per direction and the
// seconds.
//
//   bench/aardbeving_bench --benchmark_filter='Aardbeving3D/vakken:10/lagen:10'

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/raamwerken.h"
#include "calculation/berekeningsweg.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "earthquake/modaal.h"
#include "model/model.h"

namespace {

void BM_Aardbeving3D(benchmark::State& state) {
  const int vakken = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Model m = bench::Raamwerk3D(vakken, vakken, lagen);
  TAardbeving& a = m.Aardbeving;
  a.Ingeschakeld = true;
  a.BodemType = 'B', a.SpectrumType = 1, a.GedragsFactor = 1.5, a.ImportanceFactor = 1, a.PiekVersnelling_agR = 2;
  a.OnderGrensFactor = 0.2, a.AantalEigenModes = 10;
  a.SpectrumType1 = SpectrumType1EN1998, a.SpectrumType2 = SpectrumType2EN1998;
  StilleShell shell;
  Instellingen in;
  in.RTFUitvoer = false;
  const std::string pad = (std::filesystem::temp_directory_path() / "aardbeving_bench.k3u").string();
  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = pad;
  std::shared_ptr<const AardbevingResultaten> r;
  double t = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const BerekeningsUitkomst u = Berekeningsweg().VoerUit(m, opdracht, in, shell);
    t = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (u.Afloop != BerekeningsAfloop::Gereed) state.SkipWithError("earthquake road failed");
    r = u.Resultaten.Aardbeving;
  }
  std::filesystem::remove(pad);
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["modes"] = r ? r->AantalModes : 0;
  for (int d = 0; d < 3; ++d) state.counters[std::string("procent_") + "XYZ"[d]] = r ? r->Percentage[static_cast<std::size_t>(d)] : 0;
  state.counters["t"] = t;
}

}  // namespace

BENCHMARK(BM_Aardbeving3D)
    ->ArgsProduct({{2, 5, 10}, {3, 10}})
    ->ArgNames({"vakken", "lagen"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_MAIN();
