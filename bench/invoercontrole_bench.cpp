// Times the input check before a calculation on large frames, 2D and 3D, without
// eccentric connections (the common case). The time per bar should stay flat as the
// number of bars grows: a check that asks something of the whole model for every bar
// shows here as a time per bar that grows with the count.
//
//   bench/invoercontrole_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "bench/raamwerken.h"
#include "checks/controleinvoer2d.h"
#include "checks/controleinvoer3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"

namespace {

template <class Controle>
void Meet(benchmark::State& state, const Model& m, Controle controle) {
  const Instellingen instellingen;
  for (auto _ : state) {
    OpnameShell shell;
    const InvoerControle uit = controle(m, instellingen, shell);
    benchmark::DoNotOptimize(uit.Fout);
  }
  state.counters["staven"] = m.AantalStaven;
  state.counters["s_per_staaf"] = benchmark::Counter(
      m.AantalStaven, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// 2D: `vakken` bays of ten storeys (about 20 bars a bay).
void BM_Controle2D(benchmark::State& state) {
  const Model m = bench::Raamwerk2D(static_cast<int>(state.range(0)), 10);
  Meet(state, m, [](const Model& mm, const Instellingen& i, Shell& s) { return ControleInvoer2D(mm, i, s); });
}

/// 3D: n × n bays of ten storeys.
void BM_Controle3D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Model m = bench::Raamwerk3D(n, n, 10);
  Meet(state, m, [](const Model& mm, const Instellingen& i, Shell& s) { return ControleInvoer3D(mm, i, s); });
}

}  // namespace

BENCHMARK(BM_Controle2D)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Controle3D)->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
