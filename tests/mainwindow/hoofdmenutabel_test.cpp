#include "mainwindow/hoofdmenutabel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/localizer.h"

namespace {

// Every item the user sees has a caption and every named hint a text: a wrong position
// in the table would show an empty menu item.
TEST(HoofdmenuTabel, ElkItemHeeftTekstenEnEenEigenNaam) {
  std::set<std::string> namen;
  int mrug = 0, mru = 0;
  for (const MenuRegel& r : HoofdmenuRegels()) {
    const std::string naam = r.naam ? r.naam : "";
    SCOPED_TRACE(naam);
    if (!naam.empty()) {
      EXPECT_TRUE(namen.insert(naam).second) << "twice: " << naam;
    }
    if (naam.rfind("MRUG", 0) == 0) ++mrug;
    else if (naam.rfind("MRU", 0) == 0) ++mru;
    if (r.vlaggen & menuvlag::Scheiding) continue;
    if (r.caption > 0) {
      EXPECT_FALSE(TResourceLocalizer::Tekst(20000, r.caption).empty());
    }
    if (r.hint > 0) {
      EXPECT_FALSE(TResourceLocalizer::Tekst(20000, r.hint).empty());
    }
  }
  EXPECT_EQ(mrug, 10);
  EXPECT_EQ(mru, 5);
  for (const BesturingsRegel& k : WerkbalkKnoppen()) {
    EXPECT_TRUE(namen.insert(k.naam).second);
    EXPECT_FALSE(TResourceLocalizer::Tekst(20000, k.hint).empty()) << k.naam;
  }
}

}  // namespace
