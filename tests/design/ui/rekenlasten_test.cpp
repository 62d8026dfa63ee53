// Loads dragged from the wind and snow calculators onto the five bar-load tables: turned
// from kN/m into the model's units, wind local at its angle, snow projected onto the bar
// and global; the drop is an edit that undo takes back, and it ends the table's conversion
// option. While a calculator is open the tables take no row drag.

#include "design/ui/rekenlasten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "design/ui/sneeuwbelastingvenster.h"
#include "design/ui/windbelastingvenster.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "loads2d/ui/willekeurigebelastingvenster2d.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "loads3d/ui/willekeurigebelastingvenster3d.h"
#include "numbers/eenheden.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace rekenlasten_test {
namespace {

using kvtest::T;

class Rekenlasten : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: none (no plot window to turn).
  VensterDiensten diensten;
  template <class V, class... A>
  V* Open(A&&... a) {
    V* t = nullptr;
    if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&, A...>)
      t = new V(doc, diensten, shell, std::forward<A>(a)...);
    else
      t = new V(doc, shell, std::forward<A>(a)...);
    t->Toon(nullptr);
    QApplication::processEvents();
    return t;
  }
  StaafBelastingVenster* Tabel2D(StaafLastSoort2D s) { return Open<StaafBelastingVenster>(StandaardOpmaak(doc.model(), s)); }
  /// The wind window of table `t` with result i chosen (0 Qtot, 1 Qw, 2 Qfr). Suction
  /// inside (cpi = −1) with the pressure outside gives Qtot = 1.166 + 1.166 = 2.332.
  WindBelastingVenster* Wind(QWidget* t, int i) {
    WindBelastingVenster* w = OpenWindBelasting(doc, t);
    kvtest::Kind<QLineEdit>(w, "Edit16")->setText("-1");
    w->Sleepbron->Kies(i);
    return w;
  }
  /// Grid row `van` dragged by its number onto row `naar`, as the mouse does.
  static void SleepRij(StringGrid* g, int van, int naar) {
    QWidget* kop = g->verticalHeader()->viewport();
    auto midden = [&](int rij) {
      return QPoint(kop->width() / 2, g->verticalHeader()->sectionViewportPosition(rij - g->FixedRows()) + 5);
    };
    QTest::mousePress(kop, Qt::LeftButton, {}, midden(van));
    QTest::mouseRelease(kop, Qt::LeftButton, {}, midden(naar));
  }
  double Verdeeld2D(int p, int i) const {
    return MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld)->Waarde(doc.model(), 1, p, i);
  }
};

// Qtot 2.332 kN/m in the units of the model: 1 kN/m = 1000 N/m = 0.001 kN/mm =
// 224.809 lb / 3.28084 ft = 68.5218 lb/ft.
TEST_F(Rekenlasten, WindInVerdeeldeLastenInDeEenhedenVanHetModel) {
  struct Geval { TEenheden e; const char* cel; double waarde; };
  const Geval gevallen[] = {{{1, 1}, "2.332", 2.332}, {{1, 3}, "2332", 2332},
                            {{1, 2}, "0.002332", 0.002332}, {{0, 2}, "159.793", 2.332 * 68.52177}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.cel);
    auto b = kvtest::TienStaven(1);
    b.Verdeeld(1, 3, 0, 0);
    b.m.Eenheden = g.e;
    doc.model() = b.m;
    QPointer<StaafBelastingVenster> t = Tabel2D(StaafLastSoort2D::Verdeeld);
    Wind(t, 0);
    const int kol = t->KolomWaarde(1);
    ASSERT_TRUE(t->RekenlastWelkom(kol, 2));
    EXPECT_FALSE(t->RekenlastWelkom(t->KolomStaaf(), 2));
    t->RekenlastLaten(kol, 2);
    EXPECT_EQ(Grid(t)->Cel(kol, 2), g.cel);
    ExpectRel(Verdeeld2D(1, 1), g.waarde, 2e-6);
    EXPECT_EQ(Verdeeld2D(1, 2), 90.0);  // across the bar
    EXPECT_FALSE(MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld)->Globaal(doc.model(), 1, 1));
    EXPECT_EQ(Grid(t)->Cel(t->KolomGlobaal(), 2), T(490));
    // The drop is an edit: undo gives the value back.
    t->UndoButtonClick();
    EXPECT_EQ(Verdeeld2D(1, 1), 0.0);
    t->EmergencyClose = false;
    t->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenVenster<WindBelastingVenster>(), nullptr);  // it went with its table
  }
}

TEST_F(Rekenlasten, WrijvingLangsDeStaafInBloklasten) {
  doc.model() = kvtest::TienStaven(1).m;
  QPointer<StaafBelastingVenster> t = Tabel2D(StaafLastSoort2D::Blok);
  TypCel(Grid(t), t->KolomStaaf(), 2, "4");
  TypCel(Grid(t), t->KolomWaarde(4), 2, "90");
  Wind(t, 2);  // Qfr 0.012
  EXPECT_FALSE(t->RekenlastWelkom(t->KolomWaarde(0), 2));  // a place, not a load
  t->RekenlastLaten(t->KolomWaarde(1), 2);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Blok);
  EXPECT_DOUBLE_EQ(l->Waarde(doc.model(), 1, 1, 1), 0.012);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 4), 0.0);  // angle 0: along the bar
  EXPECT_FALSE(l->Globaal(doc.model(), 1, 1));
  // Snow is not for block loads.
  OpenWindBelasting(doc, t)->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  OpenSneeuwBelasting(doc, t)->Sleepbron->Kies(0);
  EXPECT_FALSE(t->RekenlastWelkom(t->KolomWaarde(1), 2));
}

TEST_F(Rekenlasten, SneeuwGeprojecteerdOpEenSchuineStaaf2D) {
  // Bar 1 from (0, 0) to (3, 4): |cos| = 0.6; S1 0.521 per horizontal length gives
  // 0.3126 per length of bar, global, angle 90.
  kvtest::ModelBouwer2D b(1);
  b.Knoop(0, 0);
  b.Knoop(3, 4);
  b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
  b.Verdeeld(1, 1, 0, 0, 0, false);
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QPointer<StaafBelastingVenster> t = Tabel2D(StaafLastSoort2D::Verdeeld);
  OpenSneeuwBelasting(doc, t)->Sleepbron->Kies(0);
  t->RekenlastLaten(t->KolomWaarde(0), 2);
  ExpectRel(Verdeeld2D(1, 0), 0.521 * 0.6, 1e-12);
  EXPECT_EQ(Verdeeld2D(1, 2), 90.0);
  EXPECT_TRUE(MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld)->Globaal(doc.model(), 1, 1));
  // With both calculators open no drop is taken.
  Wind(t, 0);
  EXPECT_FALSE(t->RekenlastWelkom(t->KolomWaarde(0), 2));
}

// A calculator load is per length of bar already: after a drop the conversion option is
// off and stays off for the window's life, so no projection acts on the load dropped.
TEST_F(Rekenlasten, NaEenDropBlijftDeConversieUit2D) {
  auto b = kvtest::TienStaven(2);
  b.Verdeeld(1, 3, 2, 2);
  b.Verdeeld(2, 4, 2, 2);
  doc.model() = b.m;
  QPointer<StaafBelastingVenster> t = Tabel2D(StaafLastSoort2D::Verdeeld);
  t->ZetConversie(true);
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(t, "CheckBox1")->isChecked());
  OpenSneeuwBelasting(doc, t)->Sleepbron->Kies(0);  // S1 0.521
  t->RekenlastLaten(t->KolomWaarde(0), 2);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isChecked());
  // Neither the option nor "vert. proj." (|sin| 0 on this horizontal bar) touches it.
  kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->setChecked(true);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isChecked());
  t->ConversieKnop(1, false);
  ExpectRel(Verdeeld2D(1, 0), 0.521, 1e-12);
  EXPECT_EQ(Verdeeld2D(1, 2), 90.0);
  // Another case shown: still off.
  ASSERT_TRUE(t->KiesGeval(2));
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isEnabled());
  t->ZetConversie(true);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isChecked());
}

TEST_F(Rekenlasten, SneeuwEnWindOpDe3DVerdeeldeLasten) {
  // A bar rising at 30° in the X-Z plane: projection on X-Y over length = cos 30°;
  // S1 0.521 gives QZ = −0.521 · 0.86603 = −0.45120, global.
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(4 * std::cos(M_PI / 6), 0, 4 * std::sin(M_PI / 6));
  b.Staaf(1, 2, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QPointer<VerdeeldeBelastingVenster3D> t = Open<VerdeeldeBelastingVenster3D>();
  SneeuwBelastingVenster* s = OpenSneeuwBelasting(doc, t);
  s->Sleepbron->Kies(0);
  const int qz = VerdeeldeBelastingVenster3D::KolomWaarde(QIZ);
  EXPECT_FALSE(t->RekenlastWelkom(VerdeeldeBelastingVenster3D::KolomWaarde(QIY), 2));
  t->RekenlastLaten(qz, 2);
  ExpectRel(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -0.521 * std::cos(M_PI / 6), 2e-6);
  EXPECT_TRUE(VerdeeldGlobaal3D(doc.model(), 1, 1));
  // The load is per length of bar now: the conversion option is off for good.
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isEnabled());
  t->ZetConversie(true);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(kvtest::EigenKind<QScrollArea>(t, "ZijKolom"), "CheckBox1")->isChecked());
  s->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Wind on QY at J: local.
  Wind(t, 1);
  const int qy = VerdeeldeBelastingVenster3D::KolomWaarde(QJY);
  ASSERT_TRUE(t->RekenlastWelkom(qy, 2));
  t->RekenlastLaten(qy, 2);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QJY), 1.166);
  EXPECT_FALSE(VerdeeldGlobaal3D(doc.model(), 1, 1));
}

TEST_F(Rekenlasten, WindOpDeWillekeurigeLasten) {
  doc.model() = kvtest::TienStaven(1).m;
  QPointer<WillekeurigeBelastingVenster2D> t = Open<WillekeurigeBelastingVenster2D>();
  Wind(t, 2);
  const int kol = WillekeurigeBelastingVenster2D::KolomWaarde(3);
  EXPECT_FALSE(t->RekenlastWelkom(WillekeurigeBelastingVenster2D::KolomPlaats(3), 3));
  t->RekenlastLaten(kol, 3);  // bar 2
  EXPECT_DOUBLE_EQ(WillekeurigeWaarde(doc.model(), 1, 2, 3), 0.012);
  EXPECT_EQ(WillekeurigeHoek(doc.model(), 1, 2), 0.0);
  EXPECT_FALSE(WillekeurigGlobaal(doc.model(), 1, 2));
  t->EmergencyClose = false;
  t->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
  b.m.Eenheden = {1, 3};  // N and m
  doc.model() = b.m;
  QPointer<WillekeurigeBelastingVenster3D> t3 = Open<WillekeurigeBelastingVenster3D>();
  Wind(t3, 0);
  t3->RekenlastLaten(WillekeurigeBelastingVenster3D::KolomWaarde(1), 2);
  EXPECT_EQ(Grid(t3)->Cel(WillekeurigeBelastingVenster3D::KolomWaarde(1), 2), "2332");
}

// While a calculator of the table is open the table takes the calculator loads only: a row
// dragged by its number onto another copies nothing; with the calculator closed the drag
// copies the row as before. The distributed loads stop for the snow and the wind window,
// the block and the arbitrary loads for the wind window alone.
TEST_F(Rekenlasten, GeenRijSlepenMetRekenmachineOpen) {
  auto tabel2D = [this](StaafLastSoort2D s) {
    doc.model() = kvtest::TienStaven(1).m;
    const auto l = MaakStaafBelastingLijst(s);
    l->Open(doc.model());
    l->ZetAantal(doc.model(), 1, 2);
    l->ZetStaaf(doc.model(), 1, 1, 3);
    l->ZetStaaf(doc.model(), 1, 2, 5);
    return Tabel2D(s);
  };
  auto model3D = [this] {
    kvtest3d::ModelBouwer3D b(1);
    b.Knoop(0, 0, 0);
    b.Knoop(4, 0, 0);
    b.Knoop(8, 0, 0);
    b.Staaf(1, 2, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
    b.Staaf(2, 3, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
  };
  struct Geval {
    const char* naam;
    std::function<TabelVenster*()> open;
    int kol;       // a load value, typed into grid row 2 and dragged onto row 3
    bool sneeuw;   // the snow window open, else the wind window
    bool gestopt;  // the row drag held back while it is open
  };
  const Geval gevallen[] = {
      {"2D distributed, snow", [&] { return tabel2D(StaafLastSoort2D::Verdeeld); }, 5, true, true},
      {"2D distributed, wind", [&] { return tabel2D(StaafLastSoort2D::Verdeeld); }, 5, false, true},
      {"2D block, wind", [&] { return tabel2D(StaafLastSoort2D::Blok); }, 6, false, true},
      {"2D block, snow", [&] { return tabel2D(StaafLastSoort2D::Blok); }, 6, true, false},
      {"2D arbitrary, wind",
       [&] {
         doc.model() = kvtest::TienStaven(1).m;
         return Open<WillekeurigeBelastingVenster2D>();
       },
       WillekeurigeBelastingVenster2D::KolomWaarde(1), false, true},
      {"3D distributed, snow",
       [&] {
         model3D();
         return Open<VerdeeldeBelastingVenster3D>();
       },
       VerdeeldeBelastingVenster3D::KolomWaarde(QIZ), true, true},
      {"3D distributed, wind",
       [&] {
         model3D();
         return Open<VerdeeldeBelastingVenster3D>();
       },
       VerdeeldeBelastingVenster3D::KolomWaarde(QIX), false, true},
      {"3D arbitrary, wind",
       [&] {
         model3D();
         return Open<WillekeurigeBelastingVenster3D>();
       },
       WillekeurigeBelastingVenster3D::KolomWaarde(1), false, true},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.naam);
    QPointer<TabelVenster> t = c.open();
    StringGrid* g = Grid(t);
    TypCel(g, c.kol, 2, "7");
    ASSERT_NE(g->Cel(c.kol, 2), g->Cel(c.kol, 3));
    const std::string voor = g->Cel(c.kol, 3);
    QPointer<QWidget> r = c.sneeuw ? static_cast<QWidget*>(OpenSneeuwBelasting(doc, t)) : OpenWindBelasting(doc, t);
    SleepRij(g, 2, 3);
    EXPECT_EQ(g->Cel(c.kol, 3), c.gestopt ? voor : g->Cel(c.kol, 2));
    r->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(r.isNull());
    SleepRij(g, 2, 3);
    EXPECT_EQ(g->Cel(c.kol, 3), g->Cel(c.kol, 2));
    t->EmergencyClose = false;
    t->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The drop as the grid gets it from a drag: enter and drop events on the cell, with the
// calculators' MIME type; a cell the rules do not name is refused.
TEST_F(Rekenlasten, DropOpDeCelVanHetGrid) {
  auto b = kvtest::TienStaven(1);
  b.Verdeeld(1, 3, 0, 0);
  doc.model() = b.m;
  QPointer<StaafBelastingVenster> t = Tabel2D(StaafLastSoort2D::Verdeeld);
  Wind(t, 1);  // Qw 1.166
  StringGrid* g = Grid(t);
  auto laat = [&](int kol) {
    const QPoint p = g->visualItemRect(g->item(0, kol - g->FixedCols())).center();
    QMimeData mime;
    mime.setData(RekenlastMime, "1.166");
    QDragEnterEvent in(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &in);
    QDropEvent d(QPointF(p), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &d);
    return d.isAccepted();
  };
  EXPECT_FALSE(laat(t->KolomWaarde(2)));  // the angle
  EXPECT_EQ(Verdeeld2D(1, 0), 0.0);
  EXPECT_TRUE(laat(t->KolomWaarde(0)));
  EXPECT_DOUBLE_EQ(Verdeeld2D(1, 0), 1.166);
}

TEST_F(Rekenlasten, NietsTeSlepenZonderWaarde) {
  doc.model() = kvtest::TienStaven(1).m;
  auto b = kvtest::TienStaven(1);
  b.Verdeeld(1, 3, 0, 0);
  doc.model() = b.m;
  QPointer<StaafBelastingVenster> t = Tabel2D(StaafLastSoort2D::Verdeeld);
  WindBelastingVenster* w = Wind(t, 0);
  kvtest::Kind<QLineEdit>(w, "Edit6")->setText("300");  // above zmax
  w->Sleepbron->Kies(0);
  EXPECT_FALSE(t->RekenlastWelkom(t->KolomWaarde(0), 2));
  t->RekenlastLaten(t->KolomWaarde(0), 2);
  EXPECT_EQ(Verdeeld2D(1, 0), 0.0);
}

}  // namespace
}  // namespace rekenlasten_test
