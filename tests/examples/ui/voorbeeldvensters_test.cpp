/*
 * Drives the two example windows with simulated clicks and checks what they leave behind in the
 * document, the model and the recording shell. The choice window proposes 2D or 3D from the
 * model's mode and hands the pick to a hook; the 3D window loads the chosen example itself and
 * reports through its own hooks. A closed window is gone only once its deferred delete has been
 * delivered, so the tests send that event by hand before they look the window up again.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/opnameshell.h"
#include "examples/ui/voorbeelden3dvenster.h"
#include "examples/ui/voorbeeldkeuzevenster.h"
#include "examples/voorbeelden2d.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "modelfiles/invoerbestand3d.h"
#include "support/kind.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace {

// Examples folder under the source data folder, as a string, so that a test can both pass it to
// the window and build the expected file path from it.
std::string Voorbeelden() { return (std::filesystem::path(BronDataMap()) / "examples").string(); }

// Scans row by row and stops at the first pixel that is not opaque white. A label without a pixmap
// gives an image of height 0, so the loops do not run and the answer is false.
bool HeeftTekening(const QLabel* l) {
  const QImage b = l->pixmap().toImage();
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// Each test gets a fresh document, temporary folder and shell; the settings are shared by the
// whole process and therefore have to be reset in SetUp.
class VoorbeeldVensters : public ::testing::Test {
 protected:
  InvoerDocument doc;
  void SetUp() override {
    // The temporary file is selected first, so that settings a test stores land in the fixture's
    // own folder.
    SetSettingsFile(map.bestand("instel.ini"));
    instellingen() = Instellingen{};
    instellingen().SectionsDirectory = (std::filesystem::path(BronDataMap()) / "sections").string();
  }
  void TearDown() override {
    // No event loop runs between the tests, so windows closed with a deferred delete are destroyed
    // here, while the doc and shell they were given still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
};

}  // namespace

TEST_F(VoorbeeldVensters, KeuzeVensterOpentMet2DEnSchakeltDeVoorbeeldKnoppen) {
  // Records every call of the hook, so that the comparisons below check number and order as well
  // as the last state.
  std::vector<bool> knoppen;
  VoorbeeldKeuzeVenster::Haken haken;
  haken.VoorbeeldKnoppenInschakelen = [&](bool aan) { knoppen.push_back(aan); };
  auto* w = new VoorbeeldKeuzeVenster(doc, shell, haken);
  EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), w);
  EXPECT_EQ(w->windowTitle(), "Which example?");
  EXPECT_EQ(kvtest::Kind<QGroupBox>(*w, "RadioGroup1")->title(), "Which example?");
  EXPECT_EQ(w->Item2D->text(), "2-dimensional example");
  EXPECT_EQ(w->Item3D->text(), "3-dimensional example");
  EXPECT_TRUE(w->Item2D->isChecked());
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(*w, "BitBtn1")->text(), "&OK");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(*w, "BitBtn3")->text(), "&Cancel");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->text(), "&Help");
  // Constructing the window already switches the example buttons off, with exactly one call.
  EXPECT_EQ(knoppen, std::vector<bool>{false});

  // Cancel: mode and model unchanged, the buttons enabled again.
  doc.model().ProgrammaModus = "Kalvo3D";
  // The mode now differs from the checked 2D item, so a Cancel that wrote the choice back would
  // show up as a changed mode.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn3"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
  EXPECT_EQ(knoppen, (std::vector<bool>{false, true}));
  EXPECT_EQ(doc.model().ProgrammaModus, "Kalvo3D");
}

TEST_F(VoorbeeldVensters, KeuzeVensterGeeftDeDimensieDoorEnSluitNaOK) {
  // The example of the program's mode is proposed; OK hands the dimension chosen over to
  // the example command and closes the window, also when the command closed it already
  // (the 2D example closes every window). The mode stays the model's: the example that
  // replaces the model brings its own.
  struct Geval {
    const char* naam;
    const char* modus;          // of the program when the window opens
    bool anderKiezen;           // the user picks the other item
    bool commandoSluit;         // the example command closes the window itself
    bool drieD;                 // the dimension the command is asked for
  };
  const Geval gevallen[] = {
      {"2D voorgesteld", "Kalvo2D", false, true, false},
      {"3D voorgesteld", "Kalvo3D", false, false, true},
      {"3D gekozen in 2D", "Kalvo2D", true, false, true},
      {"2D gekozen in 3D", "Kalvo3D", true, true, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    doc.model().ProgrammaModus = g.modus;
    int commando = 0;
    std::string modusBijCommando;
    // Starts as the opposite of the expected value, so a command that never ran cannot pass the
    // comparison.
    bool drieDBijCommando = !g.drieD;
    // Declared before the hook because the lambda captures it by reference and may close the
    // window; it is assigned before the click that runs the hook.
    VoorbeeldKeuzeVenster* w = nullptr;
    VoorbeeldKeuzeVenster::Haken haken;
    haken.KeuzeTypeVoorbeeld = [&](bool drieD) {
      ++commando, modusBijCommando = doc.model().ProgrammaModus, drieDBijCommando = drieD;
      if (g.commandoSluit) w->close();
    };
    w = new VoorbeeldKeuzeVenster(doc, shell, haken);
    // This is the dimension proposed by the mode, while g.drieD is the one expected after the
    // pick. In "3D gekozen in 2D" this is false, Item3D is then checked, and the command must
    // receive true.
    const bool drieD = std::string(g.modus) == "Kalvo3D";
    EXPECT_EQ(w->Item3D->isChecked(), drieD);
    EXPECT_EQ(w->Item2D->isChecked(), !drieD);
    if (g.anderKiezen) (drieD ? w->Item2D : w->Item3D)->setChecked(true);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(commando, 1);
    EXPECT_EQ(drieDBijCommando, g.drieD);
    EXPECT_EQ(modusBijCommando, g.modus);
    // The window has to be destroyed within the round: its hook refers to locals of this round,
    // and the next round opens a window of the same type.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
  }
}

TEST_F(VoorbeeldVensters, KeuzeVensterZonderHoofdvensterWaarschuwt) {
  // Built without hooks, so OK has no example command to call and must answer with the error sound
  // and one warning.
  auto* w = new VoorbeeldKeuzeVenster(doc, shell);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Fout});
  // An ASSERT, since the lines below index the first message.
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Unexcepted error; close the program and start up it again");
  w->close();
}

TEST_F(VoorbeeldVensters, DrieDVensterToontAlleenHetGekozenPlaatje) {
  auto* w = new Voorbeelden3DVenster(doc, shell, {}, Voorbeelden());
  EXPECT_EQ(OpenVenster<Voorbeelden3DVenster>(), w);
  EXPECT_EQ(w->windowTitle(), "3-dimensional calculation examples");
  EXPECT_EQ(kvtest::Kind<QGroupBox>(*w, "RadioGroup1")->title(), "Choice of examples");
  EXPECT_EQ(w->Items[0]->text(), "Arch bridge");
  EXPECT_EQ(w->Items[1]->text(), "Industrial workshop");
  EXPECT_EQ(w->Items[2]->text(), "Power pylon");
  // isHidden reports the widget's own hidden state, so these checks do not depend on the window
  // itself being on screen.
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isHidden());
  EXPECT_EQ(w->ItemIndex(), 0);
  EXPECT_FALSE(kvtest::Kind<QLabel>(*w, "Image1")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QLabel>(*w, "Image2")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QLabel>(*w, "Image3")->isHidden());
  // The index counts from 0 and the picture names from 1: index 2 belongs to Image3.
  w->ZetItemIndex(2);
  EXPECT_TRUE(kvtest::Kind<QLabel>(*w, "Image1")->isHidden());
  EXPECT_TRUE(kvtest::Kind<QLabel>(*w, "Image2")->isHidden());
  EXPECT_FALSE(kvtest::Kind<QLabel>(*w, "Image3")->isHidden());
  // Every picture shows its model.
  EXPECT_TRUE(HeeftTekening(kvtest::Kind<QLabel>(*w, "Image1")));
  // A hidden label keeps its pixmap, so the pictures not chosen can be inspected as well.
  EXPECT_TRUE(HeeftTekening(kvtest::Kind<QLabel>(*w, "Image2")));
  EXPECT_TRUE(HeeftTekening(kvtest::Kind<QLabel>(*w, "Image3")));
  w->close();
}

// OK without a choice builds the arch bridge: 3D, an example, the notice, the window gone.
TEST_F(VoorbeeldVensters, DrieDVensterOKBouwtDeBoogbrug) {
  int naLaden = 0, plotGesloten = 0;
  Voorbeelden3DVenster::Haken haken;
  haken.NaLaden = [&] { ++naLaden; };
  haken.SluitPlotGeometrie3D = [&] { ++plotGesloten; };
  doc.model().ProgrammaModus = "Kalvo2D";  // the model in memory's, until the example replaces it
  // Set beforehand so that loading the example visibly has to drop the old calculation state.
  doc.sessie().BerekeningUitgevoerdStatisch = true;
  auto* w = new Voorbeelden3DVenster(doc, shell, haken, Voorbeelden());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<Voorbeelden3DVenster>(), nullptr);
  EXPECT_EQ(doc.model().ProgrammaModus, "Kalvo3D");
  EXPECT_EQ(doc.model().AantalKnopen, 64);
  EXPECT_EQ(doc.model().AantalStaven, 116);
  EXPECT_TRUE(doc.sessie().Voorbeeld);
  EXPECT_FALSE(doc.sessie().BerekeningUitgevoerdStatisch);
  EXPECT_FALSE(doc.sessie().RasterCoordinatenBepaald);  // the lattice follows the nodes
  EXPECT_EQ(naLaden, 1);
  EXPECT_EQ(plotGesloten, 1);
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Standaard});
  ASSERT_EQ(shell.Berichten().size(), 1u);
  // Compared through the text resource, so the test follows the wording the program itself looks
  // up.
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 3654));
}

TEST_F(VoorbeeldVensters, DrieDVensterLaadtDeIndustrieleWerkplaats) {
  auto* w = new Voorbeelden3DVenster(doc, shell, {}, Voorbeelden());
  w->ZetItemIndex(1);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(doc.model().AantalKnopen, 54);
  // The path is compared as text, so the folder must be joined with a forward slash exactly as
  // here.
  EXPECT_EQ(doc.sessie().Databestand, Voorbeelden() + "/IndustrialWorkshop.k3i");
  EXPECT_TRUE(doc.sessie().Voorbeeld);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 3654));
}

// A file that cannot be opened: its error, no notice, the 2D model and its mode as they
// were; Cancel leaves them too.
TEST_F(VoorbeeldVensters, DrieDVensterZonderVoorbeeldLaatModelEnModus) {
  // Fills the document with a real 2D model, because an unchanged empty model would prove little
  // about a failed load.
  MaakVoorbeeldEigentrillingen2D(doc.model(), instellingen(), doc.sessie());
  doc.model().ProgrammaModus = "Kalvo2D";
  // A full copy taken after the mode is set, so both later comparisons cover the mode too.
  const Model voor = doc.model();
  int naLaden = 0;
  Voorbeelden3DVenster::Haken haken;
  haken.NaLaden = [&] { ++naLaden; };

  // The fixture puts no example file in its temporary folder, so opening the third example has to
  // fail.
  auto* w = new Voorbeelden3DVenster(doc, shell, haken, map.pad().string());
  w->ZetItemIndex(2);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The calculation example could not be loaded");
  // ModelVerschillen returns the differences as texts; an empty list means that it found none, and
  // a failure prints what changed.
  EXPECT_EQ(kvtest::ModelVerschillen(doc.model(), voor), std::vector<std::string>{});
  EXPECT_FALSE(doc.sessie().Voorbeeld);
  EXPECT_EQ(naLaden, 0);

  // This time the folder does hold the examples, so an unchanged model is due to Cancel and not to
  // a file that is absent.
  w = new Voorbeelden3DVenster(doc, shell, haken, Voorbeelden());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn3"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(kvtest::ModelVerschillen(doc.model(), voor), std::vector<std::string>{});
}
