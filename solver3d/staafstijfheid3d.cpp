/*
 * Builds the stiffness of one 3D member in a chain that starts from its coordinates, section and
 * hinge codes. The geometry gives the length and axes, from which a local matrix is assembled out
 * of natural deformations and, where a plane is bedded, a replacement bending block. Released
 * rotations are then eliminated while the matrix is still in local member-end terms, and only
 * after that is it rotated to global axes and carried through the end offsets. No state is kept
 * between calls; each step works on its arguments alone.
 */
#include "solver3d/staafstijfheid3d.h"

#include <cmath>

#include "model/welvingzijde.h"
#include "numerics/winkler.h"

// Translations fall to the default and count as never released. Vrij(10) reads ry[1], since 10 ≥ 6
// selects end J and 10 % 6 = 4 is RY.
bool Vrijheden3D::Vrij(int dof) const {
  const int eind = dof >= 6 ? 1 : 0;
  switch (dof % 6) {
    case RX: return rx[eind];
    case RY: return ry[eind];
    case RZ: return rz[eind];
    default: return false;
  }
}

Vrijheden3D VrijhedenUitScharniercodes(char codeI, char codeJ) {
  Vrijheden3D v;
  const char codes[2] = {codeI, codeJ};
  for (int e = 0; e < 2; ++e) {
    const char c = codes[e];
    v.rx[e] = c == '1' || c == '4' || c == '5' || c == '7';
    v.ry[e] = c == '2' || c == '4' || c == '6' || c == '7';
    v.rz[e] = c == '3' || c == '5' || c == '6' || c == '7';
  }
  return v;
}

namespace {
// 1 − tanh(μ)/μ without cancellation for small μ (series) and without overflow for
// large μ (tanh saturates).
double EenMinTanhDoor(double mu) {
  // Below 0.1 the direct form would subtract two nearly equal numbers, as the result is about μ²/3
  // (0.00332 at μ = 0.1).
  if (mu < 0.1) {
    const double m2 = mu * mu;
    return m2 * (1.0 / 3 - m2 * (2.0 / 15 - m2 * (17.0 / 315 - m2 * 62.0 / 2835)));
  }
  return 1.0 - std::tanh(mu) / mu;
}
}  // namespace

double WelvingsFactor3D(double E, double G, double It, double Iw, double L, char zijde) {
  // The negated comparisons also catch NaN, so unusable input gives the neutral factor 1 and never
  // reaches the root or the divisions.
  if (!(Iw > 0) || !(It > 0) || !(E > 0) || !(G > 0) || !(L > 0)) return 1.0;
  double deel;  // μ / (λL)
  switch (WelvingLetter(zijde)) {
    case 'B': case 'b': deel = 0.5; break;
    case 'L': case 'l': case 'R': case 'r': deel = 1.0; break;
    default: return 1.0;
  }
  // For example, λL = 2 gives μ = 1 and w ≈ 4.19 with 'B', but μ = 2 and w ≈ 1.93 with 'L' or 'R'.
  const double lamL = std::sqrt(G * It / (E * Iw)) * L;
  const double mu = deel * lamL;
  if (!(mu > 0)) return 1.0;
  const double w = 1.0 / EenMinTanhDoor(mu);
  return std::isfinite(w) && w > 1.0 ? w : 1.0;
}

double DwarskrachtParameter3D(const StaafDoorsnede3D& d, double L, const StijfheidsOpties3D& o,
                              double I, double kappa) {
  if (!o.dwarskrachtVervorming || !(kappa > 0) || !(d.G * d.A > 0)) return 0;
  return 12.0 * kappa * d.E * I / (L * L * d.G * d.A);
}

double TorsieStijfheid3D(const StaafDoorsnede3D& d, double L, const StijfheidsOpties3D& o) {
  return WelvingsFactor3D(d.E, d.G, d.It, d.Iw, L, o.welvingZijde) * d.G * d.It / L;
}

Mat12 LokaleStaafStijfheid3D(const StaafDoorsnede3D& d, double L, const StijfheidsOpties3D& o) {
  const double E = d.E;
  // Natural stiffness k (6 × 6) on: elongation; rotations about z at I and J relative to
  // the chord; the same about y; twist.
  double k[6][6] = {};
  k[0][0] = E * d.A / L;
  auto buiging = [&](double I, double kappa, int a) {
    double k11 = 4, k12 = 2;
    if (const double Phi = DwarskrachtParameter3D(d, L, o, I, kappa); Phi != 0) {
      // k11 − k12 stays 2 for every Φ, so shear leaves uniform bending unchanged and softens only
      // the part with a varying moment. Φ = 1 gives 2.5 and 0.5; above Φ = 2 the coupling term
      // turns negative.
      k11 = (4 + Phi) / (1 + Phi);
      k12 = (2 - Phi) / (1 + Phi);
    }
    const double c = E * I / L;
    k[a][a] = k[a + 1][a + 1] = k11 * c;
    k[a][a + 1] = k[a + 1][a] = k12 * c;
  };
  buiging(d.Iz, d.kappaZ, 1);
  buiging(d.Iy, d.kappaY, 3);
  k[5][5] = TorsieStijfheid3D(d, L, o);

  // T (6 × 12): natural deformations from the local end displacements.
  Mat12 T{};  // rows 0..5 used
  T[0][UX] = -1, T[0][6 + UX] = 1;
  // End rotation minus chord rotation (uyJ − uyI)/L. The x-z rows below have the opposite signs on
  // uz because a positive ry goes with a falling uz.
  T[1][UY] = 1 / L, T[1][RZ] = 1, T[1][6 + UY] = -1 / L;
  T[2][UY] = 1 / L, T[2][6 + UY] = -1 / L, T[2][6 + RZ] = 1;
  T[3][UZ] = -1 / L, T[3][RY] = 1, T[3][6 + UZ] = 1 / L;
  T[4][UZ] = -1 / L, T[4][6 + UZ] = 1 / L, T[4][6 + RY] = 1;
  T[5][RX] = -1, T[5][6 + RX] = 1;
  Mat12 kn{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) kn[i][j] = k[i][j];
  Mat12 K = Congruent(kn, T);

  // Bedded planes: the exact beam on bedding replaces the bending block. In the x-y plane
  // (uy, rz) rz = dv/dx; in the x-z plane (uz, ry) ry = −dw/dx, so rotations change sign.
  auto bedding = [&](double kb, double I, int u, int r, double teken) {
    // The block is overwritten, not added to, so this must follow the congruent product. The sign
    // factors flip only the terms that couple a translation with a rotation.
    if (!(kb > 0)) return;
    const Mat4 Kb = WinklerBuigStijfheid(E * I, kb, L);
    const int idx[4] = {u, r, 6 + u, 6 + r};
    const double s[4] = {1, teken, 1, teken};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) K[idx[i]][idx[j]] = s[i] * s[j] * Kb[i][j];
  };
  bedding(o.ky, d.Iz, UY, RZ, 1.0);
  bedding(o.kz, d.Iy, UZ, RY, -1.0);
  return K;
}

void CondenseerVrijheden3D(Mat12& K, const Vrijheden3D& v, Vec12* f) {
  if (v.Geen()) return;
  double diag0[12];
  // Kept from before any elimination, because a pivot that should vanish may survive as rounding
  // residue and can only be judged against its original size.
  for (int i = 0; i < 12; ++i) diag0[i] = std::fabs(K[i][i]);
  const int volgorde[6] = {RX, RY, RZ, 6 + RX, 6 + RY, 6 + RZ};
  for (int r : volgorde) {
    if (!v.Vrij(r)) continue;
    const double p = K[r][r];
    if (p > 1e-10 * diag0[r] && p > 0) {
      for (int i = 0; i < 12; ++i) {
        // Row r and column r stay untouched during the elimination, since both are still read for
        // the remaining rows; they are cleared afterwards.
        if (i == r || K[i][r] == 0.0) continue;
        const double fi = K[i][r] / p;
        for (int j = 0; j < 12; ++j)
          if (j != r) K[i][j] -= fi * K[r][j];
        if (f) (*f)[i] -= fi * (*f)[r];
      }
    }
    for (int j = 0; j < 12; ++j) K[r][j] = K[j][r] = 0.0;
    if (f) (*f)[r] = 0.0;
  }
  // Averaging removes the small asymmetry that rounding leaves in the row-wise elimination.
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j) K[i][j] = K[j][i] = 0.5 * (K[i][j] + K[j][i]);
}

Mat12 ExcentriciteitsMatrix3D(Vec3 eI, Vec3 eJ) {
  Mat12 E = Identity12();
  const Vec3 e[2] = {eI, eJ};
  // Each end depends only on its own node. With e = (0, 0, 0.2), a node rotation ry of 0.01 moves
  // the member end by 0.002 in x.
  for (int k = 0; k < 2; ++k) {
    const int o = 6 * k;
    // u_end = u_node + r × e.
    E[o + UX][o + RY] = e[k].z, E[o + UX][o + RZ] = -e[k].y;
    E[o + UY][o + RX] = -e[k].z, E[o + UY][o + RZ] = e[k].x;
    E[o + UZ][o + RX] = e[k].y, E[o + UZ][o + RY] = -e[k].x;
  }
  return E;
}

StaafStijfheid3D GlobaleStaafStijfheid3D(const Mat12& Klokaal, const LokaleAssen3D& assen,
                                         Vec3 eI, Vec3 eJ) {
  // The offsets are in global components, so the rotation has to come before they are applied.
  const Mat12 Kg = RotationCongruent(Klokaal, RotatieMatrix3(assen));
  StaafStijfheid3D s;
  const bool excentrisch = Norm(eI) > 0 || Norm(eJ) > 0;
  if (!excentrisch) {
    s.K = s.Ke = Kg;
    return s;
  }
  // The offsets per end block (numerics/matrix3d.h): only the rotation columns and rows
  // of each end change.
  s.Ke = OffsetProduct(Kg, eI, eJ);
  s.K = OffsetCongruent(Kg, eI, eJ);
  return s;
}

StaafStijfheid3D BouwStaafStijfheid3D(const StaafGegevens3D& s) {
  // The length and axes follow the line between the offset ends, not the line between the nodes.
  const StaafGeometrie3D g =
      BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta, s.excI, s.excJ, s.nummer);
  Mat12 K = LokaleStaafStijfheid3D(s.doorsnede, g.L, s.opties);
  CondenseerVrijheden3D(K, VrijhedenUitScharniercodes(s.codeI, s.codeJ));
  return GlobaleStaafStijfheid3D(K, g.assen, s.excI, s.excJ);
}
