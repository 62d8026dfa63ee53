// The table of eccentric connections of a plane and of a space frame and their generators,
// driven through their controls on a document of their own.

#include "tables/ui/excentriciteitenvenster.h"

#include <QButtonGroup>
#include <QLineEdit>

#include "core/algemeen.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/ui/gebruikerstoetsen.h"
#include "tables/excentriciteitentabel.h"
#include "tables/ui/excentriciteitengenerator.h"
#include "tables/ui/tweelingtabelhulp.h"

namespace {

using kvtest::T;

class ExcentriciteitenTabel : public kvtest::TweelingTabelTest {
 protected:
  void SetUp() override {
    TweelingTabelTest::SetUp();
    kvtest::ModelBouwer2D b = Ligger2D();
    b.m.Eenheden = {1, 1};
    OpenExcentriciteitenTabel(b.m, Dimensie::TweeD);
    b.m.Excentriciteiten[1][0] = 0.0123456789;
    doc.model() = b.m;
  }
  // The table of dimension `d`, as the main window opens it.
  ExcentriciteitenVenster* Open(Dimensie d = Dimensie::TweeD) { return Open(d, doc); }
  ExcentriciteitenVenster* Open(Dimensie d, Document& document) {
    auto* w = new ExcentriciteitenVenster(document, d, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(ExcentriciteitenTabel, VollePrecisieDoorOKOpslaanEnHeropenen) {
  QPointer<ExcentriciteitenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->objectName(), "TForm21");
  EXPECT_EQ(g->ColCount(), 7);
  EXPECT_EQ(g->ColWidth(KolomExcXI), 110);
  EXPECT_EQ(g->ColWidth(KolomExcKnoopJ), 70);
  EXPECT_EQ(g->Cel(2, 1), "  [m]");
  EXPECT_EQ(g->Cel(KolomExcXI, 3), " 1.235E-02");
  g->Typ(KolomExcYJ, 2, "0.123456");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  EXPECT_EQ(gelezen.model.Excentriciteiten[0][3], 0.123456);
  EXPECT_EQ(gelezen.model.Excentriciteiten[1][0], 0.0123456789);
  // A second OK without edits keeps every digit (the cells show four).
  doc.model() = gelezen.model;
  w = Open();
  EXPECT_EQ(Grid(w)->Cel(KolomExcYJ, 2), " 1.235E-01");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().Excentriciteiten[0][3], 0.123456);
  EXPECT_TRUE(Excentriciteiten2DAanwezig(doc.model()));
}

TEST_F(ExcentriciteitenTabel, NulWeigerenEnAnnuleren) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<ExcentriciteitenVenster> w = Open();
  StringGrid* g = Grid(w);
  g->Typ(KolomExcXJ, 2, "1e");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  EXPECT_FALSE(shell.Berichten().empty());
  Klik(w, "Button1");  // all zero
  EXPECT_FALSE(Excentriciteiten2DAanwezig(doc.model()));
  EXPECT_EQ(g->Cel(KolomExcXI, 3), " 0.000E+00");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

TEST_F(ExcentriciteitenTabel, Generator) {
  QPointer<ExcentriciteitenVenster> w = Open(Dimensie::TweeD, doc);
  Klik(w, "BitBtn4");
  QPointer<ExcentriciteitenGenerator> gen = qobject_cast<ExcentriciteitenGenerator*>(w->Generator);
  ASSERT_FALSE(gen.isNull());
  gen->Keuze->button(3)->click();  // Y at J
  kvtest::Kind<QLineEdit>(gen, "MaskEdit3")->setText("-0,5");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->setText("1-2");
  Klik(gen, "BitBtn1");
  EXPECT_EQ(doc.model().Excentriciteiten[0][3], -0.5);
  EXPECT_EQ(doc.model().Excentriciteiten[1][3], -0.5);
  EXPECT_EQ(Grid(w)->Cel(KolomExcYJ, 3), "-5.000E-01");
  EXPECT_TRUE(Gemeld(Bijgesneden(T(1154)) + " (2 beams)"));
  kvtest::Kind<QLineEdit>(gen, "MaskEdit3")->setText("");
  Klik(gen, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(1153)));
}

// The generator of each dimension: its form name, its offsets and the label of the chosen
// one; a new generator starts on the first offset whatever the last one chose.
TEST_F(ExcentriciteitenTabel, GeneratorVanElkeDimensie) {
  struct Geval {
    Dimensie d;
    const char* naam;
    const char* knop;  // the table's Generation button
    int offsets;
    std::string eerste, laatste;  // Label3 on the first offset and on the last (Y or Z at J)
  };
  const Geval gevallen[] = {
      {Dimensie::TweeD, "TForm22", "BitBtn4", 4, Bijgesneden(T(1155)) + " [m]", Bijgesneden(T(1158)) + " [m]"},
      {Dimensie::DrieD, "TKV2_3Dgexct", "BitBtn3", 6, T(1167) + " " + Bijgesneden(T(1155)) + " [m]",
       T(1167) + " " + Bijgesneden(T(4142)) + " [m]"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (g.d == Dimensie::DrieD) doc.model() = Raam3D();
    QPointer<ExcentriciteitenVenster> w = Open(g.d);
    Klik(w, g.knop);
    auto* gen = qobject_cast<ExcentriciteitenGenerator*>(w->Generator);
    ASSERT_NE(gen, nullptr);
    EXPECT_EQ(gen->objectName(), g.naam);
    EXPECT_EQ(gen->Keuze->buttons().size(), g.offsets);
    EXPECT_EQ(gen->Keuze->checkedId(), 0);
    EXPECT_EQ(kvtest::Kind<QLabel>(gen, "Label3")->text().toStdString(), g.eerste);
    gen->Keuze->button(g.offsets - 1)->click();
    EXPECT_EQ(kvtest::Kind<QLabel>(gen, "Label3")->text().toStdString(), g.laatste);
    gen->close();
    Klik(w, g.knop);
    gen = qobject_cast<ExcentriciteitenGenerator*>(w->Generator);
    ASSERT_NE(gen, nullptr);
    EXPECT_EQ(gen->Keuze->checkedId(), 0);
    shell.Antwoord(BoxAntwoord::Ja);
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
  }
}

// The space frame: bars 1-2 and 2-3, offsets X, Y, Z at each end.
class ExcentriciteitenTabel3D : public ExcentriciteitenTabel {
 protected:
  void SetUp() override {
    ExcentriciteitenTabel::SetUp();
    doc.model() = Raam3D();
    doc.model().Excentriciteiten[1] = {0, 0, 0, 0, 0, 2.0 / 3.0};
  }
};

TEST_F(ExcentriciteitenTabel3D, KolommenOKEnAnnuleren) {
  QPointer<ExcentriciteitenVenster> w = Open(Dimensie::DrieD);
  EXPECT_EQ(w->objectName(), "TKV2_3D_Exct");
  ASSERT_NO_THROW(kvtest::Kind<QPushButton>(w, "BitBtn3"));
  EXPECT_EQ(kvtest::Kind<QPushButton>(w, "BitBtn3")->text().toStdString(), T(429));  // "Generation"
  EXPECT_NO_THROW(kvtest::Kind<QLabel>(w, "Label1"));
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->ColCount(), 9);
  EXPECT_EQ(g->ColWidth(2), 100);
  EXPECT_EQ(g->ColWidth(5), 60);
  EXPECT_EQ(g->Cel(4, 0), T(372));   // Z at I
  EXPECT_EQ(g->Cel(5, 0), T(865));   // node J
  EXPECT_EQ(g->Cel(8, 3), " 6.667E-01");
  // The node columns cannot be typed into: the first key that moves goes to the first
  // offset.
  EXPECT_EQ(g->Col(), -1);
  ASSERT_TRUE(kvtest::Activeer(w));
  kvtest::Toets(w, Qt::Key_Down);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->Row(), 2);
  g->Typ(4, 2, "0.15");
  g->Typ(7, 3, "-1");
  EXPECT_EQ(doc.model().Excentriciteiten[0], (std::vector<double>{0, 0, 0.15, 0, 0, 0}));
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().Excentriciteiten[0], std::vector<double>(6, 0.0));
  EXPECT_EQ(doc.model().Excentriciteiten[1], (std::vector<double>{0, 0, 0, 0, 0, 2.0 / 3.0}));
  // OK keeps what was typed, and warns of offsets with the earthquake calculation.
  doc.model().Aardbeving.Ingeschakeld = true;
  w = Open(Dimensie::DrieD);
  Grid(w)->Typ(4, 2, "0.15");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().Excentriciteiten[0][2], 0.15);
  EXPECT_TRUE(Gemeld(T(4802)));
}

TEST_F(ExcentriciteitenTabel3D, Generator) {
  QPointer<ExcentriciteitenVenster> w = Open(Dimensie::DrieD, doc);
  Klik(w, "BitBtn3");
  QPointer<ExcentriciteitenGenerator> gen = qobject_cast<ExcentriciteitenGenerator*>(w->Generator);
  ASSERT_FALSE(gen.isNull());
  EXPECT_FALSE(w->Generatie->isEnabled());
  gen->Keuze->button(2)->click();  // Z at I
  kvtest::Kind<QLineEdit>(gen, "MaskEdit3")->setText("0,25");
  kvtest::Kind<QLineEdit>(gen, "MaskEdit1")->setText("1-2");
  Klik(gen, "BitBtn1");
  EXPECT_EQ(doc.model().Excentriciteiten[0][2], 0.25);
  EXPECT_EQ(doc.model().Excentriciteiten[1][2], 0.25);
  EXPECT_EQ(Grid(w)->Cel(4, 3), " 2.500E-01");
}

}  // namespace
