/*
 * Drives the report editor's picture buttons by clicking them and then inspects the pictures in
 * the RichEdit1 document. Three seams feed the editor: figuurGegevens says which load cases and
 * results exist, the global FiguurHaak draws the bitmaps, and OpnameShell collects the messages. A
 * click leads from the report data through the drawing hook to an image in the text, so most tests
 * look at both ends: the requests in gevraagd and the places and sizes from Afbeeldingen. The hook
 * and the settings are global, so the fixture sets them before the editor is made and puts the
 * hook back afterwards.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "core/schaling.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "report/ui/rapporteditor.h"
#include "report/ui/rapportfiguurhaak.h"
#include "report/ui/rtfqt.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "windows/ui/invoerdocument.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapporteditorfiguren_test {

namespace {

// The position counts characters in the whole document, so it can go straight into findBlock. The
// sizes are those the text shows, which can be smaller than the pixel size of the bitmap.
struct Afbeelding {
  int positie;
  int breedte, hoogte;
};

/// The pictures of a document with their places and shown sizes.
std::vector<Afbeelding> Afbeeldingen(const QTextDocument& doc) {
  std::vector<Afbeelding> uit;
  // Goes through the document in text order, so entry 0 is the picture nearest the top, whichever
  // was put in first.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isImageFormat()) continue;
      const QTextImageFormat im = f.charFormat().toImageFormat();
      // A picture takes one character in the text, and neighbouring pictures of the same format
      // can share one fragment. Counting per character keeps two equal pictures side by side from
      // being taken for one.
      for (int i = 0; i < f.length(); ++i)
        uit.push_back({f.position() + i, static_cast<int>(im.width()), static_cast<int>(im.height())});
    }
  return uit;
}

// The headings agree with the data in SetUp: bar loads in case 1 and nodal loads in case 2. Each
// load button thus has exactly one place for its picture.
const char* kRapport =
    "Kalvoran 2D\n"
    "**** D A T A   I N P U T   ****\n"
    "Version 1\n"
    "Base load case number 1\n"
    "**** B E A M   L O A D S  ****\n"
    "bar 1\n"
    "Base load case number 2\n"
    "** N O D A L   L O A D S  **\n"
    "node 2\n";

/// An editor after a calculation with a picture seam that draws a plain picture of the
/// asked size and records what it was asked.
class EditorFiguren : public ::testing::Test {
 protected:
  InvoerDocument doc;
  void SetUp() override {
    // Changes of scale are stored at once, so the settings file must be one in the fixture's own
    // folder before the editor is made.
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    instellingen().TaalOffset = 20000;
    instellingen().GeluidBoodschap = false;
    // With this off the shown size is 650 × 460; the PDF test switches it on and then expects 520
    // × 370.
    instellingen().VectorFormatToClipboard = false;
    instellingen().AutomatischeSchermVerhouding = true;
    // A full copy, since the next line takes a reference and every assignment through it changes
    // the one hook the editor uses.
    oudeHaak = FiguurHaak();
    RapportFiguurHaak& h = FiguurHaak();
    h.beschikbaar = [](FiguurSoort, bool) { return true; };
    // Records the request first, then makes a bitmap of size times ratio: 520 × 370 at a ratio of
    // 2 gives 1040 × 740 pixels. The lambda holds this fixture, so it must be out of the global
    // hook before the fixture is gone.
    h.teken = [this](const FiguurOpdracht& o, QSize g, double d) {
      gevraagd.push_back(o);
      QImage b(static_cast<int>(g.width() * d), static_cast<int>(g.height() * d), QImage::Format_RGB32);
      b.fill(QColor(200, 30, 30));
      return b;
    };
    h.grijs = [] { return false; };
    h.aanvullen = nullptr;
    // A test that needs the Options button sets this and calls InstellenFiguurKnoppen again.
    h.opties = nullptr;
    Model& m = doc.model();
    m.ProgrammaModus = "Kalvo2D";
    m.StatischeBerekening = true;
    w = new RapportEditor(doc, shell);
    // Takes the real screen out of the sizes; otherwise the expected widths and heights would
    // depend on the machine that runs the tests.
    w->schermHoogte = [this] { return OntwerpSchermHoogteForms(); };
    // The lists have one entry per base load case and count from 0: staafBelasting[0] is case 1
    // and knoopBelasting[1] is case 2.
    w->figuurGegevens = [] {
      RapportFiguurGegevens g;
      g.basisGevallen = 2;
      g.staafBelasting = {true, false};
      g.knoopBelasting = {false, true};
      return g;
    };
    w->InstellenFiguurKnoppen(true);
    kvtest::Kind<QTextEdit>(w, "RichEdit1")->setPlainText(kRapport);
  }
  void TearDown() override {
    // The tests leave pictures in the text, so it is marked as unchanged before the editor goes.
    kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()->setModified(false);
    // The editor holds references to doc and shell, so it is deleted here, while both members
    // still exist.
    delete w.data();
    // Drops the lambdas that point to this fixture or to locals of the test body, so that no later
    // test can call them.
    FiguurHaak() = oudeHaak;
    SetSettingsFile("");
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  // Becomes null by itself when the editor is deleted, so a test can see whether the editor
  // outlived a close().
  QPointer<RapportEditor> w;
  RapportFiguurHaak oudeHaak;
  // One entry per drawing request, in the order of drawing. A test that replaces the drawer must
  // fill it itself or call the fixture's drawer.
  std::vector<FiguurOpdracht> gevraagd;
};

TEST_F(EditorFiguren, TheGeometryPictureGoesAfterItsHeadingAtTheScaledSize) {
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton5"), Qt::LeftButton);
  const auto a = Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document());
  ASSERT_EQ(a.size(), 1u);
  // A line of its own after the input heading, before the line that followed it.
  const QTextBlock regel = kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()->findBlock(a[0].positie);
  EXPECT_EQ(regel.length(), 2);  // the picture and the paragraph end
  EXPECT_EQ(regel.previous().text(), "**** D A T A   I N P U T   ****");
  EXPECT_EQ(regel.next().text(), "Version 1");
  // A 2D bitmap picture at 100 % on a screen of the design height.
  EXPECT_EQ(a[0].breedte, 650);
  EXPECT_EQ(a[0].hoogte, 460);
  // The button stays usable: at a new scale (stored at once) it puts in a larger picture.
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(w, "SpeedButton5")->isEnabled());
  kvtest::Kind<QLineEdit>(w, "Edit2")->setText("150%");
  EXPECT_EQ(w->SchaalFactorFiguren, 150);
  // The default of 0 tells a stored value from a missing one: if nothing had been written, 0 would
  // come back.
  EXPECT_EQ(LeesWaarde("EditForm", "SchaalFactorFiguren", 0), 150);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton5"), Qt::LeftButton);
  const auto b = Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document());
  ASSERT_EQ(b.size(), 2u);
  // The new picture goes directly after the heading and so before the first one, which makes it
  // entry 0. Its size is 650 × 1.5 = 975 by 460 × 1.5 = 690.
  EXPECT_EQ(b[0].breedte, 975);
  EXPECT_EQ(b[0].hoogte, 690);
}

// The spin button moves in steps of 5 and stops at 5 %, so the scale can't reach zero with it.
// Each change must show in the box as well as in SchaalFactorFiguren.
TEST_F(EditorFiguren, TheScaleBoxAndItsSpinButton) {
  kvtest::Kind<QLineEdit>(w, "Edit2")->setText("10%");
  QTest::mouseClick(w->SpinButton1Down, Qt::LeftButton);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit2")->text(), "5%");
  // Already at the lower end: another press down leaves 5 and doesn't go to 0.
  QTest::mouseClick(w->SpinButton1Down, Qt::LeftButton);
  EXPECT_EQ(w->SchaalFactorFiguren, 5);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit2")->text(), "5%");
  QTest::mouseClick(w->SpinButton1Up, Qt::LeftButton);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit2")->text(), "10%");
  // Text that holds no number puts the scale back to 100, and that value is stored too.
  kvtest::Kind<QLineEdit>(w, "Edit2")->setText("abc");
  EXPECT_EQ(w->SchaalFactorFiguren, 100);
  EXPECT_EQ(LeesWaarde("EditForm", "SchaalFactorFiguren", 0), 100);
}

TEST_F(EditorFiguren, LoadPicturesOnlyForCasesWithLoadsAndTheRowFollows) {
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton4"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton3"), Qt::LeftButton);
  // There are two cases and two buttons but only two requests, since each kind of load occurs in
  // just one case.
  ASSERT_EQ(gevraagd.size(), 2u);
  EXPECT_EQ(gevraagd[0].soort, FiguurSoort::Staafbelasting);
  // The tab counts from 0, so tab 0 belongs to load case 1 and tab 1 below to case 2.
  EXPECT_EQ(gevraagd[0].tab, 0);
  EXPECT_EQ(gevraagd[1].soort, FiguurSoort::Knoopbelasting);
  EXPECT_EQ(gevraagd[1].tab, 1);
  for (const char* knop : {"SpeedButton4", "SpeedButton3", "SpeedButton6"})
    EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, knop)->isEnabled()) << knop;
}

/// The enabled state of every control of the picture row, by name.
std::map<std::string, bool> Rij(const RapportEditor& e) {
  // Also isEnabled of a parent counts here: a control on a disabled panel reads as disabled,
  // whichever way the row was greyed.
  std::map<std::string, bool> uit;
  for (const char* naam : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                           "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12",
                           "SpeedButton13", "SpeedButton14", "BitBtn2", "Edit2", "SpinButton1Up", "SpinButton1Down"}) {
    const QWidget* k = kvtest::Kind<QWidget>(&e, naam);
    uit[k->objectName().toStdString()] = k->isEnabled();
  }
  return uit;
}

// Null when the editor has no progress window. A hidden one is still found, so null after a run
// means that the window is really gone and not just out of sight.
QDialog* Voortgang(const RapportEditor& e) { return e.findChild<QDialog*>("FiguurVoortgang"); }

TEST_F(EditorFiguren, AllPicturesGreyTheRowAndAreOneUndoStep) {
  FiguurHaak().opties = [](InvoerDocument&, QWidget*, Shell&, bool) {};
  // The Options button follows the hook at the moment of this call, so the call has to be repeated
  // after opties is set.
  w->InstellenFiguurKnoppen(true);
  kvtest::Kind<QFrame>(w, "Panel1")->hide();
  const auto voor = Rij(*w);
  ASSERT_TRUE(voor.at("SpeedButton6"));
  ASSERT_TRUE(voor.at("BitBtn2"));
  // While the pictures are drawn the whole row is grey.
  std::vector<std::map<std::string, bool>> tijdens;
  // A copy of the fixture's drawer, taken before the hook is replaced. The wrapper calls it, so
  // the requests still arrive in gevraagd.
  const auto teken = FiguurHaak().teken;
  FiguurHaak().teken = [&](const FiguurOpdracht& o, QSize g, double d) {
    tijdens.push_back(Rij(*w));
    EXPECT_TRUE(w->FigurenBezig());
    return teken(o, g, d);
  };
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton6"), Qt::LeftButton);
  // The geometry, the bar loads of case 1 and the nodal loads of case 2.
  ASSERT_EQ(gevraagd.size(), 3u);
  EXPECT_EQ(Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()).size(), 3u);
  for (const auto& r : tijdens)
    for (const auto& [naam, aan] : r) EXPECT_FALSE(aan) << naam;
  // Done: the row is as it was, Options and all pictures included; the window has gone.
  EXPECT_EQ(Rij(*w), voor);
  EXPECT_FALSE(w->FigurenBezig());
  EXPECT_EQ(Voortgang(*w), nullptr);
  // Each busy cursor that was switched on must be switched off again; a level above 0 would leave
  // the program looking busy.
  EXPECT_EQ(shell.BezigNiveau(), 0);
  EXPECT_EQ(kvtest::Kind<QTextEdit>(w, "RichEdit1")->textCursor().position(), 0);
  // One Ctrl+Z takes all three pictures out again.
  kvtest::Kind<QTextEdit>(w, "RichEdit1")->setFocus();
  QTest::keyClick(kvtest::Kind<QTextEdit>(w, "RichEdit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()).empty());
  // Besides the pictures, the lines made for them must have gone, so the whole text is compared.
  EXPECT_EQ(kvtest::Kind<QTextEdit>(w, "RichEdit1")->toPlainText(), kRapport);
}

TEST_F(EditorFiguren, TheProgressWindowComesAfterOneAndAHalfSecondAndItsCancelStops) {
  // Four pictures: the geometry, the bar loads of case 1, the node loads of cases 2 and 3.
  w->figuurGegevens = [] {
    RapportFiguurGegevens g;
    g.basisGevallen = 3;
    g.staafBelasting = {true, false, false};
    g.knoopBelasting = {false, true, true};
    return g;
  };
  kvtest::Kind<QTextEdit>(w, "RichEdit1")
      ->setPlainText(QString(kRapport) + "Base load case number 3\n** N O D A L   L O A D S  **\nnode 3\n");
  // Kept as the document gives it back, to compare with the text after the undo.
  const QString tekst = kvtest::Kind<QTextEdit>(w, "RichEdit1")->toPlainText();
  kvtest::Kind<QFrame>(w, "Panel1")->hide();
  const auto voor = Rij(*w);
  // Time in milliseconds that only moves when the drawer adds to it, so the test doesn't depend on
  // the speed of the machine.
  long long nu = 0;
  w->figuurKlok = [&] { return nu; };
  const auto teken = FiguurHaak().teken;
  // Whether the progress window was on screen at the start of each picture.
  std::vector<bool> zichtbaar;
  FiguurHaak().teken = [&](const FiguurOpdracht& o, QSize g, double d) {
    QDialog* v = Voortgang(*w);
    zichtbaar.push_back(v && v->isVisible());
    // The current request is added only by the call to teken below, so a size of 2 means that the
    // third picture is being drawn.
    if (gevraagd.size() == 2) {
      // Closing the editor waits for the pictures; Cancel in the progress window stops them.
      w->close();
      QTest::mouseClick(kvtest::Kind<QPushButton>(v, "Annuleren"), Qt::LeftButton);
    }
    // The clock reads 0, 1000 and 2000 at the start of the three pictures. Only the last is past
    // 1500, so the window shows for the first time at the third, which is why Cancel can be
    // clicked there.
    nu += 1000;  // each picture takes a second
    return teken(o, g, d);
  };
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton6"), Qt::LeftButton);
  // The close() in the middle of the run must not have deleted the editor, since the drawing code
  // was still working in it.
  ASSERT_TRUE(w);
  // Not yet after the first second, shown after the second one; the fourth picture was not
  // drawn, the three drawn are in the text.
  EXPECT_EQ(zichtbaar, (std::vector<bool>{false, false, true}));
  // Cancel doesn't break off the picture in progress: the third is finished and placed, and the
  // run ends before the fourth.
  EXPECT_EQ(gevraagd.size(), 3u);
  EXPECT_EQ(Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()).size(), 3u);
  EXPECT_EQ(Rij(*w), voor);
  EXPECT_EQ(Voortgang(*w), nullptr);
  EXPECT_EQ(shell.BezigNiveau(), 0);
  // Stopping is the user's own choice, so it gives no message.
  EXPECT_TRUE(shell.Berichten().empty());
  // A cancelled run is one undo step as well: a single undo removes all three pictures.
  kvtest::Kind<QTextEdit>(w, "RichEdit1")->undo();
  EXPECT_TRUE(Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()).empty());
  EXPECT_EQ(kvtest::Kind<QTextEdit>(w, "RichEdit1")->toPlainText(), tekst);
}

// Here the report data fails, before any picture is drawn. The command must then undo all it
// switched on: the grey row, the progress window and the busy level.
TEST_F(EditorFiguren, AFailureEndsTheCommandWithItsMessageAndTheRowBack) {
  FiguurHaak().opties = [](InvoerDocument&, QWidget*, Shell&, bool) {};
  w->InstellenFiguurKnoppen(true);
  const auto voor = Rij(*w);
  // Held by reference in the lambda, so the same editor can fail first and succeed at the next
  // press.
  bool kapot = true;
  w->figuurGegevens = [&]() -> RapportFiguurGegevens {
    if (kapot) throw std::runtime_error("the results are gone");
    RapportFiguurGegevens g;
    g.basisGevallen = 2;
    g.staafBelasting = {true, false};
    return g;
  };
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton4"), Qt::LeftButton);
  // Stops the test when there is no message, since the following lines use entry 0.
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_NE(shell.Berichten()[0].tekst.find("the results are gone"), std::string::npos);
  EXPECT_NE(shell.Berichten()[0].tekst.find("(109)"), std::string::npos);
  EXPECT_EQ(Rij(*w), voor);
  EXPECT_EQ(Voortgang(*w), nullptr);
  EXPECT_EQ(shell.BezigNiveau(), 0);
  // The exception came before the drawer was called.
  EXPECT_TRUE(gevraagd.empty());
  // The next press works.
  kapot = false;
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton4"), Qt::LeftButton);
  EXPECT_EQ(gevraagd.size(), 1u);
}

// Unlike a failure in the report data, an exception from the drawer concerns one picture only: it
// is kept until the end of the run and then named with its kind and case.
TEST_F(EditorFiguren, AFailedPictureIsNamedInOneLineAfterTheRun) {
  FiguurHaak().teken = [](const FiguurOpdracht&, QSize, double) -> QImage { throw std::runtime_error("x"); };
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton4"), Qt::LeftButton);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], "These pictures could not be drawn: bar loads of case 1");
  EXPECT_TRUE(Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document()).empty());
}

TEST_F(EditorFiguren, WithoutTheEchoOnlyTheNumericReportButtonShows) {
  w->InstellenFiguurKnoppen(false);
  // isHidden looks at the widget's own state. isVisible would also be false for a button that
  // merely sits in a window not on screen.
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "SpeedButton5")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QFrame>(w, "Panel1")->isHidden());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "SpeedButton14")->isHidden());
}

TEST_F(EditorFiguren, NumericReportPicturesOfASpaceFrameHaveThePerBarWindowsSize) {
  // The per-bar window is a 2D window in both programs: its pictures are not the 3D
  // plot's size.
  w->figuurGegevens = [] {
    RapportFiguurGegevens g;
    g.drieD = true;
    g.basisGevallen = 1;
    g.uitvoerBasis = true;
    // These are case and bar numbers as they stand in the report, counted from 1, unlike the tab
    // and grootheid of a request.
    g.uitvoerBasisGevallen = {1};
    g.uitvoerStaven = {1};
    g.diagramTabs = 2;
    return g;
  };
  w->InstellenFiguurKnoppen(false);
  kvtest::Kind<QTextEdit>(w, "RichEdit1")->setPlainText(
      "** BASE load cases:\nBase load case no.: 1\n*** Force distribution in relation to local beam axis\nbar 1\n");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton14"), Qt::LeftButton);
  const auto a = Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document());
  // One case, one bar and two diagram tabs give 1 × 1 × 2 = 2 pictures.
  ASSERT_EQ(a.size(), 2u);
  for (const Afbeelding& b : a) {
    EXPECT_EQ(b.breedte, 650);
    EXPECT_EQ(b.hoogte, 460);
  }
  ASSERT_EQ(gevraagd.size(), 2u);
  EXPECT_EQ(gevraagd[1].soort, FiguurSoort::StaafDiagram);
  // The quantity counts from 0, so the second picture has number 1.
  EXPECT_EQ(gevraagd[1].grootheid, 1);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "SpeedButton14")->isEnabled());
}

// The input part is the same both times; only the output heading added at the end differs, and it
// decides which of the two panels shows.
TEST_F(EditorFiguren, ThePanelsFollowTheHeadingsOfTheOpenedReport) {
  const std::string pad = map.bestand("uit.kvu");
  kvtest::SchrijfBestand(pad, std::string(kRapport) + "**** O U T P U T  calculation results  (base) ****\n");
  ASSERT_TRUE(w->Open(pad));
  EXPECT_FALSE(kvtest::Kind<QFrame>(w, "Panel1")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QFrame>(w, "Panel2")->isHidden());
  // The same path and the same editor again, so the second Open has to hide Panel1, which the
  // first had shown.
  kvtest::SchrijfBestand(pad, std::string(kRapport) + "*** OUTPUT calculation Eigen-frequencies\n");
  ASSERT_TRUE(w->Open(pad));
  EXPECT_TRUE(kvtest::Kind<QFrame>(w, "Panel1")->isHidden());
  EXPECT_FALSE(kvtest::Kind<QFrame>(w, "Panel2")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "SpeedButton12")->isEnabled());
}

TEST_F(EditorFiguren, PicturesStayWhenSavedAndShowInThePdf) {
  instellingen().VectorFormatToClipboard = true;  // twice the pixels, shown at the base size
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton5"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "SpeedButton4"), Qt::LeftButton);
  const auto voor = Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document());
  ASSERT_EQ(voor.size(), 2u);
  // The shown size is smaller in this mode, while the bitmap has twice as many pixels each way:
  // 1040 × 740.
  EXPECT_EQ(voor[0].breedte, 520);
  EXPECT_EQ(voor[0].hoogte, 370);

  const std::string rtf = map.bestand("uit.rtf");
  w->saveDialoog = [&](const std::string&, const QStringList&, int) {
    return std::optional<RapportEditor::BestandsKeuze>(RapportEditor::BestandsKeuze{rtf, 2});
  };
  ASSERT_TRUE(w->SchrijventekstbestandAls1Click());
  const std::string opgeslagen = w->Filename;  // the filter gives the extension
  // RTF gives the shown size in twips, 1440 to the inch. At 96 pixels to the inch that is 15 per
  // pixel: 520 × 15 = 7800 and 370 × 15 = 5550. The pixel size stands apart in picw and pich.
  EXPECT_NE(kvtest::LeesBestand(opgeslagen).find("{\\pict\\pngblip\\picw1040\\pich740\\picwgoal7800\\pichgoal5550 "),
            std::string::npos);
  ASSERT_TRUE(w->Open(opgeslagen));
  const auto na = Afbeeldingen(*kvtest::Kind<QTextEdit>(w, "RichEdit1")->document());
  ASSERT_EQ(na.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The pictures must return at the same character positions, so saving and opening may not add
    // or lose a line around them.
    EXPECT_EQ(na[i].positie, voor[i].positie);
    EXPECT_EQ(na[i].breedte, voor[i].breedte);
    EXPECT_EQ(na[i].hoogte, voor[i].hoogte);
  }

  std::vector<std::string> geopend;
  w->openBestand = [&](const std::string& p) { geopend.push_back(p); };
  // The answer is set ready before the command, which asks its question while PDFKnopClick runs.
  shell.Antwoord(BoxAntwoord::Nee);  // its folder not opened
  w->PDFKnopClick();
  ASSERT_EQ(geopend.size(), 1u);
  QProcess p;
  p.start("pdfimages", {"-list", QString::fromStdString(geopend[0])});
  // Also false when pdfimages can't be started, so the test needs that program on the search path.
  ASSERT_TRUE(p.waitForFinished(60000));
  const QStringList regels = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // Two heading lines, then one line per picture.
  EXPECT_EQ(regels.size(), 4) << regels.join('\n').toStdString();
}

TEST_F(EditorFiguren, SixForcePicturesEachOnALineOfTheirOwnStoredAsPng) {
  // A 3D report of one base case: the normal-force, shear-force and moment buttons put six
  // pictures after one force heading.
  w->figuurGegevens = [] {
    RapportFiguurGegevens g;
    g.drieD = true;
    g.basisGevallen = 1;
    return g;
  };
  const QString kop = "** B E A M  F O R C E S  in relation to the LOCAL system of axes  **";
  kvtest::Kind<QTextEdit>(w, "RichEdit1")
      ->setPlainText("Kalvoran 3D\n**** O U T P U T  calculation results  (base) ****\nBase load case no. 1\n" + kop +
                     "\nbar 1  N = 12.5\n** End of the calculation\n");
  // Plots with lines and labels, as the plot windows draw them.
  FiguurHaak().teken = [this](const FiguurOpdracht& o, QSize g, double d) {
    // This drawer doesn't call the fixture's, so it has to record the request itself.
    gevraagd.push_back(o);
    QImage b(static_cast<int>(g.width() * d), static_cast<int>(g.height() * d), QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setPen(QPen(QColor(0, 0, 200), 2));
    // The slope of the lines and the label depend on resultaatSoort, so pictures of different
    // kinds differ in their pixels.
    for (int i = 0; i < 10; ++i) p.drawLine(20 + 60 * i, b.height() - 20, 40 + 60 * i, 40 + 20 * o.resultaatSoort);
    p.setPen(Qt::red);
    p.drawText(30, 30, QString("kind %1").arg(o.resultaatSoort));
    return b;
  };
  kvtest::Kind<QFrame>(w, "Panel1")->show();
  for (const char* knop : {"SpeedButton11", "SpeedButton10", "SpeedButton9"})
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, knop), Qt::LeftButton);
  // Three buttons with two pictures each.
  ASSERT_EQ(gevraagd.size(), 6u);
  // Hides the fixture's member of the same name: from here on doc is the text document and not the
  // input document.
  const QTextDocument& doc = *kvtest::Kind<QTextEdit>(w, "RichEdit1")->document();
  const auto a = Afbeeldingen(doc);
  ASSERT_EQ(a.size(), 6u);
  // Each picture alone on its line, all between the heading and the line that followed it.
  for (const Afbeelding& b : a) EXPECT_EQ(doc.findBlock(b.positie).length(), 2) << b.positie;
  EXPECT_EQ(doc.findBlock(a.front().positie).previous().text(), kop);
  EXPECT_EQ(doc.findBlock(a.back().positie).next().text(), "bar 1  N = 12.5");
  EXPECT_EQ(doc.blockCount(), 7 + 6);  // the six lines of the report, its closing paragraph and six pictures

  // Saved compressed: the 8-bit bitmaps alone would take 6 × 650 × 460 bytes, 3.6 MB as hex.
  const std::string rtf = map.bestand("krachten.rtf");
  w->saveDialoog = [&](const std::string&, const QStringList&, int) {
    return std::optional<RapportEditor::BestandsKeuze>(RapportEditor::BestandsKeuze{rtf, 2});
  };
  ASSERT_TRUE(w->SchrijventekstbestandAls1Click());
  const std::string tekst = kvtest::LeesBestand(w->Filename);
  // Less than a tenth of the 3.6 MB, so even one picture stored uncompressed, about 600,000 hex
  // digits, would go over it.
  EXPECT_LT(tekst.size(), 300'000u);
  std::size_t png = 0;
  for (std::size_t p = tekst.find("\\pngblip"); p != std::string::npos; p = tekst.find("\\pngblip", p + 1)) ++png;
  EXPECT_EQ(png, 6u);
  EXPECT_EQ(tekst.find("\\dibitmap"), std::string::npos);
  // Read back: the same pictures, pixel for pixel (Qt's own PNG reader decodes ours).
  QImage eerste = doc.resource(QTextDocument::ImageResource,
                               QUrl(doc.findBlock(a[0].positie).begin().fragment().charFormat().toImageFormat().name()))
                      .value<QImage>();
  // The first picture was taken out before this point, because Open replaces the text to which the
  // positions in a belong.
  ASSERT_TRUE(w->Open(w->Filename));
  const QTextDocument& terug = *kvtest::Kind<QTextEdit>(w, "RichEdit1")->document();
  const auto b = Afbeeldingen(terug);
  ASSERT_EQ(b.size(), 6u);
  const QImage gelezen = terug.resource(QTextDocument::ImageResource,
                                        QUrl(terug.findBlock(b[0].positie).begin().fragment().charFormat().toImageFormat().name()))
                             .value<QImage>();
  // QImage's comparison also looks at the pixel format, so both sides are brought to the same one
  // first.
  EXPECT_EQ(gelezen.convertToFormat(QImage::Format_RGB32), eerste.convertToFormat(QImage::Format_RGB32));
}

TEST(FiguurKleuren, AtMost256ColoursAndGreyTonesInColourMode1) {
  // A picture with far more than 256 colours.
  QImage b(64, 64, QImage::Format_RGB32);
  // Red and green together differ for each of the 64 × 64 pixels, which gives 4096 colours, far
  // more than a palette holds.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) b.setPixel(x, y, qRgb(4 * x, 4 * y, (x * y) % 256));
  const DibAfbeelding kleur = UitQImage(b, false);
  EXPECT_LE(kleur.palet.size(), 256u);
  EXPECT_EQ(kleur.breedte, 64);
  const DibAfbeelding grijs = UitQImage(b, true);
  ASSERT_LE(grijs.palet.size(), 256u);
  for (std::uint32_t k : grijs.palet) {
    // Shifting goes before the bitwise and, so this takes one byte at a time. Grey means three
    // equal bytes, so the order of red and blue in the palette makes no difference.
    const std::uint32_t r = k >> 16 & 0xFF, g = k >> 8 & 0xFF, bl = k & 0xFF;
    EXPECT_TRUE(r == g && g == bl) << std::hex << k;
  }
  // A picture of few colours keeps them exactly.
  QImage twee(3, 1, QImage::Format_RGB32);
  // Red and blue values differ, so swapped channels would show, and the first colour comes back in
  // the third pixel to test a shared palette entry.
  twee.setPixel(0, 0, qRgb(200, 30, 30));
  twee.setPixel(1, 0, qRgb(0, 0, 255));
  twee.setPixel(2, 0, qRgb(200, 30, 30));
  EXPECT_EQ(NaarQImage(UitQImage(twee, false)), twee);
}

}  // namespace

}  // namespace rapporteditorfiguren_test
