// Times one linear 3D static run (renumbering, load realisation, assembly, factorisation,
// substitution, equilibrium check, end forces, reactions) on regular space frames of
// columns × columns on a number of storeys, with fixed bases, self weight, a distributed
// load on every beam and a horizontal load per storey. Prints the degrees of freedom, the
// half band width, the path taken (0 band, 1 sparse), the factorisation's memory, the
// seconds of each step and the peak memory of the run. `pad`: 0 as the program chooses,
// 1 band, 2 sparse, 3 sparse on one thread (the reference of a single-thread sparse
// Cholesky), 4 sparse on four threads whatever the load (what the thread choice forgoes). Vergelijk3D runs band and sparse on the same frame and prints their ratio.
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

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"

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

/// CPU seconds of the process so far (every thread).
double ProcesTijd3D() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_Raamwerk3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  RekenOpties opties;
  Resultaten3D r;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    r = Resultaten3D{};
    WisPiek();
    state.ResumeTiming();
    const double begin = ProcesTijd3D();
    if (!BerekenConstructie3D(m, opties, shell, r, Pad(static_cast<int>(state.range(2)))))
      state.SkipWithError("calculation failed");
    cpu = ProcesTijd3D() - begin;
    benchmark::DoNotOptimize(r.Verplaatsingen3D.data());
  }
  Tellers(state, m, r);
  state.counters["cpu"] = cpu;
  state.counters["piek_per_factor"] = r.FactorGeheugen ? state.counters["piek_MB"] * (1 << 20) / static_cast<double>(r.FactorGeheugen) : 0;
}

/// Both paths once on a small frame.
void Opwarmen(StilleShell& shell) {
  const Model m = Raamwerk3D(3, 3, 4);
  for (int pad = 1; pad <= 2; ++pad) {
    Resultaten3D r;
    BerekenConstructie3D(m, RekenOpties{}, shell, r, Pad(pad));
  }
}

/// The program's choice, band and sparse on the same frame, each run three times in
/// turn, the order rotating between rounds (after both paths on a small frame, so that
/// the libraries and their threads are up): the fastest seconds of each path, the seconds
/// of each path's factorisation and the cost model's estimates (band, sparse), the choice
/// (0 band, 1 sparse), its seconds against the faster of the two forced paths, and the
/// largest difference of the two paths' displacements relative to the largest one.
/// `st_band` and `st_ijl` are the fewest seconds of the steps an estimate covers
/// (assembly, factorisation, substitution) of each forced path, `a_*`, `f_*` and `sub_*`
/// those three steps of that run, `s_band_1` and `s_ijl_1` the estimates of the forced
/// runs on the threads each counted (`draden_band`, `draden_ijl`), `schatting_per_band`
/// and `schatting_per_ijl` their ratios estimate ÷ run, and `cpu_*` the fewest CPU
/// seconds of each path's runs (every thread).
void BM_Vergelijk3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  double t[3] = {0, 0, 0}, cpu[3] = {0, 0, 0}, stappen[3] = {0, 0, 0}, verschil = 0;
  double factor[2] = {0, 0}, schatting[2] = {0, 0}, eigen[2] = {0, 0};
  unsigned draden[2] = {1, 1};
  StapTijden beste[3];
  int keuze = 0;
  Opwarmen(shell);
  for (auto _ : state) {
    Resultaten3D r[3];
    for (int pad = 0; pad < 3; ++pad) t[pad] = cpu[pad] = stappen[pad] = 1e300;
    for (int ronde = 0; ronde < kRondes; ++ronde)
      for (int k = 0; k < 3; ++k) {
        const int pad = (ronde + k) % 3;
        r[pad] = Resultaten3D{};
        const auto begin = std::chrono::steady_clock::now();
        const double c0 = ProcesTijd3D();
        if (!BerekenConstructie3D(m, RekenOpties{}, shell, r[pad], Pad(pad)))
          state.SkipWithError("calculation failed");
        cpu[pad] = std::min(cpu[pad], ProcesTijd3D() - c0);
        t[pad] = std::min(t[pad], std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        const StapTijden& s = r[pad].Tijden;
        if (s.assembleren + s.factoriseren + s.substitueren < stappen[pad]) {
          stappen[pad] = s.assembleren + s.factoriseren + s.substitueren;
          beste[pad] = s;
        }
      }
    keuze = r[0].Opslag == StelselOpslag::Ijl ? 1 : 0;
    verschil = bench::RelatiefVerschil(r[1].Verplaatsingen3D, r[2].Verplaatsingen3D);
    for (int pad = 1; pad <= 2; ++pad) factor[pad - 1] = beste[pad].factoriseren;
    schatting[0] = r[0].Tijden.schattingBand, schatting[1] = r[0].Tijden.schattingIjl;
    eigen[0] = r[1].Tijden.schattingBand, eigen[1] = r[2].Tijden.schattingIjl;
    draden[0] = r[1].Tijden.dradenBand, draden[1] = r[2].Tijden.dradenIjl;
  }
  state.counters["vrijheden"] = 6.0 * m.AantalKnopen;
  state.counters["t_keuze"] = t[0];
  state.counters["t_band"] = t[1];
  state.counters["t_ijl"] = t[2];
  state.counters["band_per_ijl"] = t[1] / t[2];
  state.counters["keuze"] = keuze;
  state.counters["keuze_per_beste"] = t[0] / std::min(t[1], t[2]);
  state.counters["verschil"] = verschil;
  state.counters["f_band"] = factor[0];
  state.counters["f_ijl"] = factor[1];
  state.counters["s_band"] = schatting[0];
  state.counters["s_ijl"] = schatting[1];
  state.counters["a_band"] = beste[1].assembleren;
  state.counters["a_ijl"] = beste[2].assembleren;
  state.counters["sub_band"] = beste[1].substitueren;
  state.counters["sub_ijl"] = beste[2].substitueren;
  state.counters["st_band"] = stappen[1];
  state.counters["st_ijl"] = stappen[2];
  state.counters["s_band_1"] = eigen[0];
  state.counters["s_ijl_1"] = eigen[1];
  state.counters["draden_band"] = draden[0];
  state.counters["draden_ijl"] = draden[1];
  state.counters["schatting_per_band"] = eigen[0] / stappen[1];
  state.counters["schatting_per_ijl"] = eigen[1] / stappen[2];
  state.counters["cpu_keuze"] = cpu[0];
  state.counters["cpu_band"] = cpu[1];
  state.counters["cpu_ijl"] = cpu[2];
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
