// The case lists of the envelope dialogs: ranges in both directions, the refusals with their
// exact texts, the 8-character rule before any range is expanded, and a refused text that
// leaves the list as it was.
#include "plot2d/omhullendenbereik.h"

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "texts/localizer.h"

namespace omhullendenbereik_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(LeesBereikOmhullenden, LijstenEnWeigeringen) {
  struct Geval {
    const char* tekst;
    bool basis;
    int aantal;
    std::vector<int> verwacht;  // empty: refused
    std::string melding;
  };
  const Geval gevallen[] = {
      {"3-1", true, 5, {3, 2, 1}, ""},
      {"1,3-4", true, 5, {1, 3, 4}, ""},
      {"2,2", false, 3, {2, 2}, ""},  // a case twice stays twice
      {"2-", true, 5, {}, T(1418)},   // 2 down to 0
      {"1-3,", true, 5, {}, T(1418)}, // the trailing comma adds an empty item
      {"", true, 5, {}, T(1418)},
      {"1,3-6", true, 5, {}, "At the input of the load cases there is one larger than the number of BASE load cases "
                             "= 5"},
      {"4", false, 3, {}, "At the input of the load combinations there is one larger than the number of load "
                          "COMBINATIONS = 3"},
      {"1;2", true, 5, {}, T(1417)},
      {"1-99999999", true, 5, {}, "The list item \"1-99999999\" has more than 8 characters; split it into shorter items"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    Instellingen in;
    OpnameShell shell;
    std::vector<int> lijst{7, 7};
    const bool goed = LeesBereikOmhullenden(g.tekst, g.basis, g.aantal, in, shell, lijst);
    EXPECT_EQ(goed, !g.verwacht.empty());
    if (goed) {
      EXPECT_EQ(lijst, g.verwacht);
      EXPECT_TRUE(shell.Teksten().empty());
    } else {
      EXPECT_EQ(lijst, (std::vector<int>{7, 7}));  // a refused text keeps the list
      ASSERT_EQ(shell.Teksten().size(), 1u);
      EXPECT_EQ(shell.Teksten().front(), g.melding);
    }
  }
}

TEST(VolledigBereik, EenOfMeer) {
  EXPECT_EQ(VolledigBereik(1), "1");
  EXPECT_EQ(VolledigBereik(2), "1-2");
}

}  // namespace
}  // namespace omhullendenbereik_test
