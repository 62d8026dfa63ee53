#include "results3d/krachtsverdeling3d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/kleinstelsel.h"
#include "numerics/tekenwisseling.h"
#include "numerics/winkler.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/lastkanalen3d.h"
#include "solver3d/staafbelasting3d.h"

namespace {

/// A point load this close to a division point (relative to L) acts on that point.
constexpr double kSnapPunt = 1e-9;

/// The loads of the bar in its local channels (solver3d/lastkanalen3d.h).
using Kanaal = LastKanaal3D;
enum KanaalIndex { KX = KanaalX, KY = KanaalY, KZ = KanaalZ, KT = KanaalTorsie };
using StaafLasten = LastKanalen3D;

/// The position of a point load: within the bar, and on a division point when it lies
/// within kSnapPunt·L of one.
double PuntPositie(double a, const std::vector<double>& xs) {
  const double L = xs.back();
  a = std::clamp(a, 0.0, L);
  const int n = static_cast<int>(xs.size()) - 1;
  const int i = std::clamp(static_cast<int>(std::lround(a / L * n)), 0, n);
  return std::fabs(a - xs[static_cast<std::size_t>(i)]) <= kSnapPunt * L ? xs[static_cast<std::size_t>(i)] : a;
}

/// The realised loads (barloads/staaflasten3d.h) of bar b in base case c (0-based), each
/// value's factor `lambda` times `factor`.
std::vector<StaafLast3D> GevalLasten(const Model& m, int b, int c, const StaafGeometrie3D& g, double lambda,
                                     double factor) {
  if (c < 0) return {};
  const GerealiseerdeLasten3D r = RealiseerStaafLasten3D(m, [&](int) { return StaafLigging(g); }, lambda, {b, c});
  return CombineerStaafLasten3D(r, {{c, factor}});
}

/// The member loads of one bar in local channels, every value times its factor, split as
/// the solver's load terms split them, a point load on a division point when it lies
/// within kSnapPunt·L of one.
StaafLasten LastenVan(const std::vector<StaafLast3D>& lasten, const StaafGeometrie3D& g,
                      const std::vector<double>& xs) {
  StaafLasten s = VerdeelOverKanalen3D(lasten, g.L);
  for (Kanaal& k : s)
    for (PuntKracht& p : k.punt) p.a = PuntPositie(p.a, xs);
  return s;
}

/// What the loads of one channel beyond x add at x: their resultant R and their moment
/// M = Σ (s − x)·load about x; exact for linear segments.
struct Voorbij {
  double R = 0, M = 0;
};

Voorbij LastenVoorbij(const Kanaal& k, double x) {
  Voorbij v;
  for (const LijnSegment& s : k.lijn) {
    if (!(s.xb > s.xa)) continue;
    const double c = std::max(x, s.xa);
    if (c >= s.xb) continue;
    const double qc = s.qa + (s.qb - s.qa) * (c - s.xa) / (s.xb - s.xa);
    const double d = s.xb - c;
    const double R = 0.5 * d * (qc + s.qb);
    v.R += R;
    v.M += d * d * (qc + 2.0 * s.qb) / 6.0 + (c - x) * R;
  }
  for (const PuntKracht& p : k.punt)
    if (p.a >= x) {
      v.R += p.P;
      v.M += (p.a - x) * p.P;
    }
  return v;
}

/// The places strictly between two division points (farther than kSnapPunt·L from every
/// one) where a load of a bending channel begins, ends or acts as a point load.
std::vector<double> BuigBreekPlaatsen(const StaafLasten& s, const std::vector<double>& xs) {
  const double L = xs.back();
  const int n = static_cast<int>(xs.size()) - 1;
  std::vector<double> plaatsen;
  auto voeg = [&](double a) {
    if (!(a > 0 && a < L)) return;
    const int i = std::clamp(static_cast<int>(std::lround(a / L * n)), 0, n);
    if (std::fabs(a - xs[static_cast<std::size_t>(i)]) <= kSnapPunt * L) return;
    plaatsen.push_back(a);
  };
  for (int k : {KY, KZ}) {
    for (const LijnSegment& l : s[static_cast<std::size_t>(k)].lijn) voeg(l.xa), voeg(l.xb);
    for (const PuntKracht& p : s[static_cast<std::size_t>(k)].punt) voeg(p.a);
  }
  return plaatsen;
}

double SprongOp(const Kanaal& k, double x) {
  double s = 0;
  for (const PuntKracht& p : k.punt)
    if (p.a == x) s += p.P;
  return s;
}

// ---- A bending plane on elastic bedding ------------------------------------------------

using Mat2 = std::array<std::array<double, 2>, 2>;
using Vec2 = std::array<double, 2>;

Vec2 Mul(const Mat2& a, const Vec2& v) { return {a[0][0] * v[0] + a[0][1] * v[1], a[1][0] * v[0] + a[1][1] * v[1]}; }
Mat2 Mul(const Mat2& a, const Mat2& b) {
  Mat2 c{};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
  return c;
}
Mat2 Min(const Mat2& a, const Mat2& b) {
  return {{{a[0][0] - b[0][0], a[0][1] - b[0][1]}, {a[1][0] - b[1][0], a[1][1] - b[1][1]}}};
}
Vec2 Min(const Vec2& a, const Vec2& b) { return {a[0] - b[0], a[1] - b[1]}; }

/// The inverse of a 2 × 2 block; false when it is singular or not finite.
bool Inverse(const Mat2& a, Mat2& inv) {
  const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  const double schaal = std::max({std::fabs(a[0][0] * a[1][1]), std::fabs(a[0][1] * a[1][0]), 1e-300});
  if (!std::isfinite(det) || !(std::fabs(det) > 1e-14 * schaal)) return false;
  inv = {{{a[1][1] / det, -a[0][1] / det}, {-a[1][0] / det, a[0][0] / det}}};
  return true;
}

Mat2 BlokKrachtsverdeling3d(const Mat4& K, int r, int c) {
  return {{{K[r][c], K[r][c + 1]}, {K[r + 1][c], K[r + 1][c + 1]}}};
}

/// One bending plane on bedding: deflection w along the plane's axis, θ = dw/dx, forces
/// along w and moments in the sense of θ. `P` the bar's end forces (I: force, moment; J:
/// force, moment), `vast` end terms of the held bar that act on every piece alike
/// (temperature). Gives the shear V and moment m (the free body beyond x, in the plane's
/// senses) and w at every division point. False when a system cannot be solved.
bool BeddingVlak(double EI, double k, const std::vector<double>& xs, const Kanaal& lasten,
                 const Vec4& P, const Vec4& vast, std::vector<double>& V, std::vector<double>& mom,
                 std::vector<double>& w) {
  const int n = static_cast<int>(xs.size()) - 1;
  const double L = xs.back(), h = L / n;
  // 1. The bar's end displacements from K·d = P + T.
  const Mat4 K = WinklerBuigStijfheid(EI, k, L);
  Vec4 T = WinklerVastVastTermen(EI, k, L, lasten.lijn, lasten.punt);
  Vec4 rhs{};
  for (int i = 0; i < 4; ++i) rhs[i] = P[i] + T[i] + vast[i];
  Vec4 d{};
  if (!LosKleinStelsel<4>(K, rhs, d)) return false;

  // 2. The loads of every piece between two division points, in the piece's coordinates.
  const Mat4 Ke = WinklerBuigStijfheid(EI, k, h);
  std::vector<Vec4> Te(static_cast<std::size_t>(n));
  {
    std::vector<std::vector<LijnSegment>> lijn(static_cast<std::size_t>(n));
    std::vector<std::vector<PuntKracht>> punt(static_cast<std::size_t>(n));
    for (const LijnSegment& s : lasten.lijn) {
      if (!(s.xb > s.xa)) continue;
      auto q = [&](double x) { return s.qa + (s.qb - s.qa) * (x - s.xa) / (s.xb - s.xa); };
      for (int e = 0; e < n; ++e) {
        const double a = std::max(s.xa, xs[static_cast<std::size_t>(e)]);
        const double b = std::min(s.xb, xs[static_cast<std::size_t>(e) + 1]);
        if (b > a)
          lijn[static_cast<std::size_t>(e)].push_back(
              {a - xs[static_cast<std::size_t>(e)], b - xs[static_cast<std::size_t>(e)], q(a), q(b)});
      }
    }
    for (const PuntKracht& p : lasten.punt) {
      // The piece that starts at or before the load (the last piece for a load at end J).
      const auto it = std::upper_bound(xs.begin(), xs.end(), p.a);
      const int e = std::clamp(static_cast<int>(it - xs.begin()) - 1, 0, n - 1);
      punt[static_cast<std::size_t>(e)].push_back({p.a - xs[static_cast<std::size_t>(e)], p.P});
    }
    for (int e = 0; e < n; ++e) {
      const std::size_t ei = static_cast<std::size_t>(e);
      Te[ei] = lijn[ei].empty() && punt[ei].empty() ? Vec4{} : WinklerVastVastTermen(EI, k, h, lijn[ei], punt[ei]);
      for (int i = 0; i < 4; ++i) Te[ei][static_cast<std::size_t>(i)] += vast[static_cast<std::size_t>(i)];
    }
  }

  // 3. The chain of pieces with the bar's end displacements held: block tridiagonal in
  //    the interior points (symmetric positive definite; block elimination).
  const Mat2 II = BlokKrachtsverdeling3d(Ke, 0, 0), IJ = BlokKrachtsverdeling3d(Ke, 0, 2), JI = BlokKrachtsverdeling3d(Ke, 2, 0), JJ = BlokKrachtsverdeling3d(Ke, 2, 2);
  std::vector<Vec2> u(static_cast<std::size_t>(n) + 1);
  u[0] = {d[0], d[1]};
  u[static_cast<std::size_t>(n)] = {d[2], d[3]};
  if (n >= 2) {
    const Mat2 D = {{{JJ[0][0] + II[0][0], JJ[0][1] + II[0][1]}, {JJ[1][0] + II[1][0], JJ[1][1] + II[1][1]}}};
    std::vector<Mat2> Dinv(static_cast<std::size_t>(n));
    std::vector<Vec2> r(static_cast<std::size_t>(n));
    for (int j = 1; j < n; ++j) {
      const std::size_t ji = static_cast<std::size_t>(j);
      Vec2 b = {Te[ji - 1][2] + Te[ji][0], Te[ji - 1][3] + Te[ji][1]};
      if (j == 1) b = Min(b, Mul(JI, u[0]));
      if (j == n - 1) b = Min(b, Mul(IJ, u[static_cast<std::size_t>(n)]));
      Mat2 Dj = D;
      if (j > 1) {
        const Mat2 Lj = Mul(JI, Dinv[ji - 1]);
        Dj = Min(D, Mul(Lj, IJ));
        b = Min(b, Mul(Lj, r[ji - 1]));
      }
      if (!Inverse(Dj, Dinv[ji])) return false;
      r[ji] = b;
    }
    for (int j = n - 1; j >= 1; --j) {
      const std::size_t ji = static_cast<std::size_t>(j);
      Vec2 b = r[ji];
      if (j < n - 1) b = Min(b, Mul(IJ, u[ji + 1]));
      u[ji] = Mul(Dinv[ji], b);
      if (!std::isfinite(u[ji][0]) || !std::isfinite(u[ji][1])) return false;
    }
  }

  // 4. Forces at the start of every piece; end J from the bar's own end forces.
  for (int i = 0; i < n; ++i) {
    const std::size_t ii = static_cast<std::size_t>(i);
    const Vec4 de = {u[ii][0], u[ii][1], u[ii + 1][0], u[ii + 1][1]};
    double F0 = -Te[ii][0], F1 = -Te[ii][1];
    for (int j = 0; j < 4; ++j) {
      F0 += Ke[0][static_cast<std::size_t>(j)] * de[static_cast<std::size_t>(j)];
      F1 += Ke[1][static_cast<std::size_t>(j)] * de[static_cast<std::size_t>(j)];
    }
    V[ii] = -F0;
    mom[ii] = -F1;
    w[ii] = u[ii][0];
  }
  V[static_cast<std::size_t>(n)] = P[2] + SprongOp(lasten, L);
  mom[static_cast<std::size_t>(n)] = P[3];
  w[static_cast<std::size_t>(n)] = u[static_cast<std::size_t>(n)][0];
  for (int i = 0; i <= n; ++i)
    if (!std::isfinite(V[static_cast<std::size_t>(i)]) || !std::isfinite(mom[static_cast<std::size_t>(i)]))
      return false;
  return true;
}

// ---- A bending plane of a bar in a second-order run ------------------------------------

/// One bending plane of a bar whose run formed its stiffness under a normal force: the
/// beam-column `bk` under the loads `lasten` (deflection w along the plane's axis,
/// θ = dw/dx, forces along w, moments in the sense of θ). `P` the bar's end forces in the
/// plane (I: force, moment; J: force, moment), `d` its end values as its nodes give them,
/// `vrij` its released end rotations (I, J), which follow from its end moments instead.
/// Gives the beam-column's state at every place of `x`; false when a released rotation
/// cannot be found or a value is not finite.
bool TweedeOrdeVlak(const BalkKolom& bk, const BalkKolomLasten& lasten, const Vec4& P, Vec4 d,
                    std::array<bool, 2> vrij, const std::vector<double>& x, std::vector<BalkKolomPunt>& uit) {
  if (vrij[0] || vrij[1]) {
    const BalkKolomEinden e = BalkKolomEindTermen(bk, lasten);
    const Mat4& K = e.K;
    // The rows of the released rotations: K·d = P + f there.
    auto rest = [&](std::size_t r) {
      double b = P[r] + e.f[r];
      for (std::size_t j : {0u, 2u}) b -= K[r][j] * d[j];
      return b;
    };
    if (vrij[0] && vrij[1]) {
      const double b1 = rest(1), b3 = rest(3);
      const double det = K[1][1] * K[3][3] - K[1][3] * K[3][1];
      const double schaal = std::max(std::fabs(K[1][1] * K[3][3]), std::fabs(K[1][3] * K[3][1]));
      if (!(schaal > 0) || !std::isfinite(det) || !(std::fabs(det) > 1e-12 * schaal)) return false;
      d[1] = (b1 * K[3][3] - K[1][3] * b3) / det;
      d[3] = (K[1][1] * b3 - K[3][1] * b1) / det;
    } else {
      const std::size_t r = vrij[0] ? 1 : 3, o = vrij[0] ? 3 : 1;
      if (!(std::fabs(K[r][r]) > 0)) return false;
      d[r] = (rest(r) - K[r][o] * d[o]) / K[r][r];
    }
  }
  uit = BalkKolomVerloop(bk, lasten, d, x);
  for (const BalkKolomPunt& p : uit)
    if (!std::isfinite(p.w) || !std::isfinite(p.M) || !std::isfinite(p.V)) return false;
  return uit.size() == x.size();
}

void ControleerVraag(const Model& m, const Resultaten3D& r, int staaf, BelastingKeuze3D k, int n,
                     const AardbevingResultaten* a) {
  if (n < 1) throw OngeldigeResultaatVraag3D("a bar needs at least one division");
  if (r.AantalStaven != m.AantalStaven || r.AantalBasisBelastingen != m.AantalBasisBelastingen ||
      r.AantalCombinaties != m.AantalCombinaties ||
      r.Geometrie.size() != static_cast<std::size_t>(r.AantalStaven))
    throw OngeldigeResultaatVraag3D(
        "the model was changed after its calculation; calculate it again first");
  if (staaf < 1 || staaf > r.AantalStaven)
    throw OngeldigeResultaatVraag3D("bar " + std::to_string(staaf) + " is not in the results");
  const int grens = k.BasisBelastingGekozen ? r.AantalBasisBelastingen : r.AantalCombinaties;
  const bool aardbeving = k.BasisBelastingGekozen && IsAardbevingsGeval(m, k.Nummer);
  if ((k.Nummer < 1 || k.Nummer > grens) && !aardbeving)
    throw OngeldigeResultaatVraag3D(std::string(k.BasisBelastingGekozen ? "base load case " : "load combination ") +
                                    std::to_string(k.Nummer) + " is not in the results");
  const bool nodig = aardbeving || (!k.BasisBelastingGekozen && AardbevingsFactor(m, k.Nummer) != 0);
  if (nodig && !PastBijAardbeving(r, a))
    throw OngeldigeResultaatVraag3D("the earthquake case needs the results of the earthquake analysis; calculate "
                                    "the model again first");
}

void MaatKrachtsverdeling3d(Krachtsverdeling3D& v, int n) {
  const std::size_t p = static_cast<std::size_t>(n) + 1;
  for (TKrachtsverdeling* d : {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                               &v.MomentVerdeling, &v.MomentYVerdeling, &v.MomentZVerdeling,
                               &v.SprongDwarsKrachtY, &v.SprongDwarsKrachtZ})
    d->assign(p, 0.0);
  v.StaafVerplaatsingen.assign(p, {0.0, 0.0, 0.0});
}

/// The places strictly between two consecutive samples of a shear line (its division
/// points and special places, each with its value before and after a point load there)
/// where it goes from one sign to the other (beyond 1e-9 of its largest size): the peaks
/// of the moment line of that plane, interpolated linearly between the two samples.
std::vector<double> DwarskrachtNulPlaatsen3D(const Krachtsverdeling3D& v, bool y) {
  std::vector<LijnMonster> s;
  const TKrachtsverdeling& V = y ? v.DwarsKrachtYVerdeling : v.DwarsKrachtZVerdeling;
  const TKrachtsverdeling& S = y ? v.SprongDwarsKrachtY : v.SprongDwarsKrachtZ;
  const std::vector<double> xs = DelingsPunten(v.StaafLengte, v.AantalPuntenPerStaaf);
  for (std::size_t i = 0; i < xs.size() && i < V.size() && i < S.size(); ++i) {
    s.push_back({xs[i], V[i]});
    s.push_back({xs[i], V[i] - S[i]});
  }
  for (const Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) {
    s.push_back({t.x, y ? t.Vy : t.Vz});
    s.push_back({t.x, y ? t.Vy - t.SprongVy : t.Vz - t.SprongVz});
  }
  return TekenWisselPlaatsen(std::move(s), kSnapPunt * v.StaafLengte);
}

void MaakOngeldig(Krachtsverdeling3D& v, OngeldigeVerdeling3D reden) {
  v.Geldig = false;
  if (v.Reden == OngeldigeVerdeling3D::Geen) v.Reden = reden;
  MaatKrachtsverdeling3d(v, v.AantalPuntenPerStaaf);
  v.TussenPunten.clear();
}

/// A bar that the second-order pass divided inside (Resultaten3D::TweedeOrdeDelen): every
/// place of it takes the element it lies in (at an inner node the element before it, so
/// that a point load there counts as at a division point), that element's end forces, its
/// part of the loads and its beam-column under its own normal force, its twist linear
/// between its ends plus its bubble. The geometric terms leave an element's end forces out
/// of balance by the turn of its forces over its length: its lines take that turn linearly
/// along it, so that each starts at the element's end-I forces and ends at its end-J
/// forces, and the lines of two elements meet at their node. False when a value cannot be
/// formed.
/// What an element's end-I forces differ from the free body of its end J there (KetenGeval3D).
struct KetenUitval3D {
  double N = 0, Mx = 0, Vy = 0, Vz = 0, My = 0, Mz = 0;
};

bool KetenGeval3D(const TweedeOrdeStaafDeling3D& d, const std::vector<DeelOplossing3D>& oplossing,
                  const StaafGegevens3D& s, const std::vector<StaafLast3D>& gevalLasten, double factor, double kTy,
                  double kTz, Krachtsverdeling3D& v) {
  const int nd = d.Aantal(), n = v.AantalPuntenPerStaaf;
  const double L = v.Geometrie.L, h = L / nd;
  const StaafGegevens3D deel = DeelGegevens3D(s, L);
  const bool beddingY = s.opties.ky > 0, beddingZ = s.opties.kz > 0;
  std::vector<std::vector<StaafLast3D>> delen(static_cast<std::size_t>(nd));
  for (const StaafLast3D& l : gevalLasten)
    for (auto& [j, stuk] : LastOpDelen3D(l, L, nd)) delen[static_cast<std::size_t>(j)].push_back(std::move(stuk));
  // The places: the division points, then the places between them.
  const std::vector<double> xs = DelingsPunten(L, n);
  std::vector<double> plaats = xs;
  for (const Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) plaats.push_back(t.x);
  std::vector<std::vector<std::size_t>> per(static_cast<std::size_t>(nd));
  for (std::size_t i = 0; i < plaats.size(); ++i) {
    const double r = plaats[i] / h;
    int j = static_cast<int>(std::ceil(r - 1e-9)) - 1;
    per[static_cast<std::size_t>(std::clamp(j, 0, nd - 1))].push_back(i);
  }
  for (int j = 0; j < nd; ++j) {
    const std::vector<std::size_t>& idx = per[static_cast<std::size_t>(j)];
    if (idx.empty()) continue;
    const double x0 = j * h;
    std::vector<double> lx(idx.size());
    for (std::size_t k = 0; k < idx.size(); ++k) lx[k] = std::clamp(plaats[idx[k]] - x0, 0.0, h);
    // The element's loads, a point load on a place when it lies within kSnapPunt·L of one.
    StaafLasten lasten = VerdeelOverKanalen3D(delen[static_cast<std::size_t>(j)], h);
    for (Kanaal& k : lasten)
      for (PuntKracht& p : k.punt)
        for (double x : lx)
          if (std::fabs(p.a - x) <= kSnapPunt * L) p.a = x;
    const DeelOplossing3D& o = oplossing[static_cast<std::size_t>(j)];
    Vec12 F = o.F, u = o.u;
    for (double& f : F) f *= factor;
    for (double& f : u) f *= factor;
    const double bubbel = factor * o.bubbel, N0 = d.N[static_cast<std::size_t>(j)];
    // The turn over the element: its end-I forces less the free body from its end J there
    // (with the moment N·δ of its deflection), taken off linearly toward end J.
    KetenUitval3D uitval;
    {
      const Voorbij y = LastenVoorbij(lasten[KY], 0), z = LastenVoorbij(lasten[KZ], 0);
      uitval.N = -F[0] - (F[6] + LastenVoorbij(lasten[KX], 0).R);
      uitval.Mx = -F[3] - (F[9] + LastenVoorbij(lasten[KT], 0).R);
      uitval.Vy = -F[1] - (F[7] + y.R);
      uitval.Vz = -F[2] - (F[8] + z.R);
      uitval.Mz = -F[5] - (F[11] + h * F[7] + y.M + N0 * (u[UY] - u[6 + UY]));
      uitval.My = -F[4] - (F[10] - h * F[8] - z.M - N0 * (u[UZ] - u[6 + UZ]));
    }
    for (std::size_t k = 0; k < idx.size(); ++k) {
      const double x = lx[k], rest = 1 - x / h;
      const Voorbij ax = LastenVoorbij(lasten[KX], x), tor = LastenVoorbij(lasten[KT], x);
      const Voorbij y = LastenVoorbij(lasten[KY], x), z = LastenVoorbij(lasten[KZ], x);
      const double N = F[6] + ax.R + rest * uitval.N, Mx = F[9] + tor.R + rest * uitval.Mx;
      const double Vy = F[7] + y.R + rest * uitval.Vy, Mz = F[11] + (h - x) * F[7] + y.M + rest * uitval.Mz;
      const double Vz = F[8] + z.R + rest * uitval.Vz, My = F[10] - (h - x) * F[8] - z.M + rest * uitval.My;
      const double eta = x / h;
      const double phi = u[RX] * (1 - eta) + u[6 + RX] * eta + bubbel * 4 * eta * (1 - eta);
      if (idx[k] < xs.size()) {
        const std::size_t i = idx[k];
        v.NormaalKrachtVerdeling[i] += N;
        v.MomentVerdeling[i] += Mx;
        if (!beddingY) v.DwarsKrachtYVerdeling[i] += Vy, v.MomentZVerdeling[i] += Mz;
        if (!beddingZ) v.DwarsKrachtZVerdeling[i] += Vz, v.MomentYVerdeling[i] += My;
        v.SprongDwarsKrachtY[i] += SprongOp(lasten[KY], x);
        v.SprongDwarsKrachtZ[i] += SprongOp(lasten[KZ], x);
        v.StaafVerplaatsingen[i][0] += phi;
      } else {
        Krachtsverdeling3D::TussenPunt& t = v.TussenPunten[idx[k] - xs.size()];
        t.N += N, t.SprongN += SprongOp(lasten[KX], x);
        t.Mx += Mx, t.SprongMx += SprongOp(lasten[KT], x);
        if (!beddingY) t.Vy += Vy, t.Mz += Mz, t.SprongVy += SprongOp(lasten[KY], x);
        if (!beddingZ) t.Vz += Vz, t.My += My, t.SprongVz += SprongOp(lasten[KZ], x);
      }
    }
    // Both planes: the beam-column of the element under its normal force.
    std::vector<BalkKolomPunt> p;
    for (BuigVlak3D vlak : {BuigVlak3D::XY, BuigVlak3D::XZ}) {
      const bool xy = vlak == BuigVlak3D::XY;
      const bool bedding = xy ? beddingY : beddingZ;
      const Vec4 P = xy ? Vec4{F[1], F[5], F[7], F[11]} : Vec4{F[2], -F[4], F[8], -F[10]};
      const Vec4 de = xy ? Vec4{u[UY], u[RZ], u[6 + UY], u[6 + RZ]} : Vec4{u[UZ], -u[RY], u[6 + UZ], -u[6 + RY]};
      const BalkKolom bk = BalkKolomVlak3D(deel, h, N0, vlak);
      if (!TweedeOrdeVlak(bk, BalkKolomLastenVlak3D(lasten[xy ? KY : KZ], xy ? kTy : kTz), P, de, {false, false}, lx, p))
        return false;
      const Kanaal& kanaal = lasten[xy ? KY : KZ];
      const double wJ = u[xy ? 6 + UY : 6 + UZ];
      for (std::size_t k = 0; k < idx.size(); ++k) {
        const double dw = p[k].w - wJ;
        if (idx[k] < xs.size()) {
          const std::size_t i = idx[k];
          v.StaafVerplaatsingen[i][xy ? 1 : 2] += p[k].w;
          if (bedding) {
            (xy ? v.DwarsKrachtYVerdeling : v.DwarsKrachtZVerdeling)[i] += p[k].V + SprongOp(kanaal, lx[k]);
            if (xy) v.MomentZVerdeling[i] += p[k].M;
            else v.MomentYVerdeling[i] -= p[k].M;
          } else if (xy) {
            v.MomentZVerdeling[i] += N0 * dw;
          } else {
            v.MomentYVerdeling[i] -= N0 * dw;
          }
        } else if (!bedding) {
          Krachtsverdeling3D::TussenPunt& t = v.TussenPunten[idx[k] - xs.size()];
          if (xy) t.Mz += N0 * dw;
          else t.My -= N0 * dw;
        }
      }
    }
  }
  return true;
}

/// The places where a shear force of `v` changes sign between two samples, added to its
/// special places with the forces of the slot's cases `leden` (and its earthquake share)
/// there, formed in a record of those places alone.
void VoegDwarskrachtNulPlaatsenToe3D(const Model& m, const Resultaten3D& r, BelastingKeuze3D keuze,
                                     const std::vector<std::pair<int, double>>& leden,
                                     const AardbevingResultaten* aardbeving, Krachtsverdeling3D& v) {
  std::vector<double> nul = DwarskrachtNulPlaatsen3D(v, true);
  const std::vector<double> z = DwarskrachtNulPlaatsen3D(v, false);
  nul.insert(nul.end(), z.begin(), z.end());
  if (nul.empty()) return;
  std::sort(nul.begin(), nul.end());
  Krachtsverdeling3D w;
  w.Staaf = v.Staaf, w.Keuze = keuze, w.AantalPuntenPerStaaf = 1, w.Geometrie = v.Geometrie;
  w.StaafLengte = v.StaafLengte, w.StapLengte = v.StaafLengte, w.Geldig = true;
  MaatKrachtsverdeling3d(w, 1);
  for (double x : nul)
    if (w.TussenPunten.empty() || x > w.TussenPunten.back().x) w.TussenPunten.push_back({x});
  for (const auto& [geval, factor] : leden) KrachtsverdelingGeval3D(m, r, geval, factor, w);
  if (!keuze.BasisBelastingGekozen)
    if (const double f = AardbevingsFactor(m, keuze.Nummer); f != 0) AardbevingsVerdelingLineair3D(*aardbeving, f, w);
  if (!w.Geldig || w.OpBedding) return;
  v.TussenPunten.insert(v.TussenPunten.end(), w.TussenPunten.begin(), w.TussenPunten.end());
  std::stable_sort(v.TussenPunten.begin(), v.TussenPunten.end(),
                   [](const Krachtsverdeling3D::TussenPunt& a, const Krachtsverdeling3D::TussenPunt& b) {
                     return a.x < b.x;
                   });
}

}  // namespace

std::vector<double> DelingsPunten(double L, int n) {
  std::vector<double> xs(static_cast<std::size_t>(n) + 1);
  const double h = L / n;
  for (int i = 0; i <= n; ++i) xs[static_cast<std::size_t>(i)] = i * h;
  xs[static_cast<std::size_t>(n)] = L;
  return xs;
}

void KrachtsverdelingGeval3D(const Model& m, const Resultaten3D& r, int geval, double factor,
                             Krachtsverdeling3D& v) {
  if (!v.Geldig) return;
  const int b = v.Staaf, n = v.AantalPuntenPerStaaf;
  const int c = geval - 1;
  const StaafGeometrie3D& g = v.Geometrie;
  const double L = g.L;
  if (!(L > 0)) return MaakOngeldig(v, OngeldigeVerdeling3D::GeenLengte);
  const std::vector<double> xs = DelingsPunten(L, n);
  const std::vector<StaafLast3D> gevalLasten = GevalLasten(m, b, c, g, BelastingFactor(m), factor);
  const StaafLasten lasten = LastenVan(gevalLasten, g, xs);

  // The end forces at node J of this case, times the combination factor.
  Vec12 F = r.EindKrachtenLokaal(c, b);
  for (double& f : F) f *= factor;
  const double NJ = F[6], VyJ = F[7], VzJ = F[8], MxJ = F[9], MyJ = F[10], MzJ = F[11];

  // The bar's data as the run took them: its section, hinges and the bedding of its two
  // bending planes.
  const std::optional<StaafGegevens3D> gegevens = StaafGegevensVan3D(m, r, b);
  if (!gegevens) return MaakOngeldig(v, OngeldigeVerdeling3D::GeenLengte);
  const StaafGegevens3D& s = *gegevens;
  const double ky = s.opties.ky, kz = s.opties.kz;
  const bool beddingY = ky > 0, beddingZ = kz > 0;
  v.OpBedding = v.OpBedding || beddingY || beddingZ;

  // A bar divided inside the second-order pass: from its elements.
  if (static_cast<std::size_t>(b) <= r.TweedeOrdeDelen.size() && r.TweedeOrdeDelen[static_cast<std::size_t>(b - 1)].Aantal() >= 2) {
    const TweedeOrdeStaafDeling3D& d = r.TweedeOrdeDelen[static_cast<std::size_t>(b - 1)];
    v.TweedeOrde = true;
    if (c < 0 || static_cast<std::size_t>(c) >= d.gevallen.size()) return MaakOngeldig(v, OngeldigeVerdeling3D::BeddingOnoplosbaar);
    double kTy = 0, kTz = 0;
    for (const StaafLast3D& l : gevalLasten)
      if (l.soort == StaafLastSoort3D::Temperatuur)
        kTy += l.f * l.temperatuur.alfa * l.temperatuur.Ty, kTz -= l.f * l.temperatuur.alfa * l.temperatuur.Tz;
    if (!KetenGeval3D(d, d.gevallen[static_cast<std::size_t>(c)], s, gevalLasten, factor, kTy, kTz, v))
      return MaakOngeldig(v, OngeldigeVerdeling3D::BeddingOnoplosbaar);
    return;
  }
  // Axial force, torsion, and the planes without bedding: the free body beyond x.
  for (int i = 0; i <= n; ++i) {
    const std::size_t ii = static_cast<std::size_t>(i);
    const double x = xs[ii];
    const Voorbij ax = LastenVoorbij(lasten[KX], x), tor = LastenVoorbij(lasten[KT], x);
    v.NormaalKrachtVerdeling[ii] += NJ + ax.R;
    v.MomentVerdeling[ii] += MxJ + tor.R;
    if (!beddingY) {
      const Voorbij y = LastenVoorbij(lasten[KY], x);
      v.DwarsKrachtYVerdeling[ii] += VyJ + y.R;
      v.MomentZVerdeling[ii] += MzJ + (L - x) * VyJ + y.M;
    }
    if (!beddingZ) {
      const Voorbij z = LastenVoorbij(lasten[KZ], x);
      v.DwarsKrachtZVerdeling[ii] += VzJ + z.R;
      v.MomentYVerdeling[ii] += MyJ - (L - x) * VzJ - z.M;
    }
    v.SprongDwarsKrachtY[ii] += SprongOp(lasten[KY], x);
    v.SprongDwarsKrachtZ[ii] += SprongOp(lasten[KZ], x);
  }
  // The same at the places between the division points where the loads bend the lines.
  for (Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) {
    const double x = t.x;
    t.N += NJ + LastenVoorbij(lasten[KX], x).R;
    t.Mx += MxJ + LastenVoorbij(lasten[KT], x).R;
    t.SprongN += SprongOp(lasten[KX], x);
    t.SprongMx += SprongOp(lasten[KT], x);
    if (!beddingY) {
      const Voorbij y = LastenVoorbij(lasten[KY], x);
      t.Vy += VyJ + y.R;
      t.Mz += MzJ + (L - x) * VyJ + y.M;
      t.SprongVy += SprongOp(lasten[KY], x);
    }
    if (!beddingZ) {
      const Voorbij z = LastenVoorbij(lasten[KZ], x);
      t.Vz += VzJ + z.R;
      t.My += MyJ - (L - x) * VzJ - z.M;
      t.SprongVz += SprongOp(lasten[KZ], x);
    }
  }

  // A bar of a second-order run: both planes are the beam-column under the normal force
  // that formed its stiffness. Without bedding the transverse forces stay those of the free
  // body and the moment gains N·δ, δ the deflection inside the bar from the chord's end at
  // node J; on bedding the beam-column gives them all.
  if (static_cast<std::size_t>(b) <= r.TweedeOrdeNormaalKracht.size()) {
    v.TweedeOrde = true;
    const double N0 = r.TweedeOrdeNormaalKracht[static_cast<std::size_t>(b - 1)];
    // The end displacements of this case in the bar's axes, times the combination factor
    // (the translations carried over the offsets).
    const std::array<double, 12> u = EindVerplaatsingen3D(m, r, b, BelastingKeuze3D::Basis(geval));
    const Vec3 tI = factor * NaarLokaal(g.assen, {u[0], u[1], u[2]}), tJ = factor * NaarLokaal(g.assen, {u[6], u[7], u[8]});
    const Vec3 rI = factor * NaarLokaal(g.assen, {u[3], u[4], u[5]}), rJ = factor * NaarLokaal(g.assen, {u[9], u[10], u[11]});
    const Vrijheden3D vrij = VrijhedenUitScharniercodes(s.codeI, s.codeJ);
    // The free curvatures of the temperature gradients, in each plane's sense of θ.
    double kTy = 0, kTz = 0;
    for (const StaafLast3D& l : gevalLasten)
      if (l.soort == StaafLastSoort3D::Temperatuur)
        kTy += l.f * l.temperatuur.alfa * l.temperatuur.Ty, kTz -= l.f * l.temperatuur.alfa * l.temperatuur.Tz;
    std::vector<double> x = xs;
    for (const Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) x.push_back(t.x);
    std::vector<BalkKolomPunt> p;
    for (BuigVlak3D vlak : {BuigVlak3D::XY, BuigVlak3D::XZ}) {
      const bool xy = vlak == BuigVlak3D::XY;
      const bool bedding = xy ? beddingY : beddingZ;
      // In the x-z plane θ = dw/dx = −ry: moments in the sense of θ are −My.
      const Vec4 P = xy ? Vec4{F[1], F[5], F[7], F[11]} : Vec4{F[2], -F[4], F[8], -F[10]};
      const BalkKolom bk = BalkKolomVlak3D(s, L, N0, vlak);
      const Vec4 d = xy ? Vec4{tI.y, rI.z, tJ.y, rJ.z} : Vec4{tI.z, -rI.y, tJ.z, -rJ.y};
      if (!TweedeOrdeVlak(bk, BalkKolomLastenVlak3D(lasten[xy ? KY : KZ], xy ? kTy : kTz), P, d, xy ? vrij.rz : vrij.ry,
                          x, p))
        return MaakOngeldig(v, OngeldigeVerdeling3D::BeddingOnoplosbaar);
      const Kanaal& kanaal = lasten[xy ? KY : KZ];
      const double wJ = p[static_cast<std::size_t>(n)].w;
      for (int i = 0; i <= n; ++i) {
        const std::size_t ii = static_cast<std::size_t>(i);
        v.StaafVerplaatsingen[ii][xy ? 1 : 2] += p[ii].w;
        if (xy) v.StaafVerplaatsingen[ii][0] += rI.x + (rJ.x - rI.x) * xs[ii] / L;
        if (bedding) {
          // The beam-column gives the value just beyond a point load; here it counts.
          (xy ? v.DwarsKrachtYVerdeling : v.DwarsKrachtZVerdeling)[ii] += p[ii].V + SprongOp(kanaal, xs[ii]);
          if (xy) v.MomentZVerdeling[ii] += p[ii].M;
          else v.MomentYVerdeling[ii] -= p[ii].M;
        } else if (xy) {
          v.MomentZVerdeling[ii] += N0 * (p[ii].w - wJ);
        } else {
          v.MomentYVerdeling[ii] -= N0 * (p[ii].w - wJ);
        }
      }
      if (!bedding)
        for (std::size_t t = 0; t < v.TussenPunten.size(); ++t) {
          const double dw = p[xs.size() + t].w - wJ;
          if (xy) v.TussenPunten[t].Mz += N0 * dw;
          else v.TussenPunten[t].My -= N0 * dw;
        }
    }
    return;
  }

  // The planes on bedding: the exact beam on Winkler bedding.
  if (beddingY || beddingZ) {
    const double E = s.doorsnede.E;
    // Temperature acts on every piece alike (the bedding takes no part in it).
    double Ty = 0, Tz = 0, alfa = 0;
    for (const StaafLast3D& l : gevalLasten)
      if (l.soort == StaafLastSoort3D::Temperatuur)
        Ty = l.f * l.temperatuur.Ty, Tz = l.f * l.temperatuur.Tz, alfa = l.temperatuur.alfa;
    std::vector<double> V(static_cast<std::size_t>(n) + 1), mom(V.size()), w(V.size());
    if (beddingY) {
      const double EI = E * s.doorsnede.Iz, MT = EI * alfa * Ty;
      if (!BeddingVlak(EI, ky, xs, lasten[KY], {F[1], F[5], F[7], F[11]}, {0, -MT, 0, MT}, V, mom, w))
        return MaakOngeldig(v, OngeldigeVerdeling3D::BeddingOnoplosbaar);
      for (std::size_t i = 0; i < V.size(); ++i) {
        v.DwarsKrachtYVerdeling[i] += V[i];
        v.MomentZVerdeling[i] += mom[i];
        v.StaafVerplaatsingen[i][1] += w[i];
      }
    }
    if (beddingZ) {
      // In this plane θ = dw/dx = −ry: moments in the sense of θ are −My.
      const double EI = E * s.doorsnede.Iy, MT = EI * alfa * Tz;
      if (!BeddingVlak(EI, kz, xs, lasten[KZ], {F[2], -F[4], F[8], -F[10]}, {0, MT, 0, -MT}, V, mom, w))
        return MaakOngeldig(v, OngeldigeVerdeling3D::BeddingOnoplosbaar);
      for (std::size_t i = 0; i < V.size(); ++i) {
        v.DwarsKrachtZVerdeling[i] += V[i];
        v.MomentYVerdeling[i] -= mom[i];
        v.StaafVerplaatsingen[i][2] += w[i];
      }
    }
  }
}

void BepaalExtremen3D(Krachtsverdeling3D& v) {
  Extremen3D e;
  auto neem = [](double x, double& lo, double& hi) {
    if (x < lo) lo = x;
    if (x > hi) hi = x;
  };
  auto scan = [&neem](const TKrachtsverdeling& d, double& lo, double& hi) {
    for (double x : d) neem(x, lo, hi);
  };
  scan(v.NormaalKrachtVerdeling, e.MinNormaalKracht, e.MaxNormaalKracht);
  scan(v.DwarsKrachtYVerdeling, e.MinDwarsKrachtY, e.MaxDwarsKrachtY);
  scan(v.DwarsKrachtZVerdeling, e.MinDwarsKrachtZ, e.MaxDwarsKrachtZ);
  scan(v.MomentVerdeling, e.MinMomentX, e.MaxMomentX);
  scan(v.MomentYVerdeling, e.MinMomentY, e.MaxMomentY);
  scan(v.MomentZVerdeling, e.MinMomentZ, e.MaxMomentZ);
  // The shear just after a point load on a division point, and the special places.
  for (std::size_t i = 0; i < v.DwarsKrachtYVerdeling.size() && i < v.SprongDwarsKrachtY.size(); ++i)
    neem(v.DwarsKrachtYVerdeling[i] - v.SprongDwarsKrachtY[i], e.MinDwarsKrachtY, e.MaxDwarsKrachtY);
  for (std::size_t i = 0; i < v.DwarsKrachtZVerdeling.size() && i < v.SprongDwarsKrachtZ.size(); ++i)
    neem(v.DwarsKrachtZVerdeling[i] - v.SprongDwarsKrachtZ[i], e.MinDwarsKrachtZ, e.MaxDwarsKrachtZ);
  for (const Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) {
    neem(t.Vy, e.MinDwarsKrachtY, e.MaxDwarsKrachtY);
    neem(t.Vy - t.SprongVy, e.MinDwarsKrachtY, e.MaxDwarsKrachtY);
    neem(t.Vz, e.MinDwarsKrachtZ, e.MaxDwarsKrachtZ);
    neem(t.Vz - t.SprongVz, e.MinDwarsKrachtZ, e.MaxDwarsKrachtZ);
    neem(t.My, e.MinMomentY, e.MaxMomentY);
    neem(t.Mz, e.MinMomentZ, e.MaxMomentZ);
  }
  v.Extremen = e;
}

bool IsAardbevingsGeval(const Model& m, int geval) {
  return m.Aardbeving.Ingeschakeld && geval == m.AantalBasisBelastingen + 1;
}

double AardbevingsFactor(const Model& m, int combinatie) {
  double f = 0;
  if (!m.Aardbeving.Ingeschakeld) return f;
  for (const CombinatieLid& l : CombinatieLedenVan(m, combinatie))
    if (IsAardbevingsGeval(m, l.geval)) f += l.factor;
  return f;
}

bool BevatAardbeving(const Model& m, int combinatie) {
  for (const CombinatieLid& l : CombinatieLedenVan(m, combinatie))
    if (IsAardbevingsGeval(m, l.geval)) return true;
  return false;
}

bool PastBijAardbeving(const Resultaten3D& r, const AardbevingResultaten* a) {
  return a != nullptr && a->AantalStaven == r.AantalStaven &&
         a->StaafKrCQC_SRSS.size() == static_cast<std::size_t>(r.AantalStaven);
}

void AardbevingsVerdelingLineair3D(const AardbevingResultaten& a, double factor, Krachtsverdeling3D& v) {
  if (!v.Geldig) return;
  const std::array<double, 12>& F = a.StaafKrCQC_SRSS.at(static_cast<std::size_t>(v.Staaf - 1));
  const int n = v.AantalPuntenPerStaaf;
  TKrachtsverdeling* lijnen[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                  &v.MomentVerdeling,        &v.MomentYVerdeling,      &v.MomentZVerdeling};
  for (std::size_t k = 0; k < 6; ++k) {
    const double I = factor * F[k], J = factor * F[k + 6];
    for (int i = 0; i <= n; ++i) (*lijnen[k])[static_cast<std::size_t>(i)] += I + i * (J - I) / n;
  }
  // The same straight lines at the special places.
  const double L = v.StaafLengte;
  auto lijn = [&](std::size_t k, double x) { return factor * (F[k] + (F[k + 6] - F[k]) * (L > 0 ? x / L : 0.0)); };
  for (Krachtsverdeling3D::TussenPunt& t : v.TussenPunten) {
    t.N += lijn(0, t.x), t.Vy += lijn(1, t.x), t.Vz += lijn(2, t.x);
    t.Mx += lijn(3, t.x), t.My += lijn(4, t.x), t.Mz += lijn(5, t.x);
  }
}

std::array<double, 6> LineaireModaleKrachten3D(const AardbevingResultaten& a, int staaf, int i, int n, int mode,
                                               int richting, bool behouden) {
  const std::array<double, 12> F = a.StaafKr(richting, mode, staaf);
  std::array<double, 6> k{};
  for (std::size_t c = 0; c < 6; ++c) {
    k[c] = -F[c] + i * (F[c + 6] + F[c]) / n;
    if (!behouden) k[c] = -k[c];
  }
  return k;
}

/// The distribution of bar `staaf` (1-based) for `keuze` at n + 1 division points, every
/// line zero, its geometry that of the run `r`; not valid for a bar without length.
static Krachtsverdeling3D LegeVerdeling3D(const Resultaten3D& r, int staaf, BelastingKeuze3D keuze, int n) {
  Krachtsverdeling3D v;
  v.Staaf = staaf;
  v.Keuze = keuze;
  v.AantalPuntenPerStaaf = n;
  v.Geometrie = r.Geometrie[static_cast<std::size_t>(staaf - 1)];
  v.StaafLengte = v.Geometrie.L;
  v.StapLengte = v.StaafLengte / n;
  v.Geldig = true;
  MaatKrachtsverdeling3d(v, n);
  if (!(v.StaafLengte > 0)) MaakOngeldig(v, OngeldigeVerdeling3D::GeenLengte);
  return v;
}

Krachtsverdeling3D KrachtsverdelingStaaf3D(const Model& m, const Resultaten3D& r, int staaf,
                                           BelastingKeuze3D keuze, int n, const AardbevingResultaten* aardbeving) {
  ControleerVraag(m, r, staaf, keuze, n, aardbeving);
  Krachtsverdeling3D v = LegeVerdeling3D(r, staaf, keuze, n);
  if (!v.Geldig) return v;
  // The earthquake case: straight lines between its combined end forces, no member loads.
  if (keuze.BasisBelastingGekozen && IsAardbevingsGeval(m, keuze.Nummer)) {
    AardbevingsVerdelingLineair3D(*aardbeving, 1.0, v);
    BepaalExtremen3D(v);
    return v;
  }
  std::vector<std::pair<int, double>> leden;  // base cases (1-based) and factors
  if (keuze.BasisBelastingGekozen) {
    leden.push_back({keuze.Nummer, 1.0});
  } else {
    const auto combinaties = LastCombinaties(m);
    for (const auto& [geval, factor] : combinaties[static_cast<std::size_t>(keuze.Nummer - 1)])
      leden.push_back({geval + 1, factor});
  }
  // The places between the division points where a load of some case bends the lines:
  // every case adds its forces there too.
  {
    const std::vector<double> xs = DelingsPunten(v.StaafLengte, n);
    std::vector<double> plaatsen;
    for (const auto& [geval, factor] : leden) {
      const std::vector<double> p =
          BuigBreekPlaatsen(LastenVan(GevalLasten(m, staaf, geval - 1, v.Geometrie, 1.0, 1.0), v.Geometrie, xs), xs);
      plaatsen.insert(plaatsen.end(), p.begin(), p.end());
    }
    // Every distinct place keeps its own forces (a point load exactly there counts in its
    // jump), however close two places of different cases lie.
    std::sort(plaatsen.begin(), plaatsen.end());
    for (double x : plaatsen)
      if (v.TussenPunten.empty() || x > v.TussenPunten.back().x) v.TussenPunten.push_back({x});
  }
  for (const auto& [geval, factor] : leden) KrachtsverdelingGeval3D(m, r, geval, factor, v);
  // The share of the earthquake case in a combination that names it.
  if (!keuze.BasisBelastingGekozen)
    if (const double f = AardbevingsFactor(m, keuze.Nummer); f != 0) AardbevingsVerdelingLineair3D(*aardbeving, f, v);
  // A bedded plane has no polynomial moment line between the points: no places there.
  if (v.OpBedding) v.TussenPunten.clear();
  else if (v.Geldig) VoegDwarskrachtNulPlaatsenToe3D(m, r, keuze, leden, aardbeving, v);
  if (v.Geldig) BepaalExtremen3D(v);
  return v;
}

Krachtsverdeling3D KrachtsverdelingOpPlaatsen3D(const Model& m, const Resultaten3D& r, int staaf, int geval, int n,
                                                const std::vector<double>& plaatsen) {
  const BelastingKeuze3D keuze = BelastingKeuze3D::Basis(geval);
  ControleerVraag(m, r, staaf, keuze, n, nullptr);
  Krachtsverdeling3D v = LegeVerdeling3D(r, staaf, keuze, n);
  if (!v.Geldig) return v;
  for (double x : plaatsen) v.TussenPunten.push_back({x});
  KrachtsverdelingGeval3D(m, r, geval, 1.0, v);
  if (v.OpBedding) v.TussenPunten.clear();
  if (v.Geldig) BepaalExtremen3D(v);
  return v;
}
