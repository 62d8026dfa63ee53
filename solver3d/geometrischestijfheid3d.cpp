#include "solver3d/geometrischestijfheid3d.h"

#include <cmath>

GeometrischeKrachten3D GeometrischeKrachtenUitEindkrachten3D(const Vec12& l) {
  GeometrischeKrachten3D k;
  k.N = (l[6 + UX] - l[UX]) / 2;
  k.TI = -l[RX];
  k.TJ = l[6 + RX];
  k.T = (k.TI + k.TJ) / 2;
  k.MyI = -l[RY];
  k.MyJ = l[6 + RY];
  k.MzI = -l[RZ];
  k.MzJ = l[6 + RZ];
  return k;
}

double PolairMoment3D(double Ip, double Iy, double Iz) { return Ip > 0 ? Ip : Iy + Iz; }

BuigTermen3D GeometrischeBuigTermen3D(double N, double L, double Phi) {
  // ∫N·v′² with v cubic, the exact shape of a member of shear parameter Φ under end
  // forces; over (1 + Φ)².
  const double f = 1 / ((1 + Phi) * (1 + Phi)), P2 = Phi * Phi;
  BuigTermen3D t;
  t.vv = f * N * (1.2 + 2 * Phi + P2) / L;
  t.vt = f * 0.1 * N;
  t.tt = f * N * L * (2.0 / 15 + Phi / 6 + P2 / 12);
  t.tt2 = -f * N * L * (1.0 / 30 + Phi / 6 + P2 / 12);
  return t;
}

Mat12 GeometrischeStijfheidStaaf3D(const GeometrischeKrachten3D& k, double L, double A, double Ip, double PhiY,
                                   double PhiZ) {
  Mat12 G{};
  if (!(L > 0) || !(A > 0)) return G;
  enum { u1 = 0, v1, w1, tx1, ty1, tz1, u2, v2, w2, tx2, ty2, tz2 };
  auto zet = [&](int i, int j, double x) { G[i][j] += x; };  // upper triangle, i ≤ j
  const double N = k.N, T = k.T;
  // Axial terms.
  zet(u1, u1, N / L), zet(u2, u2, N / L), zet(u1, u2, -N / L);
  // Bending, per plane: the string terms of N on the deflection's slope, with the shapes
  // of the shear-flexible member (Φ = 0: the classical consistent terms).
  const BuigTermen3D bv = GeometrischeBuigTermen3D(N, L, PhiZ);
  const BuigTermen3D bw = GeometrischeBuigTermen3D(N, L, PhiY);
  zet(v1, v1, bv.vv), zet(v2, v2, bv.vv), zet(v1, v2, -bv.vv);
  zet(w1, w1, bw.vv), zet(w2, w2, bw.vv), zet(w1, w2, -bw.vv);
  zet(v1, tz1, bv.vt), zet(v1, tz2, bv.vt), zet(tz1, v2, -bv.vt), zet(v2, tz2, -bv.vt);
  zet(w1, ty1, -bw.vt), zet(w1, ty2, -bw.vt), zet(ty1, w2, bw.vt), zet(w2, ty2, bw.vt);
  // Torsion by the normal stress over the section.
  const double t = N * Ip / (A * L);
  zet(tx1, tx1, t), zet(tx2, tx2, t), zet(tx1, tx2, -t);
  // Rotations.
  zet(ty1, ty1, bw.tt), zet(ty2, ty2, bw.tt), zet(ty1, ty2, bw.tt2);
  zet(tz1, tz1, bv.tt), zet(tz2, tz2, bv.tt), zet(tz1, tz2, bv.tt2);
  // Torsion moment.
  zet(v1, ty1, T / L), zet(v2, ty2, T / L), zet(w1, tz1, T / L), zet(w2, tz2, T / L);
  zet(v1, ty2, -T / L), zet(ty1, v2, -T / L), zet(w1, tz2, -T / L), zet(tz1, w2, -T / L);
  zet(ty1, tz2, T / 2), zet(tz1, ty2, -T / 2);
  // End moments, on the twist (the classical beam-column: the axial strain does not enter
  // the bending, so the end moments take no terms on the axial displacements).
  const double MyI = k.MyI, MyJ = k.MyJ, MzI = k.MzI, MzJ = k.MzJ;
  zet(v1, tx1, -MyI / L), zet(v1, tx2, MyJ / L), zet(tx1, v2, MyI / L), zet(v2, tx2, -MyJ / L);
  zet(w1, tx1, -MzI / L), zet(w1, tx2, MzJ / L), zet(tx1, w2, MzI / L), zet(w2, tx2, -MzJ / L);
  zet(tx1, ty1, MzI / 3 + MzJ / 6), zet(tx1, tz1, -MyI / 3 - MyJ / 6);
  zet(tx1, ty2, MzI / 6 - MzJ / 6), zet(ty1, tx2, MzI / 6 - MzJ / 6);
  zet(tx1, tz2, -MyI / 6 + MyJ / 6), zet(tz1, tx2, -MyI / 6 + MyJ / 6);
  zet(tx2, ty2, -MzI / 6 - MzJ / 3), zet(tx2, tz2, MyI / 6 + MyJ / 3);
  // The moments of the span loads above that straight line: ∫ΔMy·θx·v'' and ∫ΔMz·θx·w''
  // with θx linear and v, w cubic (θz = v', θy = −w'; the shapes of the member without
  // shear deformation), the integrand's quadratic in ξ taken against the three moments of
  // ΔM. ΔM is zero at both ends, so the half boundary term that the end moments carry has
  // no part here; terms of ΔM on the axial displacement u are left out (u is stiff beside
  // the twist and the bending across the member that buckling moves).
  const VeldMomenten3D& vm = k.veld;
  if (vm.My != std::array<double, 3>{} || vm.Mz != std::array<double, 3>{}) {
    // v'' of the four shapes (a + b·ξ)·s: v_I, θ_I, v_J, θ_J.
    const double a[4] = {-6, -4, 6, -2}, b[4] = {12, 6, -12, 6}, sch[4] = {1 / (L * L), 1 / L, 1 / (L * L), 1 / L};
    const int vDof[4] = {v1, tz1, v2, tz2}, wDof[4] = {w1, ty1, w2, ty2};
    const double wTeken[4] = {1, -1, 1, -1};
    const int tDof[2] = {tx1, tx2};
    const double c0[2] = {1, 0}, c1[2] = {-1, 1};  // θx: 1 − ξ at I, ξ at J
    auto paar = [&](int i, int j, double x) { i < j ? zet(i, j, x) : zet(j, i, x); };
    for (int e = 0; e < 2; ++e)
      for (int n = 0; n < 4; ++n) {
        const double p0 = c0[e] * a[n], p1 = c0[e] * b[n] + c1[e] * a[n], p2 = c1[e] * b[n];
        auto integraal = [&](const std::array<double, 3>& m) { return L * sch[n] * (p0 * m[0] + p1 * m[1] + p2 * m[2]); };
        paar(tDof[e], vDof[n], integraal(vm.My));
        paar(tDof[e], wDof[n], wTeken[n] * integraal(vm.Mz));
      }
  }
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j) G[j][i] = G[i][j];
  return G;
}

Mat12 CondensatieMatrix3D(const Mat12& K0, const Vrijheden3D& v) {
  Mat12 K = K0;
  Mat12 C = Identity12();
  if (v.Geen()) return C;
  double diag[12];
  for (int i = 0; i < 12; ++i) diag[i] = std::fabs(K[i][i]);
  int gedaan[6], aantal = 0;
  for (int r : {3, 4, 5, 9, 10, 11}) {  // rx, ry, rz at I, then at J
    if (!v.Vrij(r)) continue;
    const double p = K[r][r];
    std::array<double, 12> a{};
    const bool bepaald = p > 1e-10 * diag[r] && p > 0;
    if (bepaald)
      for (int j = 0; j < 12; ++j) a[j] = j == r ? 0.0 : -K[r][j] / p;
    // Rows done before that refer to r take its expression.
    for (int q = 0; q < aantal; ++q) {
      const double c = C[gedaan[q]][r];
      if (c == 0.0) continue;
      for (int j = 0; j < 12; ++j) C[gedaan[q]][j] += c * a[j];
      C[gedaan[q]][r] = 0;
    }
    C[r] = a;
    if (bepaald)
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
          if (i != r && j != r) K[i][j] -= K[i][r] * K[r][j] / p;
    for (int i = 0; i < 12; ++i) K[i][r] = K[r][i] = 0;
    gedaan[aantal++] = r;
  }
  return C;
}

namespace {

/// The member's own local end displacements per node displacement: C·R·E (releases,
/// axes, offsets).
Mat12 EigenEindMatrix3D(const StaafGegevens3D& s, const StaafGeometrie3D& g) {
  const Vrijheden3D v = VrijhedenUitScharniercodes(s.codeI, s.codeJ);
  Mat12 T = RotatieMatrix12(g.assen);
  if (Norm(s.excI) > 0 || Norm(s.excJ) > 0) T = Mul(T, ExcentriciteitsMatrix3D(s.excI, s.excJ));
  if (!v.Geen()) T = Mul(CondensatieMatrix3D(LokaleStaafStijfheid3D(s.doorsnede, g.L, s.opties), v), T);
  return T;
}

/// ∫₀ᴸ f·g·h dx of three functions linear between their end values.
double DrieLineair(double L, double f0, double f1, double g0, double g1, double h0, double h1) {
  return L / 12 *
         (3 * f0 * g0 * h0 + 3 * f1 * g1 * h1 + f0 * g0 * h1 + f0 * g1 * h0 + f1 * g0 * h0 + f0 * g1 * h1 +
          f1 * g0 * h1 + f1 * g1 * h0);
}

}  // namespace

Vec12 EigenEindVerplaatsingen3D(const StaafGegevens3D& s, const Vec12& u) {
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  return Mul(EigenEindMatrix3D(s, g), u);
}

namespace {

/// The bubble's own stiffness on a member of length L; 0 where it has none.
double BubbelStijfheid(const StaafGegevens3D& s, double L) {
  if (!(L > 0)) return 0;
  // ∫(4ξ(1 − ξ))′² dx = 16/(3L) times the stiffness per ∫θ′² that the element takes,
  // its end twists' term times L.
  const double K = 16.0 / 3 * TorsieStijfheid3D(s.doorsnede, L, s.opties);
  return K > 0 ? K : 0;
}

}  // namespace

double TwistBubbelStijfheid3D(const StaafGegevens3D& s) {
  return BubbelStijfheid(s, BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer).L);
}

TwistBubbel3D TwistBubbelLokaal3D(const StaafGegevens3D& s, double L, double Ip, const GeometrischeKrachten3D& k) {
  TwistBubbel3D t;
  const StaafDoorsnede3D& d = s.doorsnede;
  t.K = BubbelStijfheid(s, L);
  if (!(t.K > 0)) return TwistBubbel3D{};
  if (d.A > 0) t.G = k.N * Ip / d.A * 16 / (3 * L);
  // ∫M·4ξ(1 − ξ)·v″ dx for each cubic shape, v″ = (a + b·ξ)·sch: the bubble times the
  // shape's curvature is c1·ξ + c2·ξ² + c3·ξ³, taken against the moments ∫M·ξᵏ of the
  // whole moment line, the straight line between the end moments and the span moments.
  const double a[4] = {-6, -4, 6, -2}, b[4] = {12, 6, -12, 6}, sch[4] = {1 / (L * L), 1 / L, 1 / (L * L), 1 / L};
  const int vDof[4] = {UY, RZ, 6 + UY, 6 + RZ}, wDof[4] = {UZ, RY, 6 + UZ, 6 + RY};
  const double wTeken[4] = {1, -1, 1, -1};
  auto momenten = [](double MI, double MJ, const std::array<double, 3>& veld, double veld3) {
    std::array<double, 4> m{};  // ∫₀¹ M·ξᵏ dξ, k = 0 … 3
    for (int p = 0; p < 4; ++p) m[static_cast<std::size_t>(p)] = MI * (1.0 / (p + 1) - 1.0 / (p + 2)) + MJ / (p + 2);
    for (std::size_t p = 0; p < 3; ++p) m[p] += veld[p];
    m[3] += veld3;
    return m;
  };
  const std::array<double, 4> my = momenten(k.MyI, k.MyJ, k.veld.My, k.veld.My3);
  const std::array<double, 4> mz = momenten(k.MzI, k.MzJ, k.veld.Mz, k.veld.Mz3);
  for (int n = 0; n < 4; ++n) {
    const double c1 = 4 * a[n], c2 = 4 * (b[n] - a[n]), c3 = -4 * b[n];
    auto integraal = [&](const std::array<double, 4>& m) { return L * sch[n] * (c1 * m[1] + c2 * m[2] + c3 * m[3]); };
    t.g[static_cast<std::size_t>(vDof[n])] += integraal(my);
    t.g[static_cast<std::size_t>(wDof[n])] += wTeken[n] * integraal(mz);
  }
  return t;
}

TwistBubbel3D TwistBubbelTermen3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k) {
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  TwistBubbel3D t = TwistBubbelLokaal3D(s, g.L, Ip, k);
  if (!(t.K > 0)) return t;
  // To the node displacements: gᵀ = lokaalᵀ·C·R·E.
  const Vec12 lokaal = t.g;
  const Mat12 T = EigenEindMatrix3D(s, g);
  for (int j = 0; j < 12; ++j) {
    double x = 0;
    for (int i = 0; i < 12; ++i) x += lokaal[static_cast<std::size_t>(i)] * T[i][j];
    t.g[static_cast<std::size_t>(j)] = x;
  }
  return t;
}

GedraaideDoorsnede3D GedraaideDoorsnedeTermen3D(const StaafDoorsnede3D& d, double L, const Mat12& K,
                                                const GeometrischeKrachten3D& k) {
  GedraaideDoorsnede3D t;
  const double EIy = d.E * d.Iy, EIz = d.E * d.Iz;
  if (!(EIy > 0) || !(EIz > 0) || !(L > 0)) return t;
  // The missing work ∫ φ·(cy·Mz·δκy + cz·My·δκz) with cy = EIy/EIz, cz = −EIz/EIy. The
  // part of the plane bent about the stiffer axis, a·Mz·δκy + b·My·δκz with
  // (a, b) = (1, cz) or (cy, −1), is a matrix: with the same φ·(a·Mz·κy + b·My·κz) on the
  // twist, where it adds nothing once the iteration has settled (a/EIy + b/EIz = 0).
  const double cy = EIy / EIz, cz = -EIz / EIy;
  const double a = EIy >= EIz ? 1.0 : cy, b = EIy >= EIz ? cz : -1.0;
  // The moments of the curvatures in the member's axes: the end moments (in those axes,
  // the turn of the moment vector included) less that turn, with the curvature of the
  // turned section turned back: E·Iz·κz = Mz − φ·My·(1 − E·Iz/E·Iy), and alike for y.
  std::array<double, 2> My{}, Mz{};
  const double phi[2] = {k.PhiI, k.PhiJ}, my[2] = {k.MyI, k.MyJ}, mz[2] = {k.MzI, k.MzJ};
  for (int e = 0; e < 2; ++e) {
    Mz[e] = mz[e] - phi[e] * my[e] * (1 + cz);
    My[e] = my[e] + phi[e] * mz[e] * (1 - cy);
  }
  // The curvatures of a unit end displacement j: the internal end moments of the
  // member's own stiffness (K symmetric: its column), over E·I.
  auto kappa = [&](int j, int as) {  // as RY or RZ: {κ at I, κ at J}
    const double EI = as == RY ? EIy : EIz;
    return std::array<double, 2>{-K[as][j] / EI, K[6 + as][j] / EI};
  };
  for (int j = 0; j < 12; ++j) {
    const auto ky = kappa(j, RY), kz = kappa(j, RZ);
    // φ interpolated from the twist dof at I (1, 0) or at J (0, 1).
    for (int e = 0; e < 2; ++e) {
      const double nI = e == 0 ? 1.0 : 0.0, nJ = 1.0 - nI;
      const double w = a * DrieLineair(L, nI, nJ, Mz[0], Mz[1], ky[0], ky[1]) +
                       b * DrieLineair(L, nI, nJ, My[0], My[1], kz[0], kz[1]);
      t.K[6 * e + RX][j] += w;
      t.K[j][6 * e + RX] += w;
    }
    // The rest, from the twist of the solve before: −δW per end displacement.
    if (k.PhiI != 0 || k.PhiJ != 0)
      t.p[j] = -((cy - a) * DrieLineair(L, k.PhiI, k.PhiJ, Mz[0], Mz[1], ky[0], ky[1]) +
                 (cz - b) * DrieLineair(L, k.PhiI, k.PhiJ, My[0], My[1], kz[0], kz[1]));
  }
  return t;
}

namespace {

/// The span moments of `m` (∫₀¹ ΔM·ξᵏ dξ, k = 0 … 3) as the polynomial
/// ΔM(ξ) = ξ·(1 − ξ)·(c₀ + c₁·ξ + c₂·ξ² + c₃·ξ³) with the same four moments: the moment
/// line itself for a load that varies linearly along the element and for the parabola of
/// N·δ, and for any span load a line whose products with a cubic integrate as its own do.
/// Returns c₀ … c₃.
std::array<double, 4> VeldMomentVeelterm(const std::array<double, 4>& m) {
  double A[4][5];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) A[i][j] = 1.0 / (i + j + 2) - 1.0 / (i + j + 3);  // ∫ξ(1 − ξ)·ξ^(i+j)
    A[i][4] = m[static_cast<std::size_t>(i)];
  }
  // The Gram matrix is positive definite: elimination without pivoting.
  for (int k = 0; k < 4; ++k)
    for (int i = k + 1; i < 4; ++i) {
      const double f = A[i][k] / A[k][k];
      for (int j = k; j < 5; ++j) A[i][j] -= f * A[k][j];
    }
  std::array<double, 4> c{};
  for (int i = 3; i >= 0; --i) {
    double x = A[i][4];
    for (int j = i + 1; j < 4; ++j) x -= A[i][j] * c[static_cast<std::size_t>(j)];
    c[static_cast<std::size_t>(i)] = x / A[i][i];
  }
  return c;
}

/// Six-point Gauss–Legendre on [0, 1], exact for polynomials of degree 11.
constexpr std::array<double, 6> kGaussX6 = {0.0337652428984240, 0.1693953067668677, 0.3806904069584015,
                                            0.6193095930415985, 0.8306046932331323, 0.9662347571015760};
constexpr std::array<double, 6> kGaussW6 = {0.0856622461895852, 0.1803807865240693, 0.2339569672863455,
                                            0.2339569672863455, 0.1803807865240693, 0.0856622461895852};

}  // namespace

GedraaideDoorsnedeDeel3D GedraaideDoorsnedeDeelTermen3D(const StaafDoorsnede3D& d, double L, const Mat12& K,
                                                       const GeometrischeKrachten3D& k, double bubbel) {
  GedraaideDoorsnedeDeel3D t;
  const double EIy = d.E * d.Iy, EIz = d.E * d.Iz;
  if (!(EIy > 0) || !(EIz > 0) || !(L > 0)) return t;
  // As GedraaideDoorsnedeTermen3D, with the moments of the curvatures formed at each point
  // of the element: the whole moment line (the span moments above the straight line
  // between the ends) turned back by the twist of the solve before at that point, linear
  // plus its bubble. The turn interpolated from the element's ends would miss the bubble's
  // part, an error of the second power of the element length.
  const double cy = EIy / EIz, cz = -EIz / EIy;
  const double a = EIy >= EIz ? 1.0 : cy, b = EIy >= EIz ? cz : -1.0;
  const std::array<double, 4> vy = VeldMomentVeelterm({k.veld.My[0], k.veld.My[1], k.veld.My[2], k.veld.My3});
  const std::array<double, 4> vz = VeldMomentVeelterm({k.veld.Mz[0], k.veld.Mz[1], k.veld.Mz[2], k.veld.Mz3});
  struct Punt {
    double xi, w, Mz, My, phi;  // place, weight, moments of the curvatures, twist before
  };
  std::array<Punt, 6> pt{};
  for (std::size_t g = 0; g < pt.size(); ++g) {
    const double x = kGaussX6[g], xx = x * (1 - x);
    const double my = k.MyI * (1 - x) + k.MyJ * x + xx * (vy[0] + x * (vy[1] + x * (vy[2] + x * vy[3])));
    const double mz = k.MzI * (1 - x) + k.MzJ * x + xx * (vz[0] + x * (vz[1] + x * (vz[2] + x * vz[3])));
    const double phi = k.PhiI * (1 - x) + k.PhiJ * x + 4 * bubbel * xx;
    pt[g] = {x, kGaussW6[g] * L, mz - phi * my * (1 + cz), my + phi * mz * (1 - cy), phi};
  }
  for (int j = 0; j < 12; ++j) {
    // The curvatures of unit end displacement j, linear between its ends.
    const double ky0 = -K[RY][j] / EIy, ky1 = (K[6 + RY][j] + K[RY][j]) / EIy;
    const double kz0 = -K[RZ][j] / EIz, kz1 = (K[6 + RZ][j] + K[RZ][j]) / EIz;
    if (ky0 == 0 && ky1 == 0 && kz0 == 0 && kz1 == 0) continue;
    // The work on the twist shapes (linear from end I, from end J, the bubble 4ξ(1 − ξ)),
    // and the rest from the twist of the solve before.
    double wI = 0, wJ = 0, wB = 0, rest = 0;
    for (const Punt& p : pt) {
      const double y = p.Mz * (ky0 + ky1 * p.xi), z = p.My * (kz0 + kz1 * p.xi), m = p.w * (a * y + b * z);
      wI += (1 - p.xi) * m, wJ += p.xi * m, wB += 4 * p.xi * (1 - p.xi) * m;
      rest += p.w * p.phi * ((cy - a) * y + (cz - b) * z);
    }
    t.K[RX][j] += wI, t.K[j][RX] += wI;
    t.K[6 + RX][j] += wJ, t.K[j][6 + RX] += wJ;
    t.r[static_cast<std::size_t>(j)] = wB;
    t.p[static_cast<std::size_t>(j)] = -rest;
  }
  return t;
}

namespace {

/// The local second-order matrix of a member before its releases are condensed: its
/// linear stiffness `K0`, the geometric stiffness and the terms `Kdraai` of its turned
/// section.
Mat12 TweedeOrdeLokaal3D(const StaafGegevens3D& s, double L, const Mat12& K0, const GeometrischeKrachten3D& k,
                         const Mat12& Kdraai, double Ip) {
  const StaafDoorsnede3D& d = s.doorsnede;
  const Mat12 Kg = GeometrischeStijfheidStaaf3D(k, L, d.A, Ip, DwarskrachtParameter3D(d, L, s.opties, d.Iy, d.kappaY),
                                                DwarskrachtParameter3D(d, L, s.opties, d.Iz, d.kappaZ));
  // The bending of each plane: the exact beam-column under the member's normal force in
  // place of the basic bending stiffness and the string terms of N.
  const Mat12 Kb = BalkKolomBuigTermen3D(s, L, k.N, K0);
  Mat12 K = K0;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) K[i][j] += Kg[i][j] + Kdraai[i][j] + Kb[i][j];
  return K;
}

/// The member's whole second-order matrix in its own axes (before its releases), with its
/// geometry.
struct TweedeOrdeLokaalMetGeometrie {
  Mat12 K;
  StaafGeometrie3D g;
};
TweedeOrdeLokaalMetGeometrie TweedeOrdeLokaalVolledig3D(const StaafGegevens3D& s, const GeometrischeKrachten3D& k,
                                                        double Ip) {
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  const Mat12 K0 = LokaleStaafStijfheid3D(s.doorsnede, g.L, s.opties);
  return {TweedeOrdeLokaal3D(s, g.L, K0, k, GedraaideDoorsnedeTermen3D(s.doorsnede, g.L, K0, k).K, Ip), g};
}

}  // namespace

Mat12 TweedeOrdeLokaleMatrix3D(const StaafGegevens3D& s, double L, const Mat12& K0, const GeometrischeKrachten3D& k,
                                const Mat12& Kdraai, double Ip) {
  return TweedeOrdeLokaal3D(s, L, K0, k, Kdraai, Ip);
}

Vec12 GedraaideDoorsnedeLast3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k) {
  if (k.PhiI == 0 && k.PhiJ == 0) return {};
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  const Mat12 K = LokaleStaafStijfheid3D(s.doorsnede, g.L, s.opties);
  // Released ends: the terms go to the nodes as the second-order member matrix condenses.
  return TweedeOrdeStaafLastTermen3D(s, Ip, k, GedraaideDoorsnedeTermen3D(s.doorsnede, g.L, K, k).p);
}

Vec12 TweedeOrdeStaafLastTermen3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k,
                                  Vec12 ingeklemd) {
  const Vrijheden3D v = VrijhedenUitScharniercodes(s.codeI, s.codeJ);
  if (v.Geen()) return ingeklemd;
  Mat12 Kt = TweedeOrdeLokaalVolledig3D(s, k, Ip).K;
  CondenseerVrijheden3D(Kt, v, &ingeklemd);
  return ingeklemd;
}

Mat12 GlobaleGeometrischeStijfheid3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k) {
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  const StaafDoorsnede3D& d = s.doorsnede;
  const Mat12 Kg = GeometrischeStijfheidStaaf3D(k, g.L, d.A, Ip, DwarskrachtParameter3D(d, g.L, s.opties, d.Iy, d.kappaY),
                                                DwarskrachtParameter3D(d, g.L, s.opties, d.Iz, d.kappaZ));
  // Tᵀ·Kg·T with T = C·R·E (EigenEindMatrix3D) taken step by step: the releases' C in
  // local axes (the one general product, only for a member with released ends), then the
  // rotation and the offsets per 3 × 3 block; each step exactly symmetric.
  const Vrijheden3D v = VrijhedenUitScharniercodes(s.codeI, s.codeJ);
  const Mat12 Kc = v.Geen() ? Kg : Congruent(Kg, CondensatieMatrix3D(LokaleStaafStijfheid3D(d, g.L, s.opties), v));
  const Mat12 Kr = RotationCongruent(Kc, RotatieMatrix3(g.assen));
  return Norm(s.excI) > 0 || Norm(s.excJ) > 0 ? OffsetCongruent(Kr, s.excI, s.excJ) : Kr;
}

StaafStijfheid3D TweedeOrdeStaafStijfheid3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k) {
  auto [K, g] = TweedeOrdeLokaalVolledig3D(s, k, Ip);
  CondenseerVrijheden3D(K, VrijhedenUitScharniercodes(s.codeI, s.codeJ));
  return GlobaleStaafStijfheid3D(K, g.assen, s.excI, s.excJ);
}

// ---- The beam-column in the two bending planes of a 3D member ------------------------------

VlakIndices3D BuigVlakIndices3D(BuigVlak3D vlak) {
  if (vlak == BuigVlak3D::XY) return {{UY, RZ, 6 + UY, 6 + RZ}, {1, 1, 1, 1}};
  return {{UZ, RY, 6 + UZ, 6 + RY}, {1, -1, 1, -1}};
}

BalkKolom BalkKolomVlak3D(const StaafGegevens3D& s, double L, double N, BuigVlak3D vlak) {
  const StaafDoorsnede3D& d = s.doorsnede;
  const bool xy = vlak == BuigVlak3D::XY;
  const double I = xy ? d.Iz : d.Iy, kappa = xy ? d.kappaZ : d.kappaY, kb = xy ? s.opties.ky : s.opties.kz;
  BalkKolom b;
  b.L = L;
  b.EI = d.E * I;
  b.N = N;
  if (kb > 0) {
    b.k = kb;  // a bedded plane has no shear deformation (LokaleStaafStijfheid3D)
  } else if (DwarskrachtParameter3D(d, L, s.opties, I, kappa) != 0) {
    b.GAs = d.G * d.A / kappa;
  }
  return b;
}

Mat12 BalkKolomBuigTermen3D(const StaafGegevens3D& s, double L, double N, const Mat12& K0) {
  Mat12 T{};
  const StaafDoorsnede3D& d = s.doorsnede;
  if (!(L > 0) || !(d.A > 0)) return T;
  // The string terms of N alone in the geometric stiffness (no polar moment, so no torsion
  // term), with the shapes it takes (the planes' shear).
  GeometrischeKrachten3D alleenN;
  alleenN.N = N;
  const Mat12 snaar = GeometrischeStijfheidStaaf3D(alleenN, L, d.A, 0, DwarskrachtParameter3D(d, L, s.opties, d.Iy, d.kappaY),
                                                   DwarskrachtParameter3D(d, L, s.opties, d.Iz, d.kappaZ));
  for (BuigVlak3D vlak : {BuigVlak3D::XY, BuigVlak3D::XZ}) {
    const Mat4 Kb = BalkKolomStijfheid(BalkKolomVlak3D(s, L, N, vlak));
    const VlakIndices3D v = BuigVlakIndices3D(vlak);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        const int a = v.idx[i], b = v.idx[j];
        T[a][b] = v.teken[i] * v.teken[j] * Kb[i][j] - K0[a][b] - snaar[a][b];
      }
  }
  return T;
}
