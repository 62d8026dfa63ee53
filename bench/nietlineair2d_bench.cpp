// Times the geometric non-linear 2D run (every pass sets the system up again and solves
// it) on a plane frame of bays × storeys under gravity and wind, through the road's
// calculation step. Prints the passes, the equations and the peak memory of the run.
//
//   bench/nietlineair2d_bench --benchmark_filter='NietLineair2D/vakken:20/lagen:20'

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/raamwerken.h"
#include "calculation/nietlineairstatisch2d.h"
#include "core/instellingen.h"
#include "core/shell.h"

namespace {

void BM_NietLineair2D(benchmark::State& state) {
  Model m = bench::Raamwerk2D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  m.GeometrischNietLineair2D = true;
  StilleShell shell;
  Instellingen instellingen;
  instellingen.GeluidBoodschap = false;
  AfbreekVlag vlag;
  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = (std::filesystem::temp_directory_path() / "kv_nietlineair2d_bench.kvu").string();
  const RekenKader k{opdracht, instellingen, shell, vlag};
  int passen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NietLineairStatisch2D weg;
    if (!weg.Voorbereiden(m, k)) state.SkipWithError("echo failed");
    bench::WisPiek();
    state.ResumeTiming();
    if (!weg.Bereken(k)) state.SkipWithError("calculation failed");
    passen = weg.Staat().IteratieTeller;
  }
  std::filesystem::remove(opdracht.UitvoerFile);
  state.counters["passen"] = passen;
  state.counters["vergelijkingen"] = 3.0 * m.AantalKnopen;
  state.counters["piek_MB"] = bench::PiekGeheugenMB();
}

}  // namespace

BENCHMARK(BM_NietLineair2D)
    ->Name("NietLineair2D")
    ->Args({5, 5})
    ->Args({20, 20})
    ->Args({50, 40})
    ->ArgNames({"vakken", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
