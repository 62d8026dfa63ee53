// The main window's DXF import command: dialog, extension check, question 4596 on a
// second import, the menu state after it, and the scale factor for a drawing without unit.

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "core/opnameshell.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "mainwindow/recentebestanden.h"
#include "mainwindow/ui/bestandkiezer.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "model/model.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace dxfopdracht_test {
namespace {

// Runs the import command from its menu action to the resulting model, with small DXF texts
// written to a temporary folder. The scripted chooser takes its paths from a queue owned by the
// fixture, the recording shell supplies queued answers to questions, and a counter replaces the
// scale factor prompt. A test therefore fills the path queue, and the answers where a question is
// expected, before it triggers the action.
class DxfKiezer : public BestandKiezer {
 public:
  explicit DxfKiezer(std::deque<std::string>& paden) : paden_(paden) {}
  // Title and filter are recorded before the queue is looked at, so a cancelled dialog is logged
  // too. An empty queue means cancel.
  std::optional<Keuze> Openen(QWidget*, const std::string& titel, const std::string& filter, const std::string&,
                              int) override {
    titels.push_back(titel);
    filters.push_back(filter);
    if (paden_.empty()) return std::nullopt;
    const std::string p = paden_.front();
    paden_.pop_front();
    return Keuze{p, 1};
  }
  std::optional<Keuze> Opslaan(QWidget*, const std::string&, const std::string&, const std::string&,
                               const std::string&, int) override {
    return std::nullopt;
  }
  std::vector<std::string> titels, filters;

 private:
  // A reference, so a test can refill the fixture's queue after the chooser has moved into the
  // main window.
  std::deque<std::string>& paden_;
};

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Builds a drawing with one line from the origin to (x2, 0, 0), as DXF pairs of group code and
// value. A null eenheid leaves $INSUNITS out of the header. Lijnen("6", 5) writes unit 6 and an
// end point X of 5.000000.
std::string Lijnen(const char* eenheid, double x2) {
  std::string s = "0\nSECTION\n2\nHEADER\n";
  if (eenheid) s += std::string("9\n$INSUNITS\n70\n") + eenheid + "\n";
  s += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n30\n0\n11\n" + std::to_string(x2) +
       "\n21\n0\n31\n0\n0\nENDSEC\n0\nEOF\n";
  return s;
}

class DxfOpdracht : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    // Stored before the main window is constructed, so the temporary folder is already the default
    // directory in the settings file when it starts.
    SchrijfDefaultDirectory(in);
    w = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    kvtest::StartIn2D(*w);
    auto k = std::make_unique<DxfKiezer>(paden);
    // Keep the raw pointer before the move: the window owns the chooser from then on, and kiezer
    // is valid only while w lives.
    kiezer = k.get();
    w->ZetBestandKiezer(std::move(k));
    w->DxfSchaalVragen = [this] { ++schaalGevraagd; };
  }
  // The recent-file lists are shared by the whole program. Reading them again after the settings
  // path is cleared keeps this test's entries out of the next one.
  void TearDown() override {
    w.reset();
    SetSettingsFile("");
    LeesRecenteInvoerBestanden();
    LeesRecenteTekstBestanden();
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::deque<std::string> paden;
  std::unique_ptr<HoofdVenster> w;
  DxfKiezer* kiezer = nullptr;
  int schaalGevraagd = 0;
};

TEST_F(DxfOpdracht, ImportZetHetModelEnDeMenusEnVraagtBijDeTweede) {
  kvtest::SchrijfBestand(map.bestand("a.dxf"), Lijnen("6", 5));
  // The upper-case extension checks that the second import accepts it as well.
  kvtest::SchrijfBestand(map.bestand("b.DXF"), Lijnen("6", 8));
  paden = {map.bestand("a.dxf")};
  w->Actie("ImporterenDXF1")->trigger();
  EXPECT_EQ(kiezer->titels, std::vector<std::string>{T(340)});
  EXPECT_EQ(kiezer->filters, std::vector<std::string>{"Drawing Exchange Format {*.dxf}|*.dxf"});
  EXPECT_TRUE(shell.Teksten().empty());
  // The two end points of the line become nodes and the line itself becomes the bar.
  ASSERT_EQ(w->document().model().AantalKnopen, 2);
  EXPECT_EQ(w->document().model().AantalStaven, 1);
  EXPECT_TRUE(w->document().sessie().DXFileIngelezen);
  EXPECT_TRUE(w->document().sessie().GoedeCoordinaten);
  EXPECT_TRUE(w->MenuStaat()["Coordinaten"].vink);
  EXPECT_TRUE(w->MenuStaat()["BerekeningStarten"].aan);
  EXPECT_EQ(schaalGevraagd, 0);

  // The second import asks 4596 (after the open command's question 272); No keeps the
  // model's other data.
  w->document().model().Opleggingen[1] = {0, 0, 0};
  paden = {map.bestand("b.DXF")};
  // Answers are used in the order the questions come: Yes to 272 lets the import go on, No then
  // goes to 4596.
  shell.Antwoord(BoxAntwoord::Ja);
  shell.Antwoord(BoxAntwoord::Nee);
  w->Actie("ImporterenDXF1")->trigger();
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(272), T(4596)}));
  // Both questions write over or drop the model on Yes: Enter answers No.
  for (const auto& b : shell.Berichten()) EXPECT_EQ(b.standaard, BoxAntwoord::Nee) << b.tekst;
  // The geometry is the second drawing's, X going from 5 to 8, while the support row set by hand
  // survives.
  EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 8);
  EXPECT_EQ(w->document().model().Opleggingen[1], (std::vector<double>{0, 0, 0}));
}

// A drawing read after a calculation replaced the model the results belong to: opening the
// input menu says nothing about them.
TEST_F(DxfOpdracht, NaEenImportGeenMeldingOverResultatenInHetInvoermenu) {
  kvtest::SchrijfBestand(map.bestand("a.dxf"), Lijnen("6", 5));
  // Puts the session in the state after a calculation without running one.
  w->document().sessie().BerekendSindsInvoermenu = true;
  paden = {map.bestand("a.dxf")};
  w->Actie("ImporterenDXF1")->trigger();
  ASSERT_EQ(w->document().model().AantalStaven, 1);
  // Emits the signal directly, so the menu's opening code runs without a menu on the screen.
  emit w->Actie("InvoerControle")->menu()->aboutToShow();
  EXPECT_TRUE(shell.Notities().empty());
  EXPECT_TRUE(shell.Teksten().empty());
}

TEST_F(DxfOpdracht, VerkeerdeExtensieEnLegeTekeningLatenHetModel) {
  kvtest::SchrijfBestand(map.bestand("a.txt"), Lijnen("6", 5));
  kvtest::SchrijfBestand(map.bestand("leeg.dxf"), "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
  // One path for each trigger. The first file has valid content under a wrong extension, the
  // second a right extension but no entities, so the two refusals give different texts.
  paden = {map.bestand("a.txt"), map.bestand("leeg.dxf")};
  w->Actie("ImporterenDXF1")->trigger();
  w->Actie("ImporterenDXF1")->trigger();
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(341), T(1441)}));
  EXPECT_EQ(w->document().model().AantalKnopen, 0);
  EXPECT_FALSE(w->document().sessie().DXFileIngelezen);
}

TEST_F(DxfOpdracht, TekeningZonderEenheidBiedtDeSchaalfactor) {
  kvtest::SchrijfBestand(map.bestand("z.dxf"), Lijnen(nullptr, 5));
  paden = {map.bestand("z.dxf")};
  w->Actie("ImporterenDXF1")->trigger();
  EXPECT_EQ(w->document().model().AantalStaven, 1);
  // The missing unit does not stop the import: the bar is there and the scale factor is offered
  // once.
  EXPECT_EQ(schaalGevraagd, 1);
}

}  // namespace
}  // namespace dxfopdracht_test
