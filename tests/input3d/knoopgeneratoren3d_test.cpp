/*
 * Runs the step generator for node coordinates and the generator for node springs directly on a
 * small model, with the values passed as typed text. Each call returns an outcome with a count and
 * a list of messages, and the tests compare that outcome with what the model holds afterwards. A
 * refused input must leave the model as it was. For the springs, a typed node list is first parsed
 * into numbers, which are then handed to the generator.
 */
#include "input3d/knoopgeneratoren3d.h"

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knoopgeneratoren3d_test {

namespace {

constexpr int EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

// Node k lies at (k, 2k, 3k), so a generator that writes to the wrong axis or node shows up in the
// comparison.
kvtest3d::ModelBouwer3D Knopen(int n) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 1; k <= n; ++k) b.Knoop(k, 2 * k, 3 * k);
  return b;
}

TEST(KnoopGenerator3D, StapSchemaInZ) {
  auto b = Knopen(4);
  // From node 1 to node 4, start 1.5, step -0.5, axis index 2 for Z: the heights become 1.5, 1.0,
  // 0.5 and 0. Both comma and point are taken as decimal sign.
  const GeneratieUitkomst u = GenereerKnopenStap3D(b.m, {"1", "4", "1,5", "-0.5", 2}, EN);
  ASSERT_TRUE(u.Gelukt());
  EXPECT_EQ(u.Aantal, 4);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(b.m.KnoopCoordinaten[k - 1], (std::vector<double>{double(k), 2.0 * k, 1.5 - 0.5 * (k - 1)})) << k;
}

TEST(KnoopGenerator3D, WeigeringenVeranderenNiets) {
  struct Geval { const char* naam; StapVelden v; std::vector<std::string> fouten; };
  // Equal begin and end nodes are refused, two bad ends are reported together, and a plus sign
  // makes the text no whole number.
  const Geval gevallen[] = {
      {"gelijk", {"3", "3", "0", "1", 0}, {T(1008)}},
      {"nul_en_boven", {"0", "12", "0", "1", 0}, {T(1010),
          "The value of the input for the END node is larger than:  10"}},
      {"teken", {"1", "+5", "0", "1", 0}, {"Not a whole number in the field \"END node\": \"+5\""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Knopen(10);
    const Model voor = b.m;
    EXPECT_EQ(GenereerKnopenStap3D(b.m, g.v, EN).Fouten, g.fouten);
    EXPECT_EQ(b.m.KnoopCoordinaten, voor.KnoopCoordinaten);
  }
}

TEST(VeerGenerator3D, LijstWordtAchterAanGezet) {
  // "3,4,7-10,2": seven nodes after two rows: rows 3 to 9, the count 9.
  auto b = Knopen(10);
  b.Veer(1, {1, 2, 3, 4, 5, 6});
  b.Veer(5, {0, 0, 7, 0, 0, 0});
  OpnameShell shell;
  Instellingen s;
  bool fout = false;
  std::int32_t laatste = -1;
  TBereik lijst;
  LeesGeneratieInvoerKnopen("3,4,7-10,2", fout, laatste, lijst, b.m.AantalKnopen, s, shell);
  ASSERT_FALSE(fout);
  // laatste is the index of the last filled entry, not a count, hence the + 1; seven nodes give 6.
  const std::vector<int> knopen(lijst.begin(), lijst.begin() + (laatste + 1));
  // Direction 5 counts from 0, but the stiffness row keeps index 0 unused, so the 500 lands at
  // index 6.
  const GeneratieUitkomst u = GenereerVeren3D(b.m, knopen, 5, "500", T(3889), EN);
  ASSERT_TRUE(u.Gelukt());
  EXPECT_EQ(u.Aantal, 7);
  ASSERT_EQ(b.m.AantalVerendeKnopen, 9);
  // A reference, so the checks after the second run see the updated rows.
  const auto& v = b.m.VerendeKnopen;
  EXPECT_EQ(v.Veerstijfh[1], (std::array<double, 7>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(v.KnNr[2], 5);
  const int verwacht[] = {3, 4, 7, 8, 9, 10, 2};
  for (int r = 3; r <= 9; ++r) {
    EXPECT_EQ(v.KnNr[r], verwacht[r - 3]) << r;
    EXPECT_EQ(v.Veerstijfh[r], (std::array<double, 7>{0, 0, 0, 0, 0, 0, 500})) << r;
  }
  // Again with the same list: appended again, nothing overwritten.
  ASSERT_TRUE(GenereerVeren3D(b.m, knopen, 0, "1", T(970), EN).Gelukt());
  // 9 rows plus 7 make 16, and row 9 still has its 500.
  EXPECT_EQ(b.m.AantalVerendeKnopen, 16);
  EXPECT_EQ(v.Veerstijfh[9][6], 500);
}

TEST(VeerGenerator3D, WaardeWeigeringen) {
  struct Geval { const char* tekst; std::string fout; };
  // Empty, negative and unreadable values each have their own message; the last one names the
  // field by the label passed in.
  const Geval gevallen[] = {{"", T(981)}, {"-1", T(982)}, {"1x",
      "Not a number in the field \"Translation spring X-axis\": \"1x\""}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = Knopen(3);
    const GeneratieUitkomst u = GenereerVeren3D(b.m, {1, 2}, 0, g.tekst, T(970), EN);
    EXPECT_EQ(u.Fouten, std::vector<std::string>{g.fout});
    // Both nodes are valid, so the value alone must stop every row from being added.
    EXPECT_EQ(b.m.AantalVerendeKnopen, 0);
  }
}

}  // namespace

}  // namespace knoopgeneratoren3d_test
