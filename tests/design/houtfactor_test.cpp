// The timber buckling factor k_c of EN 1995-1-1 (6.25)-(6.28) against hand values, and
// the plateau of 6.3.2(2): a column up to λ_rel = 0.3 does not buckle, so k_c is 1 and the
// member is never stronger than its section.
#include <gtest/gtest.h>

#include <cmath>

#include "design/hout/houtfactor.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "support/testhulp.h"

namespace {

TEST(KnikFactorHout, NaarEN1995_6_3_2) {
  struct Geval {
    const char* naam;
    double lambdaRel, betaC, kc;
  };
  const Geval gevallen[] = {
      // k = 0.5·(1 + 0.2·(0.5 − 0.3) + 0.25) = 0.645; k_c = 1/(0.645 + √(0.645² − 0.25))
      {"0.5 solid", 0.5, 0.2, 1 / (0.645 + std::sqrt(0.166025))},  // 0.9502
      // k = 0.5·(1 + 0.1·0.2 + 0.25) = 0.635
      {"0.5 glulam", 0.5, 0.1, 1 / (0.635 + std::sqrt(0.153225))},  // 0.9742
      // At 0.3 the formula meets the plateau: k = 0.545, √(0.545² − 0.09) = 0.455.
      {"0.3", 0.3, 0.2, 1.0},
      // Below 0.3 the formula alone would give 1.021 (0.2) and 1.053 (0.05).
      {"0.2", 0.2, 0.2, 1.0},
      {"0.05", 0.05, 0.2, 1.0},
      {"0.2 glulam", 0.2, 0.1, 1.0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ExpectRel(KnikFactorHout(g.lambdaRel, g.betaC), g.kc, 1e-12);
  }
  ExpectRel(gevallen[0].kc, 0.9502, 1e-4);
  ExpectRel(gevallen[1].kc, 0.9742, 1e-4);
  // Just above the plateau the formula takes over without a jump.
  EXPECT_LT(KnikFactorHout(0.3 + 1e-9, 0.2), 1.0);
  EXPECT_GT(KnikFactorHout(0.3 + 1e-9, 0.2), 1.0 - 1e-8);
  EXPECT_TRUE(std::isnan(KnikFactorHout(std::nan(""), 0.2)));
}

TEST(Houtfactor, StaafEnGevalBuitenHetModelHebbenGeenWaarden) {
  // One glulam bar in service class 2 with γ_M 1.25; case 2 is short-term. A bar or case
  // number a caller or a combination hands in that the model does not hold has no values.
  Model m;
  m.AantalStaven = 1, m.AantalBasisBelastingen = 2, m.AantalCombinaties = 1;
  MaakTabellenOpMaat(m);
  m.StEig.HoutMateriaalfactor[0][1] = true;
  m.StEig.HoutServiceKlasse[0][1] = true;
  m.StEig.HoutMateriaalfactorWaarde[0] = 1.25;
  m.StEig.HoutBelastingduurKlasse[1][3] = true;
  m.AantalBasisBelastingenInCombinatie[0] = 2;
  m.CombinatieBasisBelastingen[0] = {7, 2};
  m.CombinatieFactoren[0] = {1, 1};
  MaakTabellenOpMaat(m);
  EXPECT_EQ(HoutSoort(m, 1), 1);
  EXPECT_EQ(HoutSoort(m, 2), 0);
  EXPECT_EQ(GammaMHout(m, 2), 1.0);
  EXPECT_EQ(BelastingduurKlasseHout(m, true, 2), 3);
  EXPECT_EQ(BelastingduurKlasseHout(m, true, 3), 0);  // no row among the base cases
  EXPECT_EQ(BelastingduurKlasseHout(m, false, 1), 3);  // case 7 is no case of the model
  EXPECT_FALSE(BelastingduurKlasseHout(m, false, 2));
  ExpectRel(*BepaalKmodHout(m, 1, true, 2), 0.9 / 1.25, 1e-15);  // EN 1995-1-1 Table 3.1
  EXPECT_EQ(KmHout(m, 2), 1.0);
  // Bar 2: solid timber in class 1, short-term: k_mod 0.9 over γ_M 1.0.
  ExpectRel(*BepaalKmodHout(m, 2, true, 2), 0.9, 1e-15);
}

TEST(Houtfactor, RekenModulusDeeltEDoorGammaMBijDeHoutcontrole) {
  // Bar 1 glulam with an entered γ_M 1.25, bar 2 an entry of −1 (the factor of its kind,
  // solid timber: 1.3): with the Eurocode 5 check E/γ_M, without it E itself.
  Model m;
  m.AantalStaven = 2;
  MaakTabellenOpMaat(m);
  m.StEig.HoutMateriaalfactor[0][1] = true;
  m.StEig.HoutMateriaalfactorWaarde[0] = 1.25;
  m.StEig.HoutMateriaalfactorWaarde[1] = -1;
  EXPECT_EQ(RekenModulusHout(m, 1, 11000.0), 11000.0);
  m.SpanningsControleEC5 = true;
  ExpectRel(RekenModulusHout(m, 1, 11000.0), 8800.0, 1e-15);
  ExpectRel(RekenModulusHout(m, 2, 13000.0), 10000.0, 1e-15);
}

}  // namespace
