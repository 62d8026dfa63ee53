// The table of bar-end connections and its generator, driven through their controls.

#include "input2d/ui/aansluitingenvenster2d.h"
#include "input2d/ui/aansluitingengenerator2d.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>

#include "core/tabelcellen.h"
#include "input2d/aansluitingentabel.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::T;

// Every test starts from two bars in line over nodes 1, 2 and 3, clamped at node 1 and pinned at
// node 3. Node 3 has a single bar end, which the refusal of a hinge there relies on.
class AansluitingenVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(5, 0);
    b.Knoop(10, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.Inklemming(1);
    b.Scharnier(3);
    b.m.Eenheden = {1, 2};
    OpenAansluitingenTabel(b.m);
    // A stored stiffness with more digits than the cell shows.
    b.m.StaafAansluitingen[0].AanSluitStijfheid[2] = 1234.56789;
    model() = b.m;
  }
  // The tests hold the result in a QPointer, which turns null once the window is deleted; that is
  // how they see whether OK or Cancel closed it.
  AansluitingenVenster2D* Open() {
    auto* w = new AansluitingenVenster2D(shell);
    w->Toon(nullptr);
    return w;
  }
};

// Rows 0 and 1 of the grid are headings, so bar 1 is in row 2 and bar 2 in row 3. Cells are
// addressed as column, then row.
TEST_F(AansluitingenVenster, KoppenEnKnoopKolommen) {
  QPointer<AansluitingenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->windowTitle().toStdString(), T(2588));
  EXPECT_EQ(g->ColCount(), 7);
  EXPECT_EQ(g->Cel(2, 1), "  [kN.mm/rad]");
  EXPECT_EQ(g->Cel(3, 1), "  [kN/mm]");
  EXPECT_EQ(g->Cel(4, 3), "     3");
  EXPECT_EQ(g->Cel(5, 2), " 1.23457E+03");
  // A node column cannot be typed or pasted into.
  g->Typ(1, 2, "7");
  EXPECT_EQ(g->Cel(1, 2), "     1");
  QGuiApplication::clipboard()->setText("9\th\n");
  g->SetSelection({1, 3, 1, 3});
  g->setFocus();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g->Cel(1, 3), "     2");
  EXPECT_EQ(model().StaafAansluitingen[1].AanSluitStijfheid[0], 0.0);
}

TEST_F(AansluitingenVenster, OKNaOpslaanEnHeropenen) {
  QPointer<AansluitingenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomBuigJ, 2, "h");        // bar 1 hinged at node 2
  g->Typ(KolomAxiaalJ, 3, "2,5e4");  // bar 2 a spring at node 3
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  // The model goes through its file text and back, so the values must survive saving and not just
  // sit in memory.
  const auto gelezen = LeesModel2D(InvoerTekst2D(model()));
  ASSERT_TRUE(gelezen.Volledig());
  const auto& a = gelezen.model.StaafAansluitingen;
  // The four stiffnesses of a bar run: flexural at I, axial at I, flexural at J, axial at J.
  EXPECT_EQ(a[0].AanSluitStijfheid[2], 0.0);
  EXPECT_EQ(a[1].AanSluitStijfheid[3], 25000.0);
  EXPECT_EQ(a[0].AanSluitStijfheid[0], VrijeWaarde);
  model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomBuigJ, 2), T(2156));
  EXPECT_EQ(Grid(w)->Cel(KolomAxiaalJ, 3), " 2.50000E+04");
}

TEST_F(AansluitingenVenster, OKWeigertEnAnnulerenHerstelt) {
  const std::string voor = InvoerTekst2D(model());
  QPointer<AansluitingenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomBuigJ, 3, "h");  // the only bar end at node 3
  g->Typ(KolomAxiaalI, 2, "");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  // Two things are wrong at this point. The empty cell of bar 1 is reported here, and the hinge of
  // bar 2 at node 3 once that cell is filled.
  EXPECT_TRUE(Gemeld(CelFoutTekst(20000, false, 1, T(2584) + "  [kN/mm]", "", CelFoutSoort::Leeg)));
  g->Typ(KolomAxiaalI, 2, "f");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(T(1458) + "2" + T(1459) + "3" + T(1460)));
  Klik(w, "Button1");  // all fixed
  EXPECT_EQ(g->Cel(KolomBuigJ, 2), T(1858));
  // The answer is set before the click, because Cancel asks for confirmation while the click is
  // still being handled.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(model()), voor);
  // Compared as a number: a value read back from its cell, 1.23457E+03, would have come out as
  // 1234.57.
  EXPECT_EQ(model().StaafAansluitingen[0].AanSluitStijfheid[2], 1234.56789);
}

TEST_F(AansluitingenVenster, Generator) {
  QPointer<AansluitingenVenster2D> w = Open();
  Klik(w, "BitBtn4");
  ASSERT_NE(w->Generator, nullptr);
  QPointer<AansluitingenGenerator2D> gen = w->Generator;
  EXPECT_FALSE(w->BitBtn4->isEnabled());
  EXPECT_EQ(gen->MaskEdit1->text().toStdString(), "1-2");
  gen->Keuze->button(1)->click();  // axial at I
  EXPECT_EQ(gen->Label5->text().toStdString(), "");
  gen->MaskEdit3->setText("h");
  // A hinge is no valid input for an axial connection: the generator reports it and leaves both
  // the model and its own window as they were.
  Klik(gen, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(1238)));
  EXPECT_EQ(model().StaafAansluitingen[0].AanSluitStijfheid[1], VrijeWaarde);
  gen->MaskEdit3->setText("750");
  // The bar range now holds bar 2 alone, so bar 1 has to stay rigid while 750 reaches the model
  // and the grid behind the generator.
  gen->MaskEdit1->setText("2");
  Klik(gen, "BitBtn1");
  EXPECT_EQ(model().StaafAansluitingen[1].AanSluitStijfheid[1], 750.0);
  EXPECT_EQ(model().StaafAansluitingen[0].AanSluitStijfheid[1], VrijeWaarde);
  EXPECT_EQ(Grid(w)->Cel(KolomAxiaalI, 3), " 7.50000E+02");
  gen->close();
  // Pending events have to run before the table window is seen to release its button again.
  QApplication::processEvents();
  EXPECT_TRUE(w->BitBtn4->isEnabled());
}

TEST_F(AansluitingenVenster, GeneratorToontDeEenheidVanDeTabel) {
  // kN and mm: a flexural connection is a rotational spring, per radian, as the table's
  // heading says; an axial one is per length.
  struct Geval {
    int keuze, tekst;
    const char* eenheid;
  };
  // Choices 0 and 2 are flexural and 1 and 3 axial, so the unit has to change with every step
  // through the list.
  const Geval gevallen[] = {{0, 1232, " [kN.mm/rad]"}, {1, 1234, " [kN/mm]"}, {2, 1235, " [kN.mm/rad]"}, {3, 1236, " [kN/mm]"}};
  QPointer<AansluitingenVenster2D> w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomBuigJ, 1), "  [kN.mm/rad]");
  Klik(w, "BitBtn4");
  ASSERT_NE(w->Generator, nullptr);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.keuze);
    w->Generator->Keuze->button(g.keuze)->click();
    EXPECT_EQ(w->Generator->Label3->text().toStdString(), T(g.tekst) + g.eenheid);
  }
  w->Generator->Keuze->button(0)->click();  // the choice outlives the window
}

}  // namespace
