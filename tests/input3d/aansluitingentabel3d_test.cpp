// The 3D bar-end connection table without a window: codes typed and shown, the generator.

#include "input3d/aansluitingentabel3d.h"

#include <gtest/gtest.h>

#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace aansluitingentabel3d_test {

namespace {

TEST(Aansluitingentabel3D, CodeVanTekst) {
  struct Geval {
    const char* tekst;
    char code;
  };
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
  for (char c : {'V', 'v', 'f', 'x', '\0', '8'}) {
    b.m.Scharniercodes3D[0].IKnoop = c;
    EXPECT_EQ(Code3DCelTekst(b.m, 1, false, 20000), "F") << int(c);
  }
  b.m.Scharniercodes3D[0].JKnoop = '4';
  EXPECT_EQ(Code3DCelTekst(b.m, 1, true, 20000), "4");
  // An empty cell is refused and changes nothing.
  EXPECT_FALSE(SchrijfCode3DCel(b.m, 1, Kolom3DCodeJ, ""));
  EXPECT_EQ(b.m.Scharniercodes3D[0].JKnoop, '4');
  EXPECT_FALSE(Code3DCelFout(20000, 1, "Hinge code", "").empty());
  EXPECT_TRUE(SchrijfCode3DCel(b.m, 1, Kolom3DCodeJ, "f"));
  EXPECT_EQ(b.m.Scharniercodes3D[0].JKnoop, 'V');
}

TEST(Aansluitingentabel3D, GeneratorZetEenEindeVanDeGenoemdeStaven) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 11; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(GenereerCodes3D(b.m, {3, 4, 7, 8, 9, 10, 2}, true, '7'), 7);
  for (int s = 1; s <= 10; ++s) {
    const bool gekozen = s == 2 || s == 3 || s == 4 || s >= 7;
    EXPECT_EQ(b.m.Scharniercodes3D[static_cast<std::size_t>(s - 1)].JKnoop, gekozen ? '7' : 'V') << s;
    EXPECT_EQ(b.m.Scharniercodes3D[static_cast<std::size_t>(s - 1)].IKnoop, 'V') << s;
  }
}

}  // namespace

}  // namespace aansluitingentabel3d_test
