/*
 * Exercises the table that sets how bar ends are connected, by changing a small model and reading
 * back cells, stored values and messages. In the plane frame each bar holds four stiffnesses, in
 * the order bending I, axial I, bending J, axial J; in the space frame it holds one code character
 * per end. Text typed in a cell goes through the write function into the model, and the display
 * function turns the stored value back into text. Bars are numbered from 1, but their entries in
 * the model start at index 0.
 */
#include "tables/aansluitingentabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace aansluitingentabel_test {

namespace {

constexpr int EN = 20000;
constexpr Dimensie TweeD = Dimensie::TweeD, DrieD = Dimensie::DrieD;
// Texts fetched by number keep these expectations independent of the English wording.
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

// Two bars on three nodes in a row, node 1 clamped.
kvtest::ModelBouwer2D Twee() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1);
  // The three values are two displacements and the rotation; 0 holds each of them, which makes the
  // clamp.
  b.Oplegging(1, 0, 0, 0);
  // Opened here so that each plane test starts from an opened table, in which untouched bar ends
  // read as fixed.
  OpenAansluitingenTabel(b.m, TweeD);
  return b;
}

TEST(AansluitingenTabel, CelTeksten) {
  auto b = Twee();
  auto& a = b.m.StaafAansluitingen[0].AanSluitStijfheid;
  // A stiffness of 0 shows as a hinge, 1e28 as fixed, and anything between as a number.
  a = {0.0, 1e28, 2500.0, 1e28};
  // Rigid exactly when the calculation takes it as rigid: 1e28 is fixed at either end.
  EXPECT_EQ(AansluitingCelTekst(b.m, TweeD, 1, KolomBuigI, EN), T(2156));
  EXPECT_EQ(AansluitingCelTekst(b.m, TweeD, 1, KolomAxiaalI, EN), T(1858));
  EXPECT_EQ(AansluitingCelTekst(b.m, TweeD, 1, KolomBuigJ, EN), " 2.50000E+03");
  EXPECT_EQ(AansluitingCelTekst(b.m, TweeD, 1, KolomAxiaalJ, EN), T(1858));
  // Bar 2 was not touched, so this is the state the table starts with.
  EXPECT_EQ(AansluitingCelTekst(b.m, TweeD, 2, KolomBuigJ, EN), T(1858));
}

TEST(AansluitingenTabel, CelLezen) {
  struct Geval {
    const char* tekst;
    int kolom;
    bool gelezen;
    double waarde;
  };
  // Letters count in either case and with blanks around them, and a decimal comma is accepted:
  // "1,5e3" gives 1500.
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
    // 7.0 is a marker that none of the texts produces, so a refused text can be seen to leave the
    // cell alone.
    b.m.StaafAansluitingen[1].AanSluitStijfheid.fill(7.0);
    b.m.StaafAansluitingen[1].PlastischScharnier = {true, true};
    EXPECT_EQ(SchrijfAansluitingCel(b.m, TweeD, 2, g.kolom, g.tekst, EN), g.gelezen);
    // Maps the table column to the index of its stiffness in the array of four.
    const auto i = static_cast<std::size_t>(GrootheidVanKolom(g.kolom));
    EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[i], g.gelezen ? g.waarde : 7.0);
    // The error text and the write function must agree: the message is empty exactly when the text
    // was read.
    EXPECT_EQ(AansluitingCelFout(TweeD, EN, 2, "kop", g.tekst).empty(), g.gelezen);
  }
  // The fixed letter ends the plastic hinge of its end only.
  auto b = Twee();
  b.m.StaafAansluitingen[0].PlastischScharnier = {true, true};
  SchrijfAansluitingCel(b.m, TweeD, 1, KolomBuigJ, "F", EN);
  EXPECT_EQ(b.m.StaafAansluitingen[0].PlastischScharnier, (std::array<bool, 2>{true, false}));
  EXPECT_FALSE(SchrijfAansluitingCel(b.m, TweeD, 3, KolomBuigI, "F", EN));  // no bar 3
}

// One model is changed step by step, and each step undoes the previous fault so that just the new
// message comes out. Moving a step changes what the later checks see.
TEST(AansluitingenTabel, Controles) {
  auto b = Twee();
  EXPECT_TRUE(ControleerAansluitingen(b.m, EN).empty());
  // References into the model, so the assignments below reach the next check directly.
  auto& a1 = b.m.StaafAansluitingen[0].AanSluitStijfheid;
  auto& a2 = b.m.StaafAansluitingen[1].AanSluitStijfheid;
  // 1. Per bar, in their order.
  a1[0] = -1;
  // The limits differ: bending may be 0, which is a hinge, but axial stiffness must be above 0.
  a2[3] = 0;
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{"The bending stiffness at the LEFT side of beam no. 1 is smaller than zero.",
                "The axial stiffness at the RIGHT side of beam no. 2 is smaller or equal to zero"}));
  // 2. A hinge at the only bar end of node 3, whatever its support.
  a1[0] = VrijeWaarde;
  // Index 2 is bending at end J of bar 2, the end that lies at node 3. The axial value set to 0
  // above is restored as well.
  a2 = {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde};
  // VrijeWaarde has opposite meanings: in a support it leaves the direction free, in a stiffness
  // it means fixed.
  b.Oplegging(3, 0, 0, VrijeWaarde);
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{"In beam no. 2 near node 3 a hinge has been entered. By this the node is not "
                                      "connected rightly to the beam; if a single beam is connected to a node than a "
                                      "pinned support should be entered (see menu 'Supports/prescribed "
                                      "displacements')."}));
  // Every bar end at node 2 hinged: the free rotation there has no stiffness.
  a2[2] = VrijeWaarde;
  // Bar 1 meets node 2 with its end J and bar 2 with its end I, hence index 2 for the one and
  // index 0 for the other.
  a1[2] = 0;
  a2[0] = 0;
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{"At node no. 2 a number of 2 beams are connected. All beams are connected with "
                                      "hinges with node 2. At least one beam should be fixed to the node regarding "
                                      "the degree of rotation. Remove in one beam the hinged connection (for the "
                                      "calculation results this does not matter)."}));
  // Now the displacements are free and the rotation is held, which selects a different message for
  // the same two hinges.
  b.Oplegging(2, VrijeWaarde, VrijeWaarde, 0);
  EXPECT_EQ(ControleerAansluitingen(b.m, EN),
            (std::vector<std::string>{"At node no. 2 a number of 2 beams are connected. All beams are connected with "
                                      "hinges with node 2. At least one beam should be fixed to the node 2 then a "
                                      "pinned support should be entered instead of hinges in all the beams connected "
                                      "to the node (see menu 'Supports/prescribed displacements')"}));
  // With this option on, the same hinges and support give no message.
  b.m.SchijvenBerekenen = true;
  EXPECT_TRUE(ControleerAansluitingen(b.m, EN).empty());
}

TEST(AansluitingenTabel, AllesVastEnRijKopie) {
  auto b = Twee();
  // Both plastic hinge flags are set so that the reset below has something to clear.
  b.m.StaafAansluitingen[0] = {{0.0, 300.0, 5.0, 400.0}, {true, true}, {}};
  // The source bar comes first, then the target.
  KopieerAansluitingRij(b.m, TweeD, 1, 2);
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid, b.m.StaafAansluitingen[0].AanSluitStijfheid);
  AlleAansluitingenVast(b.m, TweeD);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(b.m.StaafAansluitingen[s].AanSluitStijfheid, (std::array<double, 4>{VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
    EXPECT_EQ(b.m.StaafAansluitingen[s].PlastischScharnier, (std::array<bool, 2>{false, false}));
  }
}

// The generator writes one quantity for a list of bars and returns a message; an empty string
// means that it was written. Unlike a cell, it refuses a hinge letter for axial stiffness at once.
TEST(AansluitingenTabel, Generator) {
  auto b = Twee();
  // A refused value writes nothing.
  EXPECT_EQ(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::AxiaalJ, "h", EN), T(1238));
  EXPECT_EQ(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::BuigI, "  ", EN), T(1237));
  EXPECT_NE(GenereerAansluitingen(b.m, {1, 2}, AansluitGrootheid::BuigI, "1e", EN), "");
  // Still fixed after three refusals, so the input is judged before a bar is changed.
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

// ---- the space frame

TEST(Aansluitingentabel3D, CodeVanTekst) {
  struct Geval {
    const char* tekst;
    char code;
  };
  // Valid input is a single digit from 1 to 7, or F or V in either case, both stored as 'V'. '\0'
  // reports that there is no code, as for "17" and "FF", which are one character too long.
  const Geval gevallen[] = {{"1", '1'}, {" 7 ", '7'}, {"F", 'V'}, {"f", 'V'}, {"v", 'V'}, {"V", 'V'},
                            {"", '\0'}, {"  ", '\0'}, {"17", '\0'}, {"8", '\0'}, {"0", '\0'}, {"FF", '\0'}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    EXPECT_EQ(CodeVanTekst(g.tekst), g.code);
  }
}

TEST(Aansluitingentabel3D, StijfPreciesAlsDeBerekeningHetStijfNeemt) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(1, 0, 0);
  b.Staaf(1, 2, 1, 1, 1, 1, 1, 1);
  // Stray contents such as a null character or '8' must show as fixed too, not just the letters.
  for (char c : {'V', 'v', 'f', 'x', '\0', '8'}) {
    b.m.Scharniercodes3D[0].IKnoop = c;
    // The code is printed as a number because a null character would be invisible in a failure
    // message.
    EXPECT_EQ(AansluitingCelTekst(b.m, DrieD, 1, Kolom3DCodeI, EN), "F") << int(c);
  }
  b.m.Scharniercodes3D[0].JKnoop = '4';
  EXPECT_EQ(AansluitingCelTekst(b.m, DrieD, 1, Kolom3DCodeJ, EN), "4");
  // An empty cell is refused and changes nothing.
  EXPECT_FALSE(SchrijfAansluitingCel(b.m, DrieD, 1, Kolom3DCodeJ, "", EN));
  EXPECT_EQ(b.m.Scharniercodes3D[0].JKnoop, '4');
  EXPECT_FALSE(AansluitingCelFout(DrieD, EN, 1, "Hinge code", "").empty());
  EXPECT_TRUE(SchrijfAansluitingCel(b.m, DrieD, 1, Kolom3DCodeJ, "f", EN));
  // The cell shows "F" but the model stores 'V', so code reading the model must not look for 'F'.
  EXPECT_EQ(b.m.Scharniercodes3D[0].JKnoop, 'V');
}

TEST(Aansluitingentabel3D, GeneratorZetEenEindeVanDeGenoemdeStaven) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 11; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1);
  // The list need not be sorted; true selects end J, and the result is the number of bars set.
  EXPECT_EQ(GenereerCodes3D(b.m, {3, 4, 7, 8, 9, 10, 2}, true, '7'), 7);
  for (int s = 1; s <= 10; ++s) {
    const bool gekozen = s == 2 || s == 3 || s == 4 || s >= 7;
    EXPECT_EQ(b.m.Scharniercodes3D[static_cast<std::size_t>(s - 1)].JKnoop, gekozen ? '7' : 'V') << s;
    EXPECT_EQ(b.m.Scharniercodes3D[static_cast<std::size_t>(s - 1)].IKnoop, 'V') << s;
  }
}

TEST(Aansluitingentabel3D, KolommenRijKopieEnAllesVast) {
  // Columns: number, node I, code at I, node J, code at J; the node columns hold no value.
  const AansluitingKolommen& k = AansluitingKolommenVan(DrieD);
  EXPECT_EQ(k.Kolommen(), 5);
  // Kolom takes the rank of a value and gives its table column, skipping the columns without a
  // value.
  EXPECT_EQ(k.Kolom(0), Kolom3DCodeI);
  EXPECT_EQ(k.Kolom(1), Kolom3DCodeJ);
  kvtest3d::ModelBouwer3D b;
  for (int n = 0; n < 3; ++n) b.Knoop(n, 0, 0);
  b.Staaf(1, 2, 1, 1, 1, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1, 1, 1, 1);
  // "7" is a valid code, so it is the column that causes the refusal.
  EXPECT_FALSE(SchrijfAansluitingCel(b.m, DrieD, 1, Kolom3DKnoopJ, "7", EN));
  // Asserted because the copy below needs this code in bar 1.
  ASSERT_TRUE(SchrijfAansluitingCel(b.m, DrieD, 1, Kolom3DCodeI, "6", EN));
  KopieerAansluitingRij(b.m, DrieD, 1, 2);
  EXPECT_EQ(b.m.Scharniercodes3D[1].IKnoop, '6');
  KopieerAansluitingRij(b.m, DrieD, 1, 3);  // no bar 3: nothing
  AlleAansluitingenVast(b.m, DrieD);
  EXPECT_EQ(b.m.Scharniercodes3D[0].IKnoop, 'V');
  EXPECT_EQ(b.m.Scharniercodes3D[1].IKnoop, 'V');
}

}  // namespace

}  // namespace aansluitingentabel_test
