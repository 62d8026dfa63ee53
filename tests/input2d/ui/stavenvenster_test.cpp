// The bar table, driven through its controls by name.

#include "input2d/ui/stavenvenster.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>

#include <array>

#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "tables/ui/opleggingenvenster.h"
#include "windows/ui/vensterdiensten.h"

namespace {

using kvtest::T;

class StavenTabel : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: no main window here.
  VensterDiensten diensten;
  // Five nodes; bars 1 (1-2) and 2 (2-3); nodes 4 and 5 loose, node 5 on a spring; a load on
  // bar 2.
  void Vijf() {
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(3, 4);
    b.Knoop(6, 0);
    b.Knoop(9, 0);
    b.Knoop(12, 0);
    b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
    b.Staaf(2, 3, 2e8, 2e-2, 2e-4);
    b.Verdeeld(1, 2, -5, -5);
    b.Inklemming(5);
    b.Veer(5, 1e3, 0, 0);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.sessie().GoedeCoordinaten = true;
  }
  StavenVenster* Open() {
    auto* w = new StavenVenster(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(StavenTabel, OpentMetDeStavenEnDeLengteAlsHint) {
  Vijf();
  QPointer<StavenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->windowTitle().toStdString(), T(2601));
  EXPECT_EQ(g->Cel(1, 0), T(2599));
  EXPECT_EQ(g->Cel(1, 1), "         1");
  EXPECT_EQ(g->Cel(2, 2), "         3");
  EXPECT_EQ(g->item(0, 0)->toolTip().toStdString(), "Length beam no. 1 =   5.000");
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label8")->text(), "5");
}

TEST_F(StavenTabel, KnoopBuitenHetModelWordtGeweigerdNietAfgekapt) {
  Vijf();
  QPointer<StavenVenster> w = Open();
  Grid(w)->Typ(1, 2, "9");
  EXPECT_EQ(Grid(w)->Cel(1, 2), "9");      // the cell keeps what was typed
  EXPECT_EQ(doc.model().StaafKnopen[1][0], 2);  // the model keeps its node
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Beam 2, i - node no.: \"9\" is not between 1 and 5. The input has not been accepted."));
  Grid(w)->Typ(1, 2, "4");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().StaafKnopen[1][0], 4);
}

TEST_F(StavenTabel, NieuweStaafZonderKnopenWordtGeweigerd) {
  Vijf();
  QPointer<StavenVenster> w = Open();
  Aantal(w, "3");
  EXPECT_EQ(doc.model().AantalStaven, 3);
  EXPECT_EQ(Grid(w)->Cel(1, 3), "");
  EXPECT_EQ(doc.model().StEig.SE[2][1], 2e-2);  // the properties of the last bar
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("At beam   3: Node number smaller than zero or larger than the total number of nodes available "
                     "has been entered (<= 5)"));
}

TEST_F(StavenTabel, DubbeleStaafVerwijderenMetZijnBelasting) {
  Vijf();
  QPointer<StavenVenster> w = Open();
  Grid(w)->Typ(1, 2, "2");
  Grid(w)->Typ(2, 2, "1");  // bar 2 now runs 2-1, as bar 1 the other way
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld(" Beam no. 1 and beam no. 2 are connecting to the same node numbers. This is strange, but it is "
                     "allowed to do so theoretically. Click at the 'Yes' button in order to remove beam no. 2 "
                     "automatically."));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(doc.model().AantalStaven, 1);
  EXPECT_EQ(doc.model().AantalVerdeeldeBelastingen[0], 0);
  EXPECT_EQ(Grid(w)->RowCount(), 2);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(StavenTabel, LosseKnopenVerwijderen) {
  Vijf();
  QPointer<StavenVenster> w = Open();
  shell.Antwoord(BoxAntwoord::Ja);   // node 4
  shell.Antwoord(BoxAntwoord::Nee);  // the old node 5, now 4
  Klik(w, "BitBtn5");
  const auto& b = shell.Berichten();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].tekst, "Node no. 4 is not connected to a beam and can be removed");
  EXPECT_EQ(b[1].tekst, "Node no. 4 is not connected to a beam and can be removed");
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().VerendeKnopen.KnNr[1], 4);
  EXPECT_EQ(doc.model().Opleggingen[4], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Label8")->text(), "4");
  // Cancel asks, as after every change; Yes restores the node table too.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_EQ(doc.model().VerendeKnopen.KnNr[1], 5);
}

TEST_F(StavenTabel, GeenLosseKnoop) {
  Vijf();
  doc.model().AantalKnopen = 3;
  QPointer<StavenVenster> w = Open();
  Klik(w, "BitBtn5");
  EXPECT_EQ(shell.Berichten().back().tekst, T(2618));
}

TEST_F(StavenTabel, OpleggingstabelVolgtDeVerwijderdeKnoop) {
  // The support table is open beside the bar table; a loose node removed by the bar table
  // renumbers its grid and its copy for Cancel.
  Vijf();
  QPointer<OpleggingenVenster> o = new OpleggingenVenster(doc, Dimensie::TweeD, shell);
  o->Toon(nullptr);
  QPointer<StavenVenster> w = Open();
  Grid(o)->Typ(1, 2, "F");  // node 1 free in the support table
  shell.Antwoord(BoxAntwoord::Ja);
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "BitBtn5");
  EXPECT_EQ(Grid(o)->RowCount(), 6);
  EXPECT_EQ(Grid(o)->Cel(1, 5), " 0.00000E+00");  // node 4, the old node 5
  shell.Antwoord(BoxAntwoord::Ja);                  // 4230
  Klik(o, "BitBtn2");
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>(3, VrijeWaarde)));  // node 1 as at opening
  EXPECT_EQ(doc.model().Opleggingen[4], (std::vector<double>{0, 0, 0}));       // old node 5's support
}

}  // namespace

TEST_F(StavenTabel, BlokPlakkenMetCtrlV) {
  // The bar table takes a pasted block cell by cell, as every table does.
  Vijf();
  QPointer<StavenVenster> w = Open();
  StringGrid* g = Grid(w);
  QGuiApplication::clipboard()->setText("4\t5\r\n1\t4\r\n");
  g->SetSelection({1, 1, 1, 1});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{4, 5}));
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{1, 4}));
  EXPECT_TRUE(shell.Berichten().empty());
  // Ctrl+Z takes the paste back.
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{1, 2}));
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{2, 3}));
  // After a paste Cancel asks as after typing; Enter (No) keeps the window and the paste.
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{4, 5}));
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{1, 2}));
}

TEST_F(StavenTabel, OKInDrieDVraagtNaarKruisendeStaven) {
  // Two bars of a space frame crossing at (1, 1, 0): the OK asks whether to connect them.
  doc.model().ProgrammaModus = "Kalvo3D";
  Model& m = doc.model();
  m.KnoopCoordinaten = {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}};
  m.AantalKnopen = 4;
  m.Opleggingen.assign(5, std::vector<double>(6, VrijeWaarde));
  m.StaafKnopen = {{1, 2}, {3, 4}};
  m.AantalStaven = 2;
  m.StEig.SE.assign(2, std::vector<double>(14, 1.0));
  m.Scharniercodes3D.assign(3, SC3DPR{'V', 'V'});
  doc.sessie().GoedeCoordinaten = true;
  shell.Antwoord(BoxAntwoord::Nee);
  QPointer<StavenVenster> w = Open();
  Klik(w, "BitBtn1");
  bool gevraagd = false;
  for (const auto& b : shell.Berichten())
    gevraagd = gevraagd || b.tekst.find(T(4503)) != std::string::npos;
  EXPECT_TRUE(gevraagd);
  EXPECT_EQ(doc.model().AantalStaven, 2);  // answered No: nothing connected
}
