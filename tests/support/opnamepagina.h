#pragma once
// A page of the per-bar diagrams of either dimension drawn on a recording canvas, for the
// diagram tests: the canvas and the plot state of the picture's size, what the page gave
// back, and the texts found on it.

#include <algorithm>
#include <string>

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
  int Aantal(const std::string& s) const {
    const auto t = canvas.Teksten();
    return static_cast<int>(std::count(t.begin(), t.end(), s));
  }
};

}  // namespace kvtest
