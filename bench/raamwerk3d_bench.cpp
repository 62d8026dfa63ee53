// Times one linear 3D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular space frames of
// columns × columns on a number of storeys, with fixed bases, self weight, a distributed
// load on every beam and a horizontal load per storey. Prints the degrees of freedom, the
// half band width, the path taken (0 band, 1 sparse), the factorisation's memory, the
// seconds of each step and the peak memory of the run. `pad`: 0 as the program chooses,
// 1 band, 2 sparse, 3 sparse on one thread (the reference of a single-thread sparse
// Cholesky), 4 sparse on four threads whatever the load (what the thread choice forgoes), 5
// the same with a stop request to watch (the factorisation on a thread of its own, as the
// program runs it; bench/onder_adresruimtegrens.sh runs it under address-space limits). Vergelijk3D runs band and sparse on the same frame and prints their ratio.
// `cpu` is the CPU time of the run over every thread (compare it on a busy machine, where
// the wall time depends on the others), `piek_per_factor` the peak memory against the
// factorisation's memory.
//
// `werk_band` and `werk_ijl` are the counts the cost model goes by (the band's multiply-adds,
// the sparse factor's operations), `draden_band` and `draden_ijl` the threads it counted on.
// The tall frame `kolommen:21/lagen:80` (214 k equations, a band of 4.5 GB) is the one whose
// band the cost model once chose; its `pad:1` takes minutes.
//
//   bench/raamwerk3d_bench --benchmark_filter='Raamwerk3D/kolommen:21/.*/lagen:40'

#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "bench/padvergelijking.h"
#include "bench/raamwerken.h"
#include "core/shell.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "texts/rekenmeldingen.h"

namespace {

/// Rounds of the comparison: the first run of a round pays for memory the later ones reuse.
constexpr int kRondes = 3;

using bench::PiekGeheugenMB;
using bench::Raamwerk3D;
using bench::WisPiek;

StelselOpties Pad(int pad) {
  StelselOpties o;
  if (pad == 1) o.opslag = StelselOpslag::Band;
  if (pad >= 2) o.opslag = StelselOpslag::Ijl;
  if (pad == 3) o.draden = 1;
  if (pad == 4) o.draden = 4;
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
  state.counters["s_band"] = r.Tijden.schattingBand;
  state.counters["s_ijl"] = r.Tijden.schattingIjl;
  state.counters["werk_band"] = r.Tijden.werkBand;
  state.counters["werk_ijl"] = r.Tijden.werkIjl;
  state.counters["draden_band"] = r.Tijden.dradenBand;
  state.counters["draden_ijl"] = r.Tijden.dradenIjl;
  state.counters["piek_MB"] = PiekGeheugenMB();
}

/// Address space taken beside the run [MB] where KV_BENCH_ADRESRUIMTE_MB gives it (reserved,
/// never touched): what the program's window libraries take beside a calculation, for the
/// runs under an address-space limit.
void ReserveerAdresruimte() {
  static const bool eenmaal = [] {
    const char* mb = std::getenv("KV_BENCH_ADRESRUIMTE_MB");
    if (mb && std::atol(mb) > 0)
      mmap(nullptr, static_cast<std::size_t>(std::atol(mb)) << 20, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
           -1, 0);
    return true;
  }();
  (void)eenmaal;
}

/// One static run of `m` on the path `pad` (5: the sparse factor on four threads with a stop
/// request, as a calculation of the program runs it), with its counters.
void Run(benchmark::State& state, const Model& m, int pad) {
  ReserveerAdresruimte();
  StilleShell shell;
  RekenOpties opties;
  AfbreekVlag stop;
  if (pad == 5) opties.afbreken = &stop;
  Resultaten3D r;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r = Resultaten3D{};
    WisPiek();
    state.ResumeTiming();
    const double begin = bench::ProcesTijd();
    if (!BerekenConstructie3D(m, opties, shell, r, Pad(pad == 5 ? 4 : pad))) state.SkipWithError("calculation failed");
    cpu = bench::ProcesTijd() - begin;
    benchmark::DoNotOptimize(r.Verplaatsingen3D.data());
  }
  Tellers(state, m, r);
  state.counters["cpu"] = cpu;
  state.counters["piek_per_factor"] = r.FactorGeheugen ? state.counters["piek_MB"] * (1 << 20) / static_cast<double>(r.FactorGeheugen) : 0;
}

void BM_Raamwerk3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  Run(state, m, static_cast<int>(state.range(2)));
}

/// The same on the grid frame bench::Rooster3D(kolommen, kolommen, lagen).
void BM_Rooster3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Run(state, bench::Rooster3D(kolommen, kolommen, lagen), static_cast<int>(state.range(2)));
}
/// Both paths once on a small frame.
void Opwarmen(StilleShell& shell) {
  const Model m = Raamwerk3D(3, 3, 4);
  for (int pad = 1; pad <= 2; ++pad) {
    Resultaten3D r;
    BerekenConstructie3D(m, RekenOpties{}, shell, r, Pad(pad));
  }
}

/// The program's choice, band and sparse on the same frame, each run three times in turn
/// after both paths on a small frame (so that the libraries and their threads are up); the
/// counters of bench::VergelijkPaden.
void BM_Vergelijk3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  Opwarmen(shell);
  bench::VergelijkPaden<Resultaten3D>(
      state, kRondes,
      [&](int pad, Resultaten3D& r) { return BerekenConstructie3D(m, RekenOpties{}, shell, r, Pad(pad)); },
      [](const Resultaten3D& r) -> const auto& { return r.Verplaatsingen3D; });
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
}

}  // namespace

// Columns × columns × storeys, path.
BENCHMARK(BM_Raamwerk3D)
    ->Name("Raamwerk3D")
    ->ArgsProduct({{10}, {4, 16}, {0}})
    ->Args({10, 16, 1})
    ->Args({17, 32, 1})
    ->Args({41, 10, 1})
    ->Args({12, 21, 0})
    ->Args({12, 21, 3})
    ->Args({17, 32, 0})
    ->Args({17, 32, 2})
    ->Args({17, 32, 3})
    ->Args({21, 40, 0})
    ->Args({21, 40, 1})
    ->Args({21, 40, 3})
    ->Args({21, 40, 4})
    ->Args({21, 40, 5})
    ->Args({17, 32, 4})
    ->Args({41, 10, 0})
    ->Args({41, 10, 3})
    ->Args({12, 21, 1})
    ->Args({21, 80, 0})
    ->Args({21, 80, 1})
    ->Args({21, 80, 3})
    ->ArgNames({"kolommen", "lagen", "pad"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The grid frames of 18 k, 55 k and 106 k equations.
BENCHMARK(BM_Rooster3D)
    ->Name("Rooster3D")
    ->ArgsProduct({{12}, {21}, {0, 3}})
    ->ArgsProduct({{17}, {32}, {0, 3, 4}})
    ->ArgsProduct({{21}, {40}, {0, 3, 4}})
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
    ->Args({41, 10})
    ->ArgNames({"kolommen", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
