// Times one linear 2D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular frames of bays ×
// storeys with fixed bases, a horizontal load per storey and a distributed load on every
// beam. Prints the equations, the half band width, the path taken (0 band, 1 sparse), the
// factorisation's memory, the seconds of each step and the peak memory of the run.
// `pad`: 0 as the program chooses, 1 band, 2 sparse, 3 as the program chooses on one
// thread (the run that pad 0 must never be much slower than, on a busy machine too:
// bench/onder_last.sh). `cpu` is the CPU time of the run over every thread. `werk_band`,
// `werk_ijl`, `draden_band` and `draden_ijl` are the counts and threads the cost model went
// by (numerics/lineairstelsel.h, KiesPad).
//
//   bench/raamwerk2d_bench --benchmark_filter='Raamwerk/vakken:50/lagen:2000'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <utility>

#include "bench/padvergelijking.h"
#include "bench/raamwerken.h"
#include "core/shell.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"

namespace {

/// Rounds of the comparison: the first run of a round pays for memory the later ones reuse.
constexpr int kRondes = 3;

/// A frame of `vakken` bays (6 m) and `lagen` storeys (3.5 m); nodes numbered storey by
/// storey, bars columns first. Steel HE-like columns and IPE-like beams [kN, m].
Model Raamwerk(int vakken, int lagen) {
  Model m = bench::Raamwerk2D(vakken, lagen);
  // Self weight in case 1 beside the beams' load; the storey loads in a case 2 of their own.
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtHoek = 270;
  m.AantalBasisBelastingen = 2;
  m.BasisBelastingTeksten = {"", "Gravity", "Wind"};
  std::swap(m.KnoopBelastingen[0], m.KnoopBelastingen[1]);
  return m;
}

using bench::PiekGeheugenMB;
using bench::WisPiek;

void Run(benchmark::State& state, const Model& m);

void BM_Raamwerk(benchmark::State& state) {
  Run(state, Raamwerk(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

/// The same on the plane grid frame bench::Rooster2D (node loads only): `piek_MB` against
/// the plain CHOLMOD of cholmodreferentie_bench (`CholmodReferentie2D`).
void BM_Rooster2D(benchmark::State& state) {
  Run(state, bench::Rooster2D(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

/// One static run of `m` on the path state.range(2), with its counters.
void Run(benchmark::State& state, const Model& m) {
  StilleShell shell;
  RekenOpties opties;
  StelselOpties stelsel;
  if (state.range(2) == 1) stelsel.opslag = StelselOpslag::Band;
  if (state.range(2) == 2) stelsel.opslag = StelselOpslag::Ijl;
  if (state.range(2) == 3) stelsel.draden = 1;
  Resultaten2D r;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r = Resultaten2D{};
    WisPiek();
    state.ResumeTiming();
    const double begin = bench::ProcesTijd();
    if (!BerekenConstructie2D(m, opties, shell, r, stelsel)) state.SkipWithError("calculation failed");
    cpu = bench::ProcesTijd() - begin;
    benchmark::DoNotOptimize(r.KnoopVerplaatsingen.data());
  }
  state.counters["cpu"] = cpu;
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
  state.counters["s_band"] = r.Tijden.schattingBand;
  state.counters["s_ijl"] = r.Tijden.schattingIjl;
  state.counters["werk_band"] = r.Tijden.werkBand;
  state.counters["werk_ijl"] = r.Tijden.werkIjl;
  state.counters["draden_band"] = r.Tijden.dradenBand;
  state.counters["draden_ijl"] = r.Tijden.dradenIjl;
  state.counters["piek_MB"] = PiekGeheugenMB();
}

/// Both paths once on a small frame.
void Opwarmen(StilleShell& shell) {
  const Model m = Raamwerk(4, 6);
  for (int pad = 1; pad <= 2; ++pad) {
    StelselOpties stelsel;
    stelsel.opslag = pad == 1 ? StelselOpslag::Band : StelselOpslag::Ijl;
    Resultaten2D r;
    BerekenConstructie2D(m, RekenOpties{}, shell, r, stelsel);
  }
}

/// The program's choice, band and sparse on the same frame, each run three times in turn
/// after both paths on a small frame (so that the libraries and their threads are up); the
/// counters of bench::VergelijkPaden.
void BM_Vergelijk2D(benchmark::State& state) {
  const Model m = Raamwerk(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  StilleShell shell;
  Opwarmen(shell);
  bench::VergelijkPaden<Resultaten2D>(
      state, kRondes,
      [&](int pad, Resultaten2D& r) {
        StelselOpties stelsel;
        if (pad == 1) stelsel.opslag = StelselOpslag::Band;
        if (pad == 2) stelsel.opslag = StelselOpslag::Ijl;
        return BerekenConstructie2D(m, RekenOpties{}, shell, r, stelsel);
      },
      [](const Resultaten2D& r) -> const auto& { return r.KnoopVerplaatsingen; });
  state.counters["vergelijkingen"] = 3.0 * m.AantalKnopen;
}

}  // namespace

// Bays × storeys, path: up to 306 153 equations (50 × 2000).
BENCHMARK(BM_Raamwerk)
    ->Name("Raamwerk")
    ->Args({5, 10, 0})
    ->Args({20, 100, 0})
    ->Args({20, 100, 1})
    ->Args({20, 100, 2})
    ->Args({50, 200, 0})
    ->Args({50, 700, 0})
    ->Args({50, 700, 1})
    ->Args({50, 700, 2})
    ->Args({50, 700, 3})
    ->Args({50, 2000, 0})
    ->Args({50, 2000, 2})
    ->Args({50, 2000, 3})
    ->Args({50, 2000, 1})
    ->Args({200, 500, 1})
    ->Args({200, 500, 2})
    ->ArgNames({"vakken", "lagen", "pad"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK(BM_Rooster2D)
    ->Name("Rooster2D")
    ->ArgsProduct({{50}, {400, 2000}, {0, 3}})
    ->ArgNames({"vakken", "lagen", "pad"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// Bays × storeys: a tall strip, a wide frame (about 300 000 equations each).
BENCHMARK(BM_Vergelijk2D)
    ->Name("Vergelijk2D")
    ->Args({20, 100})
    ->Args({50, 2000})
    ->Args({200, 500})
    ->ArgNames({"vakken", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
