#include "solver3d/eigenstelsel3d.h"

#include <cmath>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/hernummering.h"
#include "solver3d/berekening3d.h"
#include "solver3d/staafstijfheid3d.h"

namespace {

/// One member as the static run reads it.
struct Lid {
  bool geldig = false;
  StaafGegevens3D s;
  StaafGeometrie3D g;
  double rho = 0, Ip = 0;
};

Lid LeesLid(const Model& m, int b, bool exc) {
  Lid l;
  StaafGegevens3D& s = l.s;
  if (!LeesStaafGegevens3D(m, b, exc, s)) return l;
  l.rho = SE(m, b, SE3D::Dichtheid);
  l.Ip = SE(m, b, SE3D::Ipolar);
  try {
    l.g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, b);
  } catch (const StaafZonderLengte3D&) {
    return l;
  }
  l.geldig = true;
  return l;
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

class Leden3D : public EigenElementen {
 public:
  explicit Leden3D(std::vector<Lid> leden) : leden_(std::move(leden)) {}
  std::size_t Aantal() const override { return leden_.size(); }
  bool DoetMee(std::size_t e) const override { return leden_[e].geldig; }
  std::array<int, 2> Knopen(std::size_t e) const override;
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const StaafStijfheid3D k = BouwStaafStijfheid3D(leden_[e].s);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        K[12 * i + j] = k.K[i][j];
        if (KE) KE[12 * i + j] = k.Ke[i][j];
      }
  }
  StaafMassaGegevens Massa(std::size_t e) const override {
    const Lid& l = leden_[e];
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
  std::vector<std::array<int, 2>> knopen;

 private:
  std::vector<Lid> leden_;
};

std::array<int, 2> Leden3D::Knopen(std::size_t e) const { return knopen[e]; }

class StijfheidsStelsel3D : public StijfheidsStelsel {
 public:
  explicit StijfheidsStelsel3D(std::vector<Lid> leden) : leden_(std::move(leden)) {}
  const EigenElementen& Elementen() const override { return leden_; }
  Leden3D leden_;
};

}  // namespace

std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel3D(const Model& m, const RekenOpties& opties,
                                                          Shell& shell) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const int N = m.AantalKnopen, S = m.AantalStaven;
  // 1. The members and the node renumbering of the static run.
  std::vector<Lid> leden;
  std::vector<std::array<int, 2>> staven, knopen;
  const bool exc = Excentriciteiten3DAanwezig(m);
  for (int b = 1; b <= S; ++b) {
    leden.push_back(LeesLid(m, b, exc));
    const auto sk = StaafKnopenVan(m, b);
    knopen.push_back(sk);
    if (sk[0] >= 1 && sk[0] <= N && sk[1] >= 1 && sk[1] <= N) staven.push_back(sk);
  }
  auto s = std::make_unique<StijfheidsStelsel3D>(std::move(leden));
  s->leden_.knopen = std::move(knopen);
  const KnoopNummering2D nummering =
      OptimaliseerBandbreedte(N, staven, opties.KnoopHernummeringGewenst, false, meld);
  if (nummering.BerekeningOnoplosbaar || nummering.Afgebroken || meld.Afgebroken()) return nullptr;
  s->vrijheden = 6;
  s->aantalKnopen = N;
  s->positie = nummering.Positie;
  // 2. Supports and node springs.
  std::vector<const std::array<double, 7>*> veer(static_cast<std::size_t>(N) + 1, nullptr);
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
    if (static_cast<std::size_t>(i) >= m.VerendeKnopen.KnNr.size() ||
        static_cast<std::size_t>(i) >= m.VerendeKnopen.Veerstijfh.size())
      break;
    const int n = m.VerendeKnopen.KnNr[static_cast<std::size_t>(i)];
    if (n >= 1 && n <= N) veer[static_cast<std::size_t>(n)] = &m.VerendeKnopen.Veerstijfh[static_cast<std::size_t>(i)];
  }
  s->randvoorwaarden.assign(6 * static_cast<std::size_t>(N), {});
  for (int n = 1; n <= N; ++n)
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
