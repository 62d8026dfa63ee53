/*
 * Drives the window that gathers input findings. The first MeldingInvoerFout creates it, later
 * calls add numbered lines to the same window, and closing it ends that numbering. The tests reach
 * the window through OpenVenster and its controls by object name, while a recording shell keeps
 * the sounds for comparison. The settings and the open window are shared by the process, so the
 * fixture resets the first and removes the second around each test.
 */
#include "checks/ui/invoerfoutvenster.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/ontwerphoogte.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtshell.h"

namespace {

class InvoerFoutVensterTest : public ::testing::Test {
 protected:
  // Tests below switch off the sound and change the scale in the shared settings, so each test
  // starts from the defaults, with its settings file in the temporary folder.
  void SetUp() override {
    SetSettingsFile(map.bestand("instel.ini"));
    instellingen() = Instellingen{};
  }
  // A test that closed the window itself leaves OpenVenster null, and deleting null does nothing.
  // The fixture's members are destroyed after this, so the shell and the temporary folder still
  // exist while the window goes.
  void TearDown() override {
    delete OpenVenster<InvoerFoutVenster>();
    QApplication::processEvents();
    SetSettingsFile("");
  }
  // Splits on real line breaks only: a finding that the list wraps on screen is still one entry.
  static QStringList Regels() {
    return kvtest::Kind<QPlainTextEdit>(OpenVenster<InvoerFoutVenster>(), "Memo1")->toPlainText().split('\n');
  }
  // Qt destroys an object given to deleteLater only when its DeferredDelete event is handled,
  // which processEvents outside an event loop does not do. Hence the event is sent explicitly
  // here.
  static void Sluit() {
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<InvoerFoutVenster>(), "BitBtn1"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  kvtest::TijdelijkeMap map;
  // As at start-up: the design height is the screen's, so windows keep their size.
  kvtest::OntwerpHoogte ontwerp{QGuiApplication::primaryScreen()->geometry().height()};
  OpnameShell shell;
};

// Without a parent area the window stands on its own. The sounds are compared in order: first the
// exclamation, then the asterisk.
TEST_F(InvoerFoutVensterTest, EersteMeldingMaaktVensterEnPieptTweemaal) {
  ASSERT_EQ(OpenVenster<InvoerFoutVenster>(), nullptr);
  InvoerFoutVenster::MeldingInvoerFout("Node 3 is not connected", shell, nullptr);
  ASSERT_NE(OpenVenster<InvoerFoutVenster>(), nullptr);
  EXPECT_TRUE(OpenVenster<InvoerFoutVenster>()->isVisible());
  EXPECT_EQ(Regels(), QStringList{"1: Node 3 is not connected"});
  EXPECT_EQ(shell.Geluiden(), (std::vector<Geluid>{Geluid::Uitroep, Geluid::Sterretje}));
  EXPECT_EQ(OpenVenster<InvoerFoutVenster>()->windowTitle(), "Something has been entered wrongly !!!");
  EXPECT_EQ(kvtest::Kind<QLabel>(OpenVenster<InvoerFoutVenster>(), "Label1")->text(), "Error and warning information:");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(OpenVenster<InvoerFoutVenster>(), "BitBtn1")->text(), "&Close");
}

TEST_F(InvoerFoutVensterTest, ZonderWaarschuwingsgeluidGeenGeluid) {
  instellingen().GeluidBoodschap = false;
  InvoerFoutVenster::MeldingInvoerFout("x", shell, nullptr);
  EXPECT_TRUE(shell.Geluiden().empty());
}

TEST_F(InvoerFoutVensterTest, NummeringLooptDoorTotHetVensterDichtGaat) {
  for (const char* t : {"a", "b", "c"}) InvoerFoutVenster::MeldingInvoerFout(t, shell, nullptr);
  EXPECT_EQ(Regels(), (QStringList{"1: a", "2: b", "3: c"}));
  // A later run of the checks while the window is still open goes on numbering.
  InvoerFoutVenster::MeldingInvoerFout("d", shell, nullptr);
  EXPECT_EQ(Regels().last(), "4: d");
  EXPECT_EQ(OpenVenster<InvoerFoutVenster>()->AantalInvoerMeldingen(), 4);
  EXPECT_EQ(shell.Geluiden().size(), 2u);  // only the creation sounds

  // The count goes with the window, so the next finding is number 1 again, not 5.
  Sluit();
  EXPECT_EQ(OpenVenster<InvoerFoutVenster>(), nullptr);
  InvoerFoutVenster::MeldingInvoerFout("e", shell, nullptr);
  EXPECT_EQ(Regels(), QStringList{"1: e"});
}

TEST_F(InvoerFoutVensterTest, KindVenstervanHetWerkbladEnVindbaarVoorDeStartopdracht) {
  QMdiArea werkblad;
  werkblad.resize(1200, 600);
  werkblad.show();
  QtShell qt;
  // The hook refers to the shell and the area by reference; both are declared before qt and so
  // outlive it.
  qt.invoerFoutHaak = [&](const std::string& t) { InvoerFoutVenster::MeldingInvoerFout(t, shell, &werkblad); };
  EXPECT_FALSE(qt.VensterOpen("TForm116"));
  qt.InvoerFout("Bar 2 has no length");
  ASSERT_EQ(werkblad.subWindowList().size(), 1);
  EXPECT_EQ(werkblad.subWindowList()[0]->widget(), OpenVenster<InvoerFoutVenster>());
  EXPECT_TRUE(qt.VensterOpen("TForm116"));
  Sluit();
  QApplication::processEvents();
  EXPECT_TRUE(werkblad.subWindowList().empty());
  EXPECT_FALSE(qt.VensterOpen("TForm116"));
}

TEST_F(InvoerFoutVensterTest, LijstEnKnopVolgenDeVenstergrootte) {
  InvoerFoutVenster::MeldingInvoerFout("x", shell, nullptr);
  InvoerFoutVenster& w = *OpenVenster<InvoerFoutVenster>();
  // Opened on the screen: at most as wide as the screen, the list filling it.
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->pos(), QPoint(5, 31));
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->width(), w.width() - 9);
  // At scale 1 the margins are fixed: the list is 1001 - 9 = 992 wide and 343 - 65 = 278 high, and
  // the button starts at 1001 - 112 = 889 and 343 - 28 = 315.
  w.resize(1001, 343);
  QApplication::processEvents();
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->width(), 992);
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->height(), 278);
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->pos(), QPoint(889, 315));
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Image5")->pos(), QPoint(981, 326));

  // A chosen scale of 125 %: the margins grow with it.
  instellingen().AutomatischeSchermVerhouding = false;
  instellingen().SchermHoogteVerhouding = OntwerpSchermHoogteForms() * 5 / 4;
  // The size must differ from the one before: the resize makes the window lay itself out with the
  // new scale.
  w.resize(1000, 400);
  QApplication::processEvents();
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->width(), 1000 - 11);   // 9 × 1.25 = 11.25
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->x(), 1000 - 140);    // 112 × 1.25
}

TEST_F(InvoerFoutVensterTest, OpgeslagenPositieBuitenHetSchermWordtGenegeerd) {
  // A place from a larger screen of before: the window opens wholly on this screen.
  SchrijfVensterPositie("Form116", 100000, 100000, 901, 243);
  InvoerFoutVenster::MeldingInvoerFout("x", shell, nullptr);
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  // The frame is compared, not just the contents, so the title bar must lie on the screen too.
  EXPECT_TRUE(scherm.contains(OpenVenster<InvoerFoutVenster>()->frameGeometry()));
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(OpenVenster<InvoerFoutVenster>(), "BitBtn1")->isVisible());
}

// A finding longer than the list is wide (the refusal of a point load on a bedded bar) wraps
// at the list's edge and reads whole without scrolling sideways.
TEST_F(InvoerFoutVensterTest, LangeMeldingBreektAfAanDeRandVanDeLijst) {
  const std::string melding = "For base load case no. 1 and beam no. 1" + TResourceLocalizer::Tekst(20000, 1566);
  InvoerFoutVenster::MeldingInvoerFout(melding, shell, nullptr);
  auto* lijst = kvtest::Kind<QPlainTextEdit>(OpenVenster<InvoerFoutVenster>(), "Memo1");
  QApplication::processEvents();
  // Guards the test itself: a text that fitted on one line would pass the scrollbar check without
  // any wrapping.
  ASSERT_GT(lijst->fontMetrics().horizontalAdvance(QString::fromStdString(melding)), lijst->viewport()->width());
  EXPECT_EQ(lijst->horizontalScrollBar()->maximum(), 0);
  // The line count of the block's layout is that of the lines on screen, while Regels still sees
  // one finding.
  EXPECT_GT(lijst->document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_EQ(Regels(), QStringList{QString::fromStdString("1: " + melding)});
}

}  // namespace
