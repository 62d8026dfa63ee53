#pragma once
// A page of the per-bar diagrams of either dimension drawn on a recording canvas, for the
// diagram tests: the canvas and the plot state of the picture's size, what the page gave
// back, and the texts and lines found on it.

#include <algorithm>
#include <string>
#include <vector>

#include "core/opnamecanvas.h"
#include "draw2d/plotcoordinaten.h"

namespace kvtest {

template <class Uitkomst>
struct OpnamePagina {
  OpnameCanvas canvas;
  PlotToestand2D plot;
  Uitkomst uit;
  OpnamePagina(int breedte, int hoogte) : canvas{breedte, hoogte} { KiesTekenGebied(plot, breedte, hoogte); }
  bool Heeft(const std::string& s) const { return canvas.ZoekTekst(s) != nullptr; }
  /// The text written at (x, y) [px], or "" when none.
  std::string TekstOp(int x, int y) const {
    for (const Primitief& p : canvas.VanSoort(PrimitiefSoort::Tekst))
      if (p.punten[0].x == x && p.punten[0].y == y) return p.tekst;
    return "";
  }
  /// Every text written at (x, y) [px].
  std::vector<Primitief> TekstenOp(int x, int y) const {
    std::vector<Primitief> uit;
    for (const Primitief& p : canvas.VanSoort(PrimitiefSoort::Tekst))
      if (p.punten[0].x == x && p.punten[0].y == y) uit.push_back(p);
    return uit;
  }
  int Aantal(const std::string& s) const {
    const auto t = canvas.Teksten();
    return static_cast<int>(std::count(t.begin(), t.end(), s));
  }
  /// The lines of colour `k`, width `w` and style `s` with both ends inside (x1, y1)–(x2, y2).
  std::vector<Primitief> Lijnen(Kleur k, int w, int x1, int y1, int x2, int y2,
                                PenStijl s = PenStijl::Doorgetrokken) const {
    std::vector<Primitief> uit;
    for (const Primitief& p : canvas.VanSoort(PrimitiefSoort::Lijn)) {
      if (!(p.pen.kleur == k) || p.pen.breedte != w || p.pen.stijl != s) continue;
      bool binnen = true;
      for (const Punt& q : p.punten) binnen = binnen && q.x > x1 && q.x < x2 && q.y > y1 && q.y < y2;
      if (binnen) uit.push_back(p);
    }
    return uit;
  }
};

}  // namespace kvtest
