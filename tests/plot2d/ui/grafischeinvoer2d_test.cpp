// Graphical load input in the 2D loads window: clicks and drags on the drawing, the
// popups' refusals and writes, undo and redo from the keys, and an open load table ended
// before a graphical change.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "plot2d/ui/belastinginvoer2d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/knoopbelastingpopup2d.h"
#include "plot2d/ui/staafbelastingpopup2d.h"
#include "plot2d/ui/willekeurigebelastingpopup2d.h"
#include "support/kind.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/vensterdiensten.h"

namespace grafischeinvoer2d_test {
namespace {

using kvtest::T;

// Ten bars of 4 m in a row, two base cases.
kvtest::ModelBouwer2D Liggers() {
  kvtest::ModelBouwer2D b(2);
  // Node k + 1 lies at x = 4k, so bar s runs from 4(s - 1) to 4s: x = 6 is the middle of bar 2 and
  // x = 18 the middle of bar 5.
  for (int k = 0; k <= 10; ++k) b.Knoop(4.0 * k, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2e8, 1e-2, 1e-4);
  b.m.BasisBelastingTeksten = {"", "G1", "G2"};
  b.m.Eenheden = {1, 1};
  return b;
}

// Fixture for the 2D loads window. Tests drive it with real mouse and key events on v, or call its
// input object through In(); both need Open first. Results are read back from doc, so a test sees
// what was written and not only what is shown.
class GrafischeInvoer : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  int Lasten(StaafLastSoort2D s, int geval) { return MaakStaafBelastingLijst(s)->Aantal(doc.model(), geval); }
  // The windows were given doc, diensten and shell, so they are closed and destroyed here, while
  // those members still exist and before the base class cleans up.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<BelastingPlotVenster2D*>(w)) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kvtest::LastVensterTest::TearDown();
  }
  // Puts a copy of the model in doc and sets the plot type and number format before the window is
  // made, so the window starts from them. A test that wants other model values or settings must
  // change them after this call.
  BelastingPlotVenster2D* Open(const Model& m, PlotSoort plotType) {
    doc.model() = m;
    doc.model().StatischeBerekening = true;
    doc.sessie().PlotType = plotType;
    instellingen().UitvoerEmachtFormaat = false;
    SchrijfPlotInstellingen2D(instellingen());
    v = BelastingPlotVenster2D::Open(doc, diensten, nullptr, shell);
    // A fixed size and a short run of the event loop let the window lay itself out before a test
    // turns world points into pixels.
    v->resize(1000, 700);
    QApplication::processEvents();
    QTest::qWait(20);
    return v;
  }
  BelastingInvoer2D& In() { return *v->Invoer(); }
  // The pixel of world point (X, Y) on the drawing (the mapping is linear).
  QPoint Pixel(double X, double Y) {
    // Two known pixels give the scale of each axis, and the inverse line gives the pixel. If pixel
    // 0 lay at X = -2 and pixel 100 at X = 8, X = 6 would give (6 + 2) / 10 * 100 = 80.
    const auto a = v->WereldPunt({0, 0}), b = v->WereldPunt({100, 100});
    EXPECT_TRUE(a && b);
    return {static_cast<int>(std::lround((X - (*a)[0]) / ((*b)[0] - (*a)[0]) * 100)),
            static_cast<int>(std::lround((Y - (*a)[1]) / ((*b)[1] - (*a)[1]) * 100))};
  }
  // Sends the event straight to the viewport, the child of the scroll area that gets mouse events.
  // knoppen is the state after the event, so a release passes no button.
  void Muis(QEvent::Type type, QPoint p, Qt::MouseButtons knoppen) {
    QWidget* beeld = kvtest::Kind<QAbstractScrollArea>(v, "ScrollBox1")->viewport();
    QMouseEvent e(type, QPointF(p), beeld->mapToGlobal(QPointF(p)), Qt::LeftButton, knoppen, Qt::NoModifier);
    QApplication::sendEvent(beeld, &e);
  }
  void Klik(QPoint p) {
    Muis(QEvent::MouseButtonPress, p, Qt::LeftButton);
    Muis(QEvent::MouseButtonRelease, p, Qt::NoButton);
  }
  void Sleep(QPoint van, QPoint naar) {
    Muis(QEvent::MouseButtonPress, van, Qt::LeftButton);
    Muis(QEvent::MouseMove, (van + naar) / 2, Qt::LeftButton);
    Muis(QEvent::MouseMove, naar, Qt::LeftButton);
    Muis(QEvent::MouseButtonRelease, naar, Qt::NoButton);
  }
  // Finds a popup by object name among the visible top-level widgets. Null means that none is open
  // or that it is not a P; a popup closed but not yet deleted is passed over because it is hidden.
  template <class P>
  P* Popup(const char* naam) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == naam && w->isVisible()) return qobject_cast<P*>(w);
    return nullptr;
  }
  // Changes the item directly without an editor, so the popup gets the text as a change of the
  // cell. The item must exist already.
  static void Cel(QTableWidget* g, int r, int k, const char* tekst) { g->item(r, k)->setText(tekst); }
  void Toets(int toets) { QTest::keyClick(v, static_cast<Qt::Key>(toets), Qt::ControlModifier); }

  // Set by Open and not cleared when the window closes; a test that closes it must call Open again
  // before using v or the helpers.
  BelastingPlotVenster2D* v = nullptr;
};

TEST_F(GrafischeInvoer, KlikOpEenStaafOpentDePopupEnSlepenKopieert) {
  auto b = Liggers();
  b.Punt(1, 2, 1.0, -5.0, 90, true);
  b.Punt(1, 2, 3.0, -6.0, 90, true);
  Open(b.m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  EXPECT_EQ(v->windowTitle().toStdString(), T(1950));  // distributed chosen
  kvtest::Kind<QAbstractButton>(v, "SpeedButton14")->click();  // point loads
  EXPECT_EQ(v->windowTitle().toStdString(), T(1953));
  Klik(Pixel(6, 0.02));  // on bar 2
  auto* p = Popup<StaafBelastingPopup2D>("TForm65");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Staaf(), 2);
  ASSERT_EQ(kvtest::Kind<QTabBar>(p, "TabSet1")->count(), 3);  // two loads and "Add"
  EXPECT_EQ(kvtest::Kind<QTabBar>(p, "TabSet1")->tabText(2).toStdString(), T(1895));
  EXPECT_EQ(kvtest::Kind<QTableWidget>(p, "StringGrid1")->item(1, 1)->text().trimmed(), "-5.000");
  p->close();
  // Dragged from bar 2 to bar 5: both loads appended on bar 5.
  Sleep(Pixel(6, 0), Pixel(18, 0));
  // Two loads plus two copies make 4, and a copy is appended, so position 4 in the case's list is
  // the second copy. Stopping here on a wrong count keeps position 4 from being read when it does
  // not exist.
  ASSERT_EQ(Lasten(StaafLastSoort2D::Punt, 1), 4);
  EXPECT_EQ(MaakStaafBelastingLijst(StaafLastSoort2D::Punt)->Staaf(doc.model(), 1, 4), 5);
  // A click beside every bar opens nothing.
  Klik(Pixel(6, 1.5));
  EXPECT_EQ(Popup<StaafBelastingPopup2D>("TForm65"), nullptr);
}

TEST_F(GrafischeInvoer, BlokMetXjVoorXiGeweigerdEnDePopupBlijft) {
  Open(Liggers().m, PlotSoort::StaafBelastingen);
  In().KiesSoort(StaafLastSoort2D::Blok);
  In().StaafKlik(1);
  auto* p = Popup<StaafBelastingPopup2D>("TForm63");
  ASSERT_NE(p, nullptr);
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 0, 1, "1");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 1, 1, "5");
  // Row 0 is Xi and row 2 is Xj: 0.5 lies before 1 and is refused, while the 1.5 further on lies
  // behind it and is accepted.
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 2, 1, "0,5");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 3, 1, "5");
  p->OKClick();
  EXPECT_TRUE(Gemeld("Xj < Xi"));
  EXPECT_EQ(Lasten(StaafLastSoort2D::Blok, 1), 0);
  EXPECT_TRUE(p->isVisible());
  // A value that is no number is refused too; with Xj 1,5 (a comma) the block is written.
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 2, 1, "1.5x");
  p->OKClick();
  EXPECT_EQ(Lasten(StaafLastSoort2D::Blok, 1), 0);
  EXPECT_TRUE(p->isVisible());
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 2, 1, "1,5");
  p->OKClick();
  ASSERT_EQ(Lasten(StaafLastSoort2D::Blok, 1), 1);
  // Value index 2 is grid row 2, the Xj just typed; the comma was read as a decimal mark. 1.5 has
  // an exact binary form, so plain equality holds.
  EXPECT_EQ(MaakStaafBelastingLijst(StaafLastSoort2D::Blok)->Waarde(doc.model(), 1, 1, 2), 1.5);
}

TEST_F(GrafischeInvoer, KopierenNaarEenLijstVanStaven) {
  Open(Liggers().m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  In().StaafKlik(7);
  auto* p = Popup<StaafBelastingPopup2D>("TForm62");
  ASSERT_NE(p, nullptr);
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 0, 1, "5");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 1, 1, "6");
  // A semicolon does not separate bars. The refusal comes before any write, so even the load of
  // bar 7 itself is not stored.
  kvtest::Kind<QLineEdit>(p, "MaskEdit1")->setText("3;4");
  p->KopieerClick();
  EXPECT_TRUE(Gemeld(T(4116)));
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 0);
  kvtest::Kind<QLineEdit>(p, "MaskEdit1")->setText("3,4,7-10");
  p->KopieerClick();
  EXPECT_TRUE(Gemeld(T(4119)));
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  ASSERT_EQ(l->Aantal(doc.model(), 1), 6);
  // The clicked bar comes first, then the list in its own order. 7-10 gives 7, 8, 9 and 10, but
  // bar 7 already has its load and gets no second one, which leaves six.
  const int staven[] = {7, 3, 4, 8, 9, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l->Staaf(doc.model(), 1, i + 1), staven[i]);
  EXPECT_TRUE(p->isVisible());
  // The popup shows the clicked bar's load now.
  EXPECT_EQ(p->Posities(), std::vector<int>{1});
}

TEST_F(GrafischeInvoer, WillekeurigePopupWeigertEnFiltert) {
  Open(Liggers().m, PlotSoort::StaafBelastingen);
  In().KiesSoort(StaafLastSoort2D::Willekeurig);
  In().StaafKlik(1);
  auto* p = Popup<WillekeurigeBelastingPopup2D>("TForm90");
  ASSERT_NE(p, nullptr);
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 2, 1, "0");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 2, 2, "1");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 3, 1, "1a5");  // a letter is dropped as it is typed
  EXPECT_EQ(kvtest::Kind<QTableWidget>(p, "StringGrid1")->item(3, 1)->text(), "15");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 3, 1, "2");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 3, 2, "1");
  // Bar 1 is 4 m long, so the third point at 5 lies past its end. The refusal names point 3 and
  // the limit 4.000, and stores none of the three points.
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 4, 1, "5");
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 4, 2, "1");
  p->OKClick();
  EXPECT_TRUE(Gemeld(T(1366) + "3" + T(1368) + "     4.000" + T(1369)));
  EXPECT_FALSE(doc.model().WillekeurigeBelastingAanwezig[0]);
  EXPECT_TRUE(p->isVisible());
  // A place exactly at the end of the bar is allowed.
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 4, 1, "4");
  p->OKClick();
  EXPECT_TRUE(doc.model().WillekeurigeBelastingAanwezig[0]);
  EXPECT_EQ(WillekeurigePlaats(doc.model(), 1, 1, 3), 4.0);
  // Ctrl+Z takes the load back.
  Toets(Qt::Key_Z);
  EXPECT_FALSE(doc.model().WillekeurigeBelastingAanwezig[0]);
}

TEST_F(GrafischeInvoer, EnterNeemtDeCelOverEnTabGaatVanWaardeNaarWaarde) {
  // A distributed load typed with the keyboard on bar 4: Tab goes from value to value, never
  // to a caption; Enter in a cell takes the cell and the popup stays; the next Enter is OK,
  // and the load is in the model and can be undone.
  Open(Liggers().m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  In().StaafKlik(4);
  auto* p = Popup<StaafBelastingPopup2D>("TForm62");
  ASSERT_NE(p, nullptr);
  // Key events go to the application's focus widget, which exists only while a window of the
  // application is active.
  QApplication::setActiveWindow(p);
  QTableWidget* g = kvtest::Kind<QTableWidget>(p, "StringGrid1");
  // An open cell editor is the QLineEdit with the focus, so null means that no cell is being
  // edited.
  auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
  auto toets = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); };
  auto cel = [g] { return std::make_pair(g->currentRow(), g->currentColumn()); };
  ASSERT_EQ(cel(), std::make_pair(0, 1));
  g->editItem(g->currentItem());
  ASSERT_NE(editor(), nullptr);
  editor()->selectAll();
  QTest::keyClicks(editor(), "3");
  toets(Qt::Key_Tab);
  EXPECT_EQ(cel(), std::make_pair(1, 1));  // Dj, not the caption of its row
  toets(Qt::Key_Backtab);
  EXPECT_EQ(cel(), std::make_pair(0, 1));
  toets(Qt::Key_Tab);
  ASSERT_EQ(cel(), std::make_pair(1, 1));
  ASSERT_NE(editor(), nullptr);
  editor()->selectAll();
  QTest::keyClicks(editor(), "4");
  toets(Qt::Key_Return);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(g->item(1, 1)->text(), "4");
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 0);
  toets(Qt::Key_Return);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 1);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  EXPECT_EQ(l->Staaf(doc.model(), 1, 1), 4);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 0), 3.0);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 1), 4.0);
  EXPECT_EQ(Popup<StaafBelastingPopup2D>("TForm62"), nullptr);
  EXPECT_TRUE(In().UndoButton->isEnabled());
}

TEST_F(GrafischeInvoer, TabInDeWillekeurigePopupSlaatDeNummersOver) {
  // The arbitrary load: Tab goes place, value, next row's place, ...
  Open(Liggers().m, PlotSoort::StaafBelastingen);
  In().KiesSoort(StaafLastSoort2D::Willekeurig);
  In().StaafKlik(1);
  auto* p = Popup<WillekeurigeBelastingPopup2D>("TForm90");
  ASSERT_NE(p, nullptr);
  QApplication::setActiveWindow(p);
  QTableWidget* g = kvtest::Kind<QTableWidget>(p, "StringGrid1");
  g->setFocus();
  g->setCurrentCell(2, 1);
  // Column 0 is skipped: from the value in (2, 2) Tab goes to the place in (3, 1). Three steps
  // cover the move within a row and the one to the next row.
  std::vector<std::pair<int, int>> cellen;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(g, Qt::Key_Tab);
    cellen.emplace_back(g->currentRow(), g->currentColumn());
  }
  EXPECT_EQ(cellen, (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}, {3, 2}}));
}

TEST_F(GrafischeInvoer, UndoEnRedoVanAangevoegdeLasten) {
  auto b = Liggers();
  // Three loads that were there before and one in case 2: undo must stop at three and must not
  // touch the other case.
  for (int s = 1; s <= 3; ++s) b.Verdeeld(1, s, 1, 1);
  b.Verdeeld(2, 1, 2, 2);
  Open(b.m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  for (int s : {4, 5}) {
    In().StaafKlik(s);
    auto* p = Popup<StaafBelastingPopup2D>("TForm62");
    ASSERT_NE(p, nullptr);
    Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 0, 1, "3");
    // Only bar 4 gets a global load, so the check after redo shows that each load came back with
    // its own setting.
    kvtest::Kind<QAbstractButton>(p, "CheckBox2")->setChecked(s == 4);
    p->OKClick();
  }
  ASSERT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 5);
  EXPECT_TRUE(In().UndoButton->isEnabled());
  // Each OK was one step, so two undos go from 5 to 3 loads. The third Ctrl+Z below finds nothing
  // and must leave the older loads.
  Toets(Qt::Key_Z);
  Toets(Qt::Key_Z);
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 3);
  EXPECT_FALSE(In().UndoButton->isEnabled());
  Toets(Qt::Key_Z);
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 3);
  Toets(Qt::Key_Y);
  Toets(Qt::Key_Y);
  EXPECT_FALSE(In().RedoButton->isEnabled());
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  ASSERT_EQ(l->Aantal(doc.model(), 1), 5);
  EXPECT_EQ(l->Staaf(doc.model(), 1, 4), 4);
  EXPECT_TRUE(l->Globaal(doc.model(), 1, 4));
  EXPECT_EQ(l->Staaf(doc.model(), 1, 5), 5);
  EXPECT_FALSE(l->Globaal(doc.model(), 1, 5));
  // The other case: nothing to undo, its load stays.
  kvtest::EigenKind<QTabBar>(v, "TabSet1")->setCurrentIndex(1);
  EXPECT_FALSE(In().UndoButton->isEnabled());
  Toets(Qt::Key_Z);
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 2), 1);
}

TEST_F(GrafischeInvoer, KnoopBelastingPopupEnUndo) {
  auto b = Liggers();
  Open(b.m, PlotSoort::KnoopBelastingen);
  // Written into doc after Open, because Open replaces the whole model.
  ZetKnoopBelastingen(doc.model(), 1, 3, 0, 10);
  In().KiesRichting(0);
  EXPECT_EQ(v->windowTitle().toStdString(), T(1961));
  // A double click on a node without a load and without a click before opens nothing.
  In().KnoopDubbelKlik(4);
  EXPECT_EQ(Popup<KnoopBelastingPopup2D>("TForm61"), nullptr);
  // The click only marks the node in the window, which is enough for the next double click to open
  // the popup; the model still holds 0.
  In().KnoopKlik(4);
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 4, KolomFX), 0.0);  // the mark stays in the window
  In().KnoopDubbelKlik(4);
  ASSERT_NE(Popup<KnoopBelastingPopup2D>("TForm61"), nullptr);
  Popup<KnoopBelastingPopup2D>("TForm61")->close();
  In().KnoopDubbelKlik(3);
  auto* p = Popup<KnoopBelastingPopup2D>("TForm61");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(p, "MaskEdit1")->text().trimmed(), "10.000");
  kvtest::Kind<QLineEdit>(p, "MaskEdit1")->setText("20");
  p->OKClick();
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 3, KolomFX), 20.0);
  Toets(Qt::Key_Z);
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 3, KolomFX), 10.0);
  Toets(Qt::Key_Y);
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 3, KolomFX), 20.0);
}

// A value that is no number is refused naming the field and the text: nothing is written,
// the popup stays and the field (the cell of a bar load) has the focus again.
TEST_F(GrafischeInvoer, GeenGetalInDeKnoopPopupSchrijftNiets) {
  auto b = Liggers();
  Open(b.m, PlotSoort::KnoopBelastingen);
  ZetKnoopBelastingen(doc.model(), 1, 3, 0, 10);
  In().KiesRichting(0);
  In().KnoopDubbelKlik(3);
  auto* k = Popup<KnoopBelastingPopup2D>("TForm61");
  ASSERT_NE(k, nullptr);
  kvtest::Kind<QLineEdit>(k, "MaskEdit1")->setText("1,2,3");
  k->OKClick();
  EXPECT_EQ(shell.Teksten().back(),
            T(9222) + "\"" + kvtest::Kind<QLabel>(k, "Label2")->text().trimmed().toStdString() + "\": \"1,2,3\"");
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 3, KolomFX), 10.0);
  EXPECT_TRUE(k->isVisible());
  EXPECT_EQ(k->focusWidget(), kvtest::Kind<QLineEdit>(k, "MaskEdit1"));
}

TEST_F(GrafischeInvoer, GeenGetalInDeStaafPopupSchrijftNiets) {
  Open(Liggers().m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  In().StaafKlik(2);
  auto* p = Popup<StaafBelastingPopup2D>("TForm62");
  ASSERT_NE(p, nullptr);
  Cel(kvtest::Kind<QTableWidget>(p, "StringGrid1"), 1, 1, "");  // an empty value is no number here
  shell.Wis();
  p->OKClick();
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0].rfind(T(9222) + "\"", 0), 0u);
  // The last five characters are the end of the quoted caption, a colon, a space and the empty
  // text in quotes; the caption itself is left out of the comparison.
  EXPECT_EQ(shell.Teksten()[0].substr(shell.Teksten()[0].size() - 5), "\": \"\"");
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 0);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->focusWidget(), kvtest::Kind<QTableWidget>(p, "StringGrid1"));
  EXPECT_EQ(kvtest::Kind<QTableWidget>(p, "StringGrid1")->currentRow(), 1);
  EXPECT_EQ(kvtest::Kind<QTableWidget>(p, "StringGrid1")->currentColumn(), 1);
}

TEST_F(GrafischeInvoer, EenhedenEnFormaatVanDePopups) {
  // One choice of units with the captions it must give. The node popup has its own spelling, with
  // a leading space and in some rows a capital K.
  struct Geval {
    unsigned char stelsel, nummer;
    const char *plaats, *kracht, *moment, *knoopMoment;
  };
  const Geval tabel[] = {
      {1, 1, "[m]", "[kN]", "[kN.m]", " [KN.m]"},   {1, 2, "[mm]", "[kN]", "[kN.mm]", " [KN.mm]"},
      {1, 3, "[m]", "[N]", "[N.m]", " [N.m]"},      {1, 4, "[mm]", "[N]", "[N.mm]", " [N.mm]"},
      {0, 1, "[in]", "[lb]", "[lb.in]", " [lb.in]"}, {0, 2, "[ft]", "[lb]", "[lb.ft]", " [lb.ft]"},
  };
  auto b = Liggers();
  b.Punt(1, 1, 2, 12.5, 90, true);
  for (const Geval& g : tabel) {
    b.m.Eenheden = {g.stelsel, g.nummer};
    Open(b.m, PlotSoort::StaafBelastingen);
    // Must follow Open, which sets fixed notation, and come before the popup writes its cells:
    // 12.5 then reads 1.250E+01 in a field of ten characters.
    instellingen().UitvoerEmachtFormaat = true;
    In().KiesSoort(StaafLastSoort2D::Punt);
    In().StaafKlik(1);
    auto* p = Popup<StaafBelastingPopup2D>("TForm65");
    ASSERT_NE(p, nullptr);
    const QTableWidget* grid = kvtest::Kind<QTableWidget>(p, "StringGrid1");
    EXPECT_EQ(grid->item(0, 0)->text().toStdString(), std::string("Xp        ") + g.plaats);
    EXPECT_EQ(grid->item(1, 0)->text().toStdString(), std::string("Fp        ") + g.kracht);
    EXPECT_EQ(grid->item(1, 1)->text().toStdString(), " 1.250E+01");
    p->close();
    In().KiesSoort(StaafLastSoort2D::Moment);
    In().StaafKlik(1);
    auto* mp = Popup<StaafBelastingPopup2D>("TForm66");
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(kvtest::Kind<QTableWidget>(mp, "StringGrid1")->item(1, 0)->text().toStdString(),
              std::string("Moment    ") + g.moment);
    mp->close();
    // The old window is destroyed before v is set again, so that a search for windows or popups
    // cannot find one from the previous round.
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open(b.m, PlotSoort::KnoopBelastingen);
    In().KiesRichting(2);
    In().KnoopKlik(1);
    In().KnoopDubbelKlik(1);
    auto* k = Popup<KnoopBelastingPopup2D>("TForm61");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(kvtest::Kind<QLabel>(k, "Label1")->text().toStdString(), g.knoopMoment);
    k->close();
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Adds an open load table beside the drawing, both on the same doc, to test what a graphical
// change does with cells that are typed but not yet stored.
class OpenTabel : public GrafischeInvoer {
 protected:
  // The table gets no parent and is not kept here, so callers hold it in a QPointer, which turns
  // null once the table is deleted.
  StaafBelastingVenster* Tabel(StaafLastSoort2D s) {
    auto* t = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), s));
    t->Toon(nullptr);
    QApplication::processEvents();
    return t;
  }
};

TEST_F(OpenTabel, SlepenBeeindigtDeTabelMetOK) {
  auto b = Liggers();
  b.Verdeeld(1, 1, 2, 2);
  Open(b.m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  QPointer<StaafBelastingVenster> t = Tabel(StaafLastSoort2D::Verdeeld);
  TypCel(Grid(t), t->KolomWaarde(0), 2, "7");
  // The order counts: the table is ended as by OK first, which stores the 7, and only then is the
  // load of bar 1 copied. Copying first would give bar 2 the old 2.
  EXPECT_TRUE(In().SleepStaafKopie(1, 2));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.isNull() || !t->isVisible());
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  ASSERT_EQ(l->Aantal(doc.model(), 1), 2);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 0), 7.0);
  EXPECT_EQ(l->Staaf(doc.model(), 1, 2), 2);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 2, 0), 7.0);
}

TEST_F(OpenTabel, EenOnleesbareCelWeigertHetSlepen) {
  auto b = Liggers();
  b.Verdeeld(1, 1, 2, 2);
  Open(b.m, PlotSoort::StaafBelastingen);
  kvtest::Kind<QAbstractButton>(v, "SpeedButton10")->click();
  QPointer<StaafBelastingVenster> t = Tabel(StaafLastSoort2D::Verdeeld);
  TypCel(Grid(t), t->KolomWaarde(0), 2, "1..2");  // no number
  const std::size_t berichten = shell.Berichten().size();
  // The table cannot be ended with this cell, so the drag gives up before copying: the table stays
  // open and the one load remains alone.
  EXPECT_FALSE(In().SleepStaafKopie(1, 2));
  ASSERT_FALSE(t.isNull());
  EXPECT_TRUE(t->isVisible());
  EXPECT_GT(shell.Berichten().size(), berichten);
  EXPECT_EQ(Lasten(StaafLastSoort2D::Verdeeld, 1), 1);
}

}  // namespace
}  // namespace grafischeinvoer2d_test
