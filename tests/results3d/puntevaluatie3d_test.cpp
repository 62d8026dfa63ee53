// The point evaluator: it hands the point's forces to the check and keeps the running
// extremes (elastic) or the governing codes (Eurocode 3) as the callers expect.
#include "results3d/puntevaluatie3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "results3d/ec3controle3d.h"
#include "results3d/rapport3d_testhulp.h"
#include "results3d/spanningscontrole3d.h"
#include "support/puntlasttussenpunten.h"
#include "support/testhulp.h"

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

// A point load between two division points (support/puntlasttussenpunten.h): the special
// place of the load is checked with the forces just before and just after it, with the
// real checks, and gives the hand values under the load (elastic M/W_el; Eurocode 3
// M/M_N,Rd of the class 1 section under a tension of 400 kN), the points alone those of
// the point beside it, 0.25 % less. With earthquake loading on a combination is checked
// base case by base case, each at the combination's special places, which are not all its
// own: 1.35 × case 1 + 1.5 × case 2 (75 kN at 4.01 m, 49.75 kNm at 2 m, no N) gives
// 1.35·u₁ + 1.5·u₂ under the load of case 1, u₂ = M/W_el/f or M/M_pl,Rd.
TEST(PuntEvaluatie3D, TussenPuntenGevenDeTopOnderEenPuntlast) {
  using P = kvtest::PuntlastTussenPunten;
  struct Geval {
    const char* naam;
    bool ec3;
    double N;
    double unity, unityPunt;
  };
  const Geval gevallen[] = {
      {"elastisch", false, 0, P::Sigma(P::M()) / P::fy, P::Sigma(P::MPunt()) / P::fy},
      {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400), P::UnityEC3(P::MPunt(), 400)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b = kvtest::PuntlastTussenPunten3D(g.ec3, g.N, 2);
    b.PuntLast(2, 2, {1, 4.01, -P::P, 0, false});
    b.Combinatie({1, 2}, {1.35, 1.5});
    MaakTabellenOpMaat(b.m);
    const Resultaten3D r = kvtest3d::Bereken(b.m);
    const PuntControleSoort soort = g.ec3 ? PuntControleSoort::Eurocode3 : PuntControleSoort::Elastisch;
    std::unique_ptr<PuntControle3D> c;
    if (g.ec3) c = std::make_unique<Eurocode3Controle3D>(b.m, r);
    else c = std::make_unique<ElastischeControle3D>(b.m, r);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 200);
    LopendePuntWaarden3D lopend;
    double punten = 0;
    for (int i = 0; i <= 200; ++i)
      punten = std::max(punten, BerekenWaardenInPunt(v, i, 'A', 'A', soort, *c, lopend).Unity.value_or(1e28));
    ExpectRel(punten, g.unityPunt, 1e-9);
    const std::vector<TussenAntwoord3D> t = BerekenWaardenInTussenPunten(v, 'A', 'A', soort, *c, lopend);
    // The load's place, before it and after it (the shear jumps by P).
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FALSE(t[0].Na);
    EXPECT_TRUE(t[1].Na);
    for (const TussenAntwoord3D& a : t) {
      EXPECT_EQ(a.Krachten.x, P::a);
      ExpectRel(std::fabs(a.Krachten.My), P::M(), 1e-9);
      ExpectRel(a.Krachten.N, g.N, 1e-9, 1.0);
      ASSERT_TRUE(a.Antwoord.Unity) << a.Antwoord.Fout;
      ExpectRel(*a.Antwoord.Unity, g.unity, 1e-9);
    }
    ExpectRel(std::fabs(t[0].Krachten.Vz - t[1].Krachten.Vz), P::P, 1e-9);
    if (!g.ec3) {
      ExpectRel(lopend.SigmaMax, P::Sigma(P::M()), 1e-9);
      ExpectRel(lopend.SigmaMin, -P::Sigma(P::M()), 1e-9);
    }
    b.m.Aardbeving.Ingeschakeld = true;
    b.m.Aardbeving.Belastinggeval = 2;
    const Krachtsverdeling3D vc = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Combinatie(1), 200);
    const double M2 = P::P * (P::L - 4.01) * P::a / P::L;
    const double u2 = g.ec3 ? M2 * 1e6 / (P::Wpl * 1e9 * P::fy) : P::Sigma(M2) / P::fy;
    int onderLast = 0;
    for (const TussenAntwoord3D& a : BerekenWaardenInTussenPunten(vc, 'A', 'A', soort, *c, lopend)) {
      ASSERT_TRUE(a.Antwoord.Unity) << a.Antwoord.Fout;
      if (a.Krachten.x != P::a) continue;
      ExpectRel(*a.Antwoord.Unity, 1.35 * g.unity + 1.5 * u2, 1e-9);
      ++onderLast;
    }
    EXPECT_EQ(onderLast, 2);
  }
}

}  // namespace

}  // namespace puntevaluatie3d_test
