// The numeric-output window: its defaults for the model, Apply writing the 3D report next
// to the model and showing it, and the refusals (nothing chosen, a wrong range, a count of
// sections that cannot be read, no results, a plane frame without its writer), each with
// its exact text and nothing written.
#include "results3d/ui/numeriekeuitvoervenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/notitiewachter.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

class Form54Test : public ::testing::Test {
 protected:
  // The window's document: a model and session of its own, which the writers read.
  InvoerDocument doc;
  void SetUp() override {
    instellingen().TaalOffset = 20000;
    instellingen().GeluidBoodschap = false;
    instellingen().RTFUitvoer = false;
    instellingen().UitvoerEmachtFormaat = false;
    instellingen().Vensters.NumeriekVerplaatsingenUitvoeren = false;
    ModelBouwer3D b(2);
    b.Knoop(0, 0, 0);
    b.Knoop(6, 0, 0);
    b.Knoop(6, 0, 4);
    b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.Staaf(2, 3, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.Inklemming(1);
    b.Inklemming(3);
    b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -10});
    b.KnoopLast(2, 2, {0, 5, 0, 0, 0, 0});
    b.Combinatie({1, 2}, {1.35, 1.5});
    b.m.StatischeBerekening3D = true;
    MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
    doc.model() = b.m;
    auto r = std::make_shared<Resultaten3D>();
    ASSERT_TRUE(BerekenConstructie3D(doc.model(), RekenOpties{}, shell, *r));
    resultaten = r;
    doc.sessie().Voorbeeld = false;
    doc.sessie().Databestand = map.bestand("job.k3i");
    werkblad.show();
  }
  void TearDown() override {
    werkblad.closeAllSubWindows();
    QApplication::processEvents();
  }
  NumeriekeUitvoerVenster* Open() {
    NumeriekeUitvoerVenster::Omgeving o;
    o.shell = &shell;
    o.resultaten3D = [this] { return resultaten; };
    o.aardbeving3D = [this] { return aardbeving; };
    o.toonRapport = [this](const std::string& pad) { getoond.push_back(pad); };
    return NumeriekeUitvoerVenster::Open(doc, o, &werkblad);
  }
  void Apply(NumeriekeUitvoerVenster* w) { QTest::mouseClick(kvtest::Kind<QPushButton>(w, "BitBtn1"), Qt::LeftButton); }

  OpnameShell shell;
  QMdiArea werkblad;
  kvtest::TijdelijkeMap map;
  std::shared_ptr<const Resultaten3D> resultaten;
  std::shared_ptr<const AardbevingResultaten> aardbeving;
  std::vector<std::string> getoond;
};

// A window open while the model changes (a bar divided in two, a combination added) offers
// the new counts: the whole ranges follow, a range the user typed stays as typed.
TEST_F(Form54Test, OpenVensterVolgtDeAantallenVanHetModel) {
  NumeriekeUitvoerVenster* w = Open();
  ASSERT_NE(w, nullptr);
  auto* staven = kvtest::Kind<QLineEdit>(w, "Edit3");
  auto* basis = kvtest::Kind<QLineEdit>(w, "Edit5");
  auto* combinaties = kvtest::Kind<QLineEdit>(w, "Edit6");
  ASSERT_EQ(staven->text().toStdString(), "1-2");
  basis->setText("2");
  Model& m = doc.model();
  m.AantalStaven = 3;
  m.AantalCombinaties = 2;
  MaakTabellenOpMaat(m);
  doc.MeldModelGewijzigd();
  EXPECT_EQ(staven->text().toStdString(), "1-3");
  // The largest number beside a field, on its panel.
  const auto grens = [](QLineEdit* veld) {
    for (QLabel* l : veld->parentWidget()->findChildren<QLabel*>())
      if (l->text().startsWith("<= ")) return l->text().toStdString();
    return std::string();
  };
  EXPECT_EQ(grens(staven), "<= 3");
  EXPECT_EQ(combinaties->text().toStdString(), "1-2");
  EXPECT_EQ(grens(combinaties), "<= 2");
  EXPECT_EQ(basis->text().toStdString(), "2");
}

TEST_F(Form54Test, StandaardKeuzesVoorHetModel) {
  NumeriekeUitvoerVenster* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), T(1625));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit3")->text().toStdString(), "1-2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit5")->text().toStdString(), "1-2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit6")->text().toStdString(), "1");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text().toStdString(), "10");
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "LabelSneden")->text().toStdString(), "(<= 200)");
  EXPECT_TRUE(kvtest::Kind<QCheckBox>(w, "CheckBox1")->isChecked());
  EXPECT_TRUE(kvtest::Kind<QCheckBox>(w, "CheckBox3")->isChecked());
  EXPECT_TRUE(kvtest::Kind<QCheckBox>(w, "CheckBox2")->isEnabled());   // two base cases: envelopes possible
  EXPECT_FALSE(kvtest::Kind<QPushButton>(w, "BitBtn4")->isVisibleTo(w));  // no stresses: no quick scan
  EXPECT_FALSE(kvtest::Kind<QWidget>(w, "PanelWelving")->isVisibleTo(w));  // no bar with warping
  // The window opens at least at its size hint.
  const QWidget* sub = w->parentWidget();
  EXPECT_GE(sub->width(), sub->sizeHint().width());
  EXPECT_GE(sub->height(), sub->sizeHint().height());
}

TEST_F(Form54Test, ApplySchrijftHetRapportNaastHetModelEnToontHet) {
  NumeriekeUitvoerVenster* w = Open();
  kvtest::Kind<QLineEdit>(w, "Edit3")->setText("2");
  kvtest::NotitieWachter wachter;
  Apply(w);
  const std::string pad = map.bestand("job.kvs");
  ASSERT_EQ(getoond, std::vector<std::string>{pad});
  // The information notice over the window names each case as it is written, and closes
  // before the report is shown.
  ASSERT_EQ(wachter.notities.size(), 1u);
  EXPECT_EQ(wachter.notities[0].eigenaar, w);
  EXPECT_EQ(wachter.notities[0].regels,
            (std::vector<std::string>{T(1623), "Base load case no.: 1",
                "Base load case no.: 2", "Load COMBINATION no.: 1"}));
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  EXPECT_TRUE(shell.Berichten().empty());
  const std::string tekst = kvtest::LeesBestand(pad);
  EXPECT_NE(tekst.find("Base load case no.: 1"), std::string::npos);
  EXPECT_NE(tekst.find("Base load case no.: 2"), std::string::npos);
  EXPECT_NE(tekst.find("Load COMBINATION no.: 1"), std::string::npos);
  EXPECT_NE(tekst.find("    in relation to node: 2"), std::string::npos);   // bar 2 only
  EXPECT_EQ(tekst.find("    in relation to node: 1"), std::string::npos);
  EXPECT_FALSE(w->Fout);
}

TEST_F(Form54Test, SnedenBovenDeGrensWordenDeGrens) {
  // "500" without displacements: the field shows 200 and every division point is printed.
  NumeriekeUitvoerVenster* w = Open();
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("500");
  kvtest::Kind<QCheckBox>(w, "CheckBox3")->setChecked(false);
  kvtest::Kind<QLineEdit>(w, "Edit5")->setText("1");
  kvtest::Kind<QLineEdit>(w, "Edit3")->setText("1");
  Apply(w);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text().toStdString(), "200");
  EXPECT_EQ(w->LaatsteKeuzes.AantalSneden, 200);
  const std::string tekst = kvtest::LeesBestand(map.bestand("job.kvs"));
  EXPECT_NE(tekst.find("      6.000"), std::string::npos);
  EXPECT_NE(tekst.find("      0.030"), std::string::npos);  // point 1 of 200 on a 6 m bar
}

TEST_F(Form54Test, VerplaatsingenVerhogenDeGrensZonderWaarschuwing) {
  // The displacements along a bar come from its deflection line, exact between the nodes
  // (the report's test against the beam tables): no warning that they are less accurate.
  NumeriekeUitvoerVenster* w = Open();
  kvtest::Kind<QCheckBox>(w, "CheckBox4")->click();
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "LabelSneden")->text().toStdString(), "(<= 400)");
  EXPECT_TRUE(instellingen().Vensters.NumeriekVerplaatsingenUitvoeren);
}

TEST_F(Form54Test, WeigeringenSchrijvenNiets) {
  struct Geval {
    const char* naam;
    std::function<void(NumeriekeUitvoerVenster*)> zet;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"niets gekozen",
       [](NumeriekeUitvoerVenster* w) {
         kvtest::Kind<QCheckBox>(w, "CheckBox1")->setChecked(false);
         kvtest::Kind<QCheckBox>(w, "CheckBox3")->setChecked(false);
       },
       T(1622)},
      {"staaf buiten het model",
       [](NumeriekeUitvoerVenster* w) { kvtest::Kind<QLineEdit>(w, "Edit3")->setText("1-5"); },
       "At the input of the generated quantities one of these has a number larger than the number of present "
       "quantities <= 2"},
      {"geval buiten het model", [](NumeriekeUitvoerVenster* w) { kvtest::Kind<QLineEdit>(w, "Edit5")->setText("3"); },
       "At the input of the generated quantities one of these has a number larger than the number of present "
       "quantities <= 2"},
      {"geen aantal sneden", [](NumeriekeUitvoerVenster* w) { kvtest::Kind<QLineEdit>(w, "Edit1")->setText(""); },
       "Enter the number of sections per beam (Number of sections:)."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    NumeriekeUitvoerVenster* w = Open();
    g.zet(w);
    Apply(w);
    EXPECT_TRUE(w->Fout);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, g.melding);
    EXPECT_FALSE(std::filesystem::exists(map.bestand("job.kvs")));
    EXPECT_TRUE(getoond.empty());
  }
}

TEST_F(Form54Test, ZonderResultatenGeenRapport) {
  resultaten = nullptr;
  NumeriekeUitvoerVenster* w = Open();
  Apply(w);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "There are no results of a static calculation of this model in memory; start the calculation first.");
  EXPECT_FALSE(std::filesystem::exists(map.bestand("job.kvs")));
}

TEST_F(Form54Test, VlakRaamwerkZonderSchrijverOpentNiet) {
  doc.model().ProgrammaModus = "Kalvo2D";
  EXPECT_EQ(Open(), nullptr);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The numeric report of plane frames is not available in this version of the program.");
  EXPECT_EQ(OpenVenster<NumeriekeUitvoerVenster>(), nullptr);
}

TEST_F(Form54Test, VoorbeeldSchrijftExampleKvsInDeStandaardmap) {
  doc.sessie().Voorbeeld = true;
  instellingen().DefaultDirectory = map.pad().string();
  NumeriekeUitvoerVenster* w = Open();
  EXPECT_EQ(w->RapportPad(), map.bestand(T(1624)));
}

TEST_F(Form54Test, QuickScanKnopAlleenMetSpanningenZonderWapening) {
  struct Geval {
    const char* naam;
    bool spanningen, wapening, zichtbaar;
  };
  for (const Geval& g : {Geval{"stresses", true, false, true}, Geval{"no stresses", false, false, false},
                         Geval{"reinforcement", true, true, false}}) {
    SCOPED_TRACE(g.naam);
    doc.model().SpanningsBerekening3D = g.spanningen;
    doc.model().Wapening3DAanwezig = g.wapening;
    NumeriekeUitvoerVenster* w = Open();
    EXPECT_EQ(kvtest::Kind<QPushButton>(w, "BitBtn4")->isVisibleTo(w), g.zichtbaar);
    w->SluitenClick();
    QApplication::processEvents();
  }
}

TEST_F(Form54Test, InstabiliteitsKnopAlleenNaEenKnikBerekening) {
  // Without factors, with an unfinished set, and with a finished one.
  auto klaar = std::make_shared<AlgemeneMethode>();
  klaar->AlfaCr = {4.2, -1};
  klaar->AlphaCrBerekend = true;
  auto half = std::make_shared<AlgemeneMethode>(*klaar);
  half->AlphaCrBerekend = false;
  const std::shared_ptr<const AlgemeneMethode> gevallen[3] = {nullptr, half, klaar};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    NumeriekeUitvoerVenster::Omgeving o;
    o.shell = &shell;
    o.resultaten3D = [this] { return resultaten; };
    o.aardbeving3D = [this] { return aardbeving; };
    o.knikFactoren3D = [&] { return gevallen[i]; };
    std::shared_ptr<const AlgemeneMethode> getoondeKnik;
    o.toonKnikvormen = [&](std::shared_ptr<const AlgemeneMethode> k) { getoondeKnik = k; };
    NumeriekeUitvoerVenster* w = NumeriekeUitvoerVenster::Open(doc, o, &werkblad);
    auto* knop = kvtest::Kind<QPushButton>(w, "BitBtn5");
    EXPECT_EQ(knop->isVisibleTo(w), i == 2);
    EXPECT_EQ(knop->text().toStdString(), T(5200));
    if (i == 2) {
      doc.sessie().Uitvoer3DPlotten = false;
      QTest::mouseClick(knop, Qt::LeftButton);
      EXPECT_EQ(getoondeKnik, klaar);
      EXPECT_TRUE(doc.sessie().Uitvoer3DPlotten);
    }
    w->SluitenClick();
    QApplication::processEvents();
  }
}

TEST_F(Form54Test, QuickScanSchrijftDeSamenvattingEnToontDie) {
  // Elastic check with limits ±100 N/mm² and W = 1e-3 m³: the summary lists both bars,
  // in the order chosen, with the base case or combination of their largest unity check.
  Model& m = doc.model();
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = true;
  m.StEig.WeerstandsMom3D = {{1e-3, 1e-3, 1e-3, 1e-3, 0}, {1e-3, 1e-3, 1e-3, 1e-3, 0}};
  m.StEig.MaxMinSpanningen3D = {{100, -100}, {100, -100}};
  instellingen().DefaultDirectory = map.pad().string();
  NumeriekeUitvoerVenster* w = Open();
  kvtest::Kind<QCheckBox>(w, "CheckBox4")->setChecked(true);  // displacements: left out by the scan
  kvtest::Kind<QLineEdit>(w, "Edit3")->setText("2,1");
  QTest::mouseClick(kvtest::Kind<QPushButton>(w, "BitBtn4"), Qt::LeftButton);
  const std::string pad = w->QuickScanPad();
  ASSERT_EQ(getoond, std::vector<std::string>{pad});
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(w, "CheckBox4")->isChecked());
  const std::string tekst = kvtest::LeesBestand(pad);
  EXPECT_NE(tekst.find(T(4789)), std::string::npos);
  const std::size_t staaf2 = tekst.find("   2           "), staaf1 = tekst.find("   1           ");
  ASSERT_NE(staaf2, std::string::npos);
  ASSERT_NE(staaf1, std::string::npos);
  EXPECT_LT(staaf2, staaf1);
  EXPECT_NE(tekst.find(T(5222)), std::string::npos);
}

TEST_F(Form54Test, AardbevingsgevalKiesbaarMetZijnResultaten) {
  // Earthquake loading on: with its results in memory the earthquake case 3 may be chosen
  // (label 4622 with its number) and is written with its lines; without them only the
  // entered cases.
  doc.model().Aardbeving.Ingeschakeld = true;
  doc.model().Aardbeving.Belastinggeval = 3;
  {
    NumeriekeUitvoerVenster* w = Open();
    EXPECT_EQ(w->Plus1, 0);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit5")->text().toStdString(), "1-2");
    w->SluitenClick();
    QApplication::processEvents();
  }
  auto a = std::make_shared<AardbevingResultaten>();
  a->AantalStaven = 2;
  a->StaafKrCQC_SRSS = {{3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}};
  aardbeving = a;
  NumeriekeUitvoerVenster* w = Open();
  EXPECT_EQ(w->Plus1, 1);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit5")->text().toStdString(), "1-3");
  EXPECT_TRUE(kvtest::Kind<QLabel>(w, "LabelEffect1")->isVisibleTo(w));
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "LabelEffect1")->text().toStdString(),
      "Earthquake implemented in extra BASE load no.: 3");
  kvtest::Kind<QLineEdit>(w, "Edit5")->setText("3");
  kvtest::Kind<QCheckBox>(w, "CheckBox3")->setChecked(false);
  Apply(w);
  ASSERT_FALSE(w->Fout);
  const std::string tekst = kvtest::LeesBestand(map.bestand("job.kvs"));
  EXPECT_NE(tekst.find("Base load case no.: 3"), std::string::npos);
  EXPECT_NE(tekst.find(T(4633)), std::string::npos);
  EXPECT_FALSE(kvtest::Kind<QLabel>(w, "LabelGeduld")->isVisibleTo(w));  // hidden again at the end
  w->SluitenClick();
  QApplication::processEvents();
  // With reinforcement data no envelopes while earthquake loading is on.
  doc.model().Wapening3DAanwezig = true;
  instellingen().Vensters.NumeriekOmhullendeBasisUitvoeren = true;
  w = Open();
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(w, "CheckBox2")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(w, "CheckBox2")->isEnabled());
  kvtest::Kind<QCheckBox>(w, "CheckBox1")->click();
  kvtest::Kind<QCheckBox>(w, "CheckBox1")->click();
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(w, "CheckBox2")->isEnabled());
  instellingen().Vensters.NumeriekOmhullendeBasisUitvoeren = false;
}

TEST_F(Form54Test, OmhullendenVolgenInHetzelfdeDocument) {
  // Envelopes over both base cases: the per-case part, then the envelope tables, closed
  // once at the end.
  instellingen().RTFUitvoer = true;
  NumeriekeUitvoerVenster* w = Open();
  kvtest::Kind<QCheckBox>(w, "CheckBox2")->click();
  ASSERT_TRUE(kvtest::Kind<QWidget>(w, "PanelOmhullendeBasis")->isVisibleTo(w));
  kvtest::Kind<QCheckBox>(w, "CheckBox3")->click();  // no combinations
  Apply(w);
  ASSERT_FALSE(w->Fout);
  EXPECT_TRUE(w->LaatsteKeuzes.OmhullendeBasisUitvoeren);
  const std::string tekst = kvtest::LeesBestand(map.bestand("job.kvs"));
  const std::size_t geval = tekst.find("Base load case no.: 2"), omhullende = tekst.find(T(3317));
  ASSERT_NE(geval, std::string::npos);
  ASSERT_NE(omhullende, std::string::npos);
  EXPECT_LT(geval, omhullende);
  const std::string slot = "\\par }\r\n";
  EXPECT_EQ(tekst.find(slot), tekst.size() - slot.size());
  instellingen().Vensters.NumeriekOmhullendeBasisUitvoeren = false;
}

}  // namespace
