// Copying a 3D arbitrary load from bar to bars: the direction and case shown only, the
// list, and the refusals.

#include "loads3d/kopieerwillekeurig3d.h"

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace kopieerwillekeurig3d_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Six bars and two base cases, with the one load to copy on bar 3 in case 2, direction Y. Bars and
// cases count from 1 and the vectors from 0, so that load sits at [1].YRichting[2].
Model ZesStaven() {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.AantalStaven = 6;
  m.AantalBasisBelastingen = 2;
  m.WillekeurigeBelastingen3D.resize(2);
  // Each case needs a slot per bar in all three directions, since the fixture and the checks index
  // them directly.
  for (auto& g : m.WillekeurigeBelastingen3D) g.XRichting.resize(6), g.YRichting.resize(6), g.ZRichting.resize(6);
  auto& bron = m.WillekeurigeBelastingen3D[1].YRichting[2];
  bron.Globaal = true;
  bron.Belasting[0] = 0, bron.Belasting[1] = -2, bron.Belasting[2] = 3, bron.Belasting[3] = -5;
  bron.AfstDC = 0.04;
  m.WillekeurigeBelastingen3D[1].XRichting[3].Belasting[1] = 7;  // X of a target: stays
  return m;
}

TEST(KopieerWillekeurig3D, NaarDeLijst) {
  Model m = ZesStaven();
  const Instellingen in;
  OpnameShell shell;
  // The list names bars 1, 4, 5, 6 and 3; bar 3 is the source and does not count, which leaves 4.
  EXPECT_EQ(KopieerWillekeurigeBelasting3D(m, 2, 1, 3, "1,4-6,3", in, shell, 20000), 4);
  const auto& g = m.WillekeurigeBelastingen3D[1];
  for (int b : {1, 4, 5, 6}) {
    EXPECT_TRUE(g.YRichting[b - 1].Globaal) << b;
    EXPECT_EQ(g.YRichting[b - 1].Belasting, g.YRichting[2].Belasting) << b;
    EXPECT_EQ(g.YRichting[b - 1].AfstDC, 0.04) << b;
  }
  // Bar 2 is not in the list and keeps its default.
  EXPECT_FALSE(g.YRichting[1].Globaal);
  // Bar 4 received the Y load, yet its own X load is still there.
  EXPECT_EQ(g.XRichting[3].Belasting[1], 7);
  EXPECT_EQ(m.WillekeurigeBelastingen3D[0].YRichting[0].Belasting[1], 0);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4476));
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Informatie);  // a success
}

TEST(KopieerWillekeurig3D, Geweigerd) {
  const Instellingen in;
  const struct {
    int bron;
    const char* lijst;
    // −1 for a refusal, 0 for a readable list that names only the source bar.
    int uit;
    std::string tekst;
  } gevallen[] = {
      {7, "1", -1, T(4474)},
      {0, "1", -1, T(4474)},
      {3, "  ", -1, T(4469)},
      {3, "3", 0, T(9181)},
      {3, "2,0,1", -1, T(1123)},  // the list's own refusal: nothing copied, also not to bar 2
      {3, "2-x", -1, T(4116)},
  };
  for (const auto& g : gevallen) {
    // A fresh model per row, so that a copy made in one row cannot show up in the next.
    Model m = ZesStaven();
    OpnameShell shell;
    EXPECT_EQ(KopieerWillekeurigeBelasting3D(m, 2, 1, g.bron, g.lijst, in, shell, 20000), g.uit) << g.lijst;
    // Stops here when nothing was reported, because back() on an empty list is undefined.
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, g.tekst) << g.lijst;
    // Bar 2 comes first in "2,0,1", so copying while still reading the list would set this flag
    // before the 0 is met.
    EXPECT_FALSE(m.WillekeurigeBelastingen3D[1].YRichting[1].Globaal) << g.lijst;
  }
}

}  // namespace

}  // namespace kopieerwillekeurig3d_test
