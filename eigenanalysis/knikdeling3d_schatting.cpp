// The error estimate of the critical load factors on a division of the members (step 2 of
// eigenanalysis/knikdeling3d.h, SchatKnikFout): per element what splitting it in two would
// take off α, from the Rayleigh quotient of each mode with the element's middle node and the
// twist bubbles of its halves added, −Kg in the place of the mass of a vibration.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/shell.h"
#include "eigenanalysis/knikdeling3d.h"
#include "eigenanalysis/knikdeling3d_intern.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "numerics/eigenoplosser.h"
#include "numerics/kleinstelsel.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/rekenmodel3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "stability/twistbubbels3d.h"

/// The doubled division of step 1: every element of the division split in its middle,
/// its element matrices (its own node order plays no part), the forces along it and the
/// node of the division at each of its nodes that the division has (0 at the middles).
struct KnikDubbeleDeling {
  std::unique_ptr<StijfheidsStelsel> s, s2;  // of the division, of the doubled division
  KnikDeling3D fijn;
  std::vector<std::vector<Vec12>> krachten;
  std::vector<std::vector<VeldMomenten3D>> veld;
  std::vector<int> naarD;
};

namespace {

/// Tᵀ·A·T for a symmetric n × n matrix A (three nodes, then the bubbles; row-major) and the
/// T that turns the rotations of the middle node (9, 10, 11) into the basis whose columns
/// are `as`.
void DraaiMidden(std::vector<double>& A, std::size_t n, const std::array<Vec3, 3>& as) {
  constexpr std::size_t r = 9;
  auto t = [&as](std::size_t i, std::size_t k) {  // T[r + i][r + k]
    const Vec3& v = as[k];
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
  };
  std::vector<double> B = A;  // A·T
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < 3; ++k) {
      double s = 0;
      for (std::size_t l = 0; l < 3; ++l) s += A[i * n + r + l] * t(l, k);
      B[i * n + r + k] = s;
    }
  A = B;  // Tᵀ·(A·T)
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t k = 0; k < 3; ++k) {
      double s = 0;
      for (std::size_t l = 0; l < 3; ++l) s += t(l, k) * B[(r + l) * n + j];
      A[(r + k) * n + j] = s;
    }
}

/// The amplitude of the twist bubble `t` of an element whose ends move by `x` (its 12 node
/// components) in a mode of factor α: the bubble's own row of (K + α·Kg)·x = 0,
/// b = −α·g·x/(K + α·G); 0 without a bubble, or where its stiffness vanishes at α (a twist
/// that buckles on its own there).
double BubbelVan(const TwistBubbel3D& t, const std::vector<double>& x, double alfa) {
  if (!(t.K > 0)) return 0;
  double gx = 0;
  for (std::size_t i = 0; i < 12; ++i) gx += t.g[i] * x[i];
  const double s = t.K + alfa * t.G;
  if (!(std::fabs(s) > 1e-6 * t.K)) return 0;
  return -alfa * gx / s;
}

/// The data for the geometric stiffness of element e (from 1) of the analysis model `a`;
/// false where it takes no part.
bool KnikGegevens(const RekenModel3D& a, int e, StaafGegevens3D& g, double& Ip) {
  if (e < 1 || e > a.AantalElementen()) return false;
  const RekenElement3D& el = a.Elementen()[static_cast<std::size_t>(e - 1)];
  if (!el.geldig) return false;
  g = el.s;
  Ip = PolairMoment3D(el.Ip, g.doorsnede.Iy, g.doorsnede.Iz);
  return true;
}

/// False when one of its systems cannot be formed, or its static run fails (throws
/// EigenAfgebroken at the stop request).
bool MaakDubbeleDeling(const Model& m, const Resultaten3D& r, const std::vector<int>& slots, const KnikVerdeling& d,
                       const std::vector<KnikModus>& f, const RekenOpties& opties, KnikDubbeleDeling& u) {
  const std::size_t S = d.elementen.size();
  StilleShell stil;
  RekenOpties zonderHernummering = opties;
  zonderHernummering.KnoopHernummeringGewenst = false;
  zonderHernummering.Form42Tonen = false;
  zonderHernummering.GeluidBoodschap = false;
  if (!d.reken || !d.ingevoerd) return false;
  u.s = BouwStijfheidsStelsel3D(*d.reken, m, zonderHernummering, stil);
  if (!u.s) return false;
  std::vector<int> dubbel(S);
  for (std::size_t b = 0; b < S; ++b) dubbel[b] = 2 * static_cast<int>(d.elementen[b].size());
  // A division of the analysis model, and a static run of it, each member's loads cut onto
  // its elements, where equilibrium alone cannot give the forces.
  u.fijn = DeelRekenModelKnik3D(*d.ingevoerd, dubbel);
  if (!KrachtenUitEvenwicht3D(m, r, u.fijn, slots, u.krachten)) {
    Resultaten3D rFijn;
    if (!BerekenConstructie3D(m, u.fijn.reken, zonderHernummering, stil, rFijn)) {
      if (opties.afbreken && opties.afbreken->Gezet()) throw EigenAfgebroken();
      return false;
    }
    u.krachten.assign(slots.size(), {});
    for (const KnikModus& k : f)
      if (u.krachten[k.slot].empty()) u.krachten[k.slot] = KrachtenLangsStaven(m, r, u.fijn, rFijn, slots[k.slot]);
  }
  u.s2 = BouwStijfheidsStelsel3D(*u.fijn.reken, m, zonderHernummering, stil);
  if (!u.s2) return false;
  u.veld = KnikVeldMomenten(m, u.fijn.elementen, u.fijn.punten, slots, r.AantalBasisBelastingen);
  u.naarD.assign(static_cast<std::size_t>(u.fijn.RekenKnopen()) + 1, 0);
  for (int k = 1; k <= m.AantalKnopen; ++k) u.naarD[static_cast<std::size_t>(k)] = k;
  for (std::size_t b = 0; b < S; ++b) {
    const std::vector<int>& grof = d.punten.size() > b ? d.punten[b].knopen : std::vector<int>{};
    const std::vector<int>& fijner = u.fijn.punten[b].knopen;
    for (std::size_t j = 0; j < grof.size() && 2 * j + 1 < fijner.size(); ++j)
      u.naarD[static_cast<std::size_t>(fijner[2 * j + 1])] = grof[j];
  }
  return true;
}

/// Step 2: B = xᵀ·(−Kg)·x of every mode (= xᵀ·K·x / α) on the division, each element's
/// twist bubble with the amplitude the mode gives it (BubbelVan).
std::vector<double> KnikNoemers(const KnikVerdeling& d, const StijfheidsStelsel& s,
                                const std::vector<KnikModus>& f) {
  const std::size_t Q = f.size();
  std::vector<double> B(Q, 0.0);
  const EigenElementen& grof = s.Elementen();
  // The geometric stiffness and the bubble's terms are the slot's, the same for every mode
  // of it: formed for the first mode of each slot.
  std::vector<std::size_t> eerste(Q);
  for (std::size_t q = 0; q < Q; ++q) {
    eerste[q] = q;
    for (std::size_t p = 0; p < q; ++p)
      if (f[p].slot == f[q].slot) {
        eerste[q] = p;
        break;
      }
  }
  std::vector<Mat12> Gs(Q);
  std::vector<TwistBubbel3D> ts(Q);
  for (int e = 1; e <= d.reken->AantalElementen(); ++e) {
    const std::size_t ei = static_cast<std::size_t>(e - 1);
    StaafGegevens3D g;
    double Ip = 0;
    if (!grof.DoetMee(ei) || !KnikGegevens(*d.reken, e, g, Ip)) continue;
    const std::array<int, 2> kn = grof.Knopen(ei);
    for (std::size_t q = 0; q < Q; ++q) {
      if (eerste[q] != q) continue;
      const GeometrischeKrachten3D kr = KnikElementKrachten(d.krachten, d.veld, f[q].slot, ei);
      Gs[q] = GlobaleGeometrischeStijfheid3D(g, Ip, kr);
      ts[q] = TwistBubbelTermen3D(g, Ip, kr);
    }
    for (std::size_t q = 0; q < Q; ++q) {
      const Mat12& G = Gs[eerste[q]];
      std::vector<double> x(12, 0.0);
      for (std::size_t i = 0; i < 12; ++i) {
        const std::size_t k = 6 * static_cast<std::size_t>(kn[i / 6] - 1) + i % 6;
        x[i] = k < f[q].x->size() ? (*f[q].x)[k] : 0.0;
      }
      for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j) B[q] -= x[i] * G[i][j] * x[j];
      const TwistBubbel3D& t = ts[eerste[q]];
      const double bb = BubbelVan(t, x, f[q].alfa);
      double gx = 0;
      for (std::size_t i = 0; i < 12; ++i) gx += t.g[i] * x[i];
      B[q] -= 2 * bb * gx + t.G * bb * bb;
    }
  }
  return B;
}

/// What one mode's split of one element gives: the factor taken off (times B), or the
/// element buckling on its own below α (`opZichzelf`), and for a twist that grows towards
/// one end of the element its own error (`eigen`, falling with the element length) and the
/// fall of the factor to its limit (`val`).
struct KnikElementTerm {
  bool opZichzelf = false;
  double dl = 0, eigen = 0, val = 0;
};

/// One element of the division with its two halves of the doubled division (step 3): the
/// three nodes (the element's I (0), its middle (1), its J (2)) and the halves' bubbles (18
/// and 19) with the halves' stiffness K2 on them, the element's own KC (its bubble 12), the
/// middle node's rotations turned into the member's axes, its components that have
/// stiffness.
class KnikElementSplitsing {
 public:
  static constexpr std::size_t dv = 6, d2 = 12, d3 = 18, c2 = d2 + 1, c3 = d3 + 2;

  KnikElementSplitsing(const KnikVerdeling& d, const KnikDubbeleDeling& u)
      : d_(d), u_(u), Kh_(d2 * d2), Kc_(d2 * d2), KC_(c2 * c2), MC_(c2 * c2), K2_(c3 * c3), M2_(c3 * c3) {}

  /// Element j of user member b: false where it or a half takes no part or they do not
  /// fit together.
  bool Neem(std::size_t b, std::size_t j) {
    const EigenElementen &grof = u_.s->Elementen(), &fijner = u_.s2->Elementen();
    const int eCn = d_.elementen[b][j], e1n = u_.fijn.elementen[b][2 * j], e2n = u_.fijn.elementen[b][2 * j + 1];
    eC_ = static_cast<std::size_t>(eCn - 1), e1_ = static_cast<std::size_t>(e1n - 1), e2_ = static_cast<std::size_t>(e2n - 1);
    if (!grof.DoetMee(eC_) || !fijner.DoetMee(e1_) || !fijner.DoetMee(e2_)) return false;
    if (!KnikGegevens(*d_.reken, eCn, gC_, IpC_) || !KnikGegevens(*u_.fijn.reken, e1n, g_[0], Ip_[0]) ||
        !KnikGegevens(*u_.fijn.reken, e2n, g_[1], Ip_[1]))
      return false;
    kC_ = grof.Knopen(eC_);
    midden_ = u_.fijn.punten[b].knopen[2 * j];
    geometrischVan_.reset();
    if (!Stijfheid()) return false;
    // The middle node's rotations about the member axis and two across it (a twist that
    // buckles on its own at the factor itself is left out below).
    const Vec3 ex = (gC_.knoopJ + gC_.excJ) - (gC_.knoopI + gC_.excI);
    const double lx = std::sqrt(ex.x * ex.x + ex.y * ex.y + ex.z * ex.z);
    if (!(lx > 0)) return false;
    as_ = {(1 / lx) * ex, Vec3{}, Vec3{}};
    const Vec3 hulp = std::fabs(as_[0].x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    auto kruis = [](Vec3 a, Vec3 c) { return Vec3{a.y * c.z - a.z * c.y, a.z * c.x - a.x * c.z, a.x * c.y - a.y * c.x}; };
    as_[1] = kruis(as_[0], hulp);
    const double l1 = std::sqrt(as_[1].x * as_[1].x + as_[1].y * as_[1].y + as_[1].z * as_[1].z);
    as_[1] = (1 / l1) * as_[1];
    as_[2] = kruis(as_[0], as_[1]);
    DraaiMidden(K2_, c3, as_);
    // The middle node's components that have stiffness (a released one has none).
    double groot = 0;
    for (std::size_t i = 0; i < dv; ++i) groot = std::max(groot, std::fabs(K2_[(dv + i) * c3 + dv + i]));
    vrij_.clear();
    for (std::size_t i = 0; i < dv; ++i)
      if (K2_[(dv + i) * c3 + dv + i] > 1e-12 * groot) vrij_.push_back(dv + i);
    const std::size_t nv = vrij_.size();
    if (nv == 0) return false;
    Kii_.assign(nv * nv, 0.0);
    for (std::size_t i = 0; i < nv; ++i)
      for (std::size_t k = 0; k < nv; ++k) Kii_[i * nv + k] = K2_[vrij_[i] * c3 + vrij_[k]];
    // Its factor, for every mode of the element.
    kiiSpd_ = CholeskyKlein(Kii_, nv);
    // The middle node and the halves' bubbles; without the twist and the bubbles, for an
    // element whose twist buckles on its own at the factor.
    metBubbels_ = vrij_, zonderTwist_.clear();
    for (std::size_t h = 0; h < 2; ++h)
      if (Kb_[h] > 0) metBubbels_.push_back(d3 + h);
    for (std::size_t i : vrij_)
      if (i != dv + 3) zonderTwist_.push_back(i);
    return true;
  }

  /// The split of the element in mode `k` (of slot index k.slot, factor λ = α).
  KnikElementTerm ModeTerm(const KnikModus& k) {
    KnikElementTerm uit;
    const double lambda = k.alfa;
    const std::size_t sq = k.slot;
    // The geometric stiffness is the slot's, the same for every mode of it.
    if (!geometrischVan_ || *geometrischVan_ != sq) tC_ = Geometrisch(sq), geometrischVan_ = sq;
    const TwistBubbel3D& tC = tC_;
    // The element's ends as the mode moves them, with the amplitude of its bubble; the
    // middle node first with the static shape of the halves (y₀ = −K_ii⁻¹·K_ic·x_c) and
    // the element's bubble, 4ξ(1 − ξ): 1 at the middle, a linear twist and a bubble of a
    // quarter on each half.
    const std::vector<double>& xq = *k.x;
    std::vector<double>&xt = xt_, &xc = xc_;
    xt.assign(c3, 0.0), xc.assign(c2, 0.0);
    for (std::size_t e = 0; e < 2; ++e)
      for (std::size_t c = 0; c < dv; ++c) {
        const std::size_t i = dv * static_cast<std::size_t>(kC_[e] - 1) + c;
        xc[e * dv + c] = xt[2 * e * dv + c] = i < xq.size() ? xq[i] : 0.0;
      }
    const double bC = BubbelVan(tC, xc, lambda);
    xc[d2] = bC;
    const std::size_t nv = vrij_.size();
    std::vector<double>& y = y_;
    y.assign(nv, 0.0);
    for (std::size_t i = 0; i < nv; ++i)
      for (std::size_t j = 0; j < d3; ++j) y[i] -= K2_[vrij_[i] * c3 + j] * xt[j];
    if (!kiiSpd_) return uit;
    LosCholeskyKlein(Kii_, y, nv);
    for (std::size_t i = 0; i < nv; ++i) xt[vrij_[i]] = y[i];
    if (bC != 0.0) {
      xt[dv + 3] += bC;
      for (std::size_t h = 0; h < 2; ++h)
        if (Kb_[h] > 0) xt[d3 + h] = bC / 4;
    }
    const double dA = Vorm(K2_, xt) - Vorm(KC_, xc);
    const double dB = Vorm(M2_, xt) - Vorm(MC_, xc);
    double bubbel = 0;
    if (!BubbelOver(metBubbels_, xt, lambda, bubbel) && !Twist(lambda, xt, bubbel, uit)) {
      uit.opZichzelf = true;  // the element buckles between held ends below α: it needs dividing
      return uit;
    }
    uit.dl = bubbel + lambda * dB - dA;  // α taken off, times B
    return uit;
  }

 private:
  /// xᵀ·A·x (A square of the order of x). Not inlined: with the order known, GCC finds a
  /// loop of KleineKwadratischeVorm that may run without end where it cannot.
  [[gnu::noinline]] static double Vorm(const std::vector<double>& A, const std::vector<double>& x) {
    return KleineKwadratischeVorm(A, x, x.size());
  }

  /// K2 of the halves on the three nodes with their bubbles, and KC of the element.
  bool Stijfheid() {
    const EigenElementen &grof = u_.s->Elementen(), &fijner = u_.s2->Elementen();
    // The three nodes: the coarse element's I (0), the middle (1), its J (2).
    auto plaats = [&](int knoop) -> int {
      if (knoop == midden_) return 1;
      const int k = u_.naarD[static_cast<std::size_t>(knoop)];
      return k == kC_[0] ? 0 : k == kC_[1] ? 2 : -1;
    };
    // The bubbles' own stiffness (of the element, of its halves).
    const double KbC = TwistBubbelStijfheid3D(gC_);
    for (std::size_t h = 0; h < 2; ++h) Kb_[h] = TwistBubbelStijfheid3D(g_[h]);
    if (kC_[0] == kC_[1]) return false;
    std::fill(K2_.begin(), K2_.end(), 0.0);
    for (std::size_t h = 0; h < 2; ++h) {
      const std::size_t e = h == 0 ? e1_ : e2_;
      const std::array<int, 2> kn = fijner.Knopen(e);
      p_[h][0] = plaats(kn[0]), p_[h][1] = plaats(kn[1]);
      if (p_[h][0] < 0 || p_[h][1] < 0 || p_[h][0] == p_[h][1]) return false;
      fijner.Matrices(e, Kh_.data(), nullptr);
      for (std::size_t i = 0; i < d2; ++i)
        for (std::size_t k = 0; k < d2; ++k)
          K2_[(static_cast<std::size_t>(p_[h][i / dv]) * dv + i % dv) * c3 + static_cast<std::size_t>(p_[h][k / dv]) * dv + k % dv] +=
              Kh_[i * d2 + k];
      K2_[(d3 + h) * (c3 + 1)] = Kb_[h];
    }
    grof.Matrices(eC_, Kc_.data(), nullptr);
    std::fill(KC_.begin(), KC_.end(), 0.0);
    for (std::size_t i = 0; i < d2; ++i)
      for (std::size_t k = 0; k < d2; ++k) KC_[i * c2 + k] = Kc_[i * d2 + k];
    KC_[d2 * c2 + d2] = KbC;
    return true;
  }

  /// −Kg of the element (MC) and of its halves (M2) for slot index sq, their bubbles'
  /// terms with them; the element's own bubble terms.
  TwistBubbel3D Geometrisch(std::size_t sq) {
    const GeometrischeKrachten3D krC = KnikElementKrachten(d_.krachten, d_.veld, sq, eC_);
    const Mat12 GC = GlobaleGeometrischeStijfheid3D(gC_, IpC_, krC);
    const TwistBubbel3D tC = TwistBubbelTermen3D(gC_, IpC_, krC);
    std::fill(MC_.begin(), MC_.end(), 0.0);
    for (std::size_t i = 0; i < d2; ++i) {
      for (std::size_t k = 0; k < d2; ++k) MC_[i * c2 + k] = -GC[i][k];
      MC_[i * c2 + d2] = MC_[d2 * c2 + i] = -tC.g[i];
    }
    MC_[d2 * c2 + d2] = -tC.G;
    std::fill(M2_.begin(), M2_.end(), 0.0);
    for (std::size_t h = 0; h < 2; ++h) {
      const GeometrischeKrachten3D kh = KnikElementKrachten(u_.krachten, u_.veld, sq, h == 0 ? e1_ : e2_);
      const Mat12 Gh = GlobaleGeometrischeStijfheid3D(g_[h], Ip_[h], kh);
      const TwistBubbel3D th = TwistBubbelTermen3D(g_[h], Ip_[h], kh);
      const std::size_t bh = d3 + h;
      for (std::size_t i = 0; i < d2; ++i) {
        const std::size_t pi = static_cast<std::size_t>(p_[h][i / dv]) * dv + i % dv;
        for (std::size_t k = 0; k < d2; ++k) M2_[pi * c3 + static_cast<std::size_t>(p_[h][k / dv]) * dv + k % dv] -= Gh[i][k];
        M2_[pi * c3 + bh] -= th.g[i];
        M2_[bh * c3 + pi] -= th.g[i];
      }
      M2_[bh * c3 + bh] -= th.G;
    }
    DraaiMidden(M2_, c3, as_);
    return tC;
  }

  /// The middle node and the bubbles `bel` free under the geometric stiffness at α: with
  /// S = K − α·(−Kg) over them and r = S·x there, the minimum of xᵀ·S·x falls by rᵀ·S⁻¹·r;
  /// false where S is not positive definite.
  bool BubbelOver(const std::vector<std::size_t>& bel, const std::vector<double>& xt, double lambda, double& bubbel) {
    const std::size_t nb = bel.size();
    std::vector<double>&r = r_, &S2 = S2_;
    r.assign(nb, 0.0), S2.resize(nb * nb);
    for (std::size_t i = 0; i < nb; ++i) {
      for (std::size_t k = 0; k < c3; ++k) r[i] += (K2_[bel[i] * c3 + k] - lambda * M2_[bel[i] * c3 + k]) * xt[k];
      for (std::size_t k = 0; k < nb; ++k) S2[i * nb + k] = K2_[bel[i] * c3 + bel[k]] - lambda * M2_[bel[i] * c3 + bel[k]];
    }
    std::vector<double>& z = z_;
    z = r;
    if (!CholeskyKlein(S2, nb)) return false;
    LosCholeskyKlein(S2, z, nb);
    bubbel = 0;
    for (std::size_t i = 0; i < nb; ++i) bubbel += r[i] * z[i];
    return true;
  }

  /// Where the middle node with the bubbles is not stable at α: a twist that buckles at α
  /// itself, or the twist of a half alone below it, the rest of the element stable (the
  /// middle node then without its twist and the bubbles). False: the element buckles on its
  /// own.
  bool Twist(double lambda, const std::vector<double>& xt, double& bubbel, KnikElementTerm& uit) {
    // St-Venant torsion under a normal force buckles at G·It·A/Ip on any length: a twist
    // whose stiffness α takes away (to rounding, or more: a factor of a margin above that
    // load) is no better on a finer division.
    const std::size_t t = dv + 3;
    const bool twistBijAlfa = K2_[t * c3 + t] - lambda * M2_[t * c3 + t] <= 1e-6 * std::fabs(K2_[t * c3 + t]);
    // The twist of a half alone, its bubble, at its own factor below α: the twist under a
    // normal force that grows towards one end. With N linear along the element the halves'
    // factors lie a quarter of the element's spread on either side of its own, so the limit
    // at its end lies twice the lower half's fall below the element's factor. (Under a
    // uniform N every twist buckles at the element's factor: no better on a finer division.)
    double halfAlfa = std::numeric_limits<double>::infinity();
    for (std::size_t h = 0; h < 2; ++h) {
      const std::size_t bh = (d3 + h) * (c3 + 1);
      if (Kb_[h] > 0 && M2_[bh] > 0) halfAlfa = std::min(halfAlfa, K2_[bh] / M2_[bh]);
    }
    const std::size_t bc = d2 * (c2 + 1);
    const double eigenAlfa = KC_[bc] > 0 && MC_[bc] > 0 ? KC_[bc] / MC_[bc] : 0.0;
    const bool groeit = halfAlfa < lambda && eigenAlfa >= halfAlfa;
    if (!(twistBijAlfa || groeit) || !BubbelOver(zonderTwist_, xt, lambda, bubbel)) return false;
    const double eigen = groeit ? 2 * (eigenAlfa - halfAlfa) / lambda : 0.0;  // the member's own
    if (eigen > 1e-9) {
      uit.eigen = eigen;
      uit.val = (lambda - (2 * halfAlfa - eigenAlfa)) / lambda;
    }
    return true;
  }

  const KnikVerdeling& d_;
  const KnikDubbeleDeling& u_;
  std::size_t eC_ = 0, e1_ = 0, e2_ = 0;
  int midden_ = 0;
  std::array<int, 2> kC_{};
  StaafGegevens3D gC_, g_[2];
  double IpC_ = 0, Ip_[2] = {0, 0}, Kb_[2] = {0, 0};
  int p_[2][2] = {};
  std::array<Vec3, 3> as_{};
  std::vector<double> Kh_, Kc_, KC_, MC_, K2_, M2_, Kii_;  // Kii_ as its factor where kiiSpd_
  bool kiiSpd_ = false;
  std::vector<double> xt_, xc_, y_, r_, S2_, z_;  // a mode's work, kept for the next
  std::vector<std::size_t> vrij_, metBubbels_, zonderTwist_;
  std::optional<std::size_t> geometrischVan_;  // the slot index of MC_, M2_ and tC_
  TwistBubbel3D tC_;
};

}  // namespace

/// One mode's estimate as the store keeps it: the mode, each member's signed part, its
/// twist's own error and the largest fall through one element's twist.
struct KnikModusSchatting {
  std::vector<double> x;
  double alfa = 0;
  std::size_t slot = 0;
  std::vector<double> perStaaf, twist;
  double twistVal = 0;
};

struct KnikSchattingVoorraad::Staat {
  KnikDubbeleDeling u;
  std::vector<KnikModusSchatting> modes;
};

KnikSchattingVoorraad::KnikSchattingVoorraad() = default;
KnikSchattingVoorraad::~KnikSchattingVoorraad() = default;
void KnikSchattingVoorraad::Leeg() { staat.reset(); }

std::unique_ptr<KnikSchatting> SchatKnikFout(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                             const KnikVerdeling& d, const std::vector<KnikModus>& f,
                                             const RekenOpties& opties, double restFactor,
                                             KnikSchattingVoorraad* voorraad) {
  const std::size_t S = d.elementen.size(), Q = f.size();
  // 1. The element matrices of the division and of the doubled division, and the forces
  //    along the doubled division (those an estimate before on the division made).
  std::unique_ptr<KnikSchattingVoorraad::Staat> eigen;
  KnikSchattingVoorraad::Staat* st = voorraad ? voorraad->staat.get() : nullptr;
  // A static run of the doubled division gave the forces of the slots asked then only.
  for (std::size_t q = 0; st && q < Q; ++q)
    if (f[q].slot >= st->u.krachten.size() || st->u.krachten[f[q].slot].empty()) st = nullptr;
  if (!st) {
    eigen = std::make_unique<KnikSchattingVoorraad::Staat>();
    if (!MaakDubbeleDeling(m, r, slots, d, f, opties, eigen->u)) return nullptr;
    st = eigen.get();
    if (voorraad) voorraad->staat = std::move(eigen);
  }
  KnikDubbeleDeling& u = st->u;
  // The modes not estimated before.
  std::vector<std::size_t> plek(Q);
  std::vector<KnikModus> nieuw;
  for (std::size_t q = 0; q < Q; ++q) {
    std::size_t i = 0;
    while (i < st->modes.size() && !(st->modes[i].alfa == f[q].alfa && st->modes[i].slot == f[q].slot &&
                                      st->modes[i].x == *f[q].x))
      ++i;
    if (i == st->modes.size()) {
      KnikModusSchatting k;
      k.x = *f[q].x, k.alfa = f[q].alfa, k.slot = f[q].slot;
      k.perStaaf.assign(S, 0.0);
      k.twist.assign(S, 0.0);
      st->modes.push_back(std::move(k));
      nieuw.push_back(f[q]);
    }
    plek[q] = i;
  }
  const std::size_t eerste = st->modes.size() - nieuw.size(), N = nieuw.size();
  if (N > 0) {
    // 2. B of every mode.
    const std::vector<double> B = KnikNoemers(d, *u.s, nieuw);
    // 3. Per element and mode the Rayleigh quotient with the element's middle node and
    //    the twist bubbles of its halves added.
    KnikElementSplitsing split(d, u);
    for (std::size_t b = 0; b < S; ++b) {
      if (opties.afbreken && opties.afbreken->Gezet()) throw EigenAfgebroken();
      if (u.fijn.elementen[b].size() != 2 * d.elementen[b].size()) continue;  // a half that did not split
      for (std::size_t j = 0; j < d.elementen[b].size(); ++j) {
        if (!split.Neem(b, j)) continue;
        for (std::size_t q = 0; q < N; ++q) {
          if (!(nieuw[q].alfa > 0) || !(B[q] > 0)) continue;
          KnikModusSchatting& k = st->modes[eerste + q];
          const KnikElementTerm t = split.ModeTerm(nieuw[q]);
          if (t.opZichzelf) {
            k.perStaaf[b] = std::numeric_limits<double>::infinity();
            continue;
          }
          if (t.eigen > 0) {
            k.twist[b] = std::max(k.twist[b], t.eigen);
            k.twistVal = std::max(k.twistVal, t.val);
          }
          k.perStaaf[b] += restFactor * t.dl / (nieuw[q].alfa * B[q]);
        }
      }
    }
  }
  auto uit = std::make_unique<KnikSchatting>();
  uit->fout.assign(Q, 0.0);
  uit->perStaaf.resize(Q);
  uit->twist.resize(Q);
  for (std::size_t q = 0; q < Q; ++q) {
    const KnikModusSchatting& k = st->modes[plek[q]];
    uit->perStaaf[q] = k.perStaaf;
    uit->twist[q] = k.twist;
    for (double& v : uit->perStaaf[q]) uit->fout[q] += v, v = std::fabs(v);
    uit->fout[q] = std::fabs(uit->fout[q]) + k.twistVal;
  }
  return uit;
}
