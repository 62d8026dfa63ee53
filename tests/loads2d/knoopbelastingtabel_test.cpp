// The 2D node-load table without a window: reading cells, the counts and support warnings
// of OK, the copy of one node's loads.

#include "loads2d/knoopbelastingtabel.h"

#include <gtest/gtest.h>

#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knoopbelastingtabel_test {

namespace {

constexpr int kEn = 20000;

kvtest::ModelBouwer2D Drie() {
  kvtest::ModelBouwer2D b(2);
  for (int k = 0; k < 12; ++k) b.Knoop(k, 0);
  b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
  return b;
}

TEST(KnoopBelastingTabel, CellenLezen) {
  auto b = Drie();
  Model& m = b.m;
  struct Geval { const char* tekst; bool goed; double waarde; };
  const Geval gevallen[] = {{" 1.50000E+01", true, 15}, {"-2,5", true, -2.5}, {"", true, 0}, {"  ", true, 0},
                            {"1.2.3", false, 0}, {"e", false, 0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    m.KnoopBelastingen[1][4] = 99;
    EXPECT_EQ(SchrijfKnoopBelastingCel(m, 2, 2, KolomFY, g.tekst), g.goed);
    EXPECT_EQ(m.KnoopBelastingen[1][4], g.goed ? g.waarde : 99.0);
    EXPECT_EQ(KnoopBelastingCelFout(kEn, 2, "F-Yaxis", g.tekst).empty(), g.goed);
  }
  EXPECT_EQ(KnoopBelastingTekst(-1234.5), "-1.23450E+03");
  EXPECT_FALSE(SchrijfKnoopBelastingCel(m, 3, 2, KolomFY, "1"));  // no case 3
  EXPECT_FALSE(SchrijfKnoopBelastingCel(m, 1, 13, KolomFY, "1"));  // no node 13
}

TEST(KnoopBelastingTabel, OKTeltEnWaarschuwtPerGevalKnoopRichting) {
  auto b = Drie();
  Model& m = b.m;
  b.Oplegging(2, 0, VrijeWaarde, VrijeWaarde);  // X held
  b.Inklemming(3);
  b.KnoopLast(1, 2, 5, 7, 0);   // X on a held X: one warning; Y free
  b.KnoopLast(2, 3, 0, 0, 4);   // moment on a clamped node
  b.KnoopLast(2, 4, 1, 0, 0);   // free node
  const auto w = KnoopBelastingenAfsluiten(m, kEn);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], "For base load case no. 1 on node 2 a force in X-direction with a value of  5.00000E+00 has been "
                  "entered, while it is a fixed node for translations in X-direction. The entered force will not "
                  "affect the power distribution in the construction; influence on support force only.");
  EXPECT_EQ(w[1], "For base load case no. 2 on node 3 a moment with a value of  4.00000E+00 has been entered, while "
                  "it is a fixed node for rotations. The entered moment will not affect the power distribution in "
                  "the construction; influence on support force only..");
  EXPECT_EQ(m.AantalKnoopBelastingen[0], 2);
  EXPECT_EQ(m.AantalKnoopBelastingen[1], 2);
  EXPECT_EQ(m.KnoopBelastingen[0][3], 5.0);  // the loads stay
}

TEST(KnoopBelastingTabel, KopieerVanKnoopNaarLijst) {
  auto b = Drie();
  Model& m = b.m;
  b.KnoopLast(1, 2, 1, 2, 3);
  b.KnoopLast(1, 5, 9, 9, 9);
  KopieerKnoopBelastingen(m, 1, 2, {3, 4, 7, 8, 9, 10, 2});
  for (int k : {3, 4, 7, 8, 9, 10, 2}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(KnoopBelasting(m, 1, k, KolomFX), 1.0);
    EXPECT_EQ(KnoopBelasting(m, 1, k, KolomM), 3.0);
  }
  EXPECT_EQ(KnoopBelasting(m, 1, 5, KolomFX), 9.0);
  EXPECT_EQ(KnoopBelasting(m, 2, 3, KolomFX), 0.0);
  // A source or target that is no node: refused, nothing copied.
  const auto voor = m.KnoopBelastingen;
  EXPECT_THROW(KopieerKnoopBelastingen(m, 1, 13, {1}), std::out_of_range);
  EXPECT_THROW(KopieerKnoopBelastingen(m, 1, 5, {1, 13}), std::out_of_range);
  EXPECT_EQ(m.KnoopBelastingen, voor);
}

}  // namespace

}  // namespace knoopbelastingtabel_test
