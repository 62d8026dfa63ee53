// The arbitrary-load table WillekeurigeBelastingVenster2D and its copy dialog: typed cells go into the model with
// the flag the model file writes the loads by; Cancel after changes in several cases, a
// copy made with the dialog among them, gives back every case and flag; the dialog copies
// in the case the table shows and refuses a source bar the model does not have.

#include "loads2d/ui/willekeurigebelastingvenster2d.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "calculation/ui/document.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingkiezer2d.h"
#include "support/kind.h"
#include "tables/ui/kopieerbelastingvenster.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::T;

class WillekeurigeTabel : public kvtest::LastVensterTest {
 protected:
  void TearDown() override {
    if (OpenVenster<StaafBelastingKiezer2D>()) {
      if (auto* e = OpenVenster<StaafBelastingKiezer2D>()->Editor(7)) {
        e->EmergencyClose = false;
        e->close();
      }
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      delete OpenVenster<StaafBelastingKiezer2D>();
    }
    LastVensterTest::TearDown();
  }
  // The chooser with the arbitrary-load table open on case 1; case 2 holds a load on bar 4
  // (the bars are 1 long).
  WillekeurigeBelastingVenster2D* Open() {
    auto b = kvtest::TienStaven(2);
    doc.model() = b.m;
    OpenWillekeurigeBelastingen(doc.model());
    ZetWillekeurigePlaats(doc.model(), 2, 4, 2, 0.5);
    ZetWillekeurigeWaarde(doc.model(), 2, 4, 2, 5);
    WillekeurigeAanwezigBijwerken(doc.model());
    kiezer = new StaafBelastingKiezer2D(doc, diensten, shell, nullptr);
    kiezer->show();
    kiezer->OpenSoort(7);
    return qobject_cast<WillekeurigeBelastingVenster2D*>(kiezer->Editor(7));
  }
  void Geval(int g) { kvtest::Kind<QTabBar>(kiezer, "TabSet1")->setCurrentIndex(g - 1); }

  QPointer<StaafBelastingKiezer2D> kiezer;
};

TEST_F(WillekeurigeTabel, AnnulerenNaWijzigingenInGevallenEnEenKopie) {
  QPointer<WillekeurigeBelastingVenster2D> w = Open();
  ASSERT_FALSE(w.isNull());
  const Model voor = doc.model();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->Cel(1, 3), "    2");  // bar 2 runs from node 2 to node 3
  EXPECT_EQ(g->Cel(WillekeurigeBelastingVenster2D::KolomGlobaal, 3), T(3002));
  // Case 1: a load typed on bar 2; the flag follows at once.
  TypCel(g, WillekeurigeBelastingVenster2D::KolomPlaats(2), 3, "0.5");
  TypCel(g, WillekeurigeBelastingVenster2D::KolomWaarde(2), 3, "-4");
  EXPECT_TRUE(doc.model().WillekeurigeBelastingAanwezig[0]);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 2, 2), -4.0);
  // Case 2: its load on bar 4 shown, then cleared (the case holds none any more).
  Geval(2);
  EXPECT_EQ(g->Cel(WillekeurigeBelastingVenster2D::KolomWaarde(2), 5), " 5.000E+00");
  TypCel(g, WillekeurigeBelastingVenster2D::KolomPlaats(2), 5, "0");
  TypCel(g, WillekeurigeBelastingVenster2D::KolomWaarde(2), 5, "0");
  EXPECT_FALSE(doc.model().WillekeurigeBelastingAanwezig[1]);
  // Back in case 1 the copy dialog gives bar 2's load to bars 5 and 7 to 9.
  Geval(1);
  Klik(w, "BitBtn24");
  ASSERT_FALSE(w->KopieerBelastingen.isNull());
  KopieerBelastingVenster* d = w->KopieerBelastingen;
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Panel3")->text().toStdString(), "BASE load no.:    1");
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("2");
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("5,7-9");
  shell.Antwoord(BoxAntwoord::Ja);
  d->KopieerClick();
  EXPECT_TRUE(Gemeld(T(4476)));
  for (int s : {5, 7, 8, 9}) EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, s, 2), -4.0) << s;
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 6, 2), 0.0);
  EXPECT_EQ(g->Cel(WillekeurigeBelastingVenster2D::KolomWaarde(2), 6), "-4.000E+00");  // bar 5's row shows it
  // Cancel: every case and flag as before, the copy too.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().WillekeurigeBelastingen2D.Belasting, voor.WillekeurigeBelastingen2D.Belasting);
  EXPECT_EQ(doc.model().WillekeurigeBelastingAanwezig, voor.WillekeurigeBelastingAanwezig);
}

TEST_F(WillekeurigeTabel, KopieVanStaafBuitenHetModelKopieertNiets) {
  QPointer<WillekeurigeBelastingVenster2D> w = Open();
  Geval(2);
  w->KopieerClick();
  KopieerBelastingVenster* d = w->KopieerBelastingen;
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Panel3")->text().toStdString(), "BASE load no.:    2");
  const Model voor = doc.model();
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("11");
  EXPECT_TRUE(Gemeld(T(4474)));  // said when chosen
  shell.Wis();
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("1-3");
  d->KopieerClick();
  EXPECT_TRUE(Gemeld(T(4474)));  // and the copy refused
  EXPECT_EQ(doc.model().WillekeurigeBelastingen2D.Belasting, voor.WillekeurigeBelastingen2D.Belasting);
  // An empty list is refused too; a list with a bar above the count by the list reader.
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("4");
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("  ");
  d->KopieerClick();
  EXPECT_TRUE(Gemeld(T(4469)));
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("3,12");
  d->KopieerClick();
  EXPECT_EQ(doc.model().WillekeurigeBelastingen2D.Belasting, voor.WillekeurigeBelastingen2D.Belasting);
  // The dialog goes with its table.
  QPointer<KopieerBelastingVenster> dp = d;
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(dp.isNull());
}

TEST_F(WillekeurigeTabel, KopieNaarEenKortereStaafZegtHetEnIsEenStapVanUndo) {
  // Bar 4 made 0.5 long (node 5 at x = 3.5), bar 5 then 1.5: bar 2's load with a place at
  // 0.9 fits bar 5, not bar 4. Bar 4 keeps its own load, and the message names it.
  QPointer<WillekeurigeBelastingVenster2D> w = Open();
  doc.model().KnoopCoordinaten[4][0] = 3.5;
  StringGrid* g = Grid(w);
  using W = WillekeurigeBelastingVenster2D;
  TypCel(g, W::KolomPlaats(1), 3, "0");
  TypCel(g, W::KolomWaarde(1), 3, "-2");
  TypCel(g, W::KolomPlaats(2), 3, "0.9");
  TypCel(g, W::KolomWaarde(2), 3, "-4");
  auto* undo = kvtest::Kind<QAbstractButton>(w, "UndoButton");
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->isEnabled());
  Klik(w, "BitBtn24");
  KopieerBelastingVenster* d = w->KopieerBelastingen;
  kvtest::Kind<QComboBox>(d, "ComboBox1")->setCurrentText("2");
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("4,5");
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  d->KopieerClick();
  ASSERT_GE(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(2209));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);  // Enter copies over nothing
  EXPECT_EQ(shell.Berichten().back().tekst, T(9711) + "4. " + T(9712));
  EXPECT_EQ(WillekeurigePlaats(doc.model(), 1, 4, 2), 0.0);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 4, 2), 0.0);
  EXPECT_EQ(WillekeurigePlaats(doc.model(), 1, 5, 2), 0.9);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 5, 2), -4.0);
  // The copy is one step of the table's undo, after the typing: Undo takes the copy back
  // and keeps what was typed; the next Undo takes the last typed cell back.
  ASSERT_TRUE(undo->isEnabled());
  Klik(w, "UndoButton");
  EXPECT_EQ(WillekeurigePlaats(doc.model(), 1, 5, 2), 0.0);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 5, 2), 0.0);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 5, 1), 0.0);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 2, 2), -4.0);
  Klik(w, "UndoButton");
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 2, 2), 0.0);
  EXPECT_EQ(WillekeurigePlaats(doc.model(), 1, 2, 2), 0.9);
  // Redo twice: the typing, then the copy again.
  Klik(w, "RedoButton");
  Klik(w, "RedoButton");
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 5, 2), -4.0);
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 4, 2), 0.0);
  // Only bars too short: nothing copied, and said so.
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("4");
  shell.Antwoord(BoxAntwoord::Ja);
  d->KopieerClick();
  EXPECT_EQ(shell.Berichten().back().tekst, T(9711) + "4. " + T(9713));
  EXPECT_EQ(WillekeurigeWaarde(doc.model(), 1, 4, 2), 0.0);
}

TEST_F(WillekeurigeTabel, OKWeigertPaarAchterEenLeegPaarInEenAnderGeval) {
  QPointer<WillekeurigeBelastingVenster2D> w = Open();
  // Case 2, bar 4: pair 2 in use behind an empty pair 1 starting at 0 passes; a pair 4
  // after an empty pair 3 does not.
  ZetWillekeurigePlaats(doc.model(), 2, 4, 4, 0.8);
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Base load case 2: At beam no. 4: pair 3 is empty while pair 4 is given. The pairs in use must "
                     "come first."));
  ZetWillekeurigePlaats(doc.model(), 2, 4, 3, 0.6);
  ZetWillekeurigeWaarde(doc.model(), 2, 4, 3, 5);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

}  // namespace

namespace {

// A double-click on the global cell of a bar switches it, Y to N and back, in red for global
// and green along the bar, with no editor opened; the model follows, the "all" buttons clear.
TEST_F(WillekeurigeTabel, DubbelklikOpGlobaalWisseltYEnN) {
  QPointer<WillekeurigeBelastingVenster2D> w = Open();
  ASSERT_FALSE(w.isNull());
  w->show();
  StringGrid* g = Grid(w);
  constexpr int kol = WillekeurigeBelastingVenster2D::KolomGlobaal;
  w->AllesGlobaal(false);
  kvtest::Kind<QAbstractButton>(w, "RadioButton2")->setChecked(true);
  const auto dubbelklik = [&](int rij) {
    g->scrollTo(g->model()->index(rij - g->FixedRows(), kol - g->FixedCols()));
    const QRect cel = g->visualRect(g->model()->index(rij - g->FixedRows(), kol - g->FixedCols()));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cel.center());
  };
  dubbelklik(3);  // bar 2
  EXPECT_EQ(g->Cel(kol, 3), T(3001));
  EXPECT_TRUE(WillekeurigGlobaal(doc.model(), 1, 2));
  EXPECT_FALSE(WillekeurigGlobaal(doc.model(), 1, 3));
  EXPECT_EQ(g->item(3 - g->FixedRows(), kol - g->FixedCols())->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(g->indexWidget(g->model()->index(3 - g->FixedRows(), kol - g->FixedCols())), nullptr);  // no editor
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "RadioButton1")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "RadioButton2")->isChecked());
  dubbelklik(3);
  EXPECT_EQ(g->Cel(kol, 3), T(3002));
  EXPECT_FALSE(WillekeurigGlobaal(doc.model(), 1, 2));
  EXPECT_EQ(g->item(3 - g->FixedRows(), kol - g->FixedCols())->foreground().color(), QColor(0, 128, 0));
  // The switch is an edit: undo gives the global cell back.
  Klik(w, "UndoButton");
  EXPECT_EQ(g->Cel(kol, 3), T(3001));
  EXPECT_TRUE(WillekeurigGlobaal(doc.model(), 1, 2));
}

}  // namespace
