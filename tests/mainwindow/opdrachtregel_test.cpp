/*
 * Checks how LeesOpdrachtregel turns the arguments and the current directory into a kind, a path
 * and the input file that goes with it. The first test works with names alone; the second creates
 * input files in a temporary directory, because the letters of the input file's name are taken
 * from the disk. Both walk a table of cases and put the case name in the trace, so that a failure
 * points to its row.
 */
#include "mainwindow/opdrachtregel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/testhulp.h"

namespace {

using S = OpdrachtregelSoort;

TEST(Opdrachtregel, SoortEnPadAlsGegeven) {
  struct Geval {
    const char* naam;
    std::vector<std::string> argumenten;
    S soort;
    std::string pad;
  };
  // Arguments are joined with one blank, so a path that was split at its space comes back whole. A
  // relative path is put after the given directory, and an empty argument counts as no argument.
  const Geval gevallen[] = {
      {"niets", {}, S::Geen, ""},
      {"leeg_argument", {""}, S::Geen, ""},
      {"2d_hoofdletters_blijven", {"/werk/Hal.KVI"}, S::Invoer2D, "/werk/Hal.KVI"},
      {"3d_kleine_letters", {"/werk/mast.k3i"}, S::Invoer3D, "/werk/mast.k3i"},
      {"gemengde_extensie", {"/werk/mast.K3i"}, S::Invoer3D, "/werk/mast.K3i"},
      {"relatief", {"sub/ligger.kvi"}, S::Invoer2D, "/huidig/sub/ligger.kvi"},
      {"gesplitst_door_blanco", {"/werk/mijn", "ligger.kvi"}, S::Invoer2D, "/werk/mijn ligger.kvi"},
      {"andere_extensie", {"/werk/tekening.dxf"}, S::Anders, "/werk/tekening.dxf"},
      {"punt_in_map", {"/werk.v2/ligger"}, S::Anders, "/werk.v2/ligger"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const OpdrachtregelBestand b = LeesOpdrachtregel(g.argumenten, "/huidig");
    EXPECT_EQ(b.soort, g.soort);
    EXPECT_EQ(b.pad, g.pad);
    // For Geen and Anders the test leaves invoerPad open.
    if (g.soort == S::Invoer2D || g.soort == S::Invoer3D) {
      EXPECT_EQ(b.invoerPad, g.pad);
    }
  }
}

TEST(Opdrachtregel, RapportLeestHetInvoerbestandErnaast) {
  kvtest::TijdelijkeMap map;
  // The reports are not created, so their kind has to follow from the name.
  kvtest::SchrijfBestand(map.bestand("hal.kvi"), "x");
  kvtest::SchrijfBestand(map.bestand("PORTAAL.kvi"), "x");
  struct Geval {
    const char* naam;
    std::string rapport;
    S soort;
    std::string invoer;
  };
  const Geval gevallen[] = {
      {"zelfde_letters", "hal.kvu", S::Uitvoer2D, "hal.kvi"},
      // The report's extension in capitals, the input file's on disk in small letters.
      {"letters_van_de_schijf", "PORTAAL.KVU", S::Uitvoer2D, "PORTAAL.kvi"},
      // Nothing on disk: the name the report suggests, in the letters of the report.
      {"ontbreekt", "mast.K3U", S::Uitvoer3D, "mast.K3I"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const OpdrachtregelBestand b = LeesOpdrachtregel({map.bestand(g.rapport)}, "/elders");
    EXPECT_EQ(b.soort, g.soort);
    EXPECT_EQ(b.pad, map.bestand(g.rapport));
    EXPECT_EQ(b.invoerPad, map.bestand(g.invoer));
  }
}

}  // namespace
