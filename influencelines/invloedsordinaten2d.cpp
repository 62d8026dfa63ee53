#include "influencelines/invloedsordinaten2d.h"

#include <algorithm>
#include <cmath>

#include "core/tabelelement.h"
#include "design/hout/houtfactor.h"
#include "geometry/opleggingen2d.h"
#include "geometry/staafgeometrie.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "model/modeltabellen.h"
#include "numerics/gauss.h"
#include "numerics/winkler.h"

namespace {

/// 1/(E·I(x)) of a tapered rectangle: width w, height linear from hI to hJ over L, as the
/// solver takes it (solver2d/staafstijfheid2d.h).
struct TapsProfiel {
  double E = 0, w = 0, hI = 0, hJ = 0, L = 0;
  double InvEI(double x) const {
    const double h = hI + (hJ - hI) * x / L;
    return 12.0 / (E * w * h * h * h);
  }
};

/// ∫₀ˣ (x − t)·g(t) dt on 16 panels of 8 Gauss points: exact to rounding for the smooth
/// curvature of an unloaded tapered bar (a linear moment over h³).
template <class F>
double DubbeleIntegraal(F g, double x) {
  return IntegreerGauss8([&](double t) { return (x - t) * g(t); }, 0.0, x, 16);
}

/// The deflection w(x) along the local y axis of one unloaded bar of the calculation's model
/// in one case, from its node I (x = 0) to its node J (x = L), between its offset ends.
struct Doorbuigingslijn {
  enum class Soort { Kubiek, Taps, Bedding };
  Soort soort = Soort::Kubiek;
  double L = 0, wI = 0, phiI = 0, a2 = 0, a3 = 0;  // w = wI + phiI·x + a2·x² + a3·x³ (Kubiek)
  // Taps: w = wI + phiI·x + ∫₀ˣ (x − t)·κ(t) dt, κ = (mA + mB·t)/EI(t).
  TapsProfiel taps;
  double mA = 0, mB = 0;
  // Bedding: the exact Winkler line between the bar's own end values q = w_I, θ_I, w_J, θ_J.
  double EI = 0, kb = 0;
  Vec4 q{};

  double Kromming(double t) const { return (mA + mB * t) * taps.InvEI(t); }

  /// w at the places `x` (ascending, 0 ≤ x ≤ L).
  std::vector<double> Op(const std::vector<double>& x) const {
    std::vector<double> w(x.size());
    switch (soort) {
      case Soort::Bedding:
        return WinklerDoorbuiging(EI, kb, L, q, x);
      case Soort::Taps: {
        // From place to place: θ_p(b) = θ_p(a) + ∫κ, P(b) = P(a) + θ_p(a)·(b − a) +
        // ∫ (b − t)·κ dt over [a, b] by 8-point Gauss (exact to rounding on a short step).
        double a = 0, theta = 0, P = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
          const double bx = x[i], h = bx - a;
          if (h > 0) {
            const double dTheta = IntegreerGauss8([this](double t) { return Kromming(t); }, a, bx, 1);
            const double dP = IntegreerGauss8([&](double t) { return (bx - t) * Kromming(t); }, a, bx, 1);
            P += theta * h + dP;
            theta += dTheta;
            a = bx;
          }
          w[i] = wI + phiI * bx + P;
        }
        return w;
      }
      case Soort::Kubiek:
        break;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double xi = x[i];
      w[i] = wI + phiI * xi + a2 * xi * xi + a3 * xi * xi * xi;
    }
    return w;
  }
};

/// A flexural end connection that is a hinge or a spring (not rigid).
bool Los(double k) { return !IsVrijeWaarde(k) && k < StijfGrens; }

/// The bar's end at node I (node J) is hinged or sprung in bending: its rotation is not
/// its node's.
bool Losgelaten(const Model& k, int staaf, const std::vector<int>& scharnierCode) {
  const auto a = Aansluiting2D(k, staaf);
  return Los(a[0]) || Los(a[2]) || scharnierCode[static_cast<std::size_t>(staaf - 1)] != 0;
}

/// The bedding modulus of bar `staaf` [F/L²], or −1 when it is not bedded (the last entry
/// counts, as in the solver).
double BeddingVan(const Model& k, int staaf) {
  double kb = -1;
  if (!BeddingAanwezig(k)) return kb;
  for (int i = 0; i < k.AantalBeddingStaven; ++i)
    if (Elem(k.Bedding.BeddingStaafNr, static_cast<std::size_t>(i)) == staaf)
      kb = Elem(Elem(k.Bedding.BeddingGrootte, static_cast<std::size_t>(i)), 1);
  return kb;
}

/// How the deflection line of bar `staaf` is formed:
/// - on bedding: the exact Winkler line between its own end values, where an end behind a
///   hinge or spring turns so that the bar's end moment is what the connection passes on;
/// - tapered, with its end forces: the double integral of m(x)/EI(x) with the moment
///   m = M_J + V_J·(L − x), fitted to both end displacements;
/// - prismatic with a hinged or sprung end and its end forces: the same with EI constant;
/// - otherwise the cubic through the end displacements and node rotations.
Doorbuigingslijn LijnVan(const Model& k, int staaf, const std::vector<double>& u, const std::array<double, 2>* eindJ,
                         const std::vector<int>& scharnierCode) {
  const StaafEinden2D e = StaafEindenEnLengte2D(k, staaf, Excentriciteit::Met);
  const double cs = e.Cos(), sn = e.Sin();
  std::vector<double> exc = Elem(k.Excentriciteiten, static_cast<std::size_t>(staaf - 1));
  exc.resize(4, 0.0);
  const bool metExc = Excentriciteiten2DAanwezig(k);
  auto einde = [&](int knoop, double ex, double ey, double& w, double& phi) {
    const std::size_t q = 3 * static_cast<std::size_t>(knoop - 1);
    phi = Elem(u, q + 2);
    // The offset end moves with its node as a rigid arm.
    const double ux = Elem(u, q) - (metExc ? phi * ey : 0.0), uy = Elem(u, q + 1) + (metExc ? phi * ex : 0.0);
    w = -sn * ux + cs * uy;
  };
  Doorbuigingslijn c;
  c.L = e.Lengte;
  double wJ = 0, phiJ = 0;
  einde(e.KnoopI, exc[0], exc[1], c.wI, c.phiI);
  einde(e.KnoopJ, exc[2], exc[3], wJ, phiJ);
  if (!(c.L > 0)) return c;
  const double L = c.L;

  // 1. On bedding: the bar's own end rotations, then its exact line.
  const double kb = BeddingVan(k, staaf);
  const double EIbed = RekenModulus2D(k, staaf) * SE(k, staaf, SE2D::I);
  if (kb > 0 && EIbed > 0 && std::isfinite(kb)) {
    const Mat4 K = WinklerBuigStijfheid(EIbed, kb, L);
    const auto a = Aansluiting2D(k, staaf);
    Vec4 q{c.wI, c.phiI, wJ, phiJ};
    // A released end r (1: node I, 3: node J) behind a connection of stiffness k_r (0 a
    // hinge): (K·q)_r = k_r·(φ_r − θ_r), the moment the connection passes to the bar end.
    const double kI = a[0], kJ = a[2];
    const bool losI = Los(kI), losJ = Los(kJ);
    auto rest = [&](int r) {  // the row without the released ends' own terms
      double s = 0;
      for (int j = 0; j < 4; ++j)
        if (!((j == 1 && losI) || (j == 3 && losJ))) s += K[r][j] * q[j];
      return s;
    };
    if (losI && losJ) {
      const double a11 = K[1][1] + kI, a12 = K[1][3], a21 = K[3][1], a22 = K[3][3] + kJ;
      const double r1 = kI * c.phiI - rest(1), r2 = kJ * phiJ - rest(3);
      const double det = a11 * a22 - a12 * a21;
      q[1] = (r1 * a22 - a12 * r2) / det;
      q[3] = (a11 * r2 - a21 * r1) / det;
    } else if (losI) {
      q[1] = (kI * c.phiI - rest(1)) / (K[1][1] + kI);
    } else if (losJ) {
      q[3] = (kJ * phiJ - rest(3)) / (K[3][3] + kJ);
    }
    c.soort = Doorbuigingslijn::Soort::Bedding;
    c.EI = EIbed, c.kb = kb, c.q = q;
    return c;
  }

  // 2. With the end forces: EI·w'' = m(x) = M_J + V_J·(L − x) = a + b·x; w(0) = w_I,
  //    w(L) = w_J. The shear strain of an unloaded bar is constant: its part of w is linear
  //    and goes into the fit.
  const bool prismatisch = IsPrismatisch(k, staaf);
  if (eindJ && (!prismatisch || Losgelaten(k, staaf, scharnierCode))) {
    const double E = RekenModulus2D(k, staaf);
    const double a = (*eindJ)[1] + (*eindJ)[0] * L, b = -(*eindJ)[0];
    if (!prismatisch) {
      TapsProfiel t;
      t.E = E, t.w = SE(k, staaf, SE2D::Breedte), t.L = L;
      t.hJ = SE(k, staaf, SE2D::HoogteJ);
      t.hI = SE(k, staaf, SE2D::HoogteI);
      if (t.hI == t.hJ) t.hI = 1.001 * t.hJ;  // as the solver's tapered formulas
      if (E > 0 && t.w > 0 && t.hI > 0 && t.hJ > 0) {
        c.soort = Doorbuigingslijn::Soort::Taps;
        c.taps = t, c.mA = a, c.mB = b;
        c.phiI = (wJ - c.wI - DubbeleIntegraal([&c](double t) { return c.Kromming(t); }, L)) / L;
        return c;
      }
    } else {
      const double EI = E * SE(k, staaf, SE2D::I);
      if (EI > 0) {
        c.a2 = a / EI / 2;
        c.a3 = b / EI / 6;
        c.phiI = (wJ - c.wI - c.a2 * L * L - c.a3 * L * L * L) / L;
        return c;
      }
    }
  }
  // 3. The cubic through the end displacements and node rotations.
  c.a2 = 3 * (wJ - c.wI) / (L * L) - (2 * c.phiI + phiJ) / L;
  c.a3 = -2 * (wJ - c.wI) / (L * L * L) + (c.phiI + phiJ) / (L * L);
  return c;
}

}  // namespace

double LengteOrigineel2D(const InvloedslijnModel2D& im, int staaf) {
  // The entered geometry always with its offsets.
  const StaafEinden2D e = StaafEindenEnLengte2D(im.origineel, staaf, Excentriciteit::Met);
  return e.Lengte;
}

double LastRichting2D(const InvloedslijnModel2D& im, int staaf) {
  // The local y axis is (−sin, cos) with the model's Y pointing down: it points up where the
  // bar runs from right to left.
  const double cs = StaafEindenEnLengte2D(im.origineel, staaf, Excentriciteit::Met).Cos();
  return cs < -1e-9 ? -1.0 : 1.0;
}

InvloedsOrdinaten2D BerekenInvloedsOrdinaten2D(const InvloedslijnModel2D& im, const KnoopVerplaatsingenGlobaal& u,
                                               int lijn, const EindKrachtenJ2D& eind) {
  const Model& k = im.uitgebreid;
  std::vector<int> scharnierCode(static_cast<std::size_t>(k.AantalStaven), 0);
  for (const auto& sc : TelOpleggingen2D(k).ScharnierStaven)
    if (sc[0] >= 1 && sc[0] <= k.AantalStaven) scharnierCode[static_cast<std::size_t>(sc[0] - 1)] = sc[1];
  const int S0 = im.origineel.AantalStaven;
  InvloedsOrdinaten2D ord(static_cast<std::size_t>(S0),
                          std::vector<std::array<float, 3>>(kInvloedsPunten, {0.0f, 0.0f, 0.0f}));
  for (int b = 1; b <= S0; ++b) {
    const auto& seg = im.segmenten[static_cast<std::size_t>(b - 1)];
    for (int q = 0; q < 3; ++q) {
      const std::size_t geval = 3 * static_cast<std::size_t>(lijn - 1) + static_cast<std::size_t>(q);
      if (geval >= u.size()) continue;
      std::vector<Doorbuigingslijn> c;
      double totaal = 0;
      for (int s : seg) {
        const bool metKrachten = geval < eind.size() && static_cast<std::size_t>(s - 1) < eind[geval].size();
        c.push_back(LijnVan(k, s, u[geval], metKrachten ? &eind[geval][static_cast<std::size_t>(s - 1)] : nullptr,
                            scharnierCode));
        totaal += c.back().L;
      }
      // One common step along the whole entered bar; each point on the segment that holds it,
      // the points of one segment evaluated together.
      const double stap = totaal / (kInvloedsPunten - 1);
      std::vector<std::vector<double>> plaatsen(c.size());
      std::vector<std::size_t> segmentVan(kInvloedsPunten);
      std::size_t i = 0;
      double begin = 0;
      for (int p = 0; p < kInvloedsPunten; ++p) {
        const double x = p == kInvloedsPunten - 1 ? totaal : p * stap;
        while (i + 1 < c.size() && x > begin + c[i].L) begin += c[i++].L;
        plaatsen[i].push_back(std::clamp(x - begin, 0.0, c[i].L));
        segmentVan[static_cast<std::size_t>(p)] = i;
      }
      std::vector<std::vector<double>> w(c.size());
      for (std::size_t j = 0; j < c.size(); ++j) w[j] = c[j].Op(plaatsen[j]);
      std::vector<std::size_t> volgende(c.size(), 0);
      const double richting = LastRichting2D(im, b);
      for (int p = 0; p < kInvloedsPunten; ++p) {
        const std::size_t j = segmentVan[static_cast<std::size_t>(p)];
        ord[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] =
            static_cast<float>(richting * w[j][volgende[j]++]);
      }
    }
  }
  return ord;
}
