// Times the critical load factors αcr of every base case of the regular space frame of the
// static benchmark (raamwerk3d_bench.cpp) with five base cases: the self weight and the
// beam loads (case 1), the wind of case 2, and three cases of vertical node loads on every
// node above the foot (to give each a factor of its own). K is formed once; per case the
// geometric stiffness, the eigen solution (Lanczos above 800 free degrees of freedom) and
// the two Sturm checks. Prints the free degrees of freedom, the path (0 dense, 1 Lanczos),
// the factors of cases 1 and 3, and the peak memory.
//
//   bench/knikfactoren_bench --benchmark_filter='AlfaCr3D/kolommen:11/lagen:10'

#include <benchmark/benchmark.h>

#include "bench/raamwerken.h"
#include "core/model.h"
#include "core/shell.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"

namespace {

using bench::PiekGeheugenMB;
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
  return m;
}

void BM_AlfaCr3D(benchmark::State& state) {
  const int kolommen = static_cast<int>(state.range(0)), lagen = static_cast<int>(state.range(1));
  const Model m = VijfGevallen(kolommen, lagen);
  StilleShell shell;
  RekenOpties opties;
  opties.Form42Tonen = false;
  Resultaten3D r;
  if (!BerekenConstructie3D(m, opties, shell, r)) state.SkipWithError("static run failed");
  AlgemeneMethode a;
  std::size_t vrij = 0;
  double piek = 0;
  for (auto _ : state) {
    WisPiek();
    if (BepaalAlfaCrAlleGevallen(m, r, opties, shell, a)) state.SkipWithError("buckling analysis failed");
    piek = PiekGeheugenMB();
  }
  vrij = KnikAnalyse3D(m, opties, shell).AantalVrij();
  state.counters["vrij"] = static_cast<double>(vrij);
  state.counters["lanczos"] = vrij > KnikOpties{}.dichtTot ? 1 : 0;
  state.counters["alfa1"] = a.AlfaCr.empty() ? 0 : a.AlfaCr[0];
  state.counters["alfa3"] = a.AlfaCr.size() < 3 ? 0 : a.AlfaCr[2];
  state.counters["piekMB"] = piek;
}

BENCHMARK(BM_AlfaCr3D)
    ->Name("AlfaCr3D")
    ->ArgNames({"kolommen", "lagen"})
    ->Args({5, 4})
    ->Args({11, 10})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
