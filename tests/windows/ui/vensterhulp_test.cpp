// The questions for help: without anyone to answer them (no main window) a Help button is
// disabled and a click asks in vain; with an answer the button is enabled, a topic arrives as
// asked (the start page, 0, among them) and a window's own help names the widget that asked.
#include "windows/ui/vensterhulp.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ui/helpvragen.h"

namespace vensterhulp_test {
namespace {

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
  VraagHelp(&venster, 342);
  VraagHelp(&venster, 0);
  VraagHelp(nullptr, 4022);
  EXPECT_EQ(help->onderwerpen, (std::vector<int>{342, 0, 4022}));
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
