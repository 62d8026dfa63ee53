#include "input2d/verentabel.h"

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "core/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace verentabel_test {

namespace {

constexpr int EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

// Three nodes, two spring rows on nodes 2 and 3.
kvtest::ModelBouwer2D Veren() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  ZetAantalVeren(b.m, 2);
  b.m.VerendeKnopen.KnNr = {0, 2, 3};
  b.m.VerendeKnopen.Veerstijfh[1] = {0, 1000, 0, VrijeWaarde, 0, 0, 0};
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 0, 2000, 0, 0, 0, 0};
  return b;
}

TEST(VerenTabel, AantalBlijftBinnenDeKnopen) {
  auto b = Veren();
  EXPECT_EQ(ZetAantalVeren(b.m, 50), 3);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr.size(), 4u);
  EXPECT_EQ(b.m.VerendeKnopen.PlastischRot.size(), 4u);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[2], 3);  // rows there keep their values
  EXPECT_EQ(ZetAantalVeren(b.m, -1), 0);
}

TEST(VerenTabel, StijfheidLezenEnTonen) {
  struct Geval {
    const char* tekst;
    bool gelezen;
    double waarde;
  };
  const Geval gevallen[] = {
      {" f ", true, VrijeWaarde}, {"1e20", true, 1e20}, {"0", true, 0.0}, {"2,5", true, 2.5},
      {"", false, 0},             {"V", false, 0},      {"1e", false, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = Veren();
    EXPECT_EQ(SchrijfVeerCel(b.m, 2, KolomVeerY, g.tekst, EN), g.gelezen);
    EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[2][2], g.gelezen ? g.waarde : 2000.0);
    EXPECT_EQ(VeerCelFout(b.m, 2, KolomVeerY, "kop", g.tekst, EN).empty(), g.gelezen);
  }
  auto b = Veren();
  // A large spring stays a number; only the sentinel shows the letter.
  b.m.VerendeKnopen.Veerstijfh[1][1] = 1e20;
  EXPECT_EQ(VeerCelTekst(b.m, 1, KolomVeerX, EN), " 1.000E+20");
  EXPECT_EQ(VeerCelTekst(b.m, 1, KolomVeerRot, EN), T(2936));
  EXPECT_EQ(VeerCelTekst(b.m, 2, KolomVeerKnoop, EN), "   3");
  // A node number must be a node of the model.
  EXPECT_FALSE(SchrijfVeerCel(b.m, 1, KolomVeerKnoop, "4", EN));
  EXPECT_EQ(VeerCelFout(b.m, 1, KolomVeerKnoop, "Node no.", "4", EN),
            "Line 1, Node no.: \"4\" is not between 1 and 3. The input has not been accepted.");
  EXPECT_TRUE(SchrijfVeerCel(b.m, 1, KolomVeerKnoop, "1", EN));
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[1], 1);
}

TEST(VerenTabel, Controles) {
  auto b = Veren();
  EXPECT_TRUE(ControleerVeren(b.m, EN).empty());
  // A node out of range (from a file) and a negative stiffness in the row after it: only
  // the first row with a refusal reports.
  b.m.VerendeKnopen.KnNr[1] = 7;
  b.m.VerendeKnopen.Veerstijfh[2][1] = -1;
  auto f = ControleerVeren(b.m, EN);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].tekst, T(2937) + "1" + T(2938));
  b.m.VerendeKnopen.KnNr[1] = 2;
  b.m.VerendeKnopen.Veerstijfh[2][3] = -2;
  f = ControleerVeren(b.m, EN);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].tekst, T(2937) + "2" + T(2939) + "4" + T(2940));
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 0, 2000, 0, 0, 0, 0};
  // Plastic springs: limits never given get the defaults, so they pass; equal limits on an
  // elastic spring do not, on a rigid or absent spring they are not looked at.
  b.m.VerendeKnopen.PlastischeVeren = true;
  StandaardGrenzen(b.m);
  EXPECT_EQ(b.m.VerendeKnopen.PlastischY[2], (std::array<double, 2>{StandaardMaximum, StandaardMinimum}));
  EXPECT_TRUE(ControleerVeren(b.m, EN).empty());
  b.m.VerendeKnopen.PlastischRot[1] = {5, 5};
  EXPECT_TRUE(ControleerVeren(b.m, EN).empty());
  b.m.VerendeKnopen.PlastischY[2] = {-5, 5};
  f = ControleerVeren(b.m, EN);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].tekst, T(1467) + "3" + T(2942));
  EXPECT_EQ(f[0].kolom, KolomMaxY);
  b.m.VerendeKnopen.PlastischY[2] = {5, 5};
  EXPECT_EQ(ControleerVeren(b.m, EN)[0].tekst, T(1467) + "3" + T(2941));
}

TEST(VerenTabel, VeerInVoorgeschrevenRichtingEnRijKopie) {
  auto b = Veren();
  EXPECT_FALSE(VeerOpVoorgeschrevenRichting(b.m));
  b.Oplegging(3, VrijeWaarde, 0, VrijeWaarde);  // node 3 held in Y, where its spring acts
  EXPECT_TRUE(VeerOpVoorgeschrevenRichting(b.m));
  b.m.VerendeKnopen.PlastischX[1] = {7, -7};
  KopieerVeerRij(b.m, 1, 2);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[2], 3);  // the node stays
  EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[2], b.m.VerendeKnopen.Veerstijfh[1]);
  EXPECT_EQ(b.m.VerendeKnopen.PlastischX[2], (std::array<double, 2>{7, -7}));
}

}  // namespace

}  // namespace verentabel_test
