#pragma once
// What a page of the per-bar diagrams of either dimension is drawn with
// (draw2d/staafdiagram2d.cpp, draw3d/staafdiagram3d.cpp): the page base that the pages
// along a bar share (draw2d/omhullendepagina.h) with the diagrams' options, the extents and
// scales of the record on its panel, and how a record is drawn there (its line with the
// hatching strokes, the dotted base line, the node numbers at its ends) and its axes. The page of each
// dimension adds its frames, texts and diagrams.

#include <string>
#include <string_view>

#include "draw2d/omhullendepagina.h"
#include "draw2d/plotcoordinaten.h"
#include "draw2d/staafdiagram2d.h"
#include "draw2d/tekenaar2d.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "texts/localizer.h"

/// A number of a label: `dec` decimals in `breedte` places, or the scientific mask
/// `masker`; at most 10 characters.
inline std::string DiagramGetal(double v, int breedte, bool emacht, std::string_view masker = Formaat00E00,
                                int dec = 3) {
  return omhullendepagina::Getal(v, breedte, dec, emacht, masker);
}

/// The drawing state of one page: the page base of the pages along a bar
/// (draw2d/omhullendepagina.h), the options, the bar's end nodes, and the extents and
/// scales of the record drawn.
class StaafDiagramPagina : public omhullendepagina::Basis<StaafDiagramPagina> {
 public:
  StaafDiagramPagina(Tekenaar2D& t, const StaafDiagramOpties2D& o, int knoopI, int knoopJ)
      : Basis(t, o.taalOffset, o.kleurverloop), o_(o), knoopI_(knoopI), knoopJ_(knoopJ) {}

  const StaafDiagramOpties2D& o_;
  int knoopI_, knoopJ_;
  VerloopBereik2D b;

  /// The frame around the picture (black unless told).
  using Basis::Omtrek;
  void Omtrek() { Basis::Omtrek(kleuren::Zwart); }

  // ---- the record on screen -------------------------------------------------------------
  int SX(int x0, double x) const { return x0 + RondPixel((x - b.WereldMinX) * SchaalX); }
  int SY(int y0, double y) const { return y0 - RondPixel((y - b.WereldMinY) * SchaalY); }

  Kleur Regenboog(double y) const {
    const double d = b.WereldMaxY - b.WereldMinY;
    return RegenboogKleur(d != 0 ? (y - b.WereldMinY) / d : 0.0);
  }

  /// The line through slots 1 .. n + 3 (`TekenVerloopLijn`): thick red or thin maroon,
  /// with hatching strokes from the axis to every fifth point (every point in rainbow
  /// colours).
  void VerloopLijn(const VerloopLijn2D& r, int x0, int y0, bool gearceerd, bool dik) {
    const int n = r.AantalPunten;
    t_.ZetPen(dik ? kleuren::Rood : kleuren::Kastanje, PenStijl::Doorgetrokken, dik ? 2 : 1);
    for (int k = 2; k <= n + 3; ++k)
      t_.TekenLijn(SX(x0, r.X[k - 1]), SY(y0, r.Y[k - 1]), SX(x0, r.X[k]), SY(y0, r.Y[k]));
    if (!(gearceerd && o_.arceren)) return;
    const int as = SY(y0, 0.0);
    for (int p = 1; p <= n; ++p) {
      if (!o_.regenboog && p % 5 != 0) continue;
      if (o_.regenboog) t_.ZetPen(Regenboog(r.Y[p + 2]), PenStijl::Doorgetrokken, o_.arceerKleurIndex);
      else t_.ZetPen(kleuren::Zilver, PenStijl::Doorgetrokken, 1);
      const int x = SX(x0, r.X[p + 2]);
      t_.TekenLijn(x, as, x, SY(y0, r.Y[p + 2]));
    }
  }

  void BasisLijn(const VerloopLijn2D& r, int x0, int y0) {
    t_.ZetPen(kleuren::Blauw, PenStijl::Stippel, 1);
    const int n = r.AantalPunten;
    t_.TekenLijn(SX(x0, r.X[1]), SY(y0, r.Y[1]), SX(x0, r.X[n + 3]), SY(y0, r.Y[n + 3]));
  }

  /// The node numbers at the ends of the record, `dy` below them, when the options show them.
  void KnoopNummers(const VerloopLijn2D& r, int x0, int y0, int dy = 2, bool vet = false, int stap = -3) {
    if (!o_.knoopNummers) return;
    Font(stap, kleuren::Fuchsia, vet);
    const int n = r.AantalPunten;
    t_.SchrijfLabel(SX(x0, r.X[1]) + 2, SY(y0, r.Y[1]) + dy, IntToStr(knoopI_), t_.OppervlakVak());
    t_.SchrijfLabel(SX(x0, r.X[n + 3]) + 2, SY(y0, r.Y[n + 3]) + dy, IntToStr(knoopJ_), t_.OppervlakVak());
  }
};
