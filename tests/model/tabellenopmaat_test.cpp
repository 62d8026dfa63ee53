// Every table at its count: the table description says what sizing a table needs, one
// routine brings a model to its counts, and every road that makes a model or settles its
// counts (an example, a new job, a wizard, a snapshot put back, the graphical input's undo
// and redo) leaves none short.

#include "model/tabellenopmaat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "draw3d/camera3d.h"
#include "examples/voorbeelden2d.h"
#include "examples/voorbeelden3d.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "geometry/overspanningen.h"
#include "input2d/liggerwizard.h"
#include "input3d/balkrooster.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/nummering.h"
#include "model/sessie.h"
#include "model/tabelbeschrijving.h"
#include "plot3d/geometrieinvoer3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"

namespace tabellenopmaat_test {
namespace {

namespace fs = std::filesystem;

// A model with two of every count, every table brought to them.
Model Klein(bool drieD) {
  Model m;
  m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  m.AantalKnopen = m.AantalStaven = m.AantalBasisBelastingen = m.AantalCombinaties = 2;
  m.AantalVerendeKnopen = m.AantalBeddingStaven = m.AantalGekoppeldeKnopen = m.AantalInvloedslijnen = 2;
  m.AantalLastStelsels = m.AantalSchijven = m.OntwerpOptie.Aantal = 2;
  MaakTabellenOpMaat(m);
  return m;
}

std::string Verschillen(const Model& a, const Model& b) {
  std::string lijst;
  for (const std::string& v : kvtest::ModelVerschillen(a, b)) lijst += "\n  " + v;
  return lijst;
}

// ---- The description ----------------------------------------------------------------------

TEST(TabellenOpMaat, ElkeRijMetEigenTellingNoemtHaar) {
  // A table of tables whose inner rows have a count of their own names the table of
  // counts; a table without any count is one of those that keep their length.
  const std::set<std::string_view> zonderTelling = {"SchijfGaten"};  // as many holes as the outline has
  const std::set<std::string_view> eigenLengte = {"MobielLaststelsel.Trein", "SchijfKnoopCoordinaten"};
  std::set<std::string_view> tellingen;
  std::vector<TabelRij> rijen;
  const Model m;
  VoorElkeTabel(m, [&](const TabelRij& r, const auto& tabel) {
    using T = std::decay_t<decltype(tabel)>;
    if constexpr (std::is_same_v<T, TBereik> || std::is_same_v<T, std::vector<std::array<int, 3>>>)
      tellingen.insert(r.naam);
    rijen.push_back(r);
  });
  for (const TabelRij& r : rijen) {
    SCOPED_TRACE(std::string(r.naam));
    if (r.binnen == TabelMaat::Eigen && r.aantal.empty()) {
      EXPECT_TRUE(zonderTelling.contains(r.naam)) << "inner rows without their count";
    }
    if (!r.aantal.empty()) {
      EXPECT_EQ(r.binnen, TabelMaat::Eigen);
      EXPECT_TRUE(tellingen.contains(r.aantal)) << "no table of counts " << r.aantal;
    }
    if (r.maat == TabelMaat::Eigen) {
      EXPECT_TRUE(eigenLengte.contains(r.naam)) << "a table without its count";
    }
  }
  // Every count a row names can size its rows: with counts of two loads in every case and
  // two members in every combination, no table is short.
  for (bool drieD : {false, true}) {
    Model k = Klein(drieD);
    VoorElkeTabel(k, [&](const TabelRij& r, auto& tabel) {
      using T = std::decay_t<decltype(tabel)>;
      if constexpr (std::is_same_v<T, TBereik>) {
        if (tellingen.contains(r.naam)) std::fill(tabel.begin(), tabel.end(), 2);
      } else if constexpr (std::is_same_v<T, std::vector<std::array<int, 3>>>) {
        std::fill(tabel.begin(), tabel.end(), std::array<int, 3>{2, 2, 2});
      }
    });
    EXPECT_NE(TabelBuitenMaat(k), "");
    MaakTabellenOpMaat(k);
    EXPECT_EQ(TabelBuitenMaat(k), "") << (drieD ? "3D" : "2D");
    ASSERT_EQ(k.CombinatieFactoren.size(), 2u);
    EXPECT_EQ(k.CombinatieFactoren[1].size(), 2u);
    if (drieD) {
      ASSERT_EQ(k.Puntlasten3D.size(), 2u);
      EXPECT_EQ(k.Puntlasten3D[1][2].size(), 2u);
    } else {
      ASSERT_EQ(k.StaafPuntBelastingen.size(), 2u);
      EXPECT_EQ(k.StaafPuntBelastingen[1].HFGlobaal.size(), 2u);
    }
  }
}

TEST(TabellenOpMaat, NieuweRijIsDieVanDeNummering) {
  // A node or bar appended through model/nummering.h and one that a raised count and the
  // sizing add hold the same rows: the description gives every table the new row that the
  // renumbering gives it (free supports and roll angle, rigid ends, a prismatic bar, rows
  // of numbers with their columns).
  for (bool drieD : {false, true})
    for (bool knoop : {true, false}) {
      SCOPED_TRACE(std::string(drieD ? "3D " : "2D ") + (knoop ? "node" : "bar"));
      Model a = Klein(drieD);
      Model b = a;
      if (knoop) {
        TussenVoegenKnoop(a, 3);
        b.AantalKnopen = 3;
      } else {
        TussenVoegenStaaf(a, 3);
        b.AantalStaven = 3;
      }
      MaakTabellenOpMaat(b);
      EXPECT_EQ(Verschillen(a, b), "");
    }
}

// ---- Sizing and the check ----------------------------------------------------------------

TEST(TabellenOpMaat, GroeitTotDeTellingEnHoudtWatErStaat) {
  Model m;
  m.AantalKnopen = 3;
  m.AantalStaven = 1;
  m.KnoopCoordinaten = {{1, 2}};
  m.Opleggingen = {{}, {0, 0, 0}};
  m.Imperfecties = {{0, 0}, {0, 0}, {0, 0}, {7, 7}};  // a row beyond the count
  EXPECT_EQ(TabelBuitenMaat(m), "KnoopCoordinaten: 1 rows of 3");
  MaakTabellenOpMaat(m);
  EXPECT_EQ(TabelBuitenMaat(m), "");
  EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{1, 2}, {0, 0}, {0, 0}}));
  ASSERT_EQ(m.Opleggingen.size(), 4u);
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.Opleggingen[2], (std::vector<double>(3, VrijeWaarde)));
  ASSERT_EQ(m.Imperfecties.size(), 4u);  // kept: a count raised again finds it
  EXPECT_EQ(m.Imperfecties[3], (std::vector<double>{7, 7}));
  EXPECT_EQ(m.StaafAansluitingen[0].AanSluitStijfheid[2], VrijeWaarde);
  EXPECT_TRUE(m.StEig.PrismatischeStaaf[1]);
  EXPECT_EQ(m.StEig.SE[0].size(), 12u);
  // A row present keeps its width.
  m.StEig.SE[0].resize(11);
  MaakTabellenOpMaat(m);
  EXPECT_EQ(m.StEig.SE[0].size(), 11u);
  // A bar without a strong-axis mark bends about the strong axis of its section (what the
  // design checks take for a missing mark): the sizing and an inserted bar say so.
  EXPECT_TRUE(m.StEig.EC3SterkeAsIofHDoorsnede[0]);
  EXPECT_TRUE(m.StEig.EC3SterkeAsUVormigeDoorsnede[0]);
  TussenVoegenStaaf(m, 1);
  EXPECT_TRUE(m.StEig.EC3SterkeAsRechthoekigeDoorsnede[0]);
  EXPECT_TRUE(m.StEig.EC3SterkeAsRechthoekigeHolleDoorsnede[1]);
  m.OntwerpOptie.Aantal = 2;
  MaakTabellenOpMaat(m);
  EXPECT_TRUE(m.OntwerpOptie.EC3SterkeAsIofHDoorsnede[2]);
  // A count of 0 or below asks for no row, not even the unused row 0.
  Model leeg;
  leeg.AantalKnopen = -4;
  EXPECT_EQ(TabelBuitenMaat(leeg), "");
}

// ---- Every road that makes a model -------------------------------------------------------

class Wegen : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("instellingen.ini"));  // the examples store their units
    in.SectionsDirectory = (fs::path(BronDataMap()) / "sections").string();
  }
  void TearDown() override { SetSettingsFile(""); }

  // A new job in 2D or 3D, as the main window makes it.
  Model Nieuw(bool drieD) {
    Model m;
    m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
    InitialiseerGegevens(m, in);
    return m;
  }

  kvtest::TijdelijkeMap map;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
};

TEST_F(Wegen, VoorbeeldenWizardsEnNieuwWerk) {
  const std::string secties = (fs::path(BronDataMap()) / "sections").string();
  const struct {
    const char* naam;
    bool drieD;
    std::function<void(Model&)> maak;
  } wegen[] = {
      {"nieuw werk 2D", false, [](Model&) {}},
      {"nieuw werk 3D", true, [](Model&) {}},
      {"voorbeeld statisch 2D", false, [&](Model& m) { MaakVoorbeeldStatisch2D(m, in, sessie, shell); }},
      {"voorbeeld invloedslijnen 2D", false, [&](Model& m) { MaakVoorbeeldInvloedslijnen2D(m, in, sessie, shell); }},
      {"voorbeeld eigentrillingen 2D", false, [&](Model& m) { MaakVoorbeeldEigentrillingen2D(m, in, sessie); }},
      {"voorbeeld boogbrug 3D", true, [&](Model& m) { MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080); }},
      {"voorbeeld werkplaats 3D", true, [&](Model& m) { BouwIndustrieleWerkplaats3D(m, in, secties); }},
      {"voorbeeld hoogspanningsmast 3D", true, [&](Model& m) { BouwHoogspanningsmast3D(m, in, secties); }},
      {"doorgaande ligger", false, [](Model& m) { BouwDoorgaandeLigger(m, {4, 6, 4}); }},
      {"verende ligger", false, [](Model& m) { BouwVerendeLigger(m, Overspanningen{{4, 6}, {1e4, 2e4}}); }},
      {"balkrooster", true, [&](Model& m) { BouwBalkrooster(m, in, {3, 4}, {2, 2, 2}); }},
      // A wizard run again on a larger model: the counts go down.
      {"doorgaande ligger na een grotere", false,
       [](Model& m) {
         BouwDoorgaandeLigger(m, {4, 6, 4, 5, 5});
         BouwDoorgaandeLigger(m, {3});
       }},
  };
  for (const auto& w : wegen) {
    SCOPED_TRACE(w.naam);
    Model m = Nieuw(w.drieD);
    w.maak(m);
    EXPECT_GT(m.AantalBasisBelastingen, 0);
    EXPECT_EQ(TabelBuitenMaat(m), "");
  }
}

TEST_F(Wegen, MomentopnameNaEenNieuweTelling) {
  // A table's Cancel puts back the copy it took while another window raised the node and
  // case counts: the tables of the copy, sized for the old counts, meet the new ones.
  Model m = Nieuw(false);
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  const ModelMomentopname opname(m, ModelDeel::KnoopBelastingen | ModelDeel::Eigenschappen);
  TussenVoegenKnoop(m, m.AantalKnopen + 1);
  m.AantalBasisBelastingen += 1;
  MaakTabellenOpMaat(m);
  opname.Herstel(m);
  EXPECT_EQ(TabelBuitenMaat(m), "");
}

TEST_F(Wegen, GrafischeInvoerOngedaanMakenEnOpnieuw) {
  Model m = Nieuw(true);
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);
  GeometrieInvoer3D invoer;
  const int knopen = m.AantalKnopen;
  ASSERT_EQ(invoer.KnoopKlik(m, Vector3{-7, -7, -7}), knopen + 1);
  ASSERT_TRUE(invoer.Undo(m, InvoerModus3D::Knopen));
  EXPECT_EQ(m.AantalKnopen, knopen);
  EXPECT_EQ(TabelBuitenMaat(m), "");
  ASSERT_TRUE(invoer.Redo(m, InvoerModus3D::Knopen));
  EXPECT_EQ(m.AantalKnopen, knopen + 1);
  EXPECT_EQ(TabelBuitenMaat(m), "");
}

// ---- The load train goes with the influence lines ----------------------------------------

TEST(TabellenOpMaat, LastStelselKomtTerugMetDeInvloedslijnen) {
  // The influence-line window edits the lines and the train together: its snapshot part
  // holds both, with their counts.
  Model m = Klein(false);
  m.AantalLastStelsels = 1;
  m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 100}};
  const ModelMomentopname opname(m, ModelDeel::Invloedslijnen);
  m.AantalLastStelsels = 2;
  m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 1.5, 80}, {0, 3.0, 80}};
  opname.Herstel(m);
  EXPECT_EQ(m.AantalLastStelsels, 1);
  EXPECT_EQ(m.InvloedslijnLastStelsel, (std::vector<std::array<double, 3>>{{0, 0, 0}, {0, 0, 100}}));
}

}  // namespace
}  // namespace tabellenopmaat_test
