#include "solver2d/geometrischestijfheid2d.h"

#include <array>
#include <cmath>

#include "numerics/bandmatrix.h"

double DwarskrachtParameter2D(const StaafDoorsnede2D& d, double L) {
  if (!d.prismatisch || d.vormfactor == 0 || !(d.A > 0) || !(L > 0)) return 0;
  // G and u = κ·EI/(L²·G·A) as the bar's own stiffness takes them; Φ = 12u.
  const double G = d.E / (2.0 * (1.0 + d.nu));
  return 12.0 * d.vormfactor * d.E * d.I / (L * L * G * d.A);
}

BalkKolom BalkKolom2D(const StaafDoorsnede2D& d, double L, double N, double kb) {
  BalkKolom b;
  b.L = L, b.N = N, b.k = kb > 0 ? kb : 0.0;
  const double G = d.E / (2.0 * (1.0 + d.nu));
  if (d.prismatisch) {
    b.EI = d.E * d.I;
    if (d.vormfactor != 0 && d.A > 0 && G > 0) b.GAs = G * d.A / d.vormfactor;
  } else {
    const double E = d.E, w = d.w, hI = d.HoogteI(), hJ = d.hJ;
    b.EI = E * w * (hI * hI * hI + hJ * hJ * hJ) / 24.0;
    b.EIx = [E, w, hI, hJ, L](double x) {
      const double h = hI + (hJ - hI) * (L > 0 ? x / L : 0.0);
      return E * w * h * h * h / 12.0;
    };
    if (d.vormfactor > 0 && G > 0) b.GAs = G * w * (hI + hJ) / 2.0 / d.vormfactor;
  }
  // Bedded bars take no shear deformation (their element has none).
  if (b.k > 0) b.GAs = 0;
  return b;
}

Mat6 GeometrischeStijfheidExactLokaal2D(double N, double L, const Mat4& buiging) {
  Mat6 G{};
  if (L == 0) return G;
  // ∫N·u′² on the axial displacements; the bending is the beam-column's.
  G[0][0] = G[3][3] = N / L, G[0][3] = G[3][0] = -N / L;
  const int idx[4] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) G[idx[i]][idx[j]] += buiging[i][j];
  return G;
}

Mat6 NaarEindAssen2D(const Mat6& G, const EindRichtingen2D& r) {
  // T per end: [[c, s, 0], [−s, c, 0], [0, 0, 1]]. The rows where each column of T is not
  // zero, in ascending order, with their terms: the products of its zeros add nothing to a
  // sum, so the sums are those of the full product.
  struct Kolom {
    int rij[2];
    double t[2];
    int aantal = 0;
    void Voeg(int b, double w) {
      if (w != 0) rij[aantal] = b, t[aantal++] = w;
    }
  };
  Kolom kolom[6];
  const double c[2] = {r.cI, r.cJ}, s[2] = {r.sI, r.sJ};
  for (int e = 0; e < 2; ++e) {
    const int o = 3 * e;
    kolom[o].Voeg(o, c[e]), kolom[o].Voeg(o + 1, -s[e]);
    kolom[o + 1].Voeg(o, s[e]), kolom[o + 1].Voeg(o + 1, c[e]);
    kolom[o + 2].Voeg(o + 2, 1);
  }
  Mat6 K;
  for (int i = 0; i < 6; ++i) {
    const Kolom& ki = kolom[i];
    for (int j = 0; j < 6; ++j) {
      const Kolom& kj = kolom[j];
      double som = 0;
      for (int p = 0; p < ki.aantal; ++p) {
        const auto& Ga = G[ki.rij[p]];
        for (int q = 0; q < kj.aantal; ++q) som += ki.t[p] * Ga[kj.rij[q]] * kj.t[q];
      }
      K[i][j] = som;
    }
  }
  return K;
}

namespace {

/// The bar in its own axes with K + K_G, and each end rotation behind its spring to the
/// node (0: a hinge, the node rotation then takes nothing from the bar):
/// K := K − K[:, m]·K[m, :]/(K[m][m] + k); the load terms `f`, when given, alike:
/// f := f − K[:, m]·f[m]/(K[m][m] + k). False when a rotation with its spring has no
/// stiffness at all.
bool CondenseerEindRotaties(const BasisStijfheid2D& kStaaf, const Mat6& KGlokaal, double L, double veerI,
                            double veerJ, Mat6& K, std::array<double, 6>* f) {
  K = NaarKnoopAssen(kStaaf, L, EindRichtingen2D{});
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) K[i][j] += KGlokaal[i][j];
  const double veer[2] = {veerI, veerJ};
  for (int e = 0; e < 2; ++e) {
    if (IsVrijeWaarde(veer[e])) continue;
    const int m = 3 * e + 2;
    const double noemer = K[m][m] + veer[e];
    if (!(std::fabs(noemer) > 0)) return false;
    std::array<double, 6> kol{}, rij = K[m];
    for (int i = 0; i < 6; ++i) kol[i] = K[i][m];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) K[i][j] -= kol[i] * rij[j] / noemer;
    if (f) {
      const double fm = (*f)[m];
      for (int i = 0; i < 6; ++i) (*f)[i] -= kol[i] * fm / noemer;
    }
    if (veer[e] == 0) {
      for (int i = 0; i < 6; ++i) K[i][m] = K[m][i] = 0.0;
      if (f) (*f)[m] = 0.0;
    }
  }
  return true;
}

}  // namespace

Mat6 TweedeOrdeMetEindVeren2D(const BasisStijfheid2D& kStaaf, const Mat6& KGlokaal, double L, double veerI,
                              double veerJ, const EindRichtingen2D& r) {
  // The bar itself in its own axes, its ends turning with its own end rotations, condensed
  // behind the springs; then into the axes of the end nodes.
  Mat6 K;
  if (!CondenseerEindRotaties(kStaaf, KGlokaal, L, veerI, veerJ, K, nullptr)) throw InstabielStelsel(0, "1");
  return NaarEindAssen2D(K, r);
}

EindKrachten2D TweedeOrdeLastMetEindVeren2D(const BasisStijfheid2D& kStaaf, const Mat6& KGlokaal, double L,
                                            double veerI, double veerJ, const EindKrachten2D& ingeklemd) {
  std::array<double, 6> f = {ingeklemd.NI, ingeklemd.VI, ingeklemd.MI, ingeklemd.NJ, ingeklemd.VJ, ingeklemd.MJ};
  Mat6 K;
  // Without stiffness behind a spring the element refuses the system; the terms stay.
  if (!CondenseerEindRotaties(kStaaf, KGlokaal, L, veerI, veerJ, K, &f)) return ingeklemd;
  EindKrachten2D k;
  k.NI = f[0], k.VI = f[1], k.MI = f[2], k.NJ = f[3], k.VJ = f[4], k.MJ = f[5];
  return k;
}
