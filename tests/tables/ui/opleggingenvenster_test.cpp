// The table of supports and prescribed displacements of a plane and of a space frame,
// driven through its controls by name on a document of its own.

#include "tables/ui/opleggingenvenster.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <numbers>

#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/ui/gebruikerstoetsen.h"
#include "tables/ui/tweelingtabelhulp.h"

namespace {

using kvtest::T;

class OpleggingenTabel : public kvtest::TweelingTabelTest {
 protected:
  void SetUp() override {
    TweelingTabelTest::SetUp();
    kvtest::ModelBouwer2D b = Ligger2D();
    b.Oplegging(1, 0, 0, 0.0123456789);
    b.m.RolHoek.assign(4, VrijeWaarde);
    b.m.StatischeBerekening = true;
    b.m.Eenheden = {1, 2};
    doc.model() = b.m;
  }
  OpleggingenVenster* Open(Dimensie d = Dimensie::TweeD) {
    auto* w = new OpleggingenVenster(doc, d, shell);
    w->Toon(nullptr);
    return w;
  }
};

// Node 2 free in every direction: its first cell clicked, Tab, "0"; Tab, "0"; Tab, "-1".
// Every cell reached with Tab holds what was typed, never the free letter with the typing
// after it.
void TabEnTypen(OpleggingenVenster* w, int rij) {
  ASSERT_TRUE(kvtest::Activeer(w));
  StringGrid* g = w->StringGrid1;
  ASSERT_EQ(g->Cel(2, rij), "    F");
  kvtest::KlikCel(g, 1, rij);
  kvtest::Toets(w, Qt::Key_Tab);
  kvtest::Typ(w, "0");
  EXPECT_EQ(g->Cel(2, rij), "0");
  kvtest::Toets(w, Qt::Key_Tab);
  kvtest::Typ(w, "0");
  kvtest::Toets(w, Qt::Key_Tab);
  EXPECT_EQ(g->Cel(3, rij), "0");
  kvtest::Typ(w, "-1");
  EXPECT_EQ(g->Cel(g->Col(), g->Row()), "-1");
  kvtest::Toets(w, Qt::Key_Return);
}

TEST_F(OpleggingenTabel, KoppenEnRijen) {
  QPointer<OpleggingenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->objectName(), "TForm18");
  EXPECT_EQ(w->windowTitle().toStdString(), T(1861));
  EXPECT_EQ(g->FixedRows(), 2);
  EXPECT_EQ(g->Cel(1, 0), "Delta X");
  EXPECT_EQ(g->Cel(1, 1), "  [mm]");
  EXPECT_EQ(g->Cel(3, 1), T(1857));
  EXPECT_EQ(g->Cel(0, 2), "       1");
  EXPECT_EQ(g->Cel(1, 2), " 0.00000E+00");
  EXPECT_EQ(g->Cel(1, 3), "    F");
  EXPECT_EQ(g->item(1, 0)->foreground().color(), QColor(Qt::red));
}

TEST_F(OpleggingenTabel, LegeCelIsVrijOnleesbareWordtGeweigerd) {
  QPointer<OpleggingenVenster> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(1, 2, "");      // node 1, X: free, never fixed
  g->Typ(2, 3, "-2,5");  // node 2, Y: prescribed -2.5 mm
  g->Typ(3, 4, "1e");    // node 3, rotation: no number
  EXPECT_EQ(doc.model().Opleggingen[1][0], VrijeWaarde);
  EXPECT_EQ(doc.model().Opleggingen[2][1], -2.5);
  EXPECT_EQ(doc.model().Opleggingen[3][2], VrijeWaarde);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Node 3, Delta phi[degrees]: \"1e\" is not a number. The input has not been accepted."));
  g->Typ(3, 4, "f");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  // The rotation of node 1 was not edited: its stored radians stay exact.
  EXPECT_EQ(doc.model().Opleggingen[1][2], 0.0123456789);
}

TEST_F(OpleggingenTabel, TabEnEenToetsVervangenDeTekstVanDeCel) {
  // Node 2 of the beam is free; the third column is the rotation, the fourth cell reached
  // is node 3's X.
  QPointer<OpleggingenVenster> w = Open();
  TabEnTypen(w, 3);
  EXPECT_EQ(doc.model().Opleggingen[2][1], 0.0);
  EXPECT_EQ(doc.model().Opleggingen[2][2], 0.0);
  EXPECT_EQ(doc.model().Opleggingen[3][0], -1.0);  // mm
}

TEST_F(OpleggingenTabel, KiezersEnRolZonderHoek) {
  QPointer<OpleggingenVenster> w = Open();
  Kies(w, "ComboBox2", "3");  // pinned
  EXPECT_EQ(doc.model().Opleggingen[3], (std::vector<double>{0, 0, VrijeWaarde}));
  Kies(w, "ComboBox4", "2");  // inclined roller, no angle yet
  EXPECT_TRUE(doc.model().RolOplegging[1]);
  EXPECT_EQ(Grid(w)->Cel(1, 3), T(1859));
  EXPECT_EQ(Grid(w)->Cel(3, 3), "  ???");
  Kies(w, "ComboBox1", "7");  // no such node: nothing changes
  EXPECT_EQ(doc.model().Opleggingen[1][2], 0.0123456789);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_EQ(shell.Berichten().back().tekst, "Node no. 2: the angle of the roll support has not been entered.");
  Grid(w)->Typ(3, 3, "30");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_DOUBLE_EQ(doc.model().RolHoek[2], std::numbers::pi / 6);
}

TEST_F(OpleggingenTabel, RolKiezerAlleenBijStatischeBerekening) {
  doc.model().StatischeBerekening = false;
  QPointer<OpleggingenVenster> w = Open();
  EXPECT_FALSE(kvtest::Kind<QComboBox>(w, "ComboBox4")->isVisible());
  EXPECT_TRUE(kvtest::Kind<QComboBox>(w, "ComboBox3")->isVisible());
}

TEST_F(OpleggingenTabel, AllesVrijEnAnnuleren) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<OpleggingenVenster> w = Open();
  Klik(w, "Button1");
  EXPECT_EQ(doc.model().Opleggingen[1], std::vector<double>(3, VrijeWaarde));
  EXPECT_EQ(Grid(w)->Cel(3, 2), "    F");
  shell.Antwoord(BoxAntwoord::Nee);  // 4230: stay
  Klik(w, "BitBtn2");
  EXPECT_FALSE(w.isNull());
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

TEST_F(OpleggingenTabel, PlakkenEnHerstellenZonderUndoLijst) {
  QPointer<OpleggingenVenster> w = Open();
  StringGrid* g = Grid(w);
  QGuiApplication::clipboard()->setText("F\tF\tF\n");
  g->SetSelection({1, 2, 1, 2});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().Opleggingen[1], std::vector<double>(3, VrijeWaarde));
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{0, 0, 0.0123456789}));
}

// The space frame: nodes 1 (0,0,0), 2 (0,0,3), 3 (4,0,3) loose, 4 (4,0,0); node 1 fixed,
// node 4 pinned.
class OpleggingenTabel3D : public OpleggingenTabel {
 protected:
  void SetUp() override {
    OpleggingenTabel::SetUp();
    kvtest3d::ModelBouwer3D b;
    b.Knoop(0, 0, 0);
    b.Knoop(0, 0, 3);
    b.Knoop(4, 0, 3);
    b.Knoop(4, 0, 0);
    b.Staaf(1, 2, 2.1e8, 8e7, 1e-2, 1e-5, 2e-5, 3e-5);
    b.Staaf(2, 4, 2.1e8, 8e7, 1e-2, 1e-5, 2e-5, 3e-5);
    b.Inklemming(1);
    b.Oplegging(4, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.model().ProgrammaModus = "Kalvo3D";
  }
};

TEST_F(OpleggingenTabel3D, LegeCelVrijWeigertGeenGetalEnVraagtBijAllesVast) {
  QPointer<OpleggingenVenster> w = Open(Dimensie::DrieD);
  EXPECT_EQ(w->objectName(), "TForm99");
  EXPECT_EQ(w->findChild<QComboBox*>("ComboBox4"), nullptr);  // no inclined roller in space
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->ColCount(), 7);
  EXPECT_EQ(g->ColWidth(6), 115);
  EXPECT_EQ(g->Cel(1, 0), "Delta uX");
  EXPECT_EQ(g->Cel(1, 1), "  [m]");
  EXPECT_EQ(g->Cel(4, 1), T(534));
  EXPECT_EQ(g->Cel(4, 5), T(1858));
  // A text that is no number is refused, naming the node; the direction keeps its value.
  TypCel(g, 4, 2, "E1");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Node 1, Delta phiX [degrees]: \"E1\" is not a number. The input has not been accepted."));
  EXPECT_EQ(doc.model().Opleggingen[1][3], 0.0);
  // An empty cell frees a fixed direction, as in the 2D table; it never turns it fixed.
  TypCel(g, 4, 2, " ");
  TypCel(g, 1, 2, "  ");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{VrijeWaarde, 0, 0, VrijeWaarde, 0, 0}));
  w = Open(Dimensie::DrieD);
  g = Grid(w);
  // Every direction of every node held: asked first; No keeps the window open.
  for (int k = 1; k <= 4; ++k) Kies(w, "ComboBox1", std::to_string(k).c_str());
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(4370)));
  EXPECT_FALSE(w.isNull());
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(OpleggingenTabel3D, TabEnEenToetsVervangenDeTekstVanDeCel) {
  QPointer<OpleggingenVenster> w = Open(Dimensie::DrieD);
  TabEnTypen(w, 3);
  EXPECT_EQ(doc.model().Opleggingen[2][1], 0.0);
  EXPECT_EQ(doc.model().Opleggingen[2][2], 0.0);
  EXPECT_DOUBLE_EQ(doc.model().Opleggingen[2][3], -std::numbers::pi / 180);
}

TEST_F(OpleggingenTabel3D, AnnulerenZetDeRijTerugMetDeAndereGetypteCellen) {
  const std::vector<double> voor = doc.model().Opleggingen[4];
  QPointer<OpleggingenVenster> w = Open(Dimensie::DrieD);
  StringGrid* g = Grid(w);
  TypCel(g, 3, 5, "-0,002");
  TypCel(g, 5, 5, "1");
  EXPECT_EQ(doc.model().Opleggingen[4][2], -0.002);
  EXPECT_DOUBLE_EQ(doc.model().Opleggingen[4][4], std::numbers::pi / 180);
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().Opleggingen[4], voor);
}

}  // namespace
