// The 2D load generators as a user meets them: a run generated beside a table in which a
// value was typed (both reach the model; the table's Cancel asks, No keeping both and Yes
// taking both back), a typed cell that cannot be read refusing the generation, the fields' refusals in
// order, the axes of the angle chosen and shown on the rows, and the node-load generator
// on its table's case.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "calculation/ui/document.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/knoopbelastinggenerator2d.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastinggenerator2d.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "numbers/bereik.h"
#include "numbers/getalveld.h"
#include "support/kind.h"
#include "windows/ui/openvensters.h"

// A namespace of its own: the test program compiles several test files as one.
namespace belastinggeneratoren_ui_test {
namespace {

using kvtest::T;

class Generatoren2D : public kvtest::LastVensterTest {
 protected:
  // Ten bars of 1 m; point loads on bars 7 and 8 at positions 1 and 2 of case 1.
  void Model10() {
    auto b = kvtest::TienStaven(2);
    b.Punt(1, 7, 0.5, -1.0, 90, true);
    b.Punt(1, 8, 0.5, -2.0, 90, true);
    doc.model() = b.m;
  }
  StaafBelastingVenster* PuntTabel() {
    auto* t = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), StaafLastSoort2D::Punt));
    t->Toon(nullptr);
    return t;
  }
  static void Zet(QWidget* w, const char* naam, const char* tekst) {
    auto* e = kvtest::Kind<QLineEdit>(w, naam);
    ASSERT_NE(e, nullptr) << naam;
    e->setText(tekst);
  }
};

TEST_F(Generatoren2D, GetyptePlusReeksBlijvenNaAnnuleren) {
  Model10();
  QPointer<StaafBelastingVenster> t = PuntTabel();
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Punt);
  TypCel(Grid(t), t->KolomWaarde(1), 2, "-7");  // position 1's force
  Klik(t, "BitBtn4");
  QPointer<StaafBelastingGenerator2D> g = t->Generator;
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(g->objectName(), "TForm32");
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(t, "BitBtn4")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit1")->text().trimmed(), "3");  // the run appends
  Zet(g, "MaskEdit2", "3");
  Zet(g, "MaskEdit3", "5");
  Zet(g, "MaskEdit4", "0,25");
  Zet(g, "MaskEdit5", "-2,5");
  Klik(g, "BitBtn1");
  ASSERT_FALSE(t.isNull());
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The point beam loads have been generated. (3 loads)");
  Model& m = doc.model();
  ASSERT_EQ(l->Aantal(m, 1), 5);
  EXPECT_EQ(l->Waarde(m, 1, 1, 1), -7.0);
  for (int p = 3; p <= 5; ++p) {
    EXPECT_EQ(l->Staaf(m, 1, p), p);
    EXPECT_EQ(l->Waarde(m, 1, p, 0), 0.25);
    EXPECT_EQ(l->Waarde(m, 1, p, 1), -2.5);
  }
  EXPECT_EQ(Grid(t)->RowCount(), 5 + 2);  // the table shows the run
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit1")->text().trimmed(), "6");
  // The table's Cancel asks as after typing, Enter answering No: the window, the typed
  // value and the run stay.
  g->close();
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(t, "BitBtn4")->isEnabled());
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(t, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  ASSERT_FALSE(t.isNull());
  EXPECT_EQ(l->Aantal(doc.model(), 1), 5);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 1), -7.0);
  // Yes: the case as the window found it, the run and the typed value gone.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  EXPECT_TRUE(t.isNull());
  EXPECT_EQ(l->Aantal(doc.model(), 1), 2);
  EXPECT_EQ(l->Staaf(doc.model(), 1, 1), 7);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 1), -1.0);
  EXPECT_EQ(l->Staaf(doc.model(), 1, 2), 8);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 2, 1), -2.0);
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
}

// The moment-load generator fills an empty case; the table's Cancel (Yes) takes every
// generation back, also the second one over the first.
TEST_F(Generatoren2D, MomentenGenererenEnAnnulerenGeeftHetLegeGevalTerug) {
  Model10();
  auto* tabel = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), StaafLastSoort2D::Moment));
  tabel->Toon(nullptr);
  QPointer<StaafBelastingVenster> t = tabel;
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Moment);
  ASSERT_EQ(l->Aantal(doc.model(), 1), 0);
  Klik(t, "BitBtn4");
  QPointer<StaafBelastingGenerator2D> g = t->Generator;
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(g->objectName(), "TForm33");
  Zet(g, "MaskEdit1", "1");
  Zet(g, "MaskEdit2", "2");
  Zet(g, "MaskEdit3", "4");
  Zet(g, "MaskEdit4", "0.5");
  Zet(g, "MaskEdit5", "12");
  Klik(g, "BitBtn1");
  Zet(g, "MaskEdit1", "1");
  Zet(g, "MaskEdit5", "15");
  Klik(g, "BitBtn1");
  ASSERT_EQ(l->Aantal(doc.model(), 1), 3);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(l->Staaf(doc.model(), 1, p), p + 1);
    EXPECT_EQ(l->Waarde(doc.model(), 1, p, 1), 15.0);
  }
  EXPECT_EQ(Grid(t)->RowCount(), 3 + 2);
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_TRUE(t.isNull());
  EXPECT_TRUE(g.isNull());  // the generator went with its table
  EXPECT_EQ(l->Aantal(doc.model(), 1), 0);
}

TEST_F(Generatoren2D, OnleesbareCelOfVeldenWeigerenDeGeneratie) {
  Model10();
  QPointer<StaafBelastingVenster> t = PuntTabel();
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Punt);
  Klik(t, "BitBtn4");
  StaafBelastingGenerator2D* g = t->Generator;
  ASSERT_NE(g, nullptr);
  // The fields first: each that cannot be read, in order; nothing is written.
  Zet(g, "MaskEdit1", "-3");
  Zet(g, "MaskEdit2", "1-5");
  Zet(g, "MaskEdit5", "abc");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 3u);
  EXPECT_EQ(shell.Berichten()[0].tekst, VeldFoutTekst(20000, T(943), "-3", true));
  EXPECT_EQ(shell.Berichten()[1].tekst, VeldFoutTekst(20000, T(944), "1-5", true));
  EXPECT_EQ(shell.Berichten()[2].tekst.rfind(T(9222), 0), 0u);
  // The run's checks: a start beyond the end of the list + 1.
  shell.Wis();
  Zet(g, "MaskEdit1", "6");
  Zet(g, "MaskEdit2", "1");
  Zet(g, "MaskEdit5", "-1");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The generation may start at most one position after the last load: 3");
  // A typed cell that cannot be read: the table's refusal, and no run.
  shell.Wis();
  TypCel(Grid(t), t->KolomWaarde(1), 2, "1.2.3");
  Zet(g, "MaskEdit1", "3");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_NE(shell.Berichten()[0].tekst.find("1.2.3"), std::string::npos);
  EXPECT_EQ(l->Aantal(doc.model(), 1), 2);
  EXPECT_FALSE(t.isNull());
}

TEST_F(Generatoren2D, AssenVanDeHoekGekozenEnOpDeRijen) {
  doc.model() = kvtest::TienStaven(1).m;
  QPointer<StaafBelastingVenster> t = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), StaafLastSoort2D::Verdeeld));
  t->Toon(nullptr);
  Klik(t, "BitBtn4");
  QPointer<StaafBelastingGenerator2D> g = t->Generator;
  ASSERT_FALSE(g.isNull());
  auto* globaal = kvtest::Kind<QRadioButton>(g, "RadioButton1");
  auto* lokaal = kvtest::Kind<QRadioButton>(g, "RadioButton2");
  ASSERT_NE(globaal, nullptr);
  ASSERT_NE(lokaal, nullptr);
  EXPECT_EQ(globaal->text().toStdString(), T(9104));
  EXPECT_EQ(lokaal->text().toStdString(), T(9105));
  // Global axes proposed, as the load popup proposes them: bars 1 and 2 at angle 0.
  EXPECT_TRUE(globaal->isChecked());
  Zet(g, "MaskEdit2", "1");
  Zet(g, "MaskEdit3", "2");
  Zet(g, "MaskEdit4", "5");
  Zet(g, "MaskEdit5", "5");
  Zet(g, "MaskEdit6", "0");
  Klik(g, "BitBtn1");
  // Then bar 3 along its own axis.
  QTest::mouseClick(lokaal, Qt::LeftButton);
  ASSERT_TRUE(lokaal->isChecked());
  Zet(g, "MaskEdit2", "3");
  Zet(g, "MaskEdit3", "3");
  Klik(g, "BitBtn1");
  ASSERT_FALSE(t.isNull());
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  ASSERT_EQ(l->Aantal(doc.model(), 1), 3);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(l->Globaal(doc.model(), 1, p), p < 3);
    EXPECT_EQ(Grid(t)->Cel(t->KolomGlobaal(), p + 1), T(p < 3 ? 489 : 490));
  }
  g->close();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  // A kind without an angle has no choice.
  QPointer<StaafBelastingVenster> mt = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), StaafLastSoort2D::Moment));
  mt->Toon(nullptr);
  Klik(mt, "BitBtn4");
  ASSERT_NE(mt->Generator, nullptr);
  EXPECT_TRUE(kvtest::GeenKind<QGroupBox>(mt->Generator, "RadioGroup1"));
  EXPECT_TRUE(kvtest::GeenKind<QRadioButton>(mt->Generator, "RadioButton1"));
}

TEST_F(Generatoren2D, KnoopLastenOpDeLijstInHetGetoondeGeval) {
  auto b = kvtest::TienStaven(2);
  doc.model() = b.m;
  QPointer<KnoopBelastingVenster2D> t = new KnoopBelastingVenster2D(doc, shell);
  t->Toon(nullptr);
  ASSERT_TRUE(t->KiesGeval(2));
  Klik(t, "BitBtn4");
  QPointer<KnoopBelastingGenerator2D> g = t->Generator;
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit1")->text(), "1-11");
  EXPECT_EQ(kvtest::Kind<QLabel>(g, "Label4")->text().trimmed(), "2");
  // The value 0 is refused.
  Zet(g, "MaskEdit3", "0");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(1192));
  shell.Wis();
  g->KiesSoort(1);
  Zet(g, "MaskEdit1", "10-7");
  Zet(g, "MaskEdit3", "1,5");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Nodal loads have been generated ! (4 loads)");
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(KnoopBelasting(doc.model(), 2, k, KolomFY), k >= 7 && k <= 10 ? 1.5 : 0.0);
    EXPECT_EQ(KnoopBelasting(doc.model(), 1, k, KolomFY), 0.0);
    EXPECT_EQ(KnoopBelasting(doc.model(), 2, k, KolomFX), 0.0);
  }
  // The table's Cancel takes the generation back, after its question.
  g->close();
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_TRUE(t.isNull());
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(KnoopBelasting(doc.model(), 2, k, KolomFY), 0.0) << k;
}

}  // namespace
}  // namespace belastinggeneratoren_ui_test
