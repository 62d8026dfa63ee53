#pragma once
// The drawing base that the pages along one bar share in both programs: the envelope
// pages (draw2d/omhullendestaaf2d.cpp, draw3d/omhullendestaaf3d.cpp), the per-bar
// diagrams (draw2d/staafdiagrampagina.h) and the bar series (draw2d/stavenreeks2d.cpp,
// draw3d/stavenreeks3d.cpp). It holds the page's colours, the number format of its labels,
// and the page state with its helpers: fractions of the page in pixels, fonts, pens, texts,
// filled areas, the frame, a panel's axes with their arrows, and the scale of a panel from
// its values to pixels. A page derives from `Basis<Pagina>`; one that uses that scale
// (`ZetSchaal`, `SX`, `SY`) holds the extents `b` (MinX, MaxX, MinY, MaxY) of the lines it
// draws.

#include <string>
#include <string_view>

#include "core/canvas.h"
#include "draw2d/plotcoordinaten.h"
#include "draw2d/tekenaar2d.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace omhullendepagina {

inline constexpr Kleur kKleur1{224, 255, 255};  // text areas
inline constexpr Kleur kKleur2{255, 250, 207};  // title bands
inline constexpr Kleur kGeel = Kleur::Delphi(0x00FFFF);

/// A number of a label: `dec` decimals in `breedte` places, or the scientific `masker`; at
/// most 10 characters.
inline std::string Getal(double v, int breedte, int dec, bool emacht, std::string_view masker) {
  std::string s = emacht ? FormatFloat(masker, v) : StrFixed(v, breedte, dec);
  return s.size() > 10 ? s.substr(0, 10) : s;
}

template <class Pagina>
class Basis {
 public:
  Basis(Tekenaar2D& t, int taalOffset, bool kleurverloop)
      : t_(t), W(t.W()), H(t.H()), F(t.FontGrootte()), taal_(taalOffset), kleurverloop_(kleurverloop) {}

  Tekenaar2D& t_;
  int W, H, F;
  int mX = 0, mY = 0;  // the panels' margins
  double SchaalX = 1, SchaalY = 1;
  int x0 = 0, y0 = 0;  // the panel's origin

  std::string T(int n) const { return TResourceLocalizer::Tekst(taal_, n); }
  int X(double f) const { return RondPixel(f * W); }
  int Y(double f) const { return RondPixel(f * H); }
  void Font(int stap, Kleur k, bool vet = false) { t_.ZetLettertype(F + stap, k, vet); }
  void Tekst(double fx, double fy, const std::string& s) { t_.SchrijfTekst(X(fx), Y(fy), s); }
  void Pen(Kleur k, int breedte = 2, PenStijl s = PenStijl::Doorgetrokken) { t_.ZetPen(k, s, breedte); }
  void Lijn(double fx1, double fy1, double fx2, double fy2) { t_.TekenLijn(X(fx1), Y(fy1), X(fx2), Y(fy2)); }
  /// A filled area, only with the colour fills on.
  void Vlak(int x1, int y1, int x2, int y2, Kleur k) {
    if (!kleurverloop_) return;
    t_.ZetPen(k, PenStijl::Leeg, 1);
    t_.ZetPenseel(PenseelStijl::Vol, k);
    t_.TekenRechthoek(x1, y1, x2, y2);
    t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  }
  /// The frame round the whole page.
  void Omtrek(Kleur k) {
    Pen(k);
    t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
    t_.TekenRechthoek(0, 0, W, H);
  }
  /// The axes of a panel with their arrows and title: the horizontal from (xA, yA) to (xE,
  /// yA), the vertical from yA up to yT, arrowheads of `v` px, the title `titelDy` above the
  /// vertical's top; the font of the tick labels (step -3 in `tekstKleur`) stays set.
  void AsKruis(int xA, int xE, int yA, int yT, int v, const std::string& titel, int titelDy, Kleur tekstKleur) {
    t_.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
    Font(-3, tekstKleur);
    t_.TekenLijn(xA, yA, xE, yA);
    t_.TekenLijn(xE, yA, xE - v, yA + v);
    t_.TekenLijn(xE, yA, xE - v, yA - v);
    t_.TekenLijn(xA, yA, xA, yT);
    t_.TekenLijn(xA, yT, xA - v, yT + v);
    t_.TekenLijn(xA, yT, xA + v, yT + v);
    t_.SchrijfTekst(xA - 8, yT - titelDy, titel);
  }

  /// The scale of a panel `breedte` × `hoogte` px for the page's extents, within its margins.
  void ZetSchaal(int breedte, int hoogte) {
    const auto& b = Zelf().b;
    SchaalX = b.MaxX - b.MinX != 0 ? (breedte - 2.0 * mX) / (b.MaxX - b.MinX) : 1.0;
    SchaalY = (hoogte - 2.0 * mY) / (b.MaxY - b.MinY);
  }
  int SX(double x) const { return x0 + RondPixel((x - Zelf().b.MinX) * SchaalX); }
  int SY(double y) const { return y0 - RondPixel((y - Zelf().b.MinY) * SchaalY); }

 private:
  const Pagina& Zelf() const { return static_cast<const Pagina&>(*this); }
  int taal_;
  bool kleurverloop_;
};

}  // namespace omhullendepagina
