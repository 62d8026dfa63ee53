// The report pictures drawn by the plots: the geometry picture is the geometry window's
// drawing at the picture's size, a load picture shows the case it was asked for, and no
// picture changes the model or the session.
#include "plot2d/ui/rapportfiguurtekenaar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/model.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "core/sessie.h"
#include "core/settingsstore.h"
#include "core/ui/openvensters.h"
#include "draw2d/plotcoordinaten.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapportfiguurtekenaar_test {

namespace {

bool GelijkePrimitieven(const Primitief& a, const Primitief& b) {
  return a.soort == b.soort && a.punten == b.punten && a.tekst == b.tekst && a.pen == b.pen && a.penseel == b.penseel &&
         a.font == b.font;
}

class RapportFiguur : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    sessie() = Sessie{};
    kvtest::ModelBouwer2D b(2);
    b.m.StatischeBerekening = true;
    const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4), k3 = b.Knoop(6, 4), k4 = b.Knoop(6, 0);
    b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
    b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
    b.Staaf(k3, k4, 2e8, 0.01, 1e-4);
    b.Inklemming(k1);
    b.Scharnier(k4);
    b.Verdeeld(1, 2, 5, 5);
    b.Verdeeld(2, 2, 7, 3);
    b.KnoopLast(2, k2, 12, 0, 0);
    model() = b.m;
  }
  void TearDown() override {
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    model() = Model{};
    SetSettingsFile("");
  }
  FiguurOpdracht Opdracht(FiguurSoort s, int tab = 0) {
    FiguurOpdracht o;
    o.soort = s;
    o.drieD = model().ProgrammaModus == "Kalvo3D";
    o.tab = tab;
    return o;
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
};

TEST_F(RapportFiguur, TheGeometryPictureIsTheGeometryWindowsDrawingAtThatSize) {
  GeometrieVenster2D* v = GeometrieVenster2D::Open(nullptr, shell);
  v->resize(700, 520);
  QApplication::processEvents();
  const QSize s = v->BeeldGrootte();
  OpnameCanvas venster(s.width(), s.height());
  PlotToestand2D plot;
  v->TekenOp(venster, plot, std::nullopt);

  OpnameCanvas figuur(s.width(), s.height());
  TekenRapportFiguur(model(), Opdracht(FiguurSoort::Geometrie), figuur);
  ASSERT_EQ(figuur.Primitieven().size(), venster.Primitieven().size());
  ASSERT_FALSE(figuur.Primitieven().empty());
  for (std::size_t i = 0; i < figuur.Primitieven().size(); ++i)
    EXPECT_TRUE(GelijkePrimitieven(figuur.Primitieven()[i], venster.Primitieven()[i])) << i;
}

TEST_F(RapportFiguur, ALoadPictureShowsTheCaseOfItsTab) {
  OpnameCanvas een(650, 460), twee(650, 460);
  TekenRapportFiguur(model(), Opdracht(FiguurSoort::Staafbelasting, 0), een);
  TekenRapportFiguur(model(), Opdracht(FiguurSoort::Staafbelasting, 1), twee);
  EXPECT_NE(een.Teksten(), twee.Teksten());
  // The same case twice gives the same picture: nothing is kept between pictures.
  OpnameCanvas nogmaals(650, 460);
  TekenRapportFiguur(model(), Opdracht(FiguurSoort::Staafbelasting, 0), nogmaals);
  EXPECT_EQ(een.Teksten(), nogmaals.Teksten());
}

TEST_F(RapportFiguur, NoPictureChangesTheModelOrTheSession) {
  const Model voor = model();
  sessie().PlotType = 4;
  sessie().HuidigBasisBelastingGeval = 1;
  for (FiguurSoort s : {FiguurSoort::Geometrie, FiguurSoort::Staafbelasting, FiguurSoort::Knoopbelasting,
                        FiguurSoort::Verplaatsing, FiguurSoort::Oplegreactie, FiguurSoort::Kracht,
                        FiguurSoort::Eigenvorm, FiguurSoort::Invloedslijn}) {
    try {
      RapportFiguurBeeld(model(), Opdracht(s, 1), QSize(520, 370), 2.0);
    } catch (const std::exception&) {
      // No results in this model: the result pictures fail, and change nothing either.
    }
  }
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, model()).empty())
      << ::testing::PrintToString(kvtest::ModelVerschillen(voor, model()));
  EXPECT_EQ(sessie().PlotType, 4);
  EXPECT_EQ(sessie().HuidigBasisBelastingGeval, 1);
}

TEST_F(RapportFiguur, TheVectorPictureHasTwiceThePixels) {
  const QImage b = RapportFiguurBeeld(model(), Opdracht(FiguurSoort::Geometrie), QSize(520, 370), 2.0);
  EXPECT_EQ(b.size(), QSize(1040, 740));
  // Something was drawn on the white.
  bool getekend = false;
  for (int y = 0; y < b.height() && !getekend; y += 3)
    for (int x = 0; x < b.width() && !getekend; x += 3) getekend = b.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(getekend);
}

TEST_F(RapportFiguur, ThreeDimensionalGeometryAndLoads) {
  kvtest3d::ModelBouwer3D b(1);
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 3);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, {10, 0, 0, 0, 0, 0});
  model() = b.m;
  const Model voor = model();
  for (FiguurSoort s : {FiguurSoort::Geometrie, FiguurSoort::Knoopbelasting}) {
    OpnameCanvas c(680, 451);
    TekenRapportFiguur(model(), Opdracht(s), c);
    EXPECT_FALSE(c.Primitieven().empty());
  }
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, model()).empty());
  EXPECT_TRUE(RapportFiguurBeschikbaar(FiguurSoort::Kracht, true));
  EXPECT_FALSE(RapportFiguurBeschikbaar(FiguurSoort::Eigenvorm, true));
}

TEST_F(RapportFiguur, ThreeDimensionalResultPicturesDrawTheCaseAndKindAsked) {
  // A cantilever column with a horizontal tip load: torsion is zero, bending is not.
  kvtest3d::ModelBouwer3D b(1);
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 3);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, {10, 0, 0, 0, 0, 0});
  model() = b.m;
  const std::shared_ptr<const Resultaten3D> r = kvtest3d::Reken3D(model());
  ASSERT_TRUE(r);
  const auto oud = ResultaatKeuze3D::Resultaten;
  ResultaatKeuze3D::Resultaten = [r] { return r; };
  const auto teken = [&](FiguurSoort s, int soort) {
    FiguurOpdracht o = Opdracht(s);
    o.resultaatSoort = soort;
    OpnameCanvas c(680, 451);
    TekenRapportFiguur(model(), o, c);
    return c.Primitieven().size();
  };
  // No torsion: its picture is the frame alone; the others draw over it.
  const std::size_t frame = teken(FiguurSoort::Kracht, 4);
  EXPECT_GT(teken(FiguurSoort::Kracht, 5), frame);  // bending about Y
  EXPECT_GT(teken(FiguurSoort::Verplaatsing, 0), frame);
  EXPECT_GT(teken(FiguurSoort::Oplegreactie, 0), frame);
  ResultaatKeuze3D::Resultaten = nullptr;
  EXPECT_THROW(teken(FiguurSoort::Kracht, 5), std::runtime_error);
  ResultaatKeuze3D::Resultaten = oud;
}

}  // namespace

}  // namespace rapportfiguurtekenaar_test
