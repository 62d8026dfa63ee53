// The design-list page of the 3D bar-property window: the Z-modulus arrow, the ratio
// window that scrolls with the list and follows the window, the refusal beside the
// reinforcement design.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "barprops/ontwerplijstbestand.h"
#include "barprops/staafeigenschappen3d.h"
#include "barprops/ui/ontwerpoptiepagina.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "barprops/ui/verhoudingenvenster3d.h"
#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"

namespace ontwerplijstpagina3d_test {

namespace {

// Drives the 3D bar-property window through its real controls and reads the outcome back from
// `doc.model()`. `SetUp` fills the model with three bars and forty design-list entries, with the
// check set to a non-elastic one. Each test then opens its own window, selects the design-list tab
// and looks up the page and the ratio window as children of that window. Whether the ratio window
// exists depends on the selected tab and on the kind of check. `TearDown` closes the window that
// is still open, so no test inherits one.
class OntwerpLijst3D : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest3d::ModelBouwer3D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 2.1e8 / 2.6, 5e-3, 1e-7, 8e-5, 6e-6);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening3D = true;
    b.m.SpanningsBerekening3D = true;
    b.m.SpanningsControleElastisch = false;
    b.m.StEig.WelvingZijde.assign(3, 'F');
    auto& o = b.m.OntwerpOptie;
    // The count is set and the arrays are sized before the loop below writes entries 1 to 40;
    // entries count from 1. Forty rows also give the lists the scroll range that the scrolling
    // check needs.
    o.Aantal = 40;
    MaatOntwerpLijst(o);
    // Index 7 holds thirds, which no short decimal text can carry, and index 8 a different value,
    // so an exact match afterwards proves a copy of the stored number. Of the ratios at 10 and 11,
    // 0.8 lies below 1 and 1.2 above it.
    for (int e = 1; e <= 40; ++e) o.Eigenschappen3D[e] = {1e-3, 1e-7, 1e-9, 1e-5, 1e-6, 1e-4, 1e-4, 1.0 / 3 * e, 2e-5, 0, 0.8, 1.2};
    doc.model() = b.m;
  }
  void TearDown() override {
    if (auto* w = OpenVenster<StaafEigenschappenVenster3D>()) {
      w->EmergencyClose = false;
      w->close();
    }
    // Objects handed to `deleteLater()` go only when this event is delivered; a null receiver
    // delivers it for all objects, before the base class clears up.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
};

TEST_F(OntwerpLijst3D, ZPijlEnVerhoudingenVenster) {
  auto* w = new StaafEigenschappenVenster3D(doc, shell);
  w->Toon(nullptr);
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(Pagina3DOntwerplijst);
  // Lets pending show and layout events run, so that the click below lands on the arrow at its
  // final place.
  QApplication::processEvents();
  auto* p = w->findChild<OntwerpOptiePagina*>();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(kvtest::Kind<KopieerPijl>(p, "UpDown1"), nullptr);
  // The upper Z side onto the lower.
  QTest::mouseClick(kvtest::Kind<KopieerPijl>(p, "UpDown1"), Qt::LeftButton, {}, QPoint(25, 9));
  // Compared without tolerance: entry 2 must hold the same double 2/3 at index 8 as at index 7,
  // not the 2e-5 it started with.
  for (int e = 1; e <= 40; ++e) EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen3D[e][8], 1.0 / 3 * e);

  auto* r = w->findChild<VerhoudingenVenster3D*>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->objectName(), "TAanvullendDesignList3DForm");
  // Cell (column, row) belongs to entry row - 1 and property column + 9, so (1, 2) is entry 1,
  // index 10, and (2, 3) further down is entry 2, index 11.
  EXPECT_EQ(kvtest::Kind<StringGrid>(r, "StringGrid1")->Cel(1, 2), " 1.000");  // 0.8 raised to 1
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen3D[1][10], 1.0);
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen3D[1][11], 1.2);
  // Typed ratios are stored at once; undo and redo put the texts back and store them.
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(r, "UndoButton1")->isEnabled());
  kvtest::Kind<StringGrid>(r, "StringGrid1")->Typ(2, 3, "1.35");
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen3D[2][11], 1.35);
  kvtest::Kind<QAbstractButton>(r, "UndoButton1")->click();
  EXPECT_EQ(kvtest::Kind<StringGrid>(r, "StringGrid1")->Cel(2, 3), " 1.200");
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen3D[2][11], 1.2);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(r, "RedoButton1")->isEnabled());
  kvtest::Kind<QAbstractButton>(r, "RedoButton1")->click();
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen3D[2][11], 1.35);
  QScrollBar* a = kvtest::Kind<StringGrid>(r, "StringGrid1")->verticalScrollBar();
  // A scrollbar clamps what it is given, so with a shorter range `setValue(5)` would stop early
  // and the comparison below would say little.
  ASSERT_GT(a->maximum(), 5);
  a->setValue(5);
  EXPECT_EQ(kvtest::Kind<StringGrid>(p, "StringGrid9")->verticalScrollBar()->value(), 5);
  // Another page closes it.
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(Pagina3DMateriaal);
  // No events are processed in between, so the ratio window must have left the children by the
  // time `setCurrentIndex` returns; a deletion merely scheduled would still be found.
  EXPECT_EQ(w->findChild<VerhoudingenVenster3D*>(), nullptr);
}

TEST_F(OntwerpLijst3D, VerhoudingenVensterVolgtHetVenster) {
  auto* w = new StaafEigenschappenVenster3D(doc, shell);
  w->Toon(nullptr);
  w->move(300, 400);
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(Pagina3DOntwerplijst);
  auto* r = w->findChild<VerhoudingenVenster3D*>();
  ASSERT_NE(r, nullptr);
  // The second move comes while the ratio window is open, so its position from opening is no
  // longer enough.
  w->move(420, 500);
  // The expected place: left edges aligned, the frame resting on top of the window's client area,
  // but not above y = 0. With the corner at y = 530 a frame 200 high belongs at 330, and one 600
  // high at 0. It is worked out anew on each poll, as both windows may still be moving.
  const auto doel = [&] {
    const QPoint hoek = w->mapToGlobal(QPoint(0, 0));
    return QPoint(hoek.x(), std::max(0, hoek.y() - r->frameGeometry().height()));
  };
  // Window systems may apply a move later, so this polls while events run, for at most five
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return r->pos() == doel(); }, 5000)) << r->pos().x() << "," << r->pos().y();
}

// The check changed from the elastic one to Eurocode 3 while another page is shown: the
// design-list page then shows the ratio window and its Eurocode 3 data button; back to the
// elastic check the button is hidden and the window stays closed.
TEST_F(OntwerpLijst3D, ControleWijzeKiestRatioVensterEnGegevensKnop) {
  // Overrides the value from `SetUp` before the window opens, so the first visit to the page is
  // made under the elastic check.
  doc.model().SpanningsControleElastisch = true;
  auto* w = new StaafEigenschappenVenster3D(doc, shell);
  w->Toon(nullptr);
  auto* tabs = kvtest::Kind<QTabWidget>(w, "TabbedNotebook1");
  auto* p = w->findChild<OntwerpOptiePagina*>();
  ASSERT_NE(p, nullptr);
  tabs->setCurrentIndex(Pagina3DOntwerplijst);
  EXPECT_EQ(w->findChild<VerhoudingenVenster3D*>(), nullptr);
  // `isVisibleTo` leaves aside whether the window itself is on screen and looks at the button and
  // its parents below `w`.
  EXPECT_FALSE(kvtest::Kind<QPushButton>(p, "BitBtn26")->isVisibleTo(w));
  tabs->setCurrentIndex(Pagina3DMateriaal);
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item2")->click();
  // Stops here if the click did not reach the model, since the checks after it depend on the
  // changed flag.
  ASSERT_FALSE(doc.model().SpanningsControleElastisch);
  tabs->setCurrentIndex(Pagina3DOntwerplijst);
  EXPECT_NE(w->findChild<VerhoudingenVenster3D*>(), nullptr);
  auto* knop = kvtest::Kind<QPushButton>(p, "BitBtn26");
  EXPECT_TRUE(knop->isVisibleTo(w));
  EXPECT_TRUE(knop->isEnabled());
  EXPECT_EQ(knop->text().toStdString(), kvtest::T(3063));
  tabs->setCurrentIndex(Pagina3DMateriaal);
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item0")->click();
  tabs->setCurrentIndex(Pagina3DOntwerplijst);
  EXPECT_EQ(w->findChild<VerhoudingenVenster3D*>(), nullptr);
  EXPECT_FALSE(kvtest::Kind<QPushButton>(p, "BitBtn26")->isVisibleTo(w));
}

TEST_F(OntwerpLijst3D, PijlenBijHetAantalKnipperen) {
  auto* w = new StaafEigenschappenVenster3D(doc, shell);
  w->Toon(nullptr);
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(Pagina3DOntwerplijst);
  auto* p = w->findChild<OntwerpOptiePagina*>();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(kvtest::Kind<QLabel>(p, "Label27"), nullptr);
  EXPECT_EQ(kvtest::Kind<QLabel>(p, "Label27")->text(), "---->");
  EXPECT_EQ(kvtest::Kind<QLabel>(p, "Label28")->text(), "<----");
  // Waits up to two seconds per label for the yellow phase; the colour in between is not checked.
  for (QLabel* l : {kvtest::Kind<QLabel>(p, "Label27"), kvtest::Kind<QLabel>(p, "Label28")})
    EXPECT_TRUE(QTest::qWaitFor([&] { return l->palette().color(QPalette::Window) == QColor(Qt::yellow); }, 2000));
}

TEST_F(OntwerpLijst3D, OntwerplijstGeweigerdBijWapening) {
  doc.model().Wapening3DAanwezig = true;
  auto* w = new StaafEigenschappenVenster3D(doc, shell);
  w->Toon(nullptr);
  // The refusal happens inside this call: afterwards the message is there, the stress tab is
  // current and no ratio window has been left behind.
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(Pagina3DOntwerplijst);
  EXPECT_TRUE(Gemeld(kvtest::T(4151)));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->currentIndex(), Pagina3DSpanningen1);
  EXPECT_EQ(w->findChild<VerhoudingenVenster3D*>(), nullptr);
}

}  // namespace

}  // namespace ontwerplijstpagina3d_test
