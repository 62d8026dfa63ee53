// The text of the transient notice: the output line after a calculation, with the
// reinforcement line for a 2D model whose reinforcement is calculated, and the two
// prestressing lines after generating the prestress loads.
#include "texts/vluchtigeinformatie.h"

#include <gtest/gtest.h>

#include "texts/localizer.h"

namespace vluchtigeinformatie_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(VluchtigeInformatie, RegelsNaarBerekeningEnVoorspanning) {
  struct Geval {
    const char* naam;
    const char* modus;
    bool wapening, voorspanning;
    std::string verwacht;
  };
  const Geval gevallen[] = {
      {"2D zonder wapening", "Kalvo2D", false, false, T(2916)},
      {"2D met wapening", "Kalvo2D", true, false, "For further output of calculation results see main menu entry: "
                                                  "'Output'\n"
                                                  "For the calculated amount of reinforcement see 'Output/numerical "
                                                  "(per beam)'"},
      // The reinforcement line speaks of the 2D output only.
      {"3D met wapeningsvlag", "Kalvo3D", true, false, T(2916)},
      {"voorspanning", "Kalvo2D", true, true, "For the generation of the pre-tensioning a number of beam loads have "
                                              "been generated\n"
                                              "See also the graphical display with beam loads"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(VluchtigeInformatieTekst(std::string(g.modus) == "Kalvo3D", g.wapening, g.voorspanning, 20000),
              g.verwacht);
  }
  // The texts themselves, so that a missing one is caught here.
  EXPECT_FALSE(T(4839).empty());
  EXPECT_FALSE(T(5091).empty());
}

}  // namespace
}  // namespace vluchtigeinformatie_test
