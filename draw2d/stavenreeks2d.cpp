/*
 * Draws a list of bars end to end on one page for one base case or combination: forces, fibre
 * stresses, required reinforcement or unity checks. SrBereken first collects the curves of every
 * listed bar, and SrRijen merges them into one value range per row, so that the whole series
 * shares a scale. TekenStavenreeks2D then draws the header, the axes with Kader and the curves
 * with Curve, each bar shifted by the summed length of the bars before it. Kader must come before
 * Curve on a row, because it sets the highest tick from which SrRij derives its scale. The same
 * tab number decides what is calculated, ranged and drawn.
 */
#include "draw2d/stavenreeks2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bardiagrams/afrondenwaarde.h"
#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "core/algemeen.h"
#include "draw2d/omhullendepagina.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "results2d/puntwaarden2d.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"

namespace {

constexpr Kleur kSrKleur1{224, 255, 255};
constexpr Kleur kSrKleur2{255, 250, 207};

int SrRnd(double v) { return RondPixel(v); }

// Gives the moment unit and the force unit for the model's pair of unit codes. A pair outside the
// table yields two empty strings, so a title then simply lacks its unit.
std::pair<std::string, std::string> SrEenheden(const std::array<unsigned char, 2>& e) {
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

std::string SrGetal(double v, bool emacht) { return emacht ? FormatFloat(Formaat00E00, v) : StrFixed(v, 8, 3); }

/// The curves of one member bar, with the 200 divisions that are drawn.
struct SrStaaf {
  int staaf = 0, knoopI = 0, knoopJ = 0;
  double lengte = 0, stap = 0;
  // With n divisions a line has n + 1 values, the first at the bar's start and the last at x = n ×
  // stap.
  int n = 0;
  // WBoven and WOnder are filled for a concrete beam only. On the forces tab everything from Boven
  // to WOnder stays empty, and Curve and SrRijen pass over empty lines.
  std::vector<double> M, V, N, Boven, Onder, Unity, WBoven, WOnder;
  /// A concrete beam's shifted moment lines and reduced shear line (forces tab).
  std::vector<double> M1, M2, Vr;
  /// The extremes of M, V and N along the bar, the special places between the division
  /// points (a peak under a point load) included.
  std::array<std::pair<double, double>, 3> uitersten{};
  /// The same of the stresses ABOVE and UNDER, and the largest unity check at the special
  /// places (0 without them).
  std::array<std::pair<double, double>, 2> spanningsUitersten{{{1e28, -1e28}, {1e28, -1e28}}};
  double grootsteUnity = 0;
  // `spanningen` keeps its true on the forces tab, where SrBereken returns before it asks whether
  // stresses can be calculated.
  bool beton = false, spanningen = true;
};

// Takes the values of points 0 .. n from the front of a distribution. The cap on its size keeps
// the copy inside a distribution that holds fewer points; the line is then shorter, and Curve
// stops where it ends.
std::vector<double> SrLijn(const TKrachtsverdeling& l, int n) {
  return std::vector<double>(l.begin(), l.begin() + std::min<std::ptrdiff_t>(n + 1, static_cast<std::ptrdiff_t>(l.size())));
}

// Gathers everything one bar needs for tab `tab`, starting from the force distribution of the
// shown case. The later steps all work from that same distribution, so forces, stresses, checks
// and reinforcement belong to the same points. The forces are filled on every tab, because the
// other lines take their length from N.
SrStaaf SrBereken(const Model& m, const Resultaten2D& r, int staaf, const BelastingKeuze2D& keuze, int tab) {
  SrStaaf s;
  s.staaf = staaf;
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(m, r, staaf, keuze);
  s.n = kv.AantalPuntenPerStaaf;
  s.lengte = kv.StaafLengte;
  s.stap = kv.StapLengte;
  const auto knopen = StaafKnopenVan(m, staaf);  // the bar comes from the window
  s.knoopI = knopen[0], s.knoopJ = knopen[1];
  s.beton = IsWapeningsStaaf2D(m, staaf);
  const bool draad = DraadStaaf2D(m, staaf);
  // N goes first: the zero lines that replace M and V of a DraadStaaf2D bar copy its size.
  s.N = SrLijn(kv.NormaalKrachtVerdeling, s.n);
  s.M = draad ? std::vector<double>(s.N.size(), 0.0) : SrLijn(kv.MomentVerdeling, s.n);
  s.V = draad ? std::vector<double>(s.N.size(), 0.0) : SrLijn(kv.DwarsKrachtVerdeling, s.n);
  // The order is moment, shear, normal force, and SrRijen reads the pairs by index. The zeros for
  // a DraadStaaf2D bar must match its zeroed lines, or the row would be scaled to a moment that is
  // not drawn.
  s.uitersten = {std::pair{draad ? 0.0 : kv.MinimumWaarde2, draad ? 0.0 : kv.MaximumWaarde2},
                 std::pair{draad ? 0.0 : kv.MinimumWaarde, draad ? 0.0 : kv.MaximumWaarde},
                 std::pair{kv.MinimumVoorspanning, kv.MaximumVoorspanning}};
  if (tab == 0) {
    if (s.beton && !draad) {
      const WapeningsVerdeling2D w = KrachtsverdelingCombinatieStaaf(m, r, ResultaatSlot2D(r, keuze), kv, CombinatieStaven2D(m));
      s.M1 = SrLijn(w.WapeningVerdeling1, s.n);
      s.M2 = SrLijn(w.WapeningVerdeling2, s.n);
      if (!w.CombinatieStaafVerdeling.empty()) s.Vr = SrLijn(w.CombinatieStaafVerdeling, s.n);
    }
    // The forces tab ends here, which saves the stress and unity calculations that it does not
    // show.
    return s;
  }
  s.spanningen = SpanningenBerekenbaar(m, staaf);
  if (s.spanningen && !s.beton) {
    // A copy, because the moments are cleared for the stresses only; the unity checks further down
    // still get the untouched `kv`.
    Krachtsverdeling2D k = kv;
    if (draad) {
      std::fill(k.MomentVerdeling.begin(), k.MomentVerdeling.end(), 0.0);
      // The places between the division points carry their own moment just before and just after
      // them. Left in, they would bring a bending stress back into the extremes of a bar whose
      // line has none.
      for (auto& t : k.TussenPunten) t.Voor[2] = t.Na[2] = 0.0;
    }
    const SpanningsLijnen2D sp = VezelSpanningenLangsStaaf2D(m, k);
    s.Boven = SrLijn(sp.Boven, s.n);
    s.Onder = SrLijn(sp.Onder, s.n);
    s.spanningsUitersten = {std::pair{sp.MinimumSpanning1, sp.MaximumSpanning1},
                            std::pair{sp.MinimumSpanning2, sp.MaximumSpanning2}};
    s.Unity.assign(s.N.size(), 0.0);
    const PuntwaardenStaaf2D pw = PuntwaardenVanGeval2D(m, r, keuze, kv);
    // A check that is missing, or that lies at or above OmhullendeNietBeschikbaar2D, counts as 0,
    // so that such a marker value never stretches the unity row.
    auto waarde = [](const PuntWaarde2D& w) {
      return w.Unity && *w.Unity < OmhullendeNietBeschikbaar2D ? *w.Unity : 0.0;
    };
    for (std::size_t i = 0; i < s.Unity.size() && i < pw.Punten.size(); ++i) s.Unity[i] = waarde(pw.Punten[i]);
    // The checks between the division points give only their largest value. It widens the row's
    // range, while the curve itself runs through the division points.
    for (const TussenPuntWaarde2D& t : pw.Tussen) s.grootsteUnity = std::max(s.grootsteUnity, waarde(t.Waarde));
  } else {
    s.Boven.assign(s.N.size(), 0.0);
    s.Onder.assign(s.N.size(), 0.0);
    // A concrete beam gets a flat line just under 1: it is drawn green, since red starts above
    // 1.000, and it keeps the row's maximum from being 0, which would suppress the curves. Another
    // bar without stresses gets a zero line.
    s.Unity.assign(s.N.size(), s.beton ? 0.99999999 : 0.0);
  }
  if (s.beton) {
    const WapeningsVerdeling2D w = KrachtsverdelingCombinatieStaaf(m, r, ResultaatSlot2D(r, keuze), kv, CombinatieStaven2D(m));
    // The required reinforcement follows from the shifted moment lines and the reduced shear line,
    // not from the plain forces. The last argument is the base case counted from 0, so base case 3
    // passes 2; a combination passes -1.
    const WapeningsLijnen2D a = WapeningLangsStaaf2D(m, kv, w.WapeningVerdeling1, w.WapeningVerdeling2,
                                                     w.CombinatieStaafVerdeling,
                                                     keuze.BasisBelastingGekozen ? keuze.Nummer - 1 : -1);
    s.WBoven = SrLijn(a.WapeningBovenLijn, s.n);
    s.WOnder = SrLijn(a.WapeningOnderLijn, s.n);
  }
  return s;
}

// Smallest and largest value of a line. An empty line gives 0 and 0, which is why callers that
// must not pull the zero level into a range test for emptiness first.
std::pair<double, double> SrExtremen(const std::vector<double>& l) {
  if (l.empty()) return {0.0, 0.0};
  const auto [lo, hi] = std::minmax_element(l.begin(), l.end());
  return {*lo, *hi};
}

/// The finishing of a force or stress row.
void SrAfwerken(ReeksBereik2D& b, bool nulNaarEen) {
  if (b.Leeg()) b.Min = b.Max = 0;
  // A force or stress row that is practically zero, for example -3e-6 to 2e-6, gets the range -1
  // to 1. Its zero level then lies halfway up the row and its ticks carry readable numbers instead
  // of rounding noise.
  if (nulNaarEen && std::abs(b.Min) < 1e-5 && std::abs(b.Max) < 1e-5) {
    b.Min = -1.0, b.Max = 1.0;
    return;
  }
  b.Min = AfrondenWaarde(b.Min), b.Max = AfrondenWaarde(b.Max);
  // Equal ends are moved 0.0001 apart, so that the row still has a span to divide by.
  if (b.Min == b.Max) b.Max = b.Min + 0.0001;
}

// Merges the curves of all bars into one range per row and adds up the length of the chain. The
// raw extremes of the whole series are collected first and rounded once at the end; rounding per
// bar would make the range depend on intermediate results.
ReeksRijen2D SrRijen(const std::vector<SrStaaf>& staven, int tab) {
  ReeksRijen2D rij;
  for (const SrStaaf& s : staven) {
    rij.Lengte += s.lengte;
    const auto neem = [](ReeksBereik2D& b, const std::vector<double>& l) {
      if (l.empty()) return;
      const auto [lo, hi] = SrExtremen(l);
      b.Neem(lo, hi);
    };
    neem(rij.Moment, s.M);
    neem(rij.Dwarskracht, s.V);
    neem(rij.Normaalkracht, s.N);
    // The extremes between the points count as well. If the points of a moment line reach 40 and
    // the peak under a point load is 42.5, the row holds 42.5 although the curve stops at 40. A
    // bar without points adds nothing.
    if (!s.N.empty()) {
      rij.Moment.Neem(s.uitersten[0].first, s.uitersten[0].second);
      rij.Dwarskracht.Neem(s.uitersten[1].first, s.uitersten[1].second);
      rij.Normaalkracht.Neem(s.uitersten[2].first, s.uitersten[2].second);
    }
    if (tab == 0) continue;
    if (!s.beton) {
      neem(rij.SpanningBoven, s.Boven);
      neem(rij.SpanningOnder, s.Onder);
      // The stress extremes start out reversed (1e28, -1e28), so the order test skips a bar for
      // which none were calculated; its zero lines have been taken already.
      for (auto [b, u] : {std::pair{&rij.SpanningBoven, s.spanningsUitersten[0]}, std::pair{&rij.SpanningOnder, s.spanningsUitersten[1]}})
        if (!s.Boven.empty() && u.first <= u.second) b->Neem(u.first, u.second);
    }
    const auto [ulo, uhi] = SrExtremen(s.Unity);
    // Plain minimum and maximum instead of Neem: a check has no sign, and mirroring would turn 0.3
    // to 0.8 into -0.8 to 0.8.
    rij.Unity.Min = std::min(rij.Unity.Min, ulo), rij.Unity.Max = std::max(rij.Unity.Max, std::max(uhi, s.grootsteUnity));
    if (s.beton) {
      const auto [blo, bhi] = SrExtremen(s.WBoven);
      const auto [olo, ohi] = SrExtremen(s.WOnder);
      // Reinforcement is not mirrored either, so amounts of 150 to 400 stay 150 to 400. Bars
      // without reinforcement are left out, since the page draws them as a line at zero.
      rij.WapeningBoven.Min = std::min(rij.WapeningBoven.Min, blo), rij.WapeningBoven.Max = std::max(rij.WapeningBoven.Max, bhi);
      rij.WapeningOnder.Min = std::min(rij.WapeningOnder.Min, olo), rij.WapeningOnder.Max = std::max(rij.WapeningOnder.Max, ohi);
    }
  }
  for (ReeksBereik2D* b : {&rij.Moment, &rij.Dwarskracht, &rij.Normaalkracht, &rij.SpanningBoven, &rij.SpanningOnder})
    SrAfwerken(*b, true);
  for (ReeksBereik2D* b : {&rij.WapeningBoven, &rij.WapeningOnder}) SrAfwerken(*b, false);
  // The unity row runs from 0 to the largest check.
  rij.Unity.Min = 0;
  rij.Unity.Max = rij.Unity.Leeg() ? 0.0 : std::max(0.0, AfrondenWaarde(std::abs(rij.Unity.Max)));
  return rij;
}

/// One row of the page: its axis level, its top, the values there and its title.
struct SrRij {
  // Screen y grows downwards, so `top` is smaller than `yA`, and a higher value has a smaller y.
  int yA = 0, top = 0;
  double a = 0, b = 0;  // the value at the lowest tick and at the highest
  std::string titel;
  double teken = 1.0;   // tick labels times this (moments negated)
  Kleur kleur = kleuren::Rood;
  int ya() const { return yA - hoog; }
  int hoog = 0;  // lowest tick above the axis
  // Set by Kader; before that Schaal and Y give no usable position.
  int yb = 0;    // the highest tick
  // Pixels per unit of value. With the lowest tick at y = 490 for -10 and the highest at 290 for
  // 10 this is 200 / 20 = 10, and Y(5) becomes 490 - 15 × 10 = 340.
  double Schaal() const { return b != a ? (ya() - yb) / (b - a) : 1.0; }
  int Y(double v) const { return ya() - SrRnd((v - a) * Schaal()); }
};

// Steers the labels and colours in Curve: Moment negates its labels, Spanning and Unity can add a
// note when stresses cannot be calculated, Unity has its own colour rule, and Wapening labels a
// zone instead of the ends.
enum class SrSoort { Moment, Kracht, Spanning, Unity, Wapening };

/// The drawing state of the page, on the page base of the pages along a bar.
class SrPagina : public omhullendepagina::Basis<SrPagina> {
 public:
  SrPagina(Tekenaar2D& t, const StaafDiagramOpties2D& o) : Basis(t, o.taalOffset, o.kleurverloop), o_(o) {}
  const StaafDiagramOpties2D& o_;
  // Half the length of a tick and the size of the arrow heads [px]. It is 0 until
  // TekenStavenreeks2D sets it, together with the margins, before the first Kader.
  int s = 0;

  void Band(int y, int band) {
    Vlak(0, y, W, y + band, kSrKleur2);
    t_.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 2);
    t_.TekenRechthoek(0, y, W, y + band);
  }
  int SX(double x) const { return SrRnd(x * SchaalX) + mX; }

  /// Axis, ticks along the chain and the vertical ticks of a row.
  void Kader(SrRij& r, double lengte, int vakken) {
    const int x = SrRnd(0.5 * mX);
    t_.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1);
    t_.TekenLijn(x, r.yA, W - x, r.yA);
    t_.TekenLijn(W - x, r.yA, W - x - s, r.yA - s);
    t_.TekenLijn(W - x, r.yA, W - x - s, r.yA + s);
    Font(-3, kleuren::Zwart);
    // Eleven ticks divide the whole chain, not a single bar: a series of 12 long is labelled 0,
    // 1.2, 2.4 up to 12, wherever the bars meet.
    for (int k = 0; k <= 10; ++k) {
      const int xk = mX + k * SrRnd((W - 2.0 * mX) / 10);
      t_.TekenLijn(xk, r.yA + s, xk, r.yA - s);
      t_.SchrijfTekst(xk + 1, r.yA + 1, SrGetal(k * lengte / 10, o_.emacht));
    }
    t_.TekenLijn(x, r.yA, x, r.top);
    t_.TekenLijn(x, r.top, x - s, r.top + s);
    t_.TekenLijn(x, r.top, x + s, r.top + s);
    t_.SchrijfTekst(5, r.top - SrRnd(0.55 * Y(0.04)), r.titel);
    // The tick distance is rounded to whole pixels first and the highest tick is derived from it.
    // With 183 px for 5 divisions the step is 37 and `yb` lies 185 px above the lowest tick. The
    // curve scale uses `yb`, so curves and ticks agree exactly.
    const int stap = SrRnd((r.ya() - r.top - SrRnd(0.5 * mY)) / static_cast<double>(vakken));
    r.yb = r.ya() - vakken * stap;
    for (int k = 0; k <= vakken; ++k) {
      const int y = r.ya() - k * stap;
      t_.TekenLijn(x + s, y, x - s, y);
      // For a moment row from -20 to 30 the five divisions read 20, 10, 0, -10, -20 and -30 from
      // bottom to top: the position follows the stored value, the text its negation.
      t_.SchrijfTekst(1, y, SrGetal(r.teken * (r.a + k * (r.b - r.a) / vakken), o_.emacht));
    }
    Font(-2, kleuren::Kastanje);
    t_.SchrijfAsNaam(X(0.96), r.yA - 3 * s, W - x, r.yA, T(1986), t_.OppervlakVak());
    Font(-3, kleuren::Zwart);
  }

  /// The curve of one member bar in a row (`TekenStaafInStavenreeks2D`): from its base
  /// point through its points back to the zero level, hatched from the zero level; node I's
  /// and J's numbers, the start and end values (moments negated), the dotted zero line of
  /// the bar and its bar number. A line-only curve (a concrete beam's shifted moment lines,
  /// its reduced shear line) is the thin maroon line alone. A reinforcement curve labels the
  /// first zone of reinforcement instead of its ends.
  void Curve(const SrRij& r, const std::vector<double>& l, const SrStaaf& st, double positie, SrSoort soort,
             Kleur kleur, bool alleenLijn = false) {
    // A bar without shifted moment lines or a reduced shear line passes empty vectors, so the
    // caller needs no test of its own.
    if (l.empty()) return;
    const bool unity = soort == SrSoort::Unity, wapening = soort == SrSoort::Wapening;
    const double teken = soort == SrSoort::Moment ? -1.0 : 1.0;
    const int y0 = r.Y(0.0), x0 = SX(positie);
    const double bereik = r.b - r.a;
    // Sets the pen for a value. The order matters: a line-only curve stays maroon even in rainbow
    // mode, and rainbow colours go before the red and green of the unity checks. With hatching on,
    // the rainbow line takes the width of its strokes.
    const auto pen = [&](double y) {
      if (alleenLijn) {
        t_.ZetPen(kleuren::Kastanje, PenStijl::Doorgetrokken, 1);
      } else if (o_.regenboog && bereik != 0) {
        const double f = (y - r.a) / bereik;
        const Kleur k = unity ? UnityRegenboogKleur(y, r.a, r.b) : RegenboogKleur(f);
        t_.ZetPen(k, PenStijl::Doorgetrokken, o_.arceren ? o_.arceerKleurIndex : 3);
      } else if (unity) {
        // One colour rule for unity checks: red above 1.000, exactly 1.000 passes.
        t_.ZetPen(y > 1.0 ? kleuren::Rood : kleuren::Groen, PenStijl::Doorgetrokken, 1);
      } else {
        t_.ZetPen(kleur, PenStijl::Doorgetrokken, 1);
      }
    };
    const auto waarde = [&](int x, double v, int dy) {
      Font(-3, kleuren::Rood, true);
      t_.SchrijfTekst(x - SrRnd(mX / 2.0), r.Y(v) + dy, SrGetal(teken * v, o_.emacht));
    };
    // Forces, stresses and reinforcement below 1e-5 get no end label; a moment or a unity check is
    // labelled even when it is 0.
    const auto geschreven = [&](double v) { return unity || soort == SrSoort::Moment || std::abs(v) > 1e-5; };
    if (!alleenLijn && o_.knoopNummers) {
      Font(-3, unity && o_.regenboog ? kleuren::Zwart : kleuren::Fuchsia, true);
      t_.SchrijfLabel(x0 + 3, y0 - SrRnd(H / 50.0), IntToStr(st.knoopI), t_.OppervlakVak());
    }
    if (!alleenLijn && !wapening && o_.waarden && geschreven(l.front())) waarde(x0, l.front(), unity ? -8 : 4);
    // Starting at the zero level makes the first segment a vertical rise to the first value,
    // because point 0 has the same x. Together with the drop after the loop this closes the
    // outline.
    int px = x0, py = y0;
    bool zoneBegin = false, zoneEind = false;
    for (std::size_t i = 0; i < l.size(); ++i) {
      const int qx = SX(positie + static_cast<double>(i) * st.stap), qy = r.Y(l[i]);
      // The pen is set before each segment, so a segment has the colour of the value at its far
      // end.
      pen(l[i]);
      t_.TekenLijn(px, py, qx, qy);
      // Point 0 gets no stroke, since the rise already lies there. Otherwise every tenth point is
      // hatched, 20 strokes for 200 divisions, or every point in rainbow colours, where the
      // strokes together fill the area.
      if (!alleenLijn && o_.arceren && i >= 1 && (o_.regenboog || i % 10 == 0)) {
        const PenInstelling lijnPen = t_.canvas().Pen();
        if (o_.regenboog && bereik != 0) t_.ZetPen(lijnPen.kleur, PenStijl::Doorgetrokken, o_.arceerKleurIndex);
        else t_.ZetPen(kleuren::Zilver, PenStijl::Doorgetrokken, 1);
        t_.TekenLijn(qx, y0, qx, qy);
        // Puts the line's pen back. A hatched last point would otherwise leave the silver pen
        // behind for the closing drop.
        t_.canvas().ZetPen(lijnPen);
      }
      // The zone of reinforcement: its first value and the last before it ends, crossed.
      if (wapening && o_.waarden && !zoneEind) {
        // Only the first zone is labelled. For 0, 0, 120, 150, 0 the value 120 is written at the
        // third point, and 150 at the fifth, where the need has ended, but at the height of the
        // fourth. A zone that runs on to the last point gets its first label only.
        const bool nodig = std::abs(l[i]) > 1e-5;
        if (!zoneBegin && nodig) {
          zoneBegin = true;
          Font(-3, kleuren::Rood, true);
          t_.SchrijfTekst(qx - SrRnd(mX / 2.0), qy, SrGetal(l[i], o_.emacht));
          t_.TekenKruisje(kleuren::Zwart, qx, qy);
        } else if (zoneBegin && !nodig) {
          zoneEind = true;
          Font(-3, kleuren::Rood, true);
          t_.SchrijfTekst(qx - SrRnd(mX / 2.0), py, SrGetal(l[i - 1], o_.emacht));
          t_.TekenKruisje(kleuren::Zwart, qx, py);
        }
      }
      px = qx, py = qy;
    }
    // The drop to the base point keeps the last colour (a unity check below 1 turns green).
    if (unity && !o_.regenboog && !alleenLijn) pen(0.0);
    t_.TekenLijn(px, py, px, y0);
    // A line-only curve lies over the main curve of the same bar, which has already written the
    // node numbers, values and bar number.
    if (alleenLijn) return;
    if (o_.knoopNummers) {
      Font(-3, unity ? kleuren::Rood : kleuren::Fuchsia, true);
      t_.SchrijfLabel(px, y0 + 2, IntToStr(st.knoopJ), t_.OppervlakVak());
    }
    t_.ZetPen(kleuren::Kastanje, PenStijl::Stippel, 1);
    t_.TekenLijn(px, y0, x0, y0);
    const int midden = SrRnd((x0 + px) / 2.0);
    if (o_.knoopNummers) {
      Font(-3, kleuren::Blauw);
      const std::string nummer = "(" + IntToStr(st.staaf) + ")";
      t_.SchrijfTekst(midden, y0 + 2, nummer);
      // Without stresses the curve is a flat zero line, so text 747 is put behind the bar number
      // to tell it from a real zero stress. Like the number, it appears only with the node numbers
      // on.
      if (soort == SrSoort::Spanning && !st.spanningen) {
        Font(-5, kleuren::Rood);
        // The note is shifted by an estimate of the width of the bar number, in proportion to its
        // character count, so that the two do not overlap.
        t_.SchrijfTekst(midden + SrRnd(0.6 * (F - 3) * static_cast<double>(nummer.size())), y0 + 2, T(747));
      }
    }
    if (unity && !st.spanningen) {
      Font(-5, kleuren::Groen);
      t_.SchrijfTekst(midden, y0 - 25, T(2275));
    }
    const double eind = l.back();
    if (!wapening && o_.waarden && geschreven(eind)) waarde(px, eind, unity ? -8 : 4);
  }

  /// A member bar without reinforcement in a reinforcement row: a red line at the zero
  /// level, its bar number and "n.a.".
  void GeenWapening(const SrRij& r, const SrStaaf& st, double positie) {
    const int x1 = SX(positie), x2 = SX(positie + st.lengte), y0 = r.Y(0);
    t_.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 1);
    t_.TekenLijn(x1, y0, x2, y0);
    const int midden = SrRnd((x1 + x2) / 2.0);
    if (o_.knoopNummers) {
      Font(-3, kleuren::Blauw);
      t_.SchrijfTekst(midden, y0 - 2, "(" + IntToStr(st.staaf) + ")");
    }
    Font(-3, kleuren::Rood);
    t_.SchrijfTekst(midden, y0 - 15, T(863));
  }
};

}  // namespace

// Widens the range by one bar's extremes. A bar with values on one side of zero is mirrored first:
// 2 to 5 is taken as -5 to 5, and -5 to -2 likewise. Mixed signs such as -2 to 5, or an end that
// is exactly 0, are taken as they are.
void ReeksBereik2D::Neem(double lo, double hi) {
  // The same-sign step: the row keeps the zero level inside.
  if (lo < 0 && hi < 0) hi = -lo;
  else if (lo > 0 && hi > 0) lo = -hi;
  Min = std::min(Min, lo);
  Max = std::max(Max, hi);
}

// Draws the page and returns the ranges used and the number of curves. All bars are calculated
// before anything is painted, because the axes need the range of the whole series. An empty list
// still gives a header and axes.
ReeksUitkomst2D TekenStavenreeks2D(const Model& invoer, const Resultaten2D& r, const std::vector<int>& staven,
                                   const std::string& tekst, const StaafDiagramOpties2D& o, Tekenaar2D& t) {
  const Model& m = GetoondModel2D(invoer, r);
  // `getoond` counts from 0 and the load choice from 1.
  const BelastingKeuze2D keuze = o.basis ? BelastingKeuze2D::Basis(o.getoond + 1) : BelastingKeuze2D::Combinatie(o.getoond + 1);
  const bool elastisch = m.SpanningsControleElastisch;
  // With the elastic check off every tab but the forces shows the unity checks.
  const int tab = o.tab == 0 ? 0 : !elastisch ? 2 : o.tab;
  std::vector<SrStaaf> leden;
  for (int b : staven) leden.push_back(SrBereken(m, r, b, keuze, tab));
  ReeksUitkomst2D uit;
  uit.rijen = SrRijen(leden, tab);
  const ReeksRijen2D& rij = uit.rijen;

  t.HeelOppervlak();
  SrPagina p(t, o);
  const int W = p.W, H = p.H;
  const int rij1 = p.Y(0.07), rij2 = p.Y(0.36), rij3 = p.Y(0.69), band = p.Y(0.04);
  const int midden = p.Y(0.425) + rij1 + band;
  // Margins and tick size must be in place before Kader, Curve or SX is used, as all of them
  // position with these.
  p.mX = p.X(0.05), p.mY = p.Y(0.05), p.s = p.Y(0.01);
  // 1. Header.
  p.Vlak(0, 0, W, rij1, kSrKleur1);
  t.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 2);
  // The empty brush lets the frames be drawn over the header that was filled just before without
  // covering it.
  t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t.TekenRechthoek(0, 0, W, H);
  t.TekenRechthoek(0, 0, W, rij1);
  t.TekenLijn(p.X(0.75), 0, p.X(0.75), rij1);
  const auto titel = [&](int y, const std::string& s) {
    p.Font(-2, kleuren::Kastanje, true);
    t.SchrijfTekst(p.X(0.35), SrRnd(0.2 * band) + y, s);
  };
  if (tab == 0) {
    for (int y : {rij1, rij2, rij3}) p.Band(y, band);
    const auto [mEenheid, kEenheid] = SrEenheden(m.Eenheden);
    // The notes of a concrete beam follow the last member bar of the list.
    const bool betonLaatst = !leden.empty() && leden.back().beton && !m.StEig.GeenMomentVerschuiving;
    // The note on the shifted moment lines depends on the last bar alone and is left out when the
    // model switches the moment shift off.
    titel(rij1, p.T(2267) + mEenheid + " " + (betonLaatst ? p.T(2266) : "") + "  ***");
    titel(rij2, p.T(2268) + " " + kEenheid + (betonLaatst && m.MateriaalfactorenEurocode ? p.T(4892) : "") + "  **");
    titel(rij3, p.T(2269) + kEenheid + "  ***");
  } else if (tab == 1 || tab == 3) {
    p.Band(rij1, band);
    p.Band(midden, band);
    const bool si = m.Eenheden[0] != 0;
    if (tab == 1) {
      titel(rij1, p.T(si ? 2276 : 2277));
      titel(midden, p.T(si ? 2279 : 2280));
    } else {
      titel(rij1, "*** " + p.T(4844) + " [mm2] ***");
      titel(midden, "*** " + p.T(4845) + " [mm2] ***");
      p.Font(-3, kleuren::Zwart);
      p.Tekst(0.4, 0.04, p.T(4843));
    }
  } else {
    p.Band(rij1, band);
    p.Font(0, kleuren::Blauw, true);
    // The heading names the checks in force. Without the elastic check it is 2278; with it, a
    // KnikControle flag together with SpanningsControleEC5 gives 2000, a KnikControle flag alone
    // 1999, and none 2001.
    const int kop = !elastisch ? 2278
                    : (m.KnikControleElastisch || m.KnikControleEC5) && m.SpanningsControleEC5 ? 2000
                    : m.KnikControleElastisch || m.KnikControleEC5                              ? 1999
                                                                                                : 2001;
    p.Tekst(!elastisch ? 0.25 : 0.15, 0.09, p.T(kop) + (elastisch && m.WapeningsBerekening2D ? "; " + p.T(4858) : ""));
  }
  p.Font(-3, kleuren::Kastanje, true);
  t.SchrijfTekst(p.X(0.75) + 5, p.Y(0.015), o.bestandsNaam);
  p.Font(-1, kleuren::Blauw, true);
  p.Tekst(0.05, 0.008, o.basis ? p.T(1771) + StrInt(keuze.Nummer, 2) : p.T(1773) + StrInt(keuze.Nummer, 2));
  p.Font(-3, kleuren::Blauw, true);
  p.Tekst(0.4, 0.01, p.T(Excentriciteiten2DAanwezig(m) ? 1994 : 1995));
  p.Tekst(0.05, 0.0375, p.T(2281) + tekst);
  if (m.GeometrischNietLineair2D) {
    p.Font(-2, kleuren::Kastanje);
    p.Tekst(0.4, 0.035, p.T(2648));
  }

  // 2. Rows.
  if (rij.Lengte != 0) p.SchaalX = (W - 2.0 * p.mX) / rij.Lengte;
  // Lays out one row between the boundaries `boven` and `onder`: the axis just above the lower
  // one, the top below the title band. Kader runs before the row is returned, so the copy stored
  // in `rijen` already carries its highest tick.
  const auto maak = [&](int onder, int boven, const ReeksBereik2D& b, const std::string& naam, double teken) {
    SrRij r;
    r.yA = onder - SrRnd(0.65 * p.mY);
    r.top = boven + band + SrRnd(0.5 * p.mY);
    r.hoog = SrRnd(0.5 * p.mY);
    r.a = b.Min, r.b = b.Max, r.titel = naam, r.teken = teken;
    p.Kader(r, rij.Lengte, 5);
    return r;
  };
  // The number selects the curve in the switch below: 0 to 2 the forces, 3 and 4 the stresses, 5
  // the unity check, 6 and 7 the reinforcement.
  std::vector<std::pair<SrRij, int>> rijen;  // the row and the quantity it draws
  if (tab == 0) {
    rijen.push_back({maak(rij2, rij1, rij.Moment, "Moment", -1.0), 0});
    rijen.push_back({maak(rij3, rij2, rij.Dwarskracht, p.T(2258), 1.0), 1});
    rijen.push_back({maak(H, rij3, rij.Normaalkracht, p.T(2261), 1.0), 2});
  } else if (tab == 1) {
    rijen.push_back({maak(midden, rij1, rij.SpanningBoven, p.T(2175), 1.0), 3});
    rijen.push_back({maak(H, midden, rij.SpanningOnder, p.T(2175), 1.0), 4});
  } else if (tab == 3) {
    rijen.push_back({maak(midden, rij1, rij.WapeningBoven, p.T(2067), 1.0), 6});
    rijen.push_back({maak(H, midden, rij.WapeningOnder, p.T(2067), 1.0), 7});
  } else {
    SrRij r;
    r.yA = H - p.mY;
    r.top = p.Y(0.2);
    // The unity row starts at 0, so its lowest tick lies on the axis itself; the other rows keep
    // room below it for negative values.
    r.hoog = 0;
    // Without any check the axis runs from 0 to 1, in steps of 0.1 over the ten divisions.
    r.a = 0, r.b = rij.Unity.Max != 0 ? rij.Unity.Max : 1.0, r.titel = p.T(1835);
    p.Kader(r, rij.Lengte, 10);
    rijen.push_back({r, 5});
    if (rij.Unity.Max > 1.0) {
      t.ZetPen(kleuren::Kastanje, PenStijl::Stippel, 1);
      t.TekenLijn(p.mX, r.Y(1.0), W - p.mX, r.Y(1.0));
    }
  }

  // 3. The member bars end to end. With every bar of the model a concrete beam the stress
  // rows have nothing to show and say so.
  bool allesBeton = tab == 1 && m.WapeningsBerekening2D && m.AantalStaven > 0;
  // This looks at every bar of the model, not just the listed ones: a series of concrete beams in
  // a mixed model leaves its stress rows empty without the text.
  for (int b = 1; allesBeton && b <= m.AantalStaven; ++b) allesBeton = IsWapeningsStaaf2D(m, b);
  if (allesBeton) {
    p.Font(0, kleuren::Kastanje);
    p.Tekst(0.15, 0.25, p.T(4857));
    p.Tekst(0.15, 0.75, p.T(4857));
  }
  // Distance from the start of the chain to the current bar, in the model's length unit. It
  // advances once per bar, after all rows, so that the bar has the same x in each of them.
  double positie = 0;
  for (const SrStaaf& s : leden) {
    for (const auto& [r, soort] : rijen) {
      switch (soort) {
        case 0:
          p.Curve(r, s.M, s, positie, SrSoort::Moment, kleuren::Rood);
          for (const auto* l : {&s.M1, &s.M2}) p.Curve(r, *l, s, positie, SrSoort::Moment, kleuren::Kastanje, true);
          break;
        case 1:
          p.Curve(r, s.V, s, positie, SrSoort::Kracht, kleuren::Rood);
          p.Curve(r, s.Vr, s, positie, SrSoort::Kracht, kleuren::Kastanje, true);
          break;
        case 2: p.Curve(r, s.N, s, positie, SrSoort::Kracht, kleuren::Rood); break;
        case 3:
        case 4:
          // A concrete beam has no stresses: nothing is drawn for it.
          if (s.beton) continue;
          p.Curve(r, soort == 3 ? s.Boven : s.Onder, s, positie, SrSoort::Spanning, kleuren::Blauw);
          break;
        case 5:
          // No check anywhere in the series: no curves.
          if (rij.Unity.Max == 0) continue;
          p.Curve(r, s.Unity, s, positie, SrSoort::Unity, kleuren::Rood);
          break;
        case 6:
        case 7:
          if (!s.beton) {
            p.GeenWapening(r, s, positie);
            continue;
          }
          p.Curve(r, soort == 6 ? s.WBoven : s.WOnder, s, positie, SrSoort::Wapening, kleuren::Rood);
          break;
      }
      // Counts the main curves: the `continue` statements above pass this line, so a skipped bar
      // or a "n.a." line does not count, and shifted lines count with their moment curve.
      ++uit.curven;
    }
    positie += s.lengte;
  }
  return uit;
}
