// Times the two eigen analyses that work on the factor of K against the static run of the
// same regular space frame (raamwerk3d_bench.cpp: columns × columns on a number of
// storeys, fixed bases, steel members with their mass, the self weight and beam loads as
// the one load case): the lowest ten natural frequencies (consistent mass, the storage
// chosen as the analysis chooses it, the stiffness system built within the timing) and the
// critical load factor of the load case on the model as entered (the analysis of
// stability/knikfactor3d.h after the static run, taking over its factor). Per frame: a
// static run to warm the process up, then static, eigen and buckling in turn, three
// rounds, the fastest of each. Prints the equations, the seconds of each, the ratios to
// the static run (`eigen_per_statisch`, `knik_per_statisch`; `geval_per_statisch` the
// buckling case alone, without the assembly of K), the same ratios in CPU seconds of the
// process (`cpu_…`: every thread; steadier than the wall time on a busy machine), the
// Lanczos steps of either and the check counts (the Sturm count of the frequencies, the
// counts of the buckling case).
//
//   bench/eigentegenstatisch_bench --benchmark_filter='EigenTegenStatisch3D/kolommen:12'
//
// VerdeeldTegenStatisch3D: the converged analyses of the same frame against its static
// run, in CPU seconds of the process (`cpu_per_statisch`; `soort` 0 the ten natural
// frequencies of eigenanalysis/eigendeling.h, 1 the critical factor of the load case of
// eigenanalysis/knikdeling3d.h after the static run), one round: the analyses and error
// estimates the division took, the most elements of a bar and the result.
//
// Substitutie3D: the passes through the sparse factor of K of the same frame that the
// Lanczos methods make, forward and back: one column at a time (`een_ms`, per column),
// four columns at once on one thread (`vier_ms`, per four) and on four (`vier_draden_ms`),
// the median of nine of each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "dynamics/eigenfrequenties.h"
#include "eigenanalysis/eigendeling.h"
#include "eigenanalysis/knikdeling3d.h"
#include "model/model.h"
#include "numerics/lineairstelsel.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "stability/knikfactor3d.h"

namespace {

using bench::ProcesTijd;

double Seconden(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_EigenTegenStatisch3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  Model m = bench::Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.AantalBasisBelastingen = 1;
  m.KnikEigenwaardenBerekenen = true;
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  double tStatisch = 0, tEigen = 0, tKnik = 0, tGeval = 0, omega1 = 0, omega10 = 0, alfa = 0;
  double cStatisch = 0, cEigen = 0, cKnik = 0, cGeval = 0;  // CPU seconds
  long stappenEigen = 0, stappenKnik = 0;
  std::size_t sturm = 0;
  int checks = 0;
  bool ijl = false;
  for (auto _ : state) {
    {
      Resultaten3D warm;
      if (!BerekenConstructie3D(m, opties, shell, warm)) state.SkipWithError("static run failed");
    }
    for (int ronde = 0; ronde < 3; ++ronde) {
      auto r = std::make_unique<Resultaten3D>();
      auto begin = std::chrono::steady_clock::now();
      double c0 = ProcesTijd();
      if (!BerekenConstructie3D(m, opties, shell, *r)) state.SkipWithError("static run failed");
      const double ts = Seconden(begin), cs = ProcesTijd() - c0;

      begin = std::chrono::steady_clock::now();
      c0 = ProcesTijd();
      const auto stelsel = BouwStijfheidsStelsel3D(m, opties, shell);
      EigenOpdracht opdracht;
      opdracht.aantal = 10;
      const auto e = BerekenEigenfrequenties(m, *stelsel, opdracht, RekenMeldingen::Voor(shell, opties));
      const double te = Seconden(begin), ce = ProcesTijd() - c0;
      if (!e) state.SkipWithError("eigen analysis failed");

      begin = std::chrono::steady_clock::now();
      c0 = ProcesTijd();
      KnikAnalyse3D analyse(m, opties, shell, {}, r.get());
      const auto beginGeval = std::chrono::steady_clock::now();
      const double c1 = ProcesTijd();
      const KnikFactor3D k = analyse.Bepaal(*r, 0);
      const double tg = Seconden(beginGeval), tk = Seconden(begin);
      const double cg = ProcesTijd() - c1, ck = ProcesTijd() - c0;

      tStatisch = ronde == 0 ? ts : std::min(tStatisch, ts);
      tEigen = ronde == 0 ? te : std::min(tEigen, te);
      tKnik = ronde == 0 ? tk : std::min(tKnik, tk);
      tGeval = ronde == 0 ? tg : std::min(tGeval, tg);
      cStatisch = ronde == 0 ? cs : std::min(cStatisch, cs);
      cEigen = ronde == 0 ? ce : std::min(cEigen, ce);
      cKnik = ronde == 0 ? ck : std::min(cKnik, ck);
      cGeval = ronde == 0 ? cg : std::min(cGeval, cg);
      if (e) {
        omega1 = e->Omega(1), omega10 = e->Omega(10);
        stappenEigen = e->iteraties, sturm = e->sturmAantal, ijl = e->ijl;
      }
      alfa = k.factor, stappenKnik = k.iteraties, checks = k.checks;
    }
  }
  state.counters["vergelijkingen"] = 6.0 * m.AantalKnopen;
  state.counters["ijl"] = ijl;
  state.counters["t_statisch"] = tStatisch;
  state.counters["t_eigen"] = tEigen;
  state.counters["t_knik"] = tKnik;
  state.counters["t_geval"] = tGeval;
  state.counters["eigen_per_statisch"] = tEigen / tStatisch;
  state.counters["knik_per_statisch"] = tKnik / tStatisch;
  state.counters["geval_per_statisch"] = tGeval / tStatisch;
  state.counters["cpu_eigen_per_statisch"] = cEigen / cStatisch;
  state.counters["cpu_knik_per_statisch"] = cKnik / cStatisch;
  state.counters["cpu_geval_per_statisch"] = cGeval / cStatisch;
  state.counters["stappen_eigen"] = static_cast<double>(stappenEigen);
  state.counters["stappen_knik"] = static_cast<double>(stappenKnik);
  state.counters["sturm"] = static_cast<double>(sturm);
  state.counters["checks"] = checks;
  state.counters["omega1"] = omega1;
  state.counters["omega10"] = omega10;
  state.counters["alfa"] = alfa;
}

void BM_VerdeeldTegenStatisch3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const bool knik = state.range(2) == 1;
  Model m = bench::Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  m.AantalBasisBelastingen = 1;
  m.KnikEigenwaardenBerekenen = knik;
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  double cStatisch = 0, cVerdeeld = 0, tVerdeeld = 0, uitkomst = 0;
  int analyses = 0, schattingen = 0, delen = 0;
  bool geconvergeerd = false;
  for (auto _ : state) {
    auto r = std::make_unique<Resultaten3D>();
    {
      Resultaten3D warm;
      if (!BerekenConstructie3D(m, opties, shell, warm)) state.SkipWithError("static run failed");
    }
    double c0 = ProcesTijd();
    if (!BerekenConstructie3D(m, opties, shell, *r)) state.SkipWithError("static run failed");
    cStatisch = ProcesTijd() - c0;
    const auto begin = std::chrono::steady_clock::now();
    c0 = ProcesTijd();
    if (knik) {
      const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, *r, {0}, opties, shell);
      analyses = v.analyses, schattingen = v.schattingen, delen = v.grootsteDeling;
      geconvergeerd = v.geconvergeerd;
      uitkomst = v.factoren.empty() ? 0 : v.factoren[0].factor;
    } else {
      r.reset();
      EigenOpdracht opdracht;
      opdracht.aantal = 10;
      const auto e = BerekenEigenfrequentiesVerdeeld(m, opdracht, 10, opties, shell);
      if (!e) state.SkipWithError("converged eigen analysis failed");
      analyses = e ? e->analyses : 0, schattingen = e ? e->schattingen : 0, delen = e ? e->grootsteDeling : 0;
      geconvergeerd = e && e->geconvergeerd;
      uitkomst = e ? e->Omega(10) : 0;
    }
    cVerdeeld = ProcesTijd() - c0, tVerdeeld = Seconden(begin);
  }
  state.counters["vergelijkingen"] = 6.0 * m.AantalKnopen;
  state.counters["cpu_statisch"] = cStatisch;
  state.counters["cpu_verdeeld"] = cVerdeeld;
  state.counters["t_verdeeld"] = tVerdeeld;
  state.counters["cpu_per_statisch"] = cVerdeeld / cStatisch;
  state.counters["analyses"] = analyses;
  state.counters["schattingen"] = schattingen;
  state.counters["delen"] = delen;
  state.counters["geconvergeerd"] = geconvergeerd;
  state.counters["uitkomst"] = uitkomst;
}

void BM_Substitutie3D(benchmark::State& state) {
  const bench::RaamwerkStelsel3D raamwerk(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const StijfheidsStelsel& s = *raamwerk.stelsel;
  LineairStelsel ls(s.vrijheden, s.positie, s.Elementen());
  StelselOpties o;
  o.opslag = StelselOpslag::Ijl;
  if (!ls.KiesOpslag(raamwerk.W, o).Klaar() || !ls.Assembleer().Klaar()) state.SkipWithError("no sparse system");
  ls.Ondersteun(raamwerk.randvoorwaarden, {});
  if (!ls.Factoriseer().Klaar()) state.SkipWithError("factorisation failed");
  const StelselMatrix& K = *ls.Matrix();
  const std::size_t n = K.n();
  std::vector<double> b(4 * n);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::cos(0.37 * static_cast<double>(i));
  auto mediaan = [&](auto pas) {
    std::vector<double> t;
    for (int keer = 0; keer < 9; ++keer) {
      const auto begin = std::chrono::steady_clock::now();
      pas();
      t.push_back(Seconden(begin));
    }
    std::nth_element(t.begin(), t.begin() + 4, t.end());
    return 1e3 * t[4];
  };
  double een = 0, vier = 0, vierDraden = 0;
  for (auto _ : state) {
    een = mediaan([&] {
      K.SubstitueerVoorwaarts(b.data());
      K.SubstitueerTerug(b.data());
    });
    vier = mediaan([&] {
      K.SubstitueerVoorwaartsBlok(b.data(), 4, 1);
      K.SubstitueerTerugBlok(b.data(), 4, 1);
    });
    vierDraden = mediaan([&] {
      K.SubstitueerVoorwaartsBlok(b.data(), 4, 4);
      K.SubstitueerTerugBlok(b.data(), 4, 4);
    });
  }
  state.counters["vergelijkingen"] = static_cast<double>(n);
  state.counters["een_ms"] = een;
  state.counters["vier_ms"] = vier;
  state.counters["vier_draden_ms"] = vierDraden;
  state.counters["vier_per_een"] = vier / een;
}

BENCHMARK(BM_Substitutie3D)
    ->Name("Substitutie3D")
    ->Args({10, 3})
    ->Args({12, 20})
    ->Args({21, 20})
    ->ArgNames({"kolommen", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// 2 400, 18 144 and 55 566 equations.
BENCHMARK(BM_EigenTegenStatisch3D)
    ->Name("EigenTegenStatisch3D")
    ->Args({10, 3})
    ->Args({12, 20})
    ->Args({21, 20})
    ->ArgNames({"kolommen", "lagen"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK(BM_VerdeeldTegenStatisch3D)
    ->Name("VerdeeldTegenStatisch3D")
    ->ArgsProduct({{10}, {3}, {0, 1}})
    ->Args({12, 20, 0})
    ->Args({12, 20, 1})
    ->Args({21, 20, 0})
    ->Args({21, 20, 1})
    ->ArgNames({"kolommen", "lagen", "soort"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
