// Times the earthquake case along one 3D bar: all 201 points of a steel column
// evaluated by its modes (both signs, three directions, M modes, the complete quadratic
// combination per direction), in the elastic check and in the Eurocode 3 check, with a
// fresh check per bar so that the modal force lines are formed each time. The earthquake
// results are made up (modes of constant forces, correlations of neighbouring modes
// 0.5); the argument is M.
//
//   bench/aardbevingevaluatie3d_bench --benchmark_filter='Aardbeving3D.*'

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/raamwerken.h"
#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "results3d/ec3controle3d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/puntevaluatie3d.h"
#include "results3d/spanningscontrole3d.h"
#include "solver3d/berekening3d.h"

namespace {

/// The frame of one bay and one storey with IPE 300 sections in S235 everywhere [kN, m];
/// the evaluation runs along its first column.
Model Raamwerk(bool elastisch) {
  Model m = bench::Raamwerk3D(1, 1, 1);
  const std::size_t n = static_cast<std::size_t>(m.AantalStaven);
  TStEig& st = m.StEig;
  for (std::vector<double>& se : st.SE) {
    se[2] = 5381e-6, se[3] = 20.12e-8, se[4] = 8356e-8, se[5] = 603.8e-8;
    se[11] = 628.4 / 557.1, se[12] = 125.22 / 80.504;
  }
  st.WelvingZijde.assign(n, 'F');
  st.WeerstandsMom3D.assign(n, {557.1e-6, 557.1e-6, 80.504e-6, 80.504e-6, 0});
  st.MaxMinSpanningen3D.assign(n, {235, -235});
  st.Gamma_M0 = st.Gamma_M1 = 1;
  st.EC3IofHDoorsnede.assign(n, true);
  st.EC3GewalstProfiel.assign(n, true);
  st.BreedteEC3IofHDoorsnede.assign(n, 150), st.HoogteEC3IofHDoorsnede.assign(n, 300);
  st.DikteLijfEC3IofHDoorsnede.assign(n, 7.1), st.DikteFlensEC3IofHDoorsnede.assign(n, 10.7);
  st.AfrondingEC3IofHDoorsnede.assign(n, 15);
  m.StatischeBerekening3D = true;
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = elastisch;
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

AardbevingResultaten Modes(int M) {
  AardbevingResultaten a;
  a.AantalKnopen = 8, a.AantalStaven = 8, a.AantalModes = M;
  for (int j = 0; j < M; ++j) {
    const double s = 1.0 / (1 + j);
    a.Factor.push_back({s, 0.7 * s, 0.2 * s});
    std::vector<double> f;
    for (int b = 0; b < a.AantalStaven; ++b) f.insert(f.end(), {-50, -3, -4, -0.5, -20, -6, 50, 3, 4, 0.5, 8, 2});
    a.ModeKrachten.push_back(f);
  }
  a.RhoMod.assign(static_cast<std::size_t>(M), std::vector<double>(static_cast<std::size_t>(M), 0.0));
  for (std::size_t i = 0; i < a.RhoMod.size(); ++i) {
    a.RhoMod[i][i] = 1;
    if (i + 1 < a.RhoMod.size()) a.RhoMod[i][i + 1] = a.RhoMod[i + 1][i] = 0.5;
  }
  a.StaafKrCQC_SRSS.assign(8, {50, 3, 4, 0.5, 20, 6, 50, 3, 4, 0.5, 8, 2});
  a.MaxNormaalKracht.assign(8, 50000);
  return a;
}

void Staaf(benchmark::State& state, bool elastisch) {
  Model m = Raamwerk(elastisch);
  OpnameShell shell;
  Resultaten3D r;
  if (!BerekenConstructie3D(m, RekenOpties{}, shell, r)) {
    state.SkipWithError("the frame could not be calculated");
    return;
  }
  m.Aardbeving.Ingeschakeld = true;
  m.Aardbeving.Belastinggeval = m.AantalBasisBelastingen + 1;
  const AardbevingResultaten a = Modes(static_cast<int>(state.range(0)));
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m, r, 1, BelastingKeuze3D::Basis(m.AantalBasisBelastingen + 1), 200, &a);
  const PuntControleSoort soort = elastisch ? PuntControleSoort::Elastisch : PuntControleSoort::Eurocode3;
  auto maak = [&] {
    std::unique_ptr<PuntControle3D> c;
    if (elastisch)
      c = std::make_unique<ElastischeControle3D>(m, r);
    else
      c = std::make_unique<Eurocode3Controle3D>(m, r);
    c->ZetAardbeving(&a);
    return c;
  };
  {
    LopendePuntWaarden3D lopend;
    const PuntAntwoord3D p = BerekenWaardenInPunt(v, 0, 'A', 'A', soort, *maak(), lopend);
    if (!p.Unity) {
      state.SkipWithError(("the earthquake case is not available: " + p.Fout).c_str());
      return;
    }
  }
  for (auto _ : state) {
    const std::unique_ptr<PuntControle3D> c = maak();
    LopendePuntWaarden3D lopend;
    double u = 0;
    for (int i = 0; i <= 200; ++i) {
      const PuntAntwoord3D p = BerekenWaardenInPunt(v, i, 'A', 'A', soort, *c, lopend);
      if (p.Unity) u = std::max(u, *p.Unity);
    }
    benchmark::DoNotOptimize(u);
  }
}

void Aardbeving3DElastisch(benchmark::State& state) { Staaf(state, true); }
void Aardbeving3DEurocode3(benchmark::State& state) { Staaf(state, false); }

}  // namespace

BENCHMARK(Aardbeving3DElastisch)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Aardbeving3DEurocode3)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
