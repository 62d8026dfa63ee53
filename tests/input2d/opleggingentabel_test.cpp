#include "input2d/opleggingentabel.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace opleggingentabel_test {

namespace {

constexpr int EN = 20000;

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
  b.Rol(3, VrijeWaarde);
  using R = std::array<std::string, 3>;
  EXPECT_EQ(OpleggingRijTeksten(b.m, 1, EN), (R{" 0.00000E+00", "-2.50000E-02", " 9.00000E+01"}));
  EXPECT_EQ(OpleggingRijTeksten(b.m, 2, EN), (R{" 5.00000E+25", "    F", "    F"}));
  EXPECT_EQ(OpleggingRijTeksten(b.m, 3, EN), (R{"Roll support", "Angle (Glob.):", "  ???"}));
  b.m.RolHoek[3] = std::numbers::pi / 6;
  EXPECT_EQ(OpleggingRijTeksten(b.m, 3, EN)[2], " 3.00000E+01");
}

TEST(OpleggingenTabel, CelLezen) {
  struct Geval {
    const char* tekst;
    int kolom;
    bool gelezen;
    double waarde;
  };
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
    b.Oplegging(2, 7, 7, 7);
    bool rij = true;
    EXPECT_EQ(SchrijfOpleggingCel(b.m, 2, g.kolom, g.tekst, EN, rij), g.gelezen);
    EXPECT_FALSE(rij);
    EXPECT_EQ(b.m.Opleggingen[2][static_cast<std::size_t>(g.kolom - 1)], g.gelezen ? g.waarde : 7.0);
    EXPECT_EQ(OpleggingCelFout(b.m, 2, g.kolom, "Delta X", g.tekst, EN).empty(), g.gelezen);
  }
  auto b = DrieKnopen();
  bool rij = false;
  EXPECT_TRUE(SchrijfOpleggingCel(b.m, 1, 1, "V", 10000, rij));  // "V" is free in Dutch
  EXPECT_EQ(b.m.Opleggingen[1][0], VrijeWaarde);
}

TEST(OpleggingenTabel, RolOplegging) {
  auto b = DrieKnopen();
  b.m.RolHoek[2] = VrijeWaarde;  // no angle given yet
  ZetOplegging(b.m, 2, OplegKeuze::Rol);
  EXPECT_TRUE(b.m.RolOplegging[1]);
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, VrijeWaarde, VrijeWaarde}));
  EXPECT_EQ(RolZonderHoek(b.m), 2);
  EXPECT_EQ(RolZonderHoekTekst(EN, 2), "Node no. 2: the angle of the roll support has not been entered.");

  bool rij = false;
  EXPECT_FALSE(SchrijfOpleggingCel(b.m, 2, 3, "F", EN, rij));  // a roller's angle cannot be free
  EXPECT_FALSE(OpleggingCelFout(b.m, 2, 3, "Delta phi", "", EN).empty());
  EXPECT_TRUE(SchrijfOpleggingCel(b.m, 2, 3, "30", EN, rij));
  EXPECT_DOUBLE_EQ(b.m.RolHoek[2], std::numbers::pi / 6);
  EXPECT_FALSE(RolZonderHoek(b.m).has_value());

  // Typing in column 2 ends the roller: an ordinary row with the roller's X and the typed Y.
  EXPECT_TRUE(SchrijfOpleggingCel(b.m, 2, 2, "0", EN, rij));
  EXPECT_TRUE(rij);
  EXPECT_FALSE(b.m.RolOplegging[1]);
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, 0, VrijeWaarde}));
}

TEST(OpleggingenTabel, KeuzesEnAllesVrij) {
  auto b = DrieKnopen();
  ZetOplegging(b.m, 1, OplegKeuze::Vast);
  ZetOplegging(b.m, 2, OplegKeuze::Rol);
  ZetOplegging(b.m, 3, OplegKeuze::Scharnier);
  ZetOplegging(b.m, 4, OplegKeuze::Vast);  // no such node: nothing
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(b.m.Opleggingen[3], (std::vector<double>{0, 0, VrijeWaarde}));
  EXPECT_EQ(b.m.Opleggingen.size(), 4u);
  ZetOplegging(b.m, 2, OplegKeuze::Vast);
  EXPECT_FALSE(b.m.RolOplegging[1]);
  ZetOplegging(b.m, 2, OplegKeuze::Rol);
  AlleKnopenVrij(b.m);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.m.Opleggingen[static_cast<std::size_t>(k)], std::vector<double>(3, VrijeWaarde));
  EXPECT_FALSE(b.m.RolOplegging[1]);
}

TEST(OpleggingenTabel, RijKopierenIsExact) {
  auto b = DrieKnopen();
  b.Rol(1, 0.123456789);
  KopieerOpleggingRij(b.m, 1, 3);
  EXPECT_TRUE(b.m.RolOplegging[2]);
  EXPECT_EQ(b.m.RolHoek[3], 0.123456789);
  EXPECT_EQ(b.m.Opleggingen[3], b.m.Opleggingen[1]);
}

}  // namespace

}  // namespace opleggingentabel_test
