// The copy dialogs of the 3D load tables as a user meets them: one bar-load copy dialog for
// the distributed and the temperature tables open together, copying in both at one click in
// the case last chosen, with a range written largest first, the source in the list and a 0
// refused by the list reader; and the node-load copy dialog of the 3D node-load table.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include <type_traits>

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "tables/ui/kopieerbelastingvenster.h"
#include "tables/ui/kopieerknoopbelastingvenster.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/vensterdiensten.h"

namespace kopieerbelastingen3d_test {
namespace {

using kvtest::T;

class Kopie3D : public kvtest::TabelVensterTest {
 protected:
  // Ten bars of 1 m along X (eleven nodes), two base cases. In case 2 bar 2 carries a
  // distributed load with distances to the shear centre in its local axes, and a
  // temperature load; bar 6 a load of its own in both.
  void TienStaven() {
    kvtest3d::ModelBouwer3D b(2);
    for (int k = 0; k <= 10; ++k) b.Knoop(k, 0, 0);
    for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    Model& m = b.m;
    OpenVerdeeldeBelastingen3D(m);
    for (int i = QIX; i <= DCZ; ++i) ZetVerdeeldeWaarde3D(m, 2, 2, i, -(1.0 + i));
    ZetVerdeeldGlobaal3D(m, 2, 2, false);
    ZetVerdeeldeWaarde3D(m, 2, 6, QIY, 9.0);
    m.TemperatuurBelasting3DAanwezig = true;
    OpenTemperatuurBelastingen3D(m);
    for (int i = 0; i < 4; ++i) ZetTemperatuurWaarde3D(m, 2, 2, i, 10.0 + i);
    ZetTemperatuurWaarde3D(m, 2, 6, 0, 5.0);
    doc.model() = m;
  }
  template <class V>
  V* Open() {
    V* w = nullptr;
    if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&>)
      w = new V(doc, diensten, shell);
    else
      w = new V(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  // The services of the windows: none (a test sets those it watches).
  VensterDiensten diensten;
  void Kopieer(KopieerVenster* d, const char* van, const char* naar) {
    kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText(van);
    d->Lijst->setText(naar);
    shell.Antwoord(BoxAntwoord::Ja);
    Klik(d, "BitBtn1");
  }
  bool VerdeeldAlsStaaf2(int geval, int s) const {
    const Model& m = doc.model();
    for (int i = QIX; i <= DCZ; ++i)
      if (VerdeeldeWaarde3D(m, geval, s, i) != VerdeeldeWaarde3D(m, geval, 2, i)) return false;
    return VerdeeldGlobaal3D(m, geval, s) == VerdeeldGlobaal3D(m, geval, 2);
  }
  bool TemperatuurAlsStaaf2(int geval, int s) const {
    for (int i = 0; i < 4; ++i)
      if (TemperatuurWaarde3D(doc.model(), geval, s, i) != TemperatuurWaarde3D(doc.model(), geval, 2, i)) return false;
    return true;
  }
};

TEST_F(Kopie3D, EenKopieVoorDeVerdeeldeEnDeTemperatuurTabelSamen) {
  TienStaven();
  QPointer<VerdeeldeBelastingVenster3D> v = Open<VerdeeldeBelastingVenster3D>();
  QPointer<TemperatuurBelastingVenster3D> t = Open<TemperatuurBelastingVenster3D>();
  // The temperature table turns to case 2; the distributed one stays on case 1.
  kvtest::Kind<QTabBar>(t, "TabSet1")->setCurrentIndex(1);
  ASSERT_EQ(v->GevalGetoond(), 1);

  Klik(v, "BitBtn24");
  QPointer<KopieerBelastingVenster> d = KopieerBelastingVenster::Open();
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(d->objectName(), "TKopieerBelastingen");
  EXPECT_EQ(d->windowTitle().toStdString(), T(4470));
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label3")->text(), "10");
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Panel3")->text().toStdString(), "BASE load no.:    2");  // the case last chosen
  // The other table's button shows the same dialog: there is one.
  Klik(t, "BitBtn24");
  EXPECT_EQ(KopieerBelastingVenster::Open(), d.data());
  EXPECT_EQ(KopieerBelastingVenster::Tabellen().size(), 2u);

  // Bar 2 to 9, 8, 7 (written largest first), 5 and itself; bar 6 is not in the list.
  Kopieer(d, "2", "9-7,5,2");
  EXPECT_TRUE(Gemeld(T(4476)));
  EXPECT_EQ(shell.Berichten().back().soort, BoxSoort::Informatie);  // a success
  for (int s : {2, 5, 7, 8, 9}) {
    EXPECT_TRUE(VerdeeldAlsStaaf2(2, s)) << s;
    EXPECT_TRUE(TemperatuurAlsStaaf2(2, s)) << s;
  }
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 6, QIY), 9.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 6, DCX), 0.0);
  EXPECT_EQ(TemperatuurWaarde3D(doc.model(), 2, 6, 0), 5.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 10, QIX), 0.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 8, QIX), 0.0);  // case 1 keeps what it had
  // The distributed table turned to the case copied in and shows the copies (bar 8 is row 9).
  EXPECT_EQ(v->GevalGetoond(), 2);
  StringGrid* gv = Grid(v);
  EXPECT_EQ(gv->Cel(VerdeeldeBelastingVenster3D::KolomWaarde(QJY), 9), "-5.000E+00");
  EXPECT_EQ(gv->Cel(VerdeeldeBelastingVenster3D::KolomWaarde(DCZ), 9), "-9.000E+00");
  EXPECT_EQ(gv->Cel(VerdeeldeBelastingVenster3D::KolomGlobaal, 9), T(3576));
  EXPECT_EQ(Grid(t)->Cel(1, 9), " 1.00000E+01");

  // A switch of case in either table is named in the dialog. A 0 in the list is refused by
  // the list reader and nothing is copied; then a typed cell goes with the copy.
  kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(0);
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Panel3")->text().toStdString(), "BASE load no.:    1");
  TypCel(gv, VerdeeldeBelastingVenster3D::KolomWaarde(QIX), 3, "-6");
  Kopieer(d, "2", "3,0,4");
  EXPECT_TRUE(Gemeld(T(1123)));
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 3, QIX), 0.0);
  Kopieer(d, "2", "3");
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 3, QIX), -6.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 4, QIX), 0.0);
  EXPECT_EQ(t->GevalGetoond(), 1);  // the temperature table copied in case 1 too
  EXPECT_TRUE(TemperatuurAlsStaaf2(1, 3));

  // Only the source: nothing to copy to, and it says so. A bar above the count is refused by
  // the list reader, and nothing changes.
  Kopieer(d, "2", "2");
  EXPECT_EQ(shell.Berichten().back().tekst, T(9181));
  const Model voor = doc.model();
  Kopieer(d, "2", "3,11");
  for (int s = 1; s <= 10; ++s)
    for (int i = QIX; i <= DCZ; ++i) EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, s, i), VerdeeldeWaarde3D(voor, 1, s, i));
  EXPECT_EQ(doc.model().TemperatuurBelastingen3D, voor.TemperatuurBelastingen3D);

  // Cancel of the distributed table takes its part of the copies back and the dialog with
  // it (it belonged to that table); the temperature table keeps its copies.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(v, "BitBtn2");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 8, QIX), 0.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 2, QIX), -1.0);
  EXPECT_TRUE(TemperatuurAlsStaaf2(2, 8));
  ASSERT_FALSE(t.isNull());
  Klik(t, "BitBtn24");
  EXPECT_EQ(KopieerBelastingVenster::Tabellen().size(), 1u);
}

// Enter in the list presses Copy, the dialog's default button.
TEST_F(Kopie3D, EnterKopieertInDeTemperatuurTabel) {
  TienStaven();
  QPointer<TemperatuurBelastingVenster3D> t = Open<TemperatuurBelastingVenster3D>();
  kvtest::Kind<QTabBar>(t, "TabSet1")->setCurrentIndex(1);
  Klik(t, "BitBtn24");
  KopieerBelastingVenster* d = KopieerBelastingVenster::Open();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(kvtest::Kind<QPushButton>(d, "BitBtn1")->isDefault());
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("2");
  QApplication::setActiveWindow(d);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setFocus();
  QTest::keyClicks(kvtest::Kind<QLineEdit>(d, "Edit1"), "4");
  shell.Antwoord(BoxAntwoord::Ja);
  QTest::keyClick(kvtest::Kind<QLineEdit>(d, "Edit1"), Qt::Key_Return);
  EXPECT_TRUE(TemperatuurAlsStaaf2(2, 4));
  EXPECT_TRUE(doc.model().TemperatuurBelasting3DAanwezig);
}

TEST_F(Kopie3D, KnoopBelastingenNaarEenLijstVanKnopen) {
  TienStaven();
  Model& m = doc.model();
  OpenKnoopBelastingen3D(m);
  for (int r = 0; r < 6; ++r) ZetKnoopBelasting3D(m, 2, 2, r, 1.0 + r);
  ZetKnoopBelasting3D(m, 2, 5, 0, 8.0);
  const Model voor = m;
  QPointer<KnoopBelastingVenster3D> w = Open<KnoopBelastingVenster3D>();
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
  Klik(w, "BitBtn24");
  QPointer<KopieerKnoopBelastingVenster> d = w->KopieerKnoopBelastingen.data();
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(d->objectName(), "TKopieerKnoopBelastingen");
  EXPECT_EQ(d->windowTitle().toStdString(), T(4478));
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label3")->text(), "11");
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Panel3")->text().toStdString(), "BASE load no.:    2");

  // A source outside the nodes is named when typed, and refused at the copy.
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("12");
  EXPECT_TRUE(Gemeld(T(4474)));
  shell.Wis();
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("3");
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(4474)));
  // An empty list is refused.
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("2");
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("   ");
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(4469)));
  EXPECT_EQ(doc.model().KnoopBelastingen, voor.KnoopBelastingen);

  Kopieer(d, "2", "3,4,7-10,2");
  EXPECT_TRUE(Gemeld(T(4119)));  // the node loads' report, not the bar loads'
  for (int k : {2, 3, 4, 7, 8, 9, 10})
    for (int r = 0; r < 6; ++r) EXPECT_EQ(KnoopBelasting3D(doc.model(), 2, k, r), 1.0 + r) << k << " " << r;
  EXPECT_EQ(KnoopBelasting3D(doc.model(), 2, 5, 0), 8.0);
  EXPECT_EQ(KnoopBelasting3D(doc.model(), 2, 6, 5), 0.0);
  EXPECT_EQ(KnoopBelasting3D(doc.model(), 1, 3, 0), 0.0);
  // The table stays on its case and shows the copies (node 9 is row 10).
  EXPECT_EQ(w->GevalGetoond(), 2);
  EXPECT_EQ(Grid(w)->Cel(6, 10), " 6.00000E+00");
  // A switch of case is named in the dialog.
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(0);
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Panel3")->text().toStdString(), "BASE load no.:    1");

  // Cancel takes the copy back, and the dialog goes with the table.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(doc.model().KnoopBelastingen[1][6 * 2], voor.KnoopBelastingen[1][6 * 2]);
}

}  // namespace
}  // namespace kopieerbelastingen3d_test
