// What the disc windows check and show: the polygon check, the edge-condition cells and
// the disc properties.
#include "input2d/schijfinvoer.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace schijfinvoer_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// A polygon has to close on its first node, so that one repeat is not a double. In 5, 8, 9, 5
// nothing is wrong, while 5, 8, 8, 9, 5 repeats node 8 within the outline. The two flags are
// independent: 5, 5, 9, 6 sets both.
TEST(SchijfInvoer, VeelhoekControle) {
  struct Geval {
    std::vector<int> knopen;
    bool dubbel, einden;
  };
  for (const auto& g : {Geval{{5, 8, 9, 5}, false, false}, Geval{{5, 8, 8, 9, 5}, true, false},
                        Geval{{5, 8, 9, 6}, false, true}, Geval{{5, 5, 9, 6}, true, true}}) {
    const auto f = ControleerSchijfVeelhoek({static_cast<int>(g.knopen.size()), g.knopen});
    EXPECT_EQ(f.dubbel, g.dubbel);
    EXPECT_EQ(f.einden, g.einden);
  }
  // The wall number is padded to three places, hence three blanks before 1 and two before 12.
  EXPECT_EQ(DubbeleKnopenMelding(20000, 1), "The node numbers of the polynomial in shear wall   1 have to be "
                                            "different");
  EXPECT_EQ(EindenMelding(20000, 12), "The first and last node number of the polynomial in shear wall  12 have to be "
                                      "equal");
}

// Reading takes F, V or the word Free, in either case and with blanks around it, or a number with
// a point or a comma. Empty text is refused here, not taken as free.
TEST(SchijfInvoer, RandWaarden) {
  struct Geval {
    const char* tekst;
    bool gelezen;
    double waarde;
  };
  for (const auto& g : {Geval{"F", true, VrijeWaarde}, Geval{" v ", true, VrijeWaarde}, Geval{"Free", true, VrijeWaarde},
                        Geval{"0", true, 0}, Geval{"-0.004", true, -0.004}, Geval{"1,5", true, 1.5},
                        Geval{"abc", false, 7}, Geval{"", false, 7}}) {
    // The 7 shows whether a refused text leaves the caller's value alone: after "abc" it must
    // still be 7.
    double w = 7;
    EXPECT_EQ(LeesRandWaarde(g.tekst, w), g.gelezen) << g.tekst;
    EXPECT_EQ(w, g.waarde) << g.tekst;
  }
  EXPECT_EQ(RandWaardeTekst(20000, 0), "0.0000");
  EXPECT_EQ(RandWaardeTekst(20000, VrijeWaarde), T(2524));
  Model m;
  // The same second unit code gives mm with a first code of 1 and ft with 0, so the pair has to be
  // read together.
  m.Eenheden = {1, 2};
  EXPECT_EQ(RandEenheidTekst(m), "  [mm]");
  m.Eenheden = {0, 2};
  EXPECT_EQ(RandEenheidTekst(m), "  [ft]");
}

TEST(SchijfInvoer, Eigenschappen) {
  using E = TypeSchijfEigenschappen;
  // EMod, Poisson, Dikte, Dichtheid.
  const E goed{3e7, 0, 0.2, 2400};
  EXPECT_EQ(ControleerSchijfEigenschappen(20000, {goed, goed}), "");
  // Wall 2 breaks two rules, E-modulus 0 and Poisson -0.1, yet only the E-modulus is reported: the
  // check returns one message, and walls are numbered from 1.
  EXPECT_EQ(ControleerSchijfEigenschappen(20000, {goed, {0, -0.1, 0.2, 0}}),
      "The E-modulus of wall no 2 has to be larger than zero.");
  EXPECT_EQ(ControleerSchijfEigenschappen(20000, {{3e7, 0, 0, 0}}),
      "The thickness of wall no. 1 has to be larger than zero.");
  EXPECT_EQ(ControleerSchijfEigenschappen(20000, {{3e7, -0.1, 0.2, 0}}),
      "The constant of Poisson of wall no. 1 is not allowed to be negative");
  // Poisson's constant may be 0, as in the accepted wall above, but 0.5 is already too large.
  EXPECT_NE(ControleerSchijfEigenschappen(20000, {{3e7, 0.5, 0.2, 0}}), "");
  EXPECT_NE(ControleerSchijfEigenschappen(20000, {{3e7, 0.2, 0.2, -1}}), "");
  // The E-modulus fills 13 places, here five blanks and eight digits. A value as small as 1e-9
  // would lose its digits that way and goes to the exponent form of the same width.
  EXPECT_EQ(SchijfEigenschapTekst(2, 3e7), "     30000000");
  EXPECT_EQ(SchijfEigenschapTekst(2, 1e-9), StrExp(1e-9, 13));
  EXPECT_EQ(SchijfEigenschapTekst(1, 0.2), " 0.200");
  Model m;
  m.Eenheden = {1, 2};
  EXPECT_EQ(SchijfEigenschapEenheid(m, 1), " [mm]");
  EXPECT_EQ(SchijfEigenschapEenheid(m, 2), "[kN/mm2]");
  m.Eenheden = {0, 1};
  EXPECT_EQ(SchijfEigenschapEenheid(m, 4), "[lb/in3]");
}

}  // namespace

}  // namespace schijfinvoer_test
