// The table of spring-supported nodes of a plane and of a space frame, driven through its
// controls on a document of its own.

#include "tables/ui/verendeknopenvenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QTabBar>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "tables/ui/tweelingtabelhulp.h"
#include "tables/verentabel.h"
#include "windows/ui/wizardvenster.h"

namespace {

using kvtest::T;

class VerenVenster : public kvtest::TweelingTabelTest {
 protected:
  void SetUp() override {
    TweelingTabelTest::SetUp();
    kvtest::ModelBouwer2D b = Ligger2D();
    b.m.Eenheden = {1, 4};
    doc.model() = b.m;
  }
  VerendeKnopenVenster* Open(Dimensie d = Dimensie::TweeD) {
    auto* w = new VerendeKnopenVenster(doc, d, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(VerenVenster, EenPaginaPastOpEenSmalScherm) {
  // Only one page's columns show, so the window fits a 1366 pixel wide screen at its size
  // hint, and every page's columns fit the grid without scrolling sideways.
  QPointer<VerendeKnopenVenster> w = Open();
  EXPECT_LT(w->frameGeometry().width(), 1366);
  EXPECT_GE(w->width(), w->sizeHint().width());
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();  // plastic springs: the limit pages can be shown
  for (int p = 0; p < 4; ++p) {
    w->ToonPagina(p);
    QApplication::processEvents();
    EXPECT_EQ(Grid(w)->horizontalScrollBar()->maximum(), 0) << "page " << p;
  }
}

TEST_F(VerenVenster, TypenInLegeTabelOKOpslaanEnHeropenen) {
  QPointer<VerendeKnopenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->Cel(KolomVeerX, 1), "  [N/mm]");
  EXPECT_EQ(g->Cel(KolomVeerRot, 1), "  [N.mm/rad]");
  EXPECT_EQ(g->Cel(KolomMaxRot, 1), "  [N.mm]");
  // Typing into the empty table makes its first row.
  g->Typ(KolomVeerKnoop, 2, "3");
  EXPECT_EQ(doc.model().AantalVerendeKnopen, 1);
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
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  const Model& m = gelezen.model;
  ASSERT_EQ(m.AantalVerendeKnopen, 2);
  EXPECT_EQ(m.VerendeKnopen.KnNr[1], 3);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][1], 1500.0);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][2], VrijeWaarde);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][3], 1e20);  // a number, not rigid
  EXPECT_EQ(m.VerendeKnopen.KnNr[2], 1);
  doc.model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomVeerRot, 2), " 1.000E+20");
  EXPECT_EQ(Grid(w)->Cel(KolomVeerY, 2), T(2936));
}

TEST_F(VerenVenster, OKWeigertEnAnnulerenHerstelt) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<VerendeKnopenVenster> w = Open();
  StringGrid* g = Grid(w);
  Aantal(w, "50");  // no more rows than nodes
  EXPECT_EQ(doc.model().AantalVerendeKnopen, 3);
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
  EXPECT_TRUE(Gemeld("At line no. 2 is at 2 column a value < 0 has been entered !!"));
  // Cancel puts the springs back, the switch too.
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  EXPECT_TRUE(doc.model().VerendeKnopen.PlastischeVeren);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_FALSE(doc.model().VerendeKnopen.PlastischeVeren);
  EXPECT_EQ(doc.model().AantalVerendeKnopen, 0);
}

TEST_F(VerenVenster, NaDeVerendeLiggerWizardBlijftHetGeometrievensterOpen) {
  int gesloten = 0;
  QObject::connect(&doc, &InvoerDocument::GeometrieSluiten2D, [&gesloten] { ++gesloten; });
  // Only the table opened outside the wizard closes the geometry window.
  for (const bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "opened by the subgrade wizard" : "opened from the menu");
    gesloten = 0;
    doc.sessie().WizardVerendGestart = wizard;
    QPointer<VerendeKnopenVenster> w = Open();
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(gesloten, wizard ? 0 : 1);
  }
  doc.sessie().WizardVerendGestart = false;
  QObject::disconnect(&doc, &InvoerDocument::GeometrieSluiten2D, nullptr, nullptr);
}

TEST_F(VerenVenster, PlastischeVerenEnPaginas) {
  QPointer<VerendeKnopenVenster> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomVeerKnoop, 2, "2");
  g->Typ(KolomVeerX, 2, "100");
  // A limit page without plastic springs: refused, back to the stiffnesses.
  w->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_TRUE(Gemeld(T(2945)));
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 0);
  EXPECT_TRUE(g->isColumnHidden(KolomMaxX - 1));
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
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
  EXPECT_TRUE(Gemeld("At the input of node no. 2 the maximum value is smaller than the minimum value; this is not "
                     "allowed."));
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 1);  // turned to the page of the refusal
  g->Typ(KolomMaxX, 2, "30");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(Gemeld(T(4154)));
  EXPECT_EQ(doc.model().VerendeKnopen.PlastischX[1], (std::array<double, 2>{30, 3}));
}

// In space: six stiffness columns and no pages, the count never above the node count, OK
// writes what was typed and refuses a negative stiffness.
TEST_F(VerenVenster, RuimteZesStijfhedenAantalEnOK) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0, 0);
  b.m.Eenheden = {1, 4};
  doc.model() = b.m;
  doc.model().ProgrammaModus = "Kalvo3D";
  QPointer<VerendeKnopenVenster> w = Open(Dimensie::DrieD);
  EXPECT_EQ(w->objectName(), "TForm117");
  EXPECT_EQ(w->findChild<QTabBar*>(), nullptr);
  EXPECT_EQ(w->findChild<QCheckBox*>("CheckBox1"), nullptr);
  StringGrid* g = Grid(w);
  ASSERT_EQ(g->ColCount(), 8);
  EXPECT_EQ(g->ColWidth(KolomVeerKnoop), 70);
  EXPECT_EQ(g->ColWidth(KolomVeerX + 5), 105);
  EXPECT_EQ(g->Cel(KolomVeerX + 2, 1), "[N/mm]");
  EXPECT_EQ(g->Cel(KolomVeerX + 3, 1), "[N.mm/rad]");
  EXPECT_NE(kvtest::Kind<QPushButton>(w, "Button22"), nullptr);
  Aantal(w, "5");
  EXPECT_TRUE(Gemeld("Input not more than   3 nodes."));
  EXPECT_EQ(doc.model().AantalVerendeKnopen, 3);
  Aantal(w, "1");
  g->Typ(KolomVeerKnoop, 2, "2");
  g->Typ(KolomVeerX + 5, 2, "-4");
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("At line no. 1 is at 7 column a value < 0 has been entered !!"));
  g->Typ(KolomVeerX + 5, 2, "4");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  ASSERT_EQ(doc.model().AantalVerendeKnopen, 1);
  EXPECT_EQ(doc.model().VerendeKnopen.KnNr[1], 2);
  EXPECT_EQ(doc.model().VerendeKnopen.Veerstijfh[1], (std::array<double, 7>{0, 0, 0, 0, 0, 0, 4}));
}

}  // namespace
