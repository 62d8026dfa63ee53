// The table of spring-supported nodes, driven through its controls.

#include "input2d/ui/verendeknopenvenster2d.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTabBar>

#include "core/algemeen.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/wizardvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "input2d/verentabel.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::T;

class VerenVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(5, 0);
    b.Knoop(10, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.m.Eenheden = {1, 4};
    model() = b.m;
  }
  VerendeKnopenVenster2D* Open() {
    auto* w = new VerendeKnopenVenster2D(shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(VerenVenster, EenPaginaPastOpEenSmalScherm) {
  // Only one page's columns show, so the window fits a 1366 pixel wide screen at its size
  // hint, and every page's columns fit the grid without scrolling sideways.
  QPointer<VerendeKnopenVenster2D> w = Open();
  EXPECT_LT(w->frameGeometry().width(), 1366);
  EXPECT_GE(w->width(), w->sizeHint().width());
  w->CheckBox1->click();  // plastic springs: the limit pages can be shown
  for (int p = 0; p < 4; ++p) {
    w->ToonPagina(p);
    QApplication::processEvents();
    EXPECT_EQ(Grid(w)->horizontalScrollBar()->maximum(), 0) << "page " << p;
  }
}

TEST_F(VerenVenster, TypenInLegeTabelOKOpslaanEnHeropenen) {
  QPointer<VerendeKnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->Cel(KolomVeerX, 1), "  [N/mm]");
  EXPECT_EQ(g->Cel(KolomVeerRot, 1), "  [N.mm/rad]");
  EXPECT_EQ(g->Cel(KolomMaxRot, 1), "  [N.mm]");
  // Typing into the empty table makes its first row.
  g->Typ(KolomVeerKnoop, 2, "3");
  EXPECT_EQ(model().AantalVerendeKnopen, 1);
  g->Typ(KolomVeerX, 2, "1,5e3");
  g->Typ(KolomVeerY, 2, "f");
  g->Typ(KolomVeerRot, 2, "1e20");
  Aantal(w, "2");
  g->Typ(KolomVeerKnoop, 3, "1");
  g->Typ(KolomVeerX, 3, "0");
  g->Typ(KolomVeerY, 3, "0");
  g->Typ(KolomVeerRot, 3, "0");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  const auto gelezen = LeesModel2D(InvoerTekst2D(model()));
  ASSERT_TRUE(gelezen.Volledig());
  const Model& m = gelezen.model;
  ASSERT_EQ(m.AantalVerendeKnopen, 2);
  EXPECT_EQ(m.VerendeKnopen.KnNr[1], 3);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][1], 1500.0);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][2], VrijeWaarde);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][3], 1e20);  // a number, not rigid
  EXPECT_EQ(m.VerendeKnopen.KnNr[2], 1);
  model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomVeerRot, 2), " 1.000E+20");
  EXPECT_EQ(Grid(w)->Cel(KolomVeerY, 2), T(2936));
}

TEST_F(VerenVenster, OKWeigertEnAnnulerenHerstelt) {
  const std::string voor = InvoerTekst2D(model());
  QPointer<VerendeKnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  Aantal(w, "50");  // no more rows than nodes
  EXPECT_EQ(model().AantalVerendeKnopen, 3);
  g->Typ(KolomVeerKnoop, 2, "9");  // no such node
  g->Typ(KolomVeerKnoop, 3, "2");
  g->Typ(KolomVeerKnoop, 4, "3");
  g->Typ(KolomVeerX, 3, "-5");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Line 1, " + Bijgesneden(T(1303)) + ": \"9\" is not between 1 and 3. The input has not been accepted."));
  g->Typ(KolomVeerKnoop, 2, "1");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(T(2937) + "2" + T(2939) + "2" + T(2940)));
  // Cancel puts the springs back, the switch too.
  w->CheckBox1->click();
  EXPECT_TRUE(model().VerendeKnopen.PlastischeVeren);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(model()), voor);
  EXPECT_FALSE(model().VerendeKnopen.PlastischeVeren);
  EXPECT_EQ(model().AantalVerendeKnopen, 0);
}

TEST_F(VerenVenster, NaDeVerendeLiggerWizardBlijftHetGeometrievensterOpen) {
  int gesloten = 0;
  const auto vorig = GeometrieHaken2D::Sluiten;
  GeometrieHaken2D::Sluiten = [&gesloten] { ++gesloten; };
  for (const bool wizard : {false, true}) {
    WizardVenster::WizardVerendGestart = wizard;
    QPointer<VerendeKnopenVenster2D> w = Open();
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
  }
  WizardVenster::WizardVerendGestart = false;
  GeometrieHaken2D::Sluiten = vorig;
  EXPECT_EQ(gesloten, 1);  // only the table opened outside the wizard closed it
}

TEST_F(VerenVenster, PlastischeVerenEnPaginas) {
  QPointer<VerendeKnopenVenster2D> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomVeerKnoop, 2, "2");
  g->Typ(KolomVeerX, 2, "100");
  // A limit page without plastic springs: refused, back to the stiffnesses.
  w->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_TRUE(Gemeld(T(2945)));
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 0);
  EXPECT_TRUE(g->isColumnHidden(KolomMaxX - 1));
  w->CheckBox1->click();
  w->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_FALSE(g->isColumnHidden(KolomMaxX - 1));
  EXPECT_TRUE(g->isColumnHidden(KolomVeerX - 1));
  // The limits never given show the defaults, which pass.
  EXPECT_EQ(g->Cel(KolomMaxX, 2), " 1.0000E+10");
  g->Typ(KolomMaxX, 2, "-3");
  g->Typ(KolomMinX, 2, "3");
  w->ToonPagina(0);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(T(1467) + "2" + T(2942)));
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 1);  // turned to the page of the refusal
  g->Typ(KolomMaxX, 2, "30");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(Gemeld(T(4154)));
  EXPECT_EQ(model().VerendeKnopen.PlastischX[1], (std::array<double, 2>{30, 3}));
}

}  // namespace
