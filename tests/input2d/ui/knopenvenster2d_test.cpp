// The node coordinate table, driven through its controls by name.

#include "input2d/ui/knopenvenster2d.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <regex>

#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/ui/gebruikerstoetsen.h"

namespace {

using kvtest::T;

class KnopenTabel : public kvtest::TabelVensterTest {
 protected:
  // Nodes 1 (0, 0), 2 (3, 0) loose, 3 (6, 0), 4 (6, 4); bars 1-3 and 3-4. Node 2 is pinned,
  // carries a load, a spring and a mass; node 3 is fixed with its own load, spring and mass.
  void Raam() {
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(3, 0);
    b.Knoop(6, 0);
    b.Knoop(1.23456789, 4);
    b.Staaf(1, 3, 2e8, 1e-2, 1e-4);
    b.Staaf(3, 4, 2e8, 1e-2, 1e-4);
    b.Scharnier(2);
    b.Inklemming(3);
    b.KnoopLast(1, 2, 5, 0, 0);
    b.KnoopLast(1, 3, 7, 0, 0);
    b.Veer(2, 1e3, 0, 0);
    b.Veer(3, 2e3, 0, 0);
    b.m.KnoopMassas = {{0, 0}, {20, 0}, {30, 0}, {0, 0}, {0, 0}};
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.sessie().GoedeCoordinaten = true;
  }
  KnopenVenster2D* Open() {
    auto* w = new KnopenVenster2D(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(KnopenTabel, NieuwModelOpentMetTweeKnopenEnKoppen) {
  QPointer<KnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->windowTitle().toStdString(), "Input nodal coordinates; 'scientific' and/or 'floating point' number "
                                            "notation");
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->Cel(0, 0), "Node numbers");
  EXPECT_EQ(g->Cel(1, 0), "X-Coordinates [m]");
  EXPECT_EQ(g->Cel(0, 2), "     2");
  EXPECT_EQ(g->Cel(2, 2), " 0.00000E+00");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit1")->text(), "  2");
  EXPECT_TRUE(kvtest::Kind<QCheckBox>(w, "CheckBox1")->isChecked());
  // Two nodes at the origin: OK with the check refuses with text 508 and stays open.
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(508)));
  EXPECT_FALSE(w.isNull());
  EXPECT_FALSE(doc.sessie().GoedeCoordinaten);
}

TEST_F(KnopenTabel, NieuweTabelGevuldMetReturnTussenDeCellenHoudtElkeRij) {
  // Four rows, all at (0, 0), filled by keys with Return between the cells: Return on a
  // cell not typed into, and after each value, moves on and checks nothing.
  QPointer<KnopenVenster2D> w = Open();
  ASSERT_TRUE(kvtest::Activeer(w));
  Aantal(w, "4");
  StringGrid* g = Grid(w);
  ASSERT_EQ(g->RowCount(), 5);
  kvtest::KlikCel(g, 1, 1);
  kvtest::Toets(w, Qt::Key_Return);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->Row(), 1);
  for (const char* t : {"0", "3", "0", "6", "0", "9", "2"}) {
    kvtest::Typ(w, t);
    kvtest::Toets(w, Qt::Key_Return);
  }
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  const std::vector<std::vector<double>> verwacht{{0, 0}, {3, 0}, {6, 0}, {9, 2}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(doc.model().KnoopCoordinaten[k], verwacht[k]) << "node " << k + 1;
}

TEST_F(KnopenTabel, SamenvoegVraagNoemtElkeKnoopDieVerdwijnt) {
  struct Geval {
    std::vector<std::pair<double, double>> knopen;
    const char* paar;  // the pair the question starts with
    const char* weg;   // the nodes the merge would remove
  };
  const Geval gevallen[] = {
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "node 1 and node 2", "2-4"},
      {{{0, 0}, {0, 0}, {5, 0}, {5, 0}, {0, 0}}, "node 1 and node 2", "2, 4, 5"},
      {{{0, 0}, {4, 0}, {4, 3}, {4, 3}}, "node 3 and node 4", "4"},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.weg);
    kvtest::ModelBouwer2D b;
    for (const auto& [x, y] : c.knopen) b.Knoop(x, y);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    shell.Wis();
    QPointer<KnopenVenster2D> w = Open();
    shell.standaardAntwoord = BoxAntwoord::Nee;  // every pair
    Klik(w, "BitBtn1");
    ASSERT_FALSE(shell.Berichten().empty());
    const std::string& vraag = shell.Berichten().front().tekst;
    EXPECT_NE(vraag.find(std::string("it concerns the ") + c.paar), std::string::npos) << vraag;
    EXPECT_NE(vraag.find(std::string("Nodes removed by the merge: ") + c.weg + " (each joins"), std::string::npos)
        << vraag;
    // No keeps every node.
    EXPECT_EQ(doc.model().AantalKnopen, static_cast<int>(c.knopen.size()));
    ASSERT_FALSE(w.isNull());
    w->EmergencyClose = false;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(KnopenTabel, GetypteKommaIsDecimaalpunt) {
  QPointer<KnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  // Through the real cell editor, as a user types.
  TypInEditor(g, 1, 2, "2,5x");
  EXPECT_EQ(g->Cel(1, 2), "2.5");
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 2.5);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(doc.sessie().GoedeCoordinaten);
}

TEST_F(KnopenTabel, OnbewerkteWaardenWordenNietAfgerond) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  EXPECT_EQ(Grid(w)->Cel(1, 4), " 1.23457E+00");
  Grid(w)->Typ(2, 1, "0.5");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().KnoopCoordinaten[3][0], 1.23456789);
  EXPECT_EQ(doc.model().KnoopCoordinaten[0][1], 0.5);
}

TEST_F(KnopenTabel, OnleesbareCelWordtGeweigerdMetDeKnoop) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  Grid(w)->Typ(2, 3, "1.2.3");
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][1], 0.0);  // never stored
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Node 3, Y-Coordinates [m]: \"1.2.3\" is not a number. The input has not been accepted."));
  Grid(w)->Typ(2, 3, "-1");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][1], -1.0);
}

TEST_F(KnopenTabel, AnnulerenNaBewerkingenHerstelt) {
  Raam();
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<KnopenVenster2D> w = Open();
  Grid(w)->Typ(1, 1, "9");
  Kies(w, "ComboBox1", "2");  // insert node 2
  shell.Antwoord(BoxAntwoord::Ja);
  Kies(w, "ComboBox2", "3");  // remove the loose node (old 2)
  Aantal(w, "6");
  ASSERT_NE(InvoerTekst2D(doc.model()), voor);
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(shell.Berichten().back().tekst, T(4230));
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

TEST_F(KnopenTabel, NoodsluitingVraagtEnHerstelt) {
  Raam();
  const std::string voor = InvoerTekst2D(doc.model());
  QMdiArea werkblad;
  werkblad.resize(1000, 700);
  werkblad.show();
  auto* w = new KnopenVenster2D(doc, diensten, shell);
  QMdiSubWindow* sub = w->Toon(&werkblad);
  Grid(w)->Typ(1, 1, "9");
  // No: the window stays, minimised, with the edit.
  shell.Antwoord(BoxAntwoord::Nee);
  sub->close();
  QApplication::processEvents();
  EXPECT_EQ(shell.Berichten().back().tekst, T(4430));
  ASSERT_EQ(werkblad.subWindowList().size(), 1);
  EXPECT_TRUE(sub->isMinimized());
  EXPECT_EQ(doc.model().KnoopCoordinaten[0][0], 9.0);
  // Yes: everything as it was at opening.
  shell.Antwoord(BoxAntwoord::Ja);
  sub->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(werkblad.subWindowList().isEmpty());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

TEST_F(KnopenTabel, KnoopMetOpleggingVeerEnMassaVerwijderen) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  shell.Antwoord(BoxAntwoord::Ja);  // 521
  Kies(w, "ComboBox2", "2");
  EXPECT_EQ(shell.Berichten().back().tekst, T(521));
  EXPECT_EQ(shell.Berichten().back().standaard, BoxAntwoord::Nee);  // Enter keeps the node
  const Model& m = doc.model();
  ASSERT_EQ(m.AantalKnopen, 3);
  // Old node 3 is node 2 with its support, load, spring and mass; node 2's went with it.
  EXPECT_EQ(m.Opleggingen[2], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.KnoopBelastingen[0][3], 7.0);
  EXPECT_EQ(m.KnoopMassas[1][0], 30.0);
  EXPECT_EQ(m.AantalVerendeKnopen, 1);
  EXPECT_EQ(m.VerendeKnopen.KnNr[1], 2);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][1], 2e3);
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 2}, {2, 3}}));
  EXPECT_EQ(Grid(w)->RowCount(), 4);
  EXPECT_EQ(Grid(w)->Cel(1, 2), " 6.00000E+00");
  // A node that a bar uses is refused after the question.
  shell.Antwoord(BoxAntwoord::Ja);
  Kies(w, "ComboBox2", "1");
  EXPECT_EQ(shell.Berichten().back().tekst, T(522));
  EXPECT_EQ(m.AantalKnopen, 3);
}

TEST_F(KnopenTabel, InvoegenPasNaEnter) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  auto* c = kvtest::Kind<QComboBox>(w, "ComboBox1");
  c->lineEdit()->setFocus();
  QTest::keyClicks(c->lineEdit(), "1");
  EXPECT_EQ(doc.model().AantalKnopen, 4);  // typing alone does nothing
  QTest::keyClicks(c->lineEdit(), "2");
  QTest::keyClick(c->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(Gemeld(T(4414)));  // 12 is not in 1..5
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  Kies(w, "ComboBox1", "5");
  EXPECT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_EQ(Grid(w)->RowCount(), 6);
}

TEST_F(KnopenTabel, BlokGroterDanDeTabelPlakken) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  // Three columns and six rows from node 3 on: X and Y of nodes 3 and 4 take the first two
  // fields; the third column and the rows past the table are dropped; the table keeps 4 rows.
  QGuiApplication::clipboard()->setText("1\t2\t99\n3\t4\t99\n5\t6\t99\n7\t8\t99\n9\t9\t9\n9\t9\t9\n");
  g->SetSelection({1, 3, 1, 3});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g->RowCount(), 5);
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{1, 2}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{3, 4}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[1], (std::vector<double>{3, 0}));
}

TEST_F(KnopenTabel, PlakkenOngedaanMakenGeeftDeOpgeslagenWaardenTerug) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  QGuiApplication::clipboard()->setText("7\t8\r\n");
  g->SetSelection({1, 4, 1, 4});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{7, 8}));
  // The selection moved meanwhile: the undo puts the texts back where the paste wrote them.
  g->SetSelection({1, 1, 1, 1});
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g->Cel(1, 4), " 1.23457E+00");
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{1.23456789, 4}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[0], (std::vector<double>{0, 0}));
  // Redo pastes again.
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(doc.model().KnoopCoordinaten[3], (std::vector<double>{7, 8}));
}

TEST_F(KnopenTabel, EersteCelbewerkingIsOokOngedaanTeMaken) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  auto* undo = kvtest::Kind<QPushButton>(w, "UndoButton");
  EXPECT_FALSE(undo->isEnabled());
  Grid(w)->Typ(1, 2, "4");
  EXPECT_TRUE(undo->isEnabled());
  Klik(w, "UndoButton");
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 3.0);
  EXPECT_EQ(Grid(w)->Cel(1, 2), " 3.00000E+00");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(kvtest::Kind<QPushButton>(w, "RedoButton")->isEnabled());
}

TEST_F(KnopenTabel, SamenvallendeKnopenSamenvoegen) {
  // Node 4 lies on node 1; node 4 is fixed and loaded, node 1 free and unloaded.
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(4, 3);
  b.Knoop(0, 0);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1);
  b.Staaf(3, 4, 1, 1, 1);
  b.Inklemming(4);
  b.KnoopLast(1, 4, 0, -10, 0);
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QPointer<KnopenVenster2D> w = Open();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn1");
  const std::string vraag =
      "Two nodes have the same nodal coordinates; it concerns the node 1 and node 4 Do you want to remove nodes with "
      "the same coordinates by the program?\n\nNodes removed by the merge: 4 (each joins the earlier node at its "
      "place, with its supports, loads, springs and masses).";
  EXPECT_TRUE(Gemeld(vraag));
  // The merge cannot be taken back: Enter keeps the nodes.
  for (const auto& b : shell.Berichten()) {
    if (b.tekst == vraag) {
      EXPECT_EQ(b.standaard, BoxAntwoord::Nee);
    }
  }
  EXPECT_EQ(shell.Berichten().back().tekst, T(509));
  ASSERT_FALSE(w.isNull());
  const Model& m = doc.model();
  EXPECT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.KnoopBelastingen[0][1], -10.0);
  EXPECT_EQ(m.StaafKnopen[2], (std::array<int, 2>{3, 1}));
  EXPECT_EQ(Grid(w)->RowCount(), 4);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(KnopenTabel, RijSlepenKopieertExact) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  auto* kop = g->verticalHeader()->viewport();
  const auto midden = [&](int rij) {
    return QPoint(kop->width() / 2, g->verticalHeader()->sectionViewportPosition(rij - 1) + 5);
  };
  QTest::mousePress(kop, Qt::LeftButton, {}, midden(4));
  QTest::mouseRelease(kop, Qt::LeftButton, {}, midden(1));
  EXPECT_EQ(doc.model().KnoopCoordinaten[0], (std::vector<double>{1.23456789, 4}));
  EXPECT_EQ(g->Cel(1, 1), " 1.23457E+00");
}

TEST_F(KnopenTabel, AantalVeldEnPijlen) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  Aantal(w, "6a");
  EXPECT_EQ(doc.model().AantalKnopen, 6);
  EXPECT_EQ(Grid(w)->RowCount(), 7);
  // Fewer nodes than the bars use: the count stops at the last node a bar uses.
  Aantal(w, "1");
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_TRUE(Gemeld("Node no. 4: The node to remove is still connected to 1 or more beams;  first make the node "
                     "free, otherwise the node cannot be removed"));
  Klik(w, "SpinButton1Up");
  EXPECT_EQ(doc.model().AantalKnopen, 5);
}

TEST_F(KnopenTabel, AssenplaatjeToontYOmlaagInDrieTalen) {
  // The plane model's Y axis points down the screen (the plots draw it so and gravity at
  // 90° acts along +Y): the picture beside the table draws its Y arrow downwards and says so
  // in the report language.
  const struct {
    int taal;
    const char* label;
    const char* bestand;
    const char* tekst;
  } talen[] = {{1, "Image1", "assen2d.nl.svg", "X naar rechts, Y omlaag"},
               {2, "Image2", "assen2d.svg", "X to the right, Y downward"},
               {3, "Image2", "assen2d.de.svg", "X nach rechts, Y nach unten"}};
  for (const auto& t : talen) {
    SCOPED_TRACE(t.taal);
    instellingen().TaalKeuzeNr = t.taal;
    QPointer<KnopenVenster2D> w = Open();
    auto* l = kvtest::Kind<QLabel>(w, t.label);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->pixmap().isNull());
    const std::string pad = l->property("plaatje").toString().toStdString();
    EXPECT_EQ(std::filesystem::path(pad).filename().string(), t.bestand);
    const std::string svg = kvtest::LeesBestand(pad);
    EXPECT_NE(svg.find(std::string(">") + t.tekst + "<"), std::string::npos);
    // The two axis lines (blue): X to the right, Y down (its arrowhead at the larger y).
    const std::regex as("<line x1=\"(\\d+)\" y1=\"(\\d+)\" x2=\"(\\d+)\" y2=\"(\\d+)\" stroke=\"#000080\"");
    int assen = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), as); it != std::sregex_iterator(); ++it, ++assen) {
      const int x1 = std::stoi((*it)[1]), y1 = std::stoi((*it)[2]), x2 = std::stoi((*it)[3]), y2 = std::stoi((*it)[4]);
      if (x1 == x2) EXPECT_GT(y2, y1) << "Y arrow";
      else EXPECT_GT(x2, x1) << "X arrow";
    }
    EXPECT_EQ(assen, 2);
    Klik(w, "BitBtn2");
  }
}

TEST_F(KnopenTabel, YOmkeren) {
  Raam();
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "BitBtn5");
  EXPECT_EQ(doc.model().KnoopCoordinaten[3][1], -4.0);
  EXPECT_EQ(Grid(w)->Cel(2, 4), "-4.00000E+00");
}

}  // namespace
