/*
 * Checks the list of recently used files: removing a path, the menu captions, and storage in an
 * ini file beside the settings file. Lists are compared whole, with their empty places, since the
 * length is fixed. The storage test uses the shared list behind RecenteInvoerBestanden() and the
 * global settings file, so it sets that file before the first read, and resets it and reads again
 * at the end.
 */
#include "mainwindow/recentebestanden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/settingsstore.h"
#include "support/testhulp.h"

namespace {

using Lijst = std::vector<std::string>;

// Gives a list in the order of paden. Update puts a path in front, so the paths go in from last to
// first. laatsteIndex is the highest index and not the count: 4 gives five places.
RecenteBestanden Met(const Lijst& paden, int laatsteIndex) {
  RecenteBestanden r(laatsteIndex);
  for (auto it = paden.rbegin(); it != paden.rend(); ++it) r.Update(*it);
  return r;
}

TEST(RecenteInvoerBestanden, VerwijderdBestandVerdwijntDeRestSchuiftOp) {
  struct Geval {
    const char* naam;
    Lijst voor;
    std::string pad;
    Lijst na;
  };
  // Removal closes the gap and adds an empty place at the end, so five places remain. Letter case
  // counts: "b" does not remove "B".
  const Geval gevallen[] = {
      {"midden", {"a", "b", "c"}, "b", {"a", "c", "", "", ""}},
      {"eerste", {"a", "b", "c"}, "a", {"b", "c", "", "", ""}},
      {"niet_aanwezig", {"a", "b"}, "x", {"a", "b", "", "", ""}},
      {"hoofdletters_tellen", {"a", "B"}, "b", {"a", "B", "", "", ""}},
      {"volle_lijst", {"a", "b", "c", "d", "e"}, "e", {"a", "b", "c", "d", ""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    RecenteBestanden r = Met(g.voor, 4);
    VerwijderUitLijst(r, g.pad);
    EXPECT_EQ(r.Lijst(), g.na);
  }
}

TEST(RecenteInvoerBestanden, MenuBijschriften) {
  // MRUGCaption marks the places with letters, index 0 as "a" and 9 as "j"; MRUCaption uses digits
  // counted from 1, so index 4 reads "5".
  EXPECT_EQ(MRUGCaption(0, "/werk/hal.kvi"), "&a /werk/hal.kvi");
  EXPECT_EQ(MRUGCaption(9, "/werk/hal.kvi"), "&j /werk/hal.kvi");
  EXPECT_EQ(MRUCaption(4, "/werk/r.kvu"), "&5 /werk/r.kvu");
  // An ampersand of the path shows as itself.
  EXPECT_EQ(MRUGCaption(1, "/werk/A&B.kvi"), "&b /werk/A&&B.kvi");
}

TEST(RecenteInvoerBestanden, TienPlaatsenBijDeInstellingen) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
  EXPECT_EQ(RecenteInvoerBestandenIni(), map.bestand("conf/GEGEVENS.INI"));

  LeesRecenteInvoerBestanden();
  EXPECT_EQ(RecenteInvoerBestanden().Lijst(), Lijst(10));
  for (int i = 0; i < 11; ++i) RecenteInvoerBestanden().Update("/m/" + std::to_string(i) + ".kvi");
  BewaarRecenteInvoerBestanden();

  // Read back first, so that the checks below see what was stored.
  LeesRecenteInvoerBestanden();
  const Lijst& l = RecenteInvoerBestanden().Lijst();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l.front(), "/m/10.kvi");
  EXPECT_EQ(l.back(), "/m/1.kvi");  // the oldest, "/m/0.kvi", dropped out
  const std::string ini = kvtest::LeesBestand(map.bestand("conf/GEGEVENS.INI"));
  EXPECT_NE(ini.find("[MRUG]"), std::string::npos);

  SetSettingsFile("");
  LeesRecenteInvoerBestanden();
}

}  // namespace
