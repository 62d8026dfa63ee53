// The questions for help: without anyone to answer them (no main window) a Help button is
// disabled and a click asks in vain; with an answer the button is enabled, a topic arrives as
// asked (the start page, 0, among them) and a window's own help names the widget that asked.
// No window can make a topic of a number: only the window table makes one.
#include "windows/ui/vensterhulp.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "support/ui/helpvragen.h"

namespace vensterhulp_test {
namespace {

static_assert(!std::is_constructible_v<HulpOnderwerp, int>, "a window cannot make a help topic of a number");
static_assert(!std::is_convertible_v<int, HulpOnderwerp>, "a number is no help topic");

TEST(VensterHulp, ZonderAntwoordIsDeHelpKnopUit) {
  QWidget venster;
  auto* knop = new QPushButton("Help", &venster);
  VerbindHelpKnop(knop);
  EXPECT_FALSE(HelpBeschikbaar(&venster));
  EXPECT_FALSE(HelpBeschikbaar(nullptr));
  EXPECT_FALSE(knop->isEnabled());
}

TEST(VensterHulp, OnderwerpEnVensterKomenAanZoalsGevraagd) {
  QWidget venster;
  auto* knop = new QPushButton("Help", &venster);
  auto help = std::make_unique<kvtest::HelpVragen>();
  VerbindHelpKnop(knop);
  EXPECT_TRUE(knop->isEnabled());
  EXPECT_TRUE(HelpBeschikbaar(&venster));
  VraagHelp(&venster, KlembordNootHulp);
  VraagHelp(&venster, HulpStartPagina);
  VraagHelp(nullptr, KlembordNootHulp);
  EXPECT_EQ(help->onderwerpen, (std::vector<int>{4022, 0, 4022}));
  EXPECT_EQ(help->vensterVan, nullptr);
  QTest::mouseClick(knop, Qt::LeftButton);
  EXPECT_EQ(help->vensterVan, knop);
  EXPECT_EQ(help->onderwerpen.size(), 3u);
  // Once the answer is gone nobody answers again.
  help.reset();
  EXPECT_FALSE(HelpBeschikbaar(&venster));
}

}  // namespace
}  // namespace vensterhulp_test
