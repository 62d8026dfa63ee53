// The modal quantities of a two-storey shear frame given as plain modes and masses,
// against the closed-form modes of K = k·[[2, −1], [−1, 1]], M = m·I; and the largest
// normal force and combination of given modal member forces.
#include "earthquake/modaal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double m = 1000, k = 1e6;  // kg per floor, N/m per storey

TEST(ModaleRespons, TweeVerdiepingenSchuifraam) {
  const double g = (1 + std::sqrt(5.0)) / 2;            // golden ratio
  const double w1 = k / m * (3 - std::sqrt(5.0)) / 2;   // ω² of the two modes
  const double w2 = k / m * (3 + std::sqrt(5.0)) / 2;
  // Node 1 is the first floor, node 2 the roof; the sway is uX. Mode 1 [1/g, 1], mode 2
  // [1, −1/g] (largest component +1); the mass only on uX.
  std::vector<double> lambda = {1 / w1, 1 / w2};
  std::vector<std::vector<double>> vormen(2, std::vector<double>(12, 0.0));
  vormen[0][0] = 1 / g, vormen[0][6] = 1;
  vormen[1][0] = 1, vormen[1][6] = -1 / g;
  std::vector<std::vector<std::pair<int, double>>> massa(12);
  massa[0] = {{0, m}};
  massa[6] = {{6, m}};
  ModaleInvoer in;
  in.AantalKnopen = 2;
  in.EigenWaarden = &lambda;
  in.Vormen = &vormen;
  in.Massa = &massa;
  TAardbeving a;
  a.BodemType = 'A', a.SpectrumType = 1, a.GedragsFactor = 1, a.ImportanceFactor = 1;
  a.PiekVersnelling_agR = 1, a.OnderGrensFactor = 0.2, a.SpectrumType1 = SpectrumType1EN1998;
  const AardbevingResultaten r = BerekenModaleRespons(a, in);

  // Γ1 = (1/g + 1)/(1/g² + 1), Meff = L²/m*; the two effective masses give the total 2m.
  const double m1 = m * (1 / (g * g) + 1), L1 = m * (1 / g + 1);
  const double m2 = m * (1 + 1 / (g * g)), L2 = m * (1 - 1 / g);
  EXPECT_NEAR(r.Gamma[0][0], L1 / m1, 1e-12);
  EXPECT_NEAR(r.Meff[0][0], 1894.427191, 1e-6);
  EXPECT_NEAR(r.Meff[1][0], 105.572809, 1e-6);
  EXPECT_NEAR(r.TotaleMassa[0], 2 * m, 1e-9);
  EXPECT_NEAR(r.Percentage[0], 100.0, 1e-9);
  EXPECT_EQ(r.TotaleMassa[1], 0.0);
  EXPECT_EQ(r.NegentigPercent, 1);  // mode 1 alone has 94.7 %

  // Periods 0.3215 s (plateau, Sa = 2.5·ag) and 0.1228 s (rising branch).
  const double T1 = 2 * std::numbers::pi / std::sqrt(w1), T2 = 2 * std::numbers::pi / std::sqrt(w2);
  EXPECT_NEAR(T1, 0.32149, 1e-5);
  const double Sa1 = 2.5, Sa2 = 2.0 / 3 + T2 / 0.15 * (2.5 - 2.0 / 3);
  EXPECT_NEAR(r.Sa[0][0], Sa1, 1e-12);
  EXPECT_NEAR(r.Sa[1][0], Sa2, 1e-12);
  EXPECT_NEAR(r.Sa[0][2], 0.9 * 2.5 * 0.15 / T1, 1e-12);  // vertical: TC 0.15 < T1 ≤ TD 1.0
  const double F1 = Sa1 * L1 * L1 / m1, F2 = Sa2 * L2 * L2 / m2;
  const double rho = CQCCorrelatie(T1, T2);
  EXPECT_NEAR(r.V[0], std::sqrt(F1 * F1 + F2 * F2 + 2 * rho * F1 * F2), 1e-9);

  // Roof displacement: Γ·Sa/ω² per mode, combined by CQC.
  const double u1 = L1 / m1 * Sa1 / w1, u2 = L2 / m2 * Sa2 / w2 * (-1 / g);
  EXPECT_NEAR(r.UTotAardbeving[1][0], std::sqrt(u1 * u1 + u2 * u2 + 2 * rho * u1 * u2), 1e-15);
  EXPECT_NEAR(r.UModaal(1, 2, 0), u1, 1e-15);
  EXPECT_EQ(r.UTotAardbeving[1][1], 0.0);
}

TEST(ModaleRespons, MassaloosModeDoetNietMee) {
  std::vector<double> lambda = {0.01, 0.0};
  std::vector<std::vector<double>> vormen(2, std::vector<double>(6, 0.0));
  vormen[0][0] = 1, vormen[1][0] = 1;
  std::vector<std::vector<std::pair<int, double>>> massa(6);
  massa[0] = {{0, 10.0}};
  ModaleInvoer in{1, &lambda, &vormen, &massa};
  TAardbeving a;
  a.BodemType = 'C', a.SpectrumType = 2, a.GedragsFactor = 1.5, a.ImportanceFactor = 1;
  a.PiekVersnelling_agR = 1, a.OnderGrensFactor = 0.2, a.SpectrumType2 = SpectrumType2EN1998;
  const AardbevingResultaten r = BerekenModaleRespons(a, in);
  EXPECT_EQ(r.Meff[1][0], 0.0);
  EXPECT_EQ(r.RhoMod[0][1], 0.0);
  EXPECT_EQ(r.RhoMod[1][1], 0.0);
  EXPECT_NEAR(r.V[0], r.F[0][0], 1e-12);
}

TEST(ModaleRespons, GrootsteNormaalkrachtEnCombinatie) {
  // Member forces at end J of −5 and 3 in two modes (factor 1 in X, 0 elsewhere).
  AardbevingResultaten r;
  r.AantalModes = 2;
  r.AantalStaven = 1;
  r.Factor = {{1, 0, 0}, {1, 0, 0}};
  r.RhoMod = {{1, 0}, {0, 1}};
  r.ModeKrachten = {std::vector<double>(12, 0.0), std::vector<double>(12, 0.0)};
  r.ModeKrachten[0][6] = -5, r.ModeKrachten[1][6] = 3;
  r.ModeKrachten[0][0] = 5, r.ModeKrachten[1][0] = -3;
  CombineerStaafkrachten(r);
  EXPECT_NEAR(r.MaxNormaalKracht[0], 5000.0, 1e-12);
  EXPECT_NEAR(r.StaafKrCQC_SRSS[0][6], std::sqrt(34.0), 1e-12);
  // The earthquake case: end I negative, end J as combined.
  EXPECT_NEAR(r.GevalKrachten(1)[0], -std::sqrt(34.0), 1e-12);
  EXPECT_NEAR(r.GevalKrachten(1)[6], std::sqrt(34.0), 1e-12);
  EXPECT_EQ(r.StaafKr(0, 1, 1)[6], -5.0);
}

}  // namespace
