#include "tables/verentabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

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
  ZetAantalVeren(b.m, Dimensie::TweeD, 2);
  b.m.VerendeKnopen.KnNr = {0, 2, 3};
  b.m.VerendeKnopen.Veerstijfh[1] = {0, 1000, 0, VrijeWaarde, 0, 0, 0};
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 0, 2000, 0, 0, 0, 0};
  return b;
}

TEST(VerenTabel, AantalBlijftBinnenDeKnopen) {
  auto b = Veren();
  EXPECT_EQ(ZetAantalVeren(b.m, Dimensie::TweeD, 50), 3);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr.size(), 4u);
  EXPECT_EQ(b.m.VerendeKnopen.PlastischRot.size(), 4u);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[2], 3);  // rows there keep their values
  EXPECT_EQ(ZetAantalVeren(b.m, Dimensie::TweeD, -1), 0);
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
    EXPECT_EQ(SchrijfVeerCel(b.m, Dimensie::TweeD, 2, KolomVeerY, g.tekst, EN), g.gelezen);
    EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[2][2], g.gelezen ? g.waarde : 2000.0);
    EXPECT_EQ(VeerCelFout(b.m, Dimensie::TweeD, 2, KolomVeerY, "kop", g.tekst, EN).empty(), g.gelezen);
  }
  auto b = Veren();
  // A large spring stays a number; only the sentinel shows the letter.
  b.m.VerendeKnopen.Veerstijfh[1][1] = 1e20;
  EXPECT_EQ(VeerCelTekst(b.m, Dimensie::TweeD, 1, KolomVeerX, EN), " 1.000E+20");
  EXPECT_EQ(VeerCelTekst(b.m, Dimensie::TweeD, 1, KolomVeerRot, EN), T(2936));
  EXPECT_EQ(VeerCelTekst(b.m, Dimensie::TweeD, 2, KolomVeerKnoop, EN), "   3");
  // A node number must be a node of the model.
  EXPECT_FALSE(SchrijfVeerCel(b.m, Dimensie::TweeD, 1, KolomVeerKnoop, "4", EN));
  EXPECT_EQ(VeerCelFout(b.m, Dimensie::TweeD, 1, KolomVeerKnoop, "Node no.", "4", EN),
            "Line 1, Node no.: \"4\" is not between 1 and 3. The input has not been accepted.");
  EXPECT_TRUE(SchrijfVeerCel(b.m, Dimensie::TweeD, 1, KolomVeerKnoop, "1", EN));
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[1], 1);
}

TEST(VerenTabel, Controles) {
  auto b = Veren();
  EXPECT_TRUE(ControleerVeren(b.m, Dimensie::TweeD, EN).empty());
  // A node out of range (from a file) and a negative stiffness in the row after it: only
  // the first row with a refusal reports.
  b.m.VerendeKnopen.KnNr[1] = 7;
  b.m.VerendeKnopen.Veerstijfh[2][1] = -1;
  auto f = ControleerVeren(b.m, Dimensie::TweeD, EN);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].tekst, "At line no. 1 has been entered a wrong node number (outside the allowable range) !!");
  b.m.VerendeKnopen.KnNr[1] = 2;
  b.m.VerendeKnopen.Veerstijfh[2][3] = -2;
  f = ControleerVeren(b.m, Dimensie::TweeD, EN);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].tekst, "At line no. 2 is at 4 column a value < 0 has been entered !!");
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 0, 2000, 0, 0, 0, 0};
  // Plastic springs: limits never given get the defaults, so they pass; equal limits on an
  // elastic spring do not, on a rigid or absent spring they are not looked at.
  b.m.VerendeKnopen.PlastischeVeren = true;
  StandaardGrenzen(b.m);
  EXPECT_EQ(b.m.VerendeKnopen.PlastischY[2], (std::array<double, 2>{StandaardMaximum, StandaardMinimum}));
  EXPECT_TRUE(ControleerVeren(b.m, Dimensie::TweeD, EN).empty());
  b.m.VerendeKnopen.PlastischRot[1] = {5, 5};
  EXPECT_TRUE(ControleerVeren(b.m, Dimensie::TweeD, EN).empty());
  b.m.VerendeKnopen.PlastischY[2] = {-5, 5};
  f = ControleerVeren(b.m, Dimensie::TweeD, EN);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].tekst, "At the input of node no. 3 the maximum value is smaller than the minimum value; this is not "
                        "allowed.");
  EXPECT_EQ(f[0].kolom, KolomMaxY);
  b.m.VerendeKnopen.PlastischY[2] = {5, 5};
  EXPECT_EQ(ControleerVeren(b.m, Dimensie::TweeD, EN)[0].tekst,
      "At the input of node no. 3 the maximum value is equal to the minimum value; this is not allowed.");
}

TEST(VerenTabel, VeerInVoorgeschrevenRichtingEnRijKopie) {
  auto b = Veren();
  EXPECT_FALSE(VeerOpVoorgeschrevenRichting(b.m, Dimensie::TweeD));
  b.Oplegging(3, VrijeWaarde, 0, VrijeWaarde);  // node 3 held in Y, where its spring acts
  EXPECT_TRUE(VeerOpVoorgeschrevenRichting(b.m, Dimensie::TweeD));
  b.m.VerendeKnopen.PlastischX[1] = {7, -7};
  KopieerVeerRij(b.m, Dimensie::TweeD, 1, 2);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[2], 3);  // the node stays
  EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[2], b.m.VerendeKnopen.Veerstijfh[1]);
  EXPECT_EQ(b.m.VerendeKnopen.PlastischX[2], (std::array<double, 2>{7, -7}));
}

std::vector<std::string> Teksten(const std::vector<VeerFout>& fouten) {
  std::vector<std::string> t;
  for (const VeerFout& f : fouten) t.push_back(f.tekst);
  return t;
}

kvtest3d::ModelBouwer3D VijfKnopen() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 5; ++k) b.Knoop(k, 0, 0);
  return b;
}

TEST(VerenTabel, RuimteControlesVanOK) {
  auto b = VijfKnopen();
  b.Veer(2, {1, 2, 3, 4, 5, 6});
  b.Veer(0, {1, -1, 0, 0, -2, 0});  // node 0 and two negative stiffnesses: three messages
  b.Veer(9, {0, 0, 0, 0, 0, 0});    // not reached: rows after the first refusal are not tested
  EXPECT_EQ(Teksten(ControleerVeren(b.m, Dimensie::DrieD, EN)),
            (std::vector<std::string>{"At line no. 2 has been entered a wrong node number (outside the allowable "
                                      "range) !!", "At line no. 2 is at 3 column a value < 0 has been entered !!",
                                      "At line no. 2 is at 6 column a value < 0 has been entered !!"}));
  b.m.VerendeKnopen.KnNr[2] = 5;
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(ControleerVeren(b.m, Dimensie::DrieD, EN).size(), 1u);  // row 3 is read now: node 9
  EXPECT_EQ(ControleerVeren(b.m, Dimensie::DrieD, EN)[0].tekst,
      "At line no. 3 has been entered a wrong node number (outside the allowable range) !!");
}

TEST(VerenTabel, RuimteStijveVeerEnGroteVeer) {
  auto b = VijfKnopen();
  b.Veer(1, {VrijeWaarde, 1e20, 0, 0, 0, 0});
  EXPECT_EQ(VeerCelTekst(b.m, Dimensie::DrieD, 1, 2, EN), T(2936));
  EXPECT_EQ(VeerCelTekst(b.m, Dimensie::DrieD, 1, 3, EN), " 1.0000E+20");
  EXPECT_TRUE(SchrijfVeerCel(b.m, Dimensie::DrieD, 1, 4, " f", EN));
  EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[1][3], VrijeWaarde);
  EXPECT_FALSE(SchrijfVeerCel(b.m, Dimensie::DrieD, 1, 1, "6", EN));  // no node 6
  EXPECT_EQ(VeerCelFout(b.m, Dimensie::DrieD, 1, 1, "Node no.", "6", EN),
            "Line 1, Node no.: \"6\" is not between 1 and 5. The input has not been accepted.");
  EXPECT_EQ(ZetAantalVeren(b.m, Dimensie::DrieD, 9), 5);  // never more springs than nodes
}

// In space the stiffness of every column is a number of four decimals, every prescribed
// direction of a spring's node warns, and no plastic limit is read or made.
TEST(VerenTabel, RuimteZesStijfhedenZonderGrenzen) {
  auto b = VijfKnopen();
  b.Veer(3, {0, 0, 0, 0, 0, 7});
  EXPECT_EQ(VeerCelTekst(b.m, Dimensie::DrieD, 1, KolomVeerX + 5, EN), " 7.0000E+00");
  EXPECT_FALSE(SchrijfVeerCel(b.m, Dimensie::DrieD, 1, KolomVeerX + 6, "1", EN));
  EXPECT_TRUE(b.m.VerendeKnopen.PlastischX.empty());
  EXPECT_FALSE(VeerOpVoorgeschrevenRichting(b.m, Dimensie::DrieD));
  b.Inklemming(3);
  EXPECT_TRUE(VeerOpVoorgeschrevenRichting(b.m, Dimensie::DrieD));
  // A dragged row takes the stiffnesses; its node stays.
  b.Veer(4, {1, 2, 3, 4, 5, 6});
  KopieerVeerRij(b.m, Dimensie::DrieD, 2, 1);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[1], 3);
  EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[1], (std::array<double, 7>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace

}  // namespace verentabel_test
