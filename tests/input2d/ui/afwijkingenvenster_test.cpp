// The settings of the geometric non-linear calculation: deviations, their plot and their
// generator.

#include "input2d/ui/afwijkingenvenster.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include "input2d/ui/afwijkingengenerator.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/ontwerphoogte.h"
#include "support/ui/helpvragen.h"
#include "texts/localizer.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

using kvtest::T;

class AfwijkingenVensterTest : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(0, 4);
    b.Knoop(6, 4);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.m.Imperfecties.assign(3, {0.0, 0.0});
    b.m.GeometrischNietLineair2D = true;  // the model file keeps deviations for it
    doc.model() = b.m;
  }
  AfwijkingenVenster* Open() {
    auto* w = new AfwijkingenVenster(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(AfwijkingenVensterTest, TypenPlottenEnOpslaan) {
  {
    // Without a geometry window to open the plot button is off.
    QPointer<AfwijkingenVenster> zonder = Open();
    EXPECT_FALSE(kvtest::Kind<QAbstractButton>(zonder, "BitBtn4")->isEnabled());
    zonder->EmergencyClose = false;
    zonder->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::shared_ptr<const Model> getoond;
  diensten.OpenGeometrieMetKopie = [&](std::shared_ptr<const Model> m) { getoond = m; };
  QPointer<AfwijkingenVenster> w = Open();
  EXPECT_FALSE(Grid(w)->isVisible());
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  EXPECT_TRUE(doc.model().ImperfectieAangegeven);
  EXPECT_TRUE(Grid(w)->isVisible());
  Grid(w)->Typ(1, 4, "0,015");  // node 3, X
  Klik(w, "BitBtn4");
  ASSERT_NE(getoond, nullptr);
  EXPECT_EQ(getoond->KnoopCoordinaten[2][0], 6.015);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 6.0);  // the model keeps its coordinates
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  ASSERT_EQ(gelezen.model.Imperfecties.size(), 3u);
  EXPECT_EQ(gelezen.model.Imperfecties[2][0], 0.015);
  EXPECT_TRUE(gelezen.model.ImperfectieAangegeven);
}

TEST_F(AfwijkingenVensterTest, GeneratorEnAnnuleren) {
  const std::string voor = InvoerTekst2D(doc.model());
  QPointer<AfwijkingenVenster> w = Open();
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  Klik(w, "BitBtn3Generatie");
  QPointer<AfwijkingenGenerator> gen = w->Generator;
  ASSERT_FALSE(gen.isNull());
  gen->Keuze->button(0)->click();
  kvtest::Kind<StringGrid>(gen, "StringGrid1")->ZetCel(1, 2, "0");
  kvtest::Kind<StringGrid>(gen, "StringGrid1")->ZetCel(2, 2, "0");
  kvtest::Kind<StringGrid>(gen, "StringGrid1")->ZetCel(1, 3, "0.01");
  kvtest::Kind<StringGrid>(gen, "StringGrid1")->ZetCel(2, 3, "4");
  Klik(gen, "BitBtn1");
  EXPECT_TRUE(gen.isNull());
  EXPECT_DOUBLE_EQ(doc.model().Imperfecties[1][0], 0.01);
  EXPECT_EQ(Grid(w)->Cel(1, 3), " 0.01000");
  // Cancel puts back the deviations and the switch.
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_FALSE(doc.model().ImperfectieAangegeven);
}

TEST_F(AfwijkingenVensterTest, GeneratorKoppenPassenInHunKolom) {
  QPointer<AfwijkingenVenster> w = Open();
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  Klik(w, "BitBtn3Generatie");
  QPointer<AfwijkingenGenerator> gen = w->Generator;
  ASSERT_FALSE(gen.isNull());
  StringGrid* g = kvtest::Kind<StringGrid>(gen, "StringGrid1");
  const QFontMetrics fm(g->horizontalHeader()->font());
  for (int keuze : {0, 1}) {
    gen->Keuze->button(keuze)->click();
    for (int k = 1; k <= 2; ++k)
      EXPECT_LT(fm.horizontalAdvance(QString::fromStdString(g->Cel(k, 0))), g->ColWidth(k)) << g->Cel(k, 0);
  }
  QApplication::processEvents();
  EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
}

TEST_F(AfwijkingenVensterTest, GeneratorOpentNaastZijnVenster) {
  QPointer<AfwijkingenVenster> w = Open();
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  w->move(scherm.topLeft());
  Klik(w, "BitBtn3Generatie");
  QPointer<AfwijkingenGenerator> gen = w->Generator;
  ASSERT_FALSE(gen.isNull());
  EXPECT_TRUE(gen->isVisible());
  EXPECT_GE(gen->width(), gen->sizeHint().width());
  EXPECT_TRUE(scherm.contains(gen->frameGeometry()));
  // Beside the table where the screen has room, else as far from it as the screen allows.
  if (w->frameGeometry().right() + gen->frameGeometry().width() < scherm.right()) {
    EXPECT_FALSE(gen->frameGeometry().intersects(w->frameGeometry()));
  } else {
    EXPECT_EQ(gen->frameGeometry().right(), scherm.right());
  }
  EXPECT_EQ(gen->frameGeometry().top(), w->frameGeometry().top());
}

// While the plot of the deviations is shown, a click in the table draws it again with the
// deviations typed since; once the plot is closed a click opens nothing.
TEST_F(AfwijkingenVensterTest, KlikInDeTabelTekentDePlotOpnieuw) {
  std::shared_ptr<const Model> getoond;
  int geplot = 0;
  diensten.OpenGeometrieMetKopie = [&](std::shared_ptr<const Model> m) {
    getoond = m;
    ++geplot;
  };
  QPointer<AfwijkingenVenster> w = Open();
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  StringGrid* g = Grid(w);
  const auto klikCel = [&](int kol, int rij) {
    const QRect r = g->visualRect(g->model()->index(rij - g->FixedRows(), kol - g->FixedCols()));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  };
  // No plot yet: a click draws nothing.
  klikCel(1, 3);
  EXPECT_EQ(geplot, 0);
  Klik(w, "BitBtn4");
  ASSERT_EQ(geplot, 1);
  shell.openVensters.insert("TForm43");
  g->Typ(2, 4, "0,02");  // node 3, Y
  klikCel(1, 2);
  ASSERT_EQ(geplot, 2);
  EXPECT_DOUBLE_EQ(getoond->KnoopCoordinaten[2][1], 4.02);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][1], 4.0);
  // The plot closed: a click opens nothing.
  shell.openVensters.erase("TForm43");
  klikCel(1, 3);
  klikCel(1, 2);
  EXPECT_EQ(geplot, 2);
}

// The generator: Help, and a picture of the direction chosen in the language of the labels
// (the bevel's hint 1225), which follows the radio group.
TEST_F(AfwijkingenVensterTest, GeneratorMetHulpEnPlaatje) {
  for (const int taal : {2, 1}) {
    SCOPED_TRACE(taal);
    instellingen().TaalKeuzeNr = taal;
    instellingen().TaalOffset = taal == 1 ? 10000 : 20000;
    kvtest::HelpVragen help;
    doc.model().ImperfectieAangegeven = true;
    QPointer<AfwijkingenVenster> w = Open();
    Klik(w, "BitBtn3Generatie");
    QPointer<AfwijkingenGenerator> gen = w->Generator;
    ASSERT_FALSE(gen.isNull());
    auto* plaatje = kvtest::Kind<QLabel>(gen, taal == 1 ? "Image1" : "Image2");
    const std::string eind = taal == 1 ? ".nl.svg" : ".svg";
    EXPECT_FALSE(plaatje->pixmap().isNull());
    EXPECT_TRUE(plaatje->isVisibleTo(gen));
    EXPECT_EQ(plaatje->toolTip().toStdString(), TResourceLocalizer::Tekst(instellingen().TaalOffset, 1225));
    EXPECT_EQ(std::filesystem::path(plaatje->property("plaatje").toString().toStdString()).filename().string(),
              "afwijkingx" + eind);
    gen->Keuze->button(1)->click();
    EXPECT_EQ(std::filesystem::path(plaatje->property("plaatje").toString().toStdString()).filename().string(),
              "afwijkingy" + eind);
    EXPECT_FALSE(plaatje->pixmap().isNull());
    auto* hulp = kvtest::Kind<QAbstractButton>(gen, "BitBtn3");
    EXPECT_EQ(hulp->text().toStdString(), TResourceLocalizer::Tekst(instellingen().TaalOffset, 363));
    ASSERT_TRUE(hulp->isEnabled());
    QTest::mouseClick(hulp, Qt::LeftButton);
    EXPECT_EQ(help.vensterVan, hulp);
    gen->close();
    Klik(w, "BitBtn2");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  instellingen().TaalKeuzeNr = 2;
  instellingen().TaalOffset = 20000;
}

TEST_F(AfwijkingenVensterTest, EenKnoopWaarschuwt) {
  doc.model().AantalKnopen = 1;
  QPointer<AfwijkingenVenster> w = Open();
  EXPECT_TRUE(Gemeld(T(5170)));
}

}  // namespace

namespace {

// Sized to what it shows, on screens of two heights (the window scaled as there): the
// switch and the buttons alone with deviations off, the whole table beside them with
// deviations on, and back again; never smaller than its layout needs, never much larger.
TEST_F(AfwijkingenVensterTest, MaatVolgtWatHetToont) {
  const int schermHoogte = QGuiApplication::primaryScreen()->geometry().height();
  for (int hoogte : {1080, 768}) {
    SCOPED_TRACE(hoogte);
    // The design height of the windows is 1080: a lower screen scales them down.
    const kvtest::OntwerpHoogte ontwerp(schermHoogte * 1080 / hoogte);
    doc.model().ImperfectieAangegeven = false;
    QPointer<AfwijkingenVenster> w = Open();
    QApplication::processEvents();
    auto PastOpInhoud = [&](const char* staat) {
      SCOPED_TRACE(staat);
      const QSize hint = w->sizeHint();
      EXPECT_GE(w->width(), hint.width());
      EXPECT_GE(w->height(), hint.height());
      // No wider than its controls or its title need (its title is the wider).
      EXPECT_GE(w->width(), TitelBreedte(w));
      EXPECT_LE(w->width(), std::max(hint.width(), TitelBreedte(w)) + 8);
      EXPECT_LE(w->height(), hint.height() + 8);
      EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
    };
    PastOpInhoud("off");
    const int uitHoogte = w->height();
    kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
    QApplication::processEvents();
    PastOpInhoud("on");
    EXPECT_GE(Grid(w)->width(), Grid(w)->minimumWidth());
    EXPECT_GT(w->height(), uitHoogte);
    kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
    QApplication::processEvents();
    PastOpInhoud("off again");
    Klik(w, "BitBtn2");
  }
}

// Opened by the calculation-type window, whose fonts were scaled with the screen, it is a
// window of its own with the program's font scaled once, not that window's font scaled
// again (text half the size on a 1366 × 768 screen).
TEST_F(AfwijkingenVensterTest, EigenVensterMetEenmaalGeschaaldeFont) {
  QWidget opener;
  QFont klein = QApplication::font();
  klein.setPointSizeF(klein.pointSizeF() * 0.7);
  opener.setFont(klein);
  opener.show();
  QPointer<AfwijkingenVenster> w = new AfwijkingenVenster(doc, diensten, shell, &opener);
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "CheckBox1")->font().pointSizeF(), QApplication::font().pointSizeF());
  EXPECT_EQ(Grid(w)->font().pointSizeF(), QApplication::font().pointSizeF());
  Klik(w, "BitBtn2");
}

}  // namespace
