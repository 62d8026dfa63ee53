// 2D bar element stiffness against closed-form beam theory, independent
// numerical integration and a fine finite-element model of a beam on Winkler bedding.
#include "solver2d/staafstijfheid2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/bandmatrix.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafstijfheid2d_test {

namespace {

StaafDoorsnede2D Prismatisch(double E, double A, double I) {
  StaafDoorsnede2D d;
  d.E = E, d.A = A, d.I = I;
  return d;
}

EindRichtingen2D Richting(double hoek) {
  return {std::cos(hoek), std::sin(hoek), std::cos(hoek), std::sin(hoek)};
}

void ExpectSymmetrisch(const Mat6& K) {
  double schaal = 0;
  for (auto& r : K)
    for (double x : r) schaal = std::max(schaal, std::fabs(x));
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) ExpectRel(K[i][j], K[j][i], 1e-12, schaal);
}

/// K times the three rigid-body modes of a bar between (xI, yI) and (xJ, yJ) is zero.
void ExpectStarreLichaamsModen(const Mat6& K, double xI, double yI, double xJ, double yJ) {
  double schaal = 0;
  for (auto& r : K)
    for (double x : r) schaal = std::max(schaal, std::fabs(x));
  const std::array<std::array<double, 6>, 3> modes = {{
      {1, 0, 0, 1, 0, 0},
      {0, 1, 0, 0, 1, 0},
      {-yI, xI, 1, -yJ, xJ, 1},
  }};
  const double lengte = std::hypot(xJ - xI, yJ - yI) + std::hypot(xI, yI) + 1;
  for (const auto& m : modes)
    for (int i = 0; i < 6; ++i) {
      double s = 0;
      for (int j = 0; j < 6; ++j) s += K[i][j] * m[j];
      ExpectRel(s, 0.0, 1e-11, schaal * lengte);
    }
}

const double E = 210e6, A = 5e-3, I = 8e-5, L = 4.0;  // kN/m², m², m⁴, m

TEST(StaafStijfheid2D, PrismatischStarBekendeTermen) {
  const auto k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, {}, 0, true);
  ExpectRel(k.kNN, E * A / L, 1e-14);
  ExpectRel(k.kII, 4 * E * I / L, 1e-14);
  ExpectRel(k.kIJ, 2 * E * I / L, 1e-14);
  const Mat6 K = NaarKnoopAssen(k, L, Richting(0));
  ExpectRel(K[1][1], 12 * E * I / (L * L * L), 1e-13);
  ExpectRel(K[1][2], 6 * E * I / (L * L), 1e-13);
  ExpectRel(K[2][5], 2 * E * I / L, 1e-13);
  ExpectRel(K[0][3], -E * A / L, 1e-13);
}

TEST(StaafStijfheid2D, SymmetrischMetStarreLichaamsModenInNulruimte) {
  struct Geval { const char* naam; double hoek; EindAansluiting2D a; int code; double vorm; };
  const Geval gevallen[] = {
      {"star_30graden", 0.52, {}, 0, 0},
      {"veren", 2.1, {3e4, 1e6, 8e3, VrijeWaarde}, 0, 0},
      {"scharnierI", -1.0, {0, VrijeWaarde, VrijeWaarde, VrijeWaarde}, 1, 0},
      {"beideScharnieren_afschuiving", 1.3, {0, VrijeWaarde, 0, VrijeWaarde}, 3, 1.2},
      {"afschuiving", 3.0, {}, 0, 1.2},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    StaafDoorsnede2D d = Prismatisch(E, A, I);
    d.vormfactor = g.vorm, d.nu = 0.3;
    const double xI = 1.5, yI = -2, xJ = xI + L * std::cos(g.hoek), yJ = yI + L * std::sin(g.hoek);
    const Mat6 K = NaarKnoopAssen(PrismatischeBasisStijfheid(d, L, g.a, g.code, true), L,
                                  Richting(g.hoek));
    ExpectSymmetrisch(K);
    ExpectStarreLichaamsModen(K, xI, yI, xJ, yJ);
    // Tapered bar of the same direction.
    StaafDoorsnede2D t;
    t.E = E, t.prismatisch = false, t.hI = 0.5, t.hJ = 0.3, t.w = 0.2, t.vormfactor = g.vorm, t.nu = 0.2;
    const Mat6 Kt = NaarKnoopAssen(TapseBasisStijfheid(t, L, g.a), L, Richting(g.hoek));
    ExpectSymmetrisch(Kt);
    ExpectStarreLichaamsModen(Kt, xI, yI, xJ, yJ);
    // Eccentric ends: rigid modes of the node positions.
    const double exI = 0.1, eyI = -0.25, exJ = -0.2, eyJ = 0.05;
    const double bxI = xI + exI, byI = yI + eyI, bxJ = xJ + exJ, byJ = yJ + eyJ;
    const double Le = std::hypot(bxJ - bxI, byJ - byI), he = std::atan2(byJ - byI, bxJ - bxI);
    const Mat6 Ke = ExcentrischeEinden(
        NaarKnoopAssen(PrismatischeBasisStijfheid(d, Le, g.a, g.code, true), Le, Richting(he)),
        exI, eyI, exJ, eyJ);
    ExpectSymmetrisch(Ke);
    ExpectStarreLichaamsModen(Ke, xI, yI, xJ, yJ);
  }
}

TEST(StaafStijfheid2D, AfschuivingVervorming) {
  StaafDoorsnede2D d = Prismatisch(E, A, I);
  d.vormfactor = 1.2, d.nu = 0.3;
  const double G = E / (2 * 1.3);
  const double Phi = 12 * 1.2 * E * I / (L * L * G * A);
  const auto k = PrismatischeBasisStijfheid(d, L, {}, 0, true);
  ExpectRel(k.kII, (4 + Phi) / (1 + Phi) * E * I / L, 1e-12);
  ExpectRel(k.kIJ, (2 - Phi) / (1 + Phi) * E * I / L, 1e-12);
}

TEST(StaafStijfheid2D, ScharnierCodes) {
  const EindAansluiting2D schI{0, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  auto k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, schI, 1, true);
  EXPECT_EQ(k.kII, 0);
  EXPECT_EQ(k.kIJ, 0);
  ExpectRel(k.kJJ, 3 * E * I / L, 1e-14);
  // Geometrically non-linear: the minimum spring at node I instead.
  k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, schI, 1, false);
  EXPECT_GT(k.kII, 0.9e-4 * E * I / L);
  EXPECT_LT(k.kII, 1.1e-4 * E * I / L);
  ExpectRel(k.kJJ, 3 * E * I / L, 1e-3);
  k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde}, 2, true);
  ExpectRel(k.kII, 3 * E * I / L, 1e-14);
  EXPECT_EQ(k.kJJ, 0);
  k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, {0, VrijeWaarde, 0, VrijeWaarde}, 3, true);
  EXPECT_EQ(k.kII + k.kIJ + k.kJJ, 0);
  ExpectRel(k.kNN, E * A / L, 1e-14);
}

TEST(StaafStijfheid2D, EindVeerIsVeerInSerie) {
  // Independent: the rigid 4 × 4 bending matrix with a rotational spring k in series at
  // node I, condensed by hand: k_II' = k_II k/(k_II + k) etc.
  const double EI = E * I, kv = 2.5 * EI / L;
  const auto k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, {kv, VrijeWaarde, VrijeWaarde, VrijeWaarde}, 0, true);
  const double a = 4 * EI / L, b = 2 * EI / L;
  ExpectRel(k.kII, a * kv / (a + kv), 1e-12);
  ExpectRel(k.kIJ, b * kv / (a + kv), 1e-12);
  ExpectRel(k.kJJ, a - b * b / (a + kv), 1e-12);
}

TEST(StaafStijfheid2D, AxialeVeer) {
  const double kN = 3e5;
  const auto k = PrismatischeBasisStijfheid(Prismatisch(E, A, I), L, {VrijeWaarde, kN, VrijeWaarde, VrijeWaarde}, 0, true);
  ExpectRel(k.kNN, E * A / L / (1 + E * A / (L * kN)), 1e-14);
}

/// ∫₀ᴸ g(x) dx by composite Gauss-Legendre (5 points, 200 panels).
template <class F>
double Integreer(F g, double a, double b) {
  static const double xg[5] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
  static const double wg[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891, 0.2369268850561891};
  const int n = 200;
  const double h = (b - a) / n;
  double s = 0;
  for (int p = 0; p < n; ++p)
    for (int i = 0; i < 5; ++i) s += wg[i] * g(a + h * (p + 0.5) + 0.5 * h * xg[i]) * 0.5 * h;
  return s;
}

TEST(StaafStijfheid2D, TapseFlexibiliteitenGelijkAanNumeriekeIntegratie) {
  const double w = 0.25, hI = 0.8, hJ = 0.35;
  auto EIx = [&](double x) { const double h = hI + (hJ - hI) * x / L; return E * w * h * h * h / 12; };
  auto EAx = [&](double x) { return E * w * (hI + (hJ - hI) * x / L); };
  const auto f = TapseFlexibiliteiten(E, w, hI, hJ, L);
  ExpectRel(f.fII, Integreer([&](double x) { return std::pow(1 - x / L, 2) / EIx(x); }, 0, L), 1e-12);
  ExpectRel(f.fJJ, Integreer([&](double x) { return std::pow(x / L, 2) / EIx(x); }, 0, L), 1e-12);
  ExpectRel(f.fIJ, -Integreer([&](double x) { return (1 - x / L) * (x / L) / EIx(x); }, 0, L), 1e-12);
  ExpectRel(f.fa, Integreer([&](double x) { return 1 / EAx(x); }, 0, L), 1e-12);
}

TEST(StaafStijfheid2D, TapseStaafMetGelijkeHoogtenLijktOpRechthoek) {
  StaafDoorsnede2D t;
  t.E = E, t.prismatisch = false, t.hI = 0.4, t.hJ = 0.4, t.w = 0.2;
  const auto kt = TapseBasisStijfheid(t, L, {});
  const auto kp = PrismatischeBasisStijfheid(Prismatisch(E, 0.2 * 0.4, 0.2 * 0.064 / 12), L, {}, 0, true);
  EXPECT_NEAR(kt.kII / kp.kII, 1.0, 2.5e-3);
  EXPECT_NEAR(kt.kIJ / kp.kIJ, 1.0, 2.5e-3);
  EXPECT_NEAR(kt.kNN / kp.kNN, 1.0, 2.5e-3);
  EXPECT_NE(kt.kII, kp.kII);  // formed as tapered with h_I = 1.001 h_J
}

/// Reference: a bar on Winkler bedding as 400 Hermite elements with the consistent
/// foundation matrix, condensed to its end freedoms (v_I, φ_I, v_J, φ_J).
Mat4 FijnBeddingModel(double EI, double Lt, double kb) {
  const int ne = 400, n = 2 * (ne + 1);
  const double h = Lt / ne;
  std::vector<std::vector<double>> K(n, std::vector<double>(n, 0));
  const double ke[4][4] = {{12, 6 * h, -12, 6 * h}, {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                           {-12, -6 * h, 12, -6 * h}, {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
  const double kf[4][4] = {{156, 22 * h, 54, -13 * h}, {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                           {54, 13 * h, 156, -22 * h}, {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
  for (int e = 0; e < ne; ++e)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        K[2 * e + i][2 * e + j] += EI / (h * h * h) * ke[i][j] + kb * h / 420 * kf[i][j];
  // Condense the interior freedoms by band elimination into the end freedoms.
  BandMatrix Kb(n - 4, 4);
  for (int r = 2; r < n - 2; ++r)
    for (int s = r; s < std::min(n - 2, r + 4); ++s) Kb(r - 2, s - 2) = K[r][s];
  Kb.Factoriseer();
  const int eind[4] = {0, 1, n - 2, n - 1};
  Mat4 R{};
  for (int j = 0; j < 4; ++j) {
    std::vector<double> b(n - 4);
    for (int r = 2; r < n - 2; ++r) b[r - 2] = -K[r][eind[j]];
    Kb.Substitueer(b);  // interior displacements for unit end displacement j
    for (int i = 0; i < 4; ++i) {
      double s = K[eind[i]][eind[j]];
      for (int r = 2; r < n - 2; ++r) s += K[eind[i]][r] * b[r - 2];
      R[i][j] = s;
    }
  }
  return R;
}

TEST(StaafStijfheid2D, BeddingGelijkAanFijnModel) {
  const double EI = E * I;
  for (double kb : {2e3, 5e4, 2e6}) {  // βL ≈ 0.36, 0.8, 2.3
    SCOPED_TRACE(kb);
    const Mat4 K4 = BeddingBuigStijfheid(E, I, L, kb, 0, {});
    const Mat4 R = FijnBeddingModel(EI, L, kb);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(K4[i][j], R[i][j], 2e-6 * std::fabs(R[i][i]) + 1e-6 * std::fabs(R[j][j]));
  }
}

TEST(StaafStijfheid2D, BeddingZwakGelijkAanPrismatischPlusEersteOrde) {
  // Weak bedding: the prismatic bending matrix plus k_b times the consistent foundation
  // matrix (k_b L/420)[156, 22L, 4L², 13L, −3L²] to first order in k_b L⁴/EI.
  const double EI = E * I, kb = 1.0;
  const Mat4 K4 = BeddingBuigStijfheid(E, I, L, kb, 0, {});
  const double f = kb * L / 420;
  ExpectRel(K4[0][0], 12 * EI / (L * L * L) + 156 * f, 1e-7);
  ExpectRel(K4[0][1], 6 * EI / (L * L) + 22 * L * f, 1e-7);
  ExpectRel(K4[1][1], 4 * EI / L + 4 * L * L * f, 1e-7);
  ExpectRel(K4[1][3], 2 * EI / L - 3 * L * L * f, 1e-7);
  ExpectRel(K4[0][2], -12 * EI / (L * L * L) + 54 * f, 1e-7);
}

TEST(StaafStijfheid2D, LangeStijveBeddingGeeftHetenyiHalfOneindig) {
  // βL ≈ 1000 (e^βL far beyond the double range): each end behaves as the end of a
  // semi-infinite beam (Hetényi): end force P → w = 2Pβ/k_b, end moment M → φ = 4Mβ³/k_b,
  // so the end stiffness is EI·[[4β³, 2β²], [2β², 2β]] (mirrored at J) and the ends do
  // not feel each other. With the moment released at I: k = 2EIβ³.
  const double EI = E * I, kb = 1e9;
  const double beta = std::pow(kb / (4 * EI), 0.25), Llang = 1000 / beta;
  const double b2 = beta * beta, b3 = b2 * beta;
  const Mat4 vast = {{{4 * b3, 2 * b2, 0, 0},
                      {2 * b2, 2 * beta, 0, 0},
                      {0, 0, 4 * b3, -2 * b2},
                      {0, 0, -2 * b2, 2 * beta}}};
  Mat4 scharnierI = vast;
  scharnierI[0][0] = 2 * b3;
  scharnierI[0][1] = scharnierI[1][0] = scharnierI[1][1] = 0;
  struct Geval { const char* naam; int code; EindAansluiting2D a; Mat4 verwacht; };
  const Geval gevallen[] = {{"vast", 0, {}, vast},
                            {"scharnier_I", 1, {0, VrijeWaarde, VrijeWaarde, VrijeWaarde}, scharnierI}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Mat4 K4 = BeddingBuigStijfheid(E, I, Llang, kb, g.code, g.a);
    const double schaal[4] = {4 * b3, 2 * beta, 4 * b3, 2 * beta};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        ASSERT_TRUE(std::isfinite(K4[i][j])) << i << "," << j;
        EXPECT_NEAR(K4[i][j], EI * g.verwacht[i][j], 1e-10 * EI * std::sqrt(schaal[i] * schaal[j]))
            << i << "," << j;
      }
  }
}

TEST(StaafStijfheid2D, BeddingZonderPositieveWaardeIsInstabielCode1) {
  for (double kb : {0.0, -5.0, std::nan("")}) {
    SCOPED_TRACE(kb);
    try {
      BeddingBuigStijfheid(E, I, L, kb, 0, {});
      ADD_FAILURE() << "no error";
    } catch (const InstabielStelsel& e) {
      EXPECT_EQ(e.code(), "1");
    }
  }
}

TEST(StaafStijfheid2D, BeddingMetTweeScharnierenHeeftGeenEindmomenten) {
  const Mat4 K4 = BeddingBuigStijfheid(E, I, L, 5e4, 3, {0, VrijeWaarde, 0, VrijeWaarde});
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(K4[1][j], 0);
    EXPECT_EQ(K4[3][j], 0);
  }
  EXPECT_GT(K4[0][0], 0);
  const Mat6 K = BeddingStijfheid(E * A / L, K4, Richting(0.7));
  ExpectSymmetrisch(K);
}

}  // namespace

}  // namespace staafstijfheid2d_test
