/*
 * Drives the units window through its own buttons and checks what each choice does to the model,
 * the global settings, the settings file and the boxes shown. The fixture gives each test a
 * one-node model in units {1, 1} and a recording shell, and the window works on that same
 * document. Answers are given to the shell before OK is clicked, because the question comes up
 * while the click is handled. Windows are deleted through posted events, which a test must flush
 * itself before it can see one gone.
 */
#include "windows/ui/eenhedenvenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/ontwerphoogte.h"
#include "support/testhulp.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace {

class EenhedenVensterTest : public ::testing::Test {
 protected:
  // The settings are global, so each test points them at its own temporary file and resets them
  // before setting up the model. The single node at (3, 4) shows whether a conversion ran: its
  // first coordinate either stays 3 or is scaled.
  void SetUp() override {
    SetSettingsFile(map.bestand("instel.ini"));
    instellingen() = Instellingen{};
    Model& m = doc.model();
    m.AantalKnopen = 1;
    m.KnoopCoordinaten = {{3, 4}};
    m.Eenheden = {1, 1};
  }
  void TearDown() override {
    // No event loop runs here, so pending window deletions are carried out by hand, while the
    // document and shell the windows were given still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  kvtest::TijdelijkeMap map;
  InvoerDocument doc;
  OpnameShell shell;
};

TEST_F(EenhedenVensterTest, ToontDeEenhedenVanHetModel) {
  // The first number picks the system, 1 for the SI panel; the second counts the choices from 1,
  // so 4 shows as item index 3.
  doc.model().Eenheden = {1, 4};
  auto* w = new EenhedenVenster(doc, shell);
  EXPECT_EQ(OpenVenster<EenhedenVenster>(), w);
  EXPECT_EQ(w->windowTitle(), "Choice of units");
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "RadioButton1")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QFrame>(w, "Panel2")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QFrame>(w, "Panel3")->isHidden());
  EXPECT_EQ(EenhedenVenster::ItemIndex(kvtest::Kind<QGroupBox>(w, "RadioGroup1")), 3);
  EXPECT_EQ(EenhedenVenster::ItemIndex(kvtest::Kind<QGroupBox>(w, "RadioGroup2")), 0);
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label4")->text(), "Stresses always in [N/mm2]");
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label5")->text(), "Specific mass always in [lb/in3]");
  EXPECT_TRUE(
      kvtest::Kind<QGroupBox>(w, "RadioGroup1")->findChildren<QRadioButton*>()[1]->text().endsWith(" [kN] [mm]"));
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<EenhedenVenster>(), nullptr);
}

TEST_F(EenhedenVensterTest, OKMetJaRekentHetModelOm) {
  auto* w = new EenhedenVenster(doc, shell);
  // Counts the signal, so that a conversion announced twice would fail as well as one not
  // announced.
  int aangepast = 0;
  QObject::connect(w, &EenhedenVenster::EenhedenAangepast, [&] { ++aangepast; });
  // Item index 1 is stored as unit choice 2, which gives {1, 2}; going from m to mm turns the
  // coordinate 3 into 3000.
  EenhedenVenster::ZetItemIndex(kvtest::Kind<QGroupBox>(w, "RadioGroup1"), 1);  // kN, mm
  shell.Antwoord(BoxAntwoord::Ja);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(doc.model().KnoopCoordinaten[0][0], 3000.0);
  EXPECT_EQ(doc.model().Eenheden, (TEenheden{1, 2}));
  EXPECT_EQ(instellingen().Eenheden, (TEenheden{1, 2}));
  EXPECT_EQ(aangepast, 1);
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "Do the entered values have to be converted from one system of units into the other "
            "system of units?");
  EXPECT_EQ(shell.Berichten()[1].tekst, "The conversions have been made.");
  // Read back into a fresh object, so the choice must have reached the settings file and not just
  // the global settings.
  Instellingen opgeslagen;
  LeesEenheden(opgeslagen, shell);
  EXPECT_EQ(opgeslagen.Eenheden, (TEenheden{1, 2}));
}

TEST_F(EenhedenVensterTest, OKMetNeeBewaartKeuzeZonderOmrekenen) {
  auto* w = new EenhedenVenster(doc, shell);
  EenhedenVenster::ZetItemIndex(kvtest::Kind<QGroupBox>(w, "RadioGroup1"), 2);  // N, m
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  // After No the number stays 3 while the units become {1, 3}, so the same figure now counts in
  // the new units. The question is the only box.
  EXPECT_EQ(doc.model().KnoopCoordinaten[0][0], 3.0);
  EXPECT_EQ(doc.model().Eenheden, (TEenheden{1, 3}));
  EXPECT_EQ(shell.Berichten().size(), 1u);
}

TEST_F(EenhedenVensterTest, NaarImperiaalWordtGeweigerd) {
  auto* w = new EenhedenVenster(doc, shell);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "RadioButton2"), Qt::LeftButton);
  EXPECT_TRUE(kvtest::Kind<QFrame>(w, "Panel2")->isHidden());
  EXPECT_FALSE(kvtest::Kind<QFrame>(w, "Panel3")->isHidden());
  EenhedenVenster::ZetItemIndex(kvtest::Kind<QGroupBox>(w, "RadioGroup2"), 1);  // lb, ft
  shell.Antwoord(BoxAntwoord::Ja);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  // Even with Yes answered the coordinate is untouched: the warning takes the place of the
  // conversion.
  EXPECT_EQ(doc.model().KnoopCoordinaten[0][0], 3.0);
  EXPECT_EQ(doc.model().Eenheden, (TEenheden{0, 2}));  // the choice itself stays
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[1].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(shell.Berichten()[1].tekst,
            "Conversions between SI-metrical units and US-customary/British Imperial units is not possible.");
}

TEST_F(EenhedenVensterTest, ZelfdeKeuzeVraagtNietsEnAnnulerenLaatAllesStaan) {
  auto* w = new EenhedenVenster(doc, shell);
  // OK with the units still at {1, 1} finds nothing changed, so no question is asked.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(shell.Berichten().empty());

  auto* v = new EenhedenVenster(doc, shell);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "RadioButton2"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(doc.model().Eenheden, (TEenheden{1, 1}));
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(EenhedenVensterTest, WisselenTussenDeStelselsLaatDeMaatStaan) {
  // The window takes the size of the system shown: it does not grow at every toggle, and
  // the hidden system leaves no empty room. (As at start-up, the design height is the
  // screen's: fonts are not scaled.)
  const kvtest::OntwerpHoogte ontwerp(QGuiApplication::primaryScreen()->geometry().height());
  auto* w = new EenhedenVenster(doc, shell);
  w->show();
  // The layout settles through posted events, so the size is read only after these are handled,
  // here and after each toggle.
  QApplication::processEvents();
  const QSize si = w->size();
  EXPECT_GE(si.height(), w->sizeHint().height());
  kvtest::Kind<QAbstractButton>(w, "RadioButton2")->click();
  QApplication::processEvents();
  const QSize imperiaal = w->size();
  EXPECT_LT(imperiaal.height(), si.height());  // two pairs instead of four
  for (int i = 0; i < 3; ++i) {
    kvtest::Kind<QAbstractButton>(w, "RadioButton1")->click();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), si);
    kvtest::Kind<QAbstractButton>(w, "RadioButton2")->click();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), imperiaal);
  }
  w->close();
}

}  // namespace
