// Times one repaint of the whole-structure result plots of the 3D plot window on the
// regular space frame of columns × columns on a number of storeys: the structure with the
// automatic camera, then every bar's line (each bar asked once), the scan for the common
// scale and the drawing; for a force (My), the envelope of My over both base cases, the
// support reactions and the displacement plot. The target: a repaint of the 20 × 20 × 20
// frame (25 620 bars, 10 divisions each) in under a second. Prints the bars drawn and the
// primitives of one repaint.
//
//   bench/resultaatplot3d_bench --benchmark_filter='ResultaatPlot3D/.*/kolommen:21/lagen:20'

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/raamwerken.h"
#include "core/canvas.h"
#include "core/shell.h"
#include "draw3d/resultaatplot3d.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"

namespace {

using bench::Raamwerk3D;

// A canvas that draws nothing and only counts what it is given: the plot's own work.
class TelCanvas : public Canvas {
 public:
  TelCanvas(int b, int h) : b_(b), h_(h) {}
  int Breedte() const override { return b_; }
  int Hoogte() const override { return h_; }
  void ZetPen(const PenInstelling& p) override { pen_ = p; }
  void ZetPenseel(const PenseelInstelling&) override {}
  void ZetLettertype(const LettertypeInstelling& f) override { font_ = f; }
  PenInstelling Pen() const override { return pen_; }
  void ZetTekenGebied(int, int, int, int, bool) override {}
  void Lijn(int, int, int, int) override { ++primitieven; }
  void Rechthoek(int, int, int, int) override { ++primitieven; }
  void Ellips(int, int, int, int) override { ++primitieven; }
  void Veelhoek(const std::vector<Punt>&) override { ++primitieven; }
  void Tekst(int, int, std::string_view) override { ++primitieven; }
  int TekstBreedte(std::string_view t) const override { return GeschatteTekstBreedte(font_, t); }
  int TekstHoogte() const override { return GeschatteTekstHoogte(font_); }
  long primitieven = 0;

 private:
  int b_, h_;
  PenInstelling pen_;
  LettertypeInstelling font_;
};

struct Soort {
  PlotGrootheid3D grootheid;
  bool omhullend;
  int plotType;
};
const Soort kSoorten[] = {{PlotGrootheid3D::My, false, 3},
                          {PlotGrootheid3D::My, true, 3},
                          {PlotGrootheid3D::Reacties, false, 3},
                          {PlotGrootheid3D::N, false, 6}};

void BM_ResultaatPlot3D(benchmark::State& state) {
  const Soort& s = kSoorten[state.range(0)];
  const int kolommen = static_cast<int>(state.range(1)), lagen = static_cast<int>(state.range(2));
  const Model m = Raamwerk3D(kolommen - 1, kolommen - 1, lagen);
  StilleShell shell;
  Resultaten3D r;
  if (!BerekenConstructie3D(m, RekenOpties{}, shell, r)) {
    state.SkipWithError("calculation failed");
    return;
  }
  PlotVraag3D v;
  v.grootheid = s.grootheid;
  v.n = AantalPuntenPerStaafPlot3D(m.AantalStaven);
  v.omhullend = s.omhullend;
  v.lijst = {1, 2};
  ResultaatOpties3D o;
  o.schaalVervorming = 100;
  ResultaatUitkomst3D u;
  long primitieven = 0;
  for (auto _ : state) {
    TelCanvas canvas(1366, 768);
    PlotBerekening3D b(m, r, nullptr, v);
    u = TekenResultaatBeeld3D(m, b, canvas, s.plotType, o);
    primitieven = canvas.primitieven;
    benchmark::DoNotOptimize(u);
  }
  state.counters["staven"] = m.AantalStaven;
  state.counters["getekend"] = u.getekendeStaven;
  state.counters["delen"] = v.n;
  state.counters["primitieven"] = static_cast<double>(primitieven);
}

}  // namespace

// Soort 0 My, 1 envelope of My, 2 reactions, 3 displacements.
BENCHMARK(BM_ResultaatPlot3D)
    ->ArgNames({"soort", "kolommen", "lagen"})
    ->ArgsProduct({{0, 1, 2, 3}, {6, 21}, {20}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
