// The table of bar-end connections of a plane and of a space frame and their generators,
// driven through their controls on a document of their own.

#include "tables/ui/aansluitingenvenster.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "input2d/ui/aansluitingengenerator2d.h"
#include "input3d/ui/aansluitingengenerator3d.h"
#include "modelfiles/invoerbestand2d.h"
#include "numbers/tabelcellen.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/ui/gebruikerstoetsen.h"
#include "tables/aansluitingentabel.h"
#include "tables/ui/tweelingtabelhulp.h"

namespace {

using kvtest::T;

class AansluitingenTabel : public kvtest::TweelingTabelTest {
 protected:
  void SetUp() override {
    TweelingTabelTest::SetUp();
    kvtest::ModelBouwer2D b = Ligger2D();
    b.Inklemming(1);
    b.Scharnier(3);
    b.m.Eenheden = {1, 2};
    OpenAansluitingenTabel(b.m, Dimensie::TweeD);
    // A stored stiffness with more digits than the cell shows.
    b.m.StaafAansluitingen[0].AanSluitStijfheid[2] = 1234.56789;
    doc.model() = b.m;
  }
  // The table with the generator of its dimension, as the main window opens it.
  AansluitingenVenster* Open(Dimensie d = Dimensie::TweeD) { return Open(d, doc); }
  AansluitingenVenster* Open(Dimensie d, Document& document) {
    return OpenMetGenerator<AansluitingenVenster, AansluitingenGenerator2D, AansluitingenGenerator3D>(d, document);
  }
  template <class G>
  static G* Generator(AansluitingenVenster* w) { return qobject_cast<G*>(w->Generator); }
};

TEST_F(AansluitingenTabel, KoppenEnKnoopKolommen) {
  QPointer<AansluitingenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->objectName(), "TForm19");
  EXPECT_EQ(w->windowTitle().toStdString(), T(2588));
  EXPECT_EQ(g->ColWidth(KolomBuigI), 130);
  EXPECT_EQ(g->ColWidth(KolomAansluitKnoopJ), 70);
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
  EXPECT_EQ(doc.model().StaafAansluitingen[1].AanSluitStijfheid[0], 0.0);
}

TEST_F(AansluitingenTabel, OKNaOpslaanEnHeropenen) {
  QPointer<AansluitingenVenster> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomBuigJ, 2, "h");        // bar 1 hinged at node 2
  g->Typ(KolomAxiaalJ, 3, "2,5e4");  // bar 2 a spring at node 3
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  const auto& a = gelezen.model.StaafAansluitingen;
  EXPECT_EQ(a[0].AanSluitStijfheid[2], 0.0);
  EXPECT_EQ(a[1].AanSluitStijfheid[3], 25000.0);
  EXPECT_EQ(a[0].AanSluitStijfheid[0], VrijeWaarde);
  doc.model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomBuigJ, 2), T(2156));
  EXPECT_EQ(Grid(w)->Cel(KolomAxiaalJ, 3), " 2.50000E+04");
}

TEST_F(AansluitingenTabel, OKWeigertEnAnnulerenHerstelt) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<AansluitingenVenster> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomBuigJ, 3, "h");  // the only bar end at node 3
  g->Typ(KolomAxiaalI, 2, "");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(CelFoutTekst(20000, false, 1, "AXIAL stiffness  [kN/mm]", "", CelFoutSoort::Leeg)));
  g->Typ(KolomAxiaalI, 2, "f");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("In beam no. 2 near node 3 a hinge has been entered. By this the node is not connected rightly "
                     "to the beam; if a single beam is connected to a node than a pinned support should be entered "
                     "(see menu 'Supports/prescribed displacements')."));
  Klik(w, "Button1");  // all fixed
  EXPECT_EQ(g->Cel(KolomBuigJ, 2), T(1858));
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_EQ(doc.model().StaafAansluitingen[0].AanSluitStijfheid[2], 1234.56789);
}

TEST_F(AansluitingenTabel, Generator) {
  QPointer<AansluitingenVenster> w = Open(Dimensie::TweeD, doc);
  Klik(w, "BitBtn4");
  ASSERT_NE(w->Generator, nullptr);
  QPointer<AansluitingenGenerator2D> gen = Generator<AansluitingenGenerator2D>(w);
  EXPECT_FALSE(w->Generatie->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->text().toStdString(), "1-2");
  gen->Keuze->button(1)->click();  // axial at I
  EXPECT_EQ(kvtest::Kind<QLabel>(gen, "Label5")->text().toStdString(), "");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit3")->setText("h");
  Klik(gen, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(1238)));
  EXPECT_EQ(doc.model().StaafAansluitingen[0].AanSluitStijfheid[1], VrijeWaarde);
  kvtest::Kind<QLineEdit>(gen, "MaskEdit3")->setText("750");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->setText("2");
  Klik(gen, "BitBtn1");
  EXPECT_EQ(doc.model().StaafAansluitingen[1].AanSluitStijfheid[1], 750.0);
  EXPECT_EQ(doc.model().StaafAansluitingen[0].AanSluitStijfheid[1], VrijeWaarde);
  EXPECT_EQ(Grid(w)->Cel(KolomAxiaalI, 3), " 7.50000E+02");
  gen->close();
  QApplication::processEvents();
  EXPECT_TRUE(w->Generatie->isEnabled());
}

TEST_F(AansluitingenTabel, GeneratorToontDeEenheidVanDeTabel) {
  // kN and mm: a flexural connection is a rotational spring, per radian, as the table's
  // heading says; an axial one is per length.
  struct Geval {
    int keuze, tekst;
    const char* eenheid;
  };
  const Geval gevallen[] = {{0, 1232, " [kN.mm/rad]"}, {1, 1234, " [kN/mm]"}, {2, 1235, " [kN.mm/rad]"}, {3, 1236, " [kN/mm]"}};
  QPointer<AansluitingenVenster> w = Open(Dimensie::TweeD, doc);
  EXPECT_EQ(Grid(w)->Cel(KolomBuigJ, 1), "  [kN.mm/rad]");
  Klik(w, "BitBtn4");
  ASSERT_NE(w->Generator, nullptr);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.keuze);
    Generator<AansluitingenGenerator2D>(w)->Keuze->button(g.keuze)->click();
    EXPECT_EQ(kvtest::Kind<QLabel>(Generator<AansluitingenGenerator2D>(w), "Label3")->text().toStdString(),
              T(g.tekst) + g.eenheid);
  }
  Generator<AansluitingenGenerator2D>(w)->Keuze->button(0)->click();  // the choice outlives the window
}

// The space frame: bars 1-2 and 2-3, one hinge code at each end.
class AansluitingenTabel3D : public AansluitingenTabel {
 protected:
  void SetUp() override {
    AansluitingenTabel::SetUp();
    doc.model() = Raam3D();
    doc.model().Scharniercodes3D[0] = {'3', 'V'};
  }
};

TEST_F(AansluitingenTabel3D, KolommenEnAnnulerenNaGeneratie) {
  QPointer<AansluitingenVenster> w = Open(Dimensie::DrieD, doc);
  EXPECT_EQ(w->objectName(), "TForm98");
  EXPECT_EQ(w->windowTitle().toStdString(), T(3587));
  EXPECT_NO_THROW(kvtest::Kind<QGroupBox>(w, "GroupBox1"));
  EXPECT_TRUE(kvtest::GeenKind<QLabel>(w, "Label7"));
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->FixedRows(), 1);
  EXPECT_EQ(g->ColCount(), 5);
  EXPECT_EQ(g->ColWidth(Kolom3DCodeI), 100);
  EXPECT_EQ(g->Cel(Kolom3DCodeI, 0), T(3599));
  EXPECT_EQ(g->Cel(2, 1), "3");
  EXPECT_EQ(g->Cel(4, 1), "F");
  // The window opens with no cell chosen: what is typed after the key that opened it
  // (Ctrl+A) goes nowhere. The node columns cannot be typed into: the first key that moves
  // goes to the first code.
  EXPECT_TRUE(g->IsAlleenLezen(1));
  ASSERT_TRUE(kvtest::Activeer(w));
  kvtest::Typ(w, "33");
  EXPECT_EQ(g->Cel(2, 1), "3");
  EXPECT_EQ(g->Cel(4, 1), "F");
  kvtest::Toets(w, Qt::Key_Tab);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->Row(), 1);
  const auto voor = doc.model().Scharniercodes3D;
  ASSERT_NE(voor[1].JKnoop, '7');
  Klik(w, "BitBtn3");
  auto* gen = Generator<AansluitingenGenerator3D>(w);
  ASSERT_NE(gen, nullptr);
  kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->setText("1-2");
  gen->Code->button(6)->setChecked(true);
  gen->Einde->button(1)->setChecked(true);
  gen->GenereerClick();
  EXPECT_TRUE(Gemeld("Beam connections are generated. (2 beams)"));
  EXPECT_EQ(doc.model().Scharniercodes3D[1].JKnoop, '7');
  EXPECT_EQ(g->Cel(4, 2), "7");
  // Two codes in a cell are refused by OK, naming the bar.
  TypCel(g, 2, 2, "12");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Beam 2, Hinge code: \"12\" is not a hinge code (1 to 7, or F for fixed). The input has not "
                     "been accepted."));
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  // Cancel takes back the generation and what was typed after it.
  for (std::size_t s = 0; s < voor.size(); ++s) {
    EXPECT_EQ(doc.model().Scharniercodes3D[s].IKnoop, voor[s].IKnoop) << s;
    EXPECT_EQ(doc.model().Scharniercodes3D[s].JKnoop, voor[s].JKnoop) << s;
  }
}

TEST_F(AansluitingenTabel3D, OKSchrijftEnAlleVast) {
  QPointer<AansluitingenVenster> w = Open(Dimensie::DrieD);
  StringGrid* g = Grid(w);
  TypCel(g, 2, 2, "7");
  TypCel(g, 4, 1, "f");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().Scharniercodes3D[1].IKnoop, '7');
  EXPECT_EQ(doc.model().Scharniercodes3D[0].JKnoop, 'V');
  w = Open(Dimensie::DrieD);
  Klik(w, "Button1");  // all fixed
  EXPECT_EQ(Grid(w)->Cel(2, 2), "F");
  EXPECT_EQ(doc.model().Scharniercodes3D[1].IKnoop, 'V');
  // The emergency close puts back the codes held at opening.
  shell.Antwoord(BoxAntwoord::Ja);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().Scharniercodes3D[1].IKnoop, '7');
}

}  // namespace
