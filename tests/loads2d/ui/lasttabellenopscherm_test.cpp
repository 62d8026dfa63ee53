// The load tables on a low screen: a workspace of 620 pixels, as a 1366 × 768 screen leaves
// under the menus and tool bars. The distributed-load table (the most side controls and the
// explanation picture) and the plain table of the base cases open with OK, Cancel and Help
// in view; their side column scrolls; the mouse wheel over a chooser in the column never
// inserts or removes a load.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QWheelEvent>

#include <functional>
#include <vector>

#include "calculation/ui/document.h"
#include "loads2d/ui/belastinggevallenvenster.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "support/kind.h"

namespace lasttabellenopscherm_test {
namespace {

class LastTabellenOpScherm : public kvtest::LastVensterTest {};

QRect In(QWidget* w, QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); }

TEST_F(LastTabellenOpScherm, KnoppenInBeeldInEenLaagWerkblad) {
  doc.model() = kvtest::TienStaven(2).m;
  struct Tabel {
    const char* naam;
    std::function<TabelVenster*(Shell&)> maak;
    std::vector<const char*> inKolom;  // controls of the side column, by name
  };
  const Tabel tabellen[] = {
      {"distributed loads",
       [this](Shell& s) -> TabelVenster* { return new StaafBelastingVenster(doc, s, StandaardOpmaak(doc.model(), StaafLastSoort2D::Verdeeld)); },
       {"MaskEdit1", "ComboBox2", "Button22", "CheckBox1", "BitBtn6", "Image2"}},
      {"base cases", [this](Shell& s) -> TabelVenster* { return new BelastingGevallenVenster(doc, s); },
       {"MaskEdit1", "ComboBox1", "Label6", "BitBtn4"}},
  };
  QMdiArea werkblad;
  werkblad.resize(1300, 620);
  werkblad.show();
  for (const Tabel& t : tabellen) {
    SCOPED_TRACE(t.naam);
    QPointer<TabelVenster> w = t.maak(shell);
    auto* kolom = kvtest::Kind<QScrollArea>(w, "ZijKolom");
    ASSERT_NE(kolom, nullptr);
    for (const char* naam : t.inKolom) {
      QWidget* c = kvtest::Kind<QWidget>(w, naam);
      ASSERT_NE(c, nullptr) << naam;
      EXPECT_TRUE(kolom->isAncestorOf(c)) << naam;
    }
    for (QPushButton* b : {kvtest::Kind<QPushButton>(w, "BitBtn1"), kvtest::Kind<QPushButton>(w, "BitBtn2"),
                           kvtest::Kind<QPushButton>(w, "BitBtn3")})
      EXPECT_FALSE(kolom->isAncestorOf(b));
    EXPECT_LE(w->minimumSizeHint().height(), 740);

    QMdiSubWindow* sub = w->Toon(&werkblad);
    QApplication::processEvents();
    const QRect vlak = werkblad.viewport()->rect();
    EXPECT_TRUE(vlak.contains(sub->geometry()));
    for (QPushButton* b : {kvtest::Kind<QPushButton>(w, "BitBtn1"), kvtest::Kind<QPushButton>(w, "BitBtn2"),
                           kvtest::Kind<QPushButton>(w, "BitBtn3")})
      EXPECT_TRUE(vlak.contains(In(werkblad.viewport(), b))) << b->objectName().toStdString();
    // The column's last control is reached by scrolling, whole.
    QWidget* laatste = kvtest::Kind<QWidget>(w, t.inKolom.back());
    kolom->ensureWidgetVisible(laatste);
    EXPECT_TRUE(kolom->viewport()->rect().contains(In(kolom->viewport(), laatste)));
    sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
  }
}

TEST_F(LastTabellenOpScherm, WielOverDeKeuzeLijstenVerwijdertNiets) {
  // Scrolling the column with the wheel passes over the insert and remove choosers: they
  // must not act on the number the wheel would turn to.
  auto b = kvtest::TienStaven(1);
  b.Verdeeld(1, 3, -5, -5);
  b.Verdeeld(1, 7, -8, -8);
  doc.model() = b.m;
  QMdiArea werkblad;
  werkblad.resize(1300, 620);
  werkblad.show();
  QPointer<TabelVenster> w = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), StaafLastSoort2D::Verdeeld));
  QMdiSubWindow* sub = w->Toon(&werkblad);
  QApplication::processEvents();
  for (const char* naam : {"ComboBox2", "ComboBox1"}) {
    SCOPED_TRACE(naam);
    QWidget* keuze = kvtest::Kind<QWidget>(w, naam);
    ASSERT_NE(keuze, nullptr);
    for (const int richting : {-120, 120}) {
      const QPointF plek(keuze->width() / 2.0, keuze->height() / 2.0);
      QWheelEvent wiel(plek, keuze->mapToGlobal(plek), QPoint(), QPoint(0, richting), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
      QApplication::sendEvent(keuze, &wiel);
      EXPECT_FALSE(wiel.isAccepted());  // left to the column, which scrolls
    }
    ASSERT_EQ(doc.model().AantalVerdeeldeBelastingen[0], 2);
    const auto& q = doc.model().StaafVerdeeldeBelastingen[0];
    EXPECT_EQ(q.QQSN[0], 3);
    EXPECT_EQ(q.QQSN[1], 7);
  }
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->RowCount(), 4);
  w->EmergencyClose = false;
  sub->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace lasttabellenopscherm_test
