#include "numbers/getalveld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace getalveld_test {
namespace {

// What a typed field reads as, for a real and a whole-number field and for both meanings of
// an empty field. A refused text leaves the value as it was (-7 here).
TEST(GetalVeld, LeestWatErStaatEnNietsAnders) {
  struct Geval {
    const char* tekst;
    bool reeel;     // LeesGetalVeld reads it
    double waarde;  // ... as this
    bool geheel;    // LeesGeheelVeld reads it
    int nummer;     // ... as this
  };
  const Geval gevallen[] = {
      {"12", true, 12, true, 12},
      {"  12  ", true, 12, true, 12},  // blanks around are ignored
      {"2.5", true, 2.5, false, 0},
      {"2,5", true, 2.5, false, 0},    // a comma is the decimal point
      {" -1,25e2 ", true, -125, false, 0},
      {"+3", true, 3, false, 0},       // a sign is no part of a position or bar number
      {"-3", true, -3, false, 0},
      {"1e3", true, 1000, false, 0},
      {"1E-3", true, 0.001, false, 0},
      {"1-5", false, 0, false, 0},     // a range
      {"abc", false, 0, false, 0},
      {"12 kN", false, 0, false, 0},   // nothing is dropped to make a text read
      {"1 2", false, 0, false, 0},
      {"1,2,3", false, 0, false, 0},
      {"1.2.3", false, 0, false, 0},
      {"1,5.2", false, 0, false, 0},
      {"e5", false, 0, false, 0},
      {"1e", false, 0, false, 0},
      {"-", false, 0, false, 0},
      {"1e400", false, 0, false, 0},   // beyond the range of a double
      {"-1e400", false, 0, false, 0},
      {"inf", false, 0, false, 0},
      {"-inf", false, 0, false, 0},
      {"Infinity", false, 0, false, 0},
      {"nan", false, 0, false, 0},
      {"NaN", false, 0, false, 0},
      {"99999999999", true, 99999999999.0, false, 0},  // beyond a 32-bit whole number
      {"2147483647", true, 2147483647.0, true, 2147483647},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    double x = -7;
    EXPECT_EQ(LeesGetalVeld(g.tekst, x), g.reeel);
    EXPECT_EQ(x, g.reeel ? g.waarde : -7.0);
    EXPECT_TRUE(std::isfinite(x));
    int n = -7;
    EXPECT_EQ(LeesGeheelVeld(g.tekst, n), g.geheel);
    EXPECT_EQ(n, g.geheel ? g.nummer : -7);
  }
}

TEST(GetalVeld, EenLeegVeldIsNulOfGeenGetal) {
  for (const char* leeg : {"", " ", " \t "}) {
    SCOPED_TRACE(std::string("[") + leeg + "]");
    double x = -7;
    int n = -7;
    EXPECT_TRUE(LeesGetalVeld(leeg, x));
    EXPECT_EQ(x, 0.0);
    EXPECT_TRUE(LeesGeheelVeld(leeg, n));
    EXPECT_EQ(n, 0);
    x = -7;
    n = -7;
    EXPECT_FALSE(LeesGetalVeld(leeg, x, LeegVeld::GeenGetal));
    EXPECT_EQ(x, -7.0);
    EXPECT_FALSE(LeesGeheelVeld(leeg, n, LeegVeld::GeenGetal));
    EXPECT_EQ(n, -7);
  }
}

// The refusal names the field by its caption and quotes the text, blanks around both left
// out, in the user's language.
TEST(GetalVeld, WeigeringNoemtHetVeldEnDeTekst) {
  EXPECT_EQ(VeldFoutTekst(20000, " Load [kN] ", " 1,2,3 "), "Not a number in the field \"Load [kN]\": \"1,2,3\"");
  EXPECT_EQ(VeldFoutTekst(20000, "BEGIN beam", "-1", true), "Not a whole number in the field \"BEGIN beam\": \"-1\"");
  EXPECT_EQ(VeldFoutTekst(10000, "Belasting", "abc"), "Geen getal in het veld \"Belasting\": \"abc\"");
  EXPECT_EQ(VeldFoutTekst(30000, "Last", "abc"), "Keine Zahl im Feld \"Last\": \"abc\"");
}

}  // namespace
}  // namespace getalveld_test
