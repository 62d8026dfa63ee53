// The numeric-output window for a plane frame with the 2D writers the main window hands
// it: envelopes and the quick scan offered, Apply writing the report beside the model (the
// model's suffix replaced, also with dots in folder names) and showing it, the envelopes
// with stresses without changing the model, an empty envelope range refused, the quick
// scan's summary in the default folder, and a held file reported and never shown.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/opnameshell.h"
#include "mainwindow/ui/numeriekrapport2dhaak.h"
#include "model/model.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "solver2d/berekening2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"

namespace numeriekeuitvoer2d_test {
namespace {

using kvtest::ModelBouwer2D;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

class NumeriekeUitvoer2DTest : public ::testing::Test {
 protected:
  // The window's document, whose model the writers read.
  InvoerDocument doc;
  void SetUp() override {
    instellingenBewaard = instellingen();
    instellingen().TaalOffset = 20000;
    instellingen().GeluidBoodschap = false;
    instellingen().RTFUitvoer = false;
    instellingen().UitvoerEmachtFormaat = false;
    instellingen().DefaultDirectory = standaard.pad().string();
    NumeriekeUitvoerVenster::VerplaatsingenUitvoeren = false;
    NumeriekeUitvoerVenster::OmhullendeBasisUitvoeren = false;
    // A beam of 6 m (kN, m) under 10 and 5 kN/m, one combination of both.
    ModelBouwer2D b(2);
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
    b.Staaf(n1, n2, 2.1e8, 5381e-6, 8356e-8);
    auto& se = b.m.StEig.SE[0];
    se[4] = se[5] = 557.1e-6;
    se[8] = 235, se[9] = -235;
    b.Scharnier(n1);
    b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
    b.Verdeeld(1, 1, 10, 10);
    b.Verdeeld(2, 1, 5, 5);
    b.Combinatie({1, 2}, {1.35, 1.5});
    b.Combinatie({1, 2}, {1, 1});
    MaakTabellenOpMaat(b.m);  // at its counts, as a file read or a window's OK leaves it
    b.m.SpanningsControleElastisch = true;
    doc.model() = b.m;
    auto r = std::make_shared<Resultaten2D>();
    ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
    resultaten = r;
    std::filesystem::create_directories(map.pad() / "v1.2");
    doc.sessie().Voorbeeld = false;
    doc.sessie().Databestand = (map.pad() / "v1.2" / "ligger.kvi").string();
    werkblad.show();
  }
  void TearDown() override {
    werkblad.closeAllSubWindows();
    QApplication::processEvents();
    instellingen() = instellingenBewaard;
  }
  NumeriekeUitvoerVenster* Open() {
    NumeriekeUitvoerVenster::Omgeving o;
    o.shell = &shell;
    o.toonRapport = [this](const std::string& pad) { getoond.push_back(pad); };
    ZetNumeriekRapport2D(o, [this] { return resultaten; }, doc.model());
    return NumeriekeUitvoerVenster::Open(doc, o, &werkblad);
  }
  void Klik(NumeriekeUitvoerVenster* w, const char* knop) {
    QTest::mouseClick(kvtest::Kind<QPushButton>(w, knop), Qt::LeftButton);
  }
  std::string Rapport() const { return (map.pad() / "v1.2" / "ligger.kvs").string(); }

  Instellingen instellingenBewaard;
  OpnameShell shell;
  QMdiArea werkblad;
  kvtest::TijdelijkeMap map, standaard;
  std::shared_ptr<const Resultaten2D> resultaten;
  std::vector<std::string> getoond;
};

TEST_F(NumeriekeUitvoer2DTest, ApplySchrijftRapportMetOmhullendenNaastHetModel) {
  NumeriekeUitvoerVenster* w = Open();
  ASSERT_NE(w, nullptr);
  auto* omhullend = kvtest::Kind<QCheckBox>(w, "CheckBox2");
  EXPECT_TRUE(omhullend->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QPushButton>(w, "BitBtn4")->isEnabled());  // no stresses: no quick scan
  omhullend->click();
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w->Fout);
  ASSERT_EQ(getoond, std::vector<std::string>{Rapport()});
  EXPECT_TRUE(shell.Berichten().empty());
  const std::string tekst = kvtest::LeesBestand(Rapport());
  EXPECT_NE(tekst.find(T(1781)), std::string::npos);
  EXPECT_NE(tekst.find(T(1795)), std::string::npos);
  // The envelopes ask for the stresses: they are in the report, the model is unchanged.
  EXPECT_TRUE(w->LaatsteKeuzes.SpanningsBerekening2D);
  EXPECT_NE(tekst.find(T(1789)), std::string::npos);
  EXPECT_FALSE(doc.model().SpanningsBerekening2D);
  kvtest::Kind<QPushButton>(w, "BitBtn2")->click();
  QApplication::processEvents();
  EXPECT_FALSE(doc.model().SpanningsBerekening2D);
}

TEST_F(NumeriekeUitvoer2DTest, LegeOmhullendeWordtGeweigerd) {
  NumeriekeUitvoerVenster* w = Open();
  kvtest::Kind<QCheckBox>(w, "CheckBox2")->click();
  kvtest::Kind<QLineEdit>(w, "Edit2")->setText("");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w->Fout);
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, "Enter the numbers; an empty range gives no output.");
  EXPECT_FALSE(std::filesystem::exists(Rapport()));
  EXPECT_TRUE(getoond.empty());
}

TEST_F(NumeriekeUitvoer2DTest, QuickScanNaastHetModelMetZijnNaam) {
  doc.model().SpanningsBerekening2D = true;
  NumeriekeUitvoerVenster* w = Open();
  auto* scan = kvtest::Kind<QPushButton>(w, "BitBtn4");
  ASSERT_TRUE(scan->isVisible());
  ASSERT_TRUE(scan->isEnabled());
  kvtest::Kind<QCheckBox>(w, "CheckBox4")->setChecked(true);
  Klik(w, "BitBtn4");
  const std::string pad = (map.pad() / "v1.2" / "ligger_UnityQuickScan.OUT").string();
  ASSERT_EQ(getoond, std::vector<std::string>{pad});
  EXPECT_FALSE(std::filesystem::exists(standaard.bestand("UnityQuickScan.OUT")));
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(w, "CheckBox4")->isChecked());  // displacements off
  EXPECT_NE(kvtest::LeesBestand(pad).find(T(4788)), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Rapport()));
}

TEST_F(NumeriekeUitvoer2DTest, BezetBestandWordtGemeldEnNietGetoond) {
  kvtest::SchrijfBestand(Rapport(), "old");
  kvtest::SchrijfBestand((map.pad() / "v1.2" / ".~lock.ligger.kvs#").string(), "");
  NumeriekeUitvoerVenster* w = Open();
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w->Fout);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The file is in use; the data is not saved, give the data file another "
                                        "name.\n" + Rapport());
  EXPECT_EQ(kvtest::LeesBestand(Rapport()), "old");
  EXPECT_TRUE(getoond.empty());
}

// Writer cannot be asked to close its window here: its lock file beside the report stops
// Apply before anything is written, and names the file.
TEST_F(NumeriekeUitvoer2DTest, WriterVensterOpHetRapportGeeft223) {
  instellingen().ExterneEditor = 2;
  kvtest::SchrijfBestand(Rapport(), "old");
  kvtest::SchrijfBestand((map.pad() / "v1.2" / ".~lock.ligger.kvs#").string(), "");
  NumeriekeUitvoerVenster* w = Open();
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w->Fout);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The file is already opened by Open Office Writer (sharing "
                                                      "violation); close Writer first\n" + Rapport()});
  EXPECT_EQ(kvtest::LeesBestand(Rapport()), "old");
  EXPECT_TRUE(getoond.empty());
}

TEST_F(NumeriekeUitvoer2DTest, VoorbeeldInDeStandaardmap) {
  doc.sessie().Voorbeeld = true;
  NumeriekeUitvoerVenster* w = Open();
  EXPECT_EQ(w->RapportPad(), standaard.bestand(T(1624)));
  EXPECT_EQ(w->QuickScanPad(), standaard.bestand("UnityQuickScan.OUT"));
  // An example file with a name of its own keeps it, as its report does.
  doc.sessie().VoorbeeldNaam = "IndustrialWorkshop";
  EXPECT_EQ(w->RapportPad(), standaard.bestand("IndustrialWorkshop.KVS"));
  EXPECT_EQ(w->QuickScanPad(), standaard.bestand("IndustrialWorkshop_UnityQuickScan.OUT"));
}

}  // namespace
}  // namespace numeriekeuitvoer2d_test
