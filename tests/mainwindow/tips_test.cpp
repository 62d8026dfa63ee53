// The tips of the day: the first tip is always a tip line, "next" walks the tips in file
// order and wraps, a missing or short file gives no tips; the shipped files are pairs.
#include "mainwindow/tips.h"

#include <gtest/gtest.h>

#include <set>

#include "files/datamap.h"
#include "mainwindow/hulp.h"
#include "support/testhulp.h"

namespace tips_test {
namespace {

// Four tips in the layout of a tip file: the text on an even line index, its help topic number on
// the odd line after it.
std::vector<std::string> VierTips() { return {"A", "310", "B", "320", "C", "330", "D", "340"}; }

TEST(Tips, OntbrekendOfTeKortBestandGeeftGeenTips) {
  kvtest::TijdelijkeMap map;
  TipLijst t;
  EXPECT_FALSE(t.Laad(""));
  EXPECT_FALSE(t.Laad(map.bestand("nergens.tip")));
  // One line is only half a pair, so loading must fail. The two-line file below is the smallest
  // that loads, and its CR LF line ends must not stay in the tip.
  kvtest::SchrijfBestand(map.bestand("een.tip"), "alleen een tip\n");
  EXPECT_FALSE(t.Laad(map.bestand("een.tip")));
  kvtest::SchrijfBestand(map.bestand("twee.tip"), "een tip\r\n12\r\n");
  ASSERT_TRUE(t.Laad(map.bestand("twee.tip")));
  EXPECT_EQ(t.Tip(), "een tip");
  EXPECT_EQ(t.Onderwerp(), 12);
}

TEST(Tips, EersteTipIsAltijdEenEvenRegel) {
  std::set<std::size_t> gezien;
  // Fixed seeds make the draws repeatable, and 200 of them are enough to see each of the four tips
  // come first.
  for (unsigned seed = 0; seed < 200; ++seed) {
    TipLijst t;
    ASSERT_TRUE(t.Zet(VierTips()));
    std::mt19937 toeval(seed);
    const std::size_t i = t.KiesEerste(toeval);
    EXPECT_EQ(i % 2, 0u) << seed;
    EXPECT_EQ(t.Tip(), VierTips()[i]);
    gezien.insert(i);
  }
  // Every tip can come first.
  EXPECT_EQ(gezien, (std::set<std::size_t>{0, 2, 4, 6}));
}

TEST(Tips, VolgendeLooptInBestandsvolgordeEnBegintWeerVooraan) {
  for (unsigned seed : {1u, 7u, 42u}) {
    TipLijst t;
    ASSERT_TRUE(t.Zet(VierTips()));
    std::mt19937 toeval(seed);
    const std::size_t eerste = t.KiesEerste(toeval);
    std::vector<std::string> getoond = {t.Tip()};
    for (int k = 0; k < 4; ++k) {
      t.Volgende();
      getoond.push_back(t.Tip());
    }
    const std::vector<std::string> alle = {"A", "B", "C", "D"};
    for (std::size_t k = 0; k < getoond.size(); ++k) EXPECT_EQ(getoond[k], alle[(eerste / 2 + k) % 4]) << seed << " " << k;
    // The topic must move along with the tip: it is the number on the line after the current one.
    EXPECT_EQ(t.Onderwerp(), std::stoi(VierTips()[(t.Huidig() + 1)]));
  }
}

TEST(Tips, VolgendeSlaatEenTipZonderNummerOver) {
  TipLijst t;
  ASSERT_TRUE(t.Zet({"A", "310", "B", "geen nummer", "C", "330"}));
  std::mt19937 toeval(0);
  // The condition does the work: each call draws a new first tip and makes it the current one,
  // until the walk stands at "A".
  while (t.KiesEerste(toeval) != 0) {
  }
  t.Volgende();
  EXPECT_EQ(t.Tip(), "C");
  t.Volgende();
  EXPECT_EQ(t.Tip(), "A");
}

TEST(Tips, MeegeleverdeBestandenZijnParenMetEenHulpPagina) {
  for (const char* naam : {"KV2Tip.tip", "KV2TipEng.tip"}) {
    SCOPED_TRACE(naam);
    TipLijst t;
    ASSERT_TRUE(t.Laad(TipBestandPad(naam)));
    ASSERT_EQ(t.Regels().size() % 2, 0u);
    for (std::size_t i = 1; i < t.Regels().size(); i += 2) {
      // Odd lines must be numbers with a help page, and the tip lines before them must not read as
      // numbers. A line lost or added halfway would swap the two roles from there on, which an
      // even line count alone does not rule out.
      const auto n = AlsGeheelGetalTip(t.Regels()[i]);
      ASSERT_TRUE(n) << t.Regels()[i];
      EXPECT_FALSE(HulpPaginaVanContext(*n).empty()) << *n;
      EXPECT_FALSE(AlsGeheelGetalTip(t.Regels()[i - 1])) << t.Regels()[i - 1];
    }
  }
}

}  // namespace
}  // namespace tips_test
