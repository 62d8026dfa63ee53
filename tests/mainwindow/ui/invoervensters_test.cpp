// The input menu's tables through the main window: refusals, menu state, and a frame
// typed in, saved and read back.

#include "mainwindow/ui/invoervensters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "input2d/ui/beddingvenster2d.h"
#include "input2d/ui/gekoppeldeknopenvenster.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/koptekstvenster.h"
#include "input2d/ui/stavenvenster.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "tables/ui/aansluitingenvenster.h"
#include "tables/ui/excentriciteitenvenster.h"
#include "tables/ui/massavenster.h"
#include "tables/ui/opleggingenvenster.h"
#include "tables/ui/verendeknopenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"

namespace invoervensters_test {
namespace {

// Drives the input tables through their menu actions and checks which tables refuse to stand open
// together, which table opens first when earlier input is lacking, and what a confirmed table
// leaves in the model. Each test gets a fresh main window in 2D whose messages land in a recording
// shell. A test triggers an action, looks the window up by its type, types into child widgets
// found by object name and confirms with BitBtn1. Expected messages come either from the text
// table by position or as literal English.
std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

class InvoerMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings path moves to the temporary folder before anything below writes or reads
    // settings, and the shared settings object is reset so that values from an earlier test don't
    // carry over.
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    kvtest::StartIn2D(*f);
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    // Several tests end with tables still open. Their flag is cleared before the main window goes;
    // the cast skips subwindows that hold something else, such as the geometry plot.
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f.reset();
    // Deferred deletions are delivered while the temporary settings file is still in force; the
    // path is cleared last.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // Qt ignores a trigger on an explicitly disabled action, so choosing such an item does nothing
  // and raises no error here.
  void Kies(const char* item) {
    f->Actie(item)->trigger();
    QApplication::processEvents();
  }
  // A window that closes on the click is destroyed through a deferred delete, which is delivered
  // here at once. That is why OpenVenster can be expected to return null directly afterwards, and
  // why a caller must not use its old window pointer after a confirming click.
  static void Klik(QWidget* w, const char* knop) {
    QTest::mouseClick(kvtest::Kind<QPushButton>(w, knop), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Finds a line edit by name, or else the line edit inside a combo box of that name, which must
  // therefore be editable. Selecting everything first makes the typed text replace the old, and
  // Return commits it.
  static void Typ(QWidget* w, const char* naam, const char* tekst) {
    auto* e = w->findChild<QLineEdit*>(naam);
    if (!e) e = kvtest::Kind<QComboBox>(w, naam)->lineEdit();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
  }
  std::vector<std::string> Teksten() const { return shell.Teksten(); }

  // The window holds a pointer to the shell, so the shell is declared before it and outlives it.
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
};

TEST_F(InvoerMenu, DrieStavenRaamTypenOpslaanEnTerugLezen) {
  // 1. The nodes: four, one X typed with a decimal comma.
  Kies("Coordinaten");
  KnopenVenster2D* k = OpenVenster<KnopenVenster2D>();
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(f->Actie("Coordinaten")->isEnabled());  // not twice
  // The count goes in first, before the cells of the four rows are filled.
  Typ(k, "MaskEdit1", "4");
  StringGrid* g = kvtest::Kind<StringGrid>(k, "StringGrid1");
  const char* xy[4][2] = {{"0", "0"}, {"0", "4"}, {"6,25", "4"}, {"6.25", "0"}};
  // Grid cells count from 1 and the array from 0: row 3, column 1 receives xy[2][0], "6,25". It
  // must end up as the same 6.25 as "6.25" in row 4.
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 2; ++c) g->Typ(c, r, xy[r - 1][c - 1]);
  Klik(k, "BitBtn1");
  ASSERT_EQ(OpenVenster<KnopenVenster2D>(), nullptr);
  EXPECT_TRUE(f->Actie("Coordinaten")->isEnabled());
  EXPECT_TRUE(f->Actie("Coordinaten")->isChecked());
  EXPECT_TRUE(f->document().sessie().GoedeCoordinaten);

  // 2. The bars.
  Kies("Liggingstaven");
  StavenVenster* s = OpenVenster<StavenVenster>();
  ASSERT_NE(s, nullptr);
  Typ(s, "MaskEdit1", "3");
  // The pointer is fetched again because the previous grid went with the node table.
  g = kvtest::Kind<StringGrid>(s, "StringGrid1");
  const char* ij[3][2] = {{"1", "2"}, {"2", "3"}, {"3", "4"}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) g->Typ(c, r, ij[r - 1][c - 1]);
  Klik(s, "BitBtn1");
  ASSERT_EQ(OpenVenster<StavenVenster>(), nullptr);
  EXPECT_TRUE(f->Actie("Liggingstaven")->isChecked());

  // 3. The supports: node 1 fixed, node 4 pinned.
  Kies("Opgelegdeverplaatsingen1");
  OpleggingenVenster* o = OpenVenster<OpleggingenVenster>();
  ASSERT_NE(o, nullptr);
  Typ(o, "ComboBox1", "1");
  Typ(o, "ComboBox2", "4");
  Klik(o, "BitBtn1");
  ASSERT_EQ(OpenVenster<OpleggingenVenster>(), nullptr);

  const Model& m = f->document().model();
  EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{0, 0}, {0, 4}, {6.25, 4}, {6.25, 0}}));
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 2}, {2, 3}, {3, 4}}));
  // Supports are indexed by node number, with entry 0 left over, whereas coordinates count from 0.
  // Zero holds a direction and VrijeWaarde frees it: node 4 keeps both displacements held and its
  // rotation free, node 2 is free in all three.
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.Opleggingen[4], (std::vector<double>{0, 0, VrijeWaarde}));
  EXPECT_EQ(m.Opleggingen[2], std::vector<double>(3, VrijeWaarde));
  EXPECT_FALSE(f->document().sessie().Weggeschreven);

  // 4. Saved and read back: the same model.
  const std::string pad = map.bestand("raam.kvi");
  ASSERT_TRUE(SchrijfInvoer2D(m, pad, true, instellingen(), shell));
  // Reading goes into a new model, a copy of the settings and a separate session, so nothing
  // already in the window can make the comparison succeed.
  Model terug;
  Instellingen in = instellingen();
  Sessie se;
  bool leesFout = false;
  ASSERT_TRUE(LeesInvoer2D(terug, pad, leesFout, false, in, se, shell));
  EXPECT_FALSE(leesFout);
  // Comparing the written text of both models covers everything that text contains; the next check
  // pins one coordinate as an exact number.
  EXPECT_EQ(InvoerTekst2D(terug), InvoerTekst2D(m));
  EXPECT_EQ(terug.KnoopCoordinaten[2][0], 6.25);
}

TEST_F(InvoerMenu, KnopenEnStaventabelSluitenElkaarUit) {
  Kies("Coordinaten");
  ASSERT_NE(OpenVenster<KnopenVenster2D>(), nullptr);
  // Emptying the recorded messages makes the comparison below see just the two refusals, one for
  // each item chosen.
  shell.Wis();
  Kies("Liggingstaven");
  Kies("Opgelegdeverplaatsingen1");
  EXPECT_EQ(Teksten(), (std::vector<std::string>{"The screen for entering the coordinates of the nodes is open, "
                                                 "which is not allowed together. Close this window first",
                                                     "The screen for entering the coordinates of the nodes is open, "
                                                     "which is not allowed together. Close this window first"}));
  EXPECT_EQ(OpenVenster<StavenVenster>(), nullptr);
  EXPECT_EQ(OpenVenster<OpleggingenVenster>(), nullptr);
  kvtest::Kind<StringGrid>(OpenVenster<KnopenVenster2D>(), "StringGrid1")->Typ(1, 2, "5");
  Klik(OpenVenster<KnopenVenster2D>(), "BitBtn1");
  ASSERT_EQ(OpenVenster<KnopenVenster2D>(), nullptr);

  // The same exclusion the other way round: now the bar table is open and the node table must
  // refuse.
  shell.Wis();
  Kies("Liggingstaven");
  ASSERT_NE(OpenVenster<StavenVenster>(), nullptr);
  Kies("Coordinaten");
  EXPECT_EQ(Teksten(), (std::vector<std::string>{"The screen for entering the location of the beams is open, which "
                                                 "is not allowed together. Close this window first"}));
  EXPECT_EQ(OpenVenster<KnopenVenster2D>(), nullptr);
  // The support table may open beside the bar table.
  Kies("Opgelegdeverplaatsingen1");
  EXPECT_NE(OpenVenster<OpleggingenVenster>(), nullptr);
  int tabellen = 0;  // the geometry plot beside them apart
  for (QMdiSubWindow* w : f->werkblad()->subWindowList())
    if (w->widget() && w->widget()->objectName() != "TForm43") ++tabellen;
  EXPECT_EQ(tabellen, 2);
}

// Unapproved coordinates give a message and no window, unlike too few nodes, where the node table
// opens by itself.
TEST_F(InvoerMenu, StaventabelVraagtEerstGoedeCoordinaten) {
  f->document().sessie().GoedeCoordinaten = false;
  Kies("Liggingstaven");
  EXPECT_EQ(Teksten(), (std::vector<std::string>{T(289)}));
  EXPECT_EQ(OpenVenster<StavenVenster>(), nullptr);
}

TEST_F(InvoerMenu, TeWeinigKnopenOpentDeKnopentabel) {
  // Count and coordinate list are set together so that the model stays consistent with its single
  // node.
  f->document().model().AantalKnopen = 1;
  f->document().model().KnoopCoordinaten = {{0, 0}};
  Kies("Opgelegdeverplaatsingen1");
  EXPECT_EQ(Teksten(), (std::vector<std::string>{T(4382), T(4383)}));
  EXPECT_NE(OpenVenster<KnopenVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<OpleggingenVenster>(), nullptr);
}

TEST_F(InvoerMenu, TabellenVanDeStavenEnKnopen) {
  // A frame of two bars on three nodes.
  Model& m = f->document().model();
  m.AantalKnopen = 3;
  m.KnoopCoordinaten = {{0, 0}, {0, 4}, {5, 4}};
  // Three nodes need four entries, since these lists are indexed by node number; StaafKnopen below
  // counts its bars from 0.
  m.Opleggingen.assign(4, std::vector<double>(3, VrijeWaarde));
  m.RolOplegging.assign(4, false);
  m.RolHoek.assign(4, 0.0);
  m.AantalStaven = 2;
  m.StaafKnopen = {{1, 2}, {2, 3}};
  // Pairs a menu item with a lookup for its window. The window type is a template argument, so
  // each row carries its own lambda.
  struct Geval {
    const char* item;
    std::function<TabelVenster*()> open;
  };
  const Geval gevallen[] = {
      {"Aardstaafaansluitingen1", [] { return OpenVenster<AansluitingenVenster>(); }},
      {"Excentrischeaansluitingen1", [] { return OpenVenster<ExcentriciteitenVenster>(); }},
      {"Verendondersteundeknopen1", [] { return OpenVenster<VerendeKnopenVenster>(); }},
      {"Verendondersteundestaven1", [] { return OpenVenster<BeddingVenster2D>(); }},
      {"Geconcentreerdemassas1", [] { return OpenVenster<MassaVenster>(); }},
      {"Gekoppeldeknopen1", [] { return OpenVenster<GekoppeldeKnopenVenster>(); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.item);
    Kies(g.item);
    TabelVenster* v = g.open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(f->Actie(g.item)->isEnabled());
    // OK of the unchanged table passes (the connections: bar 2 rigid at node 3).
    Klik(v, "BitBtn1");
    // Looked up anew, because v may no longer be used after the click. Each table has to be gone
    // before the next item is chosen.
    ASSERT_EQ(g.open(), nullptr);
    EXPECT_TRUE(f->Actie(g.item)->isChecked());
  }
}

TEST_F(InvoerMenu, ZonderStavenEerstDeStaventabel) {
  f->document().model().AantalKnopen = 2;
  f->document().model().KnoopCoordinaten = {{0, 0}, {0, 4}};
  // The nodes are approved, so the lack of bars is what diverts the connections item to the bar
  // table.
  f->document().sessie().GoedeCoordinaten = true;
  Kies("Aardstaafaansluitingen1");
  EXPECT_EQ(Teksten(), (std::vector<std::string>{T(4384), T(4385)}));
  EXPECT_EQ(OpenVenster<AansluitingenVenster>(), nullptr);
  EXPECT_NE(OpenVenster<StavenVenster>(), nullptr);
  // While the bar table is open the bedding table refuses.
  shell.Wis();
  Kies("Verendondersteundestaven1");
  EXPECT_EQ(Teksten(), (std::vector<std::string>{"The screen for entering the location of the beams is open, which "
                                                 "is not allowed together. Close this window first"}));
  EXPECT_EQ(OpenVenster<BeddingVenster2D>(), nullptr);
}

TEST_F(InvoerMenu, KopTekst) {
  Kies("TekstBovenUitvoer");
  ASSERT_NE(OpenVenster<KopTekstVenster>(), nullptr);
  EXPECT_FALSE(f->Actie("TekstBovenUitvoer")->isEnabled());
  kvtest::Kind<QPlainTextEdit>(OpenVenster<KopTekstVenster>(), "Memo1")->setPlainText("Hall B\n\nGrid 3");
  Klik(OpenVenster<KopTekstVenster>(), "BitBtn1");
  ASSERT_EQ(OpenVenster<KopTekstVenster>(), nullptr);
  // Each line break is stored as one carriage return, so the empty line survives as two in a row,
  // and the text ends with an added space.
  EXPECT_EQ(f->document().model().KopTekst, "Hall B\r\rGrid 3 ");
  EXPECT_TRUE(f->Actie("TekstBovenUitvoer")->isEnabled());
  EXPECT_TRUE(f->Actie("TekstBovenUitvoer")->isChecked());
}

}  // namespace
}  // namespace invoervensters_test
