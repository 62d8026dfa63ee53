// The table of concentrated masses of a plane and of a space frame, driven through its
// controls on a document of its own.

#include "tables/ui/massavenster.h"

#include "calculation/ui/document.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "tables/massatabel.h"
#include "tables/ui/tweelingtabelhulp.h"

namespace {

using kvtest::T;

// Each test fills the fixture's document with a model, opens the mass table on it, types into grid
// cells and clicks a button by its object name. Results are read from the document, from the text
// written from it, or from the messages gathered. The tests hold the window in a QPointer, which
// turns null once the window is deleted, so isNull() tells a closed window from one that refused
// to close.
class MassaTabelVenster : public kvtest::TweelingTabelTest {
 protected:
  void SetUp() override {
    TweelingTabelTest::SetUp();
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 3; ++k) b.Knoop(4.0 * k, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
  }
  MassaVenster* Open(Dimensie d = Dimensie::TweeD) {
    auto* w = new MassaVenster(doc, d, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(MassaTabelVenster, OKOpslaanHeropenenEnWeigeren) {
  QPointer<MassaVenster> w = Open();
  EXPECT_EQ(w->objectName(), "TForm41");
  StringGrid* g = Grid(w);
  // Two heading rows plus one row for each of the three nodes, so node n is in grid row n + 1.
  EXPECT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->ColCount(), 3);
  EXPECT_EQ(g->Cel(KolomTraagheid, 1), "      [kg.m2]");
  // Row 3 is node 2, the number the refusal has to name.
  g->Typ(KolomMassa, 3, "-5");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("The concentrated mass has to be larger than zero. It concerns node no.: 2"));
  // The decimal comma is read as a point: 250,5 becomes 250.5.
  g->Typ(KolomMassa, 3, "250,5");
  g->Typ(KolomTraagheid, 4, "12");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  // Writing the model as input text and reading it back shows that the masses survive saving, not
  // just that the document holds them.
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  EXPECT_EQ(gelezen.model.KnoopMassas[1][0], 250.5);
  EXPECT_EQ(gelezen.model.KnoopMassas[2][1], 12.0);
  EXPECT_TRUE(MassasAanwezig(gelezen.model));
}

TEST_F(MassaTabelVenster, AnnulerenHerstelt) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<MassaVenster> w = Open();
  Grid(w)->Typ(KolomMassa, 2, "7");
  // The answer has to be ready before the click, because Cancel asks its question while the click
  // is handled.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_FALSE(MassasAanwezig(doc.model()));
}

// In space: three inertia columns with the axis under the heading, OK is BitBtn2, and a
// negative inertia is refused while the next node's is still checked.
TEST_F(MassaTabelVenster, RuimteKolommenOKEnWeigeren) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0, 0);
  b.m.Eenheden = {1, 2};
  // This replaces the plane model from SetUp and must come before Open, which builds the table on
  // the document.
  doc.model() = b.m;
  doc.model().ProgrammaModus = "Kalvo3D";
  QPointer<MassaVenster> w = Open(Dimensie::DrieD);
  EXPECT_EQ(w->objectName(), "TForm93");
  StringGrid* g = Grid(w);
  ASSERT_EQ(g->ColCount(), 5);
  EXPECT_EQ(g->ColWidth(KolomMassa), 130);
  EXPECT_EQ(g->ColWidth(KolomTraagheid + 2), 175);
  EXPECT_EQ(g->Cel(KolomTraagheid + 2, 0), "Mass inertion moment\n"
                                           "Around GLOBAL Z-axis");
  EXPECT_EQ(g->Cel(KolomTraagheid, 1), "      [kg.mm2]");
  g->Typ(KolomTraagheid, 2, "-1");
  g->Typ(KolomTraagheid + 1, 3, "-2");
  Klik(w, "BitBtn2");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Concentrated inertion moment of the mass has to larger than zero. It concerns node no.: 1"));
  EXPECT_TRUE(Gemeld("Concentrated inertion moment of the mass has to larger than zero. It concerns node no.: 2"));
  g->Typ(KolomTraagheid, 2, "1");
  g->Typ(KolomTraagheid + 1, 3, "2");
  g->Typ(KolomTraagheid + 2, 4, "3,5");
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  // One entry per node, counted from 0: the mass, then the inertias about X, Y and Z. Node 3,
  // typed in row 4, gives {0, 0, 0, 3.5}; its zero mass does not stop OK.
  EXPECT_EQ(doc.model().KnoopMassas,
            (std::vector<std::vector<double>>{{0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 3.5}}));
}

}  // namespace
