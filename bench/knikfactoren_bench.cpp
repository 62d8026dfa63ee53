// Times the critical load factors αcr of every base case of the regular space frame of the
// static benchmark (raamwerk3d_bench.cpp) with five base cases: the self weight and the
// beam loads (case 1), the wind of case 2, and three cases of vertical node loads on every
// node above the foot (to give each a factor of its own). K is formed once; per case the
// geometric stiffness, the eigen solution (Lanczos above 800 free degrees of freedom) and
// the two Sturm checks. Prints the free degrees of freedom, the path (0 dense, 1 Lanczos),
// the factors of cases 1 and 3, and the peak memory. `pad`: 0 as the program chooses,
// 1 the band, 2 the sparse factor (Lanczos with positive-definiteness checks); `ijl` says
// which was taken, `cpu` the CPU seconds of all cases (process time, every thread),
// `statisch_cpu` those of one static run of the same frame on the path the program
// chooses, so that `cpu / statisch_cpu` is the cost in static solves on a busy machine,
// and `per_geval` the wall time of one case in static runs (wall seconds, best of three
// static runs) on an idle one.
//
//   bench/knikfactoren_bench --benchmark_filter='AlfaCr3D/kolommen:11/lagen:10'
//
// KnikTegenStatisch3D: one base case (the self weight and the beam loads) of the same
// frame, its static run and then the analysis of its critical factor from those results,
// one after the other in one process (after a static run that warms the process up):
// `tijd` the wall time of the analysis in static runs, `cpu` the same in CPU seconds
// (every thread), `geheugen` the peak of resident memory while the analysis runs (the
// static results held) against that of the static run, both above what the process held
// before the static run. The ratios are taken in one run, so that a busy machine weighs
// on both sides alike.
//
//   bench/knikfactoren_bench --benchmark_filter='KnikTegenStatisch3D'
//
// KnikTegenUniform3D: the converged critical factor of one base case (the self weight and
// the beam loads) of the regular frame Raamwerk3D(kolommen − 1, kolommen − 1, lagen), as
// the program divides its members (eigenanalysis/knikdeling3d.h), against a peer that divides
// every member into `delen` equal elements and solves that once (8 was the division said
// to reach 10⁻⁴; on the two smaller frames 16 do, 12 come within 1.5·10⁻⁴): the static run of the divided copy and one analysis of it on the sparse
// factor with the program's elements, each twisting with its bubble as the program's
// divided analyses do (its K factorised over the bubbles' equations as well; its two
// Sturm counts included, no margin). In one
// process, after a static run that warms it up: the program, the peer, the program, the
// peer (paired, so that a busy machine weighs on both alike), CPU seconds of the process
// (every thread); `programma` 0: the peer alone, 2: the program alone, once. The peer's elements take the moments of
// their span loads as the program's do. `programma_cpu`, `peer_cpu` the faster of the two
// of each, `verhouding`
// their ratio (the program's per the peer's), `statisch_cpu` the static run of the frame,
// `alfa` and `alfa_peer` the factors, `analyses`, `schattingen` and `delen_max` the
// program's division, `geconvergeerd` 1 where it converged (0: it stopped short, with its
// notice).
//
//   taskset -c 8-11 bench/knikfactoren_bench --benchmark_filter='KnikTegenUniform3D/kolommen:10/lagen:3/delen:8/programma:1'

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "bench/raamwerken.h"
#include "bench/tabeldelingen.h"
#include "core/shell.h"
#include "eigenanalysis/knikdeling3d.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "stability/veldmomenten3d.h"

namespace {

using bench::KortsteTijd;
using bench::PiekGeheugenMB;
using bench::ProcesTijd;
using bench::Raamwerk3D;
using bench::WisPiek;

Model VijfGevallen(int kolommen, int lagen) {
  Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.StatischeBerekening3D = true;
  m.KnikEigenwaardenBerekenen = true;
  m.KnikControleEC3 = true;
  m.AantalBasisBelastingen = 5;
  m.KnoopBelastingen.resize(6, std::vector<double>(6 * m.AantalKnopen + 1, 0.0));
  for (int c = 2; c < 5; ++c)
    for (int n = 1; n <= m.AantalKnopen; ++n)
      if (m.KnoopCoordinaten[n - 1][2] > 0) m.KnoopBelastingen[c][6 * (n - 1) + 2] = -50.0 * (c - 1);
  auto& V = m.VerdeeldeBelastingen3D;
  V.staafbelX.resize(5, std::vector<belasttypeX>(m.AantalStaven + 1));
  V.staafbelY.resize(5, std::vector<belasttypeY>(m.AantalStaven + 1));
  V.staafbelZ.resize(5, std::vector<belasttypeZ>(m.AantalStaven + 1));
  V.StaafBel3DGlobaal.resize(5, std::vector<bool>(m.AantalStaven + 1, true));
  m.AantalPuntlasten3D.resize(5, {0, 0, 0});
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

void BM_AlfaCr3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = VijfGevallen(kolommen, lagen);
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  KnikOpties ko;
  if (state.range(2) == 1) ko.opslag = StelselOpslag::Band;
  if (state.range(2) == 2) ko.opslag = StelselOpslag::Ijl;
  Resultaten3D r;
  double begin = ProcesTijd();
  if (!BerekenConstructie3D(m, opties, shell, r)) state.SkipWithError("static run failed");
  const double statisch = ProcesTijd() - begin;
  const double statischWand = KortsteTijd(3, [&] {
    Resultaten3D r2;
    BerekenConstructie3D(m, opties, shell, r2);
  });
  AlgemeneMethode a;
  std::size_t vrij = 0;
  double piek = 0, cpu = 0, wand = 0;
  for (auto _ : state) {
    WisPiek();
    begin = ProcesTijd();
    const auto t0 = std::chrono::steady_clock::now();
    if (BepaalAlfaCrAlleGevallen(m, r, opties, shell, a, {}, 100, ko))
      state.SkipWithError("buckling analysis failed");
    cpu = ProcesTijd() - begin;
    wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    piek = PiekGeheugenMB();
  }
  KnikAnalyse3D analyse(m, opties, shell, ko);
  vrij = analyse.AantalVrij();
  state.counters["vrij"] = static_cast<double>(vrij);
  state.counters["lanczos"] = vrij > KnikOpties{}.dichtTot ? 1 : 0;
  state.counters["ijl"] = r.AantalSlots() > 0 && analyse.Bepaal(r, 0).ijl ? 1 : 0;
  state.counters["cpu"] = cpu;
  state.counters["statisch_cpu"] = statisch;
  state.counters["statisch_s"] = statischWand;
  state.counters["per_geval"] = wand / 5 / statischWand;
  state.counters["statisch_pad"] = r.Opslag == StelselOpslag::Ijl ? 1 : 0;
  state.counters["alfa1"] = a.AlfaCr.empty() ? 0 : a.AlfaCr[0];
  state.counters["alfa3"] = a.AlfaCr.size() < 3 ? 0 : a.AlfaCr[2];
  state.counters["piekMB"] = piek;
}

void BM_KnikTegenStatisch3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Model m = VijfGevallen(kolommen, lagen);
  m.AantalBasisBelastingen = 1;
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  struct Meting {
    double wand = 0, cpu = 0, piek = 0, start = 0;
  };
  auto meet = [](auto run) {
    Meting u;
    WisPiek();
    u.start = bench::StatusMB("VmRSS:");
    const double c0 = ProcesTijd();
    const auto t0 = std::chrono::steady_clock::now();
    run();
    u.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    u.cpu = ProcesTijd() - c0;
    u.piek = PiekGeheugenMB();
    return u;
  };
  Meting statisch, knik;
  double alfa = 0;
  for (auto _ : state) {
    auto r = std::make_unique<Resultaten3D>();
    if (!BerekenConstructie3D(m, opties, shell, *r)) state.SkipWithError("static run failed");
    r = std::make_unique<Resultaten3D>();
    statisch = meet([&] {
      if (!BerekenConstructie3D(m, opties, shell, *r)) state.SkipWithError("static run failed");
    });
    AlgemeneMethode a;
    knik = meet([&] {
      if (BepaalAlfaCrAlleGevallen(m, *r, opties, shell, a)) state.SkipWithError("buckling analysis failed");
    });
    alfa = a.AlfaCr.empty() ? 0 : a.AlfaCr[0];
    state.counters["vergelijkingen"] = static_cast<double>(r->Verplaatsingen3D.empty() ? 0 : r->Verplaatsingen3D[0].size());
    state.counters["statisch_pad"] = r->Opslag == StelselOpslag::Ijl ? 1 : 0;
    state.counters["factor_MB"] = static_cast<double>(r->FactorGeheugen) / (1 << 20);
  }
  state.counters["statisch_s"] = statisch.wand;
  state.counters["knik_s"] = knik.wand;
  state.counters["tijd"] = knik.wand / statisch.wand;
  state.counters["cpu"] = knik.cpu / statisch.cpu;
  state.counters["geheugen"] = (knik.piek - statisch.start) / (statisch.piek - statisch.start);
  state.counters["start_MB"] = statisch.start;
  state.counters["statisch_MB"] = statisch.piek;
  state.counters["knik_MB"] = knik.piek;
  state.counters["alfa"] = alfa;
}

void BM_KnikTegenUniform3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const int delen = static_cast<int>(state.range(2));
  const bool metProgramma = state.range(3) != 0;
  const bool metPeer = state.range(3) != 2;  // 2: the program alone, one round
  Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.AantalBasisBelastingen = 1;
  m.KnikEigenwaardenBerekenen = true;
  MaakTabellenOpMaat(m);
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  double programma = 1e300, peer = 1e300, statisch = 0, alfa = 0, alfaPeer = 0;
  int analyses = 0, schattingen = 0, grootste = 0;
  bool geconvergeerd = false;
  for (auto _ : state) {
    {
      Resultaten3D warm;
      if (!BerekenConstructie3D(m, opties, shell, warm)) state.SkipWithError("static run failed");
    }
    auto r = std::make_unique<Resultaten3D>();
    double c0 = ProcesTijd();
    if (!BerekenConstructie3D(m, opties, shell, *r)) state.SkipWithError("static run failed");
    statisch = ProcesTijd() - c0;
    const KnikDeling3D uniform = DeelStavenKnik3D(m, std::vector<int>(static_cast<std::size_t>(m.AantalStaven), delen));
    for (int ronde = 0; ronde < (metPeer ? 2 : 1); ++ronde) {
      if (metProgramma) {
        c0 = ProcesTijd();
        const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, *r, {0}, opties, shell);
        programma = std::min(programma, ProcesTijd() - c0);
        alfa = v.factoren.empty() ? 0 : v.factoren[0].factor;
        analyses = v.analyses, schattingen = v.schattingen, grootste = v.grootsteDeling;
        geconvergeerd = v.geconvergeerd;
      }
      if (!metPeer) continue;
      c0 = ProcesTijd();
      {
        Resultaten3D rd;
        if (!BerekenConstructie3D(uniform.model, opties, shell, rd)) state.SkipWithError("static run of the copy failed");
        KnikOpties ko;
        ko.opslag = StelselOpslag::Ijl;
        ko.twistBubbels = true;  // the program's elements, each with its twist bubble
        const KnikAnalyse3D a(uniform.model, opties, shell, ko, &rd);
        const std::vector<VeldMomentStaaf3D> veld = VeldMomentenVanStaven3D(uniform.model, {0}, 1).front();
        alfaPeer = a.Bepaal([&rd](int staaf) { return rd.EindKrachtenLokaal(0, staaf); },
                            [&veld](int staaf) { return veld[static_cast<std::size_t>(staaf - 1)].momenten; })
                       .factor;
      }
      peer = std::min(peer, ProcesTijd() - c0);
    }
  }
  state.counters["vergelijkingen"] = 6.0 * m.AantalKnopen;
  if (!metProgramma) programma = 0;
  if (!metPeer) peer = 0;
  state.counters["programma_cpu"] = programma;
  state.counters["peer_cpu"] = peer;
  state.counters["verhouding"] = programma / peer;
  state.counters["statisch_cpu"] = statisch;
  state.counters["alfa"] = alfa;
  state.counters["alfa_peer"] = alfaPeer;
  state.counters["analyses"] = analyses;
  state.counters["geconvergeerd"] = geconvergeerd ? 1 : 0;
  state.counters["schattingen"] = schattingen;
  state.counters["delen_max"] = grootste;
}

BENCHMARK(BM_KnikTegenUniform3D)
    ->Name("KnikTegenUniform3D")
    ->ArgNames({"kolommen", "lagen", "delen", "programma"})
    ->ArgsProduct({{5}, {4}, {8, 12, 16, 32, 64}, {1, 0}})
    ->ArgsProduct({{10}, {3}, {8, 12, 16, 32, 64}, {1, 0}})
    ->ArgsProduct({{20}, {3}, {8, 32}, {1, 0}})
    ->ArgsProduct({{12}, {20}, {4, 8, 16}, {1, 0}})
    ->Args({21, 20, 8, 1})
    ->Args({12, 20, 16, 2})
    ->Args({21, 20, 8, 2})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK(BM_KnikTegenStatisch3D)
    ->Name("KnikTegenStatisch3D")
    ->ArgNames({"kolommen", "lagen"})
    ->Args({12, 20})
    ->Args({21, 20})
    ->Args({26, 25})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK(BM_AlfaCr3D)
    ->Name("AlfaCr3D")
    ->ArgNames({"kolommen", "lagen", "pad"})
    ->Args({5, 4, 0})
    ->ArgsProduct({{11}, {10}, {0, 1, 2}})
    ->ArgsProduct({{15}, {20}, {0, 1, 2}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
