#include "solver3d/rekenmodel3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "numerics/hernummering.h"
#include "solver3d/berekening3d.h"

namespace {

/// The geometry of an element from its data; false (not taking part) without a length.
bool ZetGeometrie(RekenElement3D& e) {
  const StaafGegevens3D& s = e.s;
  try {
    e.g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  } catch (const StaafZonderLengte3D&) {
    return false;
  }
  return true;
}

/// How the member ends follow the unreleased local end displacements: a released end
/// rotation is what the member's own stiffness makes of the others (static condensation
/// of K); one the member cannot determine (no stiffness there) stays 0.
Mat12 Condensatie(Mat12 K, const Vrijheden3D& v) {
  Mat12 C = Identity12();
  std::array<double, 12> diag{};
  for (int i = 0; i < 12; ++i) diag[i] = std::fabs(K[i][i]);
  std::vector<int> gedaan;
  for (int r : {3, 4, 5, 9, 10, 11}) {
    if (!v.Vrij(r)) continue;
    const double p = K[r][r];
    std::array<double, 12> a{};
    if (std::fabs(p) > 1e-10 * diag[r] && p != 0.0)
      for (int j = 0; j < 12; ++j) a[j] = j == r ? 0.0 : -K[r][j] / p;
    // Rows done before that refer to r take its expression.
    for (int q : gedaan) {
      const double c = C[q][r];
      if (c == 0.0) continue;
      for (int j = 0; j < 12; ++j) C[q][j] += c * a[j];
      C[q][r] = 0;
    }
    C[r] = a;
    if (a != std::array<double, 12>{})
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
          if (i != r && j != r) K[i][j] -= K[i][r] * K[r][j] / p;
    for (int i = 0; i < 12; ++i) K[i][r] = K[r][i] = 0;
    gedaan.push_back(r);
  }
  return C;
}

/// The elements of an analysis model as the eigen analyses take them.
class RekenElementen3D : public EigenElementen {
 public:
  explicit RekenElementen3D(std::vector<RekenElement3D> e) : e_(std::move(e)) {}
  std::size_t Aantal() const override { return e_.size(); }
  bool DoetMee(std::size_t e) const override { return e_[e].geldig; }
  std::array<int, 2> Knopen(std::size_t e) const override { return e_[e].knopen; }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const StaafStijfheid3D k = BouwStaafStijfheid3D(e_[e].s);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        K[12 * i + j] = k.K[i][j];
        if (KE) KE[12 * i + j] = k.Ke[i][j];
      }
  }
  StaafMassaGegevens Massa(std::size_t e) const override {
    const RekenElement3D& l = e_[e];
    StaafMassaGegevens g;
    g.L = l.g.L;
    g.AI = g.AJ = l.s.doorsnede.A;
    g.Ip = l.Ip;
    g.rho = l.rho;
    const Mat12 K = LokaleStaafStijfheid3D(l.s.doorsnede, l.g.L, l.s.opties);
    const Mat12 C = Condensatie(K, VrijhedenUitScharniercodes(l.s.codeI, l.s.codeJ));
    const Mat12 T = Mul(C, Mul(RotatieMatrix12(l.g.assen), ExcentriciteitsMatrix3D(l.s.excI, l.s.excJ)));
    g.T.resize(144);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) g.T[static_cast<std::size_t>(12 * i + j)] = T[i][j];
    return g;
  }

 private:
  std::vector<RekenElement3D> e_;
};

class RekenStelsel3D : public StijfheidsStelsel {
 public:
  explicit RekenStelsel3D(std::vector<RekenElement3D> e) : elementen_(std::move(e)) {}
  const EigenElementen& Elementen() const override { return elementen_; }

 private:
  RekenElementen3D elementen_;
};

}  // namespace

RekenModel3D::RekenModel3D(const Model& m) {
  const int N = std::max(m.AantalKnopen, 0), S = std::max(m.AantalStaven, 0);
  gebruikersKnopen_ = N;
  const bool excentrisch = Excentriciteiten3DAanwezig(m);
  knopen_.resize(static_cast<std::size_t>(N));
  for (int n = 1; n <= N; ++n) {
    const std::vector<double>& c = Elem(m.KnoopCoordinaten, static_cast<std::size_t>(n - 1));
    RekenKnoop3D& k = knopen_[static_cast<std::size_t>(n - 1)];
    k.plaats = {Elem(c, 0), Elem(c, 1), Elem(c, 2)};
    k.knoop = n;
  }
  elementen_.resize(static_cast<std::size_t>(S));
  perStaaf_.resize(static_cast<std::size_t>(S));
  for (int b = 1; b <= S; ++b) {
    RekenElement3D& e = elementen_[static_cast<std::size_t>(b - 1)];
    e.staaf = b;
    e.knopen = StaafKnopenVan(m, b);
    perStaaf_[static_cast<std::size_t>(b - 1)] = {b};
    if (!LeesStaafGegevens3D(m, b, excentrisch, e.s)) continue;
    e.rho = SE(m, b, SE3D::Dichtheid);
    e.Ip = SE(m, b, SE3D::Ipolar);
    e.geldig = ZetGeometrie(e);
  }
}

bool RekenModel3D::Deel(int e, int n, WelvingBijDeling welving) {
  if (!Deelbaar(e, n)) return false;
  RekenElement3D basis = elementen_[static_cast<std::size_t>(e - 1)];
  const StaafGegevens3D& s = basis.s;
  const double L = basis.g.L;
  // The member's warping raised its St-Venant stiffness by a factor of its length: its
  // elements keep the member's, as a torsion constant raised by it without warping of
  // their own, which their shorter lengths would raise again.
  if (welving == WelvingBijDeling::VanStaaf) {
    const StaafDoorsnede3D& d = s.doorsnede;
    if (const double w = WelvingsFactor3D(d.E, d.G, d.It, d.Iw, L, s.opties.welvingZijde); w > 1) {
      basis.s.doorsnede.It *= w;
      basis.s.opties.welvingZijde = 'F';
    }
  }
  // The division points as the splits of the tables place them: each split takes an
  // element's length off the front of the rest of the element, from its node I end (node
  // I plus its offset, or the point before) towards node J's end.
  const Vec3 eindJ = s.knoopJ + s.excJ;
  const double h = L / n;
  Vec3 begin = s.knoopI + s.excI;
  int vorigeKnoop = basis.knopen[0];
  for (int j = 1; j <= n; ++j) {
    RekenElement3D deel = basis;
    deel.van = basis.van + (basis.tot - basis.van) * (j - 1) / n;
    deel.tot = j == n ? basis.tot : basis.van + (basis.tot - basis.van) * j / n;
    deel.knopen[0] = vorigeKnoop;
    if (j > 1) deel.s.codeI = 'V', deel.s.excI = {}, deel.s.knoopI = begin;
    if (j < n) {
      const Vec3 r = eindJ - begin;
      const double f = h / std::hypot(r.x, r.y, r.z);
      RekenKnoop3D k;
      k.plaats = {begin.x + f * r.x, begin.y + f * r.y, begin.z + f * r.z};
      k.staaf = basis.staaf;
      k.langs = deel.tot;
      knopen_.push_back(k);
      deel.knopen[1] = AantalKnopen();
      deel.s.codeJ = 'V', deel.s.excJ = {}, deel.s.knoopJ = k.plaats;
      begin = k.plaats;
      vorigeKnoop = deel.knopen[1];
    }
    deel.geldig = ZetGeometrie(deel);
    if (j > 1) deel.s.nummer = AantalElementen() + 1;
    ZetDeel(e, basis.staaf, j, std::move(deel));
  }
  return true;
}

bool RekenModel3D::DeelStaaf(int b, int n, WelvingBijDeling welving) {
  if (b < 1 || b > GebruikersStaven() || ElementenVan(b).size() != 1) return false;
  return Deel(ElementenVan(b).front(), n, welving);
}

std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel3D(const RekenModel3D& a, const Model& m,
                                                          const RekenOpties& opties, Shell& shell) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const int N = a.AantalKnopen(), NG = a.GebruikersKnopen();
  // 1. The elements and the node renumbering of the static run over them.
  std::vector<std::array<int, 2>> staven;
  for (const RekenElement3D& e : a.Elementen())
    if (e.knopen[0] >= 1 && e.knopen[0] <= N && e.knopen[1] >= 1 && e.knopen[1] <= N) staven.push_back(e.knopen);
  auto s = std::make_unique<RekenStelsel3D>(a.Elementen());
  const KnoopNummering2D nummering =
      OptimaliseerBandbreedte(N, staven, opties.KnoopHernummeringGewenst, false, meld);
  if (nummering.BerekeningOnoplosbaar || nummering.Afgebroken || meld.Afgebroken()) return nullptr;
  s->vrijheden = 6;
  s->aantalKnopen = N;
  s->positie = nummering.Positie;
  // The inner nodes member by member, each chain from its node I on: eliminated so, they
  // fill in only the coupling of the member's ends.
  std::vector<int> plaats;
  std::vector<double> langs;
  for (int b = 1; b <= a.GebruikersStaven(); ++b) {
    a.Punten(b, langs, plaats);
    s->binnenKnopen.insert(s->binnenKnopen.end(), plaats.begin(), plaats.end());
  }
  // 2. Supports and node springs of the user's nodes; the inner nodes are free.
  std::vector<const std::array<double, 7>*> veer(static_cast<std::size_t>(NG) + 1, nullptr);
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
    if (static_cast<std::size_t>(i) >= m.VerendeKnopen.KnNr.size() ||
        static_cast<std::size_t>(i) >= m.VerendeKnopen.Veerstijfh.size())
      break;
    const int n = m.VerendeKnopen.KnNr[static_cast<std::size_t>(i)];
    if (n >= 1 && n <= NG) veer[static_cast<std::size_t>(n)] = &m.VerendeKnopen.Veerstijfh[static_cast<std::size_t>(i)];
  }
  s->randvoorwaarden.assign(6 * static_cast<std::size_t>(N), {});
  for (int n = 1; n <= NG; ++n)
    for (int c = 0; c < 6; ++c) {
      Randvoorwaarde& r = s->randvoorwaarden[s->Vergelijking(n, c)];
      if (IsVoorgeschreven(Oplegging(m, n, c))) {
        r.voorgeschreven = true;
      } else if (veer[static_cast<std::size_t>(n)]) {
        r.veer = (*veer[static_cast<std::size_t>(n)])[static_cast<std::size_t>(c + 1)];
      }
    }
  return s;
}
