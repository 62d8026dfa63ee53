// The table of bars on elastic bedding and its generator, driven through their controls.

#include "input2d/ui/beddingvenster2d.h"

#include "core/algemeen.h"
#include "input2d/beddingtabel.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "tables/ui/beddinggenerator.h"

namespace {

using kvtest::T;

// Drives the table window of bedded bars on a straight beam of three bars, through typed cells and
// clicked buttons. A test opens the window on the shared document, edits, and then looks at the
// model, the messages in the shell and the cells. The window is held in a QPointer, which turns
// null once the window is deleted, so a null pointer means it closed and a non-null one that OK
// was refused. Reopening shows what the model really kept.
class BeddingVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    // Nodes at x = 0, 4, 8 and 12; bar s joins nodes s and s + 1, so bar 3 ends at node 4.
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 1, 1, 1);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
  }
  BeddingVenster2D* Open() {
    auto* w = new BeddingVenster2D(doc, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(BeddingVenster, TypenOKOpslaanEnHeropenen) {
  QPointer<BeddingVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->Cel(KolomBedConstante, 1), "  [kN/m2]");
  // Rows 0 and 1 are headings, row 1 with the units, so grid row 2 is index 0 in the model.
  g->Typ(KolomBedStaaf, 2, "2");  // makes the first row
  g->Typ(KolomBedConstante, 2, "1,5e4");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  ASSERT_EQ(gelezen.model.AantalBeddingStaven, 1);
  EXPECT_EQ(gelezen.model.Bedding.BeddingStaafNr[0], 2);
  EXPECT_EQ(gelezen.model.Bedding.BeddingGrootte[0][1], 15000.0);
  EXPECT_TRUE(BeddingAanwezig(gelezen.model));
  // The window reopens on the model read back from text, so the cell shows a value that went
  // through writing and reading.
  doc.model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomBedConstante, 2), " 1.5000E+04");
}

TEST_F(BeddingVenster, WeigertZonderTeHerschrijvenEnAnnuleren) {
  QPointer<BeddingVenster2D> w = Open();
  StringGrid* g = Grid(w);
  Aantal(w, "5");  // more rows than bars
  EXPECT_TRUE(Gemeld("Input not more than   3 beams with spring support."));
  // The count is cut to the number of bars, 5 to 3, not put back to none.
  EXPECT_EQ(doc.model().AantalBeddingStaven, 3);
  // New rows name bar 0; OK refuses them and rewrites nothing.
  g->Typ(KolomBedStaaf, 2, "1");
  g->Typ(KolomBedConstante, 2, "-1");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("At beam 1', position no. 1, is the value of the spring stiffness smaller or equal than zero."));
  // The refused value is in the model all the same: a refusal keeps the window open but does not
  // undo the typing.
  EXPECT_EQ(doc.model().Bedding.BeddingGrootte[0][1], -1.0);
  EXPECT_EQ(g->Cel(KolomBedConstante, 2), "-1");
  // Highest first: once position 2 is gone only two are left, and there is no 3 to choose.
  Kies(w, "ComboBox2", "3");  // remove positions 3 and 2
  Kies(w, "ComboBox2", "2");
  g->Typ(KolomBedConstante, 2, "10");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalBeddingStaven, 1);
  w = Open();
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "SpinButton1Up");
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalBeddingStaven, 1);
}

TEST_F(BeddingVenster, Generator) {
  QPointer<BeddingVenster2D> w = Open();
  Klik(w, "BitBtn4");
  QPointer<BeddingGenerator> gen = w->Generator;
  ASSERT_FALSE(gen.isNull());
  EXPECT_EQ(gen->objectName(), "TForm40");
  EXPECT_EQ(gen->findChild<QLineEdit*>("MaskEdit5"), nullptr);  // one constant
  EXPECT_EQ(kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->text().toStdString(), "1-3");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit4")->setText("2,5e3");
  // Here the comma separates bar numbers, while in the constant above it is the decimal sign. The
  // order typed is kept: bar 3 gets index 0, bar 1 index 1.
  kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->setText("3,1");
  Klik(gen, "BitBtn1");
  ASSERT_EQ(doc.model().AantalBeddingStaven, 2);
  EXPECT_EQ(doc.model().Bedding.BeddingStaafNr[0], 3);
  EXPECT_EQ(doc.model().Bedding.BeddingStaafNr[1], 1);
  EXPECT_EQ(doc.model().Bedding.BeddingGrootte[1][1], 2500.0);
  EXPECT_EQ(Grid(w)->Cel(KolomBedStaaf, 3), "     1");
  EXPECT_TRUE(Gemeld(Bijgesneden(T(954)) + " (2 beams)"));
  kvtest::Kind<QLineEdit>(gen, "MaskEdit4")->setText("");
  Klik(gen, "BitBtn1");
  // Without a constant the earlier two rows stay.
  EXPECT_EQ(doc.model().AantalBeddingStaven, 2);
}

}  // namespace
