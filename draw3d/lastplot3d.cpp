/*
 * Turns the loads of one base case or combination into arrows and lines and hands them to the
 * receiver one by one. For bar loads a StaafLastPlot lives for a single call: Teken chooses the
 * case, realises the loads into lasten_, lets Schaal set the scale and then runs the drawing
 * methods. These share the case, the scale and the realised loads, so none of them can run before
 * Schaal. Node loads take their own path in KnoopBelastingen3D, which sums a combination first and
 * scales forces and moments apart.
 */
#include "draw3d/lastplot3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "barloads/staaflasten3d.h"
#include "model/model.h"

namespace {

constexpr double LastPlotFractie = 0.075;  // the largest load: this part of the diagonal

Vector3 LpPlus(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 LpMaal(const Vector3& a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
Vector3 LpAs(int as) {
  return {as == 0 ? 1.0 : 0.0, as == 1 ? 1.0 : 0.0, as == 2 ? 1.0 : 0.0};
}
const char LpLetter[3] = {'X', 'Y', 'Z'};
double LpDeel(const Vec3& v, int d) {
  return d == 0 ? v.x : d == 1 ? v.y : v.z;
}

// The entries of combination `c` (0-based) as (base case 0-based, factor); entries that
// name no base case of the model are left out.
std::vector<std::pair<int, double>> LpIngangen(const Model& m, int c) {
  std::vector<std::pair<int, double>> r;
  if (c < 0 || c >= static_cast<int>(m.CombinatieBasisBelastingen.size())) return r;
  const auto& b = m.CombinatieBasisBelastingen[static_cast<std::size_t>(c)];
  // Stands in for a missing row of factors, so that f can refer to either vector without copying
  // one.
  const std::vector<double> leeg;
  const auto& f = c < static_cast<int>(m.CombinatieFactoren.size()) ? m.CombinatieFactoren[static_cast<std::size_t>(c)]
                                                                     : leeg;
  // The stated count can shorten the list but not lengthen it, and a negative count reads as 0. An
  // entry without a factor stays in the result with factor 0.
  std::size_t n = b.size();
  if (c < static_cast<int>(m.AantalBasisBelastingenInCombinatie.size()))
    n = std::min<std::size_t>(n, static_cast<std::size_t>(std::max(0, m.AantalBasisBelastingenInCombinatie[c])));
  for (std::size_t j = 0; j < n; ++j)
    if (b[j] >= 1 && b[j] <= m.AantalBasisBelastingen) r.emplace_back(b[j] - 1, j < f.size() ? f[j] : 0.0);
  return r;
}

// The cases whose loads a pass draws or scales: for a base case itself with factor 1, for
// a combination its entries.
std::vector<std::pair<int, double>> LpDelen(const Model& m, bool basis, int c) {
  if (basis) return {{c, 1.0}};
  return LpIngangen(m, c);
}

// Takes a node number from 1. An unknown node gives the origin and a missing coordinate 0, so
// callers that must tell these apart check the number first.
Vector3 LpKnoop(const Model& m, int knoop) {
  if (knoop < 1 || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return {};
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  return {r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0};
}

// The bar loads of one picture.
class StaafLastPlot {
 public:
  // Keeps references only, so the model, the choice and the receiver have to outlive the object.
  StaafLastPlot(const Model& m, const LastKeuze3D& k, const LastSegmentOntvanger3D& uit) : m_(m), k_(k), uit_(uit) {}

  LastPlotUitkomst3D Teken();

 private:
  bool Getoond(int b) const {
    return b >= static_cast<int>(k_.stavenTekenen.size()) || k_.stavenTekenen[static_cast<std::size_t>(b)];
  }
  // Tells whether direction d is to be drawn; 3 in the choice stands for all three. The overload
  // with three arguments is a different thing: it gives the vector along which a load is drawn.
  bool Richting(int d) const { return k_.richting == d || k_.richting == 3; }
  // The bar's end nodes; false for a bar whose nodes are not in the model.
  bool Einden(int b, Vector3& I, Vector3& J) const {
    if (b < 0 || b >= static_cast<int>(m_.StaafKnopen.size())) return false;
    const auto& sk = m_.StaafKnopen[static_cast<std::size_t>(b)];
    if (sk[0] < 1 || sk[0] > m_.AantalKnopen || sk[1] < 1 || sk[1] > m_.AantalKnopen) return false;
    I = LpKnoop(m_, sk[0]), J = LpKnoop(m_, sk[1]);
    return true;
  }
  // Interpolates between the offsets at node I (entries 0 to 2) and node J (3 to 5). With z
  // offsets of 0.2 and 0.6, t = 0.25 gives 0.3. A bar without a full row has no offset.
  Vector3 Excentriciteit(int b, double t) const {
    if (b < 0 || b >= static_cast<int>(m_.Excentriciteiten.size())) return {};
    const auto& e = m_.Excentriciteiten[static_cast<std::size_t>(b)];
    if (e.size() < 6) return {};
    return {(1 - t) * e[0] + t * e[3], (1 - t) * e[1] + t * e[4], (1 - t) * e[2] + t * e[5]};
  }
  // The number of point loads of base case c along d whose bar is not in the model: the
  // realisation leaves them out, the window says so.
  int PuntlastenBuiten(int c, int d) const {
    if (c < 0 || c >= static_cast<int>(m_.Puntlasten3D.size()) || c >= static_cast<int>(m_.AantalPuntlasten3D.size()))
      return 0;
    const auto& lijst = m_.Puntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)];
    const int n = std::clamp(m_.AantalPuntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)], 0,
                             static_cast<int>(lijst.size()));
    return static_cast<int>(std::count_if(lijst.begin(), lijst.begin() + n, [&](const Puntlast3D& p) {
      return p.StaafNr < 1 || p.StaafNr > m_.AantalStaven;
    }));
  }
  // The records of base case c, each f times `factor`, with the rows of each bar (0-based).
  struct Deel {
    std::vector<StaafLast3D> lasten;
    // For each bar the positions of its records in lasten, in the order of that list. They are
    // indices, so lasten must not be reordered once this is filled.
    std::vector<std::vector<std::size_t>> perStaaf;
  };
  Deel MaakDeel(int c, double factor) const {
    Deel d{CombineerStaafLasten3D(lasten_, {{c, factor}}), {}};
    d.perStaaf.resize(static_cast<std::size_t>(std::max(0, m_.AantalStaven)));
    // Records number their bars from 1 and perStaaf from 0. The index is not tested here: this
    // relies on the realised record holding only bars of the model.
    for (std::size_t k = 0; k < d.lasten.size(); ++k)
      d.perStaaf[static_cast<std::size_t>(d.lasten[k].staaf - 1)].push_back(k);
    return d;
  }
  // The records of kind `soort` on bar b (0-based) of a part.
  template <class F>
  static void OpStaaf(const Deel& d, int b, StaafLastSoort3D soort, F&& doe) {
    for (std::size_t k : d.perStaaf[static_cast<std::size_t>(b)])
      if (d.lasten[k].soort == soort) doe(d.lasten[k]);
  }
  // The direction of a component: global, or the bar's local axis.
  Vector3 Richting(int b, int d, bool globaal) const {
    // A local load on a bar without valid geometry falls back to the global axis of the same
    // number, so there is still a direction to draw along.
    if (globaal) return LpAs(d);
    const PlotStaafGeometrie3D g = StaafGeometriePlot3D(m_, b, k_.betaInGraden);
    return g.geldig ? g.As(d) : LpAs(d);
  }
  double Lengte(int b) const { return StaafGeometriePlot3D(m_, b, k_.betaInGraden).lengte; }
  // The parts of the shown case: the base case itself, or the entries of the combination.
  std::vector<Deel> GetoondeDelen() const {
    // One part per entry, each with its own factor, so the loads of a combination are drawn beside
    // each other and not summed. The parts are built anew at each call, which is why callers fetch
    // them once before their loops.
    std::vector<Deel> r;
    for (const auto& [c, f] : LpDelen(m_, k_.basis, p_)) r.push_back(MaakDeel(c, f));
    return r;
  }

  void Schaal();
  void EigenGewicht();
  void Puntlasten();
  void VerdeeldeLasten();
  void WillekeurigeLasten();
  void Temperatuur();
  void Trapezium(int b, int d, double qi, double qj, const Vector3& g, Kleur kleur, char soort);

  const Model& m_;
  const LastKeuze3D& k_;
  const LastSegmentOntvanger3D& uit_;
  LastPlotUitkomst3D r_;
  int p_ = 0, n_ = 0;
  // M_ starts far below any magnitude and only grows through max; Schaal replaces it by 1 when no
  // load has raised it above 0.
  double M_ = -1e28, s_ = 0;
  GerealiseerdeLasten3D lasten_;
};

LastPlotUitkomst3D StaafLastPlot::Teken() {
  if (m_.AantalKnopen <= 1) return r_;
  // The case shown.
  n_ = k_.basis ? m_.AantalBasisBelastingen : m_.AantalCombinaties;
  p_ = k_.tabsZichtbaar ? k_.tab : 0;
  // The upper limit comes before the lower one: without any case n_ is 0, p_ becomes -1 here and
  // the next test brings it back to 0.
  if (p_ >= n_) p_ = n_ - 1;
  if (p_ < 0) p_ = 0;
  r_.geval = p_;
  // The earthquake case has no static loads to draw.
  if (k_.basis && k_.tabsZichtbaar && m_.Aardbeving.Ingeschakeld && k_.tab + 1 == m_.Aardbeving.Belastinggeval) {
    // The result leaves here with the case number filled in, but with scale 0 and no self weights,
    // because Schaal has not run.
    r_.aardbeving = true;
    return r_;
  }
  // The loads as the solver realises them, with load factor 1 (the values as entered), on
  // the bars as the plot draws them.
  lasten_ = RealiseerStaafLasten3D(
      m_,
      [this](int b) {
        // The realisation asks for bars by number from 1, the plot geometry by index from 0. The
        // rows of R are passed on as the three local axes, so lengths and directions match those
        // used for drawing.
        const PlotStaafGeometrie3D g = StaafGeometriePlot3D(m_, b - 1, k_.betaInGraden);
        if (!g.geldig) return StaafLigging3D{};
        const auto v = [&g](int d) { return Vec3{g.R[d][0], g.R[d][1], g.R[d][2]}; };
        return StaafLigging3D{g.lengte, v(0), v(1), v(2)};
      },
      1.0);
  Schaal();
  // With the tabs hidden nothing is drawn, yet the caller still receives the scale and the self
  // weights that Schaal has just filled in.
  if (!k_.tabsZichtbaar) return r_;
  if (m_.EigenGewichtBerekenen) EigenGewicht();
  Puntlasten();
  VerdeeldeLasten();
  if (m_.WillekeurigeBelasting3DAanwezig) WillekeurigeLasten();
  if (m_.TemperatuurBelasting3DAanwezig) Temperatuur();
  return r_;
}

void StaafLastPlot::Schaal() {
  const double D = k_.diagonaal != 0 ? k_.diagonaal : 10.0;
  const int ns = m_.AantalStaven;
  // Self weight: base case 1, or a combination holding it, with that entry's factor.
  r_.eigenGewicht.assign(static_cast<std::size_t>(std::max(0, ns)), 0.0);
  // Self weight belongs to the first base case alone. For a combination the factor comes from its
  // first entry for that case; without such an entry it stays 0 and so do all the weights.
  if (!k_.basis || p_ == 0) {
    double f = k_.basis ? 1.0 : 0.0;
    if (!k_.basis)
      for (const auto& [b, fj] : LpIngangen(m_, p_))
        if (b == 0) {
          f = fj;
          break;
        }
    for (int i = 0; i < ns; ++i) {
      // Filled for hidden bars too, so the list has a value for each bar, while only the shown
      // bars influence the scale.
      r_.eigenGewicht[static_cast<std::size_t>(i)] = f * EigenGewichtStaaf3D(m_, i);
      if (Getoond(i)) M_ = std::max(M_, std::fabs(r_.eigenGewicht[static_cast<std::size_t>(i)]));
    }
  }
  // Distributed and polyline loads, factored: over every case of the shown kind, or the
  // shown case.
  const int van = k_.schalenOverGevallen ? 0 : p_, tot = k_.schalenOverGevallen ? n_ - 1 : p_;
  // Looking over all cases keeps the length of these loads comparable from tab to tab. The entries
  // of a combination are compared one by one, as they are drawn, so two loads of 6 on a bar count
  // as 6 and not as 12.
  for (int c = van; c <= tot; ++c)
    for (const auto& [b, f] : LpDelen(m_, k_.basis, c))
      for (const StaafLast3D& l : CombineerStaafLasten3D(lasten_, {{b, f}})) {
        if (!Getoond(l.staaf - 1)) continue;
        if (l.soort == StaafLastSoort3D::Verdeeld) {
          // The load runs linearly between its ends, so the larger of the two end values is its
          // maximum and nothing in between needs a look.
          for (int d = 0; d < 3; ++d)
            if (Richting(d))
              M_ = std::max({M_, std::fabs(l.f * LpDeel(l.verdeeld.qI, d)), std::fabs(l.f * LpDeel(l.verdeeld.qJ, d))});
        } else if (l.soort == StaafLastSoort3D::Willekeurig && Richting(l.willekeurig.richting)) {
          for (const PolyPunt3D& q : l.willekeurig.punten) M_ = std::max(M_, std::fabs(l.f * q.q));
        }
      }
  // Point loads of the shown case only, unfactored, also on hidden bars.
  if (k_.tabsZichtbaar)
    for (const auto& [b, f] : LpDelen(m_, k_.basis, p_)) {
      (void)f;
      for (const StaafLast3D& l : CombineerStaafLasten3D(lasten_, {{b, 1.0}}))
        if (l.soort == StaafLastSoort3D::Punt && Richting(l.punt.richting)) M_ = std::max(M_, std::fabs(l.punt.P));
    }
  // Without loads, or with zeros only, 1 takes the place of the maximum, which avoids a division
  // by 0 and a negative scale.
  if (M_ <= 0) M_ = 1;
  // Length per unit of load: with a diagonal of 20 and a largest load of 10 it is 0.075 * 20 / 10
  // = 0.15, so that load becomes 1.5 long.
  s_ = LastPlotFractie * D / M_;
  r_.schaal = s_;
}

void StaafLastPlot::EigenGewicht() {
  if (k_.basis && p_ != 0) return;
  // A negative axis means that the gravity letter names none; this has to be tested before d is
  // used as an index or direction.
  const int d = ZwaartekrachtAs3D(m_.ZwaartekrachtRichting);
  if (d < 0 || !Richting(d)) return;
  for (int i = 0; i < m_.AantalStaven; ++i) {
    const double q = r_.eigenGewicht[static_cast<std::size_t>(i)];
    if (!Getoond(i) || q == 0) continue;
    // The sign lies in q and not in the axis: a negative weight along the positive unit axis gives
    // an arrow towards the negative side.
    Trapezium(i, d, q, q, LpAs(d), kleuren::Grijs, 'W');
  }
}

// The three lines of a load that runs linearly from qi at node I to qj at node J: the
// arrow at I, the top line, the arrow at J.
void StaafLastPlot::Trapezium(int b, int d, double qi, double qj, const Vector3& g, Kleur kleur, char soort) {
  Vector3 I, J;
  if (!Einden(b, I, J)) return;
  const Vector3 eI = Excentriciteit(b, 0), eJ = Excentriciteit(b, 1);
  // The offset is added to the tips as well as to the feet, so an eccentric bar moves the whole
  // figure without changing the length or direction of the arrows.
  const Vector3 TI = LpPlus(LpPlus(I, LpMaal(g, s_ * qi)), eI), TJ = LpPlus(LpPlus(J, LpMaal(g, s_ * qj)), eJ);
  const std::string code = std::string(1, soort) + LpLetter[d];
  const int ns = m_.AantalStaven;
  uit_({LpPlus(I, eI), TI, b, kleur, code + "I", true, qi});
  uit_({TI, TJ, b, kleur, code + "M", false, 0});
  uit_({LpPlus(J, eJ), TJ, b + ns, kleur, code + "J", true, qj});
}

void StaafLastPlot::Puntlasten() {
  const bool excentrisch = Excentriciteiten3DAanwezig(m_);
  // Counted from the model's own table, since the realised record no longer holds these loads. A
  // base case that occurs twice in a combination is counted twice.
  for (const auto& [c, f] : LpDelen(m_, k_.basis, p_)) {
    (void)f;
    for (int d = 0; d < 3; ++d)
      if (Richting(d)) r_.puntlastenBuiten += PuntlastenBuiten(c, d);
  }
  const std::vector<Deel> delen = GetoondeDelen();
  for (int d = 0; d < 3; ++d) {
    if (!Richting(d)) continue;
    for (const Deel& deel : delen) {
      for (const StaafLast3D& l : deel.lasten) {
        if (l.soort != StaafLastSoort3D::Punt || l.punt.richting != d) continue;
        const int b = l.staaf - 1;
        const PuntLast3D& p = l.punt;
        Vector3 I, J;
        if (!Getoond(b) || p.P == 0 || !Einden(b, I, J)) continue;
        const double L = Lengte(b);
        // The place as a part of the length: a load at 1.5 on a bar of 6 lies at 0.25. On a bar
        // without length it falls on node I.
        const double xi = L > 0 ? p.a / L : 0;
        Vector3 P = LpPlus(I, LpMaal(VectorVerschil(J, I), xi));
        Vector3 T = LpPlus(P, LpMaal(Richting(b, d, p.globaal), s_ * l.f * p.P));
        if (excentrisch) {
          const Vector3 e = Excentriciteit(b, xi);
          // The offset is taken at the load itself and added to both ends of the arrow, after the
          // tip has been set from the unshifted foot.
          P = LpPlus(P, e), T = LpPlus(T, e);
        }
        uit_({P, T, l.rij, kleuren::Blauw, std::string("P") + LpLetter[d], true, l.f * p.P});
      }
    }
  }
}

void StaafLastPlot::VerdeeldeLasten() {
  const std::vector<Deel> delen = GetoondeDelen();
  for (int d = 0; d < 3; ++d) {
    if (!Richting(d)) continue;
    for (int i = 0; i < m_.AantalStaven; ++i) {
      if (!Getoond(i)) continue;
      for (const Deel& deel : delen)
        OpStaaf(deel, i, StaafLastSoort3D::Verdeeld, [&](const StaafLast3D& l) {
          const double qi = LpDeel(l.verdeeld.qI, d), qj = LpDeel(l.verdeeld.qJ, d);
          // Only a component that is zero at both ends is skipped. One that runs from 0 to -4 is
          // still drawn, as a triangle.
          if (qi == 0 && qj == 0) return;
          Trapezium(i, d, l.f * qi, l.f * qj, Richting(i, d, l.verdeeld.globaal), kleuren::Rood, 'Q');
        });
    }
  }
}

void StaafLastPlot::WillekeurigeLasten() {
  const bool excentrisch = Excentriciteiten3DAanwezig(m_);
  const std::vector<Deel> delen = GetoondeDelen();
  for (int d = 0; d < 3; ++d) {
    if (!Richting(d)) continue;
    for (int i = 0; i < m_.AantalStaven; ++i) {
      Vector3 I, J;
      if (!Getoond(i) || !Einden(i, I, J)) continue;
      for (const Deel& deel : delen)
        OpStaaf(deel, i, StaafLastSoort3D::Willekeurig, [&](const StaafLast3D& l) {
          const WillekeurigeLast3D& w = l.willekeurig;
          if (w.richting != d) return;
          const double L = Lengte(i);
          const Vector3 g = Richting(i, d, w.globaal);
          Vector3 vorige;
          // Each point gives an arrow and, from the second on, a line from the tip before it: 4
          // points make 4 arrows and 3 lines. The segment number is the index of the point in its
          // polyline, not the bar.
          for (std::size_t n = 0; n < w.punten.size(); ++n) {
            const double t = L > 0 ? w.punten[n].x / L : 0.0, v = l.f * w.punten[n].q;
            Vector3 P = LpPlus(I, LpMaal(VectorVerschil(J, I), t));
            Vector3 T = LpPlus(P, LpMaal(g, s_ * l.f * w.punten[n].q));
            if (excentrisch) {
              const Vector3 e = Excentriciteit(i, t);
              P = LpPlus(P, e), T = LpPlus(T, e);
            }
            uit_({P, T, static_cast<int>(n), kleuren::Paars, "CP", true, v});
            if (n > 0) uit_({vorige, T, static_cast<int>(n), kleuren::Paars, "CN", true, v});
            // Has to come after the connecting line is handed over, and it keeps the tip with its
            // offset, so the line joins the arrows as drawn.
            vorige = T;
          }
        });
    }
  }
}

void StaafLastPlot::Temperatuur() {
  const bool excentrisch = Excentriciteiten3DAanwezig(m_);
  const std::vector<Deel> delen = GetoondeDelen();
  for (int i = 0; i < m_.AantalStaven; ++i) {
    Vector3 I, J;
    if (!Getoond(i) || !Einden(i, I, J)) continue;
    // The bar line itself is the drawing here, so both ends move with their own offset before any
    // component is handled.
    if (excentrisch) I = LpPlus(I, Excentriciteit(i, 0)), J = LpPlus(J, Excentriciteit(i, 1));
    for (int k = 0; k < 3; ++k) {
      if (!Richting(k)) continue;
      for (const Deel& deel : delen)
        OpStaaf(deel, i, StaafLastSoort3D::Temperatuur, [&](const StaafLast3D& l) {
          // The values of the base case, unfactored.
          const TemperatuurLast3D& t = l.temperatuur;
          // The direction choice selects the component: X the value T0, Y the value Ty and Z the
          // value Tz. Each one that is not 0 draws the same line again, with its sign deciding the
          // colour.
          const double w = k == 0 ? t.T0 : k == 1 ? t.Ty : t.Tz;
          if (w == 0) return;
          LastSegment3D s{I, J, -1, w >= 0 ? kleuren::Fuchsia : kleuren::Blauw, "G", false, 0};
          s.dik = true;
          uit_(s);
        });
    }
  }
}

// ---- node loads ---------------------------------------------------------------------------------

double LpKnoopLast(const Model& m, int c, int index) {
  // Any index outside the table reads as 0, so callers can loop over all cases and nodes without
  // checking the sizes.
  if (c < 0 || c >= static_cast<int>(m.KnoopBelastingen.size())) return 0;
  const auto& r = m.KnoopBelastingen[static_cast<std::size_t>(c)];
  return index >= 0 && index < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(index)] : 0;
}

// The summed components `van`..`van + 2` of combination c into v; M takes every partial sum.
void LpCombinatieKnoopLasten(const Model& m, int c, int van, std::vector<double>& v, double& M) {
  for (const auto& [b, f] : LpIngangen(m, c))
    for (int n = 1; n <= m.AantalKnopen; ++n)
      for (int k = van; k < van + 3; ++k) {
        // Six components per node: component 2 of node 2 is at 6 * 1 + 2 = 8. v needs room for six
        // times the number of nodes.
        const int idx = 6 * (n - 1) + k;
        v[static_cast<std::size_t>(idx)] += f * LpKnoopLast(m, b, idx);
        // Since the maximum is taken after each entry, it can exceed the final sum: contributions
        // of 10 and -4 leave 6 in v but 10 in M.
        M = std::max(M, std::fabs(v[static_cast<std::size_t>(idx)]));
      }
}

}  // namespace

double EigenGewichtStaaf3D(const Model& m, int staaf) {
  // The weight as the solver takes it: one component is not 0, or none for a gravity letter
  // that names no axis.
  const Vec3 w = EigenGewichtPerLengte3D(m, staaf + 1);
  // With at most one component unequal to 0 the sum is that component with its sign, which a
  // vector length would lose.
  return w.x + w.y + w.z;
}

LastPlotUitkomst3D StaafBelastingen3D(const Model& m, const LastKeuze3D& k, const LastSegmentOntvanger3D& uit) {
  return StaafLastPlot(m, k, uit).Teken();
}

LastPlotUitkomst3D KnoopBelastingen3D(const Model& m, const LastKeuze3D& k, const LastSegmentOntvanger3D& uit) {
  LastPlotUitkomst3D r;
  const int n = k.basis ? m.AantalBasisBelastingen : m.AantalCombinaties;
  int q = 0;
  // When results of a geometrically nonlinear model are shown, the case comes from the model and
  // not from the tab; the model counts it from 1.
  if (k.tabsZichtbaar) q = (k.uitvoer && m.GeometrischNietLineair3D) ? m.NietLineairBasisBelastingGeval - 1 : k.tab;
  if (q >= n) q = n - 1;
  if (q < 0) q = 0;
  r.geval = q;
  if (k.basis && k.tabsZichtbaar && m.Aardbeving.Ingeschakeld && k.tab + 1 == m.Aardbeving.Belastinggeval) {
    r.aardbeving = true;
    return r;
  }
  const double D = k.diagonaal != 0 ? k.diagonaal : 10.0;
  const int nk = std::max(0, m.AantalKnopen);
  // The nodes at a shown bar.
  std::vector<bool> aanStaaf(static_cast<std::size_t>(nk + 1), false);
  for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b) {
    if (b < static_cast<int>(k.stavenTekenen.size()) && !k.stavenTekenen[static_cast<std::size_t>(b)]) continue;
    // A node counts as soon as one shown bar ends at it. Numbers outside 1 to nk are passed over,
    // as they would fall outside the list.
    for (int kn : m.StaafKnopen[static_cast<std::size_t>(b)])
      if (kn >= 1 && kn <= nk) aanStaaf[static_cast<std::size_t>(kn)] = true;
  }
  // Shared by both calls of familie without being cleared in between: forces use components 0 to 2
  // of a node and moments 3 to 5, so they do not touch each other's sums.
  std::vector<double> V(static_cast<std::size_t>(6 * nk + 1), 0.0);
  const char* codes[6] = {"KX", "KY", "KZ", "Kx", "Ky", "Kz"};
  const auto familie = [&](int van, double& schaal) {
    // The scale.
    double M = -1e28;
    if (k.basis) {
      const int c0 = k.schalenOverGevallen ? 0 : q, c1 = k.schalenOverGevallen ? n - 1 : q;
      for (int c = c0; c <= c1; ++c)
        for (int kn = 1; kn <= nk; ++kn)
          for (int j = van; j < van + 3; ++j)
            M = std::max(M, std::fabs(LpKnoopLast(m, c, 6 * (kn - 1) + j)));
    } else {
      if (k.schalenOverGevallen)
        for (int c = 0; c < n; ++c) {
          // The shown combination is left for the call below, which sums it into V for the arrows.
          // The others go into a scratch vector and serve only the scale.
          if (c == q) continue;
          std::vector<double> w(V.size(), 0.0);
          LpCombinatieKnoopLasten(m, c, van, w, M);
        }
      LpCombinatieKnoopLasten(m, q, van, V, M);
    }
    if (M <= 0) M = 1;
    schaal = LastPlotFractie * D / M;
    // The arrows.
    for (int kn = 1; kn <= nk; ++kn) {
      const bool moment = van == 3;
      // A node without a shown bar is skipped, except for the moments of a base case, which are
      // drawn at such a node too.
      if (!aanStaaf[static_cast<std::size_t>(kn)] && !(moment && k.basis)) continue;
      for (int j = van; j < van + 3; ++j) {
        const int idx = 6 * (kn - 1) + j;
        const double F = k.basis ? LpKnoopLast(m, q, idx) : V[static_cast<std::size_t>(idx)];
        if (F == 0) continue;
        const Vector3 N = LpKnoop(m, kn);
        // The remainder maps a moment to the axis it turns about: at node 4 component 4 has number
        // 22, code Ky and axis Y. A moment is thus drawn as an arrow along its axis.
        uit({N, LpPlus(N, LpMaal(LpAs(j % 3), schaal * F)), idx, kleuren::Rood, codes[j], true, F});
      }
    }
  };
  familie(0, r.schaal);
  familie(3, r.momentSchaal);
  return r;
}
