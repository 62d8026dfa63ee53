#include "bardiagrams/verplaatsingslijn2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bardiagrams/beddingstaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafbelastingen2d.h"
#include "design/hout/houtfactor.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "solver2d/berekening2d.h"
#include "solver2d/geometrischestijfheid2d.h"
#include "solver2d/staafstijfheid2d.h"

namespace {

/// The integrals of a function g over one division of length h, from the cubic through
/// its end values g0, g1 and end slopes d0, d1: ∫g, ∫(h − t)·g (forward) and ∫t·g
/// (backward), t measured from the start of the division.
struct Integralen {
  double I1 = 0, I2v = 0, I2a = 0;
  Integralen& operator+=(const Integralen& o) {
    I1 += o.I1, I2v += o.I2v, I2a += o.I2a;
    return *this;
  }
};

Integralen Hermite(double h, double g0, double g1, double d0, double d1) {
  Integralen r;
  r.I1 = h * (g0 + g1) / 2 + h * h * (d0 - d1) / 12;
  r.I2v = h * h * (7 * g0 + 3 * g1) / 20 + h * h * h * (d0 / 20 - d1 / 30);
  r.I2a = h * h * (3 * g0 + 7 * g1) / 20 + h * h * h * (d0 / 30 - d1 / 20);
  return r;
}

/// The moment and shear force [F·L, F] that a load over part of the bar gives at x, as
/// the force distribution adds them: the resultant before x1, the part beyond x between
/// x1 and x2, nothing beyond x2. Continuous in x; its curvature jumps at x1 and x2.
std::pair<double, double> DeelLastMV(const LijnLast2D& q, double x) {
  const double l = q.x2 - q.x1;
  if (x <= q.x1) {
    const double R = (q.t1 + q.t2) / 2 * l;
    return {l * l * (q.t1 / 6 + q.t2 / 3) + R * (q.x1 - x), R};
  }
  if (x <= q.x2) {
    const double r = q.x2 - x, tx = q.t1 + (q.t2 - q.t1) * (x - q.x1) / l;
    return {r * r * (q.t2 / 3 + tx / 6), (tx + q.t2) / 2 * r};
  }
  return {0.0, 0.0};
}

/// The section along the bar as the solver takes it: E·I(x) and its slope, and the shear
/// stiffness G·A_s (infinite without a shear shape factor).
struct Doorsnede {
  double E = 0;
  bool prismatisch = true;
  double I = 0;                 // prismatic
  double b = 0, hI = 0, hJ = 0;  // rectangular
  double L = 0;
  double GAs = std::numeric_limits<double>::infinity();

  double h(double x) const { return L > 0 ? hI + (hJ - hI) * x / L : hI; }
  double EI(double x) const {
    if (prismatisch) return E * I;
    const double hx = h(x);
    return E * b * hx * hx * hx / 12.0;
  }
  /// d(E·I)/dx.
  double dEI(double x) const {
    if (prismatisch || !(L > 0)) return 0.0;
    const double hx = h(x);
    return E * b * hx * hx * (hJ - hI) / L / 4.0;
  }
};

Doorsnede LeesDoorsnede(const Model& m, int staaf, double L) {
  Doorsnede d;
  d.L = L;
  d.E = RekenModulus2D(m, staaf);
  const auto& p = m.StEig.PrismatischeStaaf;
  d.prismatisch = static_cast<std::size_t>(staaf) >= p.size() || p[staaf];
  const double vf = SE(m, staaf, SE2D::Vormfactor);
  const double G = d.E / (2.0 * (1.0 + SE(m, staaf, SE2D::Poisson)));
  if (d.prismatisch) {
    d.I = SE(m, staaf, SE2D::I);
    if (vf != 0) d.GAs = G * SE(m, staaf, SE2D::A) / vf;
  } else {
    d.b = SE(m, staaf, SE2D::Breedte);
    d.hI = SE(m, staaf, SE2D::HoogteI);
    d.hJ = SE(m, staaf, SE2D::HoogteJ);
    if (vf > 0) d.GAs = G * d.b * (d.hI + d.hJ) / 2.0 / vf;
  }
  return d;
}

/// The rotation of a bar end behind its connection of stiffness k (a spring below the
/// rigid sentinel; the solver raises a prismatic bar's spring to EI/(MinimumVeerFactor·L)).
double EindRotatie(double phi, double M, double k, const Doorsnede& d) {
  if (IsVrijeWaarde(k)) return phi;
  double kk = k;
  if (d.prismatisch) kk = std::max(k, d.E * d.I / (MinimumVeerFactor * d.L));
  return phi - M / kk;
}

}  // namespace

EindVerplaatsingen2D EindVerplaatsingenLokaal2D(const Model& m, const Resultaten2D& r, int staaf,
                                                int slot) {
  if (staaf < 1 || staaf > r.AantalStaven || staaf > static_cast<int>(m.StaafKnopen.size()))
    throw std::out_of_range("bar " + std::to_string(staaf) + " is not in the results");
  if (slot < 0 || slot >= r.AantalSlots() ||
      static_cast<std::size_t>(slot) >= r.KnoopVerplaatsingen.size())
    throw std::out_of_range("load case " + std::to_string(slot + 1) + " is not in the results");
  const auto& g = r.Geometrie[staaf - 1];
  const auto [kI, kJ] = m.StaafKnopen[staaf - 1];
  auto einde = [&](int knoop, double ex, double ey, double& u, double& v, double& phi) {
    const auto d = r.Verplaatsing(slot, knoop);
    const double ux = d[0] - d[2] * ey, uy = d[1] + d[2] * ex;
    u = g.cosA * ux + g.sinA * uy;
    v = -g.sinA * ux + g.cosA * uy;
    phi = d[2];
  };
  EindVerplaatsingen2D e;
  einde(kI, g.exI, g.eyI, e.uI, e.vI, e.phiI);
  einde(kJ, g.exJ, g.eyJ, e.uJ, e.vJ, e.phiJ);
  return e;
}

std::optional<TweedeOrdeLijn2D> TweedeOrdeLijnStaaf2D(const Model& m, const Resultaten2D& r, int staaf, int slot,
                                                      const std::vector<double>& x) {
  if (!m.GeometrischNietLineair2D || staaf < 1 ||
      static_cast<std::size_t>(staaf) > r.TweedeOrdeNormaalKracht.size())
    return std::nullopt;
  const double N = r.TweedeOrdeNormaalKracht[staaf - 1];
  const StaafGeometrie2D& g = r.Geometrie[staaf - 1];
  const double L = g.L;
  if (N == 0 || !(L > 0) || BeddingModulus2D(m, staaf)) return std::nullopt;
  // The bar as the pass took it (its section, shear stiffness and taper).
  const StaafDoorsnede2D d = DoorsnedeBerekening2d(m, staaf);
  const BalkKolom b = BalkKolom2D(d, L, N);
  // The loads of every base case of the slot, with their factors.
  const std::vector<std::pair<int, double>> leden = GevallenVanSlot2D(m, r, slot);
  BalkKolomLasten l;
  for (const auto& [geval, factor] : leden) {
    const StaafBelastingen2D s = VerzamelStaafBelastingen2D(m, staaf, geval, factor, L, g.hoek, false);
    if (s.GeheleStaafAanwezig) l.lijnen.push_back({s.GeheleStaaf.x1, s.GeheleStaaf.x2, s.GeheleStaaf.t1, s.GeheleStaaf.t2});
    for (const auto& q : s.DeelLasten)
      if (q.x2 > q.x1) l.lijnen.push_back({q.x1, q.x2, q.t1, q.t2});
    for (const auto& p : s.PuntLasten) l.punten.push_back({p.a, p.Pt});
    for (const auto& q : s.MomentLasten) l.koppels.push_back({q.a, q.m});
    l.kromming += s.TemperatuurKromming;
  }
  // The end rotations from the end moments: M_I = K[1]·d − f[1], M_J = K[3]·d − f[3] with
  // the end displacements across the bar; behind a hinge or a spring this is the rotation
  // of the bar's own end. A bar whose rotations the moments cannot fix (at its own Euler
  // load) takes the rotations of its nodes.
  const EindVerplaatsingen2D e = EindVerplaatsingenLokaal2D(m, r, staaf, slot);
  const EindKrachten2D k = r.EindKrachtenLokaal(slot, staaf);
  const BalkKolomEinden t = BalkKolomEindTermen(b, l);
  const double r1 = k.MI + t.f[1] - t.K[1][0] * e.vI - t.K[1][2] * e.vJ;
  const double r2 = k.MJ + t.f[3] - t.K[3][0] * e.vI - t.K[3][2] * e.vJ;
  const double a = t.K[1][1], c = t.K[1][3], dd = t.K[3][3], det = a * dd - c * t.K[3][1];
  double thI = e.phiI, thJ = e.phiJ;
  if (std::fabs(det) > 1e-10 * (a * a + dd * dd) && std::isfinite(det)) {
    thI = (dd * r1 - c * r2) / det;
    thJ = (a * r2 - t.K[3][1] * r1) / det;
  }
  TweedeOrdeLijn2D lijn;
  lijn.N = N;
  lijn.punten = BalkKolomVerloop(b, l, {e.vI, thI, e.vJ, thJ}, x);
  lijn.RotatieI = thI, lijn.RotatieJ = thJ;
  return lijn;
}

Verplaatsingslijn2D VerplaatsingslijnStaaf2D(const Model& m, const Resultaten2D& r, int staaf,
                                             int slot, const Krachtsverdeling2D& kv) {
  // 1. End values; the line's points are the distribution's.
  const EindVerplaatsingen2D e = EindVerplaatsingenLokaal2D(m, r, staaf, slot);
  const int n = kv.AantalPuntenPerStaaf;
  if (kv.Staaf != staaf || n < 1 || kv.MomentVerdeling.size() != static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument("the force distribution does not belong to bar " +
                                std::to_string(staaf));
  const double L = kv.StaafLengte;
  Verplaatsingslijn2D lijn;
  auto& v = lijn.StaafVerdeling2D;
  auto& u = lijn.StaafVerdeling3D;
  v.assign(n + 1, e.vI);
  u.assign(n + 1, e.uI);
  for (int i = 0; i <= n; ++i) u[i] = L > 0 ? e.uI + (e.uJ - e.uI) * kv.Plaats(i) / L : e.uI;
  u[n] = e.uJ;
  lijn.RotatieI = e.phiI, lijn.RotatieJ = e.phiJ;
  if (!(L > 0)) {
    v[n] = e.vJ;
    return lijn;
  }

  // 2. A bar on elastic bedding: the exact deflection of its bedded solution.
  if (kv.OpBedding) {
    v = kv.StaafVerplaatsingen;
    if (n >= 2 && v.size() == static_cast<std::size_t>(n) + 1) {
      const double h0 = kv.Plaats(1) - kv.Plaats(0), h1 = kv.Plaats(n) - kv.Plaats(n - 1);
      lijn.RotatieI = (-3 * v[0] + 4 * v[1] - v[2]) / (2 * h0);
      lijn.RotatieJ = (3 * v[n] - 4 * v[n - 1] + v[n - 2]) / (2 * h1);
    }
    return lijn;
  }

  const auto a = Aansluiting2D(m, staaf);
  const bool scharnierI = a[0] == 0, scharnierJ = a[2] == 0;

  // 3. Geometric non-linear calculation: the bending line of the beam-column under the
  //    normal force of the pass; without it the polynomial through the end values with
  //    the node rotations, matching the hinges.
  if (m.GeometrischNietLineair2D) {
    std::vector<double> x(n + 1);
    for (int i = 0; i <= n; ++i) x[i] = kv.Plaats(i);
    if (const auto t = TweedeOrdeLijnStaaf2D(m, r, staaf, slot, x)) {
      for (int i = 1; i < n; ++i) v[i] = t->punten[i].w;
      v[n] = e.vJ;
      lijn.RotatieI = t->RotatieI, lijn.RotatieJ = t->RotatieJ;
      return lijn;
    }
  }
  if (m.GeometrischNietLineair2D && !(scharnierI && scharnierJ)) {
    const double dv = e.vJ - e.vI;
    for (int i = 1; i < n; ++i) {
      const double x = kv.Plaats(i);
      if (!scharnierI && !scharnierJ) {
        const double c3 = (e.phiJ + e.phiI - 2 * dv / L) / (L * L);
        const double c2 = (e.vJ - c3 * L * L * L - e.phiI * L - e.vI) / (L * L);
        v[i] = e.vI + e.phiI * x + c2 * x * x + c3 * x * x * x;
      } else if (scharnierI) {
        const double c2 = (e.phiJ - dv / L) / L;
        const double c1 = (e.vJ - c2 * L * L - e.vI) / L;
        v[i] = e.vI + c1 * x + c2 * x * x;
      } else {
        const double c2 = (e.vJ - e.phiI * L - e.vI) / (L * L);
        v[i] = e.vI + e.phiI * x + c2 * x * x;
      }
    }
    v[n] = e.vJ;
    // The slopes of the same polynomials at the hinged end.
    if (scharnierI) lijn.RotatieI = 2 * dv / L - e.phiJ;
    if (scharnierJ) lijn.RotatieJ = 2 * dv / L - e.phiI;
    return lijn;
  }

  // 4. Linear calculation. The free curvature of the temperature loads and the couples on
  //    the bar of every base case of the slot, with their factors.
  const double hoek = kv.Hoek;
  const std::vector<std::pair<int, double>> leden = GevallenVanSlot2D(m, r, slot);
  // Couples and forces strictly inside the bar make M jump or kink there: their parts of
  // M, m + P·(a − x) before a, are integrated exactly, the rest as a smooth curve. Loads
  // over part of the bar make the curvature of M jump where they begin and end: their
  // parts of M are integrated piecewise between those places, exactly too.
  struct Knik {
    double a, m, P;
  };
  double kappaT = 0;
  std::vector<Knik> knikken;
  std::vector<LijnLast2D> deelLasten;
  for (const auto& [geval, factor] : leden) {
    const StaafBelastingen2D s = VerzamelStaafBelastingen2D(m, staaf, geval, factor, L, hoek, false);
    kappaT += s.TemperatuurKromming;
    for (const auto& ml : s.MomentLasten)
      if (ml.a > 0 && ml.a < L && ml.m != 0) knikken.push_back({ml.a, ml.m, 0.0});
    for (const auto& p : s.PuntLasten)
      if (p.a > 0 && p.a < L && p.Pt != 0) knikken.push_back({p.a, 0.0, p.Pt});
    for (const auto& q : s.DeelLasten)
      if (q.x2 > q.x1 && (q.t1 != 0 || q.t2 != 0)) deelLasten.push_back(q);
  }

  // 5. Curvature at the points: the smooth part of M over E·I, and its slope from
  //    dM/dx = −V. For the shear slope: M without the couples (∫V dx = −ΔM there).
  const Doorsnede d = LeesDoorsnede(m, staaf, L);
  std::vector<double> Mv(n + 1), kap(n + 1), dkap(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double x = kv.Plaats(i);
    double M = kv.MomentVerdeling[i], V = kv.DwarsKrachtVerdeling[i], Mzonder = M;
    for (const auto& k : knikken)
      if (x < k.a) {
        M -= k.m + k.P * (k.a - x);
        V -= k.P;
        Mzonder -= k.m;
      }
    for (const auto& q : deelLasten) {
      const auto [Mq, Vq] = DeelLastMV(q, x);
      M -= Mq;
      V -= Vq;
    }
    Mv[i] = Mzonder;
    const double EI = d.EI(x);
    kap[i] = M / EI + kappaT;
    dkap[i] = (-V * EI - M * d.dEI(x)) / (EI * EI);
  }

  // The integrals of the curvature over division i (from x_{i−1} to x_i), with the parts
  // of the couples and forces that act over part of it, and the shear slope
  // ∫V/GA_s = −ΔM/GA_s.
  auto deel = [&](int i) {
    const double x0 = kv.Plaats(i - 1), x1 = kv.Plaats(i), hi = x1 - x0;
    Integralen s = Hermite(hi, kap[i - 1], kap[i], dkap[i - 1], dkap[i]);
    for (const auto& k : knikken) {
      if (!(k.a > x0)) continue;
      const double xe = std::min(x1, k.a), hd = xe - x0;
      // g(x) = (m + P (a − x))/EI(x) and its slope.
      auto g = [&](double x) { return (k.m + k.P * (k.a - x)) / d.EI(x); };
      auto dg = [&](double x) {
        const double EI = d.EI(x);
        return (-k.P * EI - (k.m + k.P * (k.a - x)) * d.dEI(x)) / (EI * EI);
      };
      Integralen p = Hermite(hd, g(x0), g(xe), dg(x0), dg(xe));
      p.I2v += (hi - hd) * p.I1;  // ∫(h − t)g over a part [0, hd] of the division
      s += p;
    }
    for (const auto& q : deelLasten) {
      if (!(q.x2 > x0)) continue;  // it ends before the division: nothing of it here
      auto g = [&](double x) { return DeelLastMV(q, x).first / d.EI(x); };
      auto dg = [&](double x) {
        const auto [Mq, Vq] = DeelLastMV(q, x);
        const double EI = d.EI(x);
        return (-Vq * EI - Mq * d.dEI(x)) / (EI * EI);
      };
      // Pieces between the places where the load begins and ends; over each M is one cubic.
      double grenzen[4] = {x0, 0, 0, 0};
      int aantal = 1;
      for (const double xg : {q.x1, q.x2})
        if (xg > x0 && xg < x1) grenzen[aantal++] = xg;
      grenzen[aantal++] = x1;
      for (int j = 0; j + 1 < aantal; ++j) {
        const double s0 = grenzen[j], s1 = grenzen[j + 1];
        Integralen p = Hermite(s1 - s0, g(s0), g(s1), dg(s0), dg(s1));
        // ∫(x1 − x)g and ∫(x − x0)g over the piece [s0, s1] of the division.
        p.I2v += (x1 - s1) * p.I1;
        p.I2a += (s0 - x0) * p.I1;
        s += p;
      }
    }
    return s;
  };
  auto afschuiving = [&](int i) { return -(Mv[i] - Mv[i - 1]) / d.GAs; };

  // 6. The end rotation of the end the integration starts from, and the integration. A
  //    closed plastic hinge keeps its end section turned by its locked rotation.
  const auto k = r.EindKrachtenLokaal(slot, staaf);
  std::array<double, 2> knik{0, 0};
  if (static_cast<std::size_t>(slot) < r.Knikken.size() && static_cast<std::size_t>(staaf) <= r.Knikken[slot].size())
    knik = r.Knikken[slot][staaf - 1];
  if (!scharnierI || scharnierJ) {
    double theta = scharnierI ? 0.0 : EindRotatie(e.phiI - knik[0], k.MI, a[0], d);
    lijn.RotatieI = theta;
    for (int i = 1; i <= n; ++i) {
      const Integralen s = deel(i);
      v[i] = v[i - 1] + theta * (kv.Plaats(i) - kv.Plaats(i - 1)) + s.I2v + afschuiving(i);
      theta += s.I1;
    }
    lijn.RotatieJ = theta;
    if (scharnierI) {
      // Hinged at both ends: the end slope is the one that brings the line onto v_J.
      const double correctie = (e.vJ - v[n]) / L;
      for (int i = 1; i <= n; ++i) v[i] += correctie * kv.Plaats(i);
      lijn.RotatieI += correctie, lijn.RotatieJ += correctie;
    }
  } else {
    double theta = EindRotatie(e.phiJ - knik[1], k.MJ, a[2], d);
    lijn.RotatieJ = theta;
    v[n] = e.vJ;
    for (int i = n; i >= 1; --i) {
      const Integralen s = deel(i);
      v[i - 1] = v[i] - theta * (kv.Plaats(i) - kv.Plaats(i - 1)) + s.I2a - afschuiving(i);
      theta -= s.I1;
    }
    lijn.RotatieI = theta;
  }
  return lijn;
}
