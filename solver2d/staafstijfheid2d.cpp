#include "solver2d/staafstijfheid2d.h"

#include <algorithm>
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
  const double kmin = EA / (MinimumVeerFactor * L);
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
  const double kmin = EI / (MinimumVeerFactor * L);
  double h = 4, o = 2, t = 4;
  // 2. End springs and shear deformation.
  if (!IsVrijeWaarde(a.kI) || !IsVrijeWaarde(a.kJ) || d.vormfactor != 0) {
    const double kI = std::max(a.kI, kmin), kJ = std::max(a.kJ, kmin);
    const double dd = !IsVrijeWaarde(a.kI) ? EI / (kI * L) + 1.0 / 3.0 + u : 1.0 / 3.0 + u;
    const double ff = !IsVrijeWaarde(a.kJ) ? EI / (kJ * L) + 1.0 / 3.0 + u : 1.0 / 3.0 + u;
    Inverse2(dd, u - 1.0 / 6.0, ff, h, o, t);
  }
  // 3. Hinge codes, linear calculations only. A hinged end carries no moment: its
  //    flexibility is infinite, so the other end keeps the inverse of its own (with its
  //    spring and the shear deformation).
  if (lineair) {
    const double fI = (!IsVrijeWaarde(a.kI) ? EI / (a.kI * L) : 0.0) + 1.0 / 3.0 + u;
    const double fJ = (!IsVrijeWaarde(a.kJ) ? EI / (a.kJ * L) : 0.0) + 1.0 / 3.0 + u;
    if (scharnierCode == 1) {
      h = 0, o = 0, t = 1.0 / fJ;
    } else if (scharnierCode == 2) {
      h = 1.0 / fI, o = 0, t = 0;
    } else if (scharnierCode == 3) {
      h = o = t = 0;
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
    const double kmin = E * w * (hI * hI * hI + hJ * hJ * hJ) / (24.0 * MinimumVeerFactor * L);
    f.fII += 1.0 / (a.kI == 0 ? kmin : a.kI);
    f.fJJ += 1.0 / (a.kJ == 0 ? kmin : a.kJ);
  }
  // 4. Axial springs, raised to the minimum.
  const double kNmin = E * w * (hI + hJ) / (2.0 * MinimumVeerFactor * L);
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

RotatieVeren2D RotatieVeren(const StaafDoorsnede2D& d, double L, const EindAansluiting2D& a, bool lineair) {
  RotatieVeren2D v;
  if (!d.prismatisch) {
    const double kmin = d.E * d.w * (d.HoogteI() * d.HoogteI() * d.HoogteI() + d.hJ * d.hJ * d.hJ) /
                        (24.0 * MinimumVeerFactor * L);
    if (!IsVrijeWaarde(a.kI)) v.I = a.kI == 0 ? kmin : a.kI;
    if (!IsVrijeWaarde(a.kJ)) v.J = a.kJ == 0 ? kmin : a.kJ;
    return v;
  }
  const double kmin = d.E * d.I / (MinimumVeerFactor * L);
  // A hinge the linear element releases exactly (PrismatischeBasisStijfheid).
  auto exact = [&](double k) { return lineair && k == 0; };
  if (!IsVrijeWaarde(a.kI)) v.I = exact(a.kI) ? 0.0 : std::max(a.kI, kmin);
  if (!IsVrijeWaarde(a.kJ)) v.J = exact(a.kJ) ? 0.0 : std::max(a.kJ, kmin);
  return v;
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
/// The load terms `f` of the bar (when given) alike: f := f − K4[:, m]·f[m]/(K4[m][m] + k).
void Condenseer(Mat4& K, int m, double k, Vec4* f = nullptr) {
  const double noemer = K[m][m] + k;
  if (!(std::fabs(noemer) > 0)) throw InstabielStelsel(0, "1");
  const std::array<double, 4> kol = {K[0][m], K[1][m], K[2][m], K[3][m]};
  const std::array<double, 4> rij = K[m];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) K[i][j] -= kol[i] * rij[j] / noemer;
  if (f) {
    const double fm = (*f)[m];
    for (int i = 0; i < 4; ++i) (*f)[i] -= kol[i] * fm / noemer;
  }
  if (k == 0) {
    for (int i = 0; i < 4; ++i) K[i][m] = K[m][i] = 0.0;
    if (f) (*f)[m] = 0.0;
  }
}

/// BeddingBuigStijfheid, with the load terms `f` (when given) released alike.
Mat4 BeddingBuigStijfheidMetLast(double E, double I, double L, double kb, int scharnierCode,
                                 const EindAansluiting2D& a, Vec4* f) {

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
    Condenseer(K4, 1, 0.0, f);
    losI = true;
  }
  if ((scharnierCode == 2 && IsVrijeWaarde(a.kI)) || scharnierCode == 3) {
    Condenseer(K4, 3, 0.0, f);
    losJ = true;
  }
  // 4. End springs (a stiffness of 0 included: a hinge beside a spring).
  const bool veerI = a.kI > 0 && a.kI < StijfGrens, veerJ = a.kJ > 0 && a.kJ < StijfGrens;
  if (veerI || veerJ) {
    if (a.kI < StijfGrens && !losI) Condenseer(K4, 1, a.kI, f);
    if (a.kJ < StijfGrens && !losJ) Condenseer(K4, 3, a.kJ, f);
  }
  // Released rows and columns are exactly zero.
  return K4;
}

}  // namespace

Mat4 BeddingBuigStijfheid(double E, double I, double L, double kb, int scharnierCode,
                          const EindAansluiting2D& a) {
  return BeddingBuigStijfheidMetLast(E, I, L, kb, scharnierCode, a, nullptr);
}

Vec4 BeddingLastVrijmaking(const Vec4& vast, double E, double I, double L, double kb, int scharnierCode,
                           const EindAansluiting2D& a) {
  Vec4 f = vast;
  BeddingBuigStijfheidMetLast(E, I, L, kb, scharnierCode, a, &f);
  return f;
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
Mat6 ExcentriciteitsMatrix(double exI, double eyI, double exJ, double eyJ) {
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
  const Mat6 E = ExcentriciteitsMatrix(exI, eyI, exJ, eyJ);
  Mat6 KE{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) KE[i][j] += K[i][k] * E[k][j];
  return KE;
}

Mat6 ExcentrischeEinden(const Mat6& K, double exI, double eyI, double exJ, double eyJ) {
  const Mat6 E = ExcentriciteitsMatrix(exI, eyI, exJ, eyJ);
  const Mat6 KE = ExcentrischeKolommen(K, exI, eyI, exJ, eyJ);
  Mat6 R{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) R[i][j] += E[k][i] * KE[k][j];
  return R;
}

namespace {

/// S = F·k for the flexibility F of the bar alone and the basic stiffness k of the bar with
/// its connections, both between the end rotations relative to the chord.
std::array<std::array<double, 2>, 2> Overdracht(const double F[2][2], double kII, double kIJ,
                                                double kJJ) {
  const double k[2][2] = {{kII, kIJ}, {kIJ, kJJ}};
  std::array<std::array<double, 2>, 2> S{};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) S[i][j] = F[i][0] * k[0][j] + F[i][1] * k[1][j];
  return S;
}

/// The axial shares of the two end springs for an axial stiffness kNN of the whole.
void AxialeDelen(EindOverdracht2D& o, double kNN, const EindAansluiting2D& a, double kmin) {
  if (!IsVrijeWaarde(a.kNI)) o.pI = kNN / std::max(a.kNI, kmin);
  if (!IsVrijeWaarde(a.kNJ)) o.pJ = kNN / std::max(a.kNJ, kmin);
}

}  // namespace

EindOverdracht2D EindOverdrachtPrismatisch(const StaafDoorsnede2D& d, double L,
                                           const EindAansluiting2D& a, int scharnierCode) {
  EindOverdracht2D o;
  StaafDoorsnede2D buiging = d;
  buiging.vormfactor = 0;  // the bending line of the bar itself
  const BasisStijfheid2D k = PrismatischeBasisStijfheid(buiging, L, a, scharnierCode, true);
  const double EI = d.E * d.I;
  if (EI > 0 && std::isfinite(EI)) {
    // F = L/(6EI)·[[2, −1], [−1, 2]], with k in units of EI/L.
    const double F[2][2] = {{2.0 / 6, -1.0 / 6}, {-1.0 / 6, 2.0 / 6}};
    const double s = L / EI;
    o.S = Overdracht(F, k.kII * s, k.kIJ * s, k.kJJ * s);
  } else {
    o.S = {};
  }
  const double EA = d.E * d.A;
  if (EA > 0 && std::isfinite(EA)) AxialeDelen(o, k.kNN, a, EA / (MinimumVeerFactor * L));
  return o;
}

EindOverdracht2D EindOverdrachtTaps(const StaafDoorsnede2D& d, double L,
                                    const EindAansluiting2D& a) {
  EindOverdracht2D o;
  StaafDoorsnede2D buiging = d;
  buiging.vormfactor = 0;
  const BasisStijfheid2D k = TapseBasisStijfheid(buiging, L, a);
  const TapseFlexibiliteit f = TapseFlexibiliteiten(d.E, d.w, d.HoogteI(), d.hJ, L);
  const double F[2][2] = {{f.fII, f.fIJ}, {f.fIJ, f.fJJ}};
  o.S = Overdracht(F, k.kII, k.kIJ, k.kJJ);
  AxialeDelen(o, k.kNN, a, d.E * d.w * (d.HoogteI() + d.hJ) / (2.0 * MinimumVeerFactor * L));
  return o;
}

Mat6 EindBeweging2D(double L, const EindRichtingen2D& r, double exI, double eyI, double exJ,
                    double eyJ, const EindOverdracht2D& o) {
  // 1. Node displacements to the bar ends (rigid offsets), then into the bar axes: RE.
  const Mat6 E = ExcentriciteitsMatrix(exI, eyI, exJ, eyJ);
  Mat6 R{};
  R[0][0] = r.cI, R[0][1] = r.sI, R[1][0] = -r.sI, R[1][1] = r.cI, R[2][2] = 1;
  R[3][3] = r.cJ, R[3][4] = r.sJ, R[4][3] = -r.sJ, R[4][4] = r.cJ, R[5][5] = 1;
  Mat6 RE{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) RE[i][j] += R[i][k] * E[k][j];
  // 2. The bar's own ends: axial shares, and the slopes chord + S·(φ − chord) with the
  //    chord rotation (v_J − v_I)/L.
  Mat6 H{};
  H[0][0] = 1 - o.pI, H[0][3] = o.pI;
  H[3][0] = o.pJ, H[3][3] = 1 - o.pJ;
  H[1][1] = 1, H[4][4] = 1;
  for (int e = 0; e < 2; ++e) {
    const double koorde = 1 - o.S[e][0] - o.S[e][1];
    double* rij = H[2 + 3 * e].data();
    rij[1] = -koorde / L, rij[4] = koorde / L;
    rij[2] = o.S[e][0], rij[5] = o.S[e][1];
  }
  Mat6 T{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) T[i][j] += H[i][k] * RE[k][j];
  return T;
}
