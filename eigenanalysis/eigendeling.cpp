#include "eigenanalysis/eigendeling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "dynamics/vormopdeling.h"
#include "geometry/staafgeometrie.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "numerics/delingsplan.h"
#include "numerics/kleinstelsel.h"
#include "solver2d/berekening2d.h"
#include "solver2d/staafsplitsen2d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/staafsplitsen3d.h"

namespace {

/// The most elements into which one bar is divided.
constexpr int kMaxDelen = 256;

/// The error of a division from what halving its elements takes off: at least a fourfold
/// fall (linear axial and twist shapes) leaves a third of the step.
constexpr double kRestFactor = 4.0 / 3.0;

/// The power of the element length with which a bar's error is taken to fall when the
/// division is planned: bending falls with the fourth ((k·h)⁴/1440), axial and twisting
/// motion with the second. The plan is always estimated again unless its estimate allows
/// the slowest fall (step 4), so a mode that falls slower than planned gets another round.
/// Planned with the third power, the regular frames of 2.4 k and 18 k equations (one
/// element per bar estimated at 4·10⁻³–8·10⁻³ and 10⁻⁴–1.5·10⁻³) were divided into up
/// to 14 and 7 elements and came out at 3·10⁻⁶ and 6·10⁻⁶, where 2.5·10⁻⁵ was planned;
/// with the fourth at 1.2·10⁻⁵ and 1.7·10⁻⁵ on 7 and 4 elements (half the equations).
/// Each mode is held to the aim on its own (PlanDelingPerMode): the largest error of each
/// bar over the modes, summed, put those frames at 1.2·10⁻⁵ and 1.7·10⁻⁵; mode by mode
/// they come out at 3.3·10⁻⁵ and 2.5·10⁻⁵ on three quarters and four fifths of the
/// equations (2.5·10⁻⁵ planned for both: at 18 k the fourth power predicts the estimates
/// within 2 %, at 2.4 k one of 4·10⁻³ comes out a third above its prediction, which is why
/// the plan keeps half the tolerance: with 0.85 of it that frame needed another round).
constexpr double kPlanMacht = 4;

/// The slowest fall of an element's error with its length (linear axial and twist shapes).
constexpr double kTraagsteMacht = 2;

/// The largest estimate of a mode from which the division planned is taken to bring the
/// error as planned, so that the analysis on it needs no estimate of its own, the
/// estimate's parts each falling at its own rate: the linear shapes' with the square of the
/// element length (from a coarser element faster: the terms beyond (k·h)²/24 are of the
/// same sign), bending's with the fourth (a cubic element with consistent mass; a bar that
/// bends otherwise with the square too) times kBuigZekerheid. Beams of cubic elements
/// (hinged, clamped, cantilevered, with an end mass and spring; modes 1 to 8; 1 to 10
/// elements halved, then divided 2 to 6 times more finely) showed the error of the finer
/// division at most 1.32 times the fourth power's prediction from an estimate within
/// 5·10⁻³ (the worst a cantilever of one element with an end mass and spring), 1.48
/// times it from 5.7·10⁻³ (a plain cantilever of one element), and up to 2.1 and 2.7 times
/// it from estimates up to 10⁻² and 2·10⁻². Consistent mass only (a division with lumped
/// mass is always estimated on its own); with lumped mass the estimates within which the
/// division is planned with the square.
constexpr double kVoorspelBereikGesplitst = 5e-3;
constexpr double kBuigZekerheid = 1.5;

bool IsDrieD(const Model& m) { return m.ProgrammaModus != "Kalvo2D"; }

/// Whether bar b's bending error falls with the fourth power of its element length: a
/// cubic element with consistent mass, no shear deformation and (2D) a prismatic section.
bool BuigtAlsKubisch(const Model& m, int b, bool geconcentreerd) {
  if (geconcentreerd) return false;
  if (IsDrieD(m))
    return !(m.DwarskrachtVervorming3D && (SE(m, b, SE3D::KappaY) > 0 || SE(m, b, SE3D::KappaZ) > 0));
  return IsPrismatisch(m, b) && !(SE(m, b, SE2D::Vormfactor) > 0);
}

std::unique_ptr<StijfheidsStelsel> StelselVan(const Model& m, const RekenOpties& opties, Shell& shell) {
  return IsDrieD(m) ? BouwStijfheidsStelsel3D(m, opties, shell) : BouwStijfheidsStelsel2D(m, opties, shell);
}

/// The length of bar b between its end points as a split measures it.
double DeelLengte(const Model& m, int b) {
  if (IsDrieD(m)) return StaafEindenEnLengte3D(m, b, Excentriciteit::Met).Lengte;
  return StaafEindenEnLengte2D(m, b, Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder)
      .Lengte;
}

/// The wave numbers times the length of bar b at ω [rad/s]: bending of the weaker plane
/// ((ω²·ρA·L⁴/EI)^¼; the thinner end of a tapered 2D bar), axial (ω·L·√(ρ/E)) and, in 3D
/// with a polar moment and consistent mass, twisting (ω·L·√(ρ·Ip/(G·It)));
/// 0 where the bar has no mass or no stiffness for it.
struct GolfGetallen {
  double buiging = 0, axiaal = 0, torsie = 0;
};
GolfGetallen GolfGetallenVan(const Model& m, int b, double omega, bool geconcentreerd, const DynamicaEenheden& eh) {
  GolfGetallen k;
  const bool drieD = IsDrieD(m);
  const double E = drieD ? SE(m, b, SE3D::E) : SE(m, b, SE2D::E);
  const double rho = drieD ? SE(m, b, SE3D::Dichtheid) : SE(m, b, SE2D::Dichtheid);
  const double L = DeelLengte(m, b);
  if (!(E > 0) || !(rho > 0) || !(L > 0)) return k;
  double AdoorI;
  if (drieD) {
    const double A = SE(m, b, SE3D::A), I = std::min(SE(m, b, SE3D::Iy), SE(m, b, SE3D::Iz));
    AdoorI = I > 0 ? A / I : 0.0;
  } else if (IsPrismatisch(m, b)) {
    const double A = SE(m, b, SE2D::A), I = SE(m, b, SE2D::I);
    AdoorI = I > 0 ? A / I : 0.0;
  } else {
    const double h = std::min(SE(m, b, SE2D::HoogteI), SE(m, b, SE2D::HoogteJ));
    AdoorI = h > 0 ? 12 / (h * h) : 0.0;
  }
  // ρ in the model's mass figure over the stiffness in F/L²: (L·lengte)⁴/(kracht·massaDeler).
  const double f = std::pow(eh.lengte, 4) / (eh.massaDeler * eh.kracht);
  const double w2 = omega * omega;
  if (AdoorI > 0) k.buiging = std::pow(w2 * rho * AdoorI * std::pow(L, 4) * f / E, 0.25);
  k.axiaal = std::sqrt(w2 * rho * L * L * f / E);
  if (drieD && !geconcentreerd) {
    const double G = SE(m, b, SE3D::G), It = SE(m, b, SE3D::It), Ip = SE(m, b, SE3D::Ipolar);
    if (G > 0 && It > 0 && Ip > 0) k.torsie = std::sqrt(w2 * rho * Ip * L * L * f / (G * It));
  }
  return k;
}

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

/// Mode `mode` (1-based) of `r` in the axes of the nodes of `s` (2D roll supports at an
/// angle turned back), indexed d·(node − 1) + c.
std::vector<double> VormInKnoopAssen(const EigenResultaten& r, const StijfheidsStelsel& s, int mode) {
  std::vector<double> x = r.Vormen[static_cast<std::size_t>(mode - 1)];
  VormNaarKnoopAssen(x, s);
  return x;
}

/// xᵀ·M·x over the mass of `r` (node axes).
double MassaVorm(const EigenResultaten& r, const std::vector<double>& x) {
  double B = 0;
  for (std::size_t i = 0; i < r.Massa.size() && i < x.size(); ++i)
    for (const auto& [j, v] : r.Massa[i])
      if (static_cast<std::size_t>(j) < x.size()) B += (static_cast<std::size_t>(j) == i ? 1.0 : 2.0) * v * x[i] * x[static_cast<std::size_t>(j)];
  return B;
}

}  // namespace

EigenDeling DeelStavenEigen(const Model& m, const std::vector<int>& delen) {
  EigenDeling d;
  d.AantalKnopen = m.AantalKnopen;
  d.AantalStaven = m.AantalStaven;
  d.model = m;
  Model& k = d.model;
  // The loads take no part in a frequency analysis: the splits need not divide them.
  k.AantalBasisBelastingen = 0;
  const bool drieD = IsDrieD(m);
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  d.elementen.resize(S);
  d.punten.resize(S);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    d.elementen[i] = {b};
    const int n = i < delen.size() ? delen[i] : 1;
    if (n < 2) continue;
    const double L = DeelLengte(m, b);
    if (!(L > 0)) continue;
    // Every split takes one element's length off the front of the rest of the bar (the
    // last bar of the copy, from the new node to node J).
    int rest = b;
    for (int j = 1; j < n; ++j) {
      if (!(drieD ? SplitsStaaf3D(k, rest - 1, L / n) : SplitsStaaf2D(k, rest - 1, L / n))) break;
      rest = k.AantalStaven;
      d.elementen[i].push_back(rest);
      d.punten[i].plaats.push_back(static_cast<double>(j) / n);
      d.punten[i].knopen.push_back(k.AantalKnopen);
    }
  }
  return d;
}

std::vector<int> MinsteDeling(const Model& m, double omega, bool geconcentreerd) {
  const DynamicaEenheden eh = DynamicaEenhedenVan(m);
  // The largest k·h within the margin's error: (k·h)⁴/1440 for a cubic element bending,
  // (k·h)²/24 for a linear one stretching or twisting.
  const double kBuiging = std::pow(1440 * kEigenDelingMarge, 0.25), kLineair = std::sqrt(24 * kEigenDelingMarge);
  std::vector<int> delen(static_cast<std::size_t>(std::max(m.AantalStaven, 0)), 1);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const GolfGetallen k = GolfGetallenVan(m, b, omega, geconcentreerd, eh);
    const double n = std::max({k.buiging / kBuiging, k.axiaal / kLineair, k.torsie / kLineair});
    if (n > 1) delen[static_cast<std::size_t>(b - 1)] = static_cast<int>(std::min<double>(kMaxDelen, std::ceil(n)));
  }
  return delen;
}

int NEMaxfreqVerdeeld(const Model& m, bool geconcentreerd) {
  const bool drieD = IsDrieD(m);
  long long aantal = NEMaxfreq(m, geconcentreerd);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const double rho = drieD ? SE(m, b, SE3D::Dichtheid) : SE(m, b, SE2D::Dichtheid);
    if (!(rho > 0) || !(DeelLengte(m, b) > 0)) continue;
    const int perPunt = !drieD ? (geconcentreerd ? 2 : 3)
                               : geconcentreerd ? 3 : SE(m, b, SE3D::Ipolar) > 0 ? 6 : 5;
    aantal += static_cast<long long>(kMaxDelen - 1) * perPunt;
  }
  return static_cast<int>(std::min<long long>(aantal, std::numeric_limits<int>::max()));
}

std::unique_ptr<EigenFoutSchatting> SchatEigenFout(const Model& m, const EigenDeling& d, const StijfheidsStelsel& s,
                                                   const EigenResultaten& r, const std::vector<int>& modes,
                                                   const RekenOpties& opties, Shell& shell) {
  const std::size_t S = d.elementen.size();
  // 1. The doubled division: every element of `d` split in its middle, a split of the
  //    division itself (whose nodes keep their numbers), one split per element. Its own
  //    node order plays no part (only its element matrices are used).
  const EigenDeling fijn =
      DeelStavenEigen(d.model, std::vector<int>(static_cast<std::size_t>(std::max(d.model.AantalStaven, 0)), 2));
  RekenOpties zonderHernummering = opties;
  zonderHernummering.KnoopHernummeringGewenst = false;
  const std::unique_ptr<StijfheidsStelsel> s2 = StelselVan(fijn.model, zonderHernummering, shell);
  if (!s2) return nullptr;
  // 2. Per mode and element the Rayleigh quotient with the element's middle node added,
  //    every mode of an element at once: the modes side by side, component by component.
  const DynamicaEenheden eh = DynamicaEenhedenVan(m);
  const double kSchaal = eh.Stijfheid();
  const bool lumped = r.geconcentreerd;
  const std::size_t dv = static_cast<std::size_t>(s.vrijheden), d2 = 2 * dv, d3 = 3 * dv;
  const std::size_t Q = modes.size();
  auto uit = std::make_unique<EigenFoutSchatting>();
  uit->fout.assign(Q, 0.0);
  uit->perStaaf.assign(Q, std::vector<double>(S, 0.0));
  uit->perStaafLineair.assign(Q, std::vector<double>(S, 0.0));
  std::vector<double> lambda(Q), B(Q);
  // [component · Q + mode] the modes in the node axes of `d`.
  std::size_t componenten = 0;
  for (std::size_t q = 0; q < Q; ++q) componenten = std::max(componenten, r.Vormen[static_cast<std::size_t>(modes[q] - 1)].size());
  std::vector<double> X(componenten * Q, 0.0);
  for (std::size_t q = 0; q < Q; ++q) {
    const std::vector<double> x = VormInKnoopAssen(r, s, modes[q]);
    lambda[q] = r.Omega(modes[q]) * r.Omega(modes[q]);
    B[q] = MassaVorm(r, x);
    for (std::size_t i = 0; i < x.size(); ++i) X[i * Q + q] = x[i];
  }
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const EigenElementen &grof = s.Elementen(), &fijner = s2->Elementen();
  // Lumped mass: the error of a division is what its lumped mass takes from the consistent
  // mass of the same elements (without the rotary mass of twist, which the lumped mass has
  // not either: both converge to the same frequencies), plus the error of that consistent
  // mass. The first is measured as it is, not from a split: a split does not show a motion
  // that the nodes of the halves do not make (a bar of one element bending in an S between
  // ends that turn alike hides the mass of its two lobes from a lumped mass on any number
  // of halves). Per bar to the first order: the Rayleigh quotient of the mode with the
  // consistent mass lowers ω² by the factor B/(B + ΔB), the frequency by ΔB/(2B), ΔB the
  // sum over the bar's elements of xᵀ·(M_consistent − M_lumped)·x. The second from
  // splitting the elements, as for consistent mass, on the consistent mass with the
  // frequency and mass of that Rayleigh quotient.
  std::vector<std::vector<double>> verschil;  // [mode][bar − 1]: ΔB, then ΔB/(2B)
  if (lumped) {
    verschil.assign(Q, std::vector<double>(S, 0.0));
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
            for (std::size_t q = 0; q < Q; ++q) einden[(k * dv + c) * Q + q] = i < componenten ? X[i * Q + q] : 0.0;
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
      if (!(B[q] > 0) || !(B[q] + erbij > 0)) {
        std::fill(verschil[q].begin(), verschil[q].end(), 0.0);
        continue;
      }
      for (double& v : verschil[q]) v /= 2 * B[q];
      lambda[q] *= B[q] / (B[q] + erbij);
      B[q] += erbij;
    }
  }
  std::vector<double> Kh(d2 * d2), K2(d3 * d3), M2(d3 * d3), KC(d2 * d2);
  // The work of each element, kept from one to the next: the element's three nodes'
  // motion XT (d3 × Q), its ends' XC (d2 × Q), K2·XT, M2·XT, KC·XC, MC·XC and the middle
  // node's static shape Y (nv × Q).
  std::vector<double> Kii, S2, z, g, XT(d3 * Q), XC(d2 * Q), KX(d3 * Q), MX(d3 * Q), KCX(d2 * Q), MCX(d2 * Q), Y;
  std::vector<double> dA(Q), dB(Q);
  // The middle node's directions along the element and about it over its free components
  // (nv × r, r ≤ 2), and the bubble on them alone.
  std::vector<double> T, Sr, gr;
  for (std::size_t b = 0; b < S; ++b) {
    if (meld.Afgebroken()) return nullptr;
    const std::vector<int>& elementen = d.elementen[b];
    // A bar with an element that did not split is left out.
    bool gesplitst = true;
    for (const int e : elementen)
      gesplitst = gesplitst && static_cast<std::size_t>(e - 1) < fijn.elementen.size() &&
                  fijn.elementen[static_cast<std::size_t>(e - 1)].size() == 2;
    if (!gesplitst) continue;
    for (std::size_t j = 0; j < elementen.size(); ++j) {
      const std::size_t eC = static_cast<std::size_t>(elementen[j] - 1);
      const std::size_t e1 = static_cast<std::size_t>(fijn.elementen[eC][0] - 1);
      const std::size_t e2 = static_cast<std::size_t>(fijn.elementen[eC][1] - 1);
      if (!grof.DoetMee(eC) || !fijner.DoetMee(e1) || !fijner.DoetMee(e2)) continue;
      const std::array<int, 2> kC = grof.Knopen(eC);
      const int midden = fijn.punten[eC].knopen[0];
      // The three nodes: the coarse element's I (0), the middle (1), its J (2).
      auto plaats = [&](int knoop) -> int { return knoop == midden ? 1 : knoop == kC[0] ? 0 : knoop == kC[1] ? 2 : -1; };
      std::fill(K2.begin(), K2.end(), 0.0);
      std::fill(M2.begin(), M2.end(), 0.0);
      bool past = kC[0] != kC[1];
      for (const std::size_t e : {e1, e2}) {
        const std::array<int, 2> kn = fijner.Knopen(e);
        const int p[2] = {plaats(kn[0]), plaats(kn[1])};
        if (p[0] < 0 || p[1] < 0 || p[0] == p[1]) {
          past = false;
          break;
        }
        fijner.Matrices(e, Kh.data(), nullptr);
        const std::vector<double> Mh = ElementMassa(*s2, e, false, eh, !lumped);
        for (std::size_t i = 0; i < d2; ++i)
          for (std::size_t k = 0; k < d2; ++k) {
            const std::size_t I = static_cast<std::size_t>(p[i / dv]) * dv + i % dv;
            const std::size_t J = static_cast<std::size_t>(p[k / dv]) * dv + k % dv;
            K2[I * d3 + J] += kSchaal * Kh[i * d2 + k];
            M2[I * d3 + J] += Mh[i * d2 + k];
          }
      }
      if (!past) continue;
      grof.Matrices(eC, KC.data(), nullptr);
      const std::vector<double> MC = ElementMassa(s, eC, false, eh, !lumped);
      // The middle node's components that have stiffness (a released one has none).
      double groot = 0;
      for (std::size_t i = 0; i < dv; ++i) groot = std::max(groot, std::fabs(K2[(dv + i) * d3 + dv + i]));
      std::vector<std::size_t> vrij;
      for (std::size_t i = 0; i < dv; ++i)
        if (K2[(dv + i) * d3 + dv + i] > 1e-12 * groot) vrij.push_back(dv + i);
      const std::size_t nv = vrij.size();
      if (nv == 0) continue;
      // K_ii factorised once for every mode (the static shape of each).
      Kii.resize(nv * nv);
      for (std::size_t i = 0; i < nv; ++i)
        for (std::size_t k = 0; k < nv; ++k) Kii[i * nv + k] = K2[vrij[i] * d3 + vrij[k]];
      if (!CholeskyKlein(Kii, nv)) continue;
      // The element's ends as the modes move them, the middle node first with the static
      // shape of the halves (Y = −K_ii⁻¹·K_ic·X_c).
      std::fill(XT.begin(), XT.end(), 0.0);
      for (std::size_t e = 0; e < 2; ++e)
        for (std::size_t c = 0; c < dv; ++c) {
          const std::size_t i = dv * static_cast<std::size_t>(kC[e] - 1) + c;
          double* xc = &XC[(e * dv + c) * Q];
          double* xt = &XT[(2 * e * dv + c) * Q];
          for (std::size_t q = 0; q < Q; ++q) xc[q] = xt[q] = i < componenten ? X[i * Q + q] : 0.0;
        }
      Y.assign(nv * Q, 0.0);
      for (std::size_t i = 0; i < nv; ++i)
        for (std::size_t k = 0; k < d3; ++k) {
          const double a = K2[vrij[i] * d3 + k];
          if (a == 0.0 || (k >= dv && k < d2)) continue;  // the middle node moves nothing yet
          for (std::size_t q = 0; q < Q; ++q) Y[i * Q + q] -= a * XT[k * Q + q];
        }
      LosCholeskyKlein(Kii, Y, nv, Q);
      // The element's directions along it (and about it) over the middle node's free
      // components; one that has none there is left out.
      std::size_t r = 0;
      {
        const std::vector<double>& a = d.model.KnoopCoordinaten[static_cast<std::size_t>(kC[0] - 1)];
        const std::vector<double>& c = d.model.KnoopCoordinaten[static_cast<std::size_t>(kC[1] - 1)];
        const std::size_t dims = dv == 6 ? 3 : 2;
        double e[3] = {}, lengte = 0;
        for (std::size_t i = 0; i < dims && i < a.size() && i < c.size(); ++i) e[i] = c[i] - a[i], lengte += e[i] * e[i];
        lengte = std::sqrt(lengte);
        T.assign(nv * 2, 0.0);
        for (std::size_t soort = 0; soort < (dv == 6 ? 2u : 1u) && lengte > 0; ++soort) {
          double norm = 0;
          for (std::size_t i = 0; i < nv; ++i) {
            const std::size_t comp = vrij[i] - dv;  // 0 … dv − 1
            const double t = comp / 3 == soort && comp % 3 < dims ? e[comp % 3] / lengte : 0.0;
            T[i * 2 + r] = t, norm += t * t;
          }
          if (norm > 0.5) ++r;
          else
            for (std::size_t i = 0; i < nv; ++i) T[i * 2 + r] = 0.0;
        }
      }
      const bool lineair = r > 0;
      for (std::size_t i = 0; i < nv; ++i) std::copy_n(&Y[i * Q], Q, &XT[vrij[i] * Q]);
      // What the lifted shape changes in the element's energies (0 for a prismatic bar
      // with consistent mass: the halves hold the cubic), and the inertia the middle node
      // feels (g = the middle node's rows of M2·XT).
      auto product = [Q](const std::vector<double>& A, const std::vector<double>& V, std::vector<double>& AV,
                         std::size_t n, double schaal) {
        std::fill(AV.begin(), AV.begin() + static_cast<std::ptrdiff_t>(n * Q), 0.0);
        for (std::size_t i = 0; i < n; ++i)
          for (std::size_t k = 0; k < n; ++k) {
            const double a = schaal * A[i * n + k];
            if (a == 0.0) continue;
            for (std::size_t q = 0; q < Q; ++q) AV[i * Q + q] += a * V[k * Q + q];
          }
      };
      product(K2, XT, KX, d3, 1.0);
      product(M2, XT, MX, d3, 1.0);
      product(KC, XC, KCX, d2, kSchaal);
      product(MC, XC, MCX, d2, 1.0);
      std::fill(dA.begin(), dA.end(), 0.0);
      std::fill(dB.begin(), dB.end(), 0.0);
      for (std::size_t i = 0; i < d3; ++i)
        for (std::size_t q = 0; q < Q; ++q) dA[q] += XT[i * Q + q] * KX[i * Q + q], dB[q] += XT[i * Q + q] * MX[i * Q + q];
      for (std::size_t i = 0; i < d2; ++i)
        for (std::size_t q = 0; q < Q; ++q) dA[q] -= XC[i * Q + q] * KCX[i * Q + q], dB[q] -= XC[i * Q + q] * MCX[i * Q + q];
      g.resize(nv);
      S2.resize(nv * nv);
      for (std::size_t q = 0; q < Q; ++q) {
        if (!(lambda[q] > 0) || !(B[q] > 0)) continue;
        for (std::size_t i = 0; i < nv; ++i) {
          g[i] = MX[vrij[i] * Q + q];
          for (std::size_t k = 0; k < nv; ++k)
            S2[i * nv + k] = K2[vrij[i] * d3 + vrij[k]] - lambda[q] * M2[vrij[i] * d3 + vrij[k]];
        }
        const double bubbel = Bubbel(S2, g, z, nv);
        if (!std::isfinite(bubbel)) {
          // A mode of the element between held ends lies below ω: it needs dividing.
          uit->perStaaf[q][b] = std::numeric_limits<double>::infinity();
          continue;
        }
        const double dl = lambda[q] * lambda[q] * bubbel + lambda[q] * dB[q] - dA[q];  // ω² taken off, times B
        uit->perStaaf[q][b] += kRestFactor * dl / (2 * lambda[q] * B[q]);
        if (!lineair) continue;
        // The middle node's inertia driving it only along the element and about it: the
        // part of the bubble that the linear shapes take (for a straight prismatic bar the
        // bubble is that and bending's apart).
        Sr.assign(r * r, 0.0);
        gr.assign(r, 0.0);
        for (std::size_t a = 0; a < nv; ++a) {
          for (std::size_t i = 0; i < r; ++i) gr[i] += T[a * 2 + i] * g[a];
          for (std::size_t c = 0; c < nv; ++c) {
            const double sac = K2[vrij[a] * d3 + vrij[c]] - lambda[q] * M2[vrij[a] * d3 + vrij[c]];
            if (sac == 0.0) continue;
            for (std::size_t i = 0; i < r; ++i)
              for (std::size_t k = 0; k < r; ++k) Sr[i * r + k] += T[a * 2 + i] * sac * T[c * 2 + k];
          }
        }
        uit->perStaafLineair[q][b] += kRestFactor * lambda[q] * Bubbel(Sr, gr, z, r) / (2 * B[q]);
      }
    }
  }
  // Signed sums along each bar (with lumped mass its two parts together). Between bars
  // nothing is let cancel: with lumped mass one bar's elements may err low while another's
  // err high, each falling at its own rate as it is divided, so that a signed sum over the
  // bars that is small now says little of the error (a storey mode of a frame 2·10⁻⁴ off
  // under a signed sum of 5·10⁻⁵). The mode's estimate is the sum of the bars' sizes.
  for (std::size_t q = 0; q < modes.size(); ++q) {
    for (std::size_t b = 0; b < S; ++b) {
      double& f = uit->perStaaf[q][b];
      f = std::fabs(f + (lumped ? verschil[q][b] : 0.0));
      uit->fout[q] += f;
    }
    for (double& f : uit->perStaafLineair[q]) f = std::fabs(f);
  }
  return uit;
}

std::unique_ptr<EigenResultaten> BerekenEigenfrequentiesVerdeeld(const Model& m, const EigenOpdracht& opdracht,
                                                                 int convergeer, const RekenOpties& opties,
                                                                 Shell& shell, EigenDeling* uitDeling) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  // The margin above the highest mode asked, when that is the one that converges; modes
  // asked beyond it (the earthquake road) mostly reach past its margin already.
  EigenOpdracht metMarge = opdracht;
  metMarge.marge = convergeer >= opdracht.aantal ? kEigenDelingMarge : 0.0;
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  // The frame as entered, its system and the sparse factor of its K, kept for the analyses
  // of its divisions (DelingsFactor). Its system may refer to its model, so both stay
  // where they are until the end, and `stelsel` (which may share the system) is declared
  // after it.
  struct Ingevoerd {
    EigenDeling deling;
    std::shared_ptr<StijfheidsStelsel> stelsel;
    std::unique_ptr<StelselMatrix> factor;
  };
  std::unique_ptr<Ingevoerd> ingevoerd;
  EigenDeling deling;
  std::shared_ptr<StijfheidsStelsel> stelsel;
  std::unique_ptr<EigenResultaten> r;
  std::vector<int> delen(S, 1);
  std::vector<std::vector<double>> startVormen;  // the search's start on the division
  int analyses = 0, schattingen = 0;
  // The analysis of `deling` with `metMarge`: of the frame as entered keeping its factor,
  // of a division on that factor where it can.
  auto reken = [&]() {
    EigenOpdracht o = metMarge;
    DelingsFactor overname;
    if (deling.model.AantalKnopen <= m.AantalKnopen) {
      if (!ingevoerd) {
        ingevoerd = std::make_unique<Ingevoerd>();
        ingevoerd->deling = deling;
        ingevoerd->stelsel = StelselVan(ingevoerd->deling.model, opties, shell);
      }
      ingevoerd->factor.reset();
      stelsel = ingevoerd->stelsel;
      o.bewaarFactor = &ingevoerd->factor;
    } else {
      stelsel = StelselVan(deling.model, opties, shell);
      if (ingevoerd && ingevoerd->factor) {
        overname = {ingevoerd->stelsel.get(), &ingevoerd->factor, &deling.elementen, &deling.punten};
        o.deling = &overname;
      }
    }
    r = stelsel ? BerekenEigenfrequenties(deling.model, *stelsel, o, meld) : nullptr;
  };
  auto analyse = [&]() {
    // The modes of the margin the last analysis counted lie there again on a finer division.
    metMarge.verwacht = r && metMarge.marge > 0 ? r->sturmAantal : 0;
    // The first analysis without its Sturm check: its modes mostly only plan the division,
    // whose own analysis is checked and estimated (Bevestig where they are taken further).
    metMarge.sturmControle = analyses > 0;
    // The last analysis's modes (those with mass) carried over start the search on the
    // new division.
    std::vector<std::vector<double>> oudeVormen;
    const int vrijheden = r ? r->vrijheden : 0;
    for (std::size_t j = 0; r && j < r->EigenWaarden.size() && j < r->Vormen.size(); ++j)
      if (r->EigenWaarden[j] > 0) oudeVormen.push_back(std::move(r->Vormen[j]));
    const std::vector<StaafDeling> oudePunten = std::move(deling.punten);
    r.reset();
    stelsel.reset();
    deling = DeelStavenEigen(m, delen);
    startVormen.clear();
    for (const std::vector<double>& v : oudeVormen)
      startVormen.push_back(VormOpDeling(m, oudePunten, v, deling.punten, deling.model.AantalKnopen, vrijheden));
    metMarge.begin = startVormen.empty() ? nullptr : &startVormen;
    const int grootste = delen.empty() ? 1 : *std::max_element(delen.begin(), delen.end());
    if (grootste > 1) meld.Regel(meld.T(9040) + std::to_string(grootste));
    reken();
    ++analyses;
    if (r) r->grootsteDeling = grootste;
    return r != nullptr;
  };
  // The Sturm check of an analysis made without it: the count of K − σ·M at its check
  // shift against the modes found below it. On a difference (a mode missed) the analysis
  // runs again with its check, and the round starts again on it.
  enum class Bevestiging { Klopt, Opnieuw, Gestopt };
  auto Bevestig = [&]() {
    if (r->gecontroleerd || r->controleOmega <= 0) return Bevestiging::Klopt;
    const auto telling = AantallenOnder(deling.model, *stelsel, opdracht.geconcentreerd, {r->controleOmega}, meld);
    if (!telling) return Bevestiging::Gestopt;
    if ((*telling)[0] == r->sturmAantal) {
      r->gecontroleerd = true;
      return Bevestiging::Klopt;
    }
    const std::size_t verwacht = std::max((*telling)[0], r->sturmAantal);
    r.reset();
    stelsel.reset();
    deling = DeelStavenEigen(m, delen);
    metMarge.sturmControle = true;
    metMarge.verwacht = verwacht;
    reken();
    ++analyses;
    if (!r) return Bevestiging::Gestopt;
    r->grootsteDeling = delen.empty() ? 1 : *std::max_element(delen.begin(), delen.end());
    return Bevestiging::Opnieuw;
  };
  // The division that the last estimate planned stands without one of its own, when its
  // count at the check shift of the analysis it was planned from finds the modes that that
  // one found (`grofAantal`).
  bool zonderSchatting = false;
  std::size_t grofAantal = 0;
  std::vector<char> buigtKubisch(S);
  for (std::size_t b = 0; b < S; ++b) buigtKubisch[b] = BuigtAlsKubisch(m, static_cast<int>(b) + 1, opdracht.geconcentreerd);
  // 1. One element per bar.
  if (!analyse()) return nullptr;
  for (int ronde = 0;; ++ronde) {
    // The highest of the lowest `convergeer` modes with mass (they come first).
    const int gevraagd = std::min<int>({convergeer, opdracht.aantal, static_cast<int>(r->EigenWaarden.size())});
    int k = 0;
    while (k < gevraagd && r->EigenWaarden[static_cast<std::size_t>(k)] > 0) ++k;
    if (k == 0) {
      // No free component of the entered nodes carries mass: the bars with mass in two.
      bool gedeeld = false;
      for (int b = 1; ronde == 0 && b <= m.AantalStaven; ++b)
        if (IsDrieD(m) ? SE(m, b, SE3D::Dichtheid) > 0 : SE(m, b, SE2D::Dichtheid) > 0)
          delen[static_cast<std::size_t>(b - 1)] = 2, gedeeld = true;
      if (!gedeeld) break;  // nothing with mass to converge
      if (!analyse()) return nullptr;
      continue;
    }
    const double omega = r->Omega(k);
    // 1. When the modes found do not reach past the margin, the analysis again with it.
    const int laatste = static_cast<int>(r->EigenWaarden.size());
    if (metMarge.marge == 0 && r->EigenWaarden.back() > 0 && r->Omega(laatste) < omega * (1 + kEigenDelingMarge)) {
      metMarge.marge = kEigenDelingMarge;
      zonderSchatting = false;
      if (!analyse()) return nullptr;
      continue;
    }
    if (zonderSchatting) {
      if (r->sturmAantal == grofAantal) break;
      zonderSchatting = false;
    }
    // 2. The estimate of every mode asked (a lower mode may live in bars that the highest
    //    hardly moves) and of those of the margin.
    std::vector<int> modes;
    for (int j = 1; j <= k; ++j) modes.push_back(j);
    for (int j = k + 1; j <= static_cast<int>(r->EigenWaarden.size()); ++j)
      if (r->EigenWaarden[static_cast<std::size_t>(j - 1)] > 0 && r->Omega(j) <= omega * (1 + kEigenDelingMarge))
        modes.push_back(j);
    ++schattingen;
    const std::unique_ptr<EigenFoutSchatting> schatting = SchatEigenFout(m, deling, *stelsel, *r, modes, opties, shell);
    if (!schatting) return nullptr;
    // 3. The elements short enough at the margin's frequency.
    std::vector<int> nodig = MinsteDeling(m, omega * (1 + kEigenDelingMarge), opdracht.geconcentreerd);
    // The elements each bar has (a bar that would not split keeps what it has).
    std::vector<int> heeft(S);
    for (std::size_t b = 0; b < S; ++b) {
      heeft[b] = static_cast<int>(deling.elementen[b].size());
      if (heeft[b] < delen[b]) nodig[b] = heeft[b];
    }
    // 4. Done, or the division that the estimate asks.
    const std::size_t gevraagdeModes = static_cast<std::size_t>(k);
    bool klaar = true;
    // The bars' errors of every mode not yet within the tolerance.
    std::vector<std::vector<double>> teGroot;
    for (std::size_t q = 0; q < modes.size(); ++q) {
      if (q < gevraagdeModes ? schatting->fout[q] <= kEigenDelingTolerantie
                             : r->Omega(modes[q]) * (1 - schatting->fout[q]) >= omega * (1 - 2 * kEigenDelingTolerantie))
        continue;
      klaar = false;
      teGroot.push_back(schatting->perStaaf[q]);
    }
    for (std::size_t b = 0; b < S; ++b) klaar = klaar && heeft[b] >= nodig[b];
    if (klaar) {
      const Bevestiging b = Bevestig();
      if (b == Bevestiging::Gestopt) return nullptr;
      if (b == Bevestiging::Opnieuw) continue;
      break;
    }
    // A bar with an element whose own mode lies below ω: its elements halved.
    std::vector<int> verdubbeld(S, 0);
    for (std::vector<double>& f : teGroot)
      for (std::size_t b = 0; b < S; ++b)
        if (!std::isfinite(f[b])) verdubbeld[b] = 2 * heeft[b], f[b] = 0;
    // Lumped mass errs with the square of the element length (what it takes from the
    // consistent mass); from an estimate beyond where errors fall as powers (the first
    // analysis: a bar of one element may err by tens of per cents) the division is planned
    // with the fourth as for consistent mass, lest a bar be taken to its limit at once.
    bool nabij = true;
    for (std::size_t q = 0; q < modes.size(); ++q) nabij = nabij && schatting->fout[q] <= kVoorspelBereikGesplitst;
    const double macht = opdracht.geconcentreerd && nabij ? kTraagsteMacht : kPlanMacht;
    std::vector<int> nieuw = PlanDelingPerMode(teGroot, heeft, kEigenDelingTolerantie / 2, macht, kMaxDelen);
    bool meer = false;
    for (std::size_t b = 0; b < S; ++b) {
      nieuw[b] = std::min(kMaxDelen, std::max(nieuw[b], verdubbeld[b]));
      if (heeft[b] < delen[b]) nieuw[b] = delen[b];  // would not split: as it is
      nieuw[b] = std::max({nieuw[b], nodig[b], delen[b]});
      meer = meer || nieuw[b] > delen[b];
    }
    if (!meer || ronde >= 5) {
      const Bevestiging b = Bevestig();
      if (b == Bevestiging::Gestopt) return nullptr;
      if (b == Bevestiging::Opnieuw) continue;
      r->geconvergeerd = false;
      break;
    }
    // The division planned needs no estimate of its own when the division it is planned
    // from had every element short enough (step 3) and its estimate lies where the error
    // falls as planned (every mode's within kVoorspelBereikGesplitst, no element with a
    // mode of its own below ω) and, each part of it falling at its own rate, every mode
    // asked comes within the tolerance on it, no mode of the margin could by its present
    // estimate come down below ω raised by its own, and every element is short enough up
    // to twice the margin above that ω (a mode just above the margin cannot then come
    // down below ω).
    const double omegaHoog = omega * (1 + schatting->fout[gevraagdeModes - 1]);
    // The division it was planned from must show every mode of the margin already (step 3
    // met there): a mode that its elements could not show may come out lower on the new one.
    // A division with lumped mass is always estimated on its own: what the lumped mass takes
    // from the consistent falls with the square only once the elements are short (a ramp
    // whose stringers span 9, 0.6 and 0.6 m, every bar in 8, has a mode 5.4·10⁻⁴ off under an estimate of
    // 3.0·10⁻⁴, in 16 it is 7.6·10⁻⁴ off and in 32 still 2.2·10⁻⁴, where the square from
    // 8 would have taken 28 for 2.5·10⁻⁵).
    bool zeker = !opdracht.geconcentreerd;
    for (std::size_t b = 0; b < S && zeker; ++b) zeker = heeft[b] >= nodig[b];
    for (std::size_t q = 0; q < modes.size() && zeker; ++q) {
      const double fq = schatting->fout[q];
      if (!(fq <= kVoorspelBereikGesplitst)) {
        zeker = false;
      } else if (q < gevraagdeModes) {
        // Bending's part with the fourth power where the bar bends as a cubic element,
        // the rest with the square.
        std::vector<double> traag(S), snel(S, 0.0);
        for (std::size_t b = 0; b < S; ++b) {
          const double deel = schatting->perStaaf[q][b], lin = std::min(schatting->perStaafLineair[q][b], deel);
          if (buigtKubisch[b]) traag[b] = lin, snel[b] = deel - lin;
          else traag[b] = deel;
        }
        zeker = RestNaDeling(traag, heeft, nieuw, kTraagsteMacht) +
                    kBuigZekerheid * RestNaDeling(snel, heeft, nieuw, kPlanMacht) <=
                kEigenDelingTolerantie;
      } else {
        zeker = r->Omega(modes[q]) * (1 - fq) >= omegaHoog * (1 - 2 * kEigenDelingTolerantie);
      }
    }
    if (zeker) {
      const std::vector<int> kort = MinsteDeling(m, omegaHoog * (1 + 2 * kEigenDelingMarge), opdracht.geconcentreerd);
      for (std::size_t b = 0; b < S && zeker; ++b) zeker = heeft[b] < delen[b] || nieuw[b] >= kort[b];
    }
    // Planned from modes that must all have been found: the division's own count at this
    // analysis's check shift σ shows that none was missed. Its eigenvalues lie at or below
    // these one by one (its elements can take every shape of these), so as many below σ
    // as this analysis found means that it missed none; more, and its own estimate decides.
    zonderSchatting = zeker;
    if (zeker) {
      grofAantal = r->sturmAantal;
      metMarge.controleVanaf = r->controleOmega * r->controleOmega;
    }
    delen = std::move(nieuw);
    const bool gelukt = analyse();
    metMarge.controleVanaf = 0;
    if (!gelukt) return nullptr;
  }
  // Every way out above takes a checked analysis; one without modes with mass has nothing
  // to check.
  if (Bevestig() == Bevestiging::Gestopt) return nullptr;
  // The modes asked (those of the margin let go), at the user's nodes, the inner points
  // after them.
  const std::size_t aantal = static_cast<std::size_t>(std::max(opdracht.aantal, 0));
  if (r->EigenWaarden.size() > aantal) r->EigenWaarden.resize(aantal), r->Vormen.resize(aantal);
  r->analyses = analyses;
  r->schattingen = schattingen;
  r->AantalKnopen = m.AantalKnopen;
  r->RekenKnopen = deling.model.AantalKnopen;
  r->SchaalVormen();
  r->EigenVormen.Delingen = deling.punten;
  if (uitDeling) *uitDeling = std::move(deling);
  return r;
}
