// The model a road works on: the user's model read in place while the road only reads it,
// a copy from the first change on, and the user's model left as it was.
#include "calculation/wegmodel.h"

#include <gtest/gtest.h>

#include "model/tabellenopmaat.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace wegmodel_test {

namespace {

Model Ligger() {
  kvtest::ModelBouwer2D b(1);
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  MaakTabellenOpMaat(b.m);
  return b.m;
}

TEST(WegModel, LeestHetModelOpZijnPlaatsTotDeEersteWijziging) {
  const Model m = Ligger();
  WegModel w;
  w.Neem(m);
  EXPECT_EQ(&*w, &m);
  EXPECT_FALSE(w.EigenKopie());
  Model& kopie = w.Wijzig();
  EXPECT_TRUE(w.EigenKopie());
  EXPECT_EQ(&*w, &kopie);
  EXPECT_NE(&kopie, &m);
  kopie.StEig.STAAFTYPE[0] = "changed";
  EXPECT_EQ(&w.Wijzig(), &kopie);  // one copy for the whole run
  EXPECT_EQ(w->StEig.STAAFTYPE[0], "changed");
  EXPECT_NE(m.StEig.STAAFTYPE[0], "changed");
  // A new run reads the model it is given, not the copy of the last one.
  w.Neem(m);
  EXPECT_EQ(&*w, &m);
  EXPECT_FALSE(w.EigenKopie());
}

TEST(WegModel, EenTabelKorterDanZijnAantalGeeftEenKopieOpMaat) {
  Model m = Ligger();
  m.Excentriciteiten.clear();
  m.StEig.SE.pop_back();
  const std::string kort = TabelBuitenMaat(m);
  ASSERT_FALSE(kort.empty());
  WegModel w;
  w.Neem(m);
  EXPECT_TRUE(w.EigenKopie());
  EXPECT_EQ(TabelBuitenMaat(*w), "");
  EXPECT_EQ(TabelBuitenMaat(m), kort);  // the user's model is not sized by the road
}

}  // namespace

}  // namespace wegmodel_test
