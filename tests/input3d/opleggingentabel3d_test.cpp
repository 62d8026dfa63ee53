// The 3D support table without a window: what a cell shows and what a typed text stores.

#include "input3d/opleggingentabel3d.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/localizer.h"
#include "core/modeltypes.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace opleggingentabel3d_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

kvtest3d::ModelBouwer3D TweeKnopen() {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  return b;
}

TEST(Opleggingentabel3D, GetypteTekstGeeftWaarde) {
  struct Geval {
    const char* tekst;
    int kolom;
    bool genomen;
    double waarde;
  };
  const double pi = std::numbers::pi;
  const Geval gevallen[] = {
      {"F", 1, true, VrijeWaarde},   {" f ", 6, true, VrijeWaarde}, {"0", 2, true, 0.0},
      {"90", 4, true, pi / 2},       {"1,5", 3, true, 1.5},         {"-2.5E-3", 1, true, -2.5e-3},
      {"1E21", 1, true, 1e21},
      {"", 1, true, VrijeWaarde},    {"  ", 5, true, VrijeWaarde},  // empty is free, never fixed
      {"V", 1, false, 0.0},  // in English the free letter is F; V is no number
      {"1E", 2, false, 0.0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = TweeKnopen();
    b.m.Opleggingen[2][static_cast<std::size_t>(g.kolom - 1)] = 123.0;
    EXPECT_EQ(SchrijfOplegging3DCel(b.m, 2, g.kolom, g.tekst, 20000), g.genomen);
    EXPECT_EQ(Oplegging3DCelFout(2, "Delta uX", g.tekst, 20000).empty(), g.genomen);
    const double opgeslagen = b.m.Opleggingen[2][static_cast<std::size_t>(g.kolom - 1)];
    if (g.genomen)
      EXPECT_DOUBLE_EQ(opgeslagen, g.waarde);
    else
      EXPECT_EQ(opgeslagen, 123.0);  // a refused cell changes nothing
  }
}

TEST(Opleggingentabel3D, GrootVoorgeschrevenBlijftGetalEnRotatieInGraden) {
  auto b = TweeKnopen();
  b.m.Opleggingen[1] = {1e21, 0, VrijeWaarde, std::numbers::pi / 2, 9.5e27, 0};
  const auto t = Oplegging3DRijTeksten(b.m, 1, 20000);
  EXPECT_EQ(t[0], " 1.00000E+21");  // between 1e20 and 1e28: still a number
  EXPECT_EQ(t[1], " 0.00000E+00");
  EXPECT_EQ(t[2], T(1858));
  EXPECT_EQ(t[3], " 9.00000E+01");
  EXPECT_EQ(t[4], T(1858));  // the calculation takes it as free
  EXPECT_EQ(t[5], " 0.00000E+00");
}

TEST(Opleggingentabel3D, KeuzesEnAllesVoorgeschreven) {
  auto b = TweeKnopen();
  ZetOplegging3D(b.m, 1, Oplegging3DKeuze::Vast);
  ZetOplegging3D(b.m, 2, Oplegging3DKeuze::Scharnier);
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
  EXPECT_FALSE(AllesVoorgeschreven3D(b.m));
  ZetOplegging3D(b.m, 2, Oplegging3DKeuze::Vast);
  EXPECT_TRUE(AllesVoorgeschreven3D(b.m));
  ZetOplegging3D(b.m, 3, Oplegging3DKeuze::Vrij);  // no node 3: nothing
  EXPECT_EQ(b.m.Opleggingen.size(), 3u);
  AlleKnopenVrij3D(b.m);
  EXPECT_EQ(b.m.Opleggingen[1], std::vector<double>(6, VrijeWaarde));
}

}  // namespace

}  // namespace opleggingentabel3d_test
