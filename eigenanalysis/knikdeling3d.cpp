#include "eigenanalysis/knikdeling3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <string>

#include "barloads/staaflasten3d.h"
#include "core/shell.h"
#include "dynamics/vormopdeling.h"
#include "geometry/staafgeometrie.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "numerics/delingsplan.h"
#include "numerics/eigenoplosser.h"
#include "numerics/eigenstelsel.h"
#include "numerics/kleinstelsel.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/lastkanalen3d.h"
#include "solver3d/staafbelasting3d.h"
#include "solver3d/staafsplitsen3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "stability/veldmomenten3d.h"

namespace {

/// The most elements into which one member is divided (with its twist bubble an element's
/// error falls with the fourth power of its length in bending and twist alike).
constexpr int kMaxKnikDelen = 64;

/// The error of a division from what halving its elements takes off: at least a fourfold
/// fall leaves a third of the step (the sixteenfold fall of an element with its twist
/// bubble a fifteenth; the third stays as a margin for the coarse divisions on which the
/// fall has not settled).
constexpr double kKnikRestFactor = 4.0 / 3.0;

/// The power of the element length with which a member's error is taken to fall when the
/// division is planned: bending and, with the twist bubble, twist fall with the fourth.
/// (With the third the plan from one element a member overshot: members whose estimate
/// was a third got 64 elements where 8 brought them within 10⁻⁹; the estimate of the
/// division planned still decides, so a mode that falls slower gets another round.)
constexpr double kKnikPlanMacht = 4;

/// The largest estimate of a factor (its members' parts added without their signs) from
/// which the division planned is taken to bring the error as planned, so that the
/// analysis on it needs no estimate of its own.
constexpr double kKnikVoorspelBereik = 20 * kKnikDelingTolerantie;

/// The slowest fall of an element's error with its length that a division planned is
/// trusted to bring without an estimate of its own: bending and, with the bubble, twist
/// fall with the fourth power; the third, as the plan takes it, for the divisions on which
/// that fall has not settled.
constexpr double kKnikTraagsteMacht = 3;

/// The largest k·h of an element (step 3): (k·h)⁴/800 within the margin.
const double kGrootsteKh = std::pow(800 * kKnikDelingMarge, 0.25);

/// The largest k·h of an element under a moment M, k = M/√(E·I⊥·G·It) (π/L at the
/// lateral-torsional buckling of a beam in uniform bending on fork supports): with its
/// twist bubble the element errs in that mode by about (k·h)⁴/1000 (10 % at k·h = π, 0.75 %
/// at π/2), as in bending, so the same bound.
const double kGrootsteKhKip = kGrootsteKh;

/// The most half-waves of a member's own lateral-torsional mode that its division is
/// planned for (step 3).
constexpr double kKipHalveGolven = 3;

/// The least fraction below a coarser division's factor from which the Lanczos of a finer
/// one starts (KnikStart::onder; the analysis halves from there up to that factor, and from
/// 0 should a factor lie below it).
constexpr double kKnikOnderMin = 2e-3;
/// The fraction below a factor found at which its margin is searched: no factor lies
/// below the factor's own check, 10⁻⁶ below it, so K + σ·Kg is positive definite there.
/// 2 % below, the margin search of a regular frame whose factors lie in groups within
/// 10⁻⁵ took 938 Lanczos steps; 10⁻⁵ below, runs of several cases whose factors lie apart
/// took longer than at 2 %; 10⁻⁴ below is quicker than both in either kind of frame.
constexpr double kKnikMargeOnder = 1e-4;
/// The largest estimate from which it does so.
constexpr double kKnikOnderMax = 0.25;

/// The most analyses of one buckling run.
constexpr int kMaxAnalyses = 6;

double KnikDeelLengte(const Model& m, int b) { return StaafEindenEnLengte3D(m, b, Excentriciteit::Met).Lengte; }

/// The factor by which member b's warping raises its St-Venant stiffness over its length L.
double WelvingsFactorStaaf(const Model& m, int b, double L) {
  const std::size_t i = static_cast<std::size_t>(b - 1);
  const char zijde = i < m.StEig.WelvingZijde.size() ? m.StEig.WelvingZijde[i] : '\0';
  return WelvingsFactor3D(SE(m, b, SE3D::E), SE(m, b, SE3D::G), SE(m, b, SE3D::It), SE(m, b, SE3D::Iw), L, zijde);
}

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

/// The 12 × 12 matrix as a flat row-major list.
std::vector<double> Plat(const Mat12& a) {
  std::vector<double> p(144);
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t j = 0; j < 12; ++j) p[12 * i + j] = a[i][j];
  return p;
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

/// The shell of the analyses of a divided copy: the progress lines go to the user's shell,
/// a message box is answered with its default button unseen (the analysis of the model as
/// entered has shown it already: the renumbering's warning of separate parts, say).
class KopieShell : public StilleShell {
 public:
  explicit KopieShell(Shell& shell) : shell_(shell) {}
  void Voortgang(const std::string& regel) override { shell_.Voortgang(regel); }
  void BezigCursor(bool aan) override { shell_.BezigCursor(aan); }

 private:
  Shell& shell_;
};

/// One division and the member forces along it: the model (the user's or the divided
/// copy), its elements per user member and its inner points, and per slot asked the end
/// forces of every element [slot index][element − 1] (local axes).
struct KnikVerdeling {
  const Model* model = nullptr;
  std::vector<std::vector<int>> elementen;
  std::vector<StaafDeling> punten;
  std::vector<std::vector<Vec12>> krachten;
  /// Per slot asked the moments of every element's span loads [slot index][element − 1].
  std::vector<std::vector<VeldMomenten3D>> veld;
};

/// The moments of the span loads of every member of `m` per slot asked, as the geometric
/// stiffness takes them.
std::vector<std::vector<VeldMomenten3D>> VeldVan(const Model& m, const std::vector<int>& slots, int basisGevallen) {
  const std::vector<std::vector<VeldMomentStaaf3D>> v = VeldMomentenVanStaven3D(m, slots, basisGevallen);
  std::vector<std::vector<VeldMomenten3D>> uit(v.size());
  for (std::size_t q = 0; q < v.size(); ++q) {
    uit[q].reserve(v[q].size());
    for (const VeldMomentStaaf3D& e : v[q]) uit[q].push_back(e.momenten);
  }
  return uit;
}

/// The geometric forces of element `e` (from 0) of slot index q: its end forces and its
/// span loads' moments.
GeometrischeKrachten3D ElementKrachten(const std::vector<std::vector<Vec12>>& krachten,
                                       const std::vector<std::vector<VeldMomenten3D>>& veld, std::size_t q, std::size_t e) {
  GeometrischeKrachten3D k = GeometrischeKrachtenUitEindkrachten3D(krachten[q][e]);
  if (q < veld.size() && e < veld[q].size()) k.veld = veld[q][e];
  return k;
}

/// A mode to estimate: its factor, its shape over every node of the division (global
/// axes, [6·(node − 1) + component]) and the slot whose forces make it.
struct KnikModus {
  double alfa = 0;
  const std::vector<double>* x = nullptr;
  std::size_t slot = 0;
};

/// The estimate of step 2 for the modes `f` on the division `d`: per mode the relative
/// error of its factor and per user member the part of it [mode][member − 1] (+∞ when an
/// element buckles on its own below it).
///
/// St-Venant torsion under a normal force that changes along a member (its own weight)
/// buckles where the force is largest: the twist of the most compressed element alone,
/// its bubble, at G·It·A/(Ip·N) with the element's mean N, which approaches the limit at
/// the member's end only as the element length (the first power). Such an element is not
/// an element that buckles on its own at any length: its error is known from its halves.
/// The fall of the mode's factor to that limit (the largest over the elements, not a
/// sum: the mode moves to the one element) is in `fout`, not in `perStaaf`; `twist`
/// [mode][member − 1] holds each such member's own error of its twist, which falls with
/// its element length.
struct Schatting {
  std::vector<double> fout;
  std::vector<std::vector<double>> perStaaf;
  std::vector<std::vector<double>> twist;
};

std::vector<Vec12> KrachtenLangsStaven(const Model& m, const Resultaten3D& r, const KnikDeling3D& d,
                                       const Resultaten3D& rd, int slot);

/// The forces of the halves are those along the doubled division (`slots`: the slot of the
/// static results `r` of each slot index of the modes' forces), so that a moment that is
/// not linear along an element (a beam under its load) is in them: by equilibrium from the
/// members' end forces (KrachtenUitEvenwicht3D), or from a static run of the doubled
/// division where equilibrium alone cannot give them.
std::unique_ptr<Schatting> SchatKnikFout(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                         const KnikVerdeling& d, const std::vector<KnikModus>& f,
                                         const RekenOpties& opties) {
  const std::size_t S = d.elementen.size(), Q = f.size();
  StilleShell stil;
  RekenOpties zonderHernummering = opties;
  zonderHernummering.KnoopHernummeringGewenst = false;
  zonderHernummering.Form42Tonen = false;
  zonderHernummering.GeluidBoodschap = false;
  // 1. The element matrices of the division and of the doubled division, whose own node
  //    order plays no part, and the forces along the doubled division.
  const std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(*d.model, zonderHernummering, stil);
  std::vector<int> dubbel(S);
  for (std::size_t b = 0; b < S; ++b) dubbel[b] = 2 * static_cast<int>(d.elementen[b].size());
  const KnikDeling3D fijn = DeelStavenKnik3D(m, dubbel);
  const std::unique_ptr<StijfheidsStelsel> s2 = BouwStijfheidsStelsel3D(fijn.model, zonderHernummering, stil);
  if (!s || !s2) return nullptr;
  std::vector<std::vector<Vec12>> krachtenFijn;
  if (!KrachtenUitEvenwicht3D(m, r, fijn, slots, krachtenFijn)) {
    Resultaten3D rFijn;
    if (!BerekenConstructie3D(fijn.model, zonderHernummering, stil, rFijn)) {
      if (opties.afbreken && opties.afbreken->Gezet()) throw EigenAfgebroken();
      return nullptr;
    }
    krachtenFijn.assign(slots.size(), {});
    for (const KnikModus& k : f)
      if (krachtenFijn[k.slot].empty()) krachtenFijn[k.slot] = KrachtenLangsStaven(m, r, fijn, rFijn, slots[k.slot]);
  }
  const std::vector<std::vector<VeldMomenten3D>> veldFijn = VeldVan(fijn.model, slots, r.AantalBasisBelastingen);
  // The node of `d` at each node of the doubled division that `d` has (0 at the middles).
  std::vector<int> naarD(static_cast<std::size_t>(fijn.model.AantalKnopen) + 1, 0);
  for (int k = 1; k <= m.AantalKnopen; ++k) naarD[static_cast<std::size_t>(k)] = k;
  for (std::size_t b = 0; b < S; ++b) {
    const std::vector<int>& grof = d.punten.size() > b ? d.punten[b].knopen : std::vector<int>{};
    const std::vector<int>& fijner = fijn.punten[b].knopen;
    for (std::size_t j = 0; j < grof.size() && 2 * j + 1 < fijner.size(); ++j)
      naarD[static_cast<std::size_t>(fijner[2 * j + 1])] = grof[j];
  }
  const bool exc = Excentriciteiten3DAanwezig(m);
  auto gegevens = [exc](const Model& model, int e, StaafGegevens3D& g, double& Ip) {
    if (!LeesStaafGegevens3D(model, e, exc, g)) return false;
    Ip = PolairMoment3D(SE(model, e, SE3D::Ipolar), g.doorsnede.Iy, g.doorsnede.Iz);
    return true;
  };
  auto uit = std::make_unique<Schatting>();
  uit->fout.assign(Q, 0.0);
  uit->perStaaf.assign(Q, std::vector<double>(S, 0.0));
  uit->twist.assign(Q, std::vector<double>(S, 0.0));
  std::vector<double> twistVal(Q, 0.0);  // [mode] the largest fall through one element's twist
  // 2. B = xᵀ·(−Kg)·x of every mode (= xᵀ·K·x / α), each element's twist bubble with the
  //    amplitude the mode gives it (BubbelVan).
  std::vector<double> B(Q, 0.0);
  const EigenElementen& grof = s->Elementen();
  for (int e = 1; e <= d.model->AantalStaven; ++e) {
    const std::size_t ei = static_cast<std::size_t>(e - 1);
    StaafGegevens3D g;
    double Ip = 0;
    if (!grof.DoetMee(ei) || !gegevens(*d.model, e, g, Ip)) continue;
    const std::array<int, 2> kn = grof.Knopen(ei);
    for (std::size_t q = 0; q < Q; ++q) {
      const GeometrischeKrachten3D kr = ElementKrachten(d.krachten, d.veld, f[q].slot, ei);
      const std::vector<double> G = Plat(GlobaleGeometrischeStijfheid3D(g, Ip, kr));
      std::vector<double> x(12, 0.0);
      for (std::size_t i = 0; i < 12; ++i) {
        const std::size_t k = 6 * static_cast<std::size_t>(kn[i / 6] - 1) + i % 6;
        x[i] = k < f[q].x->size() ? (*f[q].x)[k] : 0.0;
      }
      for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j) B[q] -= x[i] * G[12 * i + j] * x[j];
      const TwistBubbel3D t = TwistBubbelTermen3D(g, Ip, kr);
      const double bb = BubbelVan(t, x, f[q].alfa);
      double gx = 0;
      for (std::size_t i = 0; i < 12; ++i) gx += t.g[i] * x[i];
      B[q] -= 2 * bb * gx + t.G * bb * bb;
    }
  }
  // 3. Per element and mode the Rayleigh quotient with the element's middle node added,
  //    and with the twist bubbles of its halves (18 and 19 of the doubled element; 12 of
  //    the element itself).
  constexpr std::size_t dv = 6, d2 = 12, d3 = 18, c2 = d2 + 1, c3 = d3 + 2;
  const EigenElementen& fijner = s2->Elementen();
  std::vector<double> Kh(d2 * d2), Kc(d2 * d2), KC(c2 * c2), MC(c2 * c2), K2(c3 * c3), M2(c3 * c3);
  for (std::size_t b = 0; b < S; ++b) {
    if (opties.afbreken && opties.afbreken->Gezet()) throw EigenAfgebroken();
    const std::vector<int>& elementen = d.elementen[b];
    if (fijn.elementen[b].size() != 2 * elementen.size()) continue;  // a half that did not split
    for (std::size_t j = 0; j < elementen.size(); ++j) {
      const int eCn = elementen[j], e1n = fijn.elementen[b][2 * j], e2n = fijn.elementen[b][2 * j + 1];
      const std::size_t eC = static_cast<std::size_t>(eCn - 1), e1 = static_cast<std::size_t>(e1n - 1),
                        e2 = static_cast<std::size_t>(e2n - 1);
      if (!grof.DoetMee(eC) || !fijner.DoetMee(e1) || !fijner.DoetMee(e2)) continue;
      StaafGegevens3D gC, g1, g2;
      double IpC = 0, Ip1 = 0, Ip2 = 0;
      if (!gegevens(*d.model, eCn, gC, IpC) || !gegevens(fijn.model, e1n, g1, Ip1) || !gegevens(fijn.model, e2n, g2, Ip2))
        continue;
      const std::array<int, 2> kC = grof.Knopen(eC);
      const int midden = fijn.punten[b].knopen[2 * j];
      // The three nodes: the coarse element's I (0), the middle (1), its J (2).
      auto plaats = [&](int knoop) -> int {
        if (knoop == midden) return 1;
        const int k = naarD[static_cast<std::size_t>(knoop)];
        return k == kC[0] ? 0 : k == kC[1] ? 2 : -1;
      };
      // The bubbles' own stiffness (of the element, of its halves).
      const double KbC = TwistBubbelTermen3D(gC, IpC, {}).K;
      const double Kb[2] = {TwistBubbelTermen3D(g1, Ip1, {}).K, TwistBubbelTermen3D(g2, Ip2, {}).K};
      int p[2][2];
      bool past = kC[0] != kC[1];
      std::fill(K2.begin(), K2.end(), 0.0);
      for (int h = 0; h < 2 && past; ++h) {
        const std::size_t e = h == 0 ? e1 : e2;
        const std::array<int, 2> kn = fijner.Knopen(e);
        p[h][0] = plaats(kn[0]), p[h][1] = plaats(kn[1]);
        if (p[h][0] < 0 || p[h][1] < 0 || p[h][0] == p[h][1]) {
          past = false;
          break;
        }
        fijner.Matrices(e, Kh.data(), nullptr);
        for (std::size_t i = 0; i < d2; ++i)
          for (std::size_t k = 0; k < d2; ++k)
            K2[(static_cast<std::size_t>(p[h][i / dv]) * dv + i % dv) * c3 + static_cast<std::size_t>(p[h][k / dv]) * dv + k % dv] +=
                Kh[i * d2 + k];
        K2[(d3 + static_cast<std::size_t>(h)) * (c3 + 1)] = Kb[h];
      }
      if (!past) continue;
      grof.Matrices(eC, Kc.data(), nullptr);
      std::fill(KC.begin(), KC.end(), 0.0);
      for (std::size_t i = 0; i < d2; ++i)
        for (std::size_t k = 0; k < d2; ++k) KC[i * c2 + k] = Kc[i * d2 + k];
      KC[d2 * c2 + d2] = KbC;
      // The middle node's rotations about the member axis and two across it (a twist
      // that buckles on its own at the factor itself is left out below).
      const Vec3 ex = (gC.knoopJ + gC.excJ) - (gC.knoopI + gC.excI);
      const double lx = std::sqrt(ex.x * ex.x + ex.y * ex.y + ex.z * ex.z);
      if (!(lx > 0)) continue;
      std::array<Vec3, 3> as{(1 / lx) * ex, Vec3{}, Vec3{}};
      const Vec3 hulp = std::fabs(as[0].x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
      auto kruis = [](Vec3 a, Vec3 c) { return Vec3{a.y * c.z - a.z * c.y, a.z * c.x - a.x * c.z, a.x * c.y - a.y * c.x}; };
      as[1] = kruis(as[0], hulp);
      const double l1 = std::sqrt(as[1].x * as[1].x + as[1].y * as[1].y + as[1].z * as[1].z);
      as[1] = (1 / l1) * as[1];
      as[2] = kruis(as[0], as[1]);
      DraaiMidden(K2, c3, as);
      // The middle node's components that have stiffness (a released one has none).
      double groot = 0;
      for (std::size_t i = 0; i < dv; ++i) groot = std::max(groot, std::fabs(K2[(dv + i) * c3 + dv + i]));
      std::vector<std::size_t> vrij;
      for (std::size_t i = 0; i < dv; ++i)
        if (K2[(dv + i) * c3 + dv + i] > 1e-12 * groot) vrij.push_back(dv + i);
      const std::size_t nv = vrij.size();
      if (nv == 0) continue;
      std::vector<double> Kii(nv * nv);
      for (std::size_t i = 0; i < nv; ++i)
        for (std::size_t k = 0; k < nv; ++k) Kii[i * nv + k] = K2[vrij[i] * c3 + vrij[k]];
      // The middle node and the halves' bubbles; without the twist and the bubbles, for an
      // element whose twist buckles on its own at the factor.
      std::vector<std::size_t> metBubbels = vrij, zonderTwist;
      for (std::size_t h = 0; h < 2; ++h)
        if (Kb[h] > 0) metBubbels.push_back(d3 + h);
      for (std::size_t i : vrij)
        if (i != dv + 3) zonderTwist.push_back(i);
      for (std::size_t q = 0; q < Q; ++q) {
        const double lambda = f[q].alfa;
        if (!(lambda > 0) || !(B[q] > 0)) continue;
        // −Kg of the element and of its halves, their bubbles' terms with them.
        const std::size_t sq = f[q].slot;
        const GeometrischeKrachten3D krC = ElementKrachten(d.krachten, d.veld, sq, eC);
        const std::vector<double> GC = Plat(GlobaleGeometrischeStijfheid3D(gC, IpC, krC));
        const TwistBubbel3D tC = TwistBubbelTermen3D(gC, IpC, krC);
        std::fill(MC.begin(), MC.end(), 0.0);
        for (std::size_t i = 0; i < d2; ++i) {
          for (std::size_t k = 0; k < d2; ++k) MC[i * c2 + k] = -GC[i * d2 + k];
          MC[i * c2 + d2] = MC[d2 * c2 + i] = -tC.g[i];
        }
        MC[d2 * c2 + d2] = -tC.G;
        std::fill(M2.begin(), M2.end(), 0.0);
        for (int h = 0; h < 2; ++h) {
          const StaafGegevens3D& gh = h == 0 ? g1 : g2;
          const double Iph = h == 0 ? Ip1 : Ip2;
          const GeometrischeKrachten3D kh = ElementKrachten(krachtenFijn, veldFijn, sq, h == 0 ? e1 : e2);
          const std::vector<double> Gh = Plat(GlobaleGeometrischeStijfheid3D(gh, Iph, kh));
          const TwistBubbel3D th = TwistBubbelTermen3D(gh, Iph, kh);
          const std::size_t bh = d3 + static_cast<std::size_t>(h);
          for (std::size_t i = 0; i < d2; ++i) {
            const std::size_t pi = static_cast<std::size_t>(p[h][i / dv]) * dv + i % dv;
            for (std::size_t k = 0; k < d2; ++k)
              M2[pi * c3 + static_cast<std::size_t>(p[h][k / dv]) * dv + k % dv] -= Gh[i * d2 + k];
            M2[pi * c3 + bh] -= th.g[i];
            M2[bh * c3 + pi] -= th.g[i];
          }
          M2[bh * c3 + bh] -= th.G;
        }
        DraaiMidden(M2, c3, as);
        // The element's ends as the mode moves them, with the amplitude of its bubble; the
        // middle node first with the static shape of the halves (y₀ = −K_ii⁻¹·K_ic·x_c)
        // and the element's bubble, 4ξ(1 − ξ): 1 at the middle, a linear twist and a bubble
        // of a quarter on each half.
        const std::vector<double>& xq = *f[q].x;
        std::vector<double> xt(c3, 0.0), xc(c2, 0.0);
        for (std::size_t e = 0; e < 2; ++e)
          for (std::size_t c = 0; c < dv; ++c) {
            const std::size_t i = dv * static_cast<std::size_t>(kC[e] - 1) + c;
            xc[e * dv + c] = xt[2 * e * dv + c] = i < xq.size() ? xq[i] : 0.0;
          }
        const double bC = BubbelVan(tC, xc, lambda);
        xc[d2] = bC;
        std::vector<double> y(nv, 0.0);
        for (std::size_t i = 0; i < nv; ++i)
          for (std::size_t k = 0; k < d3; ++k) y[i] -= K2[vrij[i] * c3 + k] * xt[k];
        if (!LosSpd(Kii, y, nv)) continue;
        for (std::size_t i = 0; i < nv; ++i) xt[vrij[i]] = y[i];
        if (bC != 0.0) {
          xt[dv + 3] += bC;
          for (std::size_t h = 0; h < 2; ++h)
            if (Kb[h] > 0) xt[d3 + h] = bC / 4;
        }
        const double dA = KleineKwadratischeVorm(K2, xt, c3) - KleineKwadratischeVorm(KC, xc, c2);
        const double dB = KleineKwadratischeVorm(M2, xt, c3) - KleineKwadratischeVorm(MC, xc, c2);
        // The middle node and the bubbles free under the geometric stiffness at α: with
        // S = K − α·(−Kg) over them and r = S·x there, the minimum of xᵀ·S·x falls by rᵀ·S⁻¹·r.
        auto bubbelOver = [&](const std::vector<std::size_t>& bel, double& bubbel) {
          const std::size_t nb = bel.size();
          std::vector<double> r(nb, 0.0), S2(nb * nb);
          for (std::size_t i = 0; i < nb; ++i) {
            for (std::size_t k = 0; k < c3; ++k) r[i] += (K2[bel[i] * c3 + k] - lambda * M2[bel[i] * c3 + k]) * xt[k];
            for (std::size_t k = 0; k < nb; ++k)
              S2[i * nb + k] = K2[bel[i] * c3 + bel[k]] - lambda * M2[bel[i] * c3 + bel[k]];
          }
          std::vector<double> z = r;
          if (!LosSpd(S2, z, nb)) return false;
          bubbel = 0;
          for (std::size_t i = 0; i < nb; ++i) bubbel += r[i] * z[i];
          return true;
        };
        // St-Venant torsion under a normal force buckles at G·It·A/Ip on any length: a
        // twist whose stiffness α takes away (to rounding, or more: a factor of a margin
        // above that load) is no better on a finer division.
        const std::size_t t = dv + 3;
        const bool twistBijAlfa = K2[t * c3 + t] - lambda * M2[t * c3 + t] <= 1e-6 * std::fabs(K2[t * c3 + t]);
        double bubbel = 0;
        if (!bubbelOver(metBubbels, bubbel)) {
          // The twist of a half alone, its bubble, at its own factor below α, the rest of
          // the element stable: the twist under a normal force that grows towards one end.
          // With N linear along the element the halves' factors lie a quarter of the
          // element's spread on either side of its own, so the limit at its end lies twice
          // the lower half's fall below the element's factor. (Under a uniform N every
          // twist buckles at the element's factor: no better on a finer division.)
          double halfAlfa = std::numeric_limits<double>::infinity();
          for (std::size_t h = 0; h < 2; ++h) {
            const std::size_t bh = (d3 + h) * (c3 + 1);
            if (Kb[h] > 0 && M2[bh] > 0) halfAlfa = std::min(halfAlfa, K2[bh] / M2[bh]);
          }
          const std::size_t bc = d2 * (c2 + 1);
          const double eigenAlfa = KC[bc] > 0 && MC[bc] > 0 ? KC[bc] / MC[bc] : 0.0;
          const bool groeit = halfAlfa < lambda && eigenAlfa >= halfAlfa;
          if (!(twistBijAlfa || groeit) || !bubbelOver(zonderTwist, bubbel)) {
            // The element buckles between held ends below α: it needs dividing.
            uit->perStaaf[q][b] = std::numeric_limits<double>::infinity();
            continue;
          }
          const double eigen = groeit ? 2 * (eigenAlfa - halfAlfa) / lambda : 0.0;  // the member's own
          if (eigen > 1e-9) {
            const double grens = 2 * halfAlfa - eigenAlfa;
            uit->twist[q][b] = std::max(uit->twist[q][b], eigen);
            twistVal[q] = std::max(twistVal[q], (lambda - grens) / lambda);
          }
        }
        const double dl = bubbel + lambda * dB - dA;  // α taken off, times B
        uit->perStaaf[q][b] += kKnikRestFactor * dl / (lambda * B[q]);
      }
    }
  }
  for (std::size_t q = 0; q < Q; ++q) {
    for (double& v : uit->perStaaf[q]) uit->fout[q] += v, v = std::fabs(v);
    uit->fout[q] = std::fabs(uit->fout[q]) + twistVal[q];
  }
  return uit;
}

/// The end forces of every element of the division `d` of `m` for slot `slot`: those of
/// the copy's static run `rd`, with the difference from the static results `r` at each
/// end of a user member spread linearly along it (a member of one element takes `r`'s).
std::vector<Vec12> KrachtenLangsStaven(const Model& m, const Resultaten3D& r, const KnikDeling3D& d,
                                       const Resultaten3D& rd, int slot) {
  std::vector<Vec12> uit(static_cast<std::size_t>(std::max(d.model.AantalStaven, 0)), Vec12{});
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::vector<int>& el = d.elementen[static_cast<std::size_t>(b - 1)];
    const std::vector<double>& plaats = d.punten[static_cast<std::size_t>(b - 1)].plaats;
    const Vec12 lr = r.EindKrachtenLokaal(slot, b);
    if (el.size() < 2) {
      uit[static_cast<std::size_t>(b - 1)] = lr;
      continue;
    }
    const Vec12 l0 = rd.EindKrachtenLokaal(slot, el.front()), ln = rd.EindKrachtenLokaal(slot, el.back());
    double dI[6], dJ[6];
    for (std::size_t c = 0; c < 6; ++c) dI[c] = l0[c] - lr[c], dJ[c] = lr[6 + c] - ln[6 + c];
    for (std::size_t j = 0; j < el.size(); ++j) {
      const double a = j == 0 ? 0.0 : plaats[j - 1], z = j + 1 == el.size() ? 1.0 : plaats[j];
      Vec12 l = rd.EindKrachtenLokaal(slot, el[j]);
      for (std::size_t c = 0; c < 6; ++c) {
        l[c] -= (1 - a) * dI[c] + a * dJ[c];
        l[6 + c] += (1 - z) * dI[c] + z * dJ[c];
      }
      uit[static_cast<std::size_t>(el[j] - 1)] = l;
    }
  }
  return uit;
}

}  // namespace

namespace {

/// The resultant of the loads of one member on its part from end I to x [L] and its
/// moment about the point x of the axis (local axes), for the forces on the part beyond x
/// (KrachtenUitEvenwicht3D): a point load at x counts (a split leaves it on the first part).
struct DeelLast {
  Vec3 kracht, moment;
};

DeelLast LastTot(const LastKanalen3D& k, double x, double L) {
  DeelLast u;
  const double tol = 1e-9 * L;
  for (std::size_t c = 0; c < 4; ++c) {
    double F = 0, M = 0;  // ∫ q over [0, x] and ∫ (s − x)·q
    for (const LijnSegment& s : k[c].lijn) {
      const double s0 = s.xa, s1 = std::min(s.xb, x);
      if (!(s1 > s0) || !(s.xb > s.xa)) continue;
      auto q = [&s](double t) { return s.qa + (s.qb - s.qa) * (t - s.xa) / (s.xb - s.xa); };
      const double h = s1 - s0, sm = (s0 + s1) / 2, q0 = q(s0), qm = q(sm), q1 = q(s1);
      F += h * (q0 + q1) / 2;
      M += h / 6 * ((s0 - x) * q0 + 4 * (sm - x) * qm + (s1 - x) * q1);  // exact: quadratic
    }
    for (const PuntKracht& p : k[c].punt)
      if (p.a <= x + tol) F += p.P, M += (p.a - x) * p.P;
    switch (c) {
      case KanaalX: u.kracht.x += F; break;
      case KanaalY: u.kracht.y += F, u.moment.z += M; break;  // (a − x)·eₓ × F
      case KanaalZ: u.kracht.z += F, u.moment.y -= M; break;
      default: u.moment.x += F; break;  // torque
    }
  }
  return u;
}

}  // namespace

bool KrachtenUitEvenwicht3D(const Model& m, const Resultaten3D& r, const KnikDeling3D& d, const std::vector<int>& slots,
                            std::vector<std::vector<Vec12>>& uit) {
  // A second-order result bends its members under N: its end forces are no linear
  // equilibrium with the loads.
  if (!r.TweedeOrdeNormaalKracht.empty() || r.BezwijkenBereikt) return false;
  if (m.AantalStaven > r.AantalStaven || r.Geometrie.size() < static_cast<std::size_t>(std::max(m.AantalStaven, 0)))
    return false;
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  const bool exc = Excentriciteiten3DAanwezig(m);
  // A bedded member carries part of its load on the bedding along it.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (d.elementen[static_cast<std::size_t>(b - 1)].size() < 2) continue;
    StaafGegevens3D g;
    if (!LeesStaafGegevens3D(m, b, exc, g) || g.opties.ky > 0 || g.opties.kz > 0) return false;
  }
  const GerealiseerdeLasten3D lasten = RealiseerStaafLasten3D(
      m, [&r](int b) { return StaafLigging(r.Geometrie[static_cast<std::size_t>(b - 1)]); }, BelastingFactor(m));
  const std::vector<std::vector<std::pair<int, double>>> combinaties = LastCombinaties(m);
  std::vector<std::vector<Vec12>> krachten(slots.size(),
                                           std::vector<Vec12>(static_cast<std::size_t>(std::max(d.model.AantalStaven, 0))));
  for (std::size_t q = 0; q < slots.size(); ++q) {
    const int s = slots[q];
    // The slot's loads: a base case of the model or a combination of them (the earthquake
    // case is no static equilibrium of loads).
    std::vector<std::pair<int, double>> gevallen;
    if (s < 0) return false;
    if (s < r.AantalBasisBelastingen) {
      if (s >= m.AantalBasisBelastingen) return false;
      gevallen.push_back({s, 1.0});
    } else {
      const std::size_t c = static_cast<std::size_t>(s - r.AantalBasisBelastingen);
      if (c >= combinaties.size()) return false;
      gevallen = combinaties[c];
      for (const auto& [geval, factor] : gevallen)
        if (geval < 0 || geval >= m.AantalBasisBelastingen) return false;
    }
    std::vector<std::vector<StaafLast3D>> perStaaf(S);
    for (const StaafLast3D& l : CombineerStaafLasten3D(lasten, gevallen))
      if (l.staaf >= 1 && static_cast<std::size_t>(l.staaf) <= S) perStaaf[static_cast<std::size_t>(l.staaf - 1)].push_back(l);
    // The scale of the forces of the slot, for the check of members whose own are small.
    double schaalAlles = 0;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const Vec12 l = r.EindKrachtenLokaal(s, b);
      const double L = r.Geometrie[static_cast<std::size_t>(b - 1)].L;
      for (std::size_t c = 0; c < 12; ++c) schaalAlles = std::max(schaalAlles, std::fabs(l[c]) / (c % 6 < 3 || !(L > 0) ? 1 : L));
    }
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const std::size_t bi = static_cast<std::size_t>(b - 1);
      const std::vector<int>& el = d.elementen[bi];
      const Vec12 lr = r.EindKrachtenLokaal(s, b);
      if (el.size() < 2) {
        krachten[q][static_cast<std::size_t>(el.front() - 1)] = lr;
        continue;
      }
      const double L = r.Geometrie[bi].L;
      if (!(L > 0) || d.punten[bi].plaats.size() + 1 != el.size()) return false;
      const LastKanalen3D k = VerdeelOverKanalen3D(perStaaf[bi], L);
      // The forces on the part beyond x, from those on the member at I: F_I plus the loads
      // before x, their moments about x.
      auto snede = [&](double x) {
        const DeelLast a = LastTot(k, x, L);
        Vec12 u{};
        u[0] = lr[0] + a.kracht.x, u[1] = lr[1] + a.kracht.y, u[2] = lr[2] + a.kracht.z;
        u[3] = lr[3] + a.moment.x;
        u[4] = lr[4] + x * lr[2] + a.moment.y;
        u[5] = lr[5] - x * lr[1] + a.moment.z;
        return u;
      };
      // At J the member's own end forces must follow (−the cut at L): else its forces are
      // not those of a linear copy, which the static run then gives.
      const Vec12 eind = snede(L);
      double schaal = 0, rest = 0;
      double dJ[6];
      for (std::size_t c = 0; c < 6; ++c) {
        const double w = c < 3 ? 1 : 1 / L;
        dJ[c] = lr[6 + c] + eind[c];
        schaal = std::max({schaal, w * std::fabs(lr[c]), w * std::fabs(lr[6 + c])});
        rest = std::max(rest, w * std::fabs(dJ[c]));
      }
      if (rest > 1e-7 * schaal + 1e-10 * schaalAlles) return false;
      // The element forces, the rest at J spread linearly along the member (as a static run
      // of the copy is set to the member's end forces).
      const std::vector<double>& plaats = d.punten[bi].plaats;
      Vec12 begin = lr;
      for (std::size_t j = 0; j < el.size(); ++j) {
        const double z = j + 1 == el.size() ? 1.0 : plaats[j];
        Vec12 l{};
        for (std::size_t c = 0; c < 6; ++c) l[c] = begin[c];
        if (j + 1 == el.size()) {
          for (std::size_t c = 0; c < 6; ++c) l[6 + c] = lr[6 + c];
        } else {
          const Vec12 v = snede(z * L);
          for (std::size_t c = 0; c < 6; ++c) {
            l[6 + c] = -v[c] + z * dJ[c];
            begin[c] = v[c] - z * dJ[c];
          }
        }
        krachten[q][static_cast<std::size_t>(el[j] - 1)] = l;
      }
    }
  }
  uit = std::move(krachten);
  return true;
}

KnikDeling3D DeelStavenKnik3D(const Model& m, const std::vector<int>& delen, bool metLasten) {
  KnikDeling3D d;
  d.model = m;
  Model& k = d.model;
  if (!metLasten) k.AantalBasisBelastingen = 0, k.AantalCombinaties = 0;
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  d.elementen.resize(S);
  d.punten.resize(S);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    d.elementen[i] = {b};
    const int n = i < delen.size() ? delen[i] : 1;
    if (n < 2) continue;
    const double L = KnikDeelLengte(m, b);
    if (!(L > 0)) continue;
    // The member's warping raises its St-Venant stiffness by a factor of its length
    // (WelvingsFactor3D): its elements keep the member's, as a torsion constant raised by
    // it without warping of their own, which their shorter lengths would raise again.
    if (const double w = WelvingsFactorStaaf(m, b, L); w > 1) {
      k.StEig.SE[i][static_cast<std::size_t>(SE3D::It)] *= w;
      if (i < k.StEig.WelvingZijde.size()) k.StEig.WelvingZijde[i] = 'F';
    }
    // Every split takes one element's length off the front of the rest of the member (the
    // last member of the copy, from the new node to node J).
    int rest = b;
    for (int j = 1; j < n; ++j) {
      if (!SplitsStaaf3D(k, rest - 1, L / n)) break;
      rest = k.AantalStaven;
      d.elementen[i].push_back(rest);
      d.punten[i].plaats.push_back(static_cast<double>(j) / n);
      d.punten[i].knopen.push_back(k.AantalKnopen);
    }
  }
  return d;
}

std::vector<int> MinsteKnikDeling3D(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                    const std::vector<double>& alfa) {
  std::vector<int> delen(static_cast<std::size_t>(std::max(m.AantalStaven, 0)), 1);
  const std::vector<std::vector<VeldMomentStaaf3D>> veld = VeldMomentenVanStaven3D(m, slots, r.AantalBasisBelastingen);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::size_t bi = static_cast<std::size_t>(b - 1);
    const double E = SE(m, b, SE3D::E), Iy = SE(m, b, SE3D::Iy), Iz = SE(m, b, SE3D::Iz), L = KnikDeelLengte(m, b);
    const double I = std::min(Iy, Iz);
    if (!(E > 0) || !(I > 0) || !(L > 0) || b > r.AantalStaven) continue;
    // St-Venant torsion with the member's warping, as its elements take it.
    const double GIt = SE(m, b, SE3D::G) * SE(m, b, SE3D::It) * WelvingsFactorStaaf(m, b, L);
    double druk = 0;  // the largest α·(1 + margin)·compression over the slots
    double kip = 0;   // the largest α·(1 + margin)·|M|/√(E·I⊥·G·It) over the slots and the member
    for (std::size_t q = 0; q < slots.size() && q < alfa.size(); ++q) {
      if (!(alfa[q] > 0)) continue;
      const Vec12 l = r.EindKrachtenLokaal(slots[q], b);
      const double a = alfa[q] * (1 + kKnikDelingMarge);
      druk = std::max(druk, a * std::max({0.0, l[0], -l[6]}));
      if (!(GIt > 0)) continue;
      // The moment about y bends the member out of its plane about z as it twists
      // (lateral-torsional buckling), the moment about z about y.
      const VeldMomentStaaf3D* v = q < veld.size() && bi < veld[q].size() ? &veld[q][bi] : nullptr;
      double My = 0, Mz = 0;
      for (int p = 0; p <= kVeldMomentPunten; ++p) {
        const double xi = static_cast<double>(p) / kVeldMomentPunten;
        const std::size_t pi = static_cast<std::size_t>(p);
        My = std::max(My, std::fabs(-l[RY] * (1 - xi) + l[6 + RY] * xi + (v ? v->My[pi] : 0.0)));
        Mz = std::max(Mz, std::fabs(-l[RZ] * (1 - xi) + l[6 + RZ] * xi + (v ? v->Mz[pi] : 0.0)));
      }
      if (Iz > 0) kip = std::max(kip, a * My / std::sqrt(E * Iz * GIt));
      if (Iy > 0) kip = std::max(kip, a * Mz / std::sqrt(E * Iy * GIt));
    }
    // A member whose own lateral-torsional mode lies far below the factor (a beam whose
    // normal force is small) needs no more than a few half-waves of it: under its largest
    // moment throughout and on fork supports it buckles at k·L = π.
    kip = std::min(kip, kKipHalveGolven * std::numbers::pi * (1 + kKnikDelingMarge) / L);
    const double n = std::max(L * std::sqrt(druk / (E * I)) / kGrootsteKh, L * kip / kGrootsteKhKip);
    if (n > 1) delen[bi] = static_cast<int>(std::min<double>(kMaxKnikDelen, std::ceil(n)));
  }
  return delen;
}

VerdeeldeKnik3D BepaalKnikfactorenVerdeeld3D(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                             const RekenOpties& opties, Shell& shell, KnikOpties ko) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0)), Q = slots.size();
  ko.vormKnopen = m.AantalKnopen;
  ko.marge = kKnikDelingMarge;
  ko.twistBubbels = true;
  VerdeeldeKnik3D uit;
  std::vector<int> delen(S, 1);
  // The division solved last: its copy (none: the model as entered), the copy's static
  // results, the forces along it and the factors.
  std::unique_ptr<KnikDeling3D> deling;
  KnikVerdeling huidig;
  // The factor of slot index q on the division `huidig`: its element forces and the
  // moments of its elements' span loads. The Lanczos of a finer division starts from the
  // modes of the one before (its factor's and its margin's), carried over to its nodes,
  // and from the lowest factor that their estimates allow on it (`onder`, per slot index).
  // Each analysis finds the factors alone; the margin of a division is searched only when
  // every factor's own estimate lies within the tolerance on it (the division would be
  // final but for the modes of its margin), on the same analysis, kept for that.
  std::vector<double> onder(Q, 0.0);
  std::unique_ptr<KopieShell> levendShell;
  std::unique_ptr<Resultaten3D> levendStatisch;
  std::unique_ptr<KnikAnalyse3D> levend;
  bool margeGezocht = false;
  auto factorVan = [&huidig, &m, &onder](const KnikAnalyse3D& a, std::size_t q, const KnikVerdeling* oud,
                                         const KnikFactor3D* oudF, const KnikDeling3D* nieuw) {
    const std::vector<Vec12>& k = huidig.krachten[q];
    const std::vector<VeldMomenten3D>& v = huidig.veld[q];
    KnikStart begin;
    begin.marge = false;
    if (oud && oudF && nieuw && oudF->factor > 0) {
      begin.vormen.push_back(VormOpDeling(m, oud->punten, oudF->knopen, nieuw->punten, nieuw->model.AantalKnopen, 6));
      for (const auto& [alfa, x] : oudF->marge)
        begin.vormen.push_back(VormOpDeling(m, oud->punten, x, nieuw->punten, nieuw->model.AantalKnopen, 6));
      begin.onder = onder[q];
      begin.boven = oudF->factor;
    }
    return a.Bepaal([&k](int staaf) { return k[static_cast<std::size_t>(staaf - 1)]; },
                    [&v](int staaf) { return v[static_cast<std::size_t>(staaf - 1)]; }, begin);
  };
  // `oud`, `oudF`: the division solved before and its factors (none: no start).
  auto analyse = [&](const KnikVerdeling* oud = nullptr, const std::vector<KnikFactor3D>* oudF = nullptr) {
    levend.reset();
    levendStatisch.reset();
    levendShell.reset();
    margeGezocht = false;
    huidig = KnikVerdeling{};
    const int grootste = delen.empty() ? 1 : *std::max_element(delen.begin(), delen.end());
    uit.grootsteDeling = grootste;
    ++uit.analyses;
    std::vector<KnikFactor3D> f(Q);
    if (grootste <= 1) {
      deling.reset();
      huidig.model = &m;
      huidig.elementen.resize(S);
      for (std::size_t b = 0; b < S; ++b) huidig.elementen[b] = {static_cast<int>(b) + 1};
      huidig.punten.resize(S);
      levend = std::make_unique<KnikAnalyse3D>(m, opties, shell, ko, &r);
      const KnikAnalyse3D& a = *levend;
      huidig.veld = VeldVan(m, slots, r.AantalBasisBelastingen);
      for (std::size_t q = 0; q < Q; ++q) {
        huidig.krachten.push_back(std::vector<Vec12>(S));
        for (int b = 1; b <= m.AantalStaven; ++b)
          huidig.krachten[q][static_cast<std::size_t>(b - 1)] = r.EindKrachtenLokaal(slots[q], b);
        f[q] = factorVan(a, q, nullptr, nullptr, nullptr);
      }
      return f;
    }
    meld.Regel(meld.T(9322) + std::to_string(grootste));
    deling = std::make_unique<KnikDeling3D>(DeelStavenKnik3D(m, delen));
    // The forces along the members by equilibrium from the static results given, or where
    // those cannot give them (bedding, a second-order run) from the copy's static run, quiet.
    levendStatisch = std::make_unique<Resultaten3D>();
    Resultaten3D& rd = *levendStatisch;
    const bool evenwicht = KrachtenUitEvenwicht3D(m, r, *deling, slots, huidig.krachten);
    if (!evenwicht) {
      RekenOpties stil = opties;
      stil.Form42Tonen = false;
      stil.GeluidBoodschap = false;
      StilleShell stilleShell;
      if (!BerekenConstructie3D(deling->model, stil, stilleShell, rd)) {
        // The model's own run went through: the copy's fails for its size.
        if (meld.Afgebroken()) throw EigenAfgebroken();
        throw KnikFout(meld.T(563));
      }
      for (std::size_t q = 0; q < Q; ++q) huidig.krachten.push_back(KrachtenLangsStaven(m, r, *deling, rd, slots[q]));
    }
    huidig.model = &deling->model;
    huidig.elementen = deling->elementen;
    huidig.punten = deling->punten;
    levendShell = std::make_unique<KopieShell>(shell);
    levend = std::make_unique<KnikAnalyse3D>(deling->model, opties, *levendShell, ko, evenwicht ? nullptr : &rd);
    const KnikAnalyse3D& a = *levend;
    huidig.veld = VeldVan(deling->model, slots, r.AantalBasisBelastingen);
    for (std::size_t q = 0; q < Q; ++q)
      f[q] = factorVan(a, q, oud, oudF && q < oudF->size() ? &(*oudF)[q] : nullptr, deling.get());
    return f;
  };
  // The margin of the division solved last, on its analysis, from each factor's mode and on
  // the factor of K + σ·Kg just below it (K's own where the analysis holds a static run's
  // factor, which it gives back unshifted); the factor and its mode stay as found; a margin
  // that the solver cannot fill stays short.
  auto zoekMarge = [&](std::vector<KnikFactor3D>& f) {
    for (std::size_t q = 0; q < Q; ++q) {
      if (!(f[q].factor > 0)) continue;
      const std::vector<Vec12>& k = huidig.krachten[q];
      const std::vector<VeldMomenten3D>& v = huidig.veld[q];
      KnikStart begin;
      begin.vormen.push_back(f[q].knopen);
      begin.bekend = f[q].factor;
      if (!levend->FactorOvergenomen()) begin.onder = f[q].factor * (1 - kKnikMargeOnder);
      KnikFactor3D g = levend->Bepaal([&k](int staaf) { return k[static_cast<std::size_t>(staaf - 1)]; },
                                      [&v](int staaf) { return v[static_cast<std::size_t>(staaf - 1)]; }, begin);
      f[q].marge = std::move(g.marge);
    }
    margeGezocht = true;
  };
  // The division that the last estimate planned stands without one of its own (the slots
  // that had a factor then: a slot that has one now only is estimated).
  bool zonderSchatting = false;
  std::vector<bool> hadFactor(Q, false);
  // 1. One element per member.
  std::vector<KnikFactor3D> f = analyse();
  for (;;) {
    std::vector<double> alfa(Q);
    bool iets = false;
    for (std::size_t q = 0; q < Q; ++q) alfa[q] = f[q].factor, iets = iets || f[q].factor > 0;
    if (!iets) break;  // no case has a factor
    for (std::size_t q = 0; q < Q; ++q) zonderSchatting = zonderSchatting && (f[q].factor > 0) == hadFactor[q];
    if (zonderSchatting) break;
    ++uit.schattingen;
    // 2. The estimates of every slot's factor and of the factors within its margin;
    //    3. the elements short enough.
    std::vector<KnikModus> modes;
    std::vector<std::size_t> eerste(Q, 0);  // [slot index] its factor's place in `modes`
    for (std::size_t q = 0; q < Q; ++q) {
      if (!(f[q].factor > 0)) continue;
      eerste[q] = modes.size();
      modes.push_back({f[q].factor, &f[q].knopen, q});
      for (const auto& [a, x] : f[q].marge) modes.push_back({a, &x, q});
    }
    std::unique_ptr<Schatting> schatting;
    try {
      schatting = SchatKnikFout(m, r, slots, huidig, modes, opties);
    } catch (const std::bad_alloc&) {
    }
    if (!schatting) {
      // The doubled division does not fit (its static run failed): the division stands.
      uit.geconvergeerd = false;
      meld.Regel(meld.T(9323));
      break;
    }
    std::vector<int> nodig = MinsteKnikDeling3D(m, r, slots, alfa);
    std::vector<int> heeft(S);
    for (std::size_t b = 0; b < S; ++b) {
      heeft[b] = static_cast<int>(huidig.elementen[b].size());
      if (heeft[b] < delen[b]) nodig[b] = heeft[b];  // a member that would not split keeps what it has
    }
    // 4. Done, or the division that the estimates ask: a factor of the margin counts when
    //    by its own estimate it could come down below its slot's factor.
    //    A mode whose estimate lies for more than the tolerance in members that have
    //    their most elements already cannot converge by dividing the others: when every
    //    mode that holds the division back is such a mode, and step 3 asks nothing more,
    //    the division stops short.
    bool klaar = true, verder = false;
    std::vector<double> perStaaf(S, 0.0), twistStaaf(S, 0.0);
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const std::size_t q = modes[i].slot;
      bool houdtTegen = true;
      if (i == eerste[q]) {
        houdtTegen = schatting->fout[i] > kKnikDelingTolerantie;
      } else {
        if (modes[i].alfa * (1 - schatting->fout[i]) >= f[q].factor * (1 - 2 * kKnikDelingTolerantie)) continue;
      }
      double vol = 0, volTwist = 0;  // the part of the estimate in members at their limit
      for (std::size_t b = 0; b < S; ++b) {
        perStaaf[b] = std::max(perStaaf[b], schatting->perStaaf[i][b]);
        twistStaaf[b] = std::max(twistStaaf[b], schatting->twist[i][b]);
        if (heeft[b] >= kMaxKnikDelen) vol += schatting->perStaaf[i][b], volTwist = std::max(volTwist, schatting->twist[i][b]);
      }
      vol += volTwist;
      if (!houdtTegen) continue;
      klaar = false;
      verder = verder || vol <= kKnikDelingTolerantie;
    }
    for (std::size_t b = 0; b < S; ++b)
      if (heeft[b] < nodig[b]) klaar = false, verder = true;
    if (klaar && !margeGezocht) {
      // Every factor within the tolerance: this division's margin, and the estimate again
      // with its modes (one of them may still ask for a finer division).
      zoekMarge(f);
      continue;
    }
    if (klaar) break;
    // The lowest factor that the estimates allow on a finer division: every mode of the
    // slot less twice its estimate (at least 2 %); none where an estimate is a quarter or
    // more (the error then need not fall as estimated: the one element of a member may
    // not show its mode at all).
    std::vector<bool> ruw(Q, false);
    for (std::size_t q = 0; q < Q; ++q) onder[q] = 0;
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const std::size_t q = modes[i].slot;
      const double fout = schatting->fout[i];
      if (!(fout < kKnikOnderMax)) ruw[q] = true;
      const double a = modes[i].alfa * (1 - std::max(2 * fout, kKnikOnderMin));
      onder[q] = onder[q] > 0 ? std::min(onder[q], a) : a;
    }
    for (std::size_t q = 0; q < Q; ++q)
      if (ruw[q] || !(onder[q] > 0)) onder[q] = 0;
    // A member with an element that buckles on its own below a factor: its elements halved.
    std::vector<int> verdubbeld(S, 0);
    for (std::size_t b = 0; b < S; ++b)
      if (!std::isfinite(perStaaf[b])) verdubbeld[b] = 2 * heeft[b], perStaaf[b] = 0;
    std::vector<int> nieuw = PlanDeling(perStaaf, heeft, kKnikDelingTolerantie / 2, kKnikPlanMacht, kMaxKnikDelen);
    // A member whose most compressed element twists on its own: elements short enough
    // that its twist, falling with their length, comes within a quarter of the tolerance
    // (its fall is known; the rest of the estimate is planned to half of it).
    bool metTwist = false;
    for (std::size_t b = 0; b < S; ++b) {
      if (!(twistStaaf[b] > 0)) continue;
      metTwist = true;
      const double n = std::ceil(heeft[b] * twistStaaf[b] / (kKnikDelingTolerantie / 4));
      nieuw[b] = std::max(nieuw[b], static_cast<int>(std::min<double>(kMaxKnikDelen, n)));
    }
    bool meer = false;
    for (std::size_t b = 0; b < S; ++b) {
      nieuw[b] = std::min(kMaxKnikDelen, std::max(nieuw[b], verdubbeld[b]));
      if (heeft[b] < delen[b]) nieuw[b] = delen[b];
      nieuw[b] = std::max({nieuw[b], nodig[b], delen[b]});
      meer = meer || nieuw[b] > delen[b];
    }
    if (!meer || !verder || uit.analyses >= kMaxAnalyses) {
      uit.geconvergeerd = false;
      meld.Regel(meld.T(9323));
      break;
    }
    // The division planned needs no estimate of its own when the division it is planned
    // from had every element short enough (step 3) and its estimate lies where the error
    // falls as planned (every factor's within kKnikVoorspelBereik,
    // no element that buckles on its own below it) and, even with the slowest fall, every
    // slot's factor comes within the tolerance on it, no factor of a margin could by its
    // present estimate come down below its slot's factor raised by that one's, and every
    // element is short enough up to twice the margin above that factor.
    // The division it was planned from must show every mode of the margin already (step 3
    // met there): a mode that its elements could not show may come out lower on the new one
    // (a pinned column as one element buckles in its torsional mode).
    bool zeker = margeGezocht && !metTwist;  // the margin's modes estimated; no twist that falls slowly
    for (std::size_t b = 0; b < S && zeker; ++b) zeker = heeft[b] >= nodig[b];
    std::vector<double> alfaHoog(Q, 0.0);
    for (std::size_t i = 0; i < modes.size() && zeker; ++i) {
      const std::size_t q = modes[i].slot;
      double som = 0;
      for (std::size_t b = 0; b < S; ++b) som += schatting->perStaaf[i][b];
      if (!(som <= kKnikVoorspelBereik)) {
        zeker = false;
      } else if (i == eerste[q]) {
        alfaHoog[q] = f[q].factor * (1 + som) * (1 + kKnikDelingMarge);
        zeker = RestNaDeling(schatting->perStaaf[i], heeft, nieuw, kKnikTraagsteMacht) <= kKnikDelingTolerantie;
      } else {
        zeker = modes[i].alfa * (1 - som) >= alfaHoog[q] / (1 + kKnikDelingMarge) * (1 - 2 * kKnikDelingTolerantie);
      }
    }
    if (zeker) {
      const std::vector<int> kort = MinsteKnikDeling3D(m, r, slots, alfaHoog);
      for (std::size_t b = 0; b < S && zeker; ++b) zeker = heeft[b] < delen[b] || nieuw[b] >= kort[b];
    }
    // A division that does not fit in memory leaves the last one standing, unconverged.
    std::vector<int> vorigeDelen = delen;
    std::unique_ptr<KnikDeling3D> vorigeDeling = std::move(deling);
    KnikVerdeling vorige = std::move(huidig);
    const int vorigeGrootste = uit.grootsteDeling;
    delen = std::move(nieuw);
    bool tekort = false;
    try {
      f = analyse(&vorige, &f);
    } catch (const KnikFout& e) {
      if (std::string(e.what()) != meld.T(563)) throw;
      tekort = true;
    } catch (const std::bad_alloc&) {
      tekort = true;
    }
    if (tekort) {
      delen = std::move(vorigeDelen);
      deling = std::move(vorigeDeling);
      huidig = std::move(vorige);
      uit.grootsteDeling = vorigeGrootste;
      uit.geconvergeerd = false;
      meld.Regel(meld.T(9323));
      break;
    }
    zonderSchatting = zeker;
    for (std::size_t q = 0; q < Q; ++q) hadFactor[q] = alfa[q] > 0;
  }
  // The modes at the user's nodes (`vorm`, scaled there) and at the inner points.
  const std::size_t eigen = 6 * static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  for (KnikFactor3D& k : f) {
    k.marge.clear();
    if (k.knopen.size() > eigen) {
      k.knopen.erase(k.knopen.begin(), k.knopen.begin() + static_cast<std::ptrdiff_t>(eigen));
    } else {
      k.knopen.clear();
    }
  }
  uit.factoren = std::move(f);
  uit.punten = std::move(huidig.punten);
  return uit;
}
