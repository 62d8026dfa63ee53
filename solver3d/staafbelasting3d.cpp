#include "solver3d/staafbelasting3d.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

std::string TekstStaafbelasting3d(OngeldigeStaafLast3D::Reden r, int punt) {
  switch (r) {
    case OngeldigeStaafLast3D::Reden::NietOplopend:
      return "load positions do not increase at point " + std::to_string(punt);
    case OngeldigeStaafLast3D::Reden::BuitenStaaf:
      return "load position outside the member at point " + std::to_string(punt);
    case OngeldigeStaafLast3D::Reden::TeWeinigPunten:
      return "polyline load without length";
  }
  return "invalid member load";
}

// Positions within 1e-3·L outside the member are rounding of the entered values.
constexpr double kPositieTolerantie = 1e-3;

double BinnenStaaf(double x, double L, int punt) {
  if (x < -kPositieTolerantie * L || x > (1 + kPositieTolerantie) * L)
    throw OngeldigeStaafLast3D(OngeldigeStaafLast3D::Reden::BuitenStaaf, punt);
  return std::clamp(x, 0.0, L);
}

// The torque arm factor |u⊥| of a unit direction u (local components).
double Dwars(Vec3 u) { return std::hypot(u.y, u.z); }

// Lever rule of line segments and point forces: the shares of end I and end J.
void Hefboom(const std::vector<LijnSegment>& lijn, const std::vector<PuntKracht>& punt,
             double L, double& fI, double& fJ) {
  fI = fJ = 0.0;
  for (const auto& s : lijn) {
    const double a = std::clamp(s.xa, 0.0, L), b = std::clamp(s.xb, 0.0, L);
    if (!(b > a)) continue;
    auto q = [&](double x) { return s.qa + (s.qb - s.qa) * (x - s.xa) / (s.xb - s.xa); };
    const double qa = q(a), qb = q(b), d = b - a;
    const double totaal = 0.5 * (qa + qb) * d;
    const double moment = d * (qa * (2 * a + b) + qb * (a + 2 * b)) / 6.0;  // ∫ q·x dx
    fJ += moment / L;
    fI += totaal - moment / L;
  }
  for (const auto& p : punt) {
    const double a = std::clamp(p.a, 0.0, L);
    fI += p.P * (L - a) / L;
    fJ += p.P * a / L;
  }
}

// The plane terms (V_I, M_I, V_J, M_J) of the plain beam held at both ends turned into
// those of a beam with shear parameter Φ: the symmetric part of the end moments divided
// by 1 + Φ, the shear forces balanced again (V_I carries (M_I + M_J)/L).
Vec4 MetSchuifvervorming(Vec4 v, double L, double Phi) {
  if (!(Phi > 0)) return v;
  const double dS = (v[1] + v[3]) / 2 * (1 / (1 + Phi) - 1);
  v[1] += dS, v[3] += dS;
  v[0] += 2 * dS / L, v[2] -= 2 * dS / L;
  return v;
}

}  // namespace

OngeldigeStaafLast3D::OngeldigeStaafLast3D(Reden r, int punt)
    : EKalvoFout(TekstStaafbelasting3d(r, punt), "OngeldigeStaafLast3D"), reden_(r), punt_(punt) {}

void StaafLasten3D::VoegLijnlastToe(Vec3 u, double xa, double xb, double qa, double qb,
                                    double e) {
  const double comp[3] = {u.x, u.y, u.z};
  for (int k = 0; k < 3; ++k)
    if (comp[k] != 0.0) lijn_[k].push_back({xa, xb, comp[k] * qa, comp[k] * qb});
  const double t = e * Dwars(u);
  if (t != 0.0) lijn_[3].push_back({xa, xb, t * qa, t * qb});
}

void StaafLasten3D::VoegPuntlastToe(Vec3 u, double a, double P, double e) {
  const double comp[3] = {u.x, u.y, u.z};
  for (int k = 0; k < 3; ++k)
    if (comp[k] != 0.0) punt_[k].push_back({a, comp[k] * P});
  const double t = e * Dwars(u);
  if (t != 0.0) punt_[3].push_back({a, t * P});
}

void StaafLasten3D::VoegVastVastTermenToe(const Vec12& t) { vastVast_ += t; }

Vec12 StaafLasten3D::Termen(const StaafLastGegevens3D& m) const {
  const double L = m.L;
  if (!(L > 0)) throw std::invalid_argument("member load terms: length must be positive");
  Vec12 t = vastVast_;
  double fI, fJ;
  // Axial and torque: the lever rule of the member held at both ends.
  Hefboom(lijn_[0], punt_[0], L, fI, fJ);
  t[UX] += fI, t[6 + UX] += fJ;
  Hefboom(lijn_[3], punt_[3], L, fI, fJ);
  t[RX] += fI, t[6 + RX] += fJ;
  // Bending, per plane, exact (also on bedding), with the shear deformation of a plane
  // without bedding as the stiffness takes it. In the x-z plane the moment about y is
  // minus the moment in the sense of dw/dx.
  const bool beddingY = m.ky > 0, beddingZ = m.kz > 0;
  const double PhiY = beddingZ ? 0.0 : m.PhiY, PhiZ = beddingY ? 0.0 : m.PhiZ;
  if (!lijn_[1].empty() || !punt_[1].empty()) {
    const Vec4 v = MetSchuifvervorming(
        WinklerVastVastTermen(m.EIz, beddingY ? m.ky : 0.0, L, lijn_[1], punt_[1]), L, PhiZ);
    t[UY] += v[0], t[RZ] += v[1], t[6 + UY] += v[2], t[6 + RZ] += v[3];
  }
  if (!lijn_[2].empty() || !punt_[2].empty()) {
    const Vec4 v = MetSchuifvervorming(
        WinklerVastVastTermen(m.EIy, beddingZ ? m.kz : 0.0, L, lijn_[2], punt_[2]), L, PhiY);
    t[UZ] += v[0], t[RY] -= v[1], t[6 + UZ] += v[2], t[6 + RY] -= v[3];
  }
  // Releases: condensation with the member's own stiffness. Only ratios of its terms
  // count, so the plain planes and the torsion take unit values, and a plane's shear
  // factor the value that gives its Φ (with E = G = A = I = 1, Φ = 12κ/L²).
  if (!m.vrij.Geen()) {
    StaafDoorsnede3D d;
    d.E = 1, d.G = 1, d.A = 1, d.It = 1;
    d.Iy = beddingZ && m.EIy > 0 ? m.EIy : 1.0;
    d.Iz = beddingY && m.EIz > 0 ? m.EIz : 1.0;
    d.kappaY = PhiY * L * L / 12, d.kappaZ = PhiZ * L * L / 12;
    StijfheidsOpties3D o;
    o.dwarskrachtVervorming = PhiY > 0 || PhiZ > 0;
    o.ky = m.ky, o.kz = m.kz;
    Mat12 K = LokaleStaafStijfheid3D(d, L, o);
    CondenseerVrijheden3D(K, m.vrij, &t);
  }
  return t;
}

Vec3 LastRichting3D(const LokaleAssen3D& assen, int d, bool globaal) {
  return LokaleLastRichting3D({0, assen.x, assen.y, assen.z}, d, globaal);
}

Vec12 VerdeeldeLastTermen3D(const StaafLastGegevens3D& m, const VerdeeldeLast3D& q) {
  StaafLasten3D lasten;
  const double qI[3] = {q.qI.x, q.qI.y, q.qI.z}, qJ[3] = {q.qJ.x, q.qJ.y, q.qJ.z};
  const double e[3] = {q.afstandDC.x, q.afstandDC.y, q.afstandDC.z};
  for (int d = 0; d < 3; ++d) {
    if (qI[d] == 0.0 && qJ[d] == 0.0) continue;
    lasten.VoegLijnlastToe(LastRichting3D(m.assen, d, q.globaal), 0.0, m.L, qI[d], qJ[d], e[d]);
  }
  return lasten.Termen(m);
}

Vec12 PuntLastTermen3D(const StaafLastGegevens3D& m, const PuntLast3D& p) {
  StaafLasten3D lasten;
  if (p.P != 0.0)
    lasten.VoegPuntlastToe(LastRichting3D(m.assen, p.richting, p.globaal),
                           BinnenStaaf(p.a, m.L, 0), p.P, p.e);
  return lasten.Termen(m);
}

Vec12 WillekeurigeLastTermen3D(const StaafLastGegevens3D& m, const WillekeurigeLast3D& w) {
  StaafLasten3D lasten;
  const auto& p = w.punten;
  const bool belast = std::any_of(p.begin(), p.end(), [](const PolyPunt3D& x) { return x.q != 0.0; });
  if (!belast) return lasten.Termen(m);
  for (size_t k = 0; k < p.size(); ++k) {
    BinnenStaaf(p[k].x, m.L, static_cast<int>(k) + 1);
    if (k > 0 && p[k].x < p[k - 1].x)
      throw OngeldigeStaafLast3D(OngeldigeStaafLast3D::Reden::NietOplopend, static_cast<int>(k) + 1);
  }
  if (p.size() < 2 || !(p.back().x > p.front().x))
    throw OngeldigeStaafLast3D(OngeldigeStaafLast3D::Reden::TeWeinigPunten,
                               static_cast<int>(p.size()));
  const Vec3 u = LastRichting3D(m.assen, w.richting, w.globaal);
  for (size_t k = 0; k + 1 < p.size(); ++k) {
    const double xa = std::clamp(p[k].x, 0.0, m.L), xb = std::clamp(p[k + 1].x, 0.0, m.L);
    if (xb > xa) lasten.VoegLijnlastToe(u, xa, xb, p[k].q, p[k + 1].q, w.e);
  }
  return lasten.Termen(m);
}

Vec12 EigenGewichtTermen3D(const StaafLastGegevens3D& m, Vec3 g) {
  VerdeeldeLast3D q;
  q.globaal = true;
  q.qI = q.qJ = g;
  return VerdeeldeLastTermen3D(m, q);
}

Vec12 TemperatuurTermen3D(const StaafLastGegevens3D& m, const TemperatuurLast3D& t) {
  StaafLasten3D lasten;
  if (t.T0 == 0.0 && t.Ty == 0.0 && t.Tz == 0.0) return lasten.Termen(m);
  const double N = m.EA * t.alfa * t.T0;
  const double My = m.EIy * t.alfa * t.Tz, Mz = m.EIz * t.alfa * t.Ty;
  Vec12 v{};
  v[UX] = -N, v[6 + UX] = N;
  v[RY] = -My, v[6 + RY] = My;
  v[RZ] = -Mz, v[6 + RZ] = Mz;
  lasten.VoegVastVastTermenToe(v);
  return lasten.Termen(m);
}

GlobaleLastTermen3D LastTermenNaarGlobaal3D(const Vec12& l, const LokaleAssen3D& a, Vec3 eI,
                                           Vec3 eJ) {
  GlobaleLastTermen3D g;
  const Vec3 e[2] = {eI, eJ};
  for (int k = 0; k < 2; ++k) {
    const int o = 6 * k;
    const Vec3 F = NaarGlobaal(a, {l[o + 0], l[o + 1], l[o + 2]});
    const Vec3 M = NaarGlobaal(a, {l[o + 3], l[o + 4], l[o + 5]});
    const Vec3 Mk = M + Cross(e[k], F);
    const double eind[6] = {F.x, F.y, F.z, M.x, M.y, M.z};
    const double knoop[6] = {F.x, F.y, F.z, Mk.x, Mk.y, Mk.z};
    for (int i = 0; i < 6; ++i) {
      g.eind[o + i] = eind[i];
      g.knoop[o + i] = knoop[i];
    }
  }
  return g;
}
