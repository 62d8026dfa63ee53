/*
 * Draws one result quantity of a 2D model over its geometry, for a single case or as an envelope:
 * reactions, moments, shear, normal forces, unity checks, fibre stresses or reinforcement.
 * PlotKrachtsverdeling2D is the entry; it draws the geometry and then hands over to one routine
 * per quantity. These routines first gather the values of the whole frame and its extremes and
 * draw afterwards, because the size and colours of a diagram depend on those extremes. RpDiagram
 * turns values along a bar into lines and numbers, and RpMeldingen gathers problems that are
 * written over the plot at the end.
 */
#include "draw2d/resultaatplot2d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <typeinfo>

#include "bardiagrams/beddingstaaf2d.h"
#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafspanningen2d.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "results2d/puntwaarden2d.h"
#include "results2d/voorspancontrole2d.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"

namespace {

// Divisions, not points: a line along a bar holds 201 values, at indices 0 to 200.
constexpr int kRpDelingen = 200;            // divisions of the force, unity and reinforcement plots
constexpr int kRpBandDelingen = 50;         // divisions of the stress bands
constexpr double kRpNietBeschikbaar = OmhullendeNietBeschikbaar2D;

std::string RpT(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

// The early return for blank text also ensures that find_last_not_of finds a character afterwards.
std::string RpTrim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

/// The axis and the diagram of one bar: axis point of division i and diagram point of d.
struct RpStaaf {
  // The defaults matter: a bar whose ends are unknown or coincide keeps direction (1, 0) and
  // length 0, so its points fall together and nothing is divided by 0.
  double XI = 0, YI = 0, c = 1, s = 0, L = 0;
  int n = kRpDelingen;
  double X(int i) const { return XI + Plaats(i) * c; }
  double Y(int i) const { return YI + Plaats(i) * s; }
  // The last division returns L itself, so the end point carries no rounding from i·L/n.
  double Plaats(int i) const { return i >= n ? L : i * L / n; }
};

RpStaaf RpStaafVan(const Model& m, int b, int n) {
  RpStaaf st;
  st.n = n;
  double XJ = 0, YJ = 0;
  if (!TekenStaafEinden2D(m, b, st.XI, st.YI, XJ, YJ)) return st;
  st.L = std::hypot(XJ - st.XI, YJ - st.YI);
  // Unit direction of the axis: a bar from (0, 0) to (3, 4) has L = 5, c = 0.6 and s = 0.8.
  if (st.L != 0) st.c = (XJ - st.XI) / st.L, st.s = (YJ - st.YI) / st.L;
  return st;
}

bool RpIsDraad(const Model& m, int b) {
  // The bar's own flag: no scan of every bar for each bar drawn.
  return StaafInModel(m, b) && m.StEig.Draad[static_cast<std::size_t>(b - 1)].DraadVormigeStaaf;
}
// Here geval counts from 0, while the case numbers of BelastingKeuze2D count from 1. The test for
// a tension-only bar must come first, as it also checks that b is a bar of the model before the
// table is indexed.
bool RpDraadInactief(const Model& m, int b, int geval) {
  return RpIsDraad(m, b) &&
         Elem(m.StEig.Draad[static_cast<std::size_t>(b - 1)].StaafNietAanwezig, static_cast<std::size_t>(geval));
}

/// A tension-only bar slack in every base case that makes up the shown cases (each case
/// itself, every member of a combination): its forces are 0 in all of them, so it is not
/// drawn. A bar that carries force in any of them is drawn.
bool RpDraadOveralInactief(const Model& m, int b, const std::vector<BelastingKeuze2D>& gevallen) {
  // Without cases nothing shows that the bar is slack, so it stays in the drawing.
  if (!RpIsDraad(m, b) || gevallen.empty()) return false;
  for (const BelastingKeuze2D& k : gevallen) {
    if (k.BasisBelastingGekozen) {
      if (!RpDraadInactief(m, b, k.Nummer - 1)) return false;
      continue;
    }
    const std::vector<CombinatieLid> leden = CombinatieLedenVan(m, k.Nummer);
    // A combination without members cannot prove slackness either. Below, a member with a case
    // number under 1 is ignored, and one member case in which the bar is active is enough to keep
    // it.
    if (leden.empty()) return false;
    for (const CombinatieLid& l : leden)
      if (l.geval >= 1 && !RpDraadInactief(m, b, l.geval - 1)) return false;
  }
  return true;
}

/// Collects what the plot writes once at the end.
struct RpMeldingen {
  // Refers to the message list of the plot outcome, which has to outlive this object. Messages
  // keep the order in which they first occurred, and a text raised by many bars or cases is stored
  // once.
  std::vector<std::string>& lijst;
  void Voeg(const std::string& s) {
    if (std::find(lijst.begin(), lijst.end(), s) == lijst.end()) lijst.push_back(s);
  }
};

/// The lines of one diagram over a bar, drawn segment by segment.
class RpDiagram {
 public:
  // The options are kept by reference, so they must outlive the diagram. `schaal` is the model
  // length per unit of value; `arceren` governs just the cross lines between the two ends of a
  // bar.
  RpDiagram(Tekenaar2D& t, const ResultaatPlotOpties2D& o, double schaal, bool arceren)
      : t_(t), o_(o), schaal_(schaal), arceren_(arceren) {}

  /// The diagram point of value d at point i.
  std::pair<double, double> Punt(const RpStaaf& st, int i, double d) const {
    // The value is set out at right angles to the axis, along (−s, c). For a bar running left to
    // right, value 20 at scale 0.05 lies 1 unit further along Y, which is lower on the screen; a
    // negative value lies above the bar.
    return {st.X(i) + d * schaal_ * -st.s, st.Y(i) + d * schaal_ * st.c};
  }

  /// One line of values `d` (shown) with pens chosen per point; `mee(i)` false leaves the
  /// point out (its diagram point is still kept as the previous one).
  template <class PenVan, class Mee>
  void Lijn(const RpStaaf& st, const std::vector<double>& d, PenVan pen, Mee mee, bool regenboog) {
    // Still unset at point 0, which does no harm: Stuk does not read the previous point there.
    std::pair<double, double> vorig{};
    for (int i = 0; i <= st.n; ++i) {
      const auto p = Punt(st, i, d[static_cast<std::size_t>(i)]);
      // The pen is chosen directly before the piece is drawn, so a segment takes the colour of its
      // end point i, not that of the point before it.
      if (mee(i)) {
        pen(i);
        Stuk(st, i, p, vorig, regenboog);
      }
      vorig = p;
    }
  }

  /// `TekenDiagramStukEnArcering`.
  void Stuk(const RpStaaf& st, int i, std::pair<double, double> p, std::pair<double, double> vorig, bool regenboog) {
    // At both bar ends the diagram is closed by a line from the axis to the curve, whether or not
    // cross lines are wanted. Point 0 has no segment behind it; the last point has both the
    // segment and the closing line.
    const double AX = st.X(i), AY = st.Y(i);
    if (i == 0 || i == st.n) {
      t_.TekenLijnWereld(AX, AY, p.first, p.second);
      if (i == st.n) t_.TekenLijnWereld(vorig.first, vorig.second, p.first, p.second);
      return;
    }
    t_.TekenLijnWereld(vorig.first, vorig.second, p.first, p.second);
    if (!arceren_) return;
    // With rainbow colours each division gets a cross line in its own colour, which together fill
    // the diagram. Otherwise a silver line stands at every tenth point: 19 of them, at 10 to 190,
    // on a bar of 200 divisions.
    if (regenboog) {
      t_.TekenLijnWereld(AX, AY, p.first, p.second);
    } else if (i % 10 == 0) {
      // The caller's pen is put back, so that the silver does not carry over into what is drawn
      // next.
      const PenInstelling bewaard = t_.canvas().Pen();
      t_.ZetPen(kleuren::Zilver, PenStijl::Doorgetrokken, 1);
      t_.TekenLijnWereld(AX, AY, p.first, p.second);
      t_.canvas().ZetPen(bewaard);
    }
  }

  /// Numbers that would meet one written before give way or are left out, and stay on
  /// the surface (the envelope's, where two lines bring twice the numbers).
  void HoudWaardenVrij() { vrij_ = true; }

  /// The values at the ends and the middle of a line: `tekst(i)` the number (empty: none);
  /// none at point `behalve` (a value written there already) nor one that repeats it.
  template <class Tekst, class KleurVan>
  void Waarden(const RpStaaf& st, const std::vector<double>& d, const std::vector<double>& q, Tekst tekst, KleurVan kleur,
               double dx, double dy, int behalve = -1) {
    // A number equal to that of point `behalve` would only repeat it.
    const std::string al = behalve >= 0 ? tekst(behalve) : std::string();
    // The order decides who gives way: the start comes first, then the end, then the middle. Once
    // HoudWaardenVrij is set, a middle number that would meet an end number is the one left out.
    for (int i : {0, st.n, static_cast<int>(std::nearbyint(st.n / 2.0))})
      if (i != behalve && (al.empty() || tekst(i) != al)) Waarde(st, i, d, q, tekst, kleur, dx, dy);
  }

  /// The value of point i of a line at its diagram point. With `altijd` a number that gives
  /// way is not left out: it goes further up or down, and where no line is free it is
  /// written at its place all the same.
  template <class Tekst, class KleurVan>
  void Waarde(const RpStaaf& st, int i, const std::vector<double>& d, const std::vector<double>& q, Tekst tekst,
              KleurVan kleur, double dx, double dy, bool altijd = false) {
    if (!o_.waardenPlotten) return;
    const std::size_t k = static_cast<std::size_t>(i);
    // Zero values get no number, and the negated comparison drops NaN as well. The test looks at
    // q, the value reported, while d fixes the position; for some quantities the two differ in
    // sign.
    if (!(std::abs(q[k]) > 1e-10)) return;
    const std::string s = tekst(i);
    if (s.empty()) return;
    t_.ZetLettertype(t_.FontGrootte() - (o_.gezoemd ? 3 : 4), kleur(i));
    const auto p = Punt(st, i, d[k]);
    // Without HoudWaardenVrij a number is written at its place even if it overlaps another.
    if (!vrij_) return t_.SchrijfTekstWereld(s, p.first - dx, p.second - dy);
    // A zoomed view clips to the model area.
    const auto a = t_.Scherm(p.first - dx, p.second - dy);
    const TekstVak gebied = o_.gezoemd ? t_.ModelVak() : t_.OppervlakVak();
    if (t_.SchrijfLabel(a.x, a.y, s, gebied) || !altijd) return;
    // Places two to six text heights away are tried, below before above at each distance. With a
    // height of 12 pixels that is +24, −24, +36, −36 and so on up to −72, ten places in total;
    // after those the number is written over whatever is there.
    const int h = t_.Vak(a.x, a.y, s).Hoogte();
    for (int regels = 2; regels <= 6; ++regels)
      for (int richting : {1, -1})
        if (t_.SchrijfLabel(a.x, a.y + richting * regels * h, s, gebied, false)) return;
    t_.SchrijfTekst(a.x, a.y, s);
  }

 private:
  Tekenaar2D& t_;
  const ResultaatPlotOpties2D& o_;
  double schaal_;
  bool arceren_;
  bool vrij_ = false;
};

// Exactly 0 falls to blue, the colour of negative values.
Kleur RpPlainKleur(double q) { return q > 0 ? kleuren::Rood : kleuren::Blauw; }

// Position of q within the range, for the rainbow: with lo = −10 and hi = 30 a value of 0 gives
// 0.25. A range that is practically nil gives 1.0 instead of a division by 0, so a constant frame
// has one colour.
double RpFractie(double q, double lo, double hi) { return std::abs(hi - lo) <= 1e-10 ? 1.0 : (q - lo) / (hi - lo); }

/// The offsets of the numbers from their diagram points.
struct RpAfstand {
  double X = 0, Y = 0;
};
// Offsets are in model units and are subtracted from the diagram point, which puts a number to the
// left of it and higher. A frame of 10 by 5 gives 0.2 and 0.075 with the default factor.
RpAfstand RpAfstandVan(const PlotToestand2D& p, double fy = 0.015) {
  return {0.02 * std::abs(p.WereldMaxX - p.WereldMinX), fy * std::abs(p.WereldMaxY - p.WereldMinY)};
}

// `nummer` counts from 1. The shown case o.getoond counts from 0, so callers add 1 to it; the case
// lists of an envelope already count from 1 and go in unchanged.
BelastingKeuze2D RpKeuze(bool basis, int nummer) {
  return basis ? BelastingKeuze2D::Basis(nummer) : BelastingKeuze2D::Combinatie(nummer);
}

/// The bars' distributions of the shown case; a bar whose forces cannot be formed is left
/// out and noted.
std::vector<std::optional<Krachtsverdeling2D>> RpVerdelingen(const Model& m, const Resultaten2D& r,
                                                             const BelastingKeuze2D& k, int n, RpMeldingen& meld,
                                                             int taal) {
  // One place more than there are bars, so that bar b sits at index b and index 0 stays empty. The
  // other tables per bar in these routines that are sized this way follow the same rule.
  std::vector<std::optional<Krachtsverdeling2D>> uit(static_cast<std::size_t>(m.AantalStaven) + 1);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    // The try is inside the loop: one bar that fails leaves its own place empty and the others are
    // still formed. The error of a bedded bar is caught ahead of the general one and gets its own
    // text.
    try {
      uit[static_cast<std::size_t>(b)] = GetoondeKrachtsverdeling2D(m, r, b, k, n);
    } catch (const BeddingStaafFout&) {
      meld.Voeg(RpT(taal, 2023));
    } catch (const std::exception& e) {
      meld.Voeg(std::string(typeid(e).name()) + RpT(taal, 4940) + e.what() + "(113)");
    }
  }
  return uit;
}

// ---- Force diagrams and envelopes ------------------------------------------------------

struct RpKracht {
  int legenda;                 // legend text
  double teken;                // d = teken × stored value: the side of the diagram
  double geschreven;           // the number of a plot of one case = geschreven × stored value
  const TKrachtsverdeling Krachtsverdeling2D::*lijn;
  std::size_t omhulling;       // envelope line
};
// The two signs differ per quantity. A stored 12 is drawn at −12 and written as −12 for a moment,
// drawn at −12 but written as 12 for shear, and drawn and written as 12 for a normal force. Any
// other quantity is treated as a moment.
RpKracht RpKrachtVan(ResultaatGrootheid2D g) {
  switch (g) {
    case ResultaatGrootheid2D::Dwarskrachten: return {1874, -1, 1, &Krachtsverdeling2D::DwarsKrachtVerdeling, Omhullenden2D::V};
    case ResultaatGrootheid2D::Normaalkrachten: return {1875, 1, 1, &Krachtsverdeling2D::NormaalKrachtVerdeling, Omhullenden2D::N};
    default: return {1852, -1, -1, &Krachtsverdeling2D::MomentVerdeling, Omhullenden2D::M};
  }
}

// Two passes over the same distributions: the first finds the extremes of the frame, the second
// draws with the scale and colours that follow from them.
void RpKrachtenGeval(const Model& m, const Resultaten2D& r, Tekenaar2D& t, const ResultaatPlotOpties2D& o,
                     RpMeldingen& meld) {
  const ResultaatGrootheid2D g = o.grootheid;
  const RpKracht k = RpKrachtVan(g);
  const bool normaal = g == ResultaatGrootheid2D::Normaalkrachten;
  const BelastingKeuze2D keuze = RpKeuze(o.basis, o.getoond + 1);
  const auto kv = RpVerdelingen(m, r, keuze, kRpDelingen, meld, o.taalOffset);
  // 1. The frame extremes of the numbers written: the legend's range and the colours'.
  double hi = -1e35, lo = 1e35;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& v = kv[static_cast<std::size_t>(b)];
    if (!v) continue;
    for (int i = 0; i <= kRpDelingen; ++i) {
      // The extremes are those of the written number, not of the stored value, since legend and
      // colours follow the written one. The diagram scale uses the sum of both magnitudes and is
      // therefore not affected by the sign.
      const double w = k.geschreven * (*v.*k.lijn)[static_cast<std::size_t>(i)];
      hi = std::max(hi, w), lo = std::min(lo, w);
    }
  }
  // Still inverted here means that not one bar has a distribution; the range becomes 0 to 0.
  if (hi < lo) hi = lo = 0;
  // The notes on concrete beams with reinforcement.
  bool beton = false;
  // Mind the two index bases: PrismatischeStaaf holds bar b at index b, WapeningsStaaf holds it at
  // b − 1.
  for (int b = 1; b <= m.AantalStaven; ++b)
    beton = beton || (!m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)] &&
                      m.StEig.WapeningsStaaf[static_cast<std::size_t>(b - 1)]);
  // Number of the text to write, 0 for none. Moments have their own note, shear has one when the
  // Eurocode material factors are on, and normal forces have none; the setting
  // GeenMomentVerschuiving suppresses both.
  const int notitie = !beton || m.StEig.GeenMomentVerschuiving ? 0
                      : g == ResultaatGrootheid2D::Momenten   ? 4895
                      : g == ResultaatGrootheid2D::Dwarskrachten && m.MateriaalfactorenEurocode ? 4896
                                                                                               : 0;
  if (notitie) {
    t.HeelOppervlak();
    t.ZetLettertype(t.FontGrootte() - 3, kleuren::Zwart);
    t.SchrijfKop(RondPixel(0.45 * t.W()), RondPixel(0.008 * t.H()), RpT(o.taalOffset, notitie));
  }
  // 2. Scale, offsets, legend.
  const double schaal = DiagramSchaal2D(t.plot(), hi, lo, !normaal, o.aanpassing * t.plot().ZoomSchaalFactor, m.Eenheden, true);
  // Normal force numbers stand twice as far from their line vertically as those of the other
  // quantities.
  const RpAfstand af = RpAfstandVan(t.plot(), normaal ? 0.03 : 0.015);
  if (o.regenboog) TekenLegenda2D(t, false, hi, lo, RpT(o.taalOffset, k.legenda), o.emacht, o.taalOffset);
  // 3., 4. Every bar.
  t.ModelGebied(o.gezoemd);
  RpDiagram dia(t, o, schaal, o.arceren);
  // Worked out at the first concrete bar that needs it and then reused, so a frame without such
  // bars does not pay for it.
  std::optional<std::vector<int>> combStaven;
  const int geval = o.basis ? o.getoond : 0;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& v = kv[static_cast<std::size_t>(b)];
    if (!v) continue;
    // Tension-only bars have no place in a moment or shear plot. In a normal force plot they are
    // drawn, except when the shown base case has them slack; for a combination that test is not
    // made.
    if (normaal ? (o.basis && RpDraadInactief(m, b, geval)) : RpIsDraad(m, b)) continue;
    const RpStaaf st = RpStaafVan(m, b, kRpDelingen);
    // A line is drawn at d on its side, and its colour, its legend and its numbers all
    // follow the number written w: fill, label and legend never disagree in sign.
    auto teken = [&](const TKrachtsverdeling& q, bool metWaarden) {
      // Both start as copies of the stored line: d becomes the side and distance at which it is
      // drawn, w the number that is written and coloured.
      std::vector<double> d(q.begin(), q.begin() + kRpDelingen + 1), w = d;
      for (double& x : d) x *= k.teken;
      for (double& x : w) x *= k.geschreven;
      auto pen = [&](int i) {
        const double wi = w[static_cast<std::size_t>(i)];
        if (o.regenboog)
          t.ZetPen(RegenboogKleur(RpFractie(wi, lo, hi)), PenStijl::Doorgetrokken, o.arceren ? o.regenboogLijnDikte : 3);
        else
          t.ZetPen(RpPlainKleur(wi), PenStijl::Doorgetrokken, 1);
      };
      // Normal force points of 0 are left out, so an unloaded bar shows no coloured line along its
      // axis. Moment and shear lines are drawn through their zero points.
      auto mee = [&](int i) { return !normaal || std::abs(w[static_cast<std::size_t>(i)]) > 1e-10; };
      dia.Lijn(st, d, pen, mee, o.regenboog);
      if (!metWaarden) return;
      dia.Waarden(
          st, d, w, [&](int i) { return ResultaatWaardeTekst2D(w[static_cast<std::size_t>(i)], o.emacht); },
          [&](int i) { return o.regenboog ? kleuren::Zwart : RpPlainKleur(w[static_cast<std::size_t>(i)]); }, af.X, af.Y);
    };
    // The shifted moment lines and the cut-off shear line of a concrete beam.
    if (!normaal && IsWapeningsStaaf2D(m, b)) {
      // The derived lines of the concrete beam go first, without numbers, and the force line
      // itself is drawn after them with its numbers. When the derivation fails, the message is
      // noted and the force line still appears.
      try {
        if (!combStaven) combStaven = CombinatieStaven2D(m);
        const WapeningsVerdeling2D w = KrachtsverdelingCombinatieStaaf(m, r, ResultaatSlot2D(r, keuze), *v, *combStaven);
        if (g == ResultaatGrootheid2D::Momenten) {
          teken(w.WapeningVerdeling1, false);
          teken(w.WapeningVerdeling2, false);
        } else {
          teken(w.CombinatieStaafVerdeling, false);
        }
      } catch (const std::exception& e) {
        meld.Voeg(std::string(typeid(e).name()) + RpT(o.taalOffset, 4940) + e.what() + "(113)");
      }
    }
    teken(*v.*k.lijn, true);
  }
}

/// The envelopes of every bar over the chosen cases.
std::vector<std::optional<Omhullenden2D>> RpOmhullenden(const Model& m, const Resultaten2D& r,
                                                        const ResultaatPlotOpties2D& o, RpMeldingen& meld) {
  std::vector<std::optional<Omhullenden2D>> uit(static_cast<std::size_t>(m.AantalStaven) + 1);
  const std::vector<int>& lijst = o.basis ? o.omhullingBasis : o.omhullingCombinaties;
  const int grens = o.basis ? r.AantalBasisBelastingen : r.AantalCombinaties;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& om = uit[static_cast<std::size_t>(b)];
    // The collector must be reset to its bar before cases are added to it.
    om.emplace(m, r, kRpDelingen);
    om->Reset(b);
    try {
      // Case numbers outside the results are skipped without a message. An error in one case drops
      // the bar's whole envelope, because an envelope over part of the cases would look like a
      // complete one.
      for (int c : lijst)
        if (c >= 1 && c <= grens) om->VoegToe(RpKeuze(o.basis, c));
    } catch (const BeddingStaafFout&) {
      meld.Voeg(RpT(o.taalOffset, 2023));
      om.reset();
      continue;
    } catch (const std::exception& e) {
      meld.Voeg(std::string(typeid(e).name()) + RpT(o.taalOffset, 4940) + e.what() + "(113)");
      om.reset();
      continue;
    }
    // No case was added, so there is nothing to draw; callers treat an empty place as a bar to
    // skip.
    if (om->AantalGevallen() == 0) om.reset();
  }
  return uit;
}

void RpKrachtenOmhullende(const Model& m, const Resultaten2D& r, Tekenaar2D& t, const ResultaatPlotOpties2D& o,
                          RpMeldingen& meld) {
  const RpKracht k = RpKrachtVan(o.grootheid);
  const auto om = RpOmhullenden(m, r, o, meld);
  // Start values that the first bar replaces; if no bar has an envelope they stay inverted and the
  // range is set to 0 below.
  double hi = -1e28, lo = 1e28;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& e = om[static_cast<std::size_t>(b)];
    if (!e) continue;
    const OmhullendeLijn2D& l = e->Lijnen[k.omhulling];
    hi = std::max(hi, *std::max_element(l.Max.begin(), l.Max.end()));
    lo = std::min(lo, *std::min_element(l.Min.begin(), l.Min.end()));
  }
  if (hi < lo) hi = lo = 0;
  const double schaal = DiagramSchaal2D(t.plot(), hi, lo, true, o.aanpassing * t.plot().ZoomSchaalFactor, m.Eenheden, true);
  const RpAfstand af = RpAfstandVan(t.plot());
  // The legend of a plot of one case, over the numbers the envelope writes (d), whose colours
  // its lines take.
  const double dHi = k.teken > 0 ? hi : -lo, dLo = k.teken > 0 ? lo : -hi;
  // For a negated quantity the ends of the range change places: stored values from −5 to 20 give
  // dLo = −20 and dHi = 5, so that dLo stays the lower end that RpFractie expects.
  if (o.regenboog) TekenLegenda2D(t, false, dHi, dLo, RpT(o.taalOffset, k.legenda), o.emacht, o.taalOffset);
  RpDiagram dia(t, o, schaal, false);
  dia.HoudWaardenVrij();
  // Pen width of the band strokes. For moments it follows the zoom: a rectangle factor of 32 is
  // held at 20, and without such a factor a zoom of 1 gives 3. The pen is set to at least 1
  // further on.
  int arceerDikte = 5;
  if (o.grootheid == ResultaatGrootheid2D::Momenten)
    arceerDikte = o.zoomFactorRechtHoek > 0 ? std::min(20, static_cast<int>(std::nearbyint(o.zoomFactorRechtHoek)))
                                            : static_cast<int>(std::nearbyint(3 * o.zoomFactor));
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& e = om[static_cast<std::size_t>(b)];
    // In an envelope the tension-only bars are left out for normal forces too, not just for
    // moments and shear as in the plot of one case.
    if (!e || RpIsDraad(m, b)) continue;
    const RpStaaf st = RpStaafVan(m, b, kRpDelingen);
    t.ModelGebied(o.gezoemd);
    const OmhullendeLijn2D& l = e->Lijnen[k.omhulling];
    // Copies, as the envelope itself stays unchanged. After a negation dMax holds the lower
    // numbers: a stored maximum of 20 becomes −20. The names refer to the stored lines, not to the
    // order of d.
    std::vector<double> dMax(l.Max), dMin(l.Min);
    for (double& x : dMax) x *= k.teken;
    for (double& x : dMin) x *= k.teken;
    if (o.arceren) {
      // The band consists of one thick stroke per point, from the minimum to the maximum line. It
      // is laid down before the two lines, which would otherwise disappear under it.
      t.ZetPen(Kleur::Delphi(0x00FFFF), PenStijl::Doorgetrokken, std::max(1, arceerDikte));
      for (int i = 0; i <= st.n; ++i) {
        const auto a = dia.Punt(st, i, dMin[static_cast<std::size_t>(i)]), p = dia.Punt(st, i, dMax[static_cast<std::size_t>(i)]);
        t.TekenLijnWereld(a.first, a.second, p.first, p.second);
      }
    }
    // The envelope writes d; its lines and numbers take their colours from it (the legend's
    // with rainbow colours, the numbers then black, as in a plot of one case).
    for (const std::vector<double>* d : {&dMax, &dMin})
      dia.Lijn(
          st, *d,
          [&](int i) {
            const double di = (*d)[static_cast<std::size_t>(i)];
            if (o.regenboog)
              t.ZetPen(RegenboogKleur(RpFractie(di, dLo, dHi)), PenStijl::Doorgetrokken, 3);
            else
              t.ZetPen(RpPlainKleur(di), PenStijl::Doorgetrokken, 1);
          },
          [](int) { return true; }, false);
    // Numbers follow after both lines of this bar. Those of the maximum line come first and so
    // keep their place when the two lines run close together.
    for (const std::vector<double>* d : {&dMax, &dMin})
      dia.Waarden(st, *d, *d, [&](int i) { return ResultaatWaardeTekst2D((*d)[static_cast<std::size_t>(i)], o.emacht); },
                  [&](int i) { return o.regenboog ? kleuren::Zwart : RpPlainKleur((*d)[static_cast<std::size_t>(i)]); },
                  af.X, af.Y);
  }
}

// ---- Unity checks -----------------------------------------------------------------------

/// The unity check along bar b in one case: 0.9999999 on a concrete beam with
/// reinforcement, the ultimate check of the cracked section on a prestressed bar in a
/// prestress case (as the report's table), 0 where the check cannot be formed.
std::vector<double> RpUnityLangs(const Model& m, const Resultaten2D& r, const BelastingKeuze2D& k,
                                 const Krachtsverdeling2D& kv) {
  // Filled with zeros at full length, so each early return still yields a line with one value per
  // point.
  std::vector<double> u(static_cast<std::size_t>(kv.AantalPuntenPerStaaf) + 1, 0.0);
  // The prestress check goes first, as in the report.
  if (VoorspanningInGeval2D(m, kv.Staaf, k)) {
    // A prestressed bar whose check cannot be made shows 0 here; it does not fall through to the
    // checks for other bars below.
    if (!VoorspanControleMogelijk(m)) return u;
    for (std::size_t i = 0; i < u.size(); ++i)
      u[i] = VoorspanUnity2D(VoorspanControleLangsStaaf2D(m, kv, static_cast<int>(i))).value_or(0.0);
    return u;
  }
  if (IsWapeningsStaaf2D(m, kv.Staaf)) {
    // Just under 1, so UnityKleur2D, which turns red above 1.0, gives such a beam the colour of a
    // passed check. The value is a fixed marker and not a result of a calculation here.
    std::fill(u.begin(), u.end(), 0.9999999);
    return u;
  }
  const std::vector<PuntWaarde2D> p = PuntwaardenVanGeval2D(m, r, k, kv).Punten;
  // A missing value and one at or above the not-available mark both become 0; left in, the mark
  // would stretch the range of the frame and flatten the other diagrams.
  for (std::size_t i = 0; i < u.size(); ++i) u[i] = p[i].Unity && *p[i].Unity < kRpNietBeschikbaar ? *p[i].Unity : 0.0;
  return u;
}

// The values are gathered first, then the lines, the largest values and the remaining numbers are
// drawn in three separate rounds over the bars, because each round has its own order of
// precedence.
void RpUnity(const Model& m, const Resultaten2D& r, Tekenaar2D& t, const ResultaatPlotOpties2D& o, RpMeldingen& meld) {
  const int taal = o.taalOffset;
  // An empty vector means that the bar has no values. For a single case just `hoog` is filled;
  // `laag` is the lower line of an envelope.
  std::vector<std::vector<double>> hoog(static_cast<std::size_t>(m.AantalStaven) + 1), laag = hoog;
  // For one case the range starts from 0 and so includes it. An envelope replaces this start below
  // and takes its range from the values alone.
  double hi = 0, lo = 0;
  int gevallen = 0;
  if (!o.enveloppes) {
    const BelastingKeuze2D keuze = RpKeuze(o.basis, o.getoond + 1);
    const auto kv = RpVerdelingen(m, r, keuze, kRpDelingen, meld, taal);
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const auto& v = kv[static_cast<std::size_t>(b)];
      if (!v) continue;
      hoog[static_cast<std::size_t>(b)] = RpUnityLangs(m, r, keuze, *v);
      for (double u : hoog[static_cast<std::size_t>(b)]) hi = std::max(hi, u), lo = std::min(lo, u);
    }
    gevallen = 1;
  } else {
    hi = -1e28, lo = 1e28;
    const std::vector<int>& lijst = o.basis ? o.omhullingBasis : o.omhullingCombinaties;
    const int grens = o.basis ? r.AantalBasisBelastingen : r.AantalCombinaties;
    // Cases outside, bars inside, so the distributions of a case are formed once for the whole
    // frame. A bar that fails in one case still takes its envelope from the cases that succeed.
    for (int c : lijst) {
      if (c < 1 || c > grens) continue;
      ++gevallen;
      const BelastingKeuze2D keuze = RpKeuze(o.basis, c);
      const auto kv = RpVerdelingen(m, r, keuze, kRpDelingen, meld, taal);
      for (int b = 1; b <= m.AantalStaven; ++b) {
        const auto& v = kv[static_cast<std::size_t>(b)];
        if (!v) continue;
        const std::vector<double> u = RpUnityLangs(m, r, keuze, *v);
        auto& h = hoog[static_cast<std::size_t>(b)];
        auto& l = laag[static_cast<std::size_t>(b)];
        // The first case that reaches this bar sets up both lines with start values that its own
        // numbers then replace.
        if (h.empty()) h.assign(u.size(), -1e28), l.assign(u.size(), 1e28);
        for (std::size_t i = 0; i < u.size(); ++i) {
          h[i] = std::max(h[i], u[i]), l[i] = std::min(l[i], u[i]);
          hi = std::max(hi, u[i]), lo = std::min(lo, u[i]);
        }
      }
    }
    if (hi < lo) hi = lo = 0;
  }
  // The note on concrete beams and the case title.
  t.HeelOppervlak();
  if (!o.enveloppes) {
    bool beton = false;
    for (int b = 1; b <= m.AantalStaven; ++b) beton = beton || (m.WapeningsBerekening2D && m.StEig.WapeningsStaaf[static_cast<std::size_t>(b - 1)]);
    if (beton) {
      t.ZetLettertype(t.FontGrootte() - 3, kleuren::Blauw);
      t.SchrijfKop(RondPixel(0.2 * t.W()), RondPixel(0.08 * t.H()), RpT(taal, 4863));
    }
    TekenResultaatTitel2D(m, t, o.basis, o.getoond, taal);
  }
  // Unity checks have no dimension, so the division for millimetre units is switched off.
  const double schaal = DiagramSchaal2D(t.plot(), hi, lo, false, o.aanpassing * t.plot().ZoomSchaalFactor, m.Eenheden, false);
  const RpAfstand af{0.02 * std::abs(t.plot().WereldMaxX - t.plot().WereldMinX),
                     0.015 * std::abs(t.plot().WereldMaxY - t.plot().WereldMinY)};
  // The legend and its colours for a case and an envelope alike.
  const bool regenboog = static_cast<bool>(o.regenboog);
  if (regenboog) TekenLegenda2D(t, true, hi, lo, RpT(taal, 1876), o.emacht, taal);
  t.ModelGebied(o.gezoemd);
  RpDiagram dia(t, o, schaal, o.arceren && !o.enveloppes);
  // Numbers give way to the numbers written before them (see 3. below).
  dia.HoudWaardenVrij();
  auto pen = [&](double u) {
    if (regenboog) {
      t.ZetPen(UnityRegenboogKleur(u, lo, hi), PenStijl::Doorgetrokken, o.arceren ? o.regenboogLijnDikte : 3);
    } else {
      t.ZetPen(UnityKleur2D(u), PenStijl::Doorgetrokken, 1);
    }
  };
  // With `alleenNietNul` the points of 0 are left out, as for both lines of an envelope. The line
  // of a single case is drawn over its full length.
  auto tekenLijn = [&](const RpStaaf& st, const std::vector<double>& u, bool alleenNietNul) {
    dia.Lijn(st, u, [&](int i) { pen(u[static_cast<std::size_t>(i)]); },
             [&](int i) { return !alleenNietNul || std::abs(u[static_cast<std::size_t>(i)]) > 1e-10; }, regenboog);
  };
  // The returned function refers to u and does not copy it, so the vector must exist for as long
  // as the function is used; the callers pass lines held in `hoog` and `laag`. The same goes for
  // `kleur` below.
  auto tekst = [&](const std::vector<double>& u) {
    return [&u, &o](int i) { return ResultaatWaardeTekst2D(u[static_cast<std::size_t>(i)], o.emacht); };
  };
  auto kleur = [&](const std::vector<double>& u) {
    return [&u, regenboog](int i) { return regenboog ? kleuren::Zwart : UnityKleur2D(u[static_cast<std::size_t>(i)]); };
  };
  // 1. The lines of every bar drawn, the bar with the smaller largest value first: where the
  //    diagrams of two bars overlap (at a knee the beam's runs along the column and the
  //    column's along the beam), the fill of the larger check lies on top.
  std::vector<int> getekend;
  // The bars that take part, used by the three rounds below so that they agree: bars with values,
  // without the tension-only ones that are slack in the shown base case.
  for (int b = 1; b <= m.AantalStaven; ++b)
    if (!hoog[static_cast<std::size_t>(b)].empty() && !(!o.enveloppes && o.basis && RpDraadInactief(m, b, o.getoond)))
      getekend.push_back(b);
  // −1 stands for a bar that is not drawn. grootsteWaarde uses the entry as an index without a
  // test, so it may be called for bars in `getekend` alone; their lines are not empty and have a
  // largest point.
  std::vector<int> grootste(static_cast<std::size_t>(m.AantalStaven) + 1, -1);
  for (int b : getekend) grootste[static_cast<std::size_t>(b)] = GrootstePunt2D(hoog[static_cast<std::size_t>(b)]);
  auto grootsteWaarde = [&](int b) {
    return hoog[static_cast<std::size_t>(b)][static_cast<std::size_t>(grootste[static_cast<std::size_t>(b)])];
  };
  std::vector<int> volgorde = getekend;
  // The stable sort keeps bars with equal largest values in order of bar number, which makes
  // overlaps come out the same on each repaint. `getekend` itself stays in bar order for the
  // numbers.
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) { return grootsteWaarde(a) < grootsteWaarde(b); });
  for (int b : volgorde) {
    const auto& h = hoog[static_cast<std::size_t>(b)];
    const RpStaaf st = RpStaafVan(m, b, kRpDelingen);
    if (!o.enveloppes) {
      tekenLijn(st, h, false);
      continue;
    }
    const auto& l = laag[static_cast<std::size_t>(b)];
    if (o.arceren) {
      t.ZetPen(Kleur::Delphi(0x00FFFF), PenStijl::Doorgetrokken, 5);
      for (int i = 0; i <= st.n; ++i) {
        const auto a = dia.Punt(st, i, l[static_cast<std::size_t>(i)]), p = dia.Punt(st, i, h[static_cast<std::size_t>(i)]);
        t.TekenLijnWereld(a.first, a.second, p.first, p.second);
      }
    }
    tekenLijn(st, h, true);
    // With a single case the lower line coincides with the upper one and is not drawn again.
    if (gevallen > 1) tekenLijn(st, l, true);
  }
  // 2. Every bar's largest value at the point where it occurs (the first of equal ones), as
  //    the per-bar window finds it, written before the other numbers: where two bars meet, a
  //    number of the one bar covers no largest value of the other.
  for (int b : getekend) {
    // The last argument of Waarde makes this number look for a free line and, failing that, be
    // written at its place, so a nonzero largest value is not dropped when numbers crowd together.
    const auto& h = hoog[static_cast<std::size_t>(b)];
    dia.Waarde(RpStaafVan(m, b, kRpDelingen), grootste[static_cast<std::size_t>(b)], h, h, tekst(h), kleur(h), af.X, af.Y,
               true);
  }
  // 3. The values at the ends and the middle, giving way to those written before.
  for (int b : getekend) {
    const RpStaaf st = RpStaafVan(m, b, kRpDelingen);
    const auto& h = hoog[static_cast<std::size_t>(b)];
    // Passing the largest point prevents a repeat: on a bar with 0.850 as its largest value, an
    // end or middle that would also read 0.850 gets no number.
    dia.Waarden(st, h, h, tekst(h), kleur(h), af.X, af.Y, grootste[static_cast<std::size_t>(b)]);
    if (o.enveloppes && gevallen > 1) {
      const auto& l = laag[static_cast<std::size_t>(b)];
      // The lower line passes no point to skip, since its largest value was not written before.
      dia.Waarden(st, l, l, tekst(l), kleur(l), af.X, af.Y);
    }
  }
}

// ---- Reinforcement -----------------------------------------------------------------------

/// The reinforcement of the ABOVE and UNDER face along a concrete beam in one case [mm²].
std::optional<WapeningsLijnen2D> RpWapeningLangs(const Model& m, const Resultaten2D& r, const BelastingKeuze2D& k,
                                                 const Krachtsverdeling2D& kv, const std::vector<int>& combStaven) {
  // An empty result means that no reinforcement is designed for this bar. RpWapening uses that to
  // tell whether the frame has a concrete beam to show at all.
  if (!m.SpanningsBerekening2D || !IsWapeningsStaaf2D(m, kv.Staaf)) return std::nullopt;
  const WapeningsVerdeling2D w = KrachtsverdelingCombinatieStaaf(m, r, ResultaatSlot2D(r, k), kv, combStaven);
  // The base case counted from 0, or −1 for a combination.
  const int huidig = k.BasisBelastingGekozen ? k.Nummer - 1 : -1;
  return WapeningLangsStaaf2D(m, kv, w.WapeningVerdeling1, w.WapeningVerdeling2, w.CombinatieStaafVerdeling, huidig);
}

void RpWapening(const Model& m, const Resultaten2D& r, Tekenaar2D& t, const ResultaatPlotOpties2D& o, RpMeldingen& meld) {
  const int taal = o.taalOffset;
  // Does not depend on the load case, so it is formed once ahead of the loops.
  const std::vector<int> combStaven = CombinatieStaven2D(m);
  struct Bar {
    // A holds the lines of the ABOVE face, B those of the UNDER face, each with the largest and
    // smallest value per point over the cases.
    std::vector<double> AMax, AMin, BMax, BMin;
  };
  std::vector<std::optional<Bar>> staven(static_cast<std::size_t>(m.AantalStaven) + 1);
  std::vector<BelastingKeuze2D> gevallen;
  if (!o.enveloppes) {
    gevallen.push_back(RpKeuze(o.basis, o.getoond + 1));
  } else {
    const std::vector<int>& lijst = o.basis ? o.omhullingBasis : o.omhullingCombinaties;
    const int grens = o.basis ? r.AantalBasisBelastingen : r.AantalCombinaties;
    for (int c : lijst)
      if (c >= 1 && c <= grens) gevallen.push_back(RpKeuze(o.basis, c));
  }
  bool beton = false;
  // A single case takes the same path as an envelope; its largest and smallest lines are then
  // equal, and the drawing below uses the largest ones.
  for (const BelastingKeuze2D& k : gevallen) {
    const auto kv = RpVerdelingen(m, r, k, kRpDelingen, meld, taal);
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const auto& v = kv[static_cast<std::size_t>(b)];
      if (!v) continue;
      std::optional<WapeningsLijnen2D> w;
      // A failed design leaves w empty: the bar misses this case, the message is noted and the
      // other bars and cases go on.
      try {
        w = RpWapeningLangs(m, r, k, *v, combStaven);
      } catch (const std::exception& e) {
        meld.Voeg(std::string(typeid(e).name()) + RpT(taal, 4940) + e.what() + "(112)");
      }
      if (!w) continue;
      beton = true;
      auto& s = staven[static_cast<std::size_t>(b)];
      const std::size_t n = w->WapeningBovenLijn.size();
      if (!s) s = Bar{std::vector<double>(n, -1e28), std::vector<double>(n, 1e28), std::vector<double>(n, -1e28), std::vector<double>(n, 1e28)};
      for (std::size_t i = 0; i < n; ++i) {
        s->AMax[i] = std::max(s->AMax[i], w->WapeningBovenLijn[i]), s->AMin[i] = std::min(s->AMin[i], w->WapeningBovenLijn[i]);
        s->BMax[i] = std::max(s->BMax[i], w->WapeningOnderLijn[i]), s->BMin[i] = std::min(s->BMin[i], w->WapeningOnderLijn[i]);
      }
    }
  }
  double aHi = -1e28, aLo = 1e28, bHi = -1e28, bLo = 1e28;
  for (const auto& s : staven) {
    if (!s) continue;
    for (std::size_t i = 0; i < s->AMax.size(); ++i) {
      aHi = std::max(aHi, s->AMax[i]), aLo = std::min(aLo, s->AMin[i]);
      bHi = std::max(bHi, s->BMax[i]), bLo = std::min(bLo, s->BMin[i]);
    }
  }
  t.HeelOppervlak();
  if (!o.enveloppes) {
    if (beton) {
      t.ZetLettertype(t.FontGrootte() - 3, kleuren::Zwart);
      t.SchrijfKop(RondPixel(0.45 * t.W()), RondPixel(0.008 * t.H()), RpT(taal, 4843));
    }
    TekenResultaatTitel2D(m, t, o.basis, o.getoond, taal);
  }
  // The title has been written by now; without reinforcement there is no legend or diagram to add.
  if (!beton) return;
  // Both faces share one scale, so their areas can be compared by eye. Extremes of 800 and 0 above
  // and 500 and 0 below give 1300, which goes in as the largest value with 0 as the smallest.
  const double S0 = std::abs(aHi) + std::abs(aLo) + std::abs(bHi) + std::abs(bLo);
  const double schaal = DiagramSchaal2D(t.plot(), S0, 0, false, o.aanpassing * t.plot().ZoomSchaalFactor, m.Eenheden,
                                        o.enveloppes, o.enveloppes ? 12 : 16);
  const RpAfstand af = RpAfstandVan(t.plot());
  const bool regenboog = static_cast<bool>(o.regenboog);
  if (regenboog)
    TekenLegenda2D(t, false, std::max({0.0, aHi, bHi}), std::max({0.0, aLo, bLo}), RpT(taal, 2067), o.emacht, taal);
  t.ModelGebied(o.gezoemd);
  RpDiagram dia(t, o, schaal, false);
  const GolflengteBand band{495, 750};
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& s = staven[static_cast<std::size_t>(b)];
    if (!s || RpIsDraad(m, b)) continue;
    const RpStaaf st = RpStaafVan(m, b, kRpDelingen);
    // The ABOVE line is negated for drawing, which puts it above a bar that runs left to right,
    // with the UNDER line on the other side. The numbers are still taken from the unchanged line,
    // passed separately as q.
    auto neg = [](std::vector<double> v) {
      for (double& x : v) x = -x;
      return v;
    };
    const std::vector<double> dAMax = neg(s->AMax), dAMin = neg(s->AMin);
    auto waarden = [&](const std::vector<double>& d, const std::vector<double>& q, Kleur kleur) {
      dia.Waarden(st, d, q,
                  [&](int i) {
                    const double v = q[static_cast<std::size_t>(i)];
                    // A single case uses the common number format. An envelope writes whole
                    // numbers, or its own scientific format when that is switched on.
                    std::string s2 = o.emacht || !o.enveloppes ? ResultaatWaardeTekst2D(v, o.emacht) : StrFixed(v, 8, 0);
                    if (o.enveloppes && o.emacht) s2 = FormatFloat(Formaat000E00, v);
                    if (s2.size() > 15) s2.resize(15);
                    // Producing the text also draws the cross at the diagram point. This works
                    // because Waarden, called here without a point to skip, asks for the text once
                    // per number written; a point to skip would make it ask more often and draw
                    // extra crosses.
                    if (!o.enveloppes) {
                      const auto p = dia.Punt(st, i, d[static_cast<std::size_t>(i)]);
                      t.TekenKruisjeWereld(kleuren::Zwart, p.first, p.second);
                    }
                    return s2;
                  },
                  [&](int) { return kleur; }, af.X, af.Y);
    };
    if (!o.enveloppes) {
      // Each face is coloured within its own range lo to hi, although the two share one diagram
      // scale.
      auto lijn = [&](const std::vector<double>& d, const std::vector<double>& q, Kleur plain, double lo, double hi) {
        dia.Lijn(st, d,
                 [&](int i) {
                   if (regenboog)
                     t.ZetPen(RegenboogKleur(RpFractie(q[static_cast<std::size_t>(i)], lo, hi), band), PenStijl::Doorgetrokken,
                              o.arceren ? o.regenboogLijnDikte : 3);
                   else
                     t.ZetPen(plain, PenStijl::Doorgetrokken, 1);
                 },
                 [](int) { return true; }, regenboog);
        waarden(d, q, plain);
      };
      lijn(dAMax, s->AMax, kleuren::Rood, aLo, aHi);
      lijn(s->BMax, s->BMax, kleuren::Blauw, bLo, bHi);
      continue;
    }
    if (o.arceren) {
      // The bands of both faces go down first, from the smallest to the largest line, so that the
      // black lines and the numbers lie on top.
      for (const auto& [lo, hi, kleur] : {std::tuple{&dAMin, &dAMax, Kleur::Delphi(0xF0CAA6)}, std::tuple{&s->BMin, &s->BMax, Kleur::Delphi(0xC0DCC0)}}) {
        t.ZetPen(kleur, PenStijl::Doorgetrokken, 4);
        for (int i = 0; i <= st.n; ++i) {
          const auto a = dia.Punt(st, i, (*lo)[static_cast<std::size_t>(i)]), p = dia.Punt(st, i, (*hi)[static_cast<std::size_t>(i)]);
          t.TekenLijnWereld(a.first, a.second, p.first, p.second);
        }
      }
    }
    for (const auto* d : {&dAMax, &dAMin, &s->BMax, &s->BMin})
      dia.Lijn(st, *d, [&](int) { t.ZetPen(kleuren::Zwart, PenStijl::Doorgetrokken, 1); }, [](int) { return true; }, false);
    // Just the largest lines get numbers; the smallest can be read from the drawing.
    waarden(dAMax, s->AMax, kleuren::Rood);
    waarden(s->BMax, s->BMax, kleuren::Blauw);
  }
}

// ---- Stress bands -------------------------------------------------------------------------

void RpSpanningen(const Model& m, const Resultaten2D& r, Tekenaar2D& t, const ResultaatPlotOpties2D& o, RpMeldingen& meld) {
  // Shows stresses as coloured strips over the depth of the bar instead of as a diagram beside it,
  // so RpDiagram and its scale play no part here.
  const int taal = o.taalOffset;
  const int n = kRpBandDelingen;
  const double f = SpanningsFactor2D(m.Eenheden);
  struct Band {
    std::vector<double> SigmaN, Boven, Onder;  // at the points [N/mm²]
  };
  std::vector<std::optional<Band>> staven(static_cast<std::size_t>(m.AantalStaven) + 1);
  std::vector<BelastingKeuze2D> gevallen;
  if (!o.enveloppes) {
    gevallen.push_back(RpKeuze(o.basis, o.getoond + 1));
  } else {
    const std::vector<int>& lijst = o.basis ? o.omhullingBasis : o.omhullingCombinaties;
    const int grens = o.basis ? r.AantalBasisBelastingen : r.AantalCombinaties;
    for (int c : lijst)
      if (c >= 1 && c <= grens) gevallen.push_back(RpKeuze(o.basis, c));
  }
  double hi = -1e50, lo = 1e50;
  for (const BelastingKeuze2D& k : gevallen) {
    const auto kv = RpVerdelingen(m, r, k, n, meld, taal);
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const auto& v = kv[static_cast<std::size_t>(b)];
      if (!v) continue;
      const SpanningsLijnen2D s = VezelSpanningenLangsStaaf2D(m, *v);
      const bool prismatisch = m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)];
      // A prestressed bar in a prestress case: the stresses with the tendon force.
      const bool voorspanning = VoorspanningInGeval2D(m, b, k) && VoorspanControleMogelijk(m);
      auto& band = staven[static_cast<std::size_t>(b)];
      // Starting at 0 suits the envelope, which replaces a value when a case brings one of larger
      // magnitude.
      if (!band) band = Band{std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0), std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0),
                             std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0)};
      for (int i = 0; i <= n; ++i) {
        const std::size_t k2 = static_cast<std::size_t>(i);
        double A = SE(m, b, SE2D::A);
        // A tapered bar has no single area; the height at this point times the width takes its
        // place.
        if (!prismatisch) A = HoogteOpPlaats2D(m, b, v->Plaats(i), v->StaafLengte) * SE(m, b, SE2D::Breedte);
        double sn = A != 0 ? f * v->NormaalKrachtVerdeling[k2] / A : 0.0;
        // A stress that is infinite or NaN is taken as 0. One such value would otherwise spoil the
        // extremes and with them the colours of the whole frame.
        double bo = std::isfinite(s.Boven[k2]) ? s.Boven[k2] : 0.0, on = std::isfinite(s.Onder[k2]) ? s.Onder[k2] : 0.0;
        if (voorspanning) {
          // With prestress in the shown case the tendon changes the axial stress as well as both
          // fibre stresses, so all three are replaced together.
          const VoorspanControle2D c = VoorspanControleLangsStaaf2D(m, *v, i);
          sn = c.SigmaN, bo = c.SpanningBoven, on = c.SpanningOnder;
        }
        // The legend range covers the stresses of each case, also those the envelope does not
        // keep. Cases of 5 and −8 at one point show −8 there, while the range runs from −8 to 5.
        hi = std::max({hi, bo, on}), lo = std::min({lo, bo, on});
        if (!o.enveloppes) {
          band->SigmaN[k2] = sn, band->Boven[k2] = bo, band->Onder[k2] = on;
        } else {
          // The envelope keeps the fibre stress of largest magnitude of each side.
          if (std::abs(bo) > std::abs(band->Boven[k2])) band->Boven[k2] = bo;
          if (std::abs(on) > std::abs(band->Onder[k2])) band->Onder[k2] = on;
        }
      }
    }
  }
  if (hi < lo) hi = lo = 0;
  t.HeelOppervlak();
  if (!o.enveloppes) TekenResultaatTitel2D(m, t, o.basis, o.getoond, taal);
  const GolflengteBand kleurBand{400, 725};
  TekenLegenda2D(t, false, hi, lo, RpT(taal, 4317), o.emacht, taal, kleurBand);
  t.ModelGebied(false);
  // A frame without stress draws one colour.
  auto fractie = [&](double s) { return hi - lo > 1e-10 * std::max(1.0, std::abs(hi)) ? (s - lo) / (hi - lo) : 0.0; };
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& band = staven[static_cast<std::size_t>(b)];
    if (!band) continue;
    if (RpDraadOveralInactief(m, b, gevallen)) continue;
    const RpStaaf st = RpStaafVan(m, b, n);
    const bool prismatisch = m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)];
    // Here A is the size factor from the options and no longer an area as in the loop above.
    const double A = o.aanpassing;
    double zBovenI = 0, zOnderI = 0, zBovenJ = 0, zOnderJ = 0;
    if (prismatisch) {
      const double I = SE(m, b, SE2D::I), WB = SE(m, b, SE2D::WBoven), WO = SE(m, b, SE2D::WOnder);
      zBovenI = zBovenJ = WB > 0 ? A * I / WB : 0;
      zOnderI = zOnderJ = WO > 0 ? A * I / WO : 0;
    } else {
      // A tapered bar gets half its height on both sides at each end; in between the depth is
      // interpolated along a straight line.
      zBovenI = zOnderI = A * HoogteOpPlaats2D(m, b, 0, st.L) / 2;
      zBovenJ = zOnderJ = A * HoogteOpPlaats2D(m, b, st.L, st.L) / 2;
    }
    const double dx = st.c * st.L / n, dy = st.s * st.L / n;
    for (int i = 0; i < n; ++i) {
      const std::size_t k2 = static_cast<std::size_t>(i);
      const double X = st.X(i), Y = st.Y(i);
      const double t0 = st.L > 0 ? static_cast<double>(i) / n : 0, t1 = st.L > 0 ? static_cast<double>(i + 1) / n : 0;
      for (int lv = 1; lv <= 15; ++lv) {
        const double a = (lv - 1) / 14.0;
        double sb = band->Boven[k2], so = band->Onder[k2];
        // In one case the stress runs linearly from the axial stress to the fibre: 2 at the axis
        // and −12 at the fibre give −5 halfway. An envelope keeps one colour over the depth,
        // because its two fibre values may come from different cases.
        if (!o.enveloppes) sb = band->SigmaN[k2] + a * (sb - band->SigmaN[k2]), so = band->SigmaN[k2] + a * (so - band->SigmaN[k2]);
        const double ob0 = a * (zBovenI + (zBovenJ - zBovenI) * t0), ob1 = a * (zBovenI + (zBovenJ - zBovenI) * t1);
        const double oo0 = a * (zOnderI + (zOnderJ - zOnderI) * t0), oo1 = a * (zOnderI + (zOnderJ - zOnderI) * t1);
        t.ZetPen(RegenboogKleur(fractie(sb), kleurBand), PenStijl::Doorgetrokken, o.bandDikte);
        // The offset (s, −c) points up for a bar running left to right, the ABOVE side; the second
        // line below mirrors it. A segment has the colour of its starting point.
        t.TekenLijnWereld(X + st.s * ob0, Y - st.c * ob0, X + dx + st.s * ob1, Y + dy - st.c * ob1);
        t.ZetPen(RegenboogKleur(fractie(so), kleurBand), PenStijl::Doorgetrokken, o.bandDikte);
        t.TekenLijnWereld(X - st.s * oo0, Y + st.c * oo0, X + dx - st.s * oo1, Y + dy + st.c * oo1);
      }
    }
  }
}

// ---- Support reactions ---------------------------------------------------------------------

void RpOplegreacties(const Model& m, const Resultaten2D& r, Tekenaar2D& t, const ResultaatPlotOpties2D& o) {
  const int taal = o.taalOffset;
  const PlotToestand2D& p = t.plot();
  // Indexed by case, node and component, all from 0; the components are X, Y and the moment.
  const auto& tabel = o.basis ? r.OplegReacties2D : r.OplegReacties2DCombinaties;
  if (!o.enveloppes) TekenResultaatTitel2D(m, t, o.basis, o.getoond, taal);
  t.ModelGebied(o.gezoemd);
  if (tabel.empty()) {
    t.HeelOppervlak();
    t.ZetLettertype(t.FontGrootte() + 1, kleuren::Rood, true);
    t.SchrijfTekst(RondPixel(0.2 * t.W()), RondPixel(0.5 * t.H()), RpT(taal, 4446));
    return;
  }
  // The cases: the shown one, or the chosen ones of the envelope.
  std::vector<int> gevallen;
  if (!o.enveloppes) {
    // Held within the table, so a shown case beyond the results falls back on the last one
    // present.
    gevallen.push_back(std::clamp(o.getoond, 0, static_cast<int>(tabel.size()) - 1));
  } else {
    for (int c : o.basis ? o.omhullingBasis : o.omhullingCombinaties)
      if (c >= 1 && c <= static_cast<int>(tabel.size())) gevallen.push_back(c - 1);
  }
  const int knopen = std::min(m.AantalKnopen, r.AantalKnopen);
  // Scale values: over the shown cases, or every case of the view when asked.
  std::array<double, 3> schaal{0, 0, 0};
  // Scaling over all cases of the view keeps arrow lengths comparable when the user steps from
  // case to case. Otherwise the largest reaction shown gets the full length.
  std::vector<int> schaalGevallen = gevallen;
  if (!o.enveloppes && o.schalenOverGevallen) {
    schaalGevallen.clear();
    for (int c = 0; c < static_cast<int>(tabel.size()); ++c) schaalGevallen.push_back(c);
  }
  for (int c : schaalGevallen)
    for (int k = 0; k < knopen && k < static_cast<int>(tabel[static_cast<std::size_t>(c)].size()); ++k)
      for (std::size_t j = 0; j < 3; ++j) schaal[j] = std::max(schaal[j], std::abs(tabel[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)][j]));
  // The nodes at which the plastic-hinge run put a plastic moment as a node moment in its
  // load case, when that case is shown or takes part in what is shown.
  std::vector<char> plastisch(static_cast<std::size_t>(std::max(knopen, 0)), 0);
  if (m.PlastischeScharnierenBerekenen && r.AantalBasisBelastingen > 0) {
    // The case number of the non-linear run counts from 1 and is limited to the base cases
    // present, then turned into an index from 0.
    const int nl = std::clamp(m.NietLineairBasisBelastingGeval, 1, r.AantalBasisBelastingen) - 1;
    bool getoond = false;
    for (int c : gevallen) {
      if (o.basis) {
        getoond = getoond || c == nl;
        continue;
      }
      // For a combination the run counts as shown when its base case is among the members.
      for (const CombinatieLid& l : CombinatieLedenVan(m, c + 1)) getoond = getoond || l.geval - 1 == nl;
    }
    // The flag in the loop condition leaves the whole list at 0 when the run takes no part in what
    // is shown. Position 3k + 2 is the moment of node k: for the second node, k = 1, that is 5.
    for (int k = 0; getoond && k < knopen; ++k) {
      const std::size_t nlx = static_cast<std::size_t>(nl);
      // A support that took a hinge carries its plastic moment as well.
      plastisch[static_cast<std::size_t>(k)] =
          (nlx < r.ExtraKnoopLasten.size() && Elem(r.ExtraKnoopLasten[nlx], 3 * static_cast<std::size_t>(k) + 2) != 0) ||
          Elem(r.PlastischOplegMoment, static_cast<std::size_t>(k));
    }
  }
  // Arrows of the largest reaction measure one fifteenth of the width or one tenth of the height
  // of the view, before the user's factor is applied.
  double gx = std::abs(p.WereldMaxX - p.WereldMinX) / 15, gy = std::abs(p.WereldMaxY - p.WereldMinY) / 10;
  if (o.gezoemd) gx *= p.ZoomSchaalFactor, gy *= p.ZoomSchaalFactor;
  // A view of 15 by 10 gives gx = gy = 1, so g = 2 and an arrowhead of about 0.27.
  const double g = gx + gy, pk = 0.4 * g / 3, A = o.aanpassing;
  bool niets = true;
  auto waarde = [&](double v, Kleur kleur, double X, double Y, const char* achter = "") {
    if (!o.waardenPlotten) return;
    t.ZetLettertype(t.FontGrootte() - (o.gezoemd ? 3 : 4), kleur);
    t.SchrijfTekstWereld(ResultaatWaardeTekst2D(v, o.emacht) + achter, X, Y);
  };
  // Moves to the whole surface for the text and has to return to the model area, where the arrows
  // are drawn. It runs for each reaction drawn and writes the same text at the same place.
  auto legenda = [&](int tekst, double y, Kleur kleur) {
    t.HeelOppervlak();
    t.ZetLettertype(t.FontGrootte() - 3, kleur);
    t.SchrijfKop(RondPixel(0.47 * t.W()), RondPixel(y * t.H()), RpT(taal, tekst));
    t.ModelGebied(false);
  };
  // A component with magnitude up to 1e-10 is not drawn, so a roller support shows no arrow in its
  // free direction.
  auto teken = [&](int k, const std::array<double, 3>& R) {
    const double X = m.KnoopCoordinaten[static_cast<std::size_t>(k)][0];
    const double Y = m.KnoopCoordinaten[static_cast<std::size_t>(k)][1];
    // a. The moment.
    if (std::abs(R[2]) > 1e-10) {
      const bool pm = plastisch[static_cast<std::size_t>(k)];
      const Kleur kleur = pm ? kleuren::Paars : Kleur::Delphi(0x008000);
      legenda(2058, 0.09, kleur);
      t.ZetPen(kleur);
      t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
      // Diameter in pixels, in proportion to the largest moment. It is turned back into model
      // units below, because the arrowhead is placed in model coordinates at the top of the
      // circle.
      const int d = RondPixel(A * 0.25 * g * (p.SchaalX + p.SchaalY) * (schaal[2] > 0 ? std::abs(R[2] / schaal[2]) : 1));
      const double rr = p.SchaalY != 0 ? 0.5 * d / p.SchaalY : 0;
      t.TekenCirkelWereld(d, X, Y);
      waarde(R[2], kleur, X, Y, pm ? "P" : "");
      // The two barbs lead back from the tip: to the left for a positive moment, so the head
      // points right at the top of the circle, which reads as clockwise on the screen.
      const double sx = R[2] > 0 ? -0.75 * pk : 0.75 * pk;
      t.TekenLijnWereld(X, Y - rr, X + sx, Y - rr - 0.75 * pk);
      t.TekenLijnWereld(X, Y - rr, X + sx, Y - rr + 0.75 * pk);
    }
    // b. X.
    if (std::abs(R[0]) > 1e-10) {
      // The sign sets the direction and the ratio the length: −30 against a largest value of 60
      // gives an arrow to the left of half the full length.
      const double tx = X + (R[0] > 0 ? 1 : -1) * A * gx * (schaal[0] > 0 ? std::abs(R[0] / schaal[0]) : 1);
      legenda(2056, 0.04, kleuren::Marine);
      t.ZetPen(kleuren::Marine);
      t.TekenLijnWereld(X, Y, tx, Y);
      waarde(R[0], kleuren::Marine, R[0] > 0 ? tx : tx - 0.75 * gx, Y);
      const double sx = R[0] > 0 ? -pk : pk;
      t.TekenLijnWereld(tx, Y, tx + sx, Y + pk);
      t.TekenLijnWereld(tx, Y, tx + sx, Y - pk);
    }
    // c. Y.
    if (std::abs(R[1]) > 1e-10) {
      // Y grows downwards on the screen, so a positive reaction points down.
      const double ty = Y + (R[1] > 0 ? 1 : -1) * A * gy * (schaal[1] > 0 ? std::abs(R[1] / schaal[1]) : 1);
      legenda(2057, 0.065, kleuren::Rood);
      t.ZetPen(kleuren::Rood);
      t.TekenLijnWereld(X, Y, X, ty);
      waarde(R[1], kleuren::Rood, X, R[1] > 0 ? ty : ty - 0.5 * gy);
      const double sy = R[1] > 0 ? -pk : pk;
      t.TekenLijnWereld(X, ty, X - pk, ty + sy);
      t.TekenLijnWereld(X, ty, X + pk, ty + sy);
    }
  };
  for (int k = 0; k < knopen; ++k) {
    // The start values are inverted, which lets the test below recognise a node for which none of
    // the cases has a row.
    std::array<double, 3> grootste{-1e28, -1e28, -1e28}, kleinste{1e28, 1e28, 1e28};
    for (int c : gevallen) {
      const auto& rij = tabel[static_cast<std::size_t>(c)];
      if (k >= static_cast<int>(rij.size())) continue;
      for (std::size_t j = 0; j < 3; ++j) grootste[j] = std::max(grootste[j], rij[static_cast<std::size_t>(k)][j]), kleinste[j] = std::min(kleinste[j], rij[static_cast<std::size_t>(k)][j]);
    }
    if (grootste[0] < kleinste[0]) continue;
    // One value other than 0 at any node is enough to suppress the closing message that there are
    // no reactions.
    for (std::size_t j = 0; j < 3; ++j) niets = niets && grootste[j] == 0 && kleinste[j] == 0;
    teken(k, grootste);
    // The smallest values of an envelope, on the scale of the largest.
    if (gevallen.size() > 1) teken(k, kleinste);
  }
  if (niets) {
    t.HeelOppervlak();
    t.ZetLettertype(t.FontGrootte() + 2, kleuren::Rood, true);
    t.SchrijfTekst(RondPixel(0.1 * t.W()), RondPixel(0.25 * t.H()), RpT(taal, 4445));
  }
}

}  // namespace

// The cut at 15 characters limits the width of a number on the plot; it shortens the text without
// rounding the value.
std::string ResultaatWaardeTekst2D(double v, bool emacht) {
  std::string s = emacht ? FormatFloat(Formaat00E00, v) : StrFixed(v, 8, 3);
  if (s.size() > 15) s.resize(15);
  return s;
}

Kleur UnityKleur2D(double u) { return u > 1.0 ? kleuren::Rood : Kleur::Delphi(0x008000); }

// The strict comparison keeps the first of equal values: 0.2, 0.9, 0.9 gives index 1. An empty
// line gives −1, which callers must not use as an index.
int GrootstePunt2D(const std::vector<double>& u) {
  int k = -1;
  for (std::size_t i = 0; i < u.size(); ++i)
    if (k < 0 || u[i] > u[static_cast<std::size_t>(k)]) k = static_cast<int>(i);
  return k;
}

double DiagramSchaal2D(PlotToestand2D& p, double grootste, double kleinste, bool gelijkEen, double aanpassing,
                       const std::array<unsigned char, 2>& eenheden, bool mmDelen, double deler) {
  double S0 = std::abs(kleinste) + std::abs(grootste);
  // With `gelijkEen` a constant line is scaled as if its size were 1. The next line then keeps an
  // all-zero range from causing a division by 0.
  if (gelijkEen && std::abs(grootste - kleinste) < 1e-10) S0 = 1;
  if (S0 == 0) S0 = 1e-20;
  // This changes the caller's plot state, not a local copy: a frame without height at Y = 0 keeps
  // the tiny extents afterwards.
  if (p.WereldMaxY == 0 && p.WereldMinY == 0) p.WereldMinY = -1e-20, p.WereldMaxY = 1e-20;
  const double E = std::abs(p.WereldMaxX) + std::abs(p.WereldMaxY) + std::abs(p.WereldMinX) + std::abs(p.WereldMinY);
  // The drawn size follows the frame, not the values. For extents 0 to 10 and 0 to 5, extremes 60
  // and −40, factor 1 and deler 16, E is 15 and the scale 0.5·15·1.5 / 1600 ≈ 0.0070; the value 60
  // is then drawn about 0.42 from the axis.
  double schaal = aanpassing * 0.5 * std::abs(E * (0.1 * p.WereldMaxX + 0.1 * p.WereldMaxY) / (deler * S0));
  if (mmDelen && eenheden[0] == 1 && (eenheden[1] == 2 || eenheden[1] == 4)) schaal /= 1000;
  return schaal;
}

void TekenLegenda2D(Tekenaar2D& t, bool unityBand, double grootste, double kleinste, const std::string& tekst,
                    bool emacht, int taalOffset, GolflengteBand band) {
  const double W = t.W(), H = t.H();
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 3, kleuren::Zwart);
  t.SchrijfKop(RondPixel(0.19 * W), RondPixel(0.09 * H), RpT(taalOffset, 4459) + tekst);
  // A constant range gets one segment, showing the largest value.
  const int segmenten = std::abs(grootste - kleinste) <= 1e-10 ? 1 : 8;
  for (int k = 0; k < segmenten; ++k) {
    // Runs from 1 down to 0 over eight segments, so the largest value stands on the left. A range
    // of −10 to 60 is labelled 60, 50, 40 and so on to −10.
    const double w = 1.0 - k / 7.0;
    const double waarde = kleinste + w * (grootste - kleinste);
    // The unity colours depend on the value itself as well as on the range, the others on the
    // position within the range alone.
    const Kleur kleur = unityBand ? UnityRegenboogKleur(waarde, kleinste, grootste) : RegenboogKleur(w, band);
    const double x = 0.19 * W + k * (0.4 / 7 + 0.01) * W;
    t.ZetPen(kleur, PenStijl::Doorgetrokken, 5);
    t.TekenLijn(RondPixel(x), RondPixel(0.08 * H), RondPixel(x + 0.4 / 7 * W), RondPixel(0.08 * H));
    t.ZetLettertype(t.FontGrootte() - 3, kleur);
    // A number that would meet its neighbour (a narrow window) is left out.
    t.SchrijfLabel(RondPixel(x), RondPixel(0.0475 * H), ResultaatWaardeTekst2D(waarde, emacht), t.OppervlakVak());
  }
}

void TekenResultaatTitel2D(const Model& m, Tekenaar2D& t, bool basis, int getoond, int taalOffset) {
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
  const double W = t.W(), H = t.H();
  std::string beschrijving;
  if (basis) {
    // The shown case counts from 0, its number and its text from 1. In a model without cases the
    // index is held at 0, and the test before the lookup then keeps the text table from being
    // read.
    const int geval = std::clamp(getoond, 0, std::max(0, m.AantalBasisBelastingen - 1));
    t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.008 * H), RpT(taalOffset, 2024) + StrInt(geval + 1, 3));
    if (geval < m.AantalBasisBelastingen) beschrijving = RpTrim(m.BasisBelastingTeksten[static_cast<std::size_t>(geval + 1)]);
    // The first base case without a description of its own gets a standard text when self-weight
    // is calculated.
    if (beschrijving.empty() && geval == 0 && m.EigenGewichtBerekenen) beschrijving = RpT(taalOffset, 2049);
  } else {
    const int comb = std::clamp(getoond, 0, std::max(0, m.AantalCombinaties - 1)) + 1;
    t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.008 * H), RpT(taalOffset, 2025) + StrInt(comb, 3));
    if (comb <= m.AantalCombinaties) beschrijving = RpTrim(m.CombinatieTeksten[static_cast<std::size_t>(comb)]);
  }
  if (beschrijving.empty()) return;
  t.ZetLettertype(t.FontGrootte() - 3, kleuren::Grijs);
  t.SchrijfKop(RondPixel(0.75 * W), RondPixel(0.042 * H), beschrijving);
}

std::string GevallenLijstTekst(const std::vector<int>& gevallen) { return NummerLijstTekst(gevallen); }

void TekenOmhullendeTitel2D(Tekenaar2D& t, bool basis, const std::vector<int>& gevallen, int taalOffset) {
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
  t.SchrijfKop(RondPixel(0.6 * t.W()), RondPixel(0.008 * t.H()),
                 RpTrim(RpT(taalOffset, basis ? 1782 : 1796)) + " " + GevallenLijstTekst(gevallen));
}

ResultaatPlotUitkomst2D PlotKrachtsverdeling2D(const Model& invoer, const Resultaten2D* r, Tekenaar2D& t,
                                               TekenOpties2D frame, const ResultaatPlotOpties2D& o) {
  ResultaatPlotUitkomst2D uit;
  // When the results carry the model they were calculated with, that one is drawn, so that
  // geometry and results belong together even if the input has changed since.
  const Model& m = r && r->RekenModel ? *r->RekenModel : invoer;
  const int taal = o.taalOffset;
  struct Keuze {
    ResultaatGrootheid2D g;
    int bijschrift, titel;
  };
  // Caption and title per quantity. A title of 0 means that there is no ready text and that it is
  // put together below.
  static const Keuze keuzes[] = {{ResultaatGrootheid2D::Oplegkrachten, 4442, 4443}, {ResultaatGrootheid2D::Momenten, 2028, 2029},
                                 {ResultaatGrootheid2D::Dwarskrachten, 2030, 2031}, {ResultaatGrootheid2D::Normaalkrachten, 2032, 2033},
                                 {ResultaatGrootheid2D::UnityCheck, 2034, 2035},    {ResultaatGrootheid2D::Spanningen, 4315, 4316},
                                 {ResultaatGrootheid2D::Wapening, 4864, 0}};
  // Moments serve as the fallback for a quantity that is not in the table.
  Keuze k = keuzes[1];
  for (const Keuze& c : keuzes)
    if (c.g == o.grootheid) k = c;
  uit.bijschrift = RpT(taal, k.bijschrift);
  frame.venster = 2;
  frame.tekenModus = 2;
  frame.titel = k.titel ? RpT(taal, k.titel) : "**** " + RpT(taal, 4864) + " [mm2]  ****";
  // The stress bands take the place of the bar lines, so these are switched off; for reinforcement
  // they are switched on whatever the caller chose.
  if (o.grootheid == ResultaatGrootheid2D::Spanningen) frame.staafLijnenTekenen = false;
  if (o.grootheid == ResultaatGrootheid2D::Wapening) frame.staafLijnenTekenen = true;
  RpMeldingen meld{uit.meldingen};
  // 1., 2. A base case without any displacement in a model of more than one bar: a 'zero job'.
  if (r && !o.enveloppes && o.basis && m.AantalKnopen >= 2 && m.AantalStaven > 1) {
    const int geval = std::max(0, o.getoond);
    if (geval < r->AantalBasisBelastingen && geval < static_cast<int>(r->KnoopVerplaatsingen.size())) {
      const auto& u = r->KnoopVerplaatsingen[static_cast<std::size_t>(geval)];
      // Three displacements per node. Should the row be shorter, just the part present is tested,
      // and an empty row counts as no displacement.
      const std::size_t n = std::min(u.size(), static_cast<std::size_t>(3 * m.AantalKnopen));
      bool nul = true;
      for (std::size_t i = 0; i < n && nul; ++i) nul = u[i] == 0;
      if (nul) {
        // Stops the result drawing: the geometry appears with the message, and the block below is
        // skipped.
        uit.nulGeval = true;
        uit.frame = TekenGeometrie2D(m, t, frame);
        meld.Voeg(RpT(taal, 2026) + std::to_string(geval + 1) + RpT(taal, 2027));
      }
    }
  }
  if (!uit.nulGeval) {
    uit.frame = TekenGeometrie2D(m, t, frame);
    // This factor multiplies the diagram scale, so a value of 0 would flatten each diagram onto
    // its bar.
    t.plot().ZoomSchaalFactor = t.plot().ZoomSchaalFactor > 0 ? t.plot().ZoomSchaalFactor : 1.0;
    if (!r) {
      meld.Voeg(RpT(taal, 9320));
    } else {
      // An exception ends the drawing of the results, but the geometry and what was drawn before
      // it remain, and its message joins the list.
      try {
        // An envelope names the cases it runs over where a case names itself; before
        // its numbers, which keep clear of it.
        if (o.enveloppes)
          TekenOmhullendeTitel2D(t, o.basis, o.basis ? o.omhullingBasis : o.omhullingCombinaties, taal);
        switch (o.grootheid) {
          case ResultaatGrootheid2D::Oplegkrachten: RpOplegreacties(m, *r, t, o); break;
          case ResultaatGrootheid2D::Momenten:
          case ResultaatGrootheid2D::Dwarskrachten:
          case ResultaatGrootheid2D::Normaalkrachten:
            if (o.enveloppes) {
              RpKrachtenOmhullende(m, *r, t, o, meld);
            } else {
              // The force routine does not write the case title itself, whereas the other
              // quantities do so in their own routines.
              TekenResultaatTitel2D(m, t, o.basis, o.getoond, taal);
              RpKrachtenGeval(m, *r, t, o, meld);
            }
            break;
          case ResultaatGrootheid2D::UnityCheck: RpUnity(m, *r, t, o, meld); break;
          case ResultaatGrootheid2D::Spanningen: RpSpanningen(m, *r, t, o, meld); break;
          case ResultaatGrootheid2D::Wapening: RpWapening(m, *r, t, o, meld); break;
        }
      } catch (const std::exception& e) {
        meld.Voeg(std::string(typeid(e).name()) + RpT(taal, 4940) + e.what() + "(113)");
      }
    }
  }
  // Problems are written on the plot, once each.
  if (!uit.meldingen.empty()) {
    t.HeelOppervlak();
    t.ZetLettertype(t.FontGrootte() - 1, kleuren::Rood, true);
    // The messages start halfway down the surface, and each following one stands two font sizes
    // lower.
    int y = RondPixel(0.5 * t.H());
    for (const std::string& s : uit.meldingen) {
      t.SchrijfTekst(RondPixel(0.05 * t.W()), y, s);
      y += 2 * t.FontGrootte();
    }
  }
  return uit;
}
