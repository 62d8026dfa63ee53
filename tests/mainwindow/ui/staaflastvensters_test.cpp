// The windows of every bar-load kind, 2D and 3D, walked from the lists of kinds: its table
// and its generator have their rows in the window table and their help topics, and its table
// has its explanatory picture in every language (Dutch its own drawing), so that a new kind cannot forget one of the
// three places the compiler does not name (mainwindow/venstertabel.cpp,
// mainwindow/venstertabel_hulp.cpp, windows/ui/uitlegplaatje.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/datamap.h"
#include "mainwindow/hulp.h"
#include "mainwindow/venstertabel.h"
#include "model/staaflastsoort2d.h"
#include "model/staaflastsoort3d.h"
#include "windows/ui/uitlegplaatje.h"

namespace staaflastvensters_test {
namespace {

namespace fs = std::filesystem;

// The windows of one kind.
struct SoortVensters {
  std::string soort;      // "2D distributed"
  const char* tabel;      // form name of the table; null for the self weight
  const char* generator;  // form name of the generator; null when the table has none
  bool drieD;
};

std::vector<SoortVensters> AlleSoorten() {
  std::vector<SoortVensters> v;
  for (const StaafLastSoort2D s : kStaafLastSoorten2D)
    v.push_back({std::string("2D ") + Gegevens(s).naam, Gegevens(s).tabel, Gegevens(s).generator, false});
  for (const StaafLastSoort3D s : kStaafLastSoorten3D)
    v.push_back({std::string("3D ") + Gegevens(s).naam, Gegevens(s).tabel, Gegevens(s).generator, true});
  return v;
}

// The kinds whose table shows no picture: the arbitrary loads, a polyline of the user's own
// per bar, which no one drawing explains.
const std::set<std::string> kZonderPlaatje = {"2D arbitrary", "3D arbitrary"};

// A window of the table: its row (of the kind's dimension) and a help topic with a page.
void VensterHeeftRijEnHulp(const char* naam, bool drieD) {
  SCOPED_TRACE(naam);
  const VensterRegel* r = ZoekVensterRegel(naam);
  ASSERT_NE(r, nullptr) << "no row in mainwindow/venstertabel.cpp";
  EXPECT_EQ(r->voorwaarde.soort, drieD ? ModelSoort::DrieD : ModelSoort::TweeD);
  const std::optional<HulpOnderwerp> hulp = VensterHulp(naam);
  ASSERT_TRUE(hulp.has_value()) << "no help topic in mainwindow/venstertabel_hulp.cpp";
  EXPECT_NE(HulpPaginaVanContext(hulp->Nummer()), "index");
}

TEST(StaafLastVensters, ElkeSoortHeeftRijHulpEnPlaatje) {
  int tabellen = 0, generatoren = 0, plaatjes = 0;
  for (const SoortVensters& s : AlleSoorten()) {
    SCOPED_TRACE(s.soort);
    if (!s.tabel) {
      EXPECT_EQ(s.generator, nullptr);  // the self weight: no table, no generator
      continue;
    }
    ++tabellen;
    VensterHeeftRijEnHulp(s.tabel, s.drieD);
    if (s.generator) {
      ++generatoren;
      VensterHeeftRijEnHulp(s.generator, s.drieD);
    }
    const std::string plaatje = UitlegPlaatjeVan(s.tabel);
    if (kZonderPlaatje.count(s.soort)) {
      EXPECT_EQ(plaatje, "") << "a picture now: take the kind off kZonderPlaatje";
      continue;
    }
    ASSERT_FALSE(plaatje.empty()) << "no picture in windows/ui/uitlegplaatje.cpp";
    ++plaatjes;
    for (const int taal : {1, 2, 3}) {
      const std::string pad = UitlegPlaatje(plaatje, taal);
      EXPECT_FALSE(pad.empty()) << plaatje << " language " << taal;
      EXPECT_TRUE(fs::is_regular_file(pad)) << pad;
      // Dutch has a drawing of its own (German reads the English one where it has none);
      // so has German for the loads of the space frame.
      if (taal == 1) {
        EXPECT_TRUE(pad.ends_with(".nl.svg")) << pad;
      }
      if (taal == 3 && s.drieD) {
        EXPECT_TRUE(pad.ends_with(".de.svg")) << pad;
      }
    }
    // A 3D table shows the space frame's axes and signs, never the plane frame's drawing.
    if (s.drieD) {
      for (const StaafLastSoort2D s2 : kStaafLastSoorten2D) {
        if (Gegevens(s2).tabel) {
          EXPECT_NE(plaatje, UitlegPlaatjeVan(Gegevens(s2).tabel)) << Gegevens(s2).naam;
        }
      }
    }
  }
  // Every kind entered in a table of either dimension was walked.
  EXPECT_EQ(tabellen, static_cast<int>(kIngevoerdeStaafLastSoorten2D + kStaafLastSoorten3D.size() - 1));
  EXPECT_GE(generatoren, 9);
  EXPECT_EQ(plaatjes, tabellen - static_cast<int>(kZonderPlaatje.size()));
}

}  // namespace
}  // namespace staaflastvensters_test
