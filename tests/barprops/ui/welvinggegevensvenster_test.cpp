// The 3D shape window of the torsional stresses driven through its controls.

#include "barprops/ui/welvinggegevensvenster.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidgetItem>

#include <stdexcept>
#include <string>

#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/openvensters.h"

namespace {

// Every test starts from the same straight row of three 3D bars, each 4 long, between nodes at x =
// 0, 4, 8 and 12. In the grids of the window bar s is row s + 1, because rows 0 and 1 are
// headings. The helpers take that numbering, the same one that Cel and Typ use.
class ProfielTypenVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest3d::ModelBouwer3D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.01, 1e-6, 1e-4, 1e-5);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    // Set after the assignment above, which replaces the whole model and would wipe an earlier
    // value.
    doc.model().ProgrammaModus = "Kalvo3D";
  }
  void TearDown() override {
    // A test may already have closed the window; deleting a null pointer does nothing, so no check
    // is needed.
    delete OpenVenster<WelvingGegevensVenster>();
    if (OpenVenster<StaafEigenschappenVenster3D>()) {
      OpenVenster<StaafEigenschappenVenster3D>()->EmergencyClose = false;
      OpenVenster<StaafEigenschappenVenster3D>()->close();
    }
    // No event loop runs between tests, so a deletion that close() has only posted would stay
    // pending. It is delivered here, before the base class tears down its own part.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  // Emits the signal itself instead of sending a mouse event, so just the slots connected to
  // cellPressed react. The signal counts from the first cell below and beside the headings, hence
  // the subtraction of the fixed rows and columns.
  static void Druk(StringGrid* g, int kol, int rij) {
    const int r = rij - g->FixedRows(), k = kol - g->FixedCols();
    emit g->cellPressed(r, k);
  }
  // A cell without an item counts as not marked, so a false result covers both an empty mark and a
  // cell that was never filled.
  static bool Vink(StringGrid* g, int kol, int rij) {
    QTableWidgetItem* i = g->item(rij - g->FixedRows(), kol - g->FixedCols());
    return i && i->data(Qt::CheckStateRole).toInt() == Qt::Checked;
  }
  // The stored shapes as one value to compare: the data flag, the marks per shape and three of the
  // sizes. make_tuple copies the vectors, so the result does not change along with the model
  // afterwards.
  static auto Vormen(const Model& m) {
    const auto& st = m.StEig;
    return std::make_tuple(st.EC3DataAanwezig, st.EC3RechthoekigeDoorsnede, st.EC3IofHDoorsnede,
                           st.EC3RechthoekigeHolleDoorsnede, st.EC3UVormigeDoorsnede, st.AndersGevormdType,
                           st.BreedteEC3IofHDoorsnede, st.DikteLijfEC3IofHDoorsnede, st.WandDikteEC3RechthoekigeHolleDoorsnede);
  }
};

TEST_F(ProfielTypenVenster, ZonderGegevensAllesNietVanToepassing) {
  // Shapes stored without the data flag: shown as not applicable, grids empty.
  doc.model().StEig.EC3IofHDoorsnede = {true, false, false};
  doc.model().StEig.BreedteEC3IofHDoorsnede = {150, 0, 0};
  const Model voor = doc.model();
  QPointer<WelvingGegevensVenster> w = WelvingGegevensVenster::Open(doc, shell, nullptr);
  for (int r = 2; r <= 4; ++r) {
    EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 6, r));
    EXPECT_FALSE(Vink(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, r));
  }
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid2")->Cel(1, 2), "");
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), 1);
  // The heading of the U column shows its tab and changes no mark.
  emit kvtest::Kind<StringGrid>(*w, "StringGrid1")->horizontalHeader()->sectionPressed(4);
  // The header counts its sections without the fixed column, so section 4 is column 5 in the
  // numbering of Vink.
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), 4);
  Klik(w, "BitBtn2");
  // The copy was made before the window opened, so this also catches a write on opening. The
  // stored mark and the width of 150 of bar 1 must survive although the window showed neither.
  EXPECT_EQ(Vormen(doc.model()), Vormen(voor));
}

TEST_F(ProfielTypenVenster, MerkenMatenOKEnOpslaan) {
  QPointer<WelvingGegevensVenster> w = WelvingGegevensVenster::Open(doc, shell, nullptr);
  // Bar 1 I or H, bar 3 rectangular hollow; bar 2 stays not applicable.
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, 2);
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), 1);
  // The marks of one bar exclude each other: pressing column 2 has taken away the mark in column
  // 6.
  EXPECT_FALSE(Vink(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 6, 2));
  // Item (0, 0) is the first size of bar 1. It can be typed in only in the grid of the shape that
  // is marked, so the grid of the hollow section stays locked for this bar.
  EXPECT_TRUE(kvtest::Kind<StringGrid>(*w, "StringGrid2")->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(kvtest::Kind<StringGrid>(*w, "StringGrid3")->item(0, 0)->flags() & Qt::ItemIsEditable);
  // The thickness 7,1 is replaced further on, first by 0 and then by 7.1. The empty last text has
  // to pass the checks at OK and is stored as 0.
  const char* ih[] = {"150", "300", "7,1", "10.7", ""};  // root radius not needed
  for (int k = 1; k <= 5; ++k) kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(k, 2, ih[k - 1]);
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 3, 4);
  const char* koker[] = {"100", "200", "10", "15"};
  for (int k = 1; k <= 4; ++k) kvtest::Kind<StringGrid>(w, "StringGrid3")->Typ(k, 4, koker[k - 1]);
  // Taken right before the OK, so that the comparison below shows the effect of the refused OK
  // alone.
  const Model voor = doc.model();
  // A web of 0 is refused: the box, the window stays, nothing written.
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(3, 2, "0");
  Klik(w, "BitBtn1");
  // An assertion, because the lines below go on using the window and would otherwise follow a null
  // pointer.
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 1 the thickness of the web of the I or H section has to be larger than zero");
  EXPECT_EQ(Vormen(doc.model()), Vormen(voor));
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(3, 2, "7.1");
  Klik(w, "BitBtn1");
  // The QPointer becomes null once the window is destroyed, which is the sign that OK was
  // accepted. If it was not, the last message tells which check refused.
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  const auto& st = doc.model().StEig;
  EXPECT_TRUE(st.EC3DataAanwezig);  // so that the shapes are saved with the model
  EXPECT_EQ(st.EC3IofHDoorsnede, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(st.EC3RechthoekigeHolleDoorsnede, (std::vector<bool>{false, false, true}));
  // The vectors hold one entry per bar, counted from 0. Bar 2, left at not applicable, is stored
  // with a mark of its own here.
  EXPECT_EQ(st.AndersGevormdType, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(st.DikteLijfEC3IofHDoorsnede[0], 7.1);
  EXPECT_EQ(st.AfrondingEC3IofHDoorsnede[0], 0);
  EXPECT_EQ(st.AfrondingEC3RechthoekigeHolleDoorsnede[2], 15);
  // Saved and read back; reopened, the window shows them.
  const ModelLeesResultaat terug = LeesModel3D(InvoerTekst3D(doc.model()));
  ASSERT_FALSE(terug.Fout);
  EXPECT_EQ(terug.model.StEig.EC3IofHDoorsnede, st.EC3IofHDoorsnede);
  EXPECT_EQ(terug.model.StEig.WandDikteEC3RechthoekigeHolleDoorsnede[2], 10);
  // The first window is gone by now, so Open builds a new one and what it shows can come only from
  // the model that was read back.
  doc.model() = terug.model;
  w = WelvingGegevensVenster::Open(doc, shell, nullptr);
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, 2));
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 6, 3));
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid2")->Cel(3, 2), " 7.100");
}

TEST_F(ProfielTypenVenster, AnnulerenNaMerkenEnGelijk) {
  doc.model().StEig.EC3DataAanwezig = true;
  doc.model().StEig.EC3UVormigeDoorsnede = {true, false, false};
  const Model voor = doc.model();
  QPointer<WelvingGegevensVenster> w = WelvingGegevensVenster::Open(doc, shell, nullptr);
  // With the data flag set the window opens on the tab of the shape stored for bar 1, here the U
  // section; without the flag it opened on tab 1.
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), 4);
  Klik(w, "Button25");  // bar 1's U mark to every bar
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 5, 4));
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 6, 2);
  // Row 3 is bar 2, which still has the U mark that Button25 gave it; bar 1 has just lost its own.
  // Cancel thus has to drop a copied mark, a removed mark and a typed size.
  kvtest::Kind<StringGrid>(w, "StringGrid9")->Typ(1, 3, "80");
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(Vormen(doc.model()), Vormen(voor));
}

TEST_F(ProfielTypenVenster, KeuzeEnMatenScrollenSamen) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k <= 40; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 40; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.01, 1e-6, 1e-4, 1e-5);
  doc.model() = b.m;
  QPointer<WelvingGegevensVenster> w = WelvingGegevensVenster::Open(doc, shell, nullptr);
  // A scroll bar clamps setValue to its range, so with a maximum under 10 the comparisons below
  // would not test the position that was asked for.
  ASSERT_GT(kvtest::Kind<StringGrid>(*w, "StringGrid1")->verticalScrollBar()->maximum(), 10);
  kvtest::Kind<StringGrid>(*w, "StringGrid1")->verticalScrollBar()->setValue(10);
  for (int v = 0; v < 5; ++v) {
    kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(v);
    // Qt handles layout requests as posted events, so these are worked off before the position of
    // the newly shown grid is read.
    QApplication::processEvents();
    EXPECT_EQ(w->VormGrid(v)->verticalScrollBar()->value(), 10) << v;
  }
  // The loop ended on tab 4, the tab of this grid. Scrolling now goes the other way, from the
  // sizes to the marks, and then on to the grid of another tab.
  kvtest::Kind<StringGrid>(*w, "StringGrid9")->verticalScrollBar()->setValue(3);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->verticalScrollBar()->value(), 3);
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid2")->verticalScrollBar()->value(), 3);
}

TEST_F(ProfielTypenVenster, OpenenVanuitStaafEigenschappen3D) {
  auto* f = new StaafEigenschappenVenster3D(doc, shell);
  f->Toon(nullptr);
  Klik(f, "BitBtn13");
  ASSERT_NE(OpenVenster<WelvingGegevensVenster>(), nullptr);
  WelvingGegevensVenster* w = OpenVenster<WelvingGegevensVenster>();
  Klik(f, "BitBtn13");  // open: the same window
  EXPECT_EQ(OpenVenster<WelvingGegevensVenster>(), w);
  // The bar-property window takes it along when it closes.
  f->EmergencyClose = false;
  f->close();
  // The closing may leave the deletion posted, so it is delivered before asking whether the window
  // is still open. From here on f must not be used.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<WelvingGegevensVenster>(), nullptr);
}

}  // namespace
