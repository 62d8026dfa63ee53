/*
 * Builds an analysis model from the tables of a 2D model, one element per bar, and makes the
 * stiffness system for the eigen analyses from it. Bars can first be divided by Deel or DeelStaaf,
 * which add inner nodes behind the user's nodes. BouwStijfheidsStelsel2D then renumbers the nodes,
 * copies the elements and sets the supports, so a division has to come before it. The system
 * stores no element matrices: each request computes stiffness or mass from the element's section,
 * ends, bedding and offsets.
 */
#include "solver2d/rekenmodel2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tabelelement.h"
#include "geometry/opleggingen2d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "numerics/hernummering.h"

namespace {

/// Offsets (ex, ey) turned into the axes of a node whose first axis is at angle β.
void NaarKnoopAssen(double beta, double& ex, double& ey) {
  // The opposite turn of a rotation by β: with β = 90° the global offset (1, 0) becomes (0, −1) in
  // node axes.
  if (beta == 0) return;
  const double c = std::cos(beta), s = std::sin(beta);
  const double x = c * ex + s * ey, y = -s * ex + c * ey;
  ex = x, ey = y;
}

/// The elements of an analysis model as the eigen analyses take them.
class RekenElementen2D : public EigenElementen {
 public:
  explicit RekenElementen2D(std::vector<RekenElement2D> e) : e_(std::move(e)) {}
  std::size_t Aantal() const override { return e_.size(); }
  bool DoetMee(std::size_t e) const override { return e_[e].geldig; }
  std::array<int, 2> Knopen(std::size_t e) const override { return e_[e].knopen; }
  // Computed afresh at each call, first without offsets and then with the end offsets worked in.
  // `K` must have room for 36 values, row by row; `KE` may be null.
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const RekenElement2D& l = e_[e];
    const Mat6 K0 = EersteOrdeStaafStijfheid2D(l.doorsnede, l.aansluiting, l.scharnierCode, l.bedding, l.g.L, l.g.r,
                                               true);
    Mat6 Ke, KEe;
    ElementMetExcentriciteiten2D(K0, l.exc, Ke, KEe);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        K[6 * i + j] = Ke[i][j];
        if (KE) KE[6 * i + j] = KEe[i][j];
      }
  }
  // Takes the same section, hinges, bedding, length and offsets as Matrices, so mass and stiffness
  // describe one and the same element.
  StaafMassaGegevens Massa(std::size_t e) const override {
    const RekenElement2D& l = e_[e];
    return StaafMassa2D(l.doorsnede, l.aansluiting, l.scharnierCode, l.bedding, l.g.L, l.g.r, l.exc);
  }

 private:
  std::vector<RekenElement2D> e_;
};

class RekenStelsel2D : public StijfheidsStelsel {
 public:
  explicit RekenStelsel2D(std::vector<RekenElement2D> e) : elementen_(std::move(e)) {}
  const EigenElementen& Elementen() const override { return elementen_; }

 private:
  RekenElementen2D elementen_;
};

}  // namespace

// Element b is bar b until something is divided. Negative counts are read as 0 and give an empty
// model.
RekenModel2D::RekenModel2D(const Model& m) {
  const int N = std::max(m.AantalKnopen, 0), S = std::max(m.AantalStaven, 0);
  gebruikersKnopen_ = N;
  const bool excentrisch = Excentriciteiten2DAanwezig(m);
  knopen_.resize(static_cast<std::size_t>(N));
  for (int n = 1; n <= N; ++n) {
    const std::vector<double>& c = Elem(m.KnoopCoordinaten, static_cast<std::size_t>(n - 1));
    RekenKnoop2D& k = knopen_[static_cast<std::size_t>(n - 1)];
    k.x = Elem(c, 0);
    k.y = Elem(c, 1);
    k.asHoek = KnoopAsHoek(m, n);
    // Marks a node of the user; a division point gets its bar and its place along it instead.
    k.knoop = n;
  }
  // The bedding as the static run reads it (the last entry of a bar counts).
  std::vector<double> bedding(static_cast<std::size_t>(S), -1.0);
  // A bar keeps −1 when it has no bedding. The stiffness tests for >= 0, so a listed value of 0
  // still takes the bedding formulas. Rows with a bar number out of range are skipped.
  if (BeddingAanwezig(m))
    for (int i = 0; i < m.AantalBeddingStaven; ++i) {
      const int b = Elem(m.Bedding.BeddingStaafNr, static_cast<std::size_t>(i));
      const std::vector<double>& k = Elem(m.Bedding.BeddingGrootte, static_cast<std::size_t>(i));
      if (b >= 1 && b <= S) bedding[static_cast<std::size_t>(b - 1)] = Elem(k, 1);
    }
  elementen_.resize(static_cast<std::size_t>(S));
  perStaaf_.resize(static_cast<std::size_t>(S));
  for (int b = 1; b <= S; ++b) {
    RekenElement2D& e = elementen_[static_cast<std::size_t>(b - 1)];
    e.staaf = b;
    e.knopen = StaafKnopenVan(m, b);
    perStaaf_[static_cast<std::size_t>(b - 1)] = {b};
    e.g = StaafGeometrieRekenen2D(m, b, excentrisch);
    // A bar without length keeps its slot, so that element and bar numbers stay equal, but it
    // takes no part in the system.
    e.geldig = e.g.L > 0;
    e.doorsnede = DoorsnedeBerekening2d(m, b);
    const std::array<double, 4> a = Aansluiting2D(m, b);
    e.aansluiting = {a[0], a[1], a[2], a[3]};
    e.scharnierCode = ScharnierCode2D(a[0], a[2]);
    e.bedding = bedding[static_cast<std::size_t>(b - 1)];
    // The offsets in `g` are global; the element matrices need them along the axes of each end's
    // own node.
    e.exc = ExcentriciteitenInKnoopAssen2D(e.g, KnoopAsHoek(m, e.knopen[0]), KnoopAsHoek(m, e.knopen[1]));
  }
}

// Cuts element `e` into `n` parts of equal length; when it returns false nothing has changed.
bool RekenModel2D::Deel(int e, int n) {
  if (!Deelbaar(e, n)) return false;
  // A copy, because the element list is changed while the parts are still being derived from it.
  const RekenElement2D basis = elementen_[static_cast<std::size_t>(e - 1)];
  const StaafGeometrie2D& g = basis.g;
  const double h = g.L / n;
  auto asHoek = [this](int k) { return knopen_[static_cast<std::size_t>(k - 1)].asHoek; };
  // The division points as the splits of the tables place them: each split takes an
  // element's length off the front of the rest of the element, from its node I end (node
  // I plus its offset, or the point before) towards node J's end; a tapered element's
  // height at the split is the rest's, interpolated linearly over the rest's length.
  double x = g.xI, y = g.yI, hoogte = basis.doorsnede.hI;
  int vorigeKnoop = basis.knopen[0];
  for (int j = 1; j <= n; ++j) {
    RekenElement2D deel = basis;
    // Positions are relative to the stretch this element already covers: an element from 0.5 to 1
    // cut in two gives 0.5–0.75 and 0.75–1. The last part takes `tot` itself, so rounding leaves
    // no gap.
    deel.van = basis.van + (basis.tot - basis.van) * (j - 1) / n;
    deel.tot = j == n ? basis.tot : basis.van + (basis.tot - basis.van) * j / n;
    deel.knopen[0] = vorigeKnoop;
    StaafEinden2D einden;
    einden.X1 = x, einden.Y1 = y;
    std::array<double, 4> offsets = {g.exI, g.eyI, g.exJ, g.eyJ};
    // Hinges, end springs and offsets belong to the outer ends of the divided element. At an inner
    // point the parts are joined rigidly and without offset, otherwise each cut would add a hinge
    // or an eccentricity of its own.
    if (j > 1) {
      deel.aansluiting.kI = deel.aansluiting.kNI = VrijeWaarde;
      offsets[0] = offsets[1] = deel.exc[0] = deel.exc[1] = 0;
    }
    if (!basis.doorsnede.prismatisch) deel.doorsnede.A = deel.doorsnede.hI = hoogte;
    if (j < n) {
      // Length still to be divided. For L = 6 and n = 3, h is 2 and the steps are 2/6 and then 2/4
      // of the rest. A height running from 0.6 to 0.3 becomes 0.5 and then 0.4 at the cuts.
      const double rest = std::hypot(x - g.xJ, y - g.yJ);
      RekenKnoop2D k;
      k.x = x + h / rest * (g.xJ - x);
      k.y = y + h / rest * (g.yJ - y);
      k.staaf = basis.staaf;
      k.langs = deel.tot;
      // Added first, so that the node count is the 1-based number of the new node.
      knopen_.push_back(k);
      deel.knopen[1] = AantalKnopen();
      deel.aansluiting.kJ = deel.aansluiting.kNJ = VrijeWaarde;
      offsets[2] = offsets[3] = deel.exc[2] = deel.exc[3] = 0;
      if (!basis.doorsnede.prismatisch) {
        hoogte = rest == 0 ? hoogte : hoogte + (basis.doorsnede.hJ - hoogte) * h / rest;
        deel.doorsnede.I = deel.doorsnede.hJ = hoogte;
      }
      x = k.x, y = k.y;
      vorigeKnoop = deel.knopen[1];
    }
    // The last part ends on the stored end J instead of a computed point, so the parts close
    // exactly.
    einden.X2 = j < n ? x : g.xJ, einden.Y2 = j < n ? y : g.yJ;
    einden.Lengte = std::hypot(einden.X1 - einden.X2, einden.Y1 - einden.Y2);
    deel.g = StaafGeometrieRekenen2D(einden, offsets, asHoek(deel.knopen[0]), asHoek(deel.knopen[1]));
    // Derived again for each part, since the code of the whole element would repeat its hinges at
    // the inner points.
    deel.scharnierCode = ScharnierCode2D(deel.aansluiting.kI, deel.aansluiting.kJ);
    deel.geldig = deel.g.L > 0;
    ZetDeel(e, basis.staaf, j, std::move(deel));
  }
  return true;
}

// Accepts a bar of the user that is still one element, so a second call for a divided bar returns
// false.
bool RekenModel2D::DeelStaaf(int b, int n) {
  if (b < 1 || b > GebruikersStaven() || ElementenVan(b).size() != 1) return false;
  return Deel(ElementenVan(b).front(), n);
}

// Bedding is tested before taper. `K4` is filled in the bedding branch alone; for a bar off
// bedding it keeps what the caller had in it.
Mat6 EersteOrdeStaafStijfheid2D(const StaafDoorsnede2D& d, const EindAansluiting2D& a, int scharnierCode,
                                double bedding, double L, const EindRichtingen2D& r, bool lineair, Mat4* K4) {
  if (bedding >= 0) {
    const Mat4 Kb = BeddingBuigStijfheid(d.E, d.I, L, bedding, scharnierCode, a);
    if (K4) *K4 = Kb;
    // The bedding matrix covers bending, so the axial stiffness is added separately; the end
    // connections reduce it for a prismatic bar, while a tapered one keeps the factor 1.
    const double ax = d.prismatisch ? AxialeFactor(d.E * d.A, L, a) : 1.0;
    return BeddingStijfheid(ax * d.E * d.A / L, Kb, r);
  }
  const BasisStijfheid2D k = d.prismatisch ? PrismatischeBasisStijfheid(d, L, a, scharnierCode, lineair)
                                           : TapseBasisStijfheid(d, L, a);
  return NaarKnoopAssen(k, L, r);
}

// Without offsets both results are plain copies of `K0`, which saves the products.
void ElementMetExcentriciteiten2D(const Mat6& K0, const std::array<double, 4>& e, Mat6& K, Mat6& KE) {
  if (e[0] != 0 || e[1] != 0 || e[2] != 0 || e[3] != 0) {
    K = ExcentrischeEinden(K0, e[0], e[1], e[2], e[3]);
    KE = ExcentrischeKolommen(K0, e[0], e[1], e[2], e[3]);
  } else {
    K = KE = K0;
  }
}

std::array<double, 4> ExcentriciteitenInKnoopAssen2D(const StaafGeometrie2D& g, double asHoekI, double asHoekJ) {
  std::array<double, 4> e = {g.exI, g.eyI, g.exJ, g.eyJ};
  NaarKnoopAssen(asHoekI, e[0], e[1]);
  NaarKnoopAssen(asHoekJ, e[2], e[3]);
  return e;
}

StaafMassaGegevens StaafMassa2D(const StaafDoorsnede2D& d, const EindAansluiting2D& a, int scharnierCode,
                                double bedding, double L, const EindRichtingen2D& r,
                                const std::array<double, 4>& x) {
  StaafMassaGegevens s;
  s.L = L;
  s.rho = d.rho;
  if (d.prismatisch) {
    // The areas at both ends. A tapered bar has w·h there: w = 0.3 with heights 0.6 and 0.4 gives
    // 0.18 and 0.12.
    s.AI = s.AJ = d.A;
  } else {
    s.AI = d.w * d.hI;
    s.AJ = d.w * d.hJ;
  }
  // A tapered bar on bedding takes the prismatic transfer, in line with the stiffness, where
  // bedding also goes before taper.
  const EindOverdracht2D o = d.prismatisch || bedding >= 0 ? EindOverdrachtPrismatisch(d, L, a, scharnierCode)
                                                           : EindOverdrachtTaps(d, L, a);
  const Mat6 T = EindBeweging2D(L, r, x[0], x[1], x[2], x[3], o);
  s.T.resize(36);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) s.T[static_cast<std::size_t>(6 * i + j)] = T[i][j];
  return s;
}

Randvoorwaarde KnoopRandvoorwaarde2D(const Model& m, int n, int c) {
  Randvoorwaarde r;
  const double v = Oplegging(m, n, c);
  // A prescribed value wins over a spring. At a roll support the third entry is not read as a
  // prescribed rotation, so that component goes on to the springs.
  if (IsVoorgeschreven(v) && !(c == 2 && IsRolOplegging(m, n))) {
    r.voorgeschreven = true;
    r.waarde = v;
    return r;
  }
  // The spring table is used from index 1 and is read no further than its shorter column. When a
  // node occurs twice, the last row counts.
  const std::size_t rijen = std::min(m.VerendeKnopen.KnNr.size(), m.VerendeKnopen.Veerstijfh.size());
  for (int i = 1; i <= m.AantalVerendeKnopen && static_cast<std::size_t>(i) < rijen; ++i)
    if (m.VerendeKnopen.KnNr[static_cast<std::size_t>(i)] == n)
      r.veer = m.VerendeKnopen.Veerstijfh[static_cast<std::size_t>(i)][static_cast<std::size_t>(c + 1)];
  return r;
}

// Returns null when the renumbering finds no solution or the run is stopped, so the caller has to
// test the result.
std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel2D(const RekenModel2D& a, const Model& m,
                                                          const RekenOpties& opties, Shell& shell) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const int N = a.AantalKnopen(), NG = a.GebruikersKnopen();
  // 1. The elements and the node renumbering of the static run over them.
  std::vector<std::array<int, 2>> staven;
  for (const RekenElement2D& e : a.Elementen())
    if (e.knopen[0] >= 1 && e.knopen[0] <= N && e.knopen[1] >= 1 && e.knopen[1] <= N) staven.push_back(e.knopen);
  const KnoopNummering2D nummering =
      OptimaliseerBandbreedte(N, staven, opties.KnoopHernummeringGewenst, m.GekoppeldeKnopenBerekenen, meld);
  if (nummering.BerekeningOnoplosbaar || nummering.Afgebroken || meld.Afgebroken()) return nullptr;
  // The system gets its own copy of the elements; dividing `a` afterwards does not change it.
  auto s = std::make_unique<RekenStelsel2D>(a.Elementen());
  s->vrijheden = 3;
  s->aantalKnopen = N;
  s->positie = nummering.Positie;
  // 2. Supports, roll axes and node springs of the user's nodes; the inner nodes are free.
  s->randvoorwaarden.assign(3 * static_cast<std::size_t>(N), {});
  s->knoopAsHoek.assign(static_cast<std::size_t>(N) + 1, 0.0);
  for (int n = 1; n <= N; ++n)
    s->knoopAsHoek[static_cast<std::size_t>(n)] = a.Knopen()[static_cast<std::size_t>(n - 1)].asHoek;
  // Inner nodes are numbered behind the user's, so up to NG the node numbers are those of the
  // model tables.
  for (int n = 1; n <= NG; ++n)
    for (int c = 0; c < 3; ++c) s->randvoorwaarden[s->Vergelijking(n, c)] = KnoopRandvoorwaarde2D(m, n, c);
  return s;
}
