// The numeric-output window: its defaults for the model, Apply writing the 3D report next
// to the model and showing it, and the refusals (nothing chosen, a wrong range, a count of
// sections that cannot be read, no results, a plane frame without its writer), each with
// its exact text and nothing written.
#include "results3d/ui/tform54.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "core/model.h"
#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// The offset 20000 equals the TaalOffset that SetUp sets, so expected texts are looked up in the
// language the window runs in.
std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Every test starts from a calculated model of two bars, two load cases and one combination. The
// model, session and settings are reached through global accessors, so the fixture keeps copies of
// the first two and puts them back afterwards.
class Form54Test : public ::testing::Test {
 protected:
  void SetUp() override {
    bewaard = model();
    sessieBewaard = sessie();
    instellingen().TaalOffset = 20000;
    instellingen().GeluidBoodschap = false;
    instellingen().RTFUitvoer = false;
    instellingen().UitvoerEmachtFormaat = false;
    // This flag is static and outlives a window. Left true by the displacement test, it would
    // carry over into the tests that follow.
    TForm54::VerplaatsingenUitvoeren = false;
    ModelBouwer3D b(2);
    b.Knoop(0, 0, 0);
    b.Knoop(6, 0, 0);
    b.Knoop(6, 0, 4);
    // Bar 1 runs from (0, 0, 0) to (6, 0, 0) and is 6 m long, the length behind the section
    // positions checked further on.
    b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.Staaf(2, 3, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.Inklemming(1);
    b.Inklemming(3);
    b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -10});
    b.KnoopLast(2, 2, {0, 5, 0, 0, 0, 0});
    // Combination 1 is 1.35 × case 1 + 1.5 × case 2.
    b.Combinatie({1, 2}, {1.35, 1.5});
    b.m.StatischeBerekening3D = true;
    model() = b.m;
    auto r = std::make_shared<Resultaten3D>();
    // A failed calculation is fatal here: GoogleTest then skips the test body, so no test runs on
    // incomplete results.
    ASSERT_TRUE(BerekenConstructie3D(model(), RekenOpties{}, shell, *r));
    resultaten = r;
    sessie().Voorbeeld = false;
    sessie().Databestand = map.bestand("job.k3i");
    werkblad.show();
  }
  // The windows close and pending events run while the test's model and session are still in
  // place; only then do the saved ones return.
  void TearDown() override {
    werkblad.closeAllSubWindows();
    QApplication::processEvents();
    model() = bewaard;
    sessie() = sessieBewaard;
  }
  // The callbacks capture the fixture and read `resultaten` when called, so a test can replace the
  // results beforehand. The return value is null when the window refuses to open.
  TForm54* Open() {
    TForm54::Omgeving o;
    o.shell = &shell;
    o.resultaten3D = [this] { return resultaten; };
    o.toonRapport = [this](const std::string& pad) { getoond.push_back(pad); };
    return TForm54::Open(o, &werkblad);
  }
  // A simulated mouse click goes through the button's own event handling, so a disabled button
  // would do nothing.
  void Apply(TForm54* w) { QTest::mouseClick(w->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); }

  Model bewaard;
  Sessie sessieBewaard;
  OpnameShell shell;
  QMdiArea werkblad;
  kvtest::TijdelijkeMap map;
  std::shared_ptr<const Resultaten3D> resultaten;
  std::vector<std::string> getoond;
};

TEST_F(Form54Test, StandaardKeuzesVoorHetModel) {
  TForm54* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), T(1625));
  // The ranges span the whole model: both bars in Edit3, both load cases in Edit5 and the single
  // combination in Edit6.
  EXPECT_EQ(w->findChild<QLineEdit*>("Edit3")->text().toStdString(), "1-2");
  EXPECT_EQ(w->findChild<QLineEdit*>("Edit5")->text().toStdString(), "1-2");
  EXPECT_EQ(w->findChild<QLineEdit*>("Edit6")->text().toStdString(), "1");
  EXPECT_EQ(w->findChild<QLineEdit*>("Edit1")->text().toStdString(), "10");
  EXPECT_EQ(w->findChild<QLabel*>("LabelSneden")->text().toStdString(), "(<= 200)");
  EXPECT_TRUE(w->findChild<QCheckBox*>("CheckBox1")->isChecked());
  EXPECT_TRUE(w->findChild<QCheckBox*>("CheckBox3")->isChecked());
  EXPECT_FALSE(w->findChild<QCheckBox*>("CheckBox2")->isEnabled());  // no envelope report yet
  // isVisibleTo asks whether the panel itself is hidden within the window, regardless of whether
  // the window is on screen.
  EXPECT_FALSE(w->findChild<QWidget*>("PanelWelving")->isVisibleTo(w));  // no bar with warping
  // The window opens at least at its size hint.
  const QWidget* sub = w->parentWidget();
  EXPECT_GE(sub->width(), sub->sizeHint().width());
  EXPECT_GE(sub->height(), sub->sizeHint().height());
}

TEST_F(Form54Test, ApplySchrijftHetRapportNaastHetModelEnToontHet) {
  TForm54* w = Open();
  w->findChild<QLineEdit*>("Edit3")->setText("2");
  Apply(w);
  const std::string pad = map.bestand("job.kvs");
  // Exactly one path must have been shown; the assertion stops the test before it reads a report
  // that is not there.
  ASSERT_EQ(getoond, std::vector<std::string>{pad});
  EXPECT_TRUE(shell.Berichten().empty());
  const std::string tekst = kvtest::LeesBestand(pad);
  EXPECT_NE(tekst.find(T(1771) + "1"), std::string::npos);
  EXPECT_NE(tekst.find(T(1771) + "2"), std::string::npos);
  EXPECT_NE(tekst.find(T(1773) + "1"), std::string::npos);
  EXPECT_NE(tekst.find("    in relation to node: 2"), std::string::npos);   // bar 2 only
  // Node 1 belongs to bar 1 alone, so its absence proves that the bar range was applied.
  EXPECT_EQ(tekst.find("    in relation to node: 1"), std::string::npos);
  EXPECT_FALSE(w->Fout);
}

TEST_F(Form54Test, SnedenBovenDeGrensWordenDeGrens) {
  // "500" without displacements: the field shows 200 and every division point is printed.
  TForm54* w = Open();
  w->findChild<QLineEdit*>("Edit1")->setText("500");
  w->findChild<QCheckBox*>("CheckBox3")->setChecked(false);
  w->findChild<QLineEdit*>("Edit5")->setText("1");
  w->findChild<QLineEdit*>("Edit3")->setText("1");
  Apply(w);
  // The limit must reach both the visible field and the choices the window keeps.
  EXPECT_EQ(w->findChild<QLineEdit*>("Edit1")->text().toStdString(), "200");
  EXPECT_EQ(w->LaatsteKeuzes.AantalSneden, 200);
  const std::string tekst = kvtest::LeesBestand(map.bestand("job.kvs"));
  EXPECT_NE(tekst.find("      6.000"), std::string::npos);
  // The value tells the divisions apart: 200 give steps of 6/200 = 0.030 m, whereas 500 would give
  // 0.012 m and pass from 0.024 to 0.036.
  EXPECT_NE(tekst.find("      0.030"), std::string::npos);  // point 1 of 200 on a 6 m bar
}

TEST_F(Form54Test, VerplaatsingenWaarschuwenEnVerhogenDeGrens) {
  TForm54* w = Open();
  // click() also emits the clicked signal, as a user's click does; setChecked() would emit only
  // the toggled one.
  w->findChild<QCheckBox*>("CheckBox4")->click();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(5230));
  EXPECT_EQ(w->findChild<QLabel*>("LabelSneden")->text().toStdString(), "(<= 400)");
  EXPECT_TRUE(TForm54::VerplaatsingenUitvoeren);
}

TEST_F(Form54Test, WeigeringenSchrijvenNiets) {
  // `zet` spoils one choice in an otherwise default window, and `melding` is the exact text that
  // must come last.
  struct Geval {
    const char* naam;
    std::function<void(TForm54*)> zet;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"niets gekozen",
       [](TForm54* w) {
         w->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
         w->findChild<QCheckBox*>("CheckBox3")->setChecked(false);
       },
       T(1622)},
      {"staaf buiten het model", [](TForm54* w) { w->findChild<QLineEdit*>("Edit3")->setText("1-5"); },
       T(1124) + " <= 2"},
      {"geval buiten het model", [](TForm54* w) { w->findChild<QLineEdit*>("Edit5")->setText("3"); },
       T(1124) + " <= 2"},
      {"geen aantal sneden", [](TForm54* w) { w->findChild<QLineEdit*>("Edit1")->setText(""); },
       "Enter the number of sections per beam (" + T(1637) + ")."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Clearing the recorded messages keeps a refusal from an earlier case from satisfying this
    // one.
    shell.Wis();
    TForm54* w = Open();
    g.zet(w);
    Apply(w);
    EXPECT_TRUE(w->Fout);
    // This must be fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, g.melding);
    // All cases share one temporary directory, so a report written by an earlier case would show
    // up here too.
    EXPECT_FALSE(std::filesystem::exists(map.bestand("job.kvs")));
    EXPECT_TRUE(getoond.empty());
  }
}

TEST_F(Form54Test, ZonderResultatenGeenRapport) {
  // The results are removed before opening. The window must still open, and opening plus Apply
  // together give exactly one message.
  resultaten = nullptr;
  TForm54* w = Open();
  Apply(w);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "There are no results of a static calculation of this model in memory; start the calculation first.");
  EXPECT_FALSE(std::filesystem::exists(map.bestand("job.kvs")));
}

TEST_F(Form54Test, VlakRaamwerkZonderSchrijverOpentNiet) {
  // The mode changes only after SetUp has calculated the 3D model; TearDown restores the saved
  // model.
  model().ProgrammaModus = "Kalvo2D";
  EXPECT_EQ(Open(), nullptr);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The numeric report of plane frames is not available in this version of the program.");
  // A refused opening must not leave a window registered in the static pointer either.
  EXPECT_EQ(TForm54::Form54, nullptr);
}

TEST_F(Form54Test, VoorbeeldSchrijftExampleKvsInDeStandaardmap) {
  sessie().Voorbeeld = true;
  // The default directory is pointed at the temporary one, so the expected path differs from
  // job.kvs only in the file name. Only the path is checked; no report is written.
  instellingen().DefaultDirectory = map.pad().string();
  TForm54* w = Open();
  EXPECT_EQ(w->RapportPad(), map.bestand(T(1624)));
}

}  // namespace
