#include "tables/excentriciteitentabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace excentriciteitentabel_test {

namespace {

constexpr int EN = 20000;
constexpr Dimensie TweeD = Dimensie::TweeD, DrieD = Dimensie::DrieD;

// The table is not opened here; the plane tests that use this model do so themselves.
kvtest::ModelBouwer2D Twee() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1);
  return b;
}

TEST(ExcentriciteitenTabel, LezenEnTonen) {
  auto b = Twee();
  OpenExcentriciteitenTabel(b.m, TweeD);
  // Three entries for two bars, so the size of the list is not the number of bars. Asserted
  // because the lines below index into it.
  ASSERT_EQ(b.m.Excentriciteiten.size(), 3u);
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  // Full precision is stored; the cell shows four digits.
  EXPECT_TRUE(SchrijfExcentriciteitCel(b.m, TweeD, 1, KolomExcYJ, "0,123456"));
  EXPECT_EQ(b.m.Excentriciteiten[0][3], 0.123456);
  // The display function takes the position in the list, not the column, hence the conversion.
  // 0.123456 is rounded to 1.235E-01.
  EXPECT_EQ(ExcentriciteitTekst(b.m, 1, ExcentriciteitIndex(TweeD, KolomExcYJ)), " 1.235E-01");
  EXPECT_TRUE(Excentriciteiten2DAanwezig(b.m));
  // An empty cell is no offset; a text that is no number is refused and stores nothing.
  EXPECT_FALSE(SchrijfExcentriciteitCel(b.m, TweeD, 1, KolomExcYJ, "0.1x"));
  EXPECT_FALSE(ExcentriciteitCelFout(EN, 1, "kop", "0.1x").empty());
  EXPECT_EQ(b.m.Excentriciteiten[0][3], 0.123456);
  EXPECT_TRUE(SchrijfExcentriciteitCel(b.m, TweeD, 1, KolomExcYJ, " "));
  EXPECT_EQ(b.m.Excentriciteiten[0][3], 0.0);
  // Presence depends on a value other than zero, not on the table having been opened.
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  // Refused although the list has a third entry: the bars decide, not the size of the list.
  EXPECT_FALSE(SchrijfExcentriciteitCel(b.m, TweeD, 3, KolomExcXI, "1"));  // no bar 3
  EXPECT_FALSE(SchrijfExcentriciteitCel(b.m, TweeD, 1, KolomExcKnoopJ, "1"));
}

TEST(ExcentriciteitenTabel, RijKopieNulEnGenerator) {
  // Receives the number of bars written by the generator.
  int n = 0;
  auto b = Twee();
  OpenExcentriciteitenTabel(b.m, TweeD);
  b.m.Excentriciteiten[0] = {0.1, 0.2, 0.3, 0.4};
  KopieerExcentriciteitRij(b.m, TweeD, 1, 2);
  EXPECT_EQ(b.m.Excentriciteiten[1], (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
  AlleExcentriciteitenNul(b.m, TweeD);
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  // Here 2 is a position in the list, X at end J. A blank is refused, whereas a blank cell is
  // stored as zero.
  EXPECT_EQ(GenereerExcentriciteiten(b.m, TweeD, {1, 2}, 2, " ", EN, n), TResourceLocalizer::Tekst(EN, 1153));
  EXPECT_NE(GenereerExcentriciteiten(b.m, TweeD, {1, 2}, 2, "1e", EN, n), "");
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  EXPECT_EQ(GenereerExcentriciteiten(b.m, TweeD, {2}, 2, "-0,25", EN, n), "");
  EXPECT_EQ(b.m.Excentriciteiten[1], (std::vector<double>{0, 0, -0.25, 0}));
  EXPECT_EQ(b.m.Excentriciteiten[0], (std::vector<double>{0, 0, 0, 0}));
}

// ---- the space frame

TEST(ExcentriciteitenTabel3D, KolommenEnIndex) {
  // Columns: number, node I, X Y Z at I, node J, X Y Z at J.
  const int verwacht[9] = {-1, -1, 0, 1, 2, -1, 3, 4, 5};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(ExcentriciteitIndex(DrieD, k), verwacht[k]) << k;
  // A column past the last one gives -1 as well, the same answer as for a column without an
  // offset.
  EXPECT_EQ(ExcentriciteitIndex(DrieD, 9), -1);
  const int verwacht2D[7] = {-1, -1, 0, 1, -1, 2, 3};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(ExcentriciteitIndex(TweeD, k), verwacht2D[k]) << k;
  // The two mappings must undo each other: in space, value 3 lies in column 6, and column 6 gives
  // 3 again.
  for (const Dimensie d : {TweeD, DrieD}) {
    const ExcentriciteitKolommen& c = ExcentriciteitKolommenVan(d);
    for (int i = 0; i < c.Waarden(); ++i) EXPECT_EQ(ExcentriciteitIndex(d, c.Kolom(i)), i);
  }
}

TEST(ExcentriciteitenTabel3D, GeneratorZetEenComponent) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 11; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1);
  // Six different values for bar 4 show whether a component other than the requested one is
  // changed.
  b.m.Excentriciteiten[3] = {1, 2, 3, 4, 5, 6};
  int n = 0;
  // Component 5 is Z at end J, the last of the six.
  EXPECT_EQ(GenereerExcentriciteiten(b.m, DrieD, {3, 4, 7, 8, 9, 10}, 5, "0,25", EN, n), "");
  EXPECT_EQ(n, 6);
  EXPECT_EQ(b.m.Excentriciteiten[3], (std::vector<double>{1, 2, 3, 4, 5, 0.25}));
  // Bar 5 is not in the list and keeps its zeros.
  EXPECT_EQ(b.m.Excentriciteiten[4], std::vector<double>(6, 0.0));
  EXPECT_EQ(b.m.Excentriciteiten[9][5], 0.25);
  EXPECT_EQ(GenereerExcentriciteiten(b.m, DrieD, {1}, 0, "  ", EN, n), TResourceLocalizer::Tekst(EN, 1153));
  // A refusal resets the count, which was 6 after the previous call.
  EXPECT_EQ(n, 0);
  EXPECT_EQ(b.m.Excentriciteiten[0][0], 0.0);
  EXPECT_FALSE(ExcentriciteitenMetAardbeving(b.m));  // offsets, earthquake off
  b.m.Aardbeving.Ingeschakeld = true;
  EXPECT_TRUE(ExcentriciteitenMetAardbeving(b.m));
  // The earthquake stays on, so the answer below turns false through the cleared offsets alone.
  AlleExcentriciteitenNul(b.m, DrieD);
  EXPECT_FALSE(ExcentriciteitenMetAardbeving(b.m));
}

}  // namespace

}  // namespace excentriciteitentabel_test
