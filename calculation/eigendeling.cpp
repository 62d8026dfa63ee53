#include "calculation/eigendeling.h"

#include <algorithm>
#include <cmath>

#include "core/modelgeometrie.h"
#include "core/modeltabellen.h"
#include "core/staafgeometrie.h"
#include "solver2d/berekening2d.h"
#include "solver2d/staafsplitsen2d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/staafsplitsen3d.h"

namespace {

/// The most elements into which one bar is divided.
constexpr int kMaxDelen = 256;

/// The frequency error an element may have by the estimate, and the largest k·h that keeps
/// a cubic element within it: (k·h)⁴/1440 ≤ ε.
constexpr double kElementFout = 5e-5;
const double kKappa = std::pow(1440 * kElementFout, 0.25);

bool IsDrieD(const Model& m) { return m.ProgrammaModus != "Kalvo2D"; }

/// The length of bar b between its end points as a split measures it.
double DeelLengte(const Model& m, int b) {
  if (IsDrieD(m)) return StaafEindenEnLengte3D(m, b, Excentriciteit::Met).Lengte;
  return StaafEindenEnLengte2D(m, b, Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder)
      .Lengte;
}

/// (k·L)⁴ of bar b at ω [rad/s]: ω²·ρA·L⁴/EI in consistent units, the weaker plane in 3D,
/// the thinner end of a tapered (rectangular) 2D bar. 0 for a bar without mass or stiffness.
double BuigGolfGetal4(const Model& m, int b, double omega, const DynamicaEenheden& eh) {
  double E, rho, AdoorI;
  if (IsDrieD(m)) {
    E = SE(m, b, SE3D::E), rho = SE(m, b, SE3D::Dichtheid);
    const double A = SE(m, b, SE3D::A), I = std::min(SE(m, b, SE3D::Iy), SE(m, b, SE3D::Iz));
    AdoorI = I > 0 ? A / I : 0.0;
  } else {
    E = SE(m, b, SE2D::E), rho = SE(m, b, SE2D::Dichtheid);
    if (IsPrismatisch(m, b)) {
      const double A = SE(m, b, SE2D::A), I = SE(m, b, SE2D::I);
      AdoorI = I > 0 ? A / I : 0.0;
    } else {
      const double h = std::min(SE(m, b, SE2D::HoogteI), SE(m, b, SE2D::HoogteJ));
      AdoorI = h > 0 ? 12 / (h * h) : 0.0;
    }
  }
  const double L = DeelLengte(m, b);
  if (!(E > 0) || !(rho > 0) || !(AdoorI > 0) || !(L > 0)) return 0.0;
  const double lf4 = std::pow(eh.lengte, 4);
  return omega * omega * rho * AdoorI * std::pow(L, 4) * lf4 / (eh.massaDeler * E * eh.kracht);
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

DelingSchatting SchatDeling(const Model& m, double omega) {
  const DynamicaEenheden eh = DynamicaEenhedenVan(m);
  DelingSchatting s;
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  s.delen.assign(S, 1);
  s.kort.assign(S, true);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const double kL = std::pow(BuigGolfGetal4(m, b, omega, eh), 0.25);
    const std::size_t i = static_cast<std::size_t>(b - 1);
    s.kort[i] = !(kL > kKappa / 4);
    if (kL > kKappa) s.delen[i] = static_cast<int>(std::min<double>(kMaxDelen, std::ceil(kL / kKappa)));
  }
  return s;
}

std::unique_ptr<EigenResultaten> BerekenEigenfrequentiesVerdeeld(const Model& m, const EigenOpdracht& opdracht,
                                                                 int convergeer, const RekenOpties& opties,
                                                                 Shell& shell, EigenDeling* uitDeling) {
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const bool drieD = IsDrieD(m);
  auto stelselVan = [&](const Model& mm) {
    return drieD ? BouwStijfheidsStelsel3D(mm, opties, shell) : BouwStijfheidsStelsel2D(mm, opties, shell);
  };
  EigenDeling deling;
  std::unique_ptr<EigenResultaten> r;
  std::vector<int> delen(static_cast<std::size_t>(std::max(m.AantalStaven, 0)), 1);
  auto analyse = [&]() {
    deling = DeelStavenEigen(m, delen);
    const int grootste = delen.empty() ? 1 : *std::max_element(delen.begin(), delen.end());
    if (grootste > 1) meld.Regel(meld.T(9040) + std::to_string(grootste));
    const std::unique_ptr<StijfheidsStelsel> s = stelselVan(deling.model);
    r = s ? BerekenEigenfrequenties(deling.model, *s, opdracht, meld) : nullptr;
    if (r) r->grootsteDeling = grootste;
    return r != nullptr;
  };
  // 1. One element per bar.
  if (!analyse()) return nullptr;
  for (int ronde = 0;; ++ronde) {
    // The highest of the lowest `convergeer` modes with mass (they come first).
    int k = 0;
    while (k < std::min<int>(convergeer, static_cast<int>(r->EigenWaarden.size())) &&
           r->EigenWaarden[static_cast<std::size_t>(k)] > 0)
      ++k;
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
    // 2. The division that ω needs; the analysis again while it asks for more.
    const DelingSchatting schatting = SchatDeling(m, omega);
    bool meer = false;
    for (std::size_t b = 0; b < delen.size(); ++b)
      if (schatting.delen[b] > delen[b]) delen[b] = schatting.delen[b], meer = true;
    if (meer && ronde < 3) {
      if (!analyse()) return nullptr;
      continue;
    }
    // 3. The doubling check on every bar that is not short.
    std::vector<int> dubbel = delen;
    bool verdubbeld = false;
    for (std::size_t b = 0; b < delen.size(); ++b)
      if (!schatting.kort[b] && delen[b] < kMaxDelen) dubbel[b] = std::min(2 * delen[b], kMaxDelen), verdubbeld = true;
    if (!verdubbeld) break;
    const EigenDeling fijn = DeelStavenEigen(m, dubbel);
    const std::unique_ptr<StijfheidsStelsel> s = stelselVan(fijn.model);
    if (!s) return nullptr;
    const auto aantallen = AantallenOnder(fijn.model, *s, opdracht.geconcentreerd,
                                          {omega * (1 - kEigenDelingTolerantie), omega * (1 + kEigenDelingTolerantie)}, meld);
    if (!aantallen) return nullptr;
    if ((*aantallen)[0] < static_cast<std::size_t>(k) && (*aantallen)[1] >= static_cast<std::size_t>(k)) break;
    if (ronde >= 6) {
      r->geconvergeerd = false;
      break;
    }
    delen = dubbel;
    if (!analyse()) return nullptr;
  }
  // The results at the user's nodes, the inner points after them.
  r->AantalKnopen = m.AantalKnopen;
  r->RekenKnopen = deling.model.AantalKnopen;
  r->SchaalVormen();
  r->EigenVormen.Delingen = deling.punten;
  if (uitDeling) *uitDeling = std::move(deling);
  return r;
}
