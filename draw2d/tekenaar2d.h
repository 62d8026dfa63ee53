#pragma once
// The drawing primitives of the 2D plots on one canvas with one plot state: pen, brush and
// font with their printer scaling, the viewport, lines, texts and markers in pixels and in
// world coordinates; and the colour helpers (the rainbow scale of the result diagrams with
// its guarded power; a packed colour value is Kleur::Waarde).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/canvas.h"
#include "core/tekstindeling.h"
#include "draw2d/plotcoordinaten.h"

class Tekenaar2D {
 public:
  /// `fontGrootte` is the general font size of the plots [pt] (AlgemeneFontGrootte), every
  /// font of a plot is set relative to it; `fontNaam` the general font.
  Tekenaar2D(Canvas& canvas, PlotToestand2D& plot, int fontGrootte, std::string fontNaam)
      : c_(canvas), p_(plot), fontGrootte_(fontGrootte), fontNaam_(std::move(fontNaam)) {}

  Canvas& canvas() { return c_; }
  PlotToestand2D& plot() { return p_; }
  const PlotToestand2D& plot() const { return p_; }
  int FontGrootte() const { return fontGrootte_; }
  int W() const { return p_.BeeldBreedte; }
  int H() const { return p_.BeeldHoogte; }

  /// Pen: colour, style and width [px]; on a printer the width is scaled by the canvas's
  /// pen factor, at least 1.
  void ZetPen(Kleur kleur, PenStijl stijl = PenStijl::Doorgetrokken, int breedte = 1);
  void ZetPenseel(PenseelStijl stijl, Kleur kleur);
  /// Font of `punten` points (at least 1) in the general font.
  void ZetLettertype(int punten, Kleur kleur, bool vet = false);

  /// Origin (x1, y1) and clip (x1, y1)–(x2, y2) or the whole surface; shifted by the
  /// printer margins when printing.
  void ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip);
  /// The model area as viewport (world drawing).
  void ModelGebied(bool knip);
  /// The whole surface with clipping (titles and legends).
  void HeelOppervlak();

  void TekenLijn(int x1, int y1, int x2, int y2) { c_.Lijn(x1, y1, x2, y2); }
  void TekenLijnWereld(double X1, double Y1, double X2, double Y2);
  /// Writes a text (top-left corner at (x, y)) and keeps its box among the texts written.
  void SchrijfTekst(int x, int y, std::string_view tekst);
  void SchrijfTekstWereld(std::string_view tekst, double X, double Y);

  // Texts kept apart. Every text written above is kept (absolute pixels); these place a
  // new one clear of them.
  /// The box `tekst` would cover at (x, y) of the current viewport, in the current font.
  TekstVak Vak(int x, int y, std::string_view tekst) const { return MeetTekst(c_, x, y, tekst); }
  /// The whole surface and the model area in the current viewport's coordinates.
  TekstVak OppervlakVak() const;
  TekstVak ModelVak() const;
  /// A label at (x, y): kept inside `gebied`, moved a line where it meets a text written
  /// before (unless `wijken` is false), left out where that does not help. Returns whether
  /// it was written.
  bool SchrijfLabel(int x, int y, std::string_view tekst, const TekstVak& gebied, bool wijken = true);
  /// A header field at (x, y) of the whole surface, in the title band: shortened ("...")
  /// to the surface's width, moved left to end inside it, and a line further down below
  /// any text written before that it would meet; in a band too full, shortened into the
  /// widest free stretch of a line (SchrijfKop of core/tekstindeling.h).
  void SchrijfKop(int x, int y, std::string_view tekst);
  /// The title band ends at `onder` px of the surface (without it: the whole surface).
  void ZetKopBand(int onder) { kopOnder_ = onder; }
  /// The name of a horizontal axis whose arrow ends at (xe, yA), wanted at (x, y): there
  /// when clear of the texts written before (the tick values), else just above the axis
  /// ending at the arrow, else one line below the lowest text it met; inside `gebied`. An
  /// axis drawn again (a panel draws its axes with each of its lines) writes its name
  /// where it went the first time.
  void SchrijfAsNaam(int x, int y, int xe, int yA, std::string_view tekst, const TekstVak& gebied);
  /// A cross of two strokes 3 px either side of (x, y), pen width 2; the pen is restored.
  void TekenKruisje(Kleur kleur, int x, int y);
  void TekenKruisjeWereld(Kleur kleur, double X, double Y);
  /// Circle of `diameter` px centred on (x, y).
  void TekenCirkel(int x, int y, int diameter);
  void TekenCirkelWereld(int diameter, double X, double Y);
  /// Square of half side `h` px around the mapped point; sets the pen colour.
  void TekenVierkantWereld(Kleur kleur, int h, double X, double Y);
  void TekenRechthoek(int x1, int y1, int x2, int y2) { c_.Rechthoek(x1, y1, x2, y2); }

  Punt Scherm(double X, double Y) const { return WereldNaarScherm(p_, X, Y); }

 private:
  TekstVak Absoluut(const TekstVak& v) const { return v.Verschoven(ox_, oy_); }
  TekstVak Relatief(const TekstVak& v) const { return v.Verschoven(-ox_, -oy_); }

  Canvas& c_;
  PlotToestand2D& p_;
  int fontGrootte_;
  std::string fontNaam_;
  int ox_ = 0, oy_ = 0;     // the current viewport's origin on the canvas
  int kopOnder_ = -1;       // the bottom of the title band, -1: none
  std::vector<std::pair<Punt, TekstVak>> asNamen_;  // axis end → its name's box, absolute
  TekstIndeling teksten_;   // the texts written, absolute
};

/// Status of VeiligeMacht: 0 fine, 1 overflow (result 0), 2 negative base (result 0).
/// Base raised to the exponent, never raising: a negative base gives 0 with status 2, a
/// zero base 0; exponent × ln(base) ≥ 70 gives 0 with status 1, below −70 gives 0.
double VeiligeMacht(int& status, double grondtal, double exponent);

/// The band of the rainbow scale [nm] (initially 400 to 730).
struct GolflengteBand {
  int GolflengteMin = 400, GolflengteMax = 730;
};

/// The colour of a relative value on the rainbow band: the visible-spectrum colour of the
/// wavelength min + (max − min) × |value|, clamped to the band, with gamma 0.8.
Kleur RegenboogKleur(double waarde, GolflengteBand band = {});

/// The rainbow colour of unity check `u` on a plot whose checks run from `kleinste` to
/// `grootste`: one scale whose wavelength grows with the check, from blue-green (495 nm) at
/// the smallest to orange (590 nm) at 1.000 (at the largest when it stays below 1), then a
/// jump to red (645 nm) just above 1.000, growing to dark red (750 nm) at the largest. Red
/// only above 1.000; exactly 1.000 passes.
Kleur UnityRegenboogKleur(double u, double kleinste, double grootste);
