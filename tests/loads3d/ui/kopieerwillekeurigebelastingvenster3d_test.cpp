// The copy dialog of the 3D arbitrary loads as a user meets it: opened from the table, it
// copies in the case and direction the table shows, the table shows the copies at once, a
// list without a bar to copy to says so, and the table's Cancel takes the copy back.

#include "loads3d/ui/kopieerwillekeurigebelastingvenster3d.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/willekeurigebelastingvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/gevalkeuze.h"

namespace kopieerwillekeurigebelastingvenster3d_test {
namespace {

using kvtest::T;

class KopieerWilBel3D : public kvtest::TabelVensterTest {
 protected:
  // Six bars of 1 m along X, two base cases; bar 3 carries a load in Y of case 2.
  void ZesStaven() {
    kvtest3d::ModelBouwer3D b(2);
    for (int k = 0; k <= 6; ++k) b.Knoop(k, 0, 0);
    for (int s = 1; s <= 6; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    OpenWillekeurigeBelastingen3D(doc.model());
    WilStaafBelTypN3D& bron = *WillekeurigeLast3D(doc.model(), 2, 3, 1);
    bron.Globaal = true;
    bron.Belasting[0] = 0, bron.Belasting[1] = -2, bron.Belasting[2] = 1, bron.Belasting[3] = -5;
    bron.AfstDC = 0.04;
    doc.model().WillekeurigeBelasting3DAanwezig = true;
  }
};

TEST_F(KopieerWilBel3D, KopieertInGetoondGevalEnRichtingEnAnnulerenNeemtTerug) {
  ZesStaven();
  const Model voor = doc.model();
  QPointer<WillekeurigeBelastingVenster3D> t = new WillekeurigeBelastingVenster3D(doc, shell);
  t->Toon(nullptr);
  kvtest::Kind<QTabBar>(t, "TabSet1")->setCurrentIndex(1);
  kvtest::Kind<QTabBar>(t, "TabbedNotebook1")->setCurrentIndex(1);
  Klik(t, "BitBtn24");
  QPointer<KopieerWillekeurigeBelastingVenster3D> k = t->KopieerWilBel3D.data();
  ASSERT_FALSE(k.isNull());
  EXPECT_EQ(k->objectName(), "TKopieerWilBel3D");
  EXPECT_EQ(kvtest::Kind<QLabel>(k, "Panel3")->text().toStdString(), "BASE load no.:    2");
  EXPECT_EQ(kvtest::Kind<QLabel>(k, "Panel4")->text().toStdString(), T(371));

  // Bars 1, 4, 5 and 6; bar 2 is not in the list.
  kvtest::Kind<QComboBox>(k, "ComboBox1")->setCurrentText("3");
  kvtest::Kind<QLineEdit>(k, "Edit2")->setText("1,4-6");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(k, "BitBtn1");
  EXPECT_EQ(shell.Berichten().back().tekst, T(4476));
  for (int s = 1; s <= 6; ++s) {
    const WilStaafBelTypN3D& w = *WillekeurigeLast3D(doc.model(), 2, s, 1);
    const bool doel = s == 1 || s >= 3;
    EXPECT_EQ(w.Globaal, doel) << s;
    EXPECT_EQ(w.Belasting[3], doel ? -5.0 : 0.0) << s;
    EXPECT_EQ(w.AfstDC, doel ? 0.04 : 0.0) << s;
    // The other directions and the other case keep what they had.
    EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, s, 0)->Belasting[3], 0.0);
    EXPECT_EQ(WillekeurigeLast3D(doc.model(), 1, s, 1)->Belasting[3], 0.0);
  }
  // The table shows the copies at once (bar 5 is row 6).
  EXPECT_EQ(Grid(t)->Cel(WillekeurigeBelastingVenster3D::KolomGlobaal, 6), T(3001));
  EXPECT_DOUBLE_EQ(std::stod(Grid(t)->Cel(WillekeurigeBelastingVenster3D::KolomWaarde(2), 6)), -5.0);

  // Only the source itself: nothing to copy to, and it says so.
  kvtest::Kind<QLineEdit>(k, "Edit2")->setText("3");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(k, "BitBtn1");
  EXPECT_EQ(shell.Berichten().back().tekst, T(9181));

  // A change of direction in the table is followed by the dialog.
  kvtest::Kind<QTabBar>(t, "TabbedNotebook1")->setCurrentIndex(2);
  EXPECT_EQ(kvtest::Kind<QLabel>(k, "Panel4")->text().toStdString(), T(372));

  // The table's Cancel takes the copy back and takes the dialog with it.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.isNull());
  EXPECT_TRUE(k.isNull());
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, s, 1)->Belasting[3], s == 3 ? -5.0 : 0.0);
  EXPECT_EQ(doc.model().WillekeurigeBelasting3DAanwezig, voor.WillekeurigeBelasting3DAanwezig);
}

TEST_F(KopieerWilBel3D, KopieNaarEenKortereStaafZegtHetEnIsEenStapVanUndo) {
  // Bar 3's load in Y of case 2 reaches 1 m; bar 5 made 0.6 long (node 6 at x = 4.6)
  // cannot take it and keeps its own; bar 1 takes it, and Undo takes the copy back.
  ZesStaven();
  doc.model().KnoopCoordinaten[5][0] = 4.6;
  QPointer<WillekeurigeBelastingVenster3D> t = new WillekeurigeBelastingVenster3D(doc, shell);
  t->Toon(nullptr);
  kvtest::Kind<QTabBar>(t, "TabSet1")->setCurrentIndex(1);
  kvtest::Kind<QTabBar>(t, "TabbedNotebook1")->setCurrentIndex(1);
  Klik(t, "BitBtn24");
  QPointer<KopieerWillekeurigeBelastingVenster3D> k = t->KopieerWilBel3D.data();
  ASSERT_FALSE(k.isNull());
  kvtest::Kind<QComboBox>(k, "ComboBox1")->setCurrentText("3");
  kvtest::Kind<QLineEdit>(k, "Edit2")->setText("5,1");
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(k, "BitBtn1");
  EXPECT_EQ(shell.Berichten().back().tekst, T(9711) + "5. " + T(9712));
  EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, 5, 1)->Belasting[3], 0.0);
  EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, 1, 1)->Belasting[3], -5.0);
  auto* undo = kvtest::Kind<QAbstractButton>(t, "UndoButton");
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->isEnabled());
  Klik(t, "UndoButton");
  EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, 1, 1)->Belasting[3], 0.0);
  EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, 1, 1)->AfstDC, 0.0);
  EXPECT_EQ(WillekeurigeLast3D(doc.model(), 2, 3, 1)->Belasting[3], -5.0);
  t->EmergencyClose = false;
  t->close();
}

}  // namespace
}  // namespace kopieerwillekeurigebelastingvenster3d_test
