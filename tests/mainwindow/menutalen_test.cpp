// The main menu tree in every complete language: each item has its caption and hint, and
// no two items of one menu share an accelerator letter.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/hoofdmenutabel.h"
#include "support/tekstcontrole.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"

namespace menutalen_test {
namespace {

/// The accelerator of a caption: the character after a single "&", lower case; 0 when none.
char Sneltoets(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

/// For every menu (the item before a run of deeper items, or the menu bar itself), the
/// captions of its own items in the language at `taal`.
std::map<int, std::vector<std::pair<std::string, std::string>>> MenusMetCaptions(int taal) {
  const std::vector<MenuRegel>& r = HoofdmenuRegels();
  std::map<int, std::vector<std::pair<std::string, std::string>>> menus;
  std::vector<int> ouders = {-1};  // the open menu per level; -1 is the menu bar
  for (int i = 0; i < static_cast<int>(r.size()); ++i) {
    const int niveau = r[i].niveau;
    ouders.resize(niveau + 1);
    const int ouder = ouders[niveau];
    if (!(r[i].vlaggen & menuvlag::Scheiding) && r[i].caption > 0)
      menus[ouder].push_back({r[i].naam ? r[i].naam : "", TResourceLocalizer::Tekst(taal, r[i].caption)});
    ouders.push_back(i);
  }
  return menus;
}

TEST(MenuTalen, SneltoetsLezen) {
  EXPECT_EQ(Sneltoets("Type &berekening"), 'b');
  EXPECT_EQ(Sneltoets("Staaf&Eigenschappen"), 'e');
  EXPECT_EQ(Sneltoets("Kosten && baten"), 0);
  EXPECT_EQ(Sneltoets("Geen"), 0);
}

TEST(MenuTalen, ElkeMenuSneltoetsEenmaalPerMenu) {
  for (int taal : kVolledigeTalen) {
    SCOPED_TRACE(tekstcontrole::TaalNaam(taal));
    for (const auto& [ouder, items] : MenusMetCaptions(taal)) {
      std::map<char, std::string> gezien;
      for (const auto& [naam, caption] : items) {
        EXPECT_FALSE(caption.empty()) << naam;
        const char c = Sneltoets(caption);
        if (!c) continue;
        auto [it, nieuw] = gezien.insert({c, caption});
        EXPECT_TRUE(nieuw) << "'" << c << "' twice in one menu: \"" << it->second << "\" and \""
                           << caption << "\"";
      }
    }
  }
}

TEST(MenuTalen, ElkeHintInElkeVolledigeTaal) {
  for (int taal : kVolledigeTalen) {
    SCOPED_TRACE(tekstcontrole::TaalNaam(taal));
    for (const MenuRegel& r : HoofdmenuRegels()) {
      if (r.hint > 0) {
        EXPECT_FALSE(TResourceLocalizer::Tekst(taal, r.hint).empty()) << r.naam;
      }
    }
    for (const BesturingsRegel& k : WerkbalkKnoppen())
      EXPECT_FALSE(TResourceLocalizer::Tekst(taal, k.hint).empty()) << k.naam;
    for (const BesturingsRegel& k : StatusBesturingen()) {
      if (tekstcontrole::BewustLeeg(taal).count(k.hint)) continue;
      EXPECT_FALSE(TResourceLocalizer::Tekst(taal, k.hint).empty()) << k.naam;
    }
  }
}

}  // namespace
}  // namespace menutalen_test
