// The 2D bar-load lists without a window: one accessor per kind over the model's arrays,
// insertion and removal with every field moving together, the sort, the bar-number check
// over every case, and the conversion store that follows its loads.

#include "loads2d/staafbelastinglijst.h"

#include <gtest/gtest.h>

#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafbelastinglijst_test {

namespace {

constexpr int kEn = 20000;

kvtest::ModelBouwer2D Tien() {
  kvtest::ModelBouwer2D b(2);
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2e8, 1e-2, 1e-4);
  return b;
}

TEST(StaafBelastingLijst, ElkeSoortLeestEnSchrijftZijnVelden) {
  using S = StaafLastSoort2D;
  struct Geval { S soort; int waarden; bool globaal; };
  const Geval gevallen[] = {{S::Verdeeld, 3, true}, {S::Blok, 5, true}, {S::Driehoek, 3, true},
                            {S::Punt, 3, true},     {S::Moment, 2, false}, {S::Temperatuur, 3, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(static_cast<int>(g.soort));
    auto b = Tien();
    Model& m = b.m;
    const auto l = MaakStaafBelastingLijst(g.soort);
    EXPECT_EQ(l->AantalWaarden(), g.waarden);
    EXPECT_EQ(l->HeeftGlobaal(), g.globaal);
    l->ZetAantal(m, 2, 3);
    EXPECT_EQ(l->Aantal(m, 2), 3);
    EXPECT_EQ(l->Aantal(m, 1), 0);
    for (int p = 1; p <= 3; ++p) {
      l->ZetStaaf(m, 2, p, 10 - p);
      for (int i = 0; i < g.waarden; ++i) l->ZetWaarde(m, 2, p, i, 10.0 * p + i);
      l->ZetGlobaal(m, 2, p, p != 2);
    }
    l->Invoegen(m, 2, 2);
    EXPECT_EQ(l->Staaf(m, 2, 2), 0);
    EXPECT_EQ(l->Waarde(m, 2, 2, 0), 0.0);
    EXPECT_EQ(l->Staaf(m, 2, 3), 8);
    EXPECT_EQ(l->Waarde(m, 2, 3, g.waarden - 1), 20.0 + g.waarden - 1);
    EXPECT_EQ(l->Globaal(m, 2, 3), false);
    l->Verwijderen(m, 2, 1);
    EXPECT_EQ(l->Aantal(m, 2), 3);
    // Sorted by bar: 0 (the inserted one), 7, 8; every value travels with its bar.
    l->Sorteer(m, 2);
    EXPECT_EQ(l->Staaf(m, 2, 1), 0);
    EXPECT_EQ(l->Staaf(m, 2, 2), 7);
    EXPECT_EQ(l->Waarde(m, 2, 2, 0), 30.0);
    EXPECT_EQ(l->Globaal(m, 2, 2), g.globaal);
    EXPECT_EQ(l->Staaf(m, 2, 3), 8);
    // The spare entry the model files expect is there.
    if (g.soort == S::Punt) {
      EXPECT_EQ(m.StaafPuntBelastingen[1].FFSN.size(), 4u);
    }
    if (g.soort == S::Moment) {
      EXPECT_EQ(m.StaafMomentBelastingen[1].PlastischMoment.size(), 4u);
    }
    EXPECT_THROW(l->Invoegen(m, 2, 5), std::out_of_range);
    EXPECT_THROW(l->Verwijderen(m, 1, 1), std::out_of_range);
  }
  EXPECT_THROW(MaakStaafBelastingLijst(S::Willekeurig), std::invalid_argument);
}

TEST(StaafBelastingLijst, StaafBovenAantalWordtGeweigerdMetGevalEnPositie) {
  auto b = Tien();
  b.Verdeeld(1, 3, -5, -5);
  b.Verdeeld(2, 4, -5, -5);
  b.Verdeeld(2, 99, -5, -5);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  const StaafNummerFout f = ZoekStaafNummerFout(b.m, *l);
  EXPECT_EQ(f.geval, 2);
  EXPECT_EQ(f.positie, 2);
  EXPECT_EQ(f.staaf, 99);
  EXPECT_EQ(StaafNummerFoutTekst(kEn, f, 10),
            "Base load case 2, position 2: beam 99 is not between 1 and 10. The input has not been accepted.");
  EXPECT_EQ(l->Staaf(b.m, 2, 2), 99);  // never moved to the last bar
  l->ZetStaaf(b.m, 2, 2, 10);
  EXPECT_EQ(ZoekStaafNummerFout(b.m, *l).geval, 0);
  l->Invoegen(b.m, 1, 1);  // bar 0
  EXPECT_EQ(ZoekStaafNummerFout(b.m, *l).positie, 1);
}

TEST(ConversieOpslag, RijenVolgenHunBelasting) {
  auto b = Tien();
  b.Verdeeld(1, 1, -1, -2, 0, false);
  b.Verdeeld(1, 2, -3, -4);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  ConversieOpslag c;
  c.Neem(b.m, *l, 1);
  ASSERT_EQ(c.Aantal(), 2);
  EXPECT_EQ(c[2].waarden, (std::vector<double>{-3, -4, -90}));
  EXPECT_FALSE(c[1].globaal);
  c[2].horizontaal = true;
  c.Invoegen(1);
  EXPECT_TRUE(c[3].horizontaal);
  EXPECT_EQ(c[1].waarden, (std::vector<double>{0, 0, 0}));
  c.Verwijderen(2);
  EXPECT_EQ(c[2].waarden[0], -3.0);
  c.Neem(b.m, *l, 2);
  EXPECT_EQ(c.Aantal(), 0);
}

}  // namespace

}  // namespace staafbelastinglijst_test
