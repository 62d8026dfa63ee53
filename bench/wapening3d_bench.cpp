// Times the reinforcement section of the 3D report over every bar of a space frame of
// 3 × 3 bays on 3 storeys made of concrete (300 × 500 mm, C30/37, B500): for a base case
// (the lines of both directions, the biaxial factor at all 201 points and the designs at
// 11 printed points) and for the earthquake case with M made-up modes (per bar 2 sign
// passes × 3 directions × M modes of lines and designs, CQC and SRSS); the argument is M.
//
//   bench/wapening3d_bench --benchmark_filter='Wapening3D.*'

#include <benchmark/benchmark.h>

#include "bench/raamwerken.h"
#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/rapportregels3d.h"
#include "results3d/wapening3d.h"
#include "results3d/wapeningsectie3d.h"
#include "solver3d/berekening3d.h"

namespace {

Model Beton() {
  Model m = bench::Raamwerk3D(3, 3, 3);
  m.Wapening3DAanwezig = true;
  m.SpanningsBerekening3D = true;
  m.StEig.StaafGewapendbeton.assign(static_cast<std::size_t>(m.AantalStaven),
                                    {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500});
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

AardbevingResultaten Modes(int M, int staven) {
  AardbevingResultaten a;
  a.AantalStaven = staven, a.AantalModes = M;
  for (int j = 0; j < M; ++j) {
    const double s = 1.0 / (1 + j);
    a.Factor.push_back({s, 0.7 * s, 0.2 * s});
    std::vector<double> f;
    for (int b = 0; b < staven; ++b) f.insert(f.end(), {-50, -3, -40, -0.5, -120, -60, 50, 3, 40, 0.5, 80, 20});
    a.ModeKrachten.push_back(f);
  }
  a.RhoMod.assign(static_cast<std::size_t>(M), std::vector<double>(static_cast<std::size_t>(M), 0.0));
  for (std::size_t i = 0; i < a.RhoMod.size(); ++i) {
    a.RhoMod[i][i] = 1;
    if (i + 1 < a.RhoMod.size()) a.RhoMod[i][i + 1] = a.RhoMod[i + 1][i] = 0.5;
  }
  a.StaafKrCQC_SRSS.assign(static_cast<std::size_t>(staven), {50, 3, 40, 0.5, 120, 60, 50, 3, 40, 0.5, 80, 20});
  return a;
}

void Sectie(benchmark::State& state, bool aardbeving) {
  Model m = Beton();
  OpnameShell shell;
  Resultaten3D r;
  if (!BerekenConstructie3D(m, RekenOpties{}, shell, r)) {
    state.SkipWithError("the frame could not be calculated");
    return;
  }
  const AardbevingResultaten a = Modes(aardbeving ? static_cast<int>(state.range(0)) : 1, m.AantalStaven);
  if (aardbeving) {
    m.Aardbeving.Ingeschakeld = true;
    m.Aardbeving.Belastinggeval = m.AantalBasisBelastingen + 1;
  }
  const BelastingKeuze3D keuze = BelastingKeuze3D::Basis(aardbeving ? m.AantalBasisBelastingen + 1 : 1);
  std::vector<int> punten;
  for (int i = 0; i <= 200; i += 20) punten.push_back(i);
  const nr3d::RapportKader3D k{m, r, &a, 20000, 200, punten};
  const std::vector<int> keten = KetenStaven3D(m);
  for (auto _ : state) {
    std::size_t lengte = 0;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, r, b, keuze, 200, &a);
      nr3d::Regels w(false, false);
      SchrijfWapeningSectie3D(w, k, v, &keten);
      lengte += w.Inhoud().size();
    }
    benchmark::DoNotOptimize(lengte);
  }
  state.counters["staven"] = m.AantalStaven;
}

void Wapening3DBasisGeval(benchmark::State& state) { Sectie(state, false); }
void Wapening3DAardbeving(benchmark::State& state) { Sectie(state, true); }

}  // namespace

BENCHMARK(Wapening3DBasisGeval)->Unit(benchmark::kMillisecond);
BENCHMARK(Wapening3DAardbeving)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
