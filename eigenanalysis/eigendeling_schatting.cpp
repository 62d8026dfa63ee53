// The error estimate of the natural frequencies on a division of the bars (step 2 of
// eigenanalysis/eigendeling.h, SchatEigenFout): per element what splitting it in two would
// take off ω², from the Rayleigh quotient of each mode with the element's middle node added,
// every mode of an element at once (the modes side by side, component by component).

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "eigenanalysis/eigendeling.h"
#include "eigenanalysis/eigendeling_intern.h"
#include "numerics/kleinstelsel.h"
#include "solver3d/eigenstelsel3d.h"

namespace {

/// gᵀ·S⁻¹·g for the n × n matrix S (overwritten by its factor; `z` a work vector), the
/// inertia g driving the middle node of an element against its dynamic stiffness S; +∞
/// where S is not positive definite (a mode of the element between held ends lies below).
double Bubbel(std::vector<double>& S, const std::vector<double>& g, std::vector<double>& z, std::size_t n) {
  if (!CholeskyKlein(S, n)) return std::numeric_limits<double>::infinity();
  z.assign(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(n));
  LosCholeskyKlein(S, z, n);
  double som = 0;
  for (std::size_t i = 0; i < n; ++i) som += g[i] * z[i];
  return som;
}

/// xᵀ·M·x over the mass of `r` (node axes).
double MassaVorm(const EigenResultaten& r, const std::vector<double>& x) {
  double B = 0;
  for (std::size_t i = 0; i < r.Massa.size() && i < x.size(); ++i)
    for (const auto& [j, v] : r.Massa[i])
      if (static_cast<std::size_t>(j) < x.size()) B += (static_cast<std::size_t>(j) == i ? 1.0 : 2.0) * v * x[i] * x[static_cast<std::size_t>(j)];
  return B;
}

/// The modes estimated, side by side: X [component · Q + mode] in the node axes of the
/// division (2D roll supports at an angle turned back), their ω² and their xᵀ·M·x.
struct ModesNaastElkaar {
  std::size_t Q = 0, componenten = 0;
  std::vector<double> X, lambda, B;
  double Component(std::size_t i, std::size_t q) const { return i < componenten ? X[i * Q + q] : 0.0; }
};

ModesNaastElkaar ModesVan(const EigenResultaten& r, const StijfheidsStelsel& s, const std::vector<int>& modes) {
  ModesNaastElkaar x;
  x.Q = modes.size();
  for (std::size_t q = 0; q < x.Q; ++q)
    x.componenten = std::max(x.componenten, r.Vormen[static_cast<std::size_t>(modes[q] - 1)].size());
  x.X.assign(x.componenten * x.Q, 0.0);
  x.lambda.resize(x.Q);
  x.B.resize(x.Q);
  for (std::size_t q = 0; q < x.Q; ++q) {
    std::vector<double> v = r.Vormen[static_cast<std::size_t>(modes[q] - 1)];
    VormNaarKnoopAssen(v, s);
    x.lambda[q] = r.Omega(modes[q]) * r.Omega(modes[q]);
    x.B[q] = MassaVorm(r, v);
    for (std::size_t i = 0; i < v.size(); ++i) x.X[i * x.Q + q] = v[i];
  }
  return x;
}

/// Lumped mass: the error of a division is what its lumped mass takes from the consistent
/// mass of the same elements (without the rotary mass of twist, which the lumped mass has
/// not either: both converge to the same frequencies), plus the error of that consistent
/// mass. The first is measured as it is, not from a split: a split does not show a motion
/// that the nodes of the halves do not make (a bar of one element bending in an S between
/// ends that turn alike hides the mass of its two lobes from a lumped mass on any number
/// of halves). Per bar to the first order: the Rayleigh quotient of the mode with the
/// consistent mass lowers ω² by the factor B/(B + ΔB), the frequency by ΔB/(2B), ΔB the
/// sum over the bar's elements of xᵀ·(M_consistent − M_lumped)·x. Returns ΔB/(2B)
/// [mode][bar − 1] and turns ω² and B of `x` into those of that Rayleigh quotient, for the
/// second part: the splits of the elements, as for consistent mass, on the consistent mass.
std::vector<std::vector<double>> LumpedVerschil(const EigenDeling& d, const StijfheidsStelsel& s,
                                                const DynamicaEenheden& eh, ModesNaastElkaar& x) {
  const std::size_t S = d.elementen.size(), Q = x.Q, dv = static_cast<std::size_t>(s.vrijheden), d2 = 2 * dv;
  const EigenElementen& grof = s.Elementen();
  std::vector<std::vector<double>> verschil(Q, std::vector<double>(S, 0.0));  // ΔB, then ΔB/(2B)
  std::vector<double> einden(d2 * Q);
  for (std::size_t b = 0; b < S; ++b)
    for (const int element : d.elementen[b]) {
      const std::size_t e = static_cast<std::size_t>(element - 1);
      if (e >= grof.Aantal() || !grof.DoetMee(e)) continue;
      const std::vector<double> Mc = ElementMassa(s, e, false, eh, false), Ml = ElementMassa(s, e, true, eh);
      const std::array<int, 2> kn = grof.Knopen(e);
      for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t c = 0; c < dv; ++c) {
          const std::size_t i = dv * static_cast<std::size_t>(kn[k] - 1) + c;
          for (std::size_t q = 0; q < Q; ++q) einden[(k * dv + c) * Q + q] = x.Component(i, q);
        }
      for (std::size_t i = 0; i < d2; ++i)
        for (std::size_t k = 0; k < d2; ++k) {
          const double a = Mc[i * d2 + k] - Ml[i * d2 + k];
          if (a == 0.0) continue;
          for (std::size_t q = 0; q < Q; ++q) verschil[q][b] += einden[i * Q + q] * a * einden[k * Q + q];
        }
    }
  for (std::size_t q = 0; q < Q; ++q) {
    double erbij = 0;
    for (const double v : verschil[q]) erbij += v;
    if (!(x.B[q] > 0) || !(x.B[q] + erbij > 0)) {
      std::fill(verschil[q].begin(), verschil[q].end(), 0.0);
      continue;
    }
    for (double& v : verschil[q]) v /= 2 * x.B[q];
    x.lambda[q] *= x.B[q] / (x.B[q] + erbij);
    x.B[q] += erbij;
  }
  return verschil;
}

/// One element of the division with its two halves of the doubled division, and the work
/// of its estimate, kept from one element to the next: the three nodes (the element's I,
/// its middle, its J) with the halves' stiffness K2 and mass M2 on them, the element's own
/// KC and MC, the middle node's free components, the modes' motion of the three nodes XT
/// (d3 × Q) and of the ends XC (d2 × Q), their products with the matrices, the middle
/// node's static shape Y (nv × Q), the changes of the energies dA and dB, and the middle
/// node's directions along the element and about it T (nv × r, r ≤ 2).
class ElementSplitsing {
 public:
  ElementSplitsing(const StijfheidsStelsel& s, const StijfheidsStelsel& s2, const DynamicaEenheden& eh, bool lumped,
                   std::size_t Q)
      : s_(s), s2_(s2), eh_(eh), lumped_(lumped), Q_(Q), dv_(static_cast<std::size_t>(s.vrijheden)), d2_(2 * dv_),
        d3_(3 * dv_), kSchaal_(eh.Stijfheid()), Kh_(d2_ * d2_), K2_(d3_ * d3_), M2_(d3_ * d3_), KC_(d2_ * d2_),
        XT_(d3_ * Q), XC_(d2_ * Q), KX_(d3_ * Q), MX_(d3_ * Q), KCX_(d2_ * Q), MCX_(d2_ * Q), dA_(Q), dB_(Q) {}

  /// The element eC (from 0) of the division and its halves e1, e2 of the doubled one
  /// (`midden` their middle node): false where they do not fit together or the middle node
  /// has no stiffness of its own.
  bool Neem(const EigenDeling& d, std::size_t eC, std::size_t e1, std::size_t e2, int midden,
            const ModesNaastElkaar& x) {
    const EigenElementen &grof = s_.Elementen(), &fijner = s2_.Elementen();
    if (!grof.DoetMee(eC) || !fijner.DoetMee(e1) || !fijner.DoetMee(e2)) return false;
    kC_ = grof.Knopen(eC);
    if (!Halven(e1, e2, midden)) return false;
    grof.Matrices(eC, KC_.data(), nullptr);
    MC_ = ElementMassa(s_, eC, false, eh_, !lumped_);
    if (!StatischeVorm(x)) return false;
    Richtingen(d);
    Energieen();
    return true;
  }

  /// What splitting the element takes off ω² of mode q (λ = ω², B = xᵀ·M·x), relative to
  /// the frequency (rest·Δω²/(2·λ·B), `rest` the factor of the step), the whole and
  /// the linear shapes' part (0 where the element has no direction along it); +∞ where a
  /// mode of the element between held ends lies below ω.
  void ModeTermen(std::size_t q, double lambda, double B, double rest, double& deel, double& lineair) {
    const std::size_t nv = vrij_.size();
    g_.resize(nv);
    S2_.resize(nv * nv);
    for (std::size_t i = 0; i < nv; ++i) {
      g_[i] = MX_[vrij_[i] * Q_ + q];
      for (std::size_t k = 0; k < nv; ++k) S2_[i * nv + k] = K2_[vrij_[i] * d3_ + vrij_[k]] - lambda * M2_[vrij_[i] * d3_ + vrij_[k]];
    }
    const double bubbel = Bubbel(S2_, g_, z_, nv);
    lineair = 0;
    if (!std::isfinite(bubbel)) {
      deel = std::numeric_limits<double>::infinity();
      return;
    }
    const double dl = lambda * lambda * bubbel + lambda * dB_[q] - dA_[q];  // ω² taken off, times B
    deel = rest * dl / (2 * lambda * B);
    if (r_ == 0) return;
    // The middle node's inertia driving it only along the element and about it: the part
    // of the bubble that the linear shapes take (for a straight prismatic bar the bubble is
    // that and bending's apart).
    const std::size_t r = r_;
    Sr_.assign(r * r, 0.0);
    gr_.assign(r, 0.0);
    for (std::size_t a = 0; a < nv; ++a) {
      for (std::size_t i = 0; i < r; ++i) gr_[i] += T_[a * 2 + i] * g_[a];
      for (std::size_t c = 0; c < nv; ++c) {
        const double sac = K2_[vrij_[a] * d3_ + vrij_[c]] - lambda * M2_[vrij_[a] * d3_ + vrij_[c]];
        if (sac == 0.0) continue;
        for (std::size_t i = 0; i < r; ++i)
          for (std::size_t k = 0; k < r; ++k) Sr_[i * r + k] += T_[a * 2 + i] * sac * T_[c * 2 + k];
      }
    }
    lineair = rest * lambda * Bubbel(Sr_, gr_, z_, r) / (2 * B);
  }

 private:
  /// K2 and M2 of the two halves on the three nodes.
  bool Halven(std::size_t e1, std::size_t e2, int midden) {
    const EigenElementen& fijner = s2_.Elementen();
    auto plaats = [&](int knoop) -> int { return knoop == midden ? 1 : knoop == kC_[0] ? 0 : knoop == kC_[1] ? 2 : -1; };
    std::fill(K2_.begin(), K2_.end(), 0.0);
    std::fill(M2_.begin(), M2_.end(), 0.0);
    if (kC_[0] == kC_[1]) return false;
    for (const std::size_t e : {e1, e2}) {
      const std::array<int, 2> kn = fijner.Knopen(e);
      const int p[2] = {plaats(kn[0]), plaats(kn[1])};
      if (p[0] < 0 || p[1] < 0 || p[0] == p[1]) return false;
      fijner.Matrices(e, Kh_.data(), nullptr);
      const std::vector<double> Mh = ElementMassa(s2_, e, false, eh_, !lumped_);
      for (std::size_t i = 0; i < d2_; ++i)
        for (std::size_t k = 0; k < d2_; ++k) {
          const std::size_t I = static_cast<std::size_t>(p[i / dv_]) * dv_ + i % dv_;
          const std::size_t J = static_cast<std::size_t>(p[k / dv_]) * dv_ + k % dv_;
          K2_[I * d3_ + J] += kSchaal_ * Kh_[i * d2_ + k];
          M2_[I * d3_ + J] += Mh[i * d2_ + k];
        }
    }
    return true;
  }

  /// The middle node's components that have stiffness (a released one has none), the
  /// element's ends as the modes move them, and the middle node first with the static
  /// shape of the halves (Y = −K_ii⁻¹·K_ic·X_c; K_ii factorised once for every mode).
  bool StatischeVorm(const ModesNaastElkaar& x) {
    double groot = 0;
    for (std::size_t i = 0; i < dv_; ++i) groot = std::max(groot, std::fabs(K2_[(dv_ + i) * d3_ + dv_ + i]));
    vrij_.clear();
    for (std::size_t i = 0; i < dv_; ++i)
      if (K2_[(dv_ + i) * d3_ + dv_ + i] > 1e-12 * groot) vrij_.push_back(dv_ + i);
    const std::size_t nv = vrij_.size();
    if (nv == 0) return false;
    Kii_.resize(nv * nv);
    for (std::size_t i = 0; i < nv; ++i)
      for (std::size_t k = 0; k < nv; ++k) Kii_[i * nv + k] = K2_[vrij_[i] * d3_ + vrij_[k]];
    if (!CholeskyKlein(Kii_, nv)) return false;
    std::fill(XT_.begin(), XT_.end(), 0.0);
    for (std::size_t e = 0; e < 2; ++e)
      for (std::size_t c = 0; c < dv_; ++c) {
        const std::size_t i = dv_ * static_cast<std::size_t>(kC_[e] - 1) + c;
        double* xc = &XC_[(e * dv_ + c) * Q_];
        double* xt = &XT_[(2 * e * dv_ + c) * Q_];
        for (std::size_t q = 0; q < Q_; ++q) xc[q] = xt[q] = x.Component(i, q);
      }
    Y_.assign(nv * Q_, 0.0);
    for (std::size_t i = 0; i < nv; ++i)
      for (std::size_t k = 0; k < d3_; ++k) {
        const double a = K2_[vrij_[i] * d3_ + k];
        if (a == 0.0 || (k >= dv_ && k < d2_)) continue;  // the middle node moves nothing yet
        for (std::size_t q = 0; q < Q_; ++q) Y_[i * Q_ + q] -= a * XT_[k * Q_ + q];
      }
    LosCholeskyKlein(Kii_, Y_, nv, Q_);
    for (std::size_t i = 0; i < nv; ++i) std::copy_n(&Y_[i * Q_], Q_, &XT_[vrij_[i] * Q_]);
    return true;
  }

  /// The element's directions along it (and, in 3D, about it) over the middle node's free
  /// components; one that has none there is left out.
  void Richtingen(const EigenDeling& d) {
    const std::size_t nv = vrij_.size();
    r_ = 0;
    const std::size_t dims = dv_ == 6 ? 3 : 2;
    double e[3] = {}, lengte = 0;
    if (d.reken) {
      const Vec3 a = d.reken->Knopen()[static_cast<std::size_t>(kC_[0] - 1)].plaats;
      const Vec3 c = d.reken->Knopen()[static_cast<std::size_t>(kC_[1] - 1)].plaats;
      e[0] = c.x - a.x, e[1] = c.y - a.y, e[2] = c.z - a.z;
      for (std::size_t i = 0; i < dims; ++i) lengte += e[i] * e[i];
    } else if (d.reken2D) {
      const RekenKnoop2D& a = d.reken2D->Knopen()[static_cast<std::size_t>(kC_[0] - 1)];
      const RekenKnoop2D& c = d.reken2D->Knopen()[static_cast<std::size_t>(kC_[1] - 1)];
      e[0] = c.x - a.x, e[1] = c.y - a.y;
      lengte = e[0] * e[0] + e[1] * e[1];
    } else {
      const std::vector<double>& a = d.model.KnoopCoordinaten[static_cast<std::size_t>(kC_[0] - 1)];
      const std::vector<double>& c = d.model.KnoopCoordinaten[static_cast<std::size_t>(kC_[1] - 1)];
      for (std::size_t i = 0; i < dims && i < a.size() && i < c.size(); ++i) e[i] = c[i] - a[i], lengte += e[i] * e[i];
    }
    lengte = std::sqrt(lengte);
    T_.assign(nv * 2, 0.0);
    for (std::size_t soort = 0; soort < (dv_ == 6 ? 2u : 1u) && lengte > 0; ++soort) {
      double norm = 0;
      for (std::size_t i = 0; i < nv; ++i) {
        const std::size_t comp = vrij_[i] - dv_;  // 0 … dv − 1
        const double t = comp / 3 == soort && comp % 3 < dims ? e[comp % 3] / lengte : 0.0;
        T_[i * 2 + r_] = t, norm += t * t;
      }
      if (norm > 0.5) ++r_;
      else
        for (std::size_t i = 0; i < nv; ++i) T_[i * 2 + r_] = 0.0;
    }
  }

  /// What the lifted shape changes in the element's energies (0 for a prismatic bar with
  /// consistent mass: the halves hold the cubic), and the inertia the middle node feels
  /// (its rows of M2·XT).
  void Energieen() {
    auto product = [this](const std::vector<double>& A, const std::vector<double>& V, std::vector<double>& AV,
                          std::size_t n, double schaal) {
      std::fill(AV.begin(), AV.begin() + static_cast<std::ptrdiff_t>(n * Q_), 0.0);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k) {
          const double a = schaal * A[i * n + k];
          if (a == 0.0) continue;
          for (std::size_t q = 0; q < Q_; ++q) AV[i * Q_ + q] += a * V[k * Q_ + q];
        }
    };
    product(K2_, XT_, KX_, d3_, 1.0);
    product(M2_, XT_, MX_, d3_, 1.0);
    product(KC_, XC_, KCX_, d2_, kSchaal_);
    product(MC_, XC_, MCX_, d2_, 1.0);
    std::fill(dA_.begin(), dA_.end(), 0.0);
    std::fill(dB_.begin(), dB_.end(), 0.0);
    for (std::size_t i = 0; i < d3_; ++i)
      for (std::size_t q = 0; q < Q_; ++q) dA_[q] += XT_[i * Q_ + q] * KX_[i * Q_ + q], dB_[q] += XT_[i * Q_ + q] * MX_[i * Q_ + q];
    for (std::size_t i = 0; i < d2_; ++i)
      for (std::size_t q = 0; q < Q_; ++q) dA_[q] -= XC_[i * Q_ + q] * KCX_[i * Q_ + q], dB_[q] -= XC_[i * Q_ + q] * MCX_[i * Q_ + q];
  }

  const StijfheidsStelsel &s_, &s2_;
  const DynamicaEenheden& eh_;
  const bool lumped_;
  const std::size_t Q_, dv_, d2_, d3_;
  const double kSchaal_;
  std::array<int, 2> kC_{};
  std::vector<double> Kh_, K2_, M2_, KC_, MC_;
  std::vector<std::size_t> vrij_;
  std::vector<double> Kii_, S2_, z_, g_, XT_, XC_, KX_, MX_, KCX_, MCX_, Y_, dA_, dB_;
  std::size_t r_ = 0;
  std::vector<double> T_, Sr_, gr_;
};

void ZetRekenModel(EigenDeling& d, std::shared_ptr<RekenModel3D> a) { d.reken = std::move(a); }
void ZetRekenModel(EigenDeling& d, std::shared_ptr<RekenModel2D> a) { d.reken2D = std::move(a); }

/// The doubled division of the analysis model `a` of a division: every element split in
/// its middle (its own number for the first half), `elementen` and `punten` per element of
/// `a` as DeelStavenEigen gives them per bar of a copy (a member of a space frame keeping
/// its warping factor, WelvingBijDeling::VanStaaf).
template <class RekenModel>
EigenDeling VerdubbelDeling(const RekenModel& a) {
  EigenDeling d;
  auto fijn = std::make_shared<RekenModel>(a);
  const int E = a.AantalElementen();
  d.elementen.resize(static_cast<std::size_t>(E));
  d.punten.resize(static_cast<std::size_t>(E));
  for (int e = 1; e <= E; ++e) {
    const std::size_t i = static_cast<std::size_t>(e - 1);
    d.elementen[i] = {e};
    if (!fijn->Deel(e, 2)) continue;
    d.elementen[i].push_back(fijn->AantalElementen());
    d.punten[i].plaats.push_back(0.5);
    d.punten[i].knopen.push_back(fijn->AantalKnopen());
  }
  d.AantalKnopen = a.AantalKnopen();
  d.AantalStaven = E;
  ZetRekenModel(d, std::move(fijn));
  return d;
}

/// The same of a divided copy of the tables (a plain program's, bench/tabeldelingen.h), on
/// its analysis model: its bars are that model's elements, in their order.
EigenDeling VerdubbelDeling(const Model& m) {
  return m.ProgrammaModus != "Kalvo2D" ? VerdubbelDeling(RekenModel3D(m)) : VerdubbelDeling(RekenModel2D(m));
}

}  // namespace

std::unique_ptr<EigenFoutSchatting> SchatEigenFout(const Model& m, const EigenDeling& d, const StijfheidsStelsel& s,
                                                   const EigenResultaten& r, const std::vector<int>& modes,
                                                   const RekenOpties& opties, Shell& shell, double restFactor) {
  const std::size_t S = d.elementen.size();
  // 1. The doubled division: every element of `d` split in its middle, a split of the
  //    division itself (whose nodes keep their numbers), one split per element. Its own
  //    node order plays no part (only its element matrices are used).
  const EigenDeling fijn =
      d.reken ? VerdubbelDeling(*d.reken) : d.reken2D ? VerdubbelDeling(*d.reken2D) : VerdubbelDeling(d.model);
  RekenOpties zonderHernummering = opties;
  zonderHernummering.KnoopHernummeringGewenst = false;
  const std::unique_ptr<StijfheidsStelsel> s2 = StelselVanDeling(fijn, m, zonderHernummering, shell);
  if (!s2) return nullptr;
  // 2. The modes side by side, with lumped mass first what it takes from the consistent.
  const DynamicaEenheden eh = DynamicaEenhedenVan(m);
  const bool lumped = r.geconcentreerd;
  const std::size_t Q = modes.size();
  ModesNaastElkaar x = ModesVan(r, s, modes);
  const std::vector<std::vector<double>> verschil =
      lumped ? LumpedVerschil(d, s, eh, x) : std::vector<std::vector<double>>{};
  auto uit = std::make_unique<EigenFoutSchatting>();
  uit->fout.assign(Q, 0.0);
  uit->perStaaf.assign(Q, std::vector<double>(S, 0.0));
  uit->perStaafLineair.assign(Q, std::vector<double>(S, 0.0));
  // 3. Per mode and element the Rayleigh quotient with the element's middle node added.
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  ElementSplitsing split(s, *s2, eh, lumped, Q);
  for (std::size_t b = 0; b < S; ++b) {
    if (meld.Afgebroken()) return nullptr;
    const std::vector<int>& elementen = d.elementen[b];
    // A bar with an element that did not split is left out.
    bool gesplitst = true;
    for (const int e : elementen)
      gesplitst = gesplitst && static_cast<std::size_t>(e - 1) < fijn.elementen.size() &&
                  fijn.elementen[static_cast<std::size_t>(e - 1)].size() == 2;
    if (!gesplitst) continue;
    for (const int element : elementen) {
      const std::size_t eC = static_cast<std::size_t>(element - 1);
      const std::size_t e1 = static_cast<std::size_t>(fijn.elementen[eC][0] - 1);
      const std::size_t e2 = static_cast<std::size_t>(fijn.elementen[eC][1] - 1);
      if (!split.Neem(d, eC, e1, e2, fijn.punten[eC].knopen[0], x)) continue;
      for (std::size_t q = 0; q < Q; ++q) {
        if (!(x.lambda[q] > 0) || !(x.B[q] > 0)) continue;
        double deel = 0, lineair = 0;
        split.ModeTermen(q, x.lambda[q], x.B[q], restFactor, deel, lineair);
        if (!std::isfinite(deel)) {
          // A mode of the element between held ends lies below ω: it needs dividing.
          uit->perStaaf[q][b] = std::numeric_limits<double>::infinity();
          continue;
        }
        uit->perStaaf[q][b] += deel;
        uit->perStaafLineair[q][b] += lineair;
      }
    }
  }
  // 4. Signed sums along each bar (with lumped mass its two parts together). Between bars
  //    nothing is let cancel: with lumped mass one bar's elements may err low while
  //    another's err high, each falling at its own rate as it is divided, so that a signed
  //    sum over the bars that is small now says little of the error (a storey mode of a
  //    frame 2·10⁻⁴ off under a signed sum of 5·10⁻⁵). The mode's estimate is the sum of
  //    the bars' sizes.
  for (std::size_t q = 0; q < Q; ++q) {
    for (std::size_t b = 0; b < S; ++b) {
      double& f = uit->perStaaf[q][b];
      f = std::fabs(f + (lumped ? verschil[q][b] : 0.0));
      uit->fout[q] += f;
    }
    for (double& f : uit->perStaafLineair[q]) f = std::fabs(f);
  }
  return uit;
}
