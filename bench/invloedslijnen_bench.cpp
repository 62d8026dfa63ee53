// Times a whole influence-line calculation without files: the frame cut into tied pairs,
// the three unit cases per line solved by the run with tied nodes, the ordinates along
// every bar and a load train of four axles walked over every bar. A continuous beam of
// `velden` spans of 5 m (one bar per metre) with `lijnen` sections spread over it; with
// `bedding` 1 every bar lies on Winkler bedding (the ordinates then follow the exact bedded
// line of each bar).
//
//   bench/invloedslijnen_bench --benchmark_filter='Invloedslijnen/velden:60/lijnen:10/bedding:0'

#include <benchmark/benchmark.h>

#include "core/shell.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "influencelines/invloedsordinaten2d.h"
#include "influencelines/rijdendelast2d.h"
#include "model/model.h"
#include "solver2d/koppelingen2d.h"

namespace {

Model Ligger(int velden, int lijnen, bool bedding) {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.EigenGewichtBerekenen = false;
  const int n = 5 * velden + 1;
  m.AantalKnopen = n;
  m.Opleggingen.assign(n + 1, std::vector<double>(3, VrijeWaarde));
  m.RolOplegging.assign(n + 1, false);
  m.RolHoek.assign(n + 1, 0.0);
  for (int i = 0; i < n; ++i) {
    m.KnoopCoordinaten.push_back({1.0 * i, 0.0});
    if (i % 5 == 0) m.Opleggingen[i + 1] = {i == 0 ? 0.0 : VrijeWaarde, 0.0, VrijeWaarde};
  }
  for (int i = 1; i < n; ++i) {
    m.StaafKnopen.push_back({i, i + 1});
    std::vector<double> se(12, 0.0);
    se[0] = 2.1e8, se[1] = 1e-2, se[2] = 2e-4;
    m.StEig.SE.push_back(se);
    TStaafAansluitingen a;
    a.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.push_back(a);
    m.Excentriciteiten.push_back({0, 0, 0, 0});
  }
  m.AantalStaven = n - 1;
  if (bedding)
    for (int b = 1; b < n; ++b) {
      m.Bedding.BeddingStaafNr.push_back(b);
      m.Bedding.BeddingGrootte.push_back({0, 5e4});
      ++m.AantalBeddingStaven;
    }
  m.StEig.PrismatischeStaaf.assign(n, true);
  m.AantalInvloedslijnen = lijnen;
  m.Invloedslijnen.StaafNr.assign(1, 0);
  m.Invloedslijnen.Plaats.assign(1, 0.0);
  for (int k = 0; k < lijnen; ++k) {
    m.Invloedslijnen.StaafNr.push_back(1 + (k * (n - 1)) / lijnen);
    m.Invloedslijnen.Plaats.push_back(0.5);
  }
  m.AantalLastStelsels = 4;
  m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 100}, {0, 1.2, 100}, {0, 3.0, 75}, {0, 4.2, 75}};
  return m;
}

void Invloedslijnen(benchmark::State& state) {
  const Model m = Ligger(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  StilleShell shell;
  for (auto _ : state) {
    const InvloedslijnModel2D im = VoegInvloedslijnKnopenToe(m);
    const Model& x = im.uitgebreid;
    Resultaten2D r;
    if (!BerekenConstructie2DMetKoppelingen(x, RekenOpties{}, shell, r)) state.SkipWithError("run failed");
    KnoopVerplaatsingenGlobaal u(x.AantalBasisBelastingen, std::vector<double>(3 * x.AantalKnopen));
    for (int c = 0; c < x.AantalBasisBelastingen; ++c)
      for (int k = 1; k <= x.AantalKnopen; ++k)
        for (int i = 0; i < 3; ++i) u[c][3 * (k - 1) + i] = r.Verplaatsing(c, k)[i];
    EindKrachtenJ2D eind(x.AantalBasisBelastingen, std::vector<std::array<double, 2>>(x.AantalStaven));
    for (int c = 0; c < x.AantalBasisBelastingen; ++c)
      for (int b = 1; b <= x.AantalStaven; ++b) {
        const auto F = r.EindKrachtenLokaal(c, b);
        eind[c][b - 1] = {F.VJ, F.MJ};
      }
    for (int lijn = 1; lijn <= x.AantalInvloedslijnen; ++lijn) {
      const auto ord = BerekenInvloedsOrdinaten2D(im, u, lijn, eind);
      benchmark::DoNotOptimize(ExtremenVan(im, RijdendeLast2D(im, ord)));
    }
  }
  state.counters["knopen"] = m.AantalKnopen;
}

BENCHMARK(Invloedslijnen)
    ->ArgNames({"velden", "lijnen", "bedding"})
    ->Args({12, 10, 0})
    ->Args({60, 10, 0})
    ->Args({60, 10, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
