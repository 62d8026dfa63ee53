// The table of supports and prescribed displacements, driven through its controls by name.

#include "input2d/ui/opleggingenvenster2d.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <numbers>

#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::T;

class OpleggingenTabel : public kvtest::TabelVensterTest {
 protected:
  // Only node 1 is supported: X and Y are fixed and the rotation is prescribed with more digits
  // than the grid shows, so that rounding by the window would be noticed. RolHoek has four entries
  // for three nodes because it counts from 1; VrijeWaarde there means that no angle has been
  // entered.
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(5, 0);
    b.Knoop(10, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.Oplegging(1, 0, 0, 0.0123456789);
    b.m.RolHoek.assign(4, VrijeWaarde);
    b.m.StatischeBerekening = true;
    b.m.Eenheden = {1, 2};
    model() = b.m;
  }
  OpleggingenVenster2D* Open() {
    auto* w = new OpleggingenVenster2D(shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(OpleggingenTabel, KoppenEnRijen) {
  QPointer<OpleggingenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->windowTitle().toStdString(), T(1861));
  EXPECT_EQ(g->FixedRows(), 2);
  EXPECT_EQ(g->Cel(1, 0), "Delta X");
  EXPECT_EQ(g->Cel(1, 1), "  [mm]");
  EXPECT_EQ(g->Cel(3, 1), T(1857));
  EXPECT_EQ(g->Cel(0, 2), "       1");
  EXPECT_EQ(g->Cel(1, 2), " 0.00000E+00");
  // A direction holding VrijeWaarde is shown as F; a fixed one is shown as the number zero.
  EXPECT_EQ(g->Cel(1, 3), "    F");
  EXPECT_EQ(g->item(1, 0)->foreground().color(), QColor(Qt::red));
}

TEST_F(OpleggingenTabel, LegeCelIsVrijOnleesbareWordtGeweigerd) {
  QPointer<OpleggingenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  // With two heading rows, grid row 2 is node 1. An empty cell must become VrijeWaarde, since
  // reading it as 0 would fix the node.
  g->Typ(1, 2, "");      // node 1, X: free, never fixed
  g->Typ(2, 3, "-2,5");  // node 2, Y: prescribed -2.5 mm
  g->Typ(3, 4, "1e");    // node 3, rotation: no number
  EXPECT_EQ(model().Opleggingen[1][0], VrijeWaarde);
  EXPECT_EQ(model().Opleggingen[2][1], -2.5);
  // The unreadable "1e" is not stored, so the model keeps its earlier free value. The text stays
  // in the cell, and OK refuses it by node and column.
  EXPECT_EQ(model().Opleggingen[3][2], VrijeWaarde);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Node 3, Delta phi" + T(1857) + ": \"1e\" is not a number. The input has not been accepted."));
  g->Typ(3, 4, "f");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  // The rotation of node 1 was not edited: its stored radians stay exact.
  EXPECT_EQ(model().Opleggingen[1][2], 0.0123456789);
}

TEST_F(OpleggingenTabel, KiezersEnRolZonderHoek) {
  QPointer<OpleggingenVenster2D> w = Open();
  Kies(w, "ComboBox2", "3");  // pinned
  EXPECT_EQ(model().Opleggingen[3], (std::vector<double>{0, 0, VrijeWaarde}));
  // RolOplegging counts nodes from 0, unlike Opleggingen and RolHoek: node 2 is RolOplegging[1]
  // but RolHoek[2].
  Kies(w, "ComboBox4", "2");  // inclined roller, no angle yet
  EXPECT_TRUE(model().RolOplegging[1]);
  EXPECT_EQ(Grid(w)->Cel(1, 3), T(1859));
  EXPECT_EQ(Grid(w)->Cel(3, 3), "  ???");
  Kies(w, "ComboBox1", "7");  // no such node: nothing changes
  EXPECT_EQ(model().Opleggingen[1][2], 0.0123456789);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_EQ(shell.Berichten().back().tekst, "Node no. 2: the angle of the roll support has not been entered.");
  Grid(w)->Typ(3, 3, "30");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  // The angle is typed in degrees and stored in radians: 30 * pi / 180 = pi / 6.
  EXPECT_DOUBLE_EQ(model().RolHoek[2], std::numbers::pi / 6);
}

TEST_F(OpleggingenTabel, RolKiezerAlleenBijStatischeBerekening) {
  model().StatischeBerekening = false;
  QPointer<OpleggingenVenster2D> w = Open();
  EXPECT_FALSE(w->findChild<QComboBox*>("ComboBox4")->isVisible());
  // In Qt every child of a hidden window counts as not visible. Finding ComboBox3 visible shows
  // that ComboBox4 is hidden by itself.
  EXPECT_TRUE(w->findChild<QComboBox*>("ComboBox3")->isVisible());
}

TEST_F(OpleggingenTabel, AllesVrijEnAnnuleren) {
  const std::string voor = InvoerTekst2D(model());
  QPointer<OpleggingenVenster2D> w = Open();
  Klik(w, "Button1");
  EXPECT_EQ(model().Opleggingen[1], std::vector<double>(3, VrijeWaarde));
  EXPECT_EQ(Grid(w)->Cel(3, 2), "    F");
  // No leaves the window open; only the second Cancel, answered with Yes, puts the whole model
  // back, compared here as input file text.
  shell.Antwoord(BoxAntwoord::Nee);  // 4230: stay
  Klik(w, "BitBtn2");
  EXPECT_FALSE(w.isNull());
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(model()), voor);
}

TEST_F(OpleggingenTabel, PlakkenEnHerstellenZonderUndoLijst) {
  QPointer<OpleggingenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  QGuiApplication::clipboard()->setText("F\tF\tF\n");
  // One selected cell is enough as the starting point: the three tab-separated fields fill X, Y
  // and rotation of node 1.
  g->SetSelection({1, 2, 1, 2});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(model().Opleggingen[1], std::vector<double>(3, VrijeWaarde));
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  // Undo has to bring back the stored number. Reading the cell's rounded text again would lose the
  // last digits of 0.0123456789.
  EXPECT_EQ(model().Opleggingen[1], (std::vector<double>{0, 0, 0.0123456789}));
}

}  // namespace
