// The beam wizards driven through their controls: the span table builds the model, OK
// refuses a span not above zero and keeps the window, the emergency close keeps the last
// complete build.

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <stdexcept>
#include <string>

#include "input2d/ui/doorgaandeliggerwizard.h"
#include "input2d/ui/tabelhulp.h"
#include "input2d/ui/verendeliggerwizard.h"
#include "input3d/ui/balkroosterwizard.h"
#include "model/modeltypes.h"
#include "support/kind.h"
#include "support/ui/helpvragen.h"
#include "windows/ui/overspanningentabel.h"
#include "windows/ui/vensterdiensten.h"

// A namespace of its own: the test program compiles several test files as one.
namespace liggerwizards_test {

namespace {

using kvtest::T;

class LiggerWizards : public kvtest::TabelVensterTest {
 protected:
  VensterDiensten diensten;  // no main window: its commands and check marks are not asked
  template <class W>
  W* Open() {
    auto* w = new W(doc, diensten, shell);
    w->show();
    return w;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* z = qobject_cast<WizardVenster*>(w)) {
        z->EmergencyClose = false;
        z->close();
      }
    TabelVensterTest::TearDown();
  }
};

TEST_F(LiggerWizards, DoorgaandeLiggerBouwtEnWeigertOK) {
  QPointer<DoorgaandeLiggerWizard> w = Open<DoorgaandeLiggerWizard>();
  StringGrid* g = w->Tabel->Grid;
  EXPECT_EQ(g->Cel(1, 1), "[m]");
  w->Tabel->Aantal->setValue(2);
  EXPECT_EQ(doc.model().AantalKnopen, 3);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "Button3")->isEnabled());
  g->Typ(1, 2, "4");
  g->Typ(1, 3, "4,5");
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "Button3")->isEnabled());
  ASSERT_EQ(doc.model().AantalKnopen, 3);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 8.5);
  // A span of length 0: the model follows, OK refuses naming the span, the window stays.
  g->Typ(1, 3, "0");
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 4);
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("The length of span 2 has to be larger than zero."));
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "Button3")->isEnabled());  // once on, the buttons stay on
  // The emergency close: No keeps the window; Yes keeps the last complete build.
  shell.Antwoord(BoxAntwoord::Nee);
  w->close();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(T(4430)));
  shell.Antwoord(BoxAntwoord::Ja);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  ASSERT_EQ(doc.model().AantalStaven, 2);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 8.5);
}

TEST_F(LiggerWizards, GelijkEnOK) {
  QPointer<DoorgaandeLiggerWizard> w = Open<DoorgaandeLiggerWizard>();
  w->Tabel->Aantal->setValue(3);
  w->Tabel->Grid->Typ(1, 2, "5");
  Klik(w, "Button22");
  EXPECT_EQ(w->Tabel->Lengten(), (std::vector<double>{5, 5, 5}));
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  ASSERT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().KnoopCoordinaten[3][0], 15);
  EXPECT_EQ(doc.model().Opleggingen[4], (std::vector<double>{VrijeWaarde, 0, VrijeWaarde}));
}

TEST_F(LiggerWizards, VerendeLiggerStijfheidNietBovenNulGeweigerd) {
  QPointer<VerendeLiggerWizard> w = Open<VerendeLiggerWizard>();
  StringGrid* g = w->Tabel->Grid;
  EXPECT_EQ(g->Cel(2, 1), "[kN/m2]");
  w->Tabel->Aantal->setValue(2);
  g->Typ(1, 2, "5");
  Klik(w, "Button22");
  g->Typ(2, 2, "2000");
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "Button7")->isEnabled());  // a zero stiffness does not keep them off
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("The spring stiffness of span 2 has to be larger than zero."));
  Klik(w, "Button5");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  ASSERT_EQ(doc.model().AantalBeddingStaven, 2);
  EXPECT_EQ(doc.model().Bedding.BeddingGrootte[1][1], 2000);
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{0, VrijeWaarde, VrijeWaarde}));
}

TEST_F(LiggerWizards, BalkroosterTeltBijElkeWijzigingEnBouwtBijOK) {
  doc.model().ProgrammaModus = "Kalvo3D";
  InitialiseerGegevens(doc.model(), instellingen());
  QPointer<BalkroosterWizard> w = Open<BalkroosterWizard>();
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().AantalStaven, 4);
  w->TabelX->Aantal->setValue(2);
  w->TabelY->Aantal->setValue(2);
  EXPECT_EQ(doc.model().AantalKnopen, 9);
  EXPECT_EQ(doc.model().AantalStaven, 12);
  w->TabelX->Grid->Typ(1, 2, "4");
  Klik(w, "Button22");
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "Button3")->isEnabled());
  w->TabelY->Grid->Typ(1, 2, "4");
  Klik(w, "Button5");
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "Button3")->isEnabled());
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "Button4")->isEnabled());
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().KnoopCoordinaten[8], (std::vector<double>{8, 8, 0}));
  EXPECT_EQ(doc.model().Opleggingen[5][2], VrijeWaarde);
  EXPECT_EQ(doc.model().Opleggingen[4][2], 0);
}

// At the size a wizard opens with, every span table shows all its columns: no horizontal
// scroll bar, also for the three columns of the beam on a subgrade.
TEST_F(LiggerWizards, AantallenVolgenDeBelastingvenstersEnDePijlenKnipperen) {
  QPointer<VerendeLiggerWizard> w = Open<VerendeLiggerWizard>();
  EXPECT_TRUE(WizardVenster::WizardVerendGestart);
  QPointer<BalkroosterWizard> r = Open<BalkroosterWizard>();
  // The windows of base load cases and combinations changed the counts.
  doc.model().AantalBasisBelastingen = 3;
  doc.model().AantalCombinaties = 2;
  QTest::qWait(600);
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label2")->text(), "3");
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label3")->text(), "2");
  ASSERT_EQ(kvtest::Kind<QComboBox>(*w, "ComboBox1")->count(), 3);
  EXPECT_EQ(kvtest::Kind<QComboBox>(*w, "ComboBox1")->itemText(2), "  3");
  EXPECT_EQ(kvtest::Kind<QComboBox>(*w, "ComboBox1")->currentText(), "  1");
  EXPECT_EQ(kvtest::Kind<QLabel>(*r, "Label2")->text(), "3");
  EXPECT_EQ(kvtest::Kind<QLabel>(*r, "Label3")->text(), "2");
  // A chosen case stays while the count does not change.
  kvtest::Kind<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);
  QTest::qWait(300);
  EXPECT_EQ(kvtest::Kind<QComboBox>(*w, "ComboBox1")->currentIndex(), 1);
  // The arrows change colour between yellow and the button face.
  bool geel = false, anders = false;
  for (int i = 0; i < 4; ++i) {
    QTest::qWait(260);
    const QColor c = kvtest::Kind<QLabel>(*w, "Label5")->palette().color(QPalette::Window);
    (c == QColor(Qt::yellow) ? geel : anders) = true;
  }
  EXPECT_TRUE(geel && anders);
  WizardVenster::WizardVerendGestart = false;
}

TEST_F(LiggerWizards, SpanTabellenTonenAlleKolommen) {
  auto geheel = [](WizardVenster* w, std::initializer_list<OverspanningenTabel*> tabellen) {
    QApplication::processEvents();
    for (OverspanningenTabel* t : tabellen) {
      SCOPED_TRACE(t->Grid->objectName().toStdString());
      EXPECT_EQ(t->Grid->horizontalScrollBar()->maximum(), 0);
      EXPECT_GE(t->Grid->viewport()->width(), t->Grid->columnWidth(0) + t->Grid->columnWidth(1));
    }
    w->EmergencyClose = false;
    w->close();
  };
  auto* a = Open<DoorgaandeLiggerWizard>();
  geheel(a, {a->Tabel});
  auto* b = Open<VerendeLiggerWizard>();
  geheel(b, {b->Tabel});
  doc.model().ProgrammaModus = "Kalvo3D";
  InitialiseerGegevens(doc.model(), instellingen());
  auto* c = Open<BalkroosterWizard>();
  geheel(c, {c->TabelX, c->TabelY});
}

// The blinking arrows sit beside their span table, one on either side, each pointing at
// it and level with it.
TEST_F(LiggerWizards, PijlenNaastDeSpanTabellen) {
  struct Paar {
    QLabel* naarRechts;  // "---->", left of the table
    QWidget* tabel;
    QLabel* naarLinks;   // "<----", right of the table
  };
  auto naast = [](WizardVenster* w, std::initializer_list<Paar> paren) {
    QApplication::processEvents();
    for (const Paar& p : paren) {
      SCOPED_TRACE(p.tabel->objectName().toStdString());
      EXPECT_EQ(p.naarRechts->text(), "---->");
      EXPECT_EQ(p.naarLinks->text(), "<----");
      const QRect t = p.tabel->geometry(), l = p.naarRechts->geometry(), r = p.naarLinks->geometry();
      EXPECT_LE(l.right(), t.left());
      EXPECT_GE(r.left(), t.right());
      EXPECT_LT(t.left() - l.right(), 30);
      EXPECT_LT(r.left() - t.right(), 30);
      for (const QRect& a : {l, r}) {
        EXPECT_GE(a.top(), t.top());
        EXPECT_LE(a.bottom(), t.bottom());
      }
    }
    w->EmergencyClose = false;
    w->close();
  };
  auto* a = Open<DoorgaandeLiggerWizard>();
  naast(a, {{kvtest::Kind<QLabel>(*a, "Label6"), a->Tabel->Grid, kvtest::Kind<QLabel>(*a, "Label5")}});
  auto* b = Open<VerendeLiggerWizard>();
  naast(b, {{kvtest::Kind<QLabel>(*b, "Label6"), b->Tabel->Grid, kvtest::Kind<QLabel>(*b, "Label5")}});
  WizardVenster::WizardVerendGestart = false;
  doc.model().ProgrammaModus = "Kalvo3D";
  InitialiseerGegevens(doc.model(), instellingen());
  auto* c = Open<BalkroosterWizard>();
  naast(c, {{kvtest::Kind<QLabel>(*c, "Label4"), c->TabelX->Grid, kvtest::Kind<QLabel>(*c, "Label8")},
            {kvtest::Kind<QLabel>(*c, "Label9"), c->TabelY->Grid, kvtest::Kind<QLabel>(*c, "Label10")}});
}

// Each span table of the grillage wizard has its own clipboard note under it; a click on
// either opens the help on the clipboard keys.
TEST_F(LiggerWizards, BalkroosterHulpLabelOnderElkeSpanTabel) {
  doc.model().ProgrammaModus = "Kalvo3D";
  InitialiseerGegevens(doc.model(), instellingen());
  kvtest::HelpVragen help;
  std::vector<int>& onderwerpen = help.onderwerpen;
  auto* w = Open<BalkroosterWizard>();
  QApplication::processEvents();
  const struct {
    const char* naam;
    QWidget* tabel;
    QWidget* andere;
  } gevallen[] = {{"Label11", w->TabelX->Grid, w->TabelY->Grid}, {"Label12", w->TabelY->Grid, w->TabelX->Grid}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto* noot = kvtest::Kind<QLabel>(w, g.naam);
    ASSERT_NE(noot, nullptr);
    EXPECT_TRUE(noot->isVisible());
    EXPECT_EQ(noot->text().toStdString(), T(5223));
    EXPECT_EQ(noot->toolTip().toStdString(), T(5225));
    // Under its own table, and beside the other's.
    const QRect n = noot->geometry(), t = g.tabel->geometry(), a = g.andere->geometry();
    EXPECT_GE(n.top(), t.bottom());
    EXPECT_LT(n.left(), t.right());
    EXPECT_GT(n.right(), t.left());
    EXPECT_TRUE(n.right() < a.left() || n.left() > a.right());
    onderwerpen.clear();
    QTest::mouseClick(noot, Qt::LeftButton);
    EXPECT_EQ(onderwerpen, std::vector<int>{4022});
  }
  w->EmergencyClose = false;
  w->close();
}

}  // namespace

}  // namespace liggerwizards_test
