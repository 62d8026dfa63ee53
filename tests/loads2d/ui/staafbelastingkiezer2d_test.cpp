// The bar-load chooser and the frame of the bar-load tables: opening each kind's table,
// case switches for every open table, the refusal of a bar the model does not have, Cancel
// of every case, closing the chooser through the tables' OK, and its moving-loads button.

#include "loads2d/ui/staafbelastingkiezer2d.h"

#include <QRadioButton>
#include <QTabBar>

#include "calculation/ui/document.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "support/kind.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::T;

class StaafBelastingKiezer : public kvtest::LastVensterTest {
 protected:
  void TearDown() override {
    if (OpenVenster<StaafBelastingKiezer2D>()) {
      for (int k = 1; k <= 7; ++k)
        if (auto* e = OpenVenster<StaafBelastingKiezer2D>()->Editor(k)) {
          e->EmergencyClose = false;
          e->close();
        }
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      delete OpenVenster<StaafBelastingKiezer2D>();
    }
    LastVensterTest::TearDown();
  }
  void Raam() {
    auto b = kvtest::TienStaven(2);
    b.Verdeeld(1, 3, -5, -5);
    b.Punt(2, 4, 1.5, -20);
    doc.model() = b.m;
  }
  StaafBelastingKiezer2D* Open() {
    auto* w = new StaafBelastingKiezer2D(doc, diensten, shell, nullptr);
    w->show();
    return w;
  }
  static StaafBelastingVenster* Lijst(StaafBelastingKiezer2D* k, int soort) {
    return qobject_cast<StaafBelastingVenster*>(k->Editor(soort));
  }
};

// The moving-loads button opens its window through the window services; a chooser made
// without that service has it off.
TEST_F(StaafBelastingKiezer, MobieleLastenDoorDeVensterdiensten) {
  Raam();
  {
    QPointer<StaafBelastingKiezer2D> k = Open();
    EXPECT_FALSE(kvtest::Kind<QAbstractButton>(k, "BitBtn4")->isEnabled());
    delete k.data();
  }
  int geopend = 0;
  diensten.OpenMobieleLasten = [&geopend] { ++geopend; };
  QPointer<StaafBelastingKiezer2D> k = Open();
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(k, "BitBtn4")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(k, "BitBtn4"), Qt::LeftButton);
  EXPECT_EQ(geopend, 1);
}

TEST_F(StaafBelastingKiezer, OpentElkeSoortEnWisseltGevallenVoorAllen) {
  Raam();
  doc.sessie().HuidigBasisBelastingGeval = 1;
  QPointer<StaafBelastingKiezer2D> k = Open();
  EXPECT_EQ(doc.sessie().HuidigBasisBelastingGeval, 0);  // opens on case 1
  EXPECT_EQ(k->RadioButton[1]->toolTip().toStdString(), T(2562));
  EXPECT_EQ(k->RadioButton[4]->toolTip().toStdString(), T(2563));
  const char* const namen[] = {"", "TForm26", "TForm27", "TForm28", "TForm29", "TForm30", "TForm37", "TForm89"};
  for (int s = 1; s <= 7; ++s) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(k->RadioButton[static_cast<std::size_t>(s)]->isEnabled());
    k->OpenSoort(s);
    StaafBelastingTabel* e = k->Editor(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->objectName().toStdString(), namen[s]);
    EXPECT_FALSE(k->RadioButton[static_cast<std::size_t>(s)]->isEnabled());
  }
  StaafBelastingVenster* q = Lijst(k, 1);
  StaafBelastingVenster* p = Lijst(k, 4);
  EXPECT_EQ(Grid(q)->Cel(q->KolomStaaf(), 2), "     3");
  EXPECT_EQ(Grid(q)->Cel(1, 2), "3");
  EXPECT_EQ(Grid(q)->Cel(q->KolomWaarde(0), 2), "-5.0000E+00");
  EXPECT_EQ(Grid(q)->Cel(q->KolomWaarde(0), 1), "  [kN/m]");
  EXPECT_EQ(Grid(p)->Cel(p->KolomStaaf(), 2), "");  // no point load in case 1: one empty row
  // Case 2 for every table at once.
  kvtest::Kind<QTabBar>(k, "TabSet1")->setCurrentIndex(1);
  EXPECT_EQ(doc.sessie().HuidigBasisBelastingGeval, 1);
  EXPECT_EQ(Grid(p)->Cel(p->KolomStaaf(), 2), "     4");
  EXPECT_EQ(Grid(q)->Cel(q->KolomStaaf(), 2), "");
  EXPECT_EQ(k->RadioButton[4]->toolTip().toStdString(), T(2562));
}

TEST_F(StaafBelastingKiezer, StaafBovenAantalWordtGeweigerdMetDeRij) {
  Raam();
  QPointer<StaafBelastingKiezer2D> k = Open();
  k->OpenSoort(1);
  QPointer<StaafBelastingVenster> q = Lijst(k, 1);
  StringGrid* g = Grid(q);
  // Typed into the table: refused at OK with case and position, never moved to bar 10.
  Aantal(q, "2");
  TypCel(g, q->KolomStaaf(), 3, "99");
  EXPECT_EQ(g->Cel(1, 3), "");
  Klik(q, "BitBtn1");
  ASSERT_FALSE(q.isNull());
  EXPECT_TRUE(Gemeld("Base load case 1, position 2: beam 99 is not between 1 and 10. The input has not been accepted."));
  TypCel(g, q->KolomStaaf(), 3, "7");
  EXPECT_EQ(g->Cel(3, 3), " 1.000E+00");  // scientific output is on
  // A load on bar 99 in case 2, which the table does not show, is found as well.
  doc.model().StaafVerdeeldeBelastingen[1] = {{99, 0}, {1, 0}, {1, 0}, {0, 0}, {true, true}};
  doc.model().AantalVerdeeldeBelastingen[1] = 1;
  Klik(q, "BitBtn1");
  ASSERT_FALSE(q.isNull());
  EXPECT_TRUE(Gemeld("Base load case 2, position 1: beam 99 is not between 1 and 10. The input has not been accepted."));
  EXPECT_EQ(doc.model().StaafVerdeeldeBelastingen[1].QQSN[0], 99);
  doc.model().StaafVerdeeldeBelastingen[1].QQSN[0] = 2;
  Klik(q, "BitBtn1");
  EXPECT_TRUE(q.isNull());
  EXPECT_EQ(doc.model().AantalVerdeeldeBelastingen[0], 2);
  EXPECT_EQ(doc.model().StaafVerdeeldeBelastingen[0].QQSN[1], 7);
  EXPECT_TRUE(k->RadioButton[1]->isEnabled());
}

TEST_F(StaafBelastingKiezer, AnnulerenHerstelAlleGevallen) {
  Raam();
  const Model voor = doc.model();
  QPointer<StaafBelastingKiezer2D> k = Open();
  k->OpenSoort(1);
  QPointer<StaafBelastingVenster> q = Lijst(k, 1);
  StringGrid* g = Grid(q);
  TypCel(g, q->KolomWaarde(1), 2, "-8");
  Kies(q, "ComboBox1", "1");  // a new load before it
  kvtest::Kind<QTabBar>(k, "TabSet1")->setCurrentIndex(1);
  TypCel(g, q->KolomStaaf(), 2, "5");
  EXPECT_EQ(doc.model().AantalVerdeeldeBelastingen[1], 1);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(q, "BitBtn2");
  EXPECT_TRUE(q.isNull());
  EXPECT_EQ(doc.model().AantalVerdeeldeBelastingen, voor.AantalVerdeeldeBelastingen);
  EXPECT_EQ(doc.model().StaafVerdeeldeBelastingen[0].Q2[0], -5.0);
  EXPECT_EQ(doc.model().StaafVerdeeldeBelastingen[1].QQSN.size(), voor.StaafVerdeeldeBelastingen[1].QQSN.size());
}

TEST_F(StaafBelastingKiezer, SluitenGeeftElkeTabelZijnOKEnStoptBijWeigering) {
  Raam();
  QPointer<StaafBelastingKiezer2D> k = Open();
  k->OpenSoort(1);
  k->OpenSoort(5);
  QPointer<StaafBelastingVenster> q = Lijst(k, 1);
  QPointer<StaafBelastingVenster> mo = Lijst(k, 5);
  // The moment table holds a load on bar 0: its OK refuses, the chooser stays.
  Aantal(mo, "1");
  EXPECT_FALSE(k->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(q.isNull());  // the distributed table passed and closed
  ASSERT_FALSE(mo.isNull());
  ASSERT_FALSE(k.isNull());
  EXPECT_TRUE(Gemeld("Base load case 1, position 1: beam 0 is not between 1 and 10. The input has not been accepted."));
  TypCel(Grid(mo), mo->KolomStaaf(), 2, "2");
  EXPECT_TRUE(k->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(mo.isNull());
  EXPECT_TRUE(k.isNull());
  EXPECT_EQ(doc.model().AantalMomentBelastingen[0], 1);
}

}  // namespace
