// The table of eccentric connections and its generator, driven through their controls.

#include "input2d/ui/excentriciteitenvenster2d.h"
#include "input2d/ui/excentriciteitengenerator2d.h"

#include <QButtonGroup>

#include "core/algemeen.h"
#include "input2d/excentriciteitentabel.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::T;

// Checks the table of eccentricities at the bar ends on a model of two bars in line. Cells show
// four digits while the model holds full doubles, so the tests compare model values and the
// written model text, not just cells. Edits, the zero button and the generator change the model
// while the window is open; Cancel has to bring the earlier state back.
class ExcentriciteitenVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(5, 0);
    b.Knoop(10, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.m.Eenheden = {1, 1};
    OpenExcentriciteitenTabel(b.m);
    // More digits than a cell shows: if OK took the value from the text 1.235E-02, the model would
    // end up with 0.01235.
    b.m.Excentriciteiten[1][0] = 0.0123456789;
    model() = b.m;
  }
  ExcentriciteitenVenster2D* Open() {
    auto* w = new ExcentriciteitenVenster2D(shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(ExcentriciteitenVenster, VollePrecisieDoorOKOpslaanEnHeropenen) {
  QPointer<ExcentriciteitenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->Cel(2, 1), "  [m]");
  // Row 3 is bar 2, index 1 in the model, below two heading rows.
  EXPECT_EQ(g->Cel(KolomExcXI, 3), " 1.235E-02");
  g->Typ(KolomExcYJ, 2, "0.123456");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  auto gelezen = LeesModel2D(InvoerTekst2D(model()));
  ASSERT_TRUE(gelezen.Volledig());
  // The second index is the component: 0 for X at I, 3 for Y at J.
  EXPECT_EQ(gelezen.model.Excentriciteiten[0][3], 0.123456);
  EXPECT_EQ(gelezen.model.Excentriciteiten[1][0], 0.0123456789);
  // A second OK without edits keeps every digit (the cells show four).
  model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomExcYJ, 2), " 1.235E-01");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(model().Excentriciteiten[0][3], 0.123456);
  EXPECT_TRUE(Excentriciteiten2DAanwezig(model()));
}

TEST_F(ExcentriciteitenVenster, NulWeigerenEnAnnuleren) {
  const std::string voor = InvoerTekst2D(model());
  QPointer<ExcentriciteitenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  // An exponent without digits is no number, so OK gives a message and the window stays.
  g->Typ(KolomExcXJ, 2, "1e");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_FALSE(shell.Berichten().empty());
  Klik(w, "Button1");  // all zero
  // The button works on the model at once, without waiting for OK.
  EXPECT_FALSE(Excentriciteiten2DAanwezig(model()));
  EXPECT_EQ(g->Cel(KolomExcXI, 3), " 0.000E+00");
  // The answer is set before the click, because Cancel asks its question during it.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(model()), voor);
}

TEST_F(ExcentriciteitenVenster, Generator) {
  QPointer<ExcentriciteitenVenster2D> w = Open();
  Klik(w, "BitBtn4");
  QPointer<ExcentriciteitenGenerator2D> gen = w->Generator;
  ASSERT_FALSE(gen.isNull());
  gen->Keuze->button(3)->click();  // Y at J
  gen->MaskEdit3->setText("-0,5");
  // A range: bars 1 and 2 both get -0.5, hence the 2 beams in the message.
  gen->MaskEdit1->setText("1-2");
  Klik(gen, "BitBtn1");
  EXPECT_EQ(model().Excentriciteiten[0][3], -0.5);
  EXPECT_EQ(model().Excentriciteiten[1][3], -0.5);
  EXPECT_EQ(Grid(w)->Cel(KolomExcYJ, 3), "-5.000E-01");
  EXPECT_TRUE(Gemeld(Bijgesneden(T(1154)) + " (2 beams)"));
  gen->MaskEdit3->setText("");
  Klik(gen, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(1153)));
}

}  // namespace
