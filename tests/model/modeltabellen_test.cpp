// Typed access to the model tables.
#include "model/modeltabellen.h"

#include <gtest/gtest.h>

#include <array>

#include "model/model.h"

namespace {

TEST(LastCombinaties, LedenInVolgordeZonderOnbekendeGevallen) {
  // Three base cases. Combination 1 names case 4 (none) and case 0 (none); combination 2
  // counts one member although it lists two; combination 3 has no rows at all.
  Model m;
  m.AantalBasisBelastingen = 3;
  m.AantalCombinaties = 3;
  m.AantalBasisBelastingenInCombinatie = {4, 1};
  m.CombinatieBasisBelastingen = {{2, 4, 0, 3}, {1, 2}};
  m.CombinatieFactoren = {{1.35, 1.5, 2.0}, {0.9, 1.1}};
  const auto c = LastCombinaties(m);
  ASSERT_EQ(c.size(), 3u);
  // The fourth member of combination 1 has no factor: a short table reads as 0.
  EXPECT_EQ(c[0], ((std::vector<std::pair<int, double>>){{1, 1.35}, {2, 0.0}}));
  EXPECT_EQ(c[1], ((std::vector<std::pair<int, double>>){{0, 0.9}}));
  EXPECT_TRUE(c[2].empty());

  // The report lists the members as the table holds them, unknown cases included.
  const auto l = CombinatieLedenVan(m, 1);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].geval, 4);
  EXPECT_EQ(l[1].factor, 1.5);
  EXPECT_EQ(l[3].factor, 0.0);
  EXPECT_TRUE(CombinatieLedenVan(m, 3).empty());
  EXPECT_TRUE(CombinatieLedenVan(m, 0).empty());
}

TEST(Oplegging, BuitenDeTabelIsVrij) {
  Model m;
  m.Opleggingen = {{0, 0, 0}, {0, 0.01, VrijeWaarde}};  // row 0 is no node
  EXPECT_TRUE(IsVrijeWaarde(Oplegging(m, 0, 0)));
  EXPECT_EQ(Oplegging(m, 1, 1), 0.01);
  EXPECT_TRUE(IsVrijeWaarde(Oplegging(m, 1, 2)));
  EXPECT_TRUE(IsVrijeWaarde(Oplegging(m, 1, 5)));   // a 2D row has no sixth direction
  EXPECT_TRUE(IsVrijeWaarde(Oplegging(m, 2, 0)));   // no row for node 2
  EXPECT_TRUE(IsVoorgeschreven(Oplegging(m, 1, 0)));
}

TEST(Excentriciteit, KolommenVanDeStaafEnNulBuitenDeTabel) {
  Model m;
  // Bar 1 a full 3D row, bar 2 a short row (two values), no row for bar 3.
  m.Excentriciteiten = {{0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, {0.7, 0.8}};
  EXPECT_EQ(Excentriciteit3D(m, 1), (std::array<double, 6>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  EXPECT_EQ(Excentriciteit2D(m, 1), (std::array<double, 4>{0.1, 0.2, 0.3, 0.4}));
  EXPECT_EQ(Excentriciteit2D(m, 2), (std::array<double, 4>{0.7, 0.8, 0, 0}));
  EXPECT_EQ(Excentriciteit3D(m, 3), (std::array<double, 6>{}));
  EXPECT_EQ(Excentriciteit2D(m, 0), (std::array<double, 4>{}));  // bar 0 is no bar
}

TEST(StaafInModel, TotDeTellingVanDeStaven) {
  // A row kept beyond the count (a window lowered it) is no bar.
  Model m;
  m.AantalStaven = 2;
  m.StaafKnopen = {{1, 2}, {2, 3}, {3, 4}};
  for (int s : {-1, 0, 1, 2, 3}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(StaafInModel(m, s), s == 1 || s == 2);
  }
}

}  // namespace
