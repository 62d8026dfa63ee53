// Where output goes: next to the model when that folder may be written, else into the
// user's folder; never into the program's own data or a folder that cannot be written.
#include "core/uitvoermap.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/testhulp.h"

namespace {

TEST(UitvoerMap, NaastHetModelOfInDeGebruikersMap) {
  kvtest::TijdelijkeMap map;
  std::filesystem::create_directories(map.bestand("werk/ligger"));
  std::filesystem::create_directories(map.bestand("programma/data/examples"));
  std::filesystem::create_directories(map.bestand("programma/database"));
  // First the user's folder, then the folders output must stay out of. The one listed here ends in
  // a separator and the one in the next test does not; both forms must match.
  const UitvoerMappen mappen{map.bestand("ik/Kalvoran"), {map.bestand("programma/data/")}};
  const std::string gebruiker = map.bestand("ik/Kalvoran") + "/";
  struct Geval {
    const char* naam;
    std::string voorkeur, uitvoer;
  };
  // The comparison goes by whole path parts with .. resolved: programma/database begins with the
  // text programma/data but lies outside it, while werk/../programma/data/examples lies inside.
  const Geval gevallen[] = {
      {"schrijfbare map", map.bestand("werk/ligger"), map.bestand("werk/ligger") + "/"},
      {"met scheidingsteken", map.bestand("werk/ligger") + "/", map.bestand("werk/ligger") + "/"},
      {"meegeleverde gegevens", map.bestand("programma/data/examples"), gebruiker},
      {"de gegevensmap zelf", map.bestand("programma/data"), gebruiker},
      {"via .. in de gegevens", map.bestand("werk/../programma/data/examples"), gebruiker},
      {"naam die alleen zo begint", map.bestand("programma/database"), map.bestand("programma/database") + "/"},
      {"Program Files", map.bestand("Program Files/Kalvoran"), gebruiker},
      {"map die niemand mag schrijven", "/proc/sys", gebruiker},
      {"map bestaat niet", map.bestand("weg"), gebruiker},
      {"geen model", "", gebruiker},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(UitvoerMap(g.voorkeur, mappen), g.uitvoer);
  }
  // Neither ik nor ik/Kalvoran was made at the start, so the fallback itself created both levels.
  EXPECT_TRUE(std::filesystem::is_directory(map.bestand("ik/Kalvoran")));  // made when needed
}

TEST(UitvoerMap, BestandBeschrijfbaarVoorEenGewoneBewaring) {
  kvtest::TijdelijkeMap map;
  std::filesystem::create_directories(map.bestand("data"));
  kvtest::SchrijfBestand(map.bestand("data/Mast.k3i"), "x");
  // The same file name stands inside and outside the protected folder, so only the place can
  // explain the different answers below.
  kvtest::SchrijfBestand(map.bestand("Mast.k3i"), "x");
  const UitvoerMappen mappen{map.bestand("ik"), {map.bestand("data")}};
  EXPECT_TRUE(BestandBeschrijfbaar(map.bestand("Mast.k3i"), mappen));
  // This file does not exist yet; a new file counts as writable when its folder is.
  EXPECT_TRUE(BestandBeschrijfbaar(map.bestand("Nieuw.k3i"), mappen));
  EXPECT_FALSE(BestandBeschrijfbaar(map.bestand("data/Mast.k3i"), mappen));
  // Linux lets nobody create files under /proc/sys, so this holds even when the tests run as root,
  // whom ordinary permission bits would not stop.
  EXPECT_FALSE(BestandBeschrijfbaar("/proc/sys/Mast.k3i", mappen));
  EXPECT_FALSE(BestandBeschrijfbaar("", mappen));
}

}  // namespace
