/*
 * Draws one page of line diagrams for one bar in a 2D model: its internal forces, fibre stresses,
 * reinforcement areas or unity check. PlotStaafDiagrammen2D picks the page, gathers the model,
 * results, load case and force distribution in an SdGegevens, and calls one page function. That
 * function lays the frame and texts, packs a series of values into a VerloopLijn2D, derives its
 * range into the page's field b and then has SdPagina draw it. The order matters, because the
 * drawing methods read the margins and b from the page object. The outcome returned to the caller
 * records the page chosen, the main lines drawn and whether drawing stopped early.
 */
#include "draw2d/staafdiagram2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "bardiagrams/afrondenwaarde.h"
#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "core/algemeen.h"
#include "core/tabelelement.h"
#include "design/beton/wapening.h"
#include "draw2d/staafdiagrampagina.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "results2d/puntwaarden2d.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"

namespace {

constexpr Kleur kSdKleur1{224, 255, 255};  // text areas
constexpr Kleur kSdKleur2{255, 250, 207};  // title bands

int Rnd(double v) { return RondPixel(v); }

std::string SdT(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

// The first code selects the unit system and the second the pair within it, so {1, 1} gives
// "[kN.m]" and "[kN]", and {0, 2} gives "[lb.ft]" and "[lb]". An unknown combination yields empty
// strings, which leaves the titles without a unit.
std::pair<std::string, std::string> SdEenheden(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return {"[kN.m]", "[kN]"};
      case 2: return {"[kN.mm]", "[kN]"};
      case 3: return {"[N.m]", "[N]"};
      case 4: return {"[N.mm]", "[N]"};
      default: return {"", ""};
    }
  }
  if (e[0] == 0 && e[1] == 1) return {"[lb.in]", "[lb]"};
  if (e[0] == 0 && e[1] == 2) return {"[lb.ft]", "[lb]"};
  return {"", ""};
}

/// The drawing state of one 2D page.
class SdPagina : public StaafDiagramPagina {
 public:
  SdPagina(Tekenaar2D& t, const StaafDiagramOpties2D& o, int knoopI, int knoopJ)
      : StaafDiagramPagina(t, o, knoopI, knoopJ) {}

  // Margins are given as fractions of the page and kept in pixels. The panel origins and scales
  // derive from mX and mY, so they must be set before a diagram is drawn; the Frame methods do so
  // as their last step.
  void Marges(double fx, double fy) { mX = X(fx), mY = Y(fy); }

  // ---- frames -------------------------------------------------------------------------
  void FrameLijn(int x1, int y1, int x2, int y2) {
    t_.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 2);
    t_.TekenLijn(x1, y1, x2, y2);
  }
  // The upper left quarter holds the texts; each of the other three holds one diagram under a
  // title band 5% of the page high. The coloured areas are filled first and the lines follow,
  // since a later fill would cover them.
  void FrameKrachten() {
    Vlak(0, 0, Rnd(W / 2.0), Rnd(H / 2.0), kSdKleur1);
    Vlak(Rnd(W / 2.0), 0, W, Y(0.05), kSdKleur2);
    Vlak(0, Rnd(H / 2.0), Rnd(W / 2.0), Y(0.55), kSdKleur2);
    Vlak(Rnd(W / 2.0), Rnd(H / 2.0), W, Y(0.55), kSdKleur2);
    Omtrek();
    FrameLijn(0, Rnd(H / 2.0), W, Rnd(H / 2.0));
    FrameLijn(Rnd(W / 2.0), 0, Rnd(W / 2.0), H);
    FrameLijn(X(0.275), 0, X(0.275), Rnd(H / 2.0));
    t_.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 2);
    t_.TekenRechthoek(Rnd(W / 2.0), 0, W, Y(0.05));
    t_.TekenRechthoek(0, Rnd(H / 2.0), Rnd(W / 2.0), Y(0.55));
    t_.TekenRechthoek(Rnd(W / 2.0), Rnd(H / 2.0), W, Y(0.55));
    Marges(0.09, 0.09);
  }
  // Texts take the top 35% of the page and the title band runs to 40%. The vertical line in the
  // middle splits the rest into two panels side by side, the halves SpanningsLijn and the
  // reinforcement diagrams count on.
  void FrameTweede() {
    Vlak(0, 0, W, Y(0.35), kSdKleur1);
    Vlak(0, Y(0.35), W, Y(0.4), kSdKleur2);
    Omtrek();
    FrameLijn(0, Y(0.35), W, Y(0.35));
    FrameLijn(0, Y(0.4), W, Y(0.4));
    FrameLijn(Rnd(W / 2.0), 0, Rnd(W / 2.0), H);
    Marges(0.09, 0.09);
  }
  void FrameUnity() {
    Vlak(0, 0, W, Y(0.2), kSdKleur1);
    Vlak(0, Y(0.2), W, Y(0.25), kSdKleur2);
    Omtrek();
    FrameLijn(0, Y(0.2), W, Y(0.2));
    FrameLijn(0, Y(0.25), W, Y(0.25));
    // The middle line stops at the bottom of the text area, because the single unity diagram below
    // it uses the full width.
    FrameLijn(Rnd(W / 2.0), 0, Rnd(W / 2.0), Y(0.2));
    Marges(0.1, 0.125);
  }

  /// Axes, arrows and ticks of a panel; `k` ticks; tick values of y times `yTeken`.
  void Assen(int x0, int y0, int xs, int xe, int yA, int yT, const std::string& titel, int titelDy, int k,
             double yTeken, Kleur tekstKleur, int dx, int dy) {
    // The ticks divide the range into k - 1 equal steps, so k must be at least 2. A range of 0 to
    // 5 with k = 6 gives ticks at 0, 1, 2, 3, 4 and 5. The factor yTeken changes only the number
    // written beside a tick, not its position.
    const int v = Rnd(0.008 * W);
    AsKruis(xs, xe, yA, yT, v, titel, titelDy, tekstKleur);
    for (int j = 0; j < k; ++j) {
      const double xw = b.WereldMinX + j * (b.WereldMaxX - b.WereldMinX) / (k - 1);
      const double yw = b.WereldMinY + j * (b.WereldMaxY - b.WereldMinY) / (k - 1);
      const int sx = SX(x0, xw), sy = SY(y0, yw);
      t_.TekenLijn(sx, yA - v, sx, yA + v);
      t_.SchrijfTekst(sx + 2, yA + 1, DiagramGetal(xw, 8, o_.emacht));
      t_.TekenLijn(xs - v, sy, xs + v, sy);
      t_.SchrijfTekst(xs + 2, sy + 2, DiagramGetal(yTeken * yw, 8, o_.emacht));
    }
    t_.SchrijfAsNaam(xe + dx, yA + dy, xe, yA, T(1986), t_.OppervlakVak());
  }

  void Schaal(int paneelHoogte) {
    SchaalX = DiagramSchaalX2D(W, mX, b.WereldMinX, b.WereldMaxX);
    // A range of exactly 0 to 0 is opened a hair on both sides, because its height is the divisor
    // in the next step.
    if (b.WereldMaxY == 0 && b.WereldMinY == 0) b.WereldMinY = -1e-20, b.WereldMaxY = 1e-20;
    SchaalY = paneelHoogte / (b.WereldMaxY - b.WereldMinY);
  }

  // The caption is written in any case; the number beside it depends on the option to show values.
  void Label(double fy, int tekstX, int waardeX, const std::string& tekst, double waarde, int stap) {
    Font(stap, kleuren::Kastanje);
    t_.SchrijfTekst(tekstX, Y(fy), tekst);
    if (o_.waarden) t_.SchrijfTekst(waardeX, Y(fy), DiagramGetal(waarde, 10, o_.emacht));
  }

  // ---- the five force and reinforcement diagrams ----------------------------------------
  enum class Soort { Moment, Dwarskracht, Normaalkracht, WapeningBoven, WapeningOnder };

  /// One diagram of the forces or reinforcement pages (`TekenMomentlijn2D` and its kin).
  void Diagram(Soort s, const VerloopLijn2D& r, bool basisLijn, bool gearceerd, bool hoofd, bool alleenLijn,
               double minimumOppervlak = 0) {
    // The starting values describe the lower left panel, which the shear force and the upper
    // reinforcement use. The cases below move the origin and axes for the other panels: the moment
    // to the upper right, the normal force and lower reinforcement to the lower right.
    const int halfW = Rnd(W / 2.0), halfH = Rnd(H / 2.0);
    int x0 = mX, y0 = H - mY, hoogte = halfH - 2 * mY;
    int xs = Rnd(0.3 * mX), xe = halfW - Rnd(0.3 * mX), yA = H - Rnd(0.4 * mY);
    int yT = halfH + Rnd(0.3 * mY) + Rnd(0.05 * H);
    int titelDy = Rnd(0.02 * H);
    std::string titel;
    bool dik = true, arceer = gearceerd;
    switch (s) {
      case Soort::Moment:
        x0 = halfW + mX, y0 = halfH - mY;
        xs = halfW + Rnd(0.3 * mX), xe = W - Rnd(0.35 * mX), yA = halfH - Rnd(0.4 * mY);
        yT = Rnd(0.3 * mY) + Rnd(0.05 * H);
        titel = "Moment";
        // For moments the hatching follows hoofd, and the gearceerd argument has no effect.
        arceer = hoofd;
        break;
      case Soort::Dwarskracht:
        titel = T(2258);
        dik = hoofd;
        // A secondary shear line is reduced to a thin bare line here, whatever the caller passed
        // for alleenLijn, so it adds no second set of axes or labels.
        alleenLijn = alleenLijn || !hoofd;
        break;
      case Soort::Normaalkracht:
        x0 = halfW + mX;
        xs = halfW + Rnd(0.3 * mX), xe = W - Rnd(0.3 * mX);
        titel = T(2261);
        break;
      case Soort::WapeningBoven:
      case Soort::WapeningOnder:
        if (s == Soort::WapeningOnder) x0 = halfW + mX, xs = halfW + Rnd(0.3 * mX), xe = W - Rnd(0.3 * mX);
        // Reinforcement gets a taller plot than the forces: only half a vertical margin is taken
        // off the half page, against two full margins for the others.
        hoogte = halfH - Rnd(mY / 2.0);
        yT = halfH - Rnd(mY / 2.0);
        titelDy = Rnd(0.04 * H);
        titel = T(2067) + " [mm2]";
        break;
    }
    // The scale comes from b as the caller left it. An extra line drawn without recomputing b
    // therefore lands on the scale of the main line before it, which is how the shifted moment
    // lines and the reduced shear line can be compared with theirs.
    Schaal(hoogte);
    VerloopLijn(r, x0, y0, arceer, dik);
    if (alleenLijn) return;
    const bool moment = s == Soort::Moment;
    if (basisLijn) BasisLijn(r, x0, y0);
    if (hoofd) BasisLijn(r, x0, y0);
    // Moments are plotted as stored but labelled with the opposite sign, hence the factor -1 for
    // the tick values.
    Assen(x0, y0, xs, xe, yA, yT, titel, titelDy, 6, moment ? -1.0 : 1.0, kleuren::Kastanje, -8, 5);
    if (basisLijn || hoofd) KnoopNummers(r, x0, y0);
    const int stap = hoofd ? -1 : -2;
    const int lx = X(0.285), wx = X(0.415);
    switch (s) {
      case Soort::Moment:
        // Because of that sign change the largest moment shown is the negated minimum. Stored
        // values from -12 to 5 are labelled with a maximum of 12 and a minimum of -5.
        Label(0.1, lx, wx, "Max. Moment:", -b.MinimumVerloop, stap);
        Label(0.15, lx, wx, "Min. Moment:", -b.MaximumVerloop, stap);
        break;
      case Soort::Dwarskracht:
        Label(0.225, lx, wx, T(2256), b.MaximumVerloop, stap);
        Label(0.275, lx, wx, T(2257), b.MinimumVerloop, stap);
        break;
      case Soort::Normaalkracht:
        Label(0.35, lx, wx, T(2259), b.MaximumVerloop, stap);
        Label(0.4, lx, wx, T(2260), b.MinimumVerloop, stap);
        break;
      case Soort::WapeningBoven:
      case Soort::WapeningOnder: WapeningLabels(s == Soort::WapeningBoven, minimumOppervlak); break;
    }
  }

  void WapeningLabels(bool boven, double minimum) {
    LettertypeInstelling f{"Courier New", std::max(1, F - 3), kleuren::Kastanje, false};
    t_.canvas().ZetLettertype(f);
    const int x = X(0.525);
    // An area up to 0.00001 counts as none. The required area is written only above that limit,
    // and the minimum area with its note only if both exceed it; in the remaining cases a single
    // text takes the place of the minimum.
    if (b.MaximumVerloop > 0.00001)
      t_.SchrijfTekst(x, Y(boven ? 0.195 : 0.265), T(boven ? 4846 : 4847) + DiagramGetal(b.MaximumVerloop, 10, o_.emacht) + " [mm2]");
    if (minimum > 0.00001 && b.MaximumVerloop > 0.00001) {
      t_.SchrijfTekst(x, Y(boven ? 0.22 : 0.29), T(boven ? 4848 : 4849) + DiagramGetal(minimum, 10, o_.emacht) + " [mm2]");
      f.punten = std::max(1, F - 5);
      t_.canvas().ZetLettertype(f);
      t_.SchrijfTekst(x, Y(boven ? 0.24 : 0.31), T(4843));
    } else {
      t_.SchrijfTekst(x, Y(boven ? 0.22 : 0.29), T(4852) + T(boven ? 4854 : 4853));
    }
    Font(-3, kleuren::Kastanje);  // back to the general font
  }

  // Takes the place of a diagram whose range holds no values.
  void Nul(double fx, double fy, int stap = -1) {
    Font(stap, kleuren::Rood, true);
    Tekst(fx, fy, T(5169));
  }

  // ---- the check lines --------------------------------------------------------------------
  /// The unity-check line of one case (`TekenUnityCheckLijn`): red above 1.000, green up
  /// to and including 1.000; the dotted line at 1 when the range exceeds 1. False when the
  /// range is empty (text 2173 written instead).
  bool UnityLijn(const VerloopLijn2D& r) {
    // Points 0 to n of the bar sit at indices 2 to n + 2; indices 1 and n + 3 are the closing
    // points on the zero line. Each pass draws the segment ending at index k, so the first one
    // rises from zero to point 0 and the last one drops back to zero. The variable p is the point
    // number at the end of the segment.
    const int n = r.AantalPunten;
    const int x0 = mX, y0 = H - mY;
    // This diagram spans the whole page width, so it can't use Schaal, which fits a line into half
    // a page. A range without width or height falls back to a scale of 1 to avoid dividing by
    // zero.
    SchaalX = b.WereldMaxX != b.WereldMinX ? (W - 2.0 * mX) / (b.WereldMaxX - b.WereldMinX) : 1.0;
    const double dy = b.WereldMaxY - b.WereldMinY;
    SchaalY = dy != 0 ? (Rnd(0.775 * H) - 2.0 * mY) / dy : 1.0;
    if (b.WereldMaxY > 1) {
      t_.ZetPen(kleuren::Rood, PenStijl::Stippel, 1);
      t_.TekenLijn(x0, SY(y0, 1.0), SX(x0, r.X[n + 3]), SY(y0, 1.0));
    }
    t_.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 2);
    Kleur kleur = kleuren::Rood;
    for (int k = 2; k <= n + 3; ++k) {
      const double y = r.Y[k];
      const int p = k - 2;
      if (o_.regenboog) {
        // The closing segment has no point of its own (p is n + 1) and keeps the colour of the
        // last point.
        if (p <= n && dy != 0) kleur = UnityRegenboogKleur(y, b.WereldMinY, b.WereldMaxY);
        t_.ZetPen(kleur, PenStijl::Doorgetrokken, o_.arceren ? o_.arceerKleurIndex : 3);
      } else {
        // The value at the end of a segment colours all of it: going from 0.9 to 1.1 it is red
        // over its full length, and going back from 1.1 to 0.9 it is green.
        t_.ZetPen(y > 1 ? kleuren::Rood : kleuren::Groen, PenStijl::Doorgetrokken, 2);
      }
      const int x1 = SX(x0, r.X[k - 1]), y1 = SY(y0, r.Y[k - 1]), x2 = SX(x0, r.X[k]), y2 = SY(y0, y);
      t_.TekenLijn(x1, y1, x2, y2);
      // Hatch lines run from the zero line, taken from the first closing point, up to the curve.
      // In rainbow mode every point gets one, which fills the area with colour; otherwise every
      // fifth point does, so 20 intervals give lines at points 5, 10, 15 and 20.
      if (p >= 1 && p <= n && o_.arceren && (o_.regenboog || p % 5 == 0)) {
        const PenInstelling lijnPen = t_.canvas().Pen();
        if (o_.regenboog) t_.ZetPen(kleur, PenStijl::Doorgetrokken, o_.arceerKleurIndex + 2);
        else t_.ZetPen(kleuren::Zilver, PenStijl::Doorgetrokken, 1);
        t_.TekenLijn(x2, SY(y0, r.Y[1]), x2, y2);
        t_.canvas().ZetPen(lijnPen);
      }
    }
    BasisLijn(r, x0, y0);
    const int yA = H - Rnd(0.4 * mY);
    if (dy == 0) {
      Font(-1, kleuren::Rood, true);
      Tekst(0.1, 0.7, T(2173));
      return false;
    }
    // Eleven ticks divide the range into ten steps, so a range of 0 to 1 is marked at every 0.1.
    Assen(x0, y0, Rnd(0.3 * mX), W - Rnd(0.35 * mX), yA, Rnd(0.3 * mY) + Rnd(0.258 * H), T(1835), Rnd(0.02 * H), 11, 1.0,
          kleuren::Paars, -5, 3);
    KnoopNummers(r, x0, y0);
    return true;
  }

  /// A fibre stress line (`TekenSpanningslijnBoven`, `TekenSpanningslijnOnder`) against the
  /// allowable tension `tt` and compression `cc` [N/mm²], or by the timber check's ratios.
  /// False when the range is empty (text 2176 written instead).
  bool SpanningsLijn(const VerloopLijn2D& r, bool boven, double tt, double cc, bool ec5,
                     const std::vector<double>& ratios) {
    // The index layout is the same as in UnityLijn, with point p at index p + 2. The upper fibre
    // is drawn in the left half and the lower fibre in the right half, each scaled to its own
    // range in b.
    const int n = r.AantalPunten;
    const int halfW = Rnd(W / 2.0);
    const int x0 = boven ? mX : halfW + mX, y0 = H - mY;
    SchaalX = b.WereldMaxX != b.WereldMinX ? (halfW - 2.0 * mX) / (b.WereldMaxX - b.WereldMinX) : 1.0;
    const double dy = b.WereldMaxY - b.WereldMinY;
    SchaalY = dy != 0 ? (Rnd(0.6 * H) - 2.0 * mY) / dy : 1.0;
    // The colour is kept from one pass to the next. Without the timber check a stress of exactly 0
    // sets none, so that segment takes the colour of the previous one; this includes the closing
    // segment, which ends on zero.
    PenInstelling pen{kleuren::Rood, PenStijl::Doorgetrokken, 2};
    t_.ZetPen(pen.kleur, pen.stijl, pen.breedte);
    for (int k = 2; k <= n + 3; ++k) {
      const double y = r.Y[k];
      const int p = k - 2;
      if (ec5) {
        // The ratios are looked up by point number. A point beyond the end of the list counts as 0
        // and is drawn green, which also keeps the closing segment from reading outside the
        // vector.
        const double q = p < static_cast<int>(ratios.size()) ? ratios[static_cast<std::size_t>(p)] : 0.0;
        pen.kleur = q >= 1 ? kleuren::Rood : kleuren::Groen;
      } else if (y > 0) {
        // Tension is judged against tt and compression against cc, which is negative. With tt = 10
        // and cc = -20 a stress of 8 or -15 is green, while 10 and -25 are red. A limit of zero or
        // with the wrong sign allows nothing, so each stress on that side is red.
        pen.kleur = tt > 0 && y < tt ? kleuren::Groen : kleuren::Rood;
      } else if (y < 0) {
        pen.kleur = cc < 0 && y > cc ? kleuren::Groen : kleuren::Rood;
      }
      if (o_.regenboog && p <= n && dy != 0) {
        t_.ZetPen(Regenboog(y), PenStijl::Doorgetrokken, o_.arceren ? o_.arceerKleurIndex : 3);
      } else {
        t_.ZetPen(pen.kleur, PenStijl::Doorgetrokken, 2);
      }
      const int x2 = SX(x0, r.X[k]), y2 = SY(y0, y);
      t_.TekenLijn(SX(x0, r.X[k - 1]), SY(y0, r.Y[k - 1]), x2, y2);
      if (p >= 1 && p <= n && o_.arceren && (o_.regenboog || p % 5 == 0)) {
        if (o_.regenboog) t_.ZetPen(Regenboog(y), PenStijl::Doorgetrokken, o_.arceerKleurIndex);
        else t_.ZetPen(kleuren::Zilver, PenStijl::Doorgetrokken, 1);
        t_.TekenLijn(x2, SY(y0, r.Y[1]), x2, y2);
      }
    }
    BasisLijn(r, x0, y0);
    Font(-1, kleuren::Kastanje);
    // The extremes come before the test for an empty range, so they are also on the page when the
    // method ends with text 2176.
    if (o_.waarden) {
      Tekst(0.55, boven ? 0.1 : 0.2, T(boven ? 1691 : 2177));
      Tekst(0.735, boven ? 0.1 : 0.2, DiagramGetal(b.MaximumVerloop, 10, o_.emacht));
      Tekst(0.55, boven ? 0.135 : 0.235, T(boven ? 1695 : 2178));
      Tekst(0.735, boven ? 0.135 : 0.235, DiagramGetal(b.MinimumVerloop, 10, o_.emacht));
    }
    if (dy == 0) {
      Font(-1, kleuren::Rood, true);
      Tekst(boven ? 0.01 : 0.51, 0.7, T(2176));
      return false;
    }
    const int xs = boven ? Rnd(0.3 * mX) : halfW + Rnd(0.3 * mX);
    const int xe = boven ? halfW - Rnd(0.35 * mX) : W - Rnd(0.35 * mX);
    Assen(x0, y0, xs, xe, H - Rnd(0.4 * mY), Rnd(0.3 * mY) + Rnd(0.405 * H), T(2175), Rnd(0.02 * H), 6, 1.0,
          kleuren::Paars, -8, 5);
    KnoopNummers(r, x0, y0);
    // The dotted limit lines apply to the plain stress check only; with the timber check the
    // ratios decide, not a fixed stress. A limit outside the plotted range is left out, because
    // its line would fall outside the panel.
    if (!ec5) {
      t_.ZetPen(kleuren::Rood, PenStijl::Stippel, 1);
      const int xEind = SX(x0, r.X[n + 3]);
      if (tt > 0 && tt <= b.WereldMaxY) t_.TekenLijn(x0, SY(y0, tt), xEind, SY(y0, tt));
      if (cc < 0 && cc >= b.WereldMinY) t_.TekenLijn(x0, SY(y0, cc), xEind, SY(y0, cc));
    }
    return true;
  }
};

/// What every page knows about the bar and the case.
struct SdGegevens {
  // The model and results are held by reference and must outlive this object;
  // PlotStaafDiagrammen2D creates it for the length of one call.
  const Model& m;
  const Resultaten2D& r;
  int staaf;
  BelastingKeuze2D keuze;
  Krachtsverdeling2D kv;
  int geval;  // the base case (from 0) for the case-dependent rules, −1 for a combination
};

// The number of points has to be set before Vul is called, since Vul reads it to decide how many
// values to copy.
void SdVul(VerloopLijn2D& rec, const TKrachtsverdeling& l, const Krachtsverdeling2D& kv) {
  rec.AantalPunten = kv.AantalPuntenPerStaaf;
  rec.Vul(l, kv.StapLengte);
}


std::string SdOmschrijving(const SdGegevens& g) {
  const Model& m = g.m;
  // The case comes from the window: one the model no longer has has no description.
  const int nr = g.keuze.Nummer;
  const bool basis = g.keuze.BasisBelastingGekozen;
  // The text arrays are indexed by the case number itself, counting from 1, so both bounds are
  // tested before the number serves as an index.
  if (nr < 1 || nr > (basis ? m.AantalBasisBelastingen : m.AantalCombinaties)) return {};
  const std::size_t k = static_cast<std::size_t>(nr);
  return Bijgesneden(basis ? m.BasisBelastingTeksten[k] : m.CombinatieTeksten[k]);
}

/// The case line, its description and the notes of the forces and second pages.
void SdGevalTeksten(SdPagina& p, const SdGegevens& g, double x, double yGeval, double yOmschr, double yAs,
                    double yNietLin) {
  const Model& m = g.m;
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(x, yGeval, g.keuze.BasisBelastingGekozen ? p.T(1771) + StrInt(g.keuze.Nummer, 2)
                                                    : p.T(1773) + IntToStr(g.keuze.Nummer));
  std::string omschr = SdOmschrijving(g);
  // With the own weight included in the calculation, the first base case gets a standard
  // description, but only if it has none itself.
  if (omschr.empty() && g.keuze.BasisBelastingGekozen && g.keuze.Nummer == 1 && m.EigenGewichtBerekenen) omschr = p.T(2049);
  if (!omschr.empty()) {
    p.Font(-2, kleuren::Grijs);
    p.Tekst(x, yOmschr, omschr);
  }
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(x, yAs, p.T(Excentriciteiten2DAanwezig(m) ? 1994 : 1995));
  if (m.GeometrischNietLineair2D) {
    p.Font(-2, kleuren::Kastanje);
    p.Tekst(x, yNietLin, p.T(2648));
  }
}

void SdStaafTeksten(SdPagina& p, const SdGegevens& g, double x, double yStaaf, double yKnopen, double yBestand,
                    int stap) {
  p.Font(stap, kleuren::Blauw, true);
  p.Tekst(x, yStaaf, p.T(1783) + StrInt(g.staaf, 3));
  p.Tekst(x, yKnopen, p.T(1991) + StrInt(p.knoopI_, 3) + p.T(2007) + StrInt(p.knoopJ_, 3));
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(x, yBestand, p.o_.bestandsNaam);
}

/// A tension-only bar gone slack in the shown base case: only its note.
bool SdSlap(SdPagina& p, const SdGegevens& g) {
  // Combinations never take this exit, as the flag is kept per base case. The case number counts
  // from 1 and the flags from 0. The page functions call this right after drawing their frame and
  // return when it is true, so no other text or diagram appears.
  if (!g.keuze.BasisBelastingGekozen || !DraadStaaf2D(g.m, g.staaf)) return false;
  const auto& d = g.m.StEig.Draad[static_cast<std::size_t>(g.staaf - 1)];
  if (!Elem(d.StaafNietAanwezig, static_cast<std::size_t>(g.keuze.Nummer - 1))) return false;
  p.Font(1, kleuren::Rood, true);
  p.Tekst(0.15, 0.5, p.T(347) + IntToStr(g.staaf) + p.T(2265));
  return true;
}

// Fills the three panels in turn: moments, shear forces and normal forces. Each takes a fresh
// range in p.b, widened with the extremes from the force distribution. The count in uit covers the
// main lines, not the extra lines laid over them for concrete.
void SdKrachtenPagina(SdPagina& p, const SdGegevens& g, StaafDiagramUitkomst2D& uit) {
  const Model& m = g.m;
  const Krachtsverdeling2D& kv = g.kv;
  p.FrameKrachten();
  if (SdSlap(p, g)) return;
  const bool beton = IsWapeningsStaaf2D(m, g.staaf);
  const auto [momentEenheid, krachtEenheid] = SdEenheden(m.Eenheden);
  p.Font(-3, kleuren::Kastanje);
  std::string titel = p.T(2267) + momentEenheid;
  // The title mentions the shifted moment line only for a reinforced bar in a model that has not
  // switched the shift off.
  if (beton && !m.StEig.GeenMomentVerschuiving) titel += " " + p.T(2266);
  p.Tekst(0.52, 0.01, titel + "   **");
  std::string dTitel = p.T(2268) + krachtEenheid;
  if (beton && m.MateriaalfactorenEurocode) dTitel += p.T(4892);
  p.Tekst(0.02, 0.51, dTitel + "  **");
  p.Tekst(0.52, 0.51, p.T(2269) + krachtEenheid + "**");
  SdStaafTeksten(p, g, 0.01, 0.15, 0.2, 0.05, -1);
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.285, 0.05, p.T(2008));
  SdGevalTeksten(p, g, 0.01, 0.25, 0.28, 0.325, 0.1);

  VerloopLijn2D rec;
  const bool draad = DraadStaaf2D(m, g.staaf);
  // A tension-only bar gets text 2270 in the moment and shear panels, and only its normal force is
  // plotted.
  if (draad) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.6, 0.25, p.T(2270));
    p.Tekst(0.1, 0.75, p.T(2270));
  } else {
    // Moments, with the two shifted lines of a concrete beam on the same scale.
    SdVul(rec, kv.MomentVerdeling, kv);
    p.b = BepaalBereikVerloopLijn2D(rec);
    // The distribution's own extremes may exceed the values at the evenly spaced points, so the
    // range and the labelled maximum and minimum are widened before anything is drawn.
    MetUitersten2D(p.b, kv.MinimumWaarde2, kv.MaximumWaarde2);
    if (p.b.HeeftWaarden()) {
      p.Diagram(SdPagina::Soort::Moment, rec, false, true, true, false);
      ++uit.lijnen;
    } else {
      p.Nul(0.01, 0.7);
    }
    std::optional<WapeningsVerdeling2D> w;
    // Computed once for a concrete bar and used twice: for the two shifted lines in the moment
    // panel and for the reduced line in the shear panel. For other bars it stays empty and both
    // additions are skipped.
    if (beton) w = KrachtsverdelingCombinatieStaaf(m, g.r, ResultaatSlot2D(g.r, g.keuze), kv, CombinatieStaven2D(m));
    if (w && p.b.HeeftWaarden()) {
      for (const TKrachtsverdeling* l : {&w->WapeningVerdeling1, &w->WapeningVerdeling2}) {
        SdVul(rec, *l, kv);
        p.Diagram(SdPagina::Soort::Moment, rec, false, true, true, true);
      }
    }
    // Shear forces, with the reduced line of a concrete beam.
    SdVul(rec, kv.DwarsKrachtVerdeling, kv);
    // From here p.b holds the shear range, so anything that must share the moment scale has to be
    // drawn before this step.
    p.b = BepaalBereikVerloopLijn2D(rec);
    MetUitersten2D(p.b, kv.MinimumWaarde, kv.MaximumWaarde);
    if (p.b.HeeftWaarden()) {
      p.Diagram(SdPagina::Soort::Dwarskracht, rec, false, true, true, false);
      ++uit.lijnen;
      if (w && !w->CombinatieStaafVerdeling.empty()) {
        SdVul(rec, w->CombinatieStaafVerdeling, kv);
        p.Diagram(SdPagina::Soort::Dwarskracht, rec, false, true, false, true);
      }
    } else {
      p.Nul(0.51, 0.7);
    }
  }
  SdVul(rec, kv.NormaalKrachtVerdeling, kv);
  p.b = BepaalBereikVerloopLijn2D(rec);
  MetUitersten2D(p.b, kv.MinimumVoorspanning, kv.MaximumVoorspanning);
  if (p.b.HeeftWaarden()) {
    p.Diagram(SdPagina::Soort::Normaalkracht, rec, false, true, true, false);
    ++uit.lijnen;
  } else {
    p.Nul(0.51, 0.7);
  }
}

/// The texts of the second page above its band.
void SdTweedeTeksten(SdPagina& p, const SdGegevens& g, bool beton) {
  const Model& m = g.m;
  SdStaafTeksten(p, g, 0.1, 0.125, 0.175, 0.05, -1);
  if (!beton) {
    const double t = SE(m, g.staaf, SE2D::MaxTrek), c = SE(m, g.staaf, SE2D::MaxDruk);
    p.Font(-1, kleuren::Blauw, true);
    std::string s = p.T(2008);
    // The allowable tension and compression follow the heading, except when both are zero or when
    // the timber check is on, which judges by ratios instead. A reinforced bar skips this heading,
    // as its page writes the design code in that place.
    if (!((t == 0 && c == 0) || m.SpanningsControleEC5))
      s += " (" + DiagramGetal(t, 10, p.o_.emacht) + " /" + DiagramGetal(c, 10, p.o_.emacht) + ")";
    p.Tekst(0.55, 0.05, s);
  }
  SdGevalTeksten(p, g, 0.1, 0.225, 0.259, 0.29, 0.09);
}

// Plots the stress along the upper fibre on the left and the lower fibre on the right. The
// stresses come from the force distribution, the colours from the allowable stresses or, with the
// timber check, from the ratios per point.
void SdSpanningsPagina(SdPagina& p, const SdGegevens& g, StaafDiagramUitkomst2D& uit) {
  const Model& m = g.m;
  p.FrameTweede();
  if (SdSlap(p, g)) return;
  SdTweedeTeksten(p, g, false);
  const bool si = m.Eenheden[0] != 0;
  p.Font(-2, kleuren::Kastanje);
  p.Tekst(0.1, 0.357, p.T(si ? 2271 : 2273));
  p.Tekst(0.6, 0.357, p.T(si ? 2272 : 2274));
  if (!SpanningenBerekenbaar(m, g.staaf)) {
    p.Font(-1, kleuren::Rood, true);
    p.Tekst(0.1, 0.7, p.T(2003));
    p.Tekst(0.6, 0.7, p.T(2003));
    return;
  }
  // A tension-only bar carries its normal stress only, on both faces, as in the report.
  const bool draad = DraadStaaf2D(m, g.staaf);
  Krachtsverdeling2D alleenN;
  if (draad) {
    // The shared distribution is const and still supplies the number of points and step length
    // below, so the moments are cleared in a copy. They are cleared at the regular points and on
    // both sides of the intermediate ones, to keep the two sets consistent.
    alleenN = g.kv;
    std::fill(alleenN.MomentVerdeling.begin(), alleenN.MomentVerdeling.end(), 0.0);
    for (auto& tp : alleenN.TussenPunten) tp.Voor[2] = tp.Na[2] = 0.0;
  }
  const SpanningsLijnen2D s = VezelSpanningenLangsStaaf2D(m, draad ? alleenN : g.kv);
  const bool ec5 = m.SpanningsControleEC5;
  std::vector<double> rb, ro;
  // One ratio per point is collected for each face, in point order, because SpanningsLijn looks
  // them up by point number. A missing ratio becomes 0, which is drawn green.
  if (ec5) {
    const PuntwaardenStaaf2D pw = PuntwaardenVanGeval2D(m, g.r, g.keuze, g.kv);
    for (const PuntWaarde2D& w : pw.Punten) {
      rb.push_back(w.RatioBoven.value_or(0.0));
      ro.push_back(w.RatioOnder.value_or(0.0));
    }
  }
  const double t = SE(m, g.staaf, SE2D::MaxTrek), c = SE(m, g.staaf, SE2D::MaxDruk);
  VerloopLijn2D rec;
  SdVul(rec, s.Boven, g.kv);
  p.b = BepaalBereikVerloopLijn2D(rec);
  MetUitersten2D(p.b, s.MinimumSpanning1, s.MaximumSpanning1);
  if (p.b.HeeftWaarden()) {
    // An empty range for the upper fibre ends the page and is reported through gestopt, so the
    // lower fibre is not attempted. An empty range for the lower fibre merely leaves that line
    // uncounted.
    if (!p.SpanningsLijn(rec, true, t, c, ec5, rb)) {
      uit.gestopt = true;
      return;
    }
    ++uit.lijnen;
  } else {
    p.Nul(0.01, 0.7);
  }
  SdVul(rec, s.Onder, g.kv);
  p.b = BepaalBereikVerloopLijn2D(rec);
  MetUitersten2D(p.b, s.MinimumSpanning2, s.MaximumSpanning2);
  if (p.b.HeeftWaarden()) {
    if (p.SpanningsLijn(rec, false, t, c, ec5, ro)) ++uit.lijnen;
  } else {
    p.Nul(0.51, 0.7);
  }
}

void SdWapeningsPagina(SdPagina& p, const SdGegevens& g, StaafDiagramUitkomst2D& uit) {
  const Model& m = g.m;
  const Krachtsverdeling2D& kv = g.kv;
  p.FrameTweede();
  if (SdSlap(p, g)) return;
  SdTweedeTeksten(p, g, true);
  p.Font(1, kleuren::Rood, true);
  p.Tekst(0.525, 0.045, p.T(4841));
  p.Font(-1, kleuren::Zwart, true);
  p.Tekst(0.525, 0.075, p.T(4842) + (m.MateriaalfactorenEurocode ? "Eurocode EN 1992-1-1" : "NEN 6720 (VBC 1995)"));
  p.Font(-3, kleuren::Zwart);
  p.Tekst(0.525, 0.105, p.T(4834));
  p.Tekst(0.525, 0.125, p.T(4856));
  p.Font(-2, kleuren::Kastanje, true);
  p.Tekst(0.02, 0.3625, "*** " + p.T(4844) + "  [mm2]" + " *** ");
  p.Tekst(0.52, 0.3625, "*** " + p.T(4845) + "  [mm2]" + " *** ");

  // The design works in two steps: first the shifted moment lines and the reduced shear line for
  // the chosen case, then the reinforcement areas along the bar derived from them.
  const WapeningsVerdeling2D w =
      KrachtsverdelingCombinatieStaaf(m, g.r, ResultaatSlot2D(g.r, g.keuze), kv, CombinatieStaven2D(m));
  const WapeningsLijnen2D a =
      WapeningLangsStaaf2D(m, kv, w.WapeningVerdeling1, w.WapeningVerdeling2, w.CombinatieStaafVerdeling, g.geval);
  // The minimum areas of the two faces, from the design at the node-J end.
  const int n = kv.AantalPuntenPerStaaf;
  // The bar comes from the window; a row keeps the width it was made with.
  const bool inModel = StaafInModel(m, g.staaf);
  // Gives 0 for a bar outside the model or an entry beyond the end of its row, so the design below
  // can ask for entries 1 to 4 without testing each of them.
  const auto bw = [&](std::size_t i) {
    if (!inModel) return 0.0;
    const auto& beton = m.StEig.StaafGewapendbeton[static_cast<std::size_t>(g.staaf - 1)];
    return i < beton.size() ? beton[i] : 0.0;
  };
  // The design is made at point n, the last one, with the section height taken at the full bar
  // length. Only its two minimum areas are used, each as a label beside the line of its own face.
  const WapeningInPunt2D eind =
      BerekenWapening2D(m, n, w.WapeningVerdeling1, w.WapeningVerdeling2, bw(1), bw(2), kv.NormaalKrachtVerdeling[static_cast<std::size_t>(n)],
                        w.CombinatieStaafVerdeling, bw(3), bw(4), HoogteOpPlaats2D(m, g.staaf, kv.StaafLengte, kv.StaafLengte),
                        SE(m, g.staaf, SE2D::Breedte), g.geval);
  VerloopLijn2D rec;
  SdVul(rec, a.WapeningBovenLijn, kv);
  // The range rests on the plotted points alone; unlike the force lines it is not widened with
  // separate extremes.
  p.b = BepaalBereikVerloopLijn2D(rec);
  if (p.b.HeeftWaarden()) {
    p.Diagram(SdPagina::Soort::WapeningBoven, rec, false, true, true, false, eind.Minimum1);
    ++uit.lijnen;
  } else {
    p.Nul(0.01, 0.7);
  }
  SdVul(rec, a.WapeningOnderLijn, kv);
  p.b = BepaalBereikVerloopLijn2D(rec);
  if (p.b.HeeftWaarden()) {
    p.Diagram(SdPagina::Soort::WapeningOnder, rec, false, true, true, false, eind.Minimum2);
    ++uit.lijnen;
  } else {
    p.Nul(0.51, 0.7);
  }
}

void SdUnityPagina(SdPagina& p, const SdGegevens& g, StaafDiagramUitkomst2D& uit) {
  const Model& m = g.m;
  const Krachtsverdeling2D& kv = g.kv;
  p.FrameUnity();
  if (SdSlap(p, g)) return;
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.08, p.T(1783) + StrInt(g.staaf, 3));
  p.Tekst(0.1, 0.105, p.T(1991) + StrInt(p.knoopI_, 3) + p.T(2007) + StrInt(p.knoopJ_, 3));
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.1, 0.025, p.o_.bestandsNaam);
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.1325, g.keuze.BasisBelastingGekozen ? p.T(1771) + StrInt(g.keuze.Nummer, 2)
                                                      : p.T(1773) + IntToStr(g.keuze.Nummer));
  std::string omschr = SdOmschrijving(g);
  if (omschr.empty() && g.keuze.BasisBelastingGekozen && g.keuze.Nummer == 1 && m.EigenGewichtBerekenen) omschr = p.T(2049);
  if (!omschr.empty()) {
    p.Font(-2, kleuren::Grijs);
    p.Tekst(0.1, 0.165, omschr);
  }
  const bool beton = IsWapeningsStaaf2D(m, g.staaf);
  const bool elastisch = ElastischeControle2D(m);
  if (!elastisch && !beton) {
    p.Font(2, kleuren::Blauw, true);
    p.Tekst(0.2, 0.205, p.T(2262));
  } else {
    p.Font(0, kleuren::Blauw, true);
    // Title 2001 applies when neither of the two buckling checks is on. Otherwise the timber
    // stress check decides between 2000 and 1999.
    const int titel = !m.KnikControleElastisch && !m.KnikControleEC5 ? 2001 : m.SpanningsControleEC5 ? 2000 : 1999;
    p.Tekst(0.25, 0.2, p.T(titel));
  }
  // A model with prestress, a base case in which this bar carries none and no allowable
  // tension: no check can be made, and the page says why.
  if (m.VoorspanningAanwezig && g.keuze.BasisBelastingGekozen && !beton &&
      !IsVoorgespannenStaaf(m, g.staaf, g.keuze.Nummer - 1) && SE(m, g.staaf, SE2D::MaxTrek) == 0) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.1, 0.5, p.T(5120));
    p.Tekst(0.1, 0.55, p.T(5121));
    return;
  }
  // The values: the checks of the points, or 0.99999999 along a concrete beam.
  std::vector<double> u(static_cast<std::size_t>(kv.AantalPuntenPerStaaf) + 1, 0.0);
  // A missing check value, or one at or above the limit that marks it as unavailable, counts as 0,
  // so it can't stretch the scale or turn up as the maximum.
  auto waarde = [](const PuntWaarde2D& w) {
    return w.Unity && *w.Unity < OmhullendeNietBeschikbaar2D ? *w.Unity : 0.0;
  };
  double mini = 1e28, maxi = -1e28;
  if (beton) {
    // The constant lies just under 1, so UnityLijn draws it green. The closing points at zero give
    // the range its height even though all values along the bar are equal.
    std::fill(u.begin(), u.end(), 0.99999999);
  } else {
    const PuntwaardenStaaf2D pw = PuntwaardenVanGeval2D(m, g.r, g.keuze, kv);
    for (std::size_t i = 0; i < u.size() && i < pw.Punten.size(); ++i) u[i] = waarde(pw.Punten[i]);
    // The peaks at the special places between the points are the bar's.
    for (const TussenPuntWaarde2D& t : pw.Tussen) mini = std::min(mini, waarde(t.Waarde)), maxi = std::max(maxi, waarde(t.Waarde));
  }
  for (double v : u) mini = std::min(mini, v), maxi = std::max(maxi, v);
  VerloopLijn2D rec;
  SdVul(rec, u, kv);
  p.b = BepaalBereikVerloopLijn2D(rec);
  MetUitersten2D(p.b, mini, maxi);
  if (!p.b.HeeftWaarden()) {
    p.Nul(!elastisch && !beton ? 0.01 : 0.1, 0.7);
    return;
  }
  // The false result is passed on as gestopt, and the texts and extremes below are skipped.
  if (!p.UnityLijn(rec)) {
    uit.gestopt = true;
    return;
  }
  ++uit.lijnen;
  p.Font(0, kleuren::Blauw, true);
  p.Tekst(0.1, 0.05, (g.keuze.BasisBelastingGekozen ? p.T(377) : p.T(1773)) + " " + IntToStr(g.keuze.Nummer));
  if (m.GeometrischNietLineair2D) {
    p.Font(-2, kleuren::Kastanje);
    p.Tekst(0.1, 0.055, p.T(2648));
  }
  // The line of a concrete bar is a constant, so the page explains this in words and leaves before
  // the minimum and maximum would be printed.
  if (beton) {
    p.Font(0, kleuren::Rood, true);
    p.Tekst(0.55, 0.1, p.T(2002));
    p.Font(-2, kleuren::Groen);
    p.Tekst(0.55, 0.125, "(" + p.T(4840) + ")");
    return;
  }
  if (!p.o_.waarden) return;
  // Each tuple holds the height on the page, the text number and the value. The colours follow the
  // same rule as the line: red above 1, green up to and including 1.
  for (const auto& [fy, tekst, v] : {std::tuple{0.06, 2263, mini}, std::tuple{0.1, 2264, maxi}}) {
    p.Font(-1, v > 1 ? kleuren::Rood : kleuren::Groen, true);
    p.Tekst(0.55, fy, p.T(tekst) + DiagramGetal(v, 10, p.o_.emacht));
  }
}

}  // namespace

// Widens a range with extremes found outside the plotted points. The test !(lo <= hi) turns away a
// reversed pair as well as NaN. The labelled minimum and maximum take the new values as they are;
// the axis range is rounded anew only if one of them falls outside it, with zero kept inside. For
// an axis of 0 to 10, the pair -3 and 12 leads to a new axis rounded from -3 and 12, while 2 and 9
// leave it alone.
void MetUitersten2D(VerloopBereik2D& b, double lo, double hi) {
  if (!b.HeeftWaarden() || !(lo <= hi)) return;
  b.MinimumVerloop = std::min(b.MinimumVerloop, lo);
  b.MaximumVerloop = std::max(b.MaximumVerloop, hi);
  if (lo < b.WereldMinY || hi > b.WereldMaxY) {
    const auto [l, h] = AfgerondBereik2D(std::min({b.WereldMinY, lo, 0.0}), std::max({b.WereldMaxY, hi, 0.0}));
    b.WereldMinY = l, b.WereldMaxY = h;
  }
}

void VerloopLijn2D::Vul(const std::vector<double>& waarden, double stap) {
  const int n = std::min(AantalPunten, Grootte - 4);
  X[1] = 0, Y[1] = 0;
  for (int i = 0; i <= n; ++i) {
    X[static_cast<std::size_t>(i + 2)] = i * stap;
    Y[static_cast<std::size_t>(i + 2)] = static_cast<std::size_t>(i) < waarden.size() ? waarden[static_cast<std::size_t>(i)] : 0.0;
  }
  X[static_cast<std::size_t>(n + 3)] = n * stap, Y[static_cast<std::size_t>(n + 3)] = 0;
}

// If both limits round to the same number, the upper one is raised by 0.0001, so that the height
// can serve as a divisor.
std::pair<double, double> AfgerondBereik2D(double min, double max) {
  const double lo = AfrondenWaarde(min), hi = AfrondenWaarde(max);
  return {lo, lo == hi ? lo + 0.0001 : hi};
}

// Derives two ranges. The axis range runs over all points including the closing ones, so zero is
// part of it before rounding; the range of values skips the closing points, so their zeros don't
// show up as an extreme. For the values 3, 5, 4 the axis runs from 0 to 5 before rounding, with a
// minimum of 3 and a maximum of 5.
VerloopBereik2D BepaalBereikVerloopLijn2D(const VerloopLijn2D& r) {
  const int n = r.AantalPunten;
  VerloopBereik2D b;
  b.WereldMaxX = b.WereldMaxY = b.MaximumVerloop = -1e35;
  b.WereldMinX = b.WereldMinY = b.MinimumVerloop = 1e35;
  for (int k = 1; k <= n + 3; ++k) {
    const double x = r.X[static_cast<std::size_t>(k)], y = r.Y[static_cast<std::size_t>(k)];
    b.WereldMaxX = std::max(b.WereldMaxX, x), b.WereldMinX = std::min(b.WereldMinX, x);
    b.WereldMaxY = std::max(b.WereldMaxY, y), b.WereldMinY = std::min(b.WereldMinY, y);
  }
  for (int k = 2; k <= n + 2; ++k) {
    const double y = r.Y[static_cast<std::size_t>(k)];
    b.MaximumVerloop = std::max(b.MaximumVerloop, y), b.MinimumVerloop = std::min(b.MinimumVerloop, y);
  }
  const auto [lo, hi] = AfgerondBereik2D(b.WereldMinY, b.WereldMaxY);
  b.WereldMinY = lo, b.WereldMaxY = hi;
  return b;
}

// Pixels per unit of length for a diagram in half the page width, less a margin on both sides.
// With W = 1000, mX = 90 and a bar from 0 to 5 this gives (500 - 180) / 5 = 64. A bar without
// length gets 1.
double DiagramSchaalX2D(int W, int mX, double minX, double maxX) {
  if (maxX - minX == 0) return 1.0;
  return (RondPixel(W / 2.0) - 2.0 * mX) / (maxX - minX);
}

// Returns the text numbers of the tabs from left to right, with 0 for the combined tab that
// KwantiteitTabTekst2D names. Stresses with an elastic or timber check give 1848, 766, 1835. A
// reinforcement calculation gives 1848, 0, 1835 or, in the combination bar mode with stresses as
// well, 1848, 766, 1835, 2067.
std::vector<int> KwantiteitTabs2D(const Model& m, bool combinatieStaafModus) {
  std::vector<int> tabs{1848};
  if (m.SpanningsBerekening2D) tabs.push_back(766);
  if (!m.SpanningsBerekening2D && !m.WapeningsBerekening2D) return tabs;
  if (m.WapeningsBerekening2D) {
    if (combinatieStaafModus) {
      tabs.push_back(1835);
      tabs.push_back(2067);
    } else {
      if (tabs.size() > 1) tabs[1] = 0;
      else tabs.push_back(0);
      tabs.push_back(1835);
    }
    return tabs;
  }
  if (m.SpanningsControleElastisch || m.SpanningsControleEC5) tabs.push_back(1835);
  else tabs.back() = 1835;  // the unity check takes the place of the stresses
  return tabs;
}

std::string KwantiteitTabTekst2D(int tekst, int taalOffset) {
  if (tekst == 0) return SdT(taalOffset, 766) + "/" + SdT(taalOffset, 2067);
  return SdT(taalOffset, tekst);
}

// Maps a tab position to a page for this particular bar. The second tab is shared: a reinforced
// bar shows its reinforcement there, another bar its stresses, or the unity check if there is no
// elastic check. Later positions lead to the unity check, and zero or less to the forces.
StaafPagina2D StaafPaginaKeuze2D(const Model& m, int staaf, int tab) {
  if (tab <= 0) return StaafPagina2D::Krachten;
  const bool elastisch = ElastischeControle2D(m);
  if (tab == 1 && ((elastisch && m.SpanningsBerekening2D) || m.WapeningsBerekening2D)) {
    if (IsWapeningsStaaf2D(m, staaf)) return StaafPagina2D::Wapening;
    return elastisch ? StaafPagina2D::Spanningen : StaafPagina2D::UnityCheck;
  }
  return StaafPagina2D::UnityCheck;
}

// Results that carry the model they were calculated with are shown against that one, so the bar
// data and the results belong together. The reference returned lives no longer than the argument
// it came from.
const Model& GetoondModel2D(const Model& m, const Resultaten2D& r) { return r.RekenModel ? *r.RekenModel : m; }

StaafDiagramUitkomst2D PlotStaafDiagrammen2D(const Model& invoer, const Resultaten2D& r, int staaf,
                                             const StaafDiagramOpties2D& o, Tekenaar2D& t) {
  const Model& m = GetoondModel2D(invoer, r);
  // The option counts cases from 0, while BelastingKeuze2D counts from 1. With getoond = 0 the
  // first case is shown, and for a base case geval then holds 0 as well.
  const BelastingKeuze2D keuze = o.basis ? BelastingKeuze2D::Basis(o.getoond + 1) : BelastingKeuze2D::Combinatie(o.getoond + 1);
  SdGegevens g{m, r, staaf, keuze, GetoondeKrachtsverdeling2D(m, r, staaf, keuze), o.basis ? o.getoond : -1};
  const auto knopen = StaafKnopenVan(m, staaf);  // a bar outside the model shows no nodes
  SdPagina p(t, o, knopen[0], knopen[1]);
  t.HeelOppervlak();
  StaafDiagramUitkomst2D uit;
  uit.pagina = StaafPaginaKeuze2D(m, staaf, o.tab);
  switch (uit.pagina) {
    case StaafPagina2D::Krachten: SdKrachtenPagina(p, g, uit); break;
    case StaafPagina2D::Spanningen: SdSpanningsPagina(p, g, uit); break;
    case StaafPagina2D::Wapening: SdWapeningsPagina(p, g, uit); break;
    case StaafPagina2D::UnityCheck: SdUnityPagina(p, g, uit); break;
  }
  return uit;
}

// Scales the previous pen width in proportion to a surface 600 wide, with 3 as the lower limit. A
// width of 1200 turns 3 into 6; a width of 300 would give 2 and is raised to 3.
int ArceerKleurIndexVoor(int breedte, int vorig) {
  return std::max(3, static_cast<int>(std::nearbyint(breedte / 600.0 * vorig)));
}

// Width and height count equally: 600 by 600 gives size 9. In the default rounding mode a half
// goes to the even number, so 800 by 600 works out at 10.5 and becomes 10.
int FontGrootteVoor(int breedte, int hoogte) {
  return static_cast<int>(std::nearbyint((breedte + hoogte) * 9 / 1200.0));
}

// Draws the unity line without the rest of the page. As no frame is laid, the margins of
// FrameUnity are set here, and the range is taken from the line itself before UnityLijn reads
// both.
bool TekenUnityCheckLijn2D(Tekenaar2D& t, const StaafDiagramOpties2D& o, const VerloopLijn2D& r, int knoopI,
                           int knoopJ) {
  SdPagina p(t, o, knoopI, knoopJ);
  p.Marges(0.1, 0.125);
  p.b = BepaalBereikVerloopLijn2D(r);
  return p.UnityLijn(r);
}

// Draws a single fibre stress line in its own half of the surface, with the margins of
// FrameTweede. Calling it once for each face fills both halves, each on its own scale.
bool TekenSpanningslijn2D(Tekenaar2D& t, const StaafDiagramOpties2D& o, const VerloopLijn2D& r, bool boven,
                          double tt, double cc, bool ec5, const std::vector<double>& ratios, int knoopI, int knoopJ) {
  SdPagina p(t, o, knoopI, knoopJ);
  p.Marges(0.09, 0.09);
  p.b = BepaalBereikVerloopLijn2D(r);
  return p.SpanningsLijn(r, boven, tt, cc, ec5, ratios);
}
