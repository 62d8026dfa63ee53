// The point evaluator: it hands the point's forces to the check and keeps the running
// extremes (elastic) or the governing codes (Eurocode 3) as the callers expect.
#include "results3d/puntevaluatie3d.h"

#include <gtest/gtest.h>

#include <cmath>

// A namespace of its own: the test program compiles several test files as one.
namespace puntevaluatie3d_test {

namespace {

/// A check that answers from the forces it is given, and records what it was asked.
class ProefControle : public PuntControle3D {
 public:
  mutable std::vector<PuntVraag3D> vragen;
  PuntAntwoord3D Controleer(const PuntVraag3D& v) const override {
    vragen.push_back(v);
    PuntAntwoord3D a;
    a.SigmaMax = v.N + std::abs(v.My);
    a.SigmaMin = v.N - std::abs(v.My);
    a.Unity = v.Mz;
    a.Code = v.Punt + 1;
    a.KnikKip[1] = a.TorsieKnikMaatgevend = v.Punt == 1;
    return a;
  }
};

Krachtsverdeling3D Verdeling() {
  Krachtsverdeling3D v;
  v.Staaf = 3;
  v.AantalPuntenPerStaaf = 2;
  v.StaafLengte = 4;
  v.StapLengte = 2;
  v.Keuze = BelastingKeuze3D::Combinatie(2);
  v.NormaalKrachtVerdeling = {1, 2, 3};
  v.DwarsKrachtYVerdeling = {0, 0, 0};
  v.DwarsKrachtZVerdeling = {0, 0, 0};
  v.MomentVerdeling = {0, 0, 0};
  v.MomentYVerdeling = {5, -10, 2};
  v.MomentZVerdeling = {0.1, 0.7, 0.3};
  return v;
}

TEST(PuntEvaluatie3D, ElastischHoudtLopendeExtremenBij) {
  const Krachtsverdeling3D v = Verdeling();
  ProefControle c;
  LopendePuntWaarden3D lopend;
  for (int i = 0; i <= 2; ++i) BerekenWaardenInPunt(v, i, 'A', 'C', PuntControleSoort::Elastisch, c, lopend);
  EXPECT_EQ(lopend.SigmaMax, 12);   // point 1: 2 + 10
  EXPECT_EQ(lopend.SigmaMin, -8);   // point 1: 2 − 10
  ASSERT_EQ(c.vragen.size(), 3u);
  EXPECT_EQ(c.vragen[1].x, 2);
  EXPECT_EQ(c.vragen[1].My, -10);
  EXPECT_EQ(c.vragen[1].Staaf, 3);
  EXPECT_FALSE(c.vragen[1].Keuze.BasisBelastingGekozen);
  EXPECT_EQ(c.vragen[1].VormMz, 'C');
}

TEST(PuntEvaluatie3D, Eurocode3GeeftGeenSpanningenMaarCodes) {
  const Krachtsverdeling3D v = Verdeling();
  ProefControle c;
  LopendePuntWaarden3D lopend;
  const PuntAntwoord3D a = BerekenWaardenInPunt(v, 1, 'A', 'A', PuntControleSoort::Eurocode3, c, lopend);
  EXPECT_EQ(a.SigmaMax, 0);
  EXPECT_EQ(a.SigmaMin, 0);
  EXPECT_EQ(a.Unity, 0.7);
  EXPECT_EQ(lopend.SigmaMax, 0);
  ASSERT_EQ(lopend.Codes.size(), 3u);
  EXPECT_EQ(lopend.Codes[1], 2);
  EXPECT_EQ(lopend.Codes[0], 0);
  // The buckling marks of the point, and torsional buckling kept once it governed.
  ASSERT_EQ(lopend.KnikKipMaatgevend.size(), 3u);
  EXPECT_TRUE(lopend.KnikKipMaatgevend[1][1]);
  EXPECT_FALSE(lopend.KnikKipMaatgevend[0][1]);
  BerekenWaardenInPunt(v, 2, 'A', 'A', PuntControleSoort::Eurocode3, c, lopend);
  EXPECT_TRUE(lopend.TorsieKnikMaatgevend);
}

}  // namespace

}  // namespace puntevaluatie3d_test
