/*
 * Checks the functions behind the table of supports, for a plane frame with three values a node
 * and a space frame with six. Each test builds a small model, changes it through the table
 * functions or directly, and compares the stored values or the row texts. Free is stored as
 * VrijeWaarde, and rotations are stored in radians but typed and shown in degrees. A roller is
 * spread over three arrays: Opleggingen and RolHoek are indexed by the node number itself,
 * RolOplegging by the node number less one.
 */
#include "tables/opleggingentabel.h"

#include <gtest/gtest.h>

#include <numbers>

#include "model/model.h"
#include "model/modeltypes.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace opleggingentabel_test {

namespace {

// The language argument decides both the texts and the letter for free: 20000 takes F, 10000 takes
// V.
constexpr int EN = 20000;
constexpr Dimensie TweeD = Dimensie::TweeD, DrieD = Dimensie::DrieD;

kvtest::ModelBouwer2D DrieKnopen() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  return b;
}

TEST(OpleggingenTabel, RijTeksten) {
  auto b = DrieKnopen();
  b.Oplegging(1, 0, -0.025, std::numbers::pi / 2);
  // A prescribed displacement far above 1e20 is still prescribed for the calculation, so it
  // shows as a number, not as free.
  b.Oplegging(2, 5e25, VrijeWaarde, VrijeWaarde);
  // A roller without an angle holds VrijeWaarde in RolHoek, which its row shows as question marks.
  // The row of a roller has a name, a caption and the angle instead of three values.
  b.Rol(3, VrijeWaarde);
  using R = std::vector<std::string>;
  EXPECT_EQ(OpleggingRijTeksten(b.m, TweeD, 1, EN), (R{" 0.00000E+00", "-2.50000E-02", " 9.00000E+01"}));
  EXPECT_EQ(OpleggingRijTeksten(b.m, TweeD, 2, EN), (R{" 5.00000E+25", "    F", "    F"}));
  EXPECT_EQ(OpleggingRijTeksten(b.m, TweeD, 3, EN), (R{"Roll support", "Angle (Glob.):", "  ???"}));
  // The third text follows RolHoek, not Opleggingen: pi/6 is shown as 30 degrees.
  b.m.RolHoek[3] = std::numbers::pi / 6;
  EXPECT_EQ(OpleggingRijTeksten(b.m, TweeD, 3, EN)[2], " 3.00000E+01");
}

TEST(OpleggingenTabel, CelLezen) {
  struct Geval {
    const char* tekst;
    int kolom;
    bool gelezen;
    double waarde;
  };
  // Blanks around the text, a small letter and a decimal comma are all accepted. Column 3 is the
  // rotation, so 90 is stored as pi/2.
  const Geval gevallen[] = {
      {" f ", 1, true, VrijeWaarde},
      {"", 2, true, VrijeWaarde},  // an empty cell is free, never fixed
      {"0", 1, true, 0.0},
      {"0,5", 2, true, 0.5},
      {"90", 3, true, std::numbers::pi / 2},
      {"F", 3, true, VrijeWaarde},
      {"1e", 1, false, 0},
      {"V", 1, false, 0},  // the Dutch letter is no letter in English
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = DrieKnopen();
    // The 7 is a marker: after a refused text such as "1e" it must still be there.
    b.Oplegging(2, 7, 7, 7);
    // Starts as true so that the test proves the call itself sets it to false, for accepted and
    // refused texts alike.
    bool rij = true;
    EXPECT_EQ(SchrijfOpleggingCel(b.m, TweeD, 2, g.kolom, g.tekst, EN, rij), g.gelezen);
    EXPECT_FALSE(rij);
    EXPECT_EQ(b.m.Opleggingen[2][static_cast<std::size_t>(g.kolom - 1)], g.gelezen ? g.waarde : 7.0);
    // The error text must agree with the write: empty exactly when the cell was taken.
    EXPECT_EQ(OpleggingCelFout(b.m, TweeD, 2, g.kolom, "Delta X", g.tekst, EN).empty(), g.gelezen);
  }
  auto b = DrieKnopen();
  bool rij = false;
  EXPECT_TRUE(SchrijfOpleggingCel(b.m, TweeD, 1, 1, "V", 10000, rij));  // "V" is free in Dutch
  EXPECT_EQ(b.m.Opleggingen[1][0], VrijeWaarde);
}

TEST(OpleggingenTabel, RolOplegging) {
  auto b = DrieKnopen();
  b.m.RolHoek[2] = VrijeWaarde;  // no angle given yet
  // Choosing a roller fills the row with X fixed and the rest free, but leaves RolHoek alone, so
  // node 2 is then reported as lacking an angle.
  ZetOplegging(b.m, TweeD, 2, OplegKeuze::Rol);
  EXPECT_TRUE(b.m.RolOplegging[1]);
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, VrijeWaarde, VrijeWaarde}));
  EXPECT_EQ(RolZonderHoek(b.m), 2);
  EXPECT_EQ(RolZonderHoekTekst(EN, 2), "Node no. 2: the angle of the roll support has not been entered.");

  bool rij = false;
  // On a roller column 3 is the angle, so F and an empty cell, both valid for an ordinary
  // rotation, are refused here.
  EXPECT_FALSE(SchrijfOpleggingCel(b.m, TweeD, 2, 3, "F", EN, rij));  // a roller's angle cannot be free
  EXPECT_FALSE(OpleggingCelFout(b.m, TweeD, 2, 3, "Delta phi", "", EN).empty());
  EXPECT_TRUE(SchrijfOpleggingCel(b.m, TweeD, 2, 3, "30", EN, rij));
  // The 30 typed goes to RolHoek as pi/6, after which no roller lacks an angle.
  EXPECT_DOUBLE_EQ(b.m.RolHoek[2], std::numbers::pi / 6);
  EXPECT_FALSE(RolZonderHoek(b.m).has_value());

  // Typing in column 2 ends the roller: an ordinary row with the roller's X and the typed Y.
  EXPECT_TRUE(SchrijfOpleggingCel(b.m, TweeD, 2, 2, "0", EN, rij));
  // One typed cell changed the kind of the whole row, and the flag reports that; an ordinary cell
  // gives false, as in CelLezen.
  EXPECT_TRUE(rij);
  EXPECT_FALSE(b.m.RolOplegging[1]);
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, 0, VrijeWaarde}));
}

TEST(OpleggingenTabel, KeuzesEnAllesVrij) {
  auto b = DrieKnopen();
  ZetOplegging(b.m, TweeD, 1, OplegKeuze::Vast);
  ZetOplegging(b.m, TweeD, 2, OplegKeuze::Rol);
  ZetOplegging(b.m, TweeD, 3, OplegKeuze::Scharnier);
  ZetOplegging(b.m, TweeD, 4, OplegKeuze::Vast);  // no such node: nothing
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(b.m.Opleggingen[3], (std::vector<double>{0, 0, VrijeWaarde}));
  // Row 0 belongs to no node, so three nodes make four rows; the refused node 4 must not add a
  // fifth.
  EXPECT_EQ(b.m.Opleggingen.size(), 4u);
  // Another choice must also clear the roller flag, or the row would still count as a roller.
  ZetOplegging(b.m, TweeD, 2, OplegKeuze::Vast);
  EXPECT_FALSE(b.m.RolOplegging[1]);
  // Made a roller again, so that AlleKnopenVrij has a flag to clear besides the values.
  ZetOplegging(b.m, TweeD, 2, OplegKeuze::Rol);
  AlleKnopenVrij(b.m, TweeD);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.m.Opleggingen[static_cast<std::size_t>(k)], std::vector<double>(3, VrijeWaarde));
  EXPECT_FALSE(b.m.RolOplegging[1]);
}

TEST(OpleggingenTabel, RijKopierenIsExact) {
  auto b = DrieKnopen();
  // The angle has more digits than a cell shows. Copied through the text it would become 7.07355
  // degrees and come back changed, so the copy has to take the stored values.
  b.Rol(1, 0.123456789);
  KopieerOpleggingRij(b.m, TweeD, 1, 3);
  EXPECT_TRUE(b.m.RolOplegging[2]);
  EXPECT_EQ(b.m.RolHoek[3], 0.123456789);
  EXPECT_EQ(b.m.Opleggingen[3], b.m.Opleggingen[1]);
}

// ---- the space frame

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

kvtest3d::ModelBouwer3D TweeKnopen() {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  return b;
}

TEST(Opleggingentabel3D, GetypteTekstGeeftWaarde) {
  struct Geval {
    const char* tekst;
    int kolom;
    bool genomen;
    double waarde;
  };
  const double pi = std::numbers::pi;
  // Columns 1 to 3 are displacements and 4 to 6 rotations: 90 in column 4 becomes pi/2, while 1,5
  // in column 3 stays 1.5.
  const Geval gevallen[] = {
      {"F", 1, true, VrijeWaarde},   {" f ", 6, true, VrijeWaarde}, {"0", 2, true, 0.0},
      {"90", 4, true, pi / 2},       {"1,5", 3, true, 1.5},         {"-2.5E-3", 1, true, -2.5e-3},
      {"1E21", 1, true, 1e21},
      {"", 1, true, VrijeWaarde},    {"  ", 5, true, VrijeWaarde},  // empty is free, never fixed
      {"V", 1, false, 0.0},  // in English the free letter is F; V is no number
      {"1E", 2, false, 0.0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = TweeKnopen();
    bool rij = false;
    // A marker none of the cases produces, so that a refused text can be seen to leave the cell
    // alone.
    b.m.Opleggingen[2][static_cast<std::size_t>(g.kolom - 1)] = 123.0;
    EXPECT_EQ(SchrijfOpleggingCel(b.m, DrieD, 2, g.kolom, g.tekst, 20000, rij), g.genomen);
    EXPECT_EQ(OpleggingCelFout(b.m, DrieD, 2, g.kolom, "Delta uX", g.tekst, 20000).empty(), g.genomen);
    const double opgeslagen = b.m.Opleggingen[2][static_cast<std::size_t>(g.kolom - 1)];
    if (g.genomen)
      EXPECT_DOUBLE_EQ(opgeslagen, g.waarde);
    else
      EXPECT_EQ(opgeslagen, 123.0);  // a refused cell changes nothing
  }
}

TEST(Opleggingentabel3D, GrootVoorgeschrevenBlijftGetalEnRotatieInGraden) {
  auto b = TweeKnopen();
  // The row mixes large numbers with VrijeWaarde: 1e21 as a displacement must stay a number,
  // whereas 9.5e27 as a rotation must show the same text as a free value.
  b.m.Opleggingen[1] = {1e21, 0, VrijeWaarde, std::numbers::pi / 2, 9.5e27, 0};
  const auto t = OpleggingRijTeksten(b.m, DrieD, 1, 20000);
  EXPECT_EQ(t[0], " 1.00000E+21");  // between 1e20 and 1e28: still a number
  EXPECT_EQ(t[1], " 0.00000E+00");
  EXPECT_EQ(t[2], T(1858));
  EXPECT_EQ(t[3], " 9.00000E+01");
  EXPECT_EQ(t[4], T(1858));  // the calculation takes it as free
  EXPECT_EQ(t[5], " 0.00000E+00");
}

TEST(Opleggingentabel3D, KeuzesEnAllesVoorgeschreven) {
  auto b = TweeKnopen();
  ZetOplegging(b.m, DrieD, 1, OplegKeuze::Vast);
  ZetOplegging(b.m, DrieD, 2, OplegKeuze::Scharnier);
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
  // Node 2 is a hinge with three free rotations, and one free value is enough to make the answer
  // false.
  EXPECT_FALSE(AllesVoorgeschreven(b.m, DrieD));
  ZetOplegging(b.m, DrieD, 2, OplegKeuze::Vast);
  EXPECT_TRUE(AllesVoorgeschreven(b.m, DrieD));
  ZetOplegging(b.m, DrieD, 3, OplegKeuze::Vrij);  // no node 3: nothing
  // Two nodes and the unused row 0; the call for node 3 must not have added a row.
  EXPECT_EQ(b.m.Opleggingen.size(), 3u);
  AlleKnopenVrij(b.m, DrieD);
  EXPECT_EQ(b.m.Opleggingen[1], std::vector<double>(6, VrijeWaarde));
}

}  // namespace

}  // namespace opleggingentabel_test
