// The design spectrum of EN 1998-1 at chosen periods against values worked out by hand
// from expressions (3.13) to (3.16) and Table 3.4, and the CQC rule against its two
// limits (well separated modes: SRSS; equal periods: absolute sum).
#include "earthquake/spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "earthquake/modaal.h"

namespace {

TAardbeving Data(char bodem, int type, double agR, double q, double beta) {
  TAardbeving a;
  a.BodemType = bodem;
  a.SpectrumType = static_cast<std::uint8_t>(type);
  a.GedragsFactor = q;
  a.ImportanceFactor = 1.0;
  a.PiekVersnelling_agR = agR;
  a.OnderGrensFactor = beta;
  a.SpectrumType1 = SpectrumType1EN1998;
  a.SpectrumType2 = SpectrumType2EN1998;
  return a;
}

TEST(Spectrum, OntwerpSpectrumOpGekozenPerioden) {
  // Ground B, type 1: S 1.2, TB 0.15, TC 0.5, TD 2; ag = 2, q = 1.5, β = 0.2.
  // Sd(0) = 2.4·2/3; Sd(0.1) = 2.4·(2/3 + 0.1/0.15·(2.5/1.5 − 2/3)); plateau 2.4·2.5/1.5;
  // Sd(1) = 4·0.5/1; Sd(3) = 4·0.5·2/9 (above β·ag = 0.4); Sd(20) = β·ag.
  const TAardbeving a = Data('B', 1, 2.0, 1.5, 0.2);
  struct Geval { double T, Sd; };
  for (const Geval g : {Geval{0, 1.6}, {0.1, 3.2}, {0.15, 4.0}, {0.3, 4.0}, {0.5, 4.0}, {1.0, 2.0},
                        {2.0, 1.0}, {3.0, 4.0 / 9}, {20.0, 0.4}}) {
    SCOPED_TRACE(g.T);
    EXPECT_NEAR(SpectraleVersnelling(a, false, g.T), g.Sd, 1e-12);
  }
  // Lower case reads the same row; γI scales everything.
  TAardbeving b = a;
  b.BodemType = 'b';
  b.ImportanceFactor = 1.2;
  EXPECT_NEAR(SpectraleVersnelling(b, false, 0.3), 1.2 * 4.0, 1e-12);
}

TEST(Spectrum, VerticaalMetDePeriodenVanTabel34) {
  // Vertical: S = 1, TB 0.05, TC 0.15, TD 1.0, avg = 0.90·ag (type 1) or 0.45·ag (type 2),
  // whatever the ground type. ag = 2, q = 1.5: plateau 1.8·2.5/1.5 = 3.0.
  const TAardbeving a1 = Data('B', 1, 2.0, 1.5, 0.2);
  EXPECT_NEAR(SpectraleVersnelling(a1, true, 0.0), 1.8 * 2 / 3, 1e-12);
  EXPECT_NEAR(SpectraleVersnelling(a1, true, 0.1), 3.0, 1e-12);   // on the plateau already
  EXPECT_NEAR(SpectraleVersnelling(a1, true, 0.3), 1.5, 1e-12);   // 3.0·0.15/0.3
  EXPECT_NEAR(SpectraleVersnelling(a1, true, 2.0), 0.36, 1e-12);  // 3.0·0.15·1/4 = 0.1125 < β·avg
  const TAardbeving a2 = Data('D', 2, 2.0, 1.5, 0.2);
  EXPECT_NEAR(SpectraleVersnelling(a2, true, 0.1), 0.9 * 2.5 / 1.5, 1e-12);
  EXPECT_NEAR(SpectraleVersnelling(a2, true, 5.0), 0.2 * 0.9, 1e-12);
}

TEST(Spectrum, VerhoudingVoorDePlotGrondA) {
  // Sd/ag for ground A, type 1, q 1.5, β 0.2 (agR does not enter).
  const TAardbeving a = Data('A', 1, 7.0, 1.5, 0.2);
  struct Geval { double T, y; };
  for (const Geval g : {Geval{0, 2.0 / 3}, {0.1, 4.0 / 3}, {0.2, 5.0 / 3}, {0.4, 5.0 / 3}, {1.0, 2.0 / 3}, {3.0, 0.2}}) {
    SCOPED_TRACE(g.T);
    EXPECT_NEAR(SpectrumVerhouding(a, false, g.T), g.y, 1e-12);
  }
}

TEST(Spectrum, OngeldigeBodemOfSpectrumType) {
  TAardbeving a = Data('F', 1, 2.0, 1.5, 0.2);
  EXPECT_THROW(SpectraleVersnelling(a, false, 0.3), std::invalid_argument);
  a.BodemType = 'A';
  a.SpectrumType = 3;
  EXPECT_THROW(SpectraleVersnelling(a, false, 0.3), std::invalid_argument);
}

TEST(CQC, CorrelatieBijVijfProcentDemping) {
  EXPECT_NEAR(CQCCorrelatie(1.0, 1.0), 1.0, 1e-14);
  EXPECT_NEAR(CQCCorrelatie(0.9, 1.0), 0.4730, 5e-5);
  EXPECT_NEAR(CQCCorrelatie(0.5, 1.0), 0.0185, 5e-5);
  EXPECT_NEAR(CQCCorrelatie(1.0, 0.5), CQCCorrelatie(0.5, 1.0), 1e-4);  // nearly symmetric for equal ξ
}

TEST(CQC, GescheidenModesGevenSRSSGelijkeModesDeSom) {
  // Two modes of values 3 and −4 (per direction factor 1).
  const std::vector<std::vector<double>> a = {{3.0, 1.0}, {-4.0, 1.0}};
  auto gewichten = [](double T1, double T2) {
    const double r = CQCCorrelatie(T1, T2);
    return VierkanteMatrix{{1.0, r}, {r, 1.0}};
  };
  const std::vector<double> ver = CombineerModaal(gewichten(1.0, 0.01), a);
  EXPECT_NEAR(ver[0], 5.0, 2e-3);            // √(9 + 16)
  const std::vector<double> gelijk = CombineerModaal(gewichten(0.4, 0.4), a);
  EXPECT_NEAR(gelijk[0], 1.0, 1e-12);        // |3 − 4|: equal periods add with their signs
  EXPECT_NEAR(gelijk[1], 2.0, 1e-12);        // 1 + 1
  // The quadratic form of the report.
  EXPECT_NEAR(KwadratischeVormNorm(2, {3.0, -4.0}, VierkanteMatrix{{1, 0}, {0, 1}}), 5.0, 1e-12);
}

}  // namespace
