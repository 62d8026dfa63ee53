// The 2D node-load table: loads per case, the case change that keeps every typed value,
// the support warnings of OK, Cancel, and the copy dialog.

#include "loads2d/ui/knoopbelastingvenster2d.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include "calculation/ui/document.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/ui/lastenhulp.h"
#include "support/kind.h"
#include "tables/ui/kopieerknoopbelastingvenster.h"
#include "windows/ui/gevalkeuze.h"

namespace {

using kvtest::T;

// Enters node loads by typing, changing case and copying, then checks them in both the grid and
// the model. Raam fills doc and must run before Open, which shows a window on that model. The
// tests hold the window in a QPointer, which turns null once the window is deleted, so a null
// pointer proves that it closed. A node's grid row is its number plus 1, because rows 0 and 1 are
// headings: node 3 is row 4.
class KnoopBelastingVenster : public kvtest::LastVensterTest {
 protected:
  // Node 1 is held in X, so a force typed there in that direction draws the warning. The only load
  // is 7 on node 5 in case 2; case 1 starts empty.
  void Raam() {
    auto b = kvtest::TienStaven(2);
    b.Oplegging(1, 0, 0, VrijeWaarde);
    b.KnoopLast(2, 5, 0, 7, 0);
    doc.model() = b.m;
  }
  KnoopBelastingVenster2D* Open() {
    auto* w = new KnoopBelastingVenster2D(doc, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(KnoopBelastingVenster, LastenPerGevalDoorOK) {
  Raam();
  QPointer<KnoopBelastingVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->windowTitle().toStdString(), "Nodal loads; (in relation to global system of axes)");
  // Two heading rows and eleven nodes.
  EXPECT_EQ(g->RowCount(), 13);
  EXPECT_EQ(g->Cel(KolomFY, 1), " [kN]");
  EXPECT_EQ(g->Cel(KolomM, 1), " [kN.m]");
  EXPECT_EQ(kvtest::Kind<QTabBar>(w, "TabSet1")->count(), 2);
  TypCel(g, KolomFX, 2, "10");   // node 1, X supported
  TypCel(g, KolomFY, 4, "-2,5");  // node 3
  // Case 2 shows its own load; back in case 1 the typed values are there.
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
  EXPECT_EQ(g->Cel(KolomFY, 6), " 7.00000E+00");
  EXPECT_EQ(g->Cel(KolomFY, 4), " 0.00000E+00");
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(0);
  EXPECT_EQ(g->Cel(KolomFY, 4), "-2.50000E+00");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(Gemeld("For base load case no. 1 on node 1 a force in X-direction with a value of  1.00000E+01 has "
                     "been entered, while it is a fixed node for translations in X-direction. The entered force will "
                     "not affect the power distribution in the construction; influence on support force only."));
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 3, KolomFY), -2.5);
  // This array counts cases from 0, so [0] is case 1 with nodes 1 and 3. The force on the
  // supported node counts too: the warning does not stop OK.
  EXPECT_EQ(doc.model().AantalKnoopBelastingen[0], 2);
  EXPECT_EQ(doc.model().AantalKnoopBelastingen[1], 1);
}

TEST_F(KnoopBelastingVenster, OnleesbareCelHoudtHetGevalVastEnAnnulerenHerstelt) {
  Raam();
  const Model voor = doc.model();
  QPointer<KnoopBelastingVenster2D> w = Open();
  StringGrid* g = Grid(w);
  TypCel(g, KolomM, 3, "1e");
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
  // The unreadable cell blocks the change: the tab returns to index 0 and the text stays in place
  // to be corrected.
  EXPECT_EQ(w->Geval(), 1);
  EXPECT_EQ(kvtest::Kind<QTabBar>(w, "TabSet1")->currentIndex(), 0);
  EXPECT_EQ(g->Cel(KolomM, 3), "1e");
  EXPECT_NE(shell.Berichten().back().tekst.find("\"1e\""), std::string::npos);
  TypCel(g, KolomM, 3, "4");
  kvtest::Kind<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);
  // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the test emits
  // it itself.
  emit kvtest::Kind<QComboBox>(w, "ComboBox1")->activated(1);
  EXPECT_EQ(w->Geval(), 2);
  // The copy dialog: node 5's loads of case 2 to nodes 1 and 2.
  Klik(w, "BitBtn24");
  ASSERT_NE(w->KopieerKnoopBelastingen, nullptr);
  kvtest::Kind<QComboBox>(w->KopieerKnoopBelastingen, "ComboBox1")->setCurrentText("5");
  kvtest::Kind<QLineEdit>(w->KopieerKnoopBelastingen, "Edit2")->setText("1-2");
  shell.Antwoord(BoxAntwoord::Ja);
  w->KopieerKnoopBelastingen->KopieerClick();
  EXPECT_EQ(KnoopBelasting(doc.model(), 2, 2, KolomFY), 7.0);
  EXPECT_EQ(g->Cel(KolomFY, 3), " 7.00000E+00");
  // Cancel: the typed load and the copy go.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  // Comparing the whole table covers both cases: the moment typed in case 1 and the copies in case
  // 2.
  EXPECT_EQ(doc.model().KnoopBelastingen, voor.KnoopBelastingen);
}

}  // namespace
