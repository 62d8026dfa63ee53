/*
 * Draws the loads of one base case or combination over a greyed picture of the 2D frame.
 * PlotBelastingen2D is the entry: it gathers the loads of the view into rows, one for each case or
 * combination, has the geometry drawn, and then lets either the member-load or the node-load plot
 * draw the shown row. Both plots first derive a scale from the drawing's extents and the largest
 * load, so that arrow lengths are comparable within the picture. Case and combination indices
 * count from 0 here, while bar and node numbers count from 1. Pen, brush and font are state of the
 * shared drawing object, so the order of the drawing calls matters.
 */
#include "draw2d/belastingplot2d.h"

#include <algorithm>
#include <cmath>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafbelastingen2d.h"
#include "barloads/staaflasten2d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Reads with a bounds check: an index outside the vector gives `standaard` instead of undefined
// behaviour. It returns a copy, so a reference into the vector never escapes.
template <class T>
T ElemVan(const std::vector<T>& v, int k, T standaard = T{}) {
  return k >= 0 && k < static_cast<int>(v.size()) ? static_cast<T>(v[k]) : standaard;
}

bool BoolVan(const std::vector<bool>& v, int k) { return k >= 0 && k < static_cast<int>(v.size()) && v[k]; }

// The member loads of every base case as the plot shows them: the realised record with load
// factor 1 (the values as entered), on the bars between their offset ends.
StaafLasten2D PlotStaafLasten2D(const Model& m) {
  return RealiseerStaafLasten2D(
      m,
      [&m](int b) {
        const auto e = StaafEindenEnLengte2D(m, b, Excentriciteit::Met);
        return StaafLigging2D{e.Lengte, std::atan2(e.Y2 - e.Y1, e.X2 - e.X1)};
      },
      1.0);
}

// Appends the member loads of one base case to a row, values times `f`; the temperature
// loads only with `temperatuur`.
void VoegStaafLasten(const std::vector<StaafLast2D>& lasten, double f, bool temperatuur, PlotBelastingRij2D& r) {
  // The lists of one load kind are parallel: entry k of each belongs to the same load, so a new
  // field must be pushed for every load of that kind. The factor `f` goes onto the load values
  // alone; positions, angles and flags are geometry and stay as they are.
  for (const StaafLast2D& l : lasten) {
    switch (l.soort) {
      case StaafLastSoort2D::EigenGewicht:
        break;  // drawn from `EigenGewichtPlot2D`
      case StaafLastSoort2D::Willekeurig:
        // This kind is stored by bar, not in a flat list, so the bar number must lie within 1 to
        // AantalStaven, the size the row was given by VerzamelPlotBelastingen.
        r.Willekeurig[static_cast<std::size_t>(l.staaf - 1)].push_back(
            {l.x1, l.x2, f * l.q1, f * l.q2, l.hoek, l.globaal});
        break;
      case StaafLastSoort2D::Verdeeld:
        r.Verdeeld.QQSN.push_back(l.staaf);
        r.Verdeeld.Q1.push_back(f * l.q1), r.Verdeeld.Q2.push_back(f * l.q2);
        r.Verdeeld.HQ.push_back(l.hoek), r.Verdeeld.HQGlobaal.push_back(l.globaal);
        break;
      case StaafLastSoort2D::Blok:
        r.Blok.BBSN.push_back(l.staaf);
        r.Blok.B1.push_back(l.x1), r.Blok.F1.push_back(f * l.q1);
        r.Blok.B2.push_back(l.x2), r.Blok.F2.push_back(f * l.q2);
        r.Blok.HB.push_back(l.hoek), r.Blok.HBGlobaal.push_back(l.globaal);
        break;
      case StaafLastSoort2D::Driehoek:
        r.Driehoek.DRSN.push_back(l.staaf);
        r.Driehoek.XD.push_back(l.xt), r.Driehoek.DF.push_back(f * l.q1);
        r.Driehoek.HD.push_back(l.hoek), r.Driehoek.HDGlobaal.push_back(l.globaal);
        break;
      case StaafLastSoort2D::Punt:
        r.Punt.FFSN.push_back(l.staaf);
        r.Punt.XF.push_back(l.x1), r.Punt.FF.push_back(f * l.q1);
        r.Punt.HF.push_back(l.hoek), r.Punt.HFGlobaal.push_back(l.globaal);
        break;
      case StaafLastSoort2D::Moment:
        r.Moment.MMSN.push_back(l.staaf);
        r.Moment.MX.push_back(l.x1), r.Moment.MM.push_back(f * l.q1);
        r.Moment.PlastischMoment.push_back(l.plastisch);
        break;
      case StaafLastSoort2D::Temperatuur:
        // Leaving the switch here drops the load from the row altogether, so it is neither listed
        // nor drawn.
        if (!temperatuur) break;
        r.TempStaaf.push_back(l.staaf);
        r.TempGrootte.push_back({f * l.temperatuur[0], f * l.temperatuur[1], f * l.temperatuur[2]});
        break;
    }
  }
}

void VoegKnoop(const Model& m, int i, double f, PlotBelastingRij2D& r) {
  if (i < 0 || i >= static_cast<int>(m.KnoopBelastingen.size())) return;
  const auto& kb = m.KnoopBelastingen[i];
  // Adds instead of assigning, so the parts of a combination are superposed: a node force of 10
  // with factor 1.2 and one of 5 with factor 1.5 give 19.5. The shorter of the two lists sets the
  // end of the loop.
  for (std::size_t k = 0; k < r.Knoop.size() && k < kb.size(); ++k) r.Knoop[k] += f * kb[k];
}

// The base cases (from 0) and factors of combination `c` (from 0).
std::vector<std::pair<int, double>> DelenVan(const Model& m, int c) {
  std::vector<std::pair<int, double>> d;
  if (c < 0 || c >= static_cast<int>(m.CombinatieBasisBelastingen.size())) return d;
  int n = ElemVan(m.AantalBasisBelastingenInCombinatie, c, 0);
  // The stated number of parts is limited to the length of the list and to at least 0: a count of
  // 3 with two listed cases gives two parts.
  n = std::max(0, std::min<int>(n, static_cast<int>(m.CombinatieBasisBelastingen[c].size())));
  for (int j = 0; j < n; ++j) {
    // A part without a stored factor stays in the list with factor 0, so its loads vanish from the
    // sums while the case still counts as present.
    const double f = c < static_cast<int>(m.CombinatieFactoren.size()) ? ElemVan(m.CombinatieFactoren[c], j) : 0.0;
    // The model numbers its base cases from 1, hence the subtraction. A stored 0 becomes -1, which
    // the users of this list skip by their index checks or by comparing with case 0.
    d.emplace_back(m.CombinatieBasisBelastingen[c][j] - 1, f);
  }
  return d;
}

std::string TekstPlot(int offset, int n) { return TResourceLocalizer::Tekst(offset, n); }

// A point on a bar at distance x [L] from its node-I end.
struct StaafLijn {
  // The defaults c = 1, s = 0 remain for a bar of zero length, which has no direction of its own;
  // its points then run along the X axis.
  double XI = 0, YI = 0, XJ = 0, YJ = 0, c = 1, s = 0;
  int KnoopI = 0, KnoopJ = 0;
  double X(double x) const { return XI + x * c; }
  double Y(double x) const { return YI + x * s; }
};

// Fills the line between the bar's offset ends, the same ends the loads were realised on, so a
// load position x lands on the right spot. False for a number outside 1 to AantalStaven; `l` is
// then untouched and the caller must skip the load.
bool StaafLijnVan(const Model& m, int staaf, StaafLijn& l) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  const auto e = StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met);
  l.XI = e.X1, l.YI = e.Y1, l.XJ = e.X2, l.YJ = e.Y2;
  l.KnoopI = e.KnoopI, l.KnoopJ = e.KnoopJ;
  if (e.Lengte != 0) l.c = e.Cos(), l.s = e.Sin();
  return true;
}

double RichtingBelastingplot2d(double hoek, bool globaal, const StaafLijn& l) {
  StaafEinden2D e;
  // LastRichting2D works on bar ends, so they are rebuilt from the drawn line with the length
  // recomputed to match.
  e.X1 = l.XI, e.Y1 = l.YI, e.X2 = l.XJ, e.Y2 = l.YJ, e.Lengte = std::hypot(l.XJ - l.XI, l.YJ - l.YI);
  return LastRichting2D(hoek, globaal, e);
}

// The drawing of one member-load plot.
class StaafPlot {
 public:
  // The class keeps references to all four arguments, so they must outlive it. Legenda and Waarde
  // don't read the scale, which lets the node plot pass an empty one.
  StaafPlot(const Model& m, Tekenaar2D& t, const BelastingPlotOpties2D& o, const StaafBelastingSchaal2D& sc)
      : m_(m), t_(t), o_(o), sc_(sc) {}

  // The position is a fraction of the drawing surface, not a world coordinate: x = 0.47 on a
  // surface 1000 wide gives pixel 470. The text is written with the whole surface open, after
  // which ModelGebied(false) returns to the model area for the loads that follow.
  void Legenda(int tekst, double x, double y, Kleur kleur) {
    t_.ZetLettertype(t_.FontGrootte() - 3, kleur);
    t_.HeelOppervlak();
    t_.SchrijfTekst(RondPixel(x * t_.W()), RondPixel(y * t_.H()), TekstPlot(o_.taalOffset, tekst));
    t_.ModelGebied(false);
  }

  // Writes the size of a load without its sign, since the arrow shows the direction. `achter` is a
  // suffix such as the "P" of a plastic moment, and it is dropped with the value when that is too
  // small to print.
  void Waarde(double v, double X, double Y, Kleur kleur, const std::string& achter = "") {
    if (!o_.waardenPlotten) return;
    const std::string s = BelastingWaardeTekst(v, o_.emacht);
    if (s.empty()) return;
    t_.ZetLettertype(t_.FontGrootte() - (o_.gezoemd ? 3 : 4), kleur);
    t_.SchrijfTekstWereld(s + achter, X, Y);
  }

  void RodeStip(double X, double Y) {
    t_.ZetPenseel(PenseelStijl::Vol, kleuren::Rood);
    t_.TekenCirkelWereld(2, X, Y);
    // The brush goes back to empty so that circles drawn later aren't filled red.
    t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  }

  void Kop(double X1, double Y1, double a, bool positief) {
    // Both barbs have length s and lie at 45° to the shaft. For a = 0 and a positive load they run
    // from the tip to (-0.71 s, -0.71 s) and (-0.71 s, +0.71 s), so the head points along +X; k =
    // -1 mirrors it through the tip.
    const double s = sc_.s, k = positief ? 1 : -1;
    t_.TekenLijnWereld(X1, Y1, X1 + k * s * std::sin(a - kPi / 4), Y1 - k * s * std::sin(a + kPi / 4));
    t_.TekenLijnWereld(X1, Y1, X1 - k * s * std::sin(a + kPi / 4), Y1 - k * s * std::sin(a - kPi / 4));
  }

  // A load arrow from (X0, Y0) on the bar; returns its tip.
  std::pair<double, double> Pijl(double v, double X0, double Y0, double a, double K, Kleur waardeKleur,
                                 bool altijdPositief = false) {
    // The sign of `v` sets the side of the bar: with v = -2, K = 0.5 and a = 0 the tip lies 1 to
    // the left of X0, and Kop turns the head to match. `altijdPositief` keeps the head along `a`
    // whatever the sign. Callers join the returned tips into the outline of a load.
    const double X1 = X0 + K * v * std::cos(a), Y1 = Y0 + K * v * std::sin(a);
    Waarde(v, X1, Y1, waardeKleur);
    t_.TekenLijnWereld(X0, Y0, X1, Y1);
    RodeStip(X0, Y0);
    Kop(X1, Y1, a, altijdPositief || v > 0);
    return {X1, Y1};
  }

  const Model& m_;
  Tekenaar2D& t_;
  const BelastingPlotOpties2D& o_;
  const StaafBelastingSchaal2D& sc_;
};

void TitelEnOmschrijving(const Model& m, Tekenaar2D& t, const BelastingPlotOpties2D& o) {
  const int c = o.getoond;
  t.ZetPen(kleuren::Rood);
  t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
  t.HeelOppervlak();
  std::string titel = TekstPlot(o.taalOffset, o.basis ? 2024 : 2025) + std::to_string(c + 1);
  // The limit counts bytes, not characters.
  if (titel.size() > 50) titel.resize(50);
  t.SchrijfTekst(RondPixel(0.75 * t.W()), RondPixel(0.008 * t.H()), titel);
  std::string oms;
  const auto& teksten = o.basis ? m.BasisBelastingTeksten : m.CombinatieTeksten;
  // The descriptions are stored from index 1, so case `c` has its text at c + 1; a list that is
  // too short leaves the description empty.
  if (c + 1 < static_cast<int>(teksten.size())) oms = teksten[c + 1];
  const auto eerste = oms.find_first_not_of(" \t");
  // Trims blanks and tabs at both ends. For " abc " the first kept position is 1 and the last 3,
  // so 3 - 1 + 1 = 3 characters remain; a text of blanks alone becomes empty.
  oms = eerste == std::string::npos ? "" : oms.substr(eerste, oms.find_last_not_of(" \t") - eerste + 1);
  // Self weight belongs to the first base case, so that case gets a standard description when it
  // has none of its own.
  if (oms.empty() && o.basis && c == 0 && m.EigenGewichtBerekenen) oms = TekstPlot(o.taalOffset, 2049);
  if (!oms.empty()) {
    t.ZetLettertype(t.FontGrootte() - 3, kleuren::Grijs);
    t.SchrijfTekst(RondPixel(0.75 * t.W()), RondPixel(0.042 * t.H()), oms);
  }
  t.ModelGebied(false);
}

// Self weight is part of base case 0. A combination shows it as soon as one of its parts is that
// case, whatever the factor.
bool EigenGewichtGetekend(const Model& m, const BelastingPlotOpties2D& o) {
  if (!m.EigenGewichtBerekenen) return false;
  if (o.basis) return o.getoond == 0;
  for (const auto& [geval, f] : DelenVan(m, o.getoond))
    if (geval == 0) return true;
  return false;
}

// The pointer leads into the working set, so it holds as long as `w` lives and its rows aren't
// resized.
const PlotBelastingRij2D* RijVan(const PlotWerkSet2D& w, int c) {
  return c >= 0 && c < static_cast<int>(w.Rijen.size()) ? &w.Rijen[c] : nullptr;
}

// The largest absolute member-load value of a row; blocks apart in `blok`.
void MaxVanRij(const PlotBelastingRij2D& r, double& lmax, double* blok) {
  // Both maxima are raised, not reset, so a caller can run several rows through one pair. Moments
  // and temperature loads are left out because their symbols have a size that doesn't depend on
  // the value.
  const auto groter = [&lmax](double v) { lmax = std::max(lmax, std::abs(v)); };
  for (double v : r.Punt.FF) groter(v);
  for (double v : r.Driehoek.DF) groter(v);
  for (std::size_t k = 0; k < r.Blok.F1.size(); ++k) {
    const double b = std::max(std::abs(r.Blok.F1[k]), std::abs(ElemVan(r.Blok.F2, static_cast<int>(k))));
    // With `blok` given the block loads leave `lmax` alone; with a null pointer they count along
    // with the other loads.
    if (blok) *blok = std::max(*blok, b);
    else groter(b);
  }
  for (const auto& staaf : r.Willekeurig)
    for (const auto& l : staaf) groter(l.q1), groter(l.q2);
  for (double v : r.Verdeeld.Q1) groter(v);
  for (double v : r.Verdeeld.Q2) groter(v);
}

}  // namespace

PlotWerkSet2D VerzamelPlotBelastingen(const Model& m, bool basis, int getoond) {
  PlotWerkSet2D w;
  w.Basis = basis;
  const int n = std::max(0, basis ? m.AantalBasisBelastingen : m.AantalCombinaties);
  w.Rijen.resize(n);
  // Realised once for all rows, because a combination may need the loads of several base cases.
  const StaafLasten2D lasten = PlotStaafLasten2D(m);
  for (int r = 0; r < n; ++r) {
    PlotBelastingRij2D& rij = w.Rijen[r];
    // Three values for each node, in the order Fx, Fy, moment. They must start at zero because
    // VoegKnoop adds to them.
    rij.Knoop.assign(3 * static_cast<std::size_t>(std::max(0, m.AantalKnopen)), 0.0);
    rij.Willekeurig.resize(std::max(0, m.AantalStaven));
    std::vector<std::pair<int, double>> delen;
    if (basis) delen = {{r, 1.0}};
    else delen = DelenVan(m, r);
    for (const auto& [i, f] : delen) {
      // The base view gathers the node and temperature loads of the shown case only.
      const bool getoondGeval = !basis || r == getoond;
      // A part that refers to a case outside the realised ones adds no member loads; VoegKnoop
      // makes its own check for the node loads.
      if (i >= 0 && i < static_cast<int>(lasten.Gevallen.size()))
        VoegStaafLasten(lasten.Gevallen[static_cast<std::size_t>(i)], f, getoondGeval, rij);
      if (getoondGeval) VoegKnoop(m, i, f, rij);
    }
  }
  return w;
}

// In the base view the intensities come back unfactored whichever case is shown, so callers that
// draw one case ask EigenGewichtGetekend first. In a combination the factors of all parts that
// refer to case 0 are added up; without such a part the result is zero.
EigenGewicht2D EigenGewichtPlot2D(const Model& m, const BelastingPlotOpties2D& o, int staaf) {
  EigenGewicht2D q;
  if (!m.EigenGewichtBerekenen || staaf < 1 || staaf > m.AantalStaven) return q;
  q = EigenGewichtPerLengte2D(m, staaf);
  if (!o.basis) {
    double f = 0;
    for (const auto& [geval, factor] : DelenVan(m, o.getoond))
      if (geval == 0) f += factor;
    q.qI *= f, q.qJ *= f;
  }
  return q;
}

// Sizes the symbols from the extents and then picks S so that the largest load gets an arrow of
// length L0. For extents of 10 by 6: LX = LY = 0.4, L0 = 0.8, s = 0.16, t = 0.06 and e = 0.08.
// With a largest load of 20, S = 0.04 and a load of 5 is drawn 0.2 long.
StaafBelastingSchaal2D BepaalStaafBelastingSchaal2D(const Model& m, const PlotWerkSet2D& w, const PlotToestand2D& plot,
                                                    const BelastingPlotOpties2D& o) {
  StaafBelastingSchaal2D sc;
  // 1. The sizes from the extents.
  sc.LX = std::abs(plot.WereldMaxX - plot.WereldMinX) / 25;
  sc.LY = std::abs(plot.WereldMaxY - plot.WereldMinY) / 15;
  sc.L0 = sc.LX + sc.LY;
  // The zoom changes the arrow lengths and what is derived from L0, while s, t and e keep the size
  // that follows from the extents.
  if (o.gezoemd) sc.L0 *= plot.ZoomSchaalFactor;
  sc.s = 0.6 * (sc.LX + sc.LY) / 3;
  sc.t = 0.6 * (sc.LX + sc.LY) / 8;
  sc.e = 0.6 * (sc.LX + sc.LY) / 6;
  // 2. The largest load: of every case of the view, or of the shown case.
  double lmax = 0;
  const auto eigenGewicht = [&](const BelastingPlotOpties2D& oo) {
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const EigenGewicht2D q = EigenGewichtPlot2D(m, oo, b);
      lmax = std::max({lmax, q.qI, q.qJ});  // a negative intensity is ignored
    }
  };
  if (o.schalenOverGevallen) {
    if (m.EigenGewichtBerekenen) eigenGewicht(o);
    for (int k = 0; k < static_cast<int>(w.Rijen.size()); ++k) MaxVanRij(w.Rijen[k], lmax, nullptr);
  } else {
    if (EigenGewichtGetekend(m, o)) eigenGewicht(o);
    // Block loads of a prestress case take their own scale: their largest value apart.
    sc.V = m.VoorspanningAanwezig ? 0 : lmax;
    // Passing sc.V keeps the block loads out of `lmax`. With prestress V starts at 0 and so ends
    // as the largest block load alone; the plot uses it for the bars that are prestressed. The
    // maximum taken below still lets V count in the general scale.
    if (const auto* r = RijVan(w, o.getoond)) MaxVanRij(*r, lmax, &sc.V);
  }
  // 3.-4. The scale.
  sc.Lmax = std::max(lmax, sc.V);
  // Without any load the scale would divide by zero; 1 is harmless because there is nothing to
  // scale.
  if (sc.Lmax == 0) sc.Lmax = 1;
  sc.S = sc.L0 / sc.Lmax;
  return sc;
}

double LastRichting2D(double hoek, bool globaal, const StaafEinden2D& e) {
  // The stored angle is in degrees. A global angle is final, a local one is turned along with the
  // bar: 90° on a bar rising at 30° becomes 120°. A bar without a horizontal component gets +90°
  // or -90° from the order of its ends.
  const double a = hoek * kPi / 180;
  if (globaal) return a;
  const double c = e.Cos(), s = e.Sin();
  double phi;
  if (c != 0) phi = std::atan2(s, c);
  else phi = e.Y2 > e.Y1 ? kPi / 2 : -kPi / 2;
  return a + phi;
}

std::string BelastingWaardeTekst(double v, bool emacht) {
  // The negated test gives an empty text for a NaN too, and keeps rounding residue of a summed
  // combination from being printed as a zero.
  if (!(std::abs(v) > 1e-10)) return "";
  std::string s = emacht ? FormatFloat(Formaat00E00, std::abs(v)) : StrFixed(std::abs(v), 8, 3);
  if (s.size() > 15) s.resize(15);
  return s;
}

// Fx, Fy and the moment each get their own maximum, because forces and moments have different
// units and each kind is drawn as a share of its own largest value.
KnoopBelastingSchaal2D BepaalKnoopBelastingSchaal2D(const PlotWerkSet2D& w, const PlotToestand2D& plot,
                                                    const BelastingPlotOpties2D& o) {
  KnoopBelastingSchaal2D sc;
  const auto rij = [&sc](const PlotBelastingRij2D& r) {
    // Testing k + 2 keeps the three reads inside the list, also when it is empty or its length
    // isn't a multiple of three.
    for (std::size_t k = 0; k + 2 < r.Knoop.size(); k += 3) {
      sc.FxMax = std::max(sc.FxMax, std::abs(r.Knoop[k]));
      sc.FyMax = std::max(sc.FyMax, std::abs(r.Knoop[k + 1]));
      sc.MMax = std::max(sc.MMax, std::abs(r.Knoop[k + 2]));
    }
  };
  if (o.schalenOverGevallen) {
    for (const auto& r : w.Rijen) rij(r);
  } else if (const auto* r = RijVan(w, o.getoond)) {
    rij(*r);
  }
  const double zoom = o.gezoemd ? plot.ZoomSchaalFactor : 1.0;
  const double lx = std::abs(plot.WereldMaxX - plot.WereldMinX) / 15, ly = std::abs(plot.WereldMaxY - plot.WereldMinY) / 10;
  sc.LX = lx * zoom, sc.LY = ly * zoom;
  sc.L0 = (lx + ly) * zoom;
  sc.s = 0.4 * (sc.LX + sc.LY) / 3;
  return sc;
}

// Draws the load kinds one after the other, so a later kind lies over an earlier one. All share
// the scale S, apart from block loads on prestressed bars and the fixed symbols of moments and
// temperatures. Each kind sets its own pen, since the previous one has left another colour.
void PlotStaafBelastingen2D(const Model& m, const PlotWerkSet2D& w, Tekenaar2D& t, const BelastingPlotOpties2D& o) {
  const int c = o.getoond;
  TitelEnOmschrijving(m, t, o);
  const StaafBelastingSchaal2D sc = BepaalStaafBelastingSchaal2D(m, w, t.plot(), o);
  StaafPlot p(m, t, o, sc);
  const PlotBelastingRij2D* rij = RijVan(w, c);
  const double S = sc.S;
  t.ModelGebied(false);

  // Self weight, with the red pen of the title.
  if (EigenGewichtGetekend(m, o)) {
    t.ZetPen(kleuren::Rood);
    const double a = m.ZwaartekrachtHoek * kPi / 180;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      StaafLijn l;
      if (!StaafLijnVan(m, b, l)) continue;
      const EigenGewicht2D q = EigenGewichtPlot2D(m, o, b);
      // The head follows the direction of gravity whatever the sign of the intensity. The first
      // arrow returns its tip; the second tip is computed below because the joining line is drawn
      // before the second arrow.
      const auto [TIx, TIy] = p.Pijl(q.qI, l.XI, l.YI, a, S, kleuren::Zwart, true);
      const double TJx = l.XJ + S * q.qJ * std::cos(a), TJy = l.YJ + S * q.qJ * std::sin(a);
      t.TekenLijnWereld(TIx, TIy, TJx, TJy);
      p.Pijl(q.qJ, l.XJ, l.YJ, a, S, kleuren::Zwart, true);
    }
  }
  if (!rij) return;

  // Point forces.
  if (!rij->Punt.FFSN.empty()) {
    t.ZetPen(kleuren::Groenblauw);
    p.Legenda(2050, 0.47, 0.075, kleuren::Groenblauw);
    for (std::size_t k = 0; k < rij->Punt.FFSN.size(); ++k) {
      const double FF = rij->Punt.FF[k];
      StaafLijn l;
      // A zero load or an unknown bar is skipped before anything of it is drawn, so no stray red
      // dot appears on the bar.
      if (FF == 0 || !StaafLijnVan(m, rij->Punt.FFSN[k], l)) continue;
      const double X0 = l.X(rij->Punt.XF[k]), Y0 = l.Y(rij->Punt.XF[k]);
      const double a = RichtingBelastingplot2d(rij->Punt.HF[k], rij->Punt.HFGlobaal[k], l);
      // In the base view a filled black square marks a point force on a bar that is prestressed in
      // the shown case. The brush is emptied again for the symbols that follow.
      if (w.Basis && IsVoorgespannenStaaf(m, rij->Punt.FFSN[k], c)) {
        t.ZetPenseel(PenseelStijl::Vol, kleuren::Zwart);
        t.TekenVierkantWereld(kleuren::Zwart, 3, X0, Y0);
        t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
      }
      p.Pijl(FF, X0, Y0, a, S, kleuren::Groenblauw);
    }
  }

  // Moments: circles of a fixed size.
  if (!rij->Moment.MMSN.empty()) {
    p.Legenda(2051, 0.47, 0.045, kleuren::Blauw);
    for (std::size_t k = 0; k < rij->Moment.MMSN.size(); ++k) {
      const double MM = rij->Moment.MM[k];
      StaafLijn l;
      if (MM == 0 || !StaafLijnVan(m, rij->Moment.MMSN[k], l)) continue;
      // The flag of the load counts only while the model computes plastic hinges; such a moment
      // turns red and gets a "P" behind its value.
      const bool plastisch = m.PlastischeScharnierenBerekenen && BoolVan(rij->Moment.PlastischMoment, static_cast<int>(k));
      const Kleur C = plastisch ? kleuren::Rood : kleuren::Blauw;
      t.ZetPen(C);
      const double X0 = l.X(rij->Moment.MX[k]), Y0 = l.Y(rij->Moment.MX[k]);
      t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
      // The circle size is passed in pixels, so the world length 0.6 L0 is multiplied by the
      // vertical drawing scale.
      t.TekenCirkelWereld(RondPixel(0.6 * sc.L0 * t.plot().SchaalY), X0, Y0);
      p.RodeStip(X0, Y0);
      p.Waarde(MM, X0, Y0 - 0.4 * sc.L0, C, plastisch ? "P" : "");
      t.ZetPen(C, PenStijl::Doorgetrokken, 2);
      // The arrow head sits on the circle: 0.3 L0 is half its diameter of 0.6 L0. For a positive
      // moment the barbs run towards -X, so the head points to +X; a negative moment reverses it.
      const double Qx = X0, Qy = Y0 - 0.3 * sc.L0, k2 = MM > 0 ? -1 : 1;
      t.TekenLijnWereld(Qx, Qy, Qx + k2 * sc.t, Qy + sc.t);
      t.TekenLijnWereld(Qx, Qy, Qx + k2 * sc.t, Qy - sc.t);
    }
  }

  // Triangular loads.
  if (!rij->Driehoek.DRSN.empty()) {
    t.ZetPen(kleuren::Kastanje);
    p.Legenda(2052, 0.59, 0.045, kleuren::Kastanje);
    for (std::size_t k = 0; k < rij->Driehoek.DRSN.size(); ++k) {
      const double DF = rij->Driehoek.DF[k];
      StaafLijn l;
      if (DF == 0 || !StaafLijnVan(m, rij->Driehoek.DRSN[k], l)) continue;
      const double X0 = l.X(rij->Driehoek.XD[k]), Y0 = l.Y(rij->Driehoek.XD[k]);
      const double a = RichtingBelastingplot2d(rij->Driehoek.HD[k], rij->Driehoek.HDGlobaal[k], l);
      t.ZetPen(kleuren::Kastanje);
      const auto [X1, Y1] = p.Pijl(DF, X0, Y0, a, S, kleuren::Kastanje);
      t.ZetPen(kleuren::Kastanje);
      // The load has its peak at XD and runs to zero at both bar ends, so two lines from the tip
      // to the ends complete the triangle.
      t.TekenLijnWereld(X1, Y1, l.XI, l.YI);
      t.TekenLijnWereld(X1, Y1, l.XJ, l.YJ);
    }
  }

  // Block loads; those of a prestress case on a prestressed bar on their own scale.
  if (!rij->Blok.BBSN.empty()) {
    t.ZetPen(kleuren::Groen);
    p.Legenda(2053, 0.59, 0.075, kleuren::Groen);
    for (std::size_t k = 0; k < rij->Blok.BBSN.size(); ++k) {
      StaafLijn l;
      const int b = rij->Blok.BBSN[k];
      if (!StaafLijnVan(m, b, l)) continue;
      double SB = S;
      // This scale gives the largest block load the full length L0. With V = 500 beside another
      // load of 800, the general scale would draw that block at 500 / 800 = 0.625 of L0. It needs
      // V, which is gathered when scaling on the shown case.
      if (!o.schalenOverGevallen && m.VoorspanningAanwezig && w.Basis && sc.V > 0 && IsVoorgespannenStaaf(m, b, c))
        SB = sc.L0 / sc.V;
      const double a = RichtingBelastingplot2d(rij->Blok.HB[k], rij->Blok.HBGlobaal[k], l);
      t.ZetPen(kleuren::Groen);
      const auto [T1x, T1y] = p.Pijl(rij->Blok.F1[k], l.X(rij->Blok.B1[k]), l.Y(rij->Blok.B1[k]), a, SB, kleuren::Groen);
      const double X2 = l.X(rij->Blok.B2[k]), Y2 = l.Y(rij->Blok.B2[k]);
      t.ZetPen(kleuren::Groen);
      // The second tip must use the same SB as the arrows, or the outline would miss the arrow
      // that follows.
      t.TekenLijnWereld(T1x, T1y, X2 + SB * rij->Blok.F2[k] * std::cos(a), Y2 + SB * rij->Blok.F2[k] * std::sin(a));
      p.Pijl(rij->Blok.F2[k], X2, Y2, a, SB, kleuren::Groen);
    }
  }

  // Arbitrary loads: their polylines, each point an arrow.
  bool willekeurig = false;
  // The list holds an entry for every bar, so it isn't empty when there are no loads; the entries
  // themselves must be looked at before the legend is written.
  for (const auto& staaf : rij->Willekeurig) willekeurig = willekeurig || !staaf.empty();
  if (willekeurig) {
    t.ZetPen(kleuren::Rood);
    p.Legenda(2054, 0.59, 0.015, kleuren::Rood);
    for (int b = 1; b <= m.AantalStaven && b <= static_cast<int>(rij->Willekeurig.size()); ++b) {
      StaafLijn l;
      if (!StaafLijnVan(m, b, l)) continue;
      for (const WillekeurigeLast2D& deel : rij->Willekeurig[b - 1]) {
        const double a = RichtingBelastingplot2d(deel.hoek, deel.Globaal, l);
        t.ZetPen(kleuren::Rood);
        // Each part runs linearly from q1 at x1 to q2 at x2. Parts that adjoin with equal values
        // form one continuous line.
        const auto [T1x, T1y] = p.Pijl(deel.q1, l.X(deel.x1), l.Y(deel.x1), a, S, kleuren::Rood);
        const double X2 = l.X(deel.x2), Y2 = l.Y(deel.x2);
        t.ZetPen(kleuren::Rood);
        t.TekenLijnWereld(T1x, T1y, X2 + S * deel.q2 * std::cos(a), Y2 + S * deel.q2 * std::sin(a));
        p.Pijl(deel.q2, X2, Y2, a, S, kleuren::Rood);
      }
    }
  }

  // Distributed loads: two end arrows joined by their outline.
  if (!rij->Verdeeld.QQSN.empty()) {
    t.ZetPen(kleuren::Zwart);
    p.Legenda(2055, 0.24, 0.045, kleuren::Zwart);
    for (std::size_t k = 0; k < rij->Verdeeld.QQSN.size(); ++k) {
      StaafLijn l;
      if (!StaafLijnVan(m, std::max(1, rij->Verdeeld.QQSN[k]), l)) continue;
      const double a = RichtingBelastingplot2d(rij->Verdeeld.HQ[k], rij->Verdeeld.HQGlobaal[k], l);
      const double Q1 = rij->Verdeeld.Q1[k], Q2 = rij->Verdeeld.Q2[k];
      t.ZetPen(kleuren::Zwart);
      const auto [T1x, T1y] = p.Pijl(Q1, l.XI, l.YI, a, S, kleuren::Zwart);
      t.ZetPen(kleuren::Zwart);
      // Q1 belongs to the node-I end and Q2 to the node-J end, so the outline spans the whole bar.
      t.TekenLijnWereld(T1x, T1y, l.XJ + S * Q2 * std::cos(a), l.YJ + S * Q2 * std::sin(a));
      p.Pijl(Q2, l.XJ, l.YJ, a, S, kleuren::Zwart);
    }
  }

  // Temperature loads: a line on the bar, or two lines beside it for a gradient.
  for (std::size_t k = 0; k < rij->TempStaaf.size(); ++k) {
    const int b = rij->TempStaaf[k];
    StaafLijn l;
    if (b <= 0 || !StaafLijnVan(m, b, l)) continue;
    p.Legenda(2048, 0.235, 0.075, kleuren::Paars);
    const double dT = rij->TempGrootte[k][0], G = rij->TempGrootte[k][1];
    // A local angle of 0 gives the bar's own direction; adding 90° gives its normal, along which
    // the two gradient lines are moved by e to either side.
    const double psi = RichtingBelastingplot2d(0, false, l) + kPi / 2;
    const double nx = sc.e * std::cos(psi), ny = sc.e * std::sin(psi);
    // A bar with a gradient shows just the two side lines; its uniform part dT is drawn when the
    // gradient is zero, blue for cooling and red for heating.
    if (G == 0) {
      if (dT != 0) {
        t.ZetPen(dT < 0 ? kleuren::Blauw : kleuren::Rood, PenStijl::Doorgetrokken, 3);
        t.TekenLijnWereld(l.XI, l.YI, l.XJ, l.YJ);
      }
    } else if (l.KnoopI != l.KnoopJ) {
      // The colours follow the direction from the lower to the higher node number. For G > 0 and a
      // bar from node 2 to 5 the side of +n is blue. Entered from 5 to 2 the normal flips and so
      // does the test, so the same physical side stays blue.
      const bool plusBlauw = (G > 0 && l.KnoopI < l.KnoopJ) || (G < 0 && l.KnoopI > l.KnoopJ);
      t.ZetPen(plusBlauw ? kleuren::Blauw : kleuren::Rood);
      t.TekenLijnWereld(l.XI + nx, l.YI + ny, l.XJ + nx, l.YJ + ny);
      t.ZetPen(plusBlauw ? kleuren::Rood : kleuren::Blauw);
      t.TekenLijnWereld(l.XI - nx, l.YI - ny, l.XJ - nx, l.YJ - ny);
    }
    t.ZetPen(kleuren::Zwart, PenStijl::Streep, 1);
  }
}

// Draws the node loads along the global axes: a circle for the moment and one arrow for each force
// component. The model has them on the nodes themselves, so no bar direction or offset enters.
void PlotKnoopBelastingen2D(const Model& m, const PlotWerkSet2D& w, Tekenaar2D& t, const BelastingPlotOpties2D& o) {
  const int c = o.getoond;
  TitelEnOmschrijving(m, t, o);
  const KnoopBelastingSchaal2D sc = BepaalKnoopBelastingSchaal2D(w, t.plot(), o);
  const PlotBelastingRij2D* rij = RijVan(w, c);
  if (!rij) return;
  BelastingPlotOpties2D ow = o;
  StaafBelastingSchaal2D leeg;
  // StaafPlot serves here for its legend and value texts alone; Pijl and Kop would need the
  // member-load scale, which is left empty.
  StaafPlot p(m, t, ow, leeg);
  const PlotToestand2D& pl = t.plot();
  t.ModelGebied(false);
  // Stops at the end of the row as well as at the node count, since three values are read for each
  // node.
  for (int n = 1; n <= m.AantalKnopen && 3 * n <= static_cast<int>(rij->Knoop.size()); ++n) {
    if (n > static_cast<int>(m.KnoopCoordinaten.size()) || m.KnoopCoordinaten[n - 1].size() < 2) continue;
    const double X0 = m.KnoopCoordinaten[n - 1][0], Y0 = m.KnoopCoordinaten[n - 1][1];
    const double Fx = rij->Knoop[3 * (n - 1)], Fy = rij->Knoop[3 * (n - 1) + 1], M = rij->Knoop[3 * (n - 1) + 2];
    // Node moment: a circle sized by its share of the largest moment.
    if (M != 0) {
      bool plastisch = false;
      if (m.PlastischeScharnierenBerekenen && o.basis && c < static_cast<int>(m.KnoopBelastingAanwezig.size()))
        plastisch = BoolVan(m.KnoopBelastingAanwezig[c], 3 * (n - 1) + 2);
      const Kleur C = plastisch ? kleuren::Paars : kleuren::Groen;
      p.Legenda(2058, 0.47, 0.09, C);
      t.ZetPen(C);
      t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
      // A pixel diameter, with the average of both drawing scales: the largest moment gets 0.5 L0
      // and one half as large 0.25 L0. MMax can't be 0 here, as the shown row took part in the
      // maximum and this M isn't 0.
      const int d = static_cast<int>(0.25 * sc.L0 * (pl.SchaalX + pl.SchaalY) * std::abs(M / sc.MMax));
      // The radius back in world units, needed to put the arrow head on the circle; a vertical
      // scale of 0 would divide by zero.
      const double r = pl.SchaalY != 0 ? 0.5 * d / pl.SchaalY : 0;
      t.TekenCirkelWereld(d, X0, Y0);
      p.Waarde(M, X0, Y0, C, plastisch ? "P" : "");
      t.ZetPen(C, PenStijl::Doorgetrokken, 2);
      const double Qy = Y0 - r, k = M > 0 ? -1 : 1, s = 0.75 * sc.s;
      t.TekenLijnWereld(X0, Qy, X0 + k * s, Qy - s);
      t.TekenLijnWereld(X0, Qy, X0 + k * s, Qy + s);
    }
    if (Fx != 0) {
      // The largest Fx gets the length LX. With FxMax = 12 and LX = 0.8, a force of -3 ends 0.2 to
      // the left of the node.
      const double X1 = X0 + (Fx > 0 ? 1 : -1) * sc.LX * std::abs(Fx / sc.FxMax);
      p.Legenda(2056, 0.47, 0.04, kleuren::Marine);
      t.ZetPen(kleuren::Marine);
      t.TekenLijnWereld(X0, Y0, X1, Y0);
      // For a force towards -X the text is moved another 0.75 LX past the tip, away from the
      // shaft; the vertical force below does likewise with 0.5 LY.
      p.Waarde(Fx, Fx > 0 ? X1 : X1 - 0.75 * sc.LX, Y0, kleuren::Marine);
      const double k = Fx > 0 ? -1 : 1;
      t.TekenLijnWereld(X1, Y0, X1 + k * sc.s, Y0 + sc.s);
      t.TekenLijnWereld(X1, Y0, X1 + k * sc.s, Y0 - sc.s);
    }
    if (Fy != 0) {
      const double Y1 = Y0 + (Fy > 0 ? 1 : -1) * sc.LY * std::abs(Fy / sc.FyMax);
      p.Legenda(2057, 0.47, 0.065, kleuren::Rood);
      t.ZetPen(kleuren::Rood);
      t.TekenLijnWereld(X0, Y0, X0, Y1);
      p.Waarde(Fy, X0, Fy > 0 ? Y1 : Y1 - 0.5 * sc.LY, kleuren::Rood);
      // The barbs run back towards the node, against the direction of the force.
      const double k = Fy > 0 ? -1 : 1;
      t.TekenLijnWereld(X0, Y1, X0 - sc.s, Y1 + k * sc.s);
      t.TekenLijnWereld(X0, Y1, X0 + sc.s, Y1 + k * sc.s);
    }
  }
}

// Entry for both plots: type 1 draws the member loads, type 2 the node loads, and another type
// returns an empty result without drawing. `frame` is a copy, so the settings forced on it below
// don't reach the caller.
TekenUitkomst2D PlotBelastingen2D(const Model& m, Tekenaar2D& t, TekenOpties2D frame, const BelastingPlotOpties2D& o) {
  TekenUitkomst2D uit;
  if (o.plotType != 1 && o.plotType != 2) return uit;
  // 1. The working set of the view.
  const PlotWerkSet2D w = VerzamelPlotBelastingen(m, o.basis, std::max(0, o.getoond));
  BelastingPlotOpties2D oo = o;
  oo.getoond = std::max(0, o.getoond);
  oo.fontGrootte = frame.fontGrootte;
  // 2. The frame with its title, then the plot.
  frame.venster = 2;
  frame.tekenModus = 2;
  frame.stavenGrijs = true;
  frame.schijven.grijs = true;  // the loads stand out over grey, dotted disc meshes
  frame.schaal.ResultaatVenster = true;
  frame.titel = TekstPlot(o.taalOffset, o.plotType == 1 ? 2059 : 2060);
  // The geometry goes first so that the loads lie on top of it; the plots read the extents and
  // scales from the drawing object after this call.
  uit = TekenGeometrie2D(m, t, frame);
  if (o.plotType == 1) PlotStaafBelastingen2D(m, w, t, oo);
  else PlotKnoopBelastingen2D(m, w, t, oo);
  return uit;
}
