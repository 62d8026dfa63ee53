// Times a shear wall in a plane frame: meshing a wall 10 × 3 at a refinement (`MeshSchijf`),
// coupling it to its frame and one linear run with the wall. Prints the triangles and the
// equations.
//
//   bench/schijven2d_bench --benchmark_filter='Schijf2D/11'

#include <benchmark/benchmark.h>

#include "core/shell.h"
#include "geometry/schijfnet.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "solver2d/berekening2d.h"
#include "solver2d/schijfkoppeling2d.h"

namespace {

/// A wall 10 × 3 between two columns and a beam, feet clamped, a sway and a floor load.
Model Wand(int fijnheid) {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.StatischeBerekening = true;
  m.AantalBasisBelastingen = 1;
  m.KnoopCoordinaten = {{0, 0}, {10, 0}, {10, 3}, {0, 3}};
  m.AantalKnopen = 4;
  m.Opleggingen = {{}, {0, 0, 0}, {0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}};
  m.RolOplegging.assign(5, false);
  m.RolHoek.assign(5, 0.0);
  m.StaafKnopen = {{1, 4}, {4, 3}, {2, 3}};
  m.AantalStaven = 3;
  for (int b = 0; b < 3; ++b) {
    std::vector<double> se(12, 0.0);
    se[0] = 2e8, se[1] = 0.01, se[2] = 1e-4;
    m.StEig.SE.push_back(se);
    m.StaafAansluitingen.push_back({{VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}, {}, {}});
    m.Excentriciteiten.push_back({0, 0, 0, 0});
  }
  m.StEig.PrismatischeStaaf.assign(4, true);
  m.KnoopBelastingen = {std::vector<double>(13, 0.0)};
  m.KnoopBelastingen[0][9] = 50;
  m.SchijvenBerekenen = true;
  m.AantalSchijven = 1;
  m.SchijfKnopen = {{5, {1, 2, 3, 4, 1}}};
  m.SchijfGaten.resize(1);
  m.SchijfNetten.resize(1);
  m.SchijfNetFijnheid = {fijnheid};
  m.SchijfNetAanStaven = {true};
  m.SchijfEigenschappen = {{3e7, 0.2, 0.2, 0}};
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

void BM_Schijf2D(benchmark::State& state) {
  const Model m0 = Wand(static_cast<int>(state.range(0)));
  StilleShell shell;
  std::size_t driehoeken = 0, vergelijkingen = 0;
  for (auto _ : state) {
    Model m = m0;
    if (MeshSchijf(m, 1) != 0) state.SkipWithError("mesh failed");
    KoppelSchijfNetAanConstructie(m);
    Resultaten2D r;
    if (!BerekenConstructie2D(m, RekenOpties{}, shell, r)) state.SkipWithError("calculation failed");
    driehoeken = m.SchijfNetten[0].PuntNummersHoekenDriehoeken.size();
    vergelijkingen = 3 * static_cast<std::size_t>(r.AantalKnopen + r.AantalSchijfKnopen);
  }
  state.counters["driehoeken"] = static_cast<double>(driehoeken);
  state.counters["vergelijkingen"] = static_cast<double>(vergelijkingen);
}
BENCHMARK(BM_Schijf2D)->Arg(6)->Arg(11)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
