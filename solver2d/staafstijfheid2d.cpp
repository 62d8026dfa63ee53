#include "solver2d/staafstijfheid2d.h"

#include <cmath>

#include "numerics/bandmatrix.h"
#include "numerics/winkler.h"

namespace {

/// (h, o, t): the inverse of the flexibility matrix [[d, e], [e, f]].
void Inverse2(double d, double e, double f, double& h, double& o, double& t) {
  const double det = d * f - e * e;
  h = f / det;
  o = -e / det;
  t = d / det;
}

}  // namespace

double AxialeFactor(double EA, double L, const EindAansluiting2D& a) {
  const double kmin = EA / (10000.0 * L);
  double som = 0;
  for (double kN : {a.kNI, a.kNJ}) {
    if (!IsVrijeWaarde(kN)) som += EA / (L * std::max(kN, kmin));
  }
  return 1.0 / (1.0 + som);
}

BasisStijfheid2D PrismatischeBasisStijfheid(const StaafDoorsnede2D& d, double L,
                                            const EindAansluiting2D& a, int scharnierCode,
                                            bool lineair) {
  const double E = d.E, I = d.I, A = d.A;
  const double EI = E * I;
  const double G = E / (2.0 * (1.0 + d.nu));
  const double u = d.vormfactor != 0 ? d.vormfactor * EI / (L * L * G * A) : 0.0;
  const double kmin = EI / (10000.0 * L);
  double h = 4, o = 2, t = 4;
  // 2. End springs and shear deformation.
  if (!IsVrijeWaarde(a.kI) || !IsVrijeWaarde(a.kJ) || d.vormfactor != 0) {
    const double kI = std::max(a.kI, kmin), kJ = std::max(a.kJ, kmin);
    const double dd = !IsVrijeWaarde(a.kI) ? EI / (kI * L) + 1.0 / 3.0 + u : 1.0 / 3.0 + u;
    const double ff = !IsVrijeWaarde(a.kJ) ? EI / (kJ * L) + 1.0 / 3.0 + u : 1.0 / 3.0 + u;
    Inverse2(dd, u - 1.0 / 6.0, ff, h, o, t);
  }
  // 3. Hinge codes, linear calculations only.
  if (lineair) {
    const double e = u - 1.0 / 6.0;
    if (scharnierCode == 1) {
      if (!IsVrijeWaarde(a.kJ) || d.vormfactor != 0) {
        const double ff = !IsVrijeWaarde(a.kJ) ? EI / (a.kJ * L) + 1.0 / 3.0 + u : 1.0 / 3.0 + u;
        Inverse2(10000.0 + 1.0 / 3.0 + u, e, ff, h, o, t);
      } else {
        h = 0, o = 0, t = 3;
      }
    } else if (scharnierCode == 2) {
      if (!IsVrijeWaarde(a.kI) || d.vormfactor != 0) {
        const double dd = !IsVrijeWaarde(a.kI) ? EI / (a.kI * L) + 1.0 / 3.0 + u : 1.0 / 3.0 + u;
        Inverse2(dd, e, 10000.0 + 1.0 / 3.0 + u, h, o, t);
      } else {
        h = 3, o = 0, t = 0;
      }
    } else if (scharnierCode == 3) {
      if (d.vormfactor == 0) {
        h = o = t = 0;
      } else {
        Inverse2(10000.0 + 1.0 / 3.0 + u, e, 10000.0 + 1.0 / 3.0 + u, h, o, t);
      }
    }
  }
  BasisStijfheid2D k;
  k.kNN = AxialeFactor(E * A, L, a) * E * A / L;
  k.kII = h * EI / L;
  k.kIJ = o * EI / L;
  k.kJJ = t * EI / L;
  return k;
}

TapseFlexibiliteit TapseFlexibiliteiten(double E, double w, double hI, double hJ, double L) {
  TapseFlexibiliteit f;
  const double AI = w * hI, AJ = w * hJ, dh = hI - hJ;
  const double ln = std::log(hI / hJ);
  f.fa = L * std::log(AI / AJ) / (E * (AI - AJ));
  const double n = E * w * dh * dh * dh;
  f.fII = 6.0 * L * (2.0 * hI * hI * ln + (hJ - 3.0 * hI) * dh) / (n * hI * hI);
  f.fIJ = -6.0 * L * (hI * hI - hJ * hJ - 2.0 * hI * hJ * ln) / (n * hI * hJ);
  f.fJJ = 6.0 * L * (2.0 * hJ * hJ * ln + (hI - 3.0 * hJ) * dh) / (n * hJ * hJ);
  return f;
}

BasisStijfheid2D TapseBasisStijfheid(const StaafDoorsnede2D& d, double L,
                                     const EindAansluiting2D& a) {
  const double E = d.E, w = d.w, hI = d.HoogteI(), hJ = d.hJ;
  TapseFlexibiliteit f = TapseFlexibiliteiten(E, w, hI, hJ, L);
  // 3. End springs; a hinge (0) becomes the minimum spring.
  if (!IsVrijeWaarde(a.kI) || !IsVrijeWaarde(a.kJ)) {
    const double kmin = E * w * (hI * hI * hI + hJ * hJ * hJ) / (24.0 * 10000.0 * L);
    f.fII += 1.0 / (a.kI == 0 ? kmin : a.kI);
    f.fJJ += 1.0 / (a.kJ == 0 ? kmin : a.kJ);
  }
  // 4. Axial springs, raised to the minimum.
  const double kNmin = E * w * (hI + hJ) / (2.0 * 10000.0 * L);
  for (double kN : {a.kNI, a.kNJ})
    if (!IsVrijeWaarde(kN)) f.fa += 1.0 / std::max(kN, kNmin);
  // 5. Shear deformation.
  if (d.vormfactor > 0) {
    const double G = E / (2.0 * (1.0 + d.nu));
    const double u = d.vormfactor / (L * G * (w * hI + w * hJ) / 2.0);
    f.fII += u;
    f.fIJ += u;
    f.fJJ += u;
  }
  BasisStijfheid2D k;
  k.kNN = 1.0 / f.fa;
  const double D = f.fII * f.fJJ - f.fIJ * f.fIJ;
  k.kII = f.fJJ / D;
  k.kIJ = -f.fIJ / D;
  k.kJJ = f.fII / D;
  return k;
}

Mat6 NaarKnoopAssen(const BasisStijfheid2D& k, double L, const EindRichtingen2D& r) {
  const std::array<std::array<double, 6>, 3> B = {{
      {-r.cI, -r.sI, 0, r.cJ, r.sJ, 0},
      {-r.sI / L, r.cI / L, 1, r.sJ / L, -r.cJ / L, 0},
      {-r.sI / L, r.cI / L, 0, r.sJ / L, -r.cJ / L, 1},
  }};
  const Mat3 kb = {{{k.kNN, 0, 0}, {0, k.kII, k.kIJ}, {0, k.kIJ, k.kJJ}}};
  Mat6 K{};
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) {
      const double kpq = kb[p][q];
      if (kpq == 0) continue;
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) K[i][j] += B[p][i] * kpq * B[q][j];
    }
  return K;
}

namespace {

/// Condenses rotation m of K4 behind an end spring k (k = 0: a hinge):
/// K4 := K4 − K4[:, m] K4[m, :] / (K4[m][m] + k), exact for a spring in series.
void Condenseer(Mat4& K, int m, double k) {
  const double noemer = K[m][m] + k;
  if (!(std::fabs(noemer) > 0)) throw InstabielStelsel(0, "1");
  const std::array<double, 4> kol = {K[0][m], K[1][m], K[2][m], K[3][m]};
  const std::array<double, 4> rij = K[m];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) K[i][j] -= kol[i] * rij[j] / noemer;
  if (k == 0)
    for (int i = 0; i < 4; ++i) K[i][m] = K[m][i] = 0.0;
}

}  // namespace

Mat4 BeddingBuigStijfheid(double E, double I, double L, double kb, int scharnierCode,
                          const EindAansluiting2D& a) {
  const double EI = E * I;
  // 1. Without a positive bedding, bending stiffness and length the end conditions of the
  //    bedded solution are singular.
  if (!(kb > 0) || !(EI > 0) || !(L > 0) || !std::isfinite(kb) || !std::isfinite(EI) ||
      !std::isfinite(L))
    throw InstabielStelsel(0, "1");
  // 2. The exact bending stiffness of the beam on Winkler bedding, formed without any
  //    growing exponential, so that long or stiff bedded bars (βL in the hundreds) stay
  //    finite: the routine of the 3D members (v = w, φ = θ = dv/dx).
  Mat4 K4 = WinklerBuigStijfheid(EI, kb, L);
  // 3. Hinge codes (in any calculation): releasing the end moment is condensation with
  // a spring of 0.
  bool losI = false, losJ = false;
  if ((scharnierCode == 1 && IsVrijeWaarde(a.kJ)) || scharnierCode == 3) {
    Condenseer(K4, 1, 0.0);
    losI = true;
  }
  if ((scharnierCode == 2 && IsVrijeWaarde(a.kI)) || scharnierCode == 3) {
    Condenseer(K4, 3, 0.0);
    losJ = true;
  }
  // 4. End springs (a stiffness of 0 included: a hinge beside a spring).
  const bool veerI = a.kI > 0 && a.kI < StijfGrens, veerJ = a.kJ > 0 && a.kJ < StijfGrens;
  if (veerI || veerJ) {
    if (a.kI < StijfGrens && !losI) Condenseer(K4, 1, a.kI);
    if (a.kJ < StijfGrens && !losJ) Condenseer(K4, 3, a.kJ);
  }
  // Released rows and columns are exactly zero.
  return K4;
}

Mat6 BeddingStijfheid(double EAeffOverL, const Mat4& K4, const EindRichtingen2D& r) {
  Mat6 Kl{};
  Kl[0][0] = Kl[3][3] = EAeffOverL;
  Kl[0][3] = Kl[3][0] = -EAeffOverL;
  const int idx[4] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) Kl[idx[i]][idx[j]] = K4[i][j];
  // T: per end [[c, s, 0], [−s, c, 0], [0, 0, 1]].
  Mat6 T{};
  T[0][0] = r.cI, T[0][1] = r.sI, T[1][0] = -r.sI, T[1][1] = r.cI, T[2][2] = 1;
  T[3][3] = r.cJ, T[3][4] = r.sJ, T[4][3] = -r.sJ, T[4][4] = r.cJ, T[5][5] = 1;
  Mat6 KT{}, K{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) KT[i][j] += Kl[i][k] * T[k][j];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) K[i][j] += T[k][i] * KT[k][j];
  return K;
}

namespace {
Mat6 Excentriciteit(double exI, double eyI, double exJ, double eyJ) {
  Mat6 E{};
  for (int i = 0; i < 6; ++i) E[i][i] = 1;
  E[0][2] = -eyI;
  E[1][2] = exI;
  E[3][5] = -eyJ;
  E[4][5] = exJ;
  return E;
}
}  // namespace

Mat6 ExcentrischeKolommen(const Mat6& K, double exI, double eyI, double exJ, double eyJ) {
  const Mat6 E = Excentriciteit(exI, eyI, exJ, eyJ);
  Mat6 KE{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) KE[i][j] += K[i][k] * E[k][j];
  return KE;
}

Mat6 ExcentrischeEinden(const Mat6& K, double exI, double eyI, double exJ, double eyJ) {
  const Mat6 E = Excentriciteit(exI, eyI, exJ, eyJ);
  const Mat6 KE = ExcentrischeKolommen(K, exI, eyI, exJ, eyJ);
  Mat6 R{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) R[i][j] += E[k][i] * KE[k][j];
  return R;
}
