/*
 * Checks the path of a table cell's text: filtered to the characters its column allows, read as a
 * real or a whole number, and, when refused, quoted in a message that names the row and column.
 */
#include "numbers/tabelcellen.h"

#include <gtest/gtest.h>

#include "model/modeltypes.h"

namespace {

// The comma becomes a point before the filter, so 1,5 gives 1.5 in a real column but 15 where only
// digits pass. An empty character set filters nothing.
TEST(TabelCellen, FilterHoudtDeTekensVanDeKolom) {
  struct Geval {
    const char* invoer;
    std::string_view tekens;
    const char* uit;
  };
  const Geval gevallen[] = {
      {"1,5", TekensGetalMetSpatie, "1.5"},       // a comma is the decimal point
      {"-2.5e3x", TekensGetalMetSpatie, "-2.5e3"},
      {"12a3", TekensCijfersMetSpatie, "123"},
      {"1,5", TekensCijfersMetSpatie, "15"},      // no decimal point in a number column
      {" f ", TekensGetalVrijVast, " f "},
      {"abc", "", "abc"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(GefilterdeCel(g.invoer, g.tekens), g.uit) << g.invoer;
}

TEST(TabelCellen, GetalEnNummer) {
  double x = 0;
  EXPECT_TRUE(LeesGetalCel(" 1,25 ", x));
  EXPECT_EQ(x, 1.25);
  EXPECT_FALSE(LeesGetalCel("   ", x));
  EXPECT_FALSE(LeesGetalCel("1.2.3", x));
  int n = 0;
  EXPECT_TRUE(LeesNummerCel("        12", n));
  EXPECT_EQ(n, 12);
  EXPECT_FALSE(LeesNummerCel("-3", n));
  EXPECT_FALSE(LeesNummerCel("", n));
}

TEST(TabelCellen, WeigeringNoemtDeRij) {
  // The blank after the caption is left out of the message.
  EXPECT_EQ(CelFoutTekst(20000, true, 3, "X-Coordinates [m] ", "1.2.3", CelFoutSoort::GeenGetal),
            "Node 3, X-Coordinates [m]: \"1.2.3\" is not a number. The input has not been accepted.");
  EXPECT_EQ(CelFoutTekst(10000, false, 2, "  i - knoop nr.", "9", CelFoutSoort::BuitenBereik, 5),
            "Staaf 2, i - knoop nr.: \"9\" ligt niet tussen 1 en 5. De invoer is niet aangenomen.");
}

}  // namespace
