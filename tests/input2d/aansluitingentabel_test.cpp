#include "input2d/aansluitingentabel.h"

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "core/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace aansluitingentabel_test {

namespace {

constexpr int EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

// Two bars on three nodes in a row, node 1 clamped.
kvtest::ModelBouwer2D Twee() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1);
  b.Oplegging(1, 0, 0, 0);
  OpenAansluitingenTabel(b.m);
  return b;
}

TEST(AansluitingenTabel, CelTeksten) {
  auto b = Twee();
  auto& a = b.m.StaafAansluitingen[0].AanSluitStijfheid;
  a = {0.0, 1e28, 2500.0, 1e28};
  // Rigid exactly when the calculation takes it as rigid: 1e28 is fixed at either end.
  EXPECT_EQ(AansluitingCelTekst(b.m, 1, KolomBuigI, EN), T(2156));
  EXPECT_EQ(AansluitingCelTekst(b.m, 1, KolomAxiaalI, EN), T(1858));
  EXPECT_EQ(AansluitingCelTekst(b.m, 1, KolomBuigJ, EN), " 2.50000E+03");
  EXPECT_EQ(AansluitingCelTekst(b.m, 1, KolomAxiaalJ, EN), T(1858));
  EXPECT_EQ(AansluitingCelTekst(b.m, 2, KolomBuigJ, EN), T(1858));
}

TEST(AansluitingenTabel, CelLezen) {
  struct Geval {
    const char* tekst;
    int kolom;
    bool gelezen;
    double waarde;
  };
  const Geval gevallen[] = {
      {" h ", KolomBuigI, true, 0.0},
      {"f", KolomBuigJ, true, VrijeWaarde},
      {"1,5e3", KolomAxiaalI, true, 1500.0},
      {"H", KolomAxiaalJ, true, 0.0},  // read, and refused by the checks of OK
      {"", KolomBuigI, false, 0},      // an empty cell is never a hinge
      {"1e", KolomBuigI, false, 0},
      {"S", KolomBuigI, false, 0},     // the Dutch letter is no letter in English
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = Twee();
    b.m.StaafAansluitingen[1].AanSluitStijfheid.fill(7.0);
    b.m.StaafAansluitingen[1].PlastischScharnier = {true, true};
    EXPECT_EQ(SchrijfAansluitingCel(b.m, 2, g.kolom, g.tekst, EN), g.gelezen);
    const auto i = static_cast<std::size_t>(GrootheidVanKolom(g.kolom));
    EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[i], g.gelezen ? g.waarde : 7.0);
    EXPECT_EQ(AansluitingCelFout(EN, 2, "kop", g.tekst).empty(), g.gelezen);
  }
  // The fixed letter ends the plastic hinge of its end only.
  auto b = Twee();
  b.m.StaafAansluitingen[0].PlastischScharnier = {true, true};
  SchrijfAansluitingCel(b.m, 1, KolomBuigJ, "F", EN);
  EXPECT_EQ(b.m.StaafAansluitingen[0].PlastischScharnier, (std::array<bool, 2>{true, false}));
  EXPECT_FALSE(SchrijfAansluitingCel(b.m, 3, KolomBuigI, "F", EN));  // no bar 3
}

TEST(AansluitingenTabel, Controles) {
  auto b = Twee();
  EXPECT_TRUE(ControleerAansluitingen(b.m, EN).empty());
  auto& a1 = b.m.StaafAansluitingen[0].AanSluitStijfheid;
  auto& a2 = b.m.StaafAansluitingen[1].AanSluitStijfheid;
  // 1. Per bar, in their order.
  a1[0] = -1;
  a2[3] = 0;
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{T(2594) + "1" + T(1537), T(1454) + "2" + T(1453)}));
  // 2. A hinge at the only bar end of node 3, whatever its support.
  a1[0] = VrijeWaarde;
  a2 = {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde};
  b.Oplegging(3, 0, 0, VrijeWaarde);
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{T(1458) + "2" + T(1459) + "3" + T(1460)}));
  // Every bar end at node 2 hinged: the free rotation there has no stiffness.
  a2[2] = VrijeWaarde;
  a1[2] = 0;
  a2[0] = 0;
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{T(1461) + "2" + T(1462) + "2" + T(1463) + "2" + T(1466)}));
  b.Oplegging(2, VrijeWaarde, VrijeWaarde, 0);
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{T(1461) + "2" + T(1462) + "2" + T(1463) + "2" + T(1464) + "2" + T(2597)}));
  b.m.SchijvenBerekenen = true;
  EXPECT_TRUE(ControleerAansluitingen(b.m, EN).empty());
}

TEST(AansluitingenTabel, AllesVastEnRijKopie) {
  auto b = Twee();
  b.m.StaafAansluitingen[0] = {{0.0, 300.0, 5.0, 400.0}, {true, true}, {}};
  KopieerAansluitingRij(b.m, 1, 2);
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid, b.m.StaafAansluitingen[0].AanSluitStijfheid);
  AlleAansluitingenVast(b.m);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(b.m.StaafAansluitingen[s].AanSluitStijfheid, (std::array<double, 4>{VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
    EXPECT_EQ(b.m.StaafAansluitingen[s].PlastischScharnier, (std::array<bool, 2>{false, false}));
  }
}

TEST(AansluitingenTabel, Generator) {
  auto b = Twee();
  // A refused value writes nothing.
  EXPECT_EQ(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::AxiaalJ, "h", EN), T(1238));
  EXPECT_EQ(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::BuigI, "  ", EN), T(1237));
  EXPECT_NE(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::BuigI, "1e", EN), "");
  EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[0], VrijeWaarde);
  // A negative flexural stiffness is written; the table's OK refuses it.
  EXPECT_EQ(GenereerAansluitingen(b.m, {2}, AansluitGrootheid::BuigJ, "-5", EN), "");
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[2], -5.0);
  EXPECT_EQ(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::BuigI, "H", EN), "");
  EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[0], 0.0);
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[0], 0.0);
  // A comma is the decimal point, never dropped.
  EXPECT_EQ(GenereerAansluitingen(b.m, {1}, AansluitGrootheid::AxiaalI, "2,5", EN), "");
  EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[1], 2.5);
}

}  // namespace

}  // namespace aansluitingentabel_test
