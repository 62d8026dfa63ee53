// The table of tied nodes, driven through its controls.

#include "input2d/ui/gekoppeldeknopenvenster.h"

#include <QLineEdit>
#include <QScrollBar>

#include "input2d/koppelingentabel.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::T;

// Drives the window of tied nodes, which has a list of node pairs and a second grid with the
// relation, T and C, of the current pair. The model has four nodes on a line, so node 9 typed
// later cannot exist. The tests follow typed values through OK into the model text and back, and
// check that Cancel restores both the ties and the switch that has them calculated.
class KoppelingenVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 1, 1, 1);
    doc.model() = b.m;
  }
  GekoppeldeKnopenVenster* Open() {
    auto* w = new GekoppeldeKnopenVenster(doc, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(KoppelingenVenster, RelatieToontAlleKolommenEnRijen) {
  // T and C of the current tying show whole, the C vector too, without scrolling.
  QPointer<GekoppeldeKnopenVenster> w = Open();
  // The scroll ranges are only settled once the pending layout events have run; a maximum of 0
  // then means nothing is hidden.
  QApplication::processEvents();
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->verticalScrollBar()->maximum(), 0);
}

TEST_F(KoppelingenVenster, TypenOKOpslaanEnHeropenen) {
  QPointer<GekoppeldeKnopenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(0, 1), "0.000");
  // This table has one heading row, and ties count from 1 in the model, so row 1 is
  // GekoppeldeKnopen[1].
  g->Typ(KolomOnafhankelijk, 1, "2");  // makes the first tying
  EXPECT_EQ(doc.model().AantalGekoppeldeKnopen, 1);
  g->Typ(KolomAfhankelijk, 1, "4");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit2")->text().toStdString(), "4");
  // Fills the diagonal of T: columns count from 0 and rows from 1, so r = 2 goes to T[1][1].
  // Column 3 is C, where row 2 gives C[1][0].
  for (int r = 1; r <= 3; ++r) kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(r - 1, r, "1");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(3, 2, "0,25");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(doc.model().GekoppeldeKnopenBerekenen);
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  const Model& m = gelezen.model;
  ASSERT_EQ(m.AantalGekoppeldeKnopen, 1);
  EXPECT_EQ(m.GekoppeldeKnopen[1].OnAfhKnoop, 2);
  EXPECT_EQ(m.GekoppeldeKnopen[1].AfhKnoop, 4);
  EXPECT_EQ(m.GekoppeldeKnopen[1].T[1][1], 1.0);
  EXPECT_EQ(m.GekoppeldeKnopen[1].C[1][0], 0.25);
  EXPECT_TRUE(GekoppeldeKnopenAanwezig(m));
}

TEST_F(KoppelingenVenster, WeigerenEnAnnulerenHerstelt) {
  ZetAantalKoppelingen(doc.model(), 1);
  doc.model().GekoppeldeKnopen[1].OnAfhKnoop = 1;
  doc.model().GekoppeldeKnopen[1].AfhKnoop = 2;
  doc.model().GekoppeldeKnopenBerekenen = true;
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<GekoppeldeKnopenVenster> w = Open();
  // Opening the window turns the switch off. OK turns it on in the test above, and Cancel has to
  // put back the value found here.
  EXPECT_FALSE(doc.model().GekoppeldeKnopenBerekenen);
  StringGrid* g = Grid(w);
  Aantal(w, "2");
  g->Typ(KolomOnafhankelijk, 2, "3");
  g->Typ(KolomAfhankelijk, 2, "9");  // no node 9
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(0, 1, "1e");   // not a number: refused before anything else
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_FALSE(shell.Berichten().empty());
  // With the number readable again, the next OK gets as far as the node check and refuses row 2.
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(0, 1, "1");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("The dependent node at row no.   2 is larger than the number of present nodes !!"));
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  // The text covers the whole written model, so the second tie has to be gone and the first one
  // unchanged.
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_TRUE(doc.model().GekoppeldeKnopenBerekenen);  // the switch too
}

}  // namespace
