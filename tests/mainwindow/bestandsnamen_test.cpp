/*
 * Checks how paths lose, gain or keep an extension, and how a dialog's filter string turns into Qt
 * name filters. The filter cases take two steps: LeesFilter splits the string into entries, then
 * QtNaamFilter writes one entry out.
 */
#include "mainwindow/bestandsnamen.h"

#include <gtest/gtest.h>

#include "texts/localizer.h"

namespace {

TEST(BestandsNamen, ExtensieZonderAchtOpLetters) {
  EXPECT_EQ(ExtensieHoofdletters("/werk/hal.kvi"), ".KVI");
  EXPECT_EQ(ExtensieHoofdletters("/werk/HAL.K3i"), ".K3I");
  // The only dot is in the folder name, so cutting at the last dot of the whole path would wrongly
  // leave "/werk".
  EXPECT_EQ(ExtensieHoofdletters("/werk.v2/hal"), "");
  EXPECT_EQ(ZonderExtensie("/werk/hal.v1.kvi"), "/werk/hal.v1");
  EXPECT_EQ(ZonderExtensie("/werk.v2/hal"), "/werk.v2/hal");
  EXPECT_EQ(MetExtensie("/werk/hal", ".k3i"), "/werk/hal.k3i");
  // An extension already there stays, even a different one; ModelBestandsNaam below would append
  // .k3i here for a 3D model.
  EXPECT_EQ(MetExtensie("/werk/hal.kvi", ".k3i"), "/werk/hal.kvi");
}

TEST(BestandsNamen, ModelBestandsNaamKrijgtDeExtensieVanZijnDimensie) {
  // The open dialog and the reader go by the extension: a saved model always ends in the
  // one of its dimension.
  struct Geval {
    const char* naam;
    const char* pad;
    bool tweeD;
    const char* verwacht;
  };
  // Only the dimension's own extension, in either case, is left alone. Another one counts as part
  // of the name, so hal.lin becomes hal.lin.kvi, while a bare closing dot is completed rather than
  // doubled.
  const Geval gevallen[] = {
      {"2D zonder extensie", "/werk/cant_lin", true, "/werk/cant_lin.kvi"},
      {"3D zonder extensie", "/werk/portals", false, "/werk/portals.k3i"},
      {"eigen extensie blijft", "/werk/hal.kvi", true, "/werk/hal.kvi"},
      {"hoofdletters blijven", "/werk/HAL.K3I", false, "/werk/HAL.K3I"},
      {"kale punt", "/werk/hal.", true, "/werk/hal.kvi"},
      {"andere extensie", "/werk/hal.lin", true, "/werk/hal.lin.kvi"},
      {"extensie van de andere dimensie", "/werk/hal.kvi", false, "/werk/hal.kvi.k3i"},
      {"punt in de map", "/werk.v2/hal", false, "/werk.v2/hal.k3i"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(ModelBestandsNaam(g.pad, g.tweeD), g.verwacht);
  }
}

TEST(BestandsNamen, FiltersVanDeDialogen) {
  // The open dialog's filter (text 269) and the save dialog's.
  const auto open = LeesFilter(TResourceLocalizer::Tekst(20000, 269));
  // Stops the test here on a wrong count, since the lines below index the entries.
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(QtNaamFilter(open[0]), "Input 2-Dimensional (*.kvi *.KVI)");
  EXPECT_EQ(QtNaamFilter(open[1]), "Input 3-Dimensional (*.k3i *.K3I)");

  const auto opslaan = LeesFilter("Input 2D Kalvoran {*.kvi}|*.kvi");
  ASSERT_EQ(opslaan.size(), 1u);
  EXPECT_EQ(QtNaamFilter(opslaan[0]), "Input 2D Kalvoran {*.kvi} (*.kvi *.KVI)");

  // Descriptions and patterns alternate between the bars, so four parts make two entries.
  const auto verwijder = LeesFilter("Input {*.kvi}|*.kvi|{*.k3i}|*.k3i");
  ASSERT_EQ(verwijder.size(), 2u);
  EXPECT_EQ(QtNaamFilter(verwijder[1]), "{*.k3i} (*.k3i *.K3I)");

  // A semicolon separates patterns within one entry, and each pattern is followed by its form in
  // capitals.
  const auto twee = LeesFilter("Alle|*.kvi;*.k3i");
  ASSERT_EQ(twee.size(), 1u);
  EXPECT_EQ(QtNaamFilter(twee[0]), "Alle (*.kvi *.KVI *.k3i *.K3I)");
}

}  // namespace
