#include "stability/veldmomenten3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "barloads/staaflasten3d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "solver3d/berekening3d.h"
#include "solver3d/staafbelasting3d.h"
#include "solver3d/staafgeometrie3d.h"

namespace {

/// [k] ∫₀¹ g(ξ, σ)·ξᵏ dξ, k = 0 … 3, of the simple beam's influence line g(ξ, σ) =
/// ξ·(1 − σ) for ξ ≤ σ, σ·(1 − ξ) beyond (the moment at ξ of a unit load at σ over the
/// length); each power of σ formed once.
std::array<double, 4> InvloedMomenten(double s) {
  double p[6] = {1, 0, 0, 0, 0, 0};  // [j] σʲ
  for (int j = 1; j < 6; ++j) p[j] = std::pow(s, static_cast<double>(j));
  std::array<double, 4> m{};
  for (int k = 0; k < 4; ++k) {
    const double a = k + 1, b = k + 2;
    m[static_cast<std::size_t>(k)] = (1 - s) * p[k + 2] / b + s * ((1 - p[k + 1]) / a - (1 - p[k + 2]) / b);
  }
  return m;
}

double Invloed(double xi, double s) { return xi <= s ? xi * (1 - s) : s * (1 - xi); }

/// Four-point Gauss-Legendre on [0, 1] (exact to the seventh degree).
const double kGaussA = std::sqrt(3.0 / 7 - 2.0 / 7 * std::sqrt(6.0 / 5)) / 2, kGaussB = std::sqrt(3.0 / 7 + 2.0 / 7 * std::sqrt(6.0 / 5)) / 2;
const double kGaussX[4] = {0.5 - kGaussB, 0.5 - kGaussA, 0.5 + kGaussA, 0.5 + kGaussB};
const double kGaussW[4] = {(18 - std::sqrt(30.0)) / 72, (18 + std::sqrt(30.0)) / 72, (18 + std::sqrt(30.0)) / 72,
                           (18 - std::sqrt(30.0)) / 72};

/// The span moments of one element (a member, or the part of one from x0 over its length
/// L): the member's loads across it on that part added in, their places along the member.
class VeldSom {
 public:
  VeldSom(double L, bool metY, bool metZ, double x0 = 0) : L_(L), x0_(x0), metY_(metY), metZ_(metZ) {}

  /// A load per length varying linearly from qa at xa to qb at xb (local components).
  void Lijn(double xa, double xb, Vec3 qa, Vec3 qb) {
    // The part of it on this element, its value where the element cuts it off.
    const double ca = std::max(xa, x0_), cb = std::min(xb, x0_ + L_);
    if (!(cb > ca) || !(xb > xa)) return;
    auto q = [&](double x) {
      const double t = (x - xa) / (xb - xa);
      return (1 - t) * qa + t * qb;
    };
    LijnOpElement(ca - x0_, cb - x0_, q(ca), q(cb));
  }

  /// A force F at a along the member (local components); one outside the element, or at
  /// its end, bends none of it.
  void Kracht(double a, Vec3 F) {
    const double x = a - x0_;
    if (!(x > 0) || !(x < L_)) return;
    const double s = x / L_;
    const std::array<double, 4> g = InvloedMomenten(s);
    for (int k = 0; k < 4; ++k) Tel(k, (L_ * g[static_cast<std::size_t>(k)]) * F);
    for (int i = 1; i < kVeldMomentPunten; ++i) Punt(i, (L_ * Invloed(static_cast<double>(i) / kVeldMomentPunten, s)) * F);
  }

  const VeldMomentStaaf3D& Uitkomst() const { return v_; }

 private:
  /// A load per length from qa at xa to qb at xb along the element, 0 ≤ xa < xb ≤ L.
  void LijnOpElement(double xa, double xb, Vec3 qa, Vec3 qb) {
    const double sa = xa / L_, sb = xb / L_;
    auto over = [&](double a, double b, auto&& f) {  // ∫ₐᵇ q(σ)·f(σ) dσ per component
      Vec3 s{};
      for (int i = 0; i < 4; ++i) {
        const double sg = a + (b - a) * kGaussX[i], t = (sg - sa) / (sb - sa);
        s = s + (kGaussW[i] * (b - a) * f(sg)) * ((1 - t) * qa + t * qb);
      }
      return s;
    };
    // The four moments at once, on the same points as `over`.
    Vec3 m[4] = {};
    for (int i = 0; i < 4; ++i) {
      const double sg = sa + (sb - sa) * kGaussX[i], t = (sg - sa) / (sb - sa);
      const std::array<double, 4> g = InvloedMomenten(sg);
      const Vec3 q = (1 - t) * qa + t * qb;
      for (std::size_t k = 0; k < 4; ++k) m[k] = m[k] + (kGaussW[i] * (sb - sa) * g[k]) * q;
    }
    for (int k = 0; k < 4; ++k) Tel(k, L_ * L_ * m[k]);
    for (int i = 1; i < kVeldMomentPunten; ++i) {
      const double xi = static_cast<double>(i) / kVeldMomentPunten;
      auto g = [xi](double s) { return Invloed(xi, s); };
      Vec3 s{};
      if (xi > sa) s = s + over(sa, std::min(xi, sb), g);
      if (xi < sb) s = s + over(std::max(xi, sa), sb, g);
      Punt(i, L_ * L_ * s);
    }
  }

  // The moment of the simple beam of a load w (its ∫ against the influence line):
  // ΔMz = −w_y, ΔMy = +w_z.
  void Tel(int k, Vec3 w) {
    double& mz = k < 3 ? v_.momenten.Mz[static_cast<std::size_t>(k)] : v_.momenten.Mz3;
    double& my = k < 3 ? v_.momenten.My[static_cast<std::size_t>(k)] : v_.momenten.My3;
    if (metZ_) mz -= w.y;
    if (metY_) my += w.z;
  }
  void Punt(int i, Vec3 w) {
    if (metZ_) v_.Mz[static_cast<std::size_t>(i)] -= w.y;
    if (metY_) v_.My[static_cast<std::size_t>(i)] += w.z;
  }

  double L_, x0_;
  bool metY_, metZ_;
  VeldMomentStaaf3D v_;
};

/// The span load `l` of a member of length L on the element `v` of it.
void TelLast(VeldSom& v, const StaafLast3D& l, double L) {
  switch (l.soort) {
    case StaafLastSoort3D::EigenGewicht: {
      const Vec3 q = (l.f * l.gewicht) * l.u[0];
      v.Lijn(0, L, q, q);
      break;
    }
    case StaafLastSoort3D::Verdeeld: {
      const VerdeeldeLast3D& d = l.verdeeld;
      const double qI[3] = {d.qI.x, d.qI.y, d.qI.z}, qJ[3] = {d.qJ.x, d.qJ.y, d.qJ.z};
      Vec3 a{}, z{};
      for (std::size_t r = 0; r < 3; ++r) a = a + (l.f * qI[r]) * l.u[r], z = z + (l.f * qJ[r]) * l.u[r];
      v.Lijn(0, L, a, z);
      break;
    }
    case StaafLastSoort3D::Temperatuur:
      break;
    case StaafLastSoort3D::Punt:
      v.Kracht(l.punt.a, (l.f * l.punt.P) * l.u[static_cast<std::size_t>(l.punt.richting)]);
      break;
    case StaafLastSoort3D::Willekeurig: {
      const auto& p = l.willekeurig.punten;
      const Vec3 u = l.u[static_cast<std::size_t>(l.willekeurig.richting)];
      for (std::size_t k = 0; k + 1 < p.size(); ++k)
        v.Lijn(p[k].x, p[k + 1].x, (l.f * p[k].q) * u, (l.f * p[k + 1].q) * u);
      break;
    }
  }
}

}  // namespace

std::vector<std::vector<VeldMomentStaaf3D>> VeldMomentenVanStaven3D(const Model& m, const std::vector<int>& slots,
                                                                     int basisGevallen, const RekenModel3D* a) {
  std::vector<std::vector<std::vector<VeldMomentStaaf3D>>> delen = VeldMomentenVanDelen3D(m, {}, slots, basisGevallen, a);
  std::vector<std::vector<VeldMomentStaaf3D>> uit(delen.size());
  for (std::size_t q = 0; q < delen.size(); ++q) {
    uit[q].reserve(delen[q].size());
    for (std::vector<VeldMomentStaaf3D>& b : delen[q]) uit[q].push_back(std::move(b.front()));
  }
  return uit;
}

std::vector<std::vector<std::vector<VeldMomentStaaf3D>>> VeldMomentenVanDelen3D(
    const Model& m, const std::vector<std::vector<double>>& plaats, const std::vector<int>& slots, int basisGevallen,
    const RekenModel3D* a) {
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  // The members as the solver reads them: length, axes, bedded planes; the parts of each.
  const bool exc = Excentriciteiten3DAanwezig(m);
  struct Lid {
    StaafLigging3D ligging;
    bool metY = false, metZ = false;
    std::vector<double> grenzen{0.0, 1.0};  // the ends of its elements [fractions]
  };
  std::vector<Lid> leden(S);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    Lid& l = leden[static_cast<std::size_t>(b - 1)];
    if (static_cast<std::size_t>(b - 1) < plaats.size()) {
      const std::vector<double>& p = plaats[static_cast<std::size_t>(b - 1)];
      l.grenzen.insert(l.grenzen.begin() + 1, p.begin(), p.end());
    }
    const std::optional<StaafGegevens3D> s = StaafGegevensVan3D(m, a, b, exc);
    if (!s) continue;
    const StaafGegevens3D& g = *s;
    try {
      const StaafGeometrie3D geo = BepaalStaafGeometrie3D(g.knoopI, g.knoopJ, g.beta, g.excI, g.excJ, g.nummer);
      l.ligging = StaafLigging(geo);
      l.metY = !(g.opties.kz > 0), l.metZ = !(g.opties.ky > 0);
    } catch (const StaafZonderLengte3D&) {
    }
  }
  const GerealiseerdeLasten3D lasten = RealiseerStaafLasten3D(
      m, [&leden](int b) { return leden[static_cast<std::size_t>(b - 1)].ligging; }, BelastingFactor(m));
  const std::vector<std::vector<std::pair<int, double>>> combinaties = LastCombinaties(m);
  std::vector<std::vector<std::vector<VeldMomentStaaf3D>>> uit(slots.size());
  for (std::size_t q = 0; q < slots.size(); ++q) {
    const int s = slots[q];
    std::vector<std::pair<int, double>> gevallen;
    if (s < basisGevallen) {
      if (s < m.AantalBasisBelastingen) gevallen.push_back({s, 1.0});
    } else if (static_cast<std::size_t>(s - basisGevallen) < combinaties.size()) {
      gevallen = combinaties[static_cast<std::size_t>(s - basisGevallen)];
    }
    std::vector<std::vector<VeldSom>> som(S);
    for (std::size_t b = 0; b < S; ++b) {
      const Lid& l = leden[b];
      const double L = l.ligging.L;
      for (std::size_t j = 0; j + 1 < l.grenzen.size(); ++j) {
        const double van = l.grenzen[j], tot = l.grenzen[j + 1];
        som[b].emplace_back((tot - van) * L, l.metY, l.metZ, van * L);
      }
    }
    for (const StaafLast3D& l : CombineerStaafLasten3D(lasten, gevallen)) {
      if (l.staaf < 1 || static_cast<std::size_t>(l.staaf) > S) continue;
      const std::size_t b = static_cast<std::size_t>(l.staaf - 1);
      if (!(leden[b].ligging.L > 0)) continue;
      for (VeldSom& v : som[b]) TelLast(v, l, leden[b].ligging.L);
    }
    uit[q].resize(S);
    for (std::size_t b = 0; b < S; ++b)
      for (const VeldSom& v : som[b]) uit[q][b].push_back(v.Uitkomst());
  }
  return uit;
}
