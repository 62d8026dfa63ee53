// The report pictures drawn by the plots: the geometry picture is the geometry window's
// drawing at the picture's size, a load picture shows the case it was asked for, the
// per-bar and envelope pictures are those windows' pages, the numeric report's button
// places them, and no picture changes the model, the session or an open window.
#include "plot2d/ui/rapportfiguurtekenaar.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

#include "calculation/ui/document.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "draw2d/plotcoordinaten.h"
#include "dynamics/eigenfrequenties.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "plot2d/ui/belastingplotoptiesvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/staafdiagramoptiesvenster.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "report/ui/rapporteditor.h"
#include "report/ui/rapportfiguurhaak.h"
#include "results2d/numeriekrapport2d.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "solver2d/berekening2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/reken3d.h"
#include "support/rekenresultaten.h"
#include "support/testhulp.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapportfiguurtekenaar_test {

namespace {

bool GelijkePrimitieven(const Primitief& a, const Primitief& b) {
  return a.soort == b.soort && a.punten == b.punten && a.tekst == b.tekst && a.pen == b.pen && a.penseel == b.penseel &&
         a.font == b.font;
}

class RapportFiguur : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  // The document the windows open on.
  Document doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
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
    doc.model() = b.m;
  }
  void TearDown() override {
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->close();
    if (auto* open = OpenVenster<StaafDiagramVenster>()) open->close();
    if (auto* open = OpenVenster<OmhullendenVenster>()) open->close();
    NumeriekeUitvoerVenster::RapportKeuzes.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  FiguurOpdracht Opdracht(FiguurSoort s, int tab = 0) {
    FiguurOpdracht o;
    o.soort = s;
    o.drieD = doc.model().ProgrammaModus == "Kalvo3D";
    o.tab = tab;
    return o;
  }
  /// The frame calculated, its results given to the plots.
  void Bereken() {
    auto r = std::make_shared<Resultaten2D>();
    ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
    doc.ZetResultaten(kvtest::Statisch2D(r));
    resultaten = r;
  }
  static void ZelfdePrimitieven(const OpnameCanvas& a, const OpnameCanvas& b) {
    ASSERT_EQ(a.Primitieven().size(), b.Primitieven().size());
    ASSERT_FALSE(a.Primitieven().empty());
    for (std::size_t i = 0; i < a.Primitieven().size(); ++i)
      EXPECT_TRUE(GelijkePrimitieven(a.Primitieven()[i], b.Primitieven()[i])) << i;
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::shared_ptr<const Resultaten2D> resultaten;
};

TEST_F(RapportFiguur, TheGeometryPictureIsTheGeometryWindowsDrawingAtThatSize) {
  GeometrieVenster2D* v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
  v->resize(700, 520);
  QApplication::processEvents();
  const QSize s = v->BeeldGrootte();
  OpnameCanvas venster(s.width(), s.height());
  PlotToestand2D plot;
  v->TekenOp(venster, plot, std::nullopt);

  OpnameCanvas figuur(s.width(), s.height());
  TekenRapportFiguur(doc, Opdracht(FiguurSoort::Geometrie), figuur);
  ASSERT_EQ(figuur.Primitieven().size(), venster.Primitieven().size());
  ASSERT_FALSE(figuur.Primitieven().empty());
  for (std::size_t i = 0; i < figuur.Primitieven().size(); ++i)
    EXPECT_TRUE(GelijkePrimitieven(figuur.Primitieven()[i], venster.Primitieven()[i])) << i;
}

TEST_F(RapportFiguur, ALoadPictureShowsTheCaseOfItsTab) {
  OpnameCanvas een(650, 460), twee(650, 460);
  TekenRapportFiguur(doc, Opdracht(FiguurSoort::Staafbelasting, 0), een);
  TekenRapportFiguur(doc, Opdracht(FiguurSoort::Staafbelasting, 1), twee);
  EXPECT_NE(een.Teksten(), twee.Teksten());
  // The same case twice gives the same picture: nothing is kept between pictures.
  OpnameCanvas nogmaals(650, 460);
  TekenRapportFiguur(doc, Opdracht(FiguurSoort::Staafbelasting, 0), nogmaals);
  EXPECT_EQ(een.Teksten(), nogmaals.Teksten());
}

TEST_F(RapportFiguur, NoPictureChangesTheModelOrTheSession) {
  const Model voor = doc.model();
  doc.sessie().PlotType = PlotSoort::Vervormingen;
  doc.sessie().HuidigBasisBelastingGeval = 1;
  for (FiguurSoort s : {FiguurSoort::Geometrie, FiguurSoort::Staafbelasting, FiguurSoort::Knoopbelasting,
                        FiguurSoort::Verplaatsing, FiguurSoort::Oplegreactie, FiguurSoort::Kracht,
                        FiguurSoort::Eigenvorm, FiguurSoort::Invloedslijn}) {
    try {
      RapportFiguurBeeld(doc, Opdracht(s, 1), QSize(520, 370), 2.0);
    } catch (const std::exception&) {
      // No results in this model: the result pictures fail, and change nothing either.
    }
  }
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, doc.model()).empty())
      << ::testing::PrintToString(kvtest::ModelVerschillen(voor, doc.model()));
  EXPECT_EQ(doc.sessie().PlotType, PlotSoort::Vervormingen);
  EXPECT_EQ(doc.sessie().HuidigBasisBelastingGeval, 1);
}

TEST_F(RapportFiguur, TheVectorPictureHasTwiceThePixels) {
  const QImage b = RapportFiguurBeeld(doc, Opdracht(FiguurSoort::Geometrie), QSize(520, 370), 2.0);
  EXPECT_EQ(b.size(), QSize(1040, 740));
  // Something was drawn on the white.
  bool getekend = false;
  for (int y = 0; y < b.height() && !getekend; y += 3)
    for (int x = 0; x < b.width() && !getekend; x += 3) getekend = b.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(getekend);
}

TEST_F(RapportFiguur, PerBarAndEnvelopePicturesAreTheWindowsPagesAndLeaveTheWindowsAlone) {
  Bereken();
  StaafDiagramVenster* s = StaafDiagramVenster::Open(doc, diensten, nullptr, shell);
  s->resize(900, 650);
  QApplication::processEvents();
  s->KiesStaaf(2);
  s->KiesGeval(true, 1);
  const QSize b = s->BeeldGrootte();
  OpnameCanvas venster(b.width(), b.height());
  PlotToestand2D p;
  KiesTekenGebied(p, b.width(), b.height());
  s->TekenOp(venster, p);

  FiguurOpdracht o = Opdracht(FiguurSoort::StaafDiagram, 1);
  o.staaf = 2;
  OpnameCanvas figuur(b.width(), b.height());
  TekenRapportFiguur(doc, o, figuur);
  ZelfdePrimitieven(figuur, venster);
  // Another bar and case: another picture, and the open window shows what it showed.
  o.staaf = 3;
  o.tab = 0;
  OpnameCanvas ander(b.width(), b.height());
  TekenRapportFiguur(doc, o, ander);
  EXPECT_NE(ander.Teksten(), figuur.Teksten());
  EXPECT_EQ(s->StaafNr(), 2);
  EXPECT_EQ(s->Getoond(), 1);

  OmhullendenVenster* e = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  e->ZetGevallen(true, {1, 2}, "1,2");
  e->KiesStaaf(2);
  OpnameCanvas omhullende(650, 460);
  PlotToestand2D p2;
  KiesTekenGebied(p2, 650, 460);
  e->TekenOp(omhullende, p2);
  FiguurOpdracht oe = Opdracht(FiguurSoort::Omhullende);
  oe.enveloppe = true;
  oe.staaf = 2;
  oe.gevallen = {1, 2};
  OpnameCanvas figuurOmhullende(650, 460);
  TekenRapportFiguur(doc, oe, figuurOmhullende);
  ZelfdePrimitieven(figuurOmhullende, omhullende);
  EXPECT_EQ(e->Gevallen(), (std::vector<int>{1, 2}));
}

TEST_F(RapportFiguur, TheNumericReportButtonPlacesThePerBarAndEnvelopePicturesOfTheReportWritten) {
  Bereken();
  // The report as the numeric-output window writes it: both cases and their envelope,
  // bar 2.
  NumeriekeUitvoerKeuze2D k;
  k.BasisBelastingenUitvoeren = k.OmhullendeBasisUitvoeren = true;
  k.UitvoerBasisBelastingen = {1, 2};
  k.UitvoerOmhullendeBasis = {1, 2};
  k.UitvoerStaven = {2};
  instellingen().RTFUitvoer = false;
  instellingen().TaalOffset = 20000;
  const std::string tekst = NumeriekRapport2DTekst(doc.model(), *resultaten, instellingen(), k, "frame.kvs");
  NumeriekeUitvoerVenster::Keuzes keuzes;
  keuzes.BasisBelastingenUitvoeren = keuzes.OmhullendeBasisUitvoeren = true;
  keuzes.UitvoerBasisBelastingen = k.UitvoerBasisBelastingen;
  keuzes.UitvoerOmhullendeBasis = k.UitvoerOmhullendeBasis;
  keuzes.UitvoerStaven = k.UitvoerStaven;
  NumeriekeUitvoerVenster::RapportKeuzes = keuzes;

  const RapportFiguurHaak oud = FiguurHaak();
  InstallerenRapportFiguren(doc);
  {
    RapportEditor editor(doc, shell);
    editor.InstellenFiguurKnoppen(false);
    kvtest::Kind<QTextEdit>(editor, "RichEdit1")->setPlainText(QString::fromStdString(tekst));
    ASSERT_TRUE(kvtest::Kind<QAbstractButton>(editor, "SpeedButton14")->isEnabled());
    editor.SpeedButton14Click();
    // One quantity tab per case (no stresses in this model), and the envelope's two (forces
    // and unity checks).
    int plaatjes = 0;
    for (QTextBlock blok = kvtest::Kind<QTextEdit>(editor, "RichEdit1")->document()->begin(); blok.isValid();
         blok = blok.next())
      for (auto it = blok.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) plaatjes += it.fragment().length();
    EXPECT_EQ(plaatjes, 4);
    // Usable again once the pictures are in.
    EXPECT_TRUE(kvtest::Kind<QAbstractButton>(editor, "SpeedButton14")->isEnabled());
    EXPECT_TRUE(shell.Berichten().empty()) << ::testing::PrintToString(shell.Teksten());
    kvtest::Kind<QTextEdit>(editor, "RichEdit1")->document()->setModified(false);
  }
  FiguurHaak() = oud;
}

TEST_F(RapportFiguur, ThreeDimensionalModeShapePictures) {
  kvtest3d::ModelBouwer3D b(1);
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 3);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  doc.model() = b.m;
  // One mode by hand: the tip sways in X.
  auto e = std::make_shared<EigenResultaten>();
  e->vrijheden = 6;
  e->AantalKnopen = 2;
  e->EigenWaarden = {0.01};
  e->EigenVormen.assign(2, std::vector<std::array<double, 7>>(3));
  e->EigenVormen[1][2] = {0, 1, 0, 0, 0, 0, 0};
  doc.ZetResultaten(kvtest::Eigen(e));
  const Model voor = doc.model();
  OpnameCanvas geometrie(680, 451), mode(680, 451);
  TekenRapportFiguur(doc, Opdracht(FiguurSoort::Geometrie), geometrie);
  TekenRapportFiguur(doc, Opdracht(FiguurSoort::Eigenvorm, 0), mode);
  // The mode's title and its red lines (the geometry draws its bars in other colours).
  const auto heeft = [](const OpnameCanvas& c, const std::string& s) {
    for (const std::string& t : c.Teksten())
      if (t.find(s) != std::string::npos) return true;
    return false;
  };
  const auto rodeLijnen = [](const OpnameCanvas& c) {
    return std::count_if(c.Primitieven().begin(), c.Primitieven().end(), [](const Primitief& p) {
      return p.soort == PrimitiefSoort::Lijn && p.pen.kleur == kleuren::Rood;
    });
  };
  EXPECT_TRUE(heeft(mode, "Eigen-mode no. 1"));
  EXPECT_FALSE(heeft(geometrie, "Eigen-mode no. 1"));
  EXPECT_GT(rodeLijnen(mode), rodeLijnen(geometrie) + 5);
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, doc.model()).empty());
  // A mode the results do not hold is no picture.
  OpnameCanvas geen(680, 451);
  EXPECT_THROW(TekenRapportFiguur(doc, Opdracht(FiguurSoort::Eigenvorm, 1), geen), std::runtime_error);
}

TEST_F(RapportFiguur, ThreeDimensionalGeometryAndLoads) {
  kvtest3d::ModelBouwer3D b(1);
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 3);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, {10, 0, 0, 0, 0, 0});
  doc.model() = b.m;
  const Model voor = doc.model();
  for (FiguurSoort s : {FiguurSoort::Geometrie, FiguurSoort::Knoopbelasting}) {
    OpnameCanvas c(680, 451);
    TekenRapportFiguur(doc, Opdracht(s), c);
    EXPECT_FALSE(c.Primitieven().empty());
  }
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, doc.model()).empty());
  EXPECT_TRUE(RapportFiguurBeschikbaar(FiguurSoort::Kracht, true));
  EXPECT_TRUE(RapportFiguurBeschikbaar(FiguurSoort::Eigenvorm, true));
  EXPECT_FALSE(RapportFiguurBeschikbaar(FiguurSoort::Invloedslijn, true));
}

TEST_F(RapportFiguur, ThreeDimensionalResultPicturesDrawTheCaseAndKindAsked) {
  // A cantilever column with a horizontal tip load: torsion is zero, bending is not.
  kvtest3d::ModelBouwer3D b(1);
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 3);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, {10, 0, 0, 0, 0, 0});
  doc.model() = b.m;
  const std::shared_ptr<const Resultaten3D> r = kvtest3d::Reken3D(doc.model());
  ASSERT_TRUE(r);
  doc.ZetResultaten(kvtest::Statisch3D(r));
  const auto teken = [&](FiguurSoort s, int soort) {
    FiguurOpdracht o = Opdracht(s);
    o.resultaatSoort = soort;
    OpnameCanvas c(680, 451);
    TekenRapportFiguur(doc, o, c);
    return c.Primitieven().size();
  };
  // No torsion: its picture is the frame alone; the others draw over it.
  const std::size_t frame = teken(FiguurSoort::Kracht, 4);
  EXPECT_GT(teken(FiguurSoort::Kracht, 5), frame);  // bending about Y
  EXPECT_GT(teken(FiguurSoort::Verplaatsing, 0), frame);
  EXPECT_GT(teken(FiguurSoort::Oplegreactie, 0), frame);
  doc.ZetResultaten({});
  EXPECT_THROW(teken(FiguurSoort::Kracht, 5), std::runtime_error);
}

// The report editor's Options opens the options of the plots its pictures come from: the
// loads window's after the program's report, the per-bar window's after another text. There
// (and only there) the pictures' colours or grey shades are chosen, and the choice reaches
// the pictures; the dialog has no Close button. Opened from the plots, the choice is hidden.
TEST_F(RapportFiguur, TheEditorsOptionsChooseGreyPictures) {
  const RapportFiguurHaak oud = FiguurHaak();
  InstallerenRapportFiguren(doc);
  QWidget editor;
  instellingen().VectorFormatToClipboard = false;  // stored: the dialogs read it
  SchrijfVectorFormatToClipboard(instellingen());
  for (const bool echo : {true, false}) {
    SCOPED_TRACE(echo);
    BelastingPlotOptiesVenster2D::KleurModus = 0;
    FiguurHaak().opties(doc, &editor, shell, echo);
    QDialog* d = echo ? static_cast<QDialog*>(OpenVenster<BelastingPlotOptiesVenster2D>())
                      : static_cast<QDialog*>(OpenVenster<StaafDiagramOptiesVenster>());
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(kvtest::Kind<QWidget>(d, "Panel3")->isVisible());
    EXPECT_FALSE(kvtest::Kind<QWidget>(d, "BitBtn2")->isVisible());
    EXPECT_FALSE(FiguurHaak().grijs());
    auto* grijs = kvtest::Kind<QRadioButton>(d, "RadioGroup1_1");  // clicked on its circle
    QTest::mouseClick(grijs, Qt::LeftButton, {}, QPoint(8, grijs->height() / 2));
    EXPECT_TRUE(FiguurHaak().grijs());
    // Vector pictures on the clipboard have no colour choice.
    QTest::mouseClick(kvtest::Kind<QCheckBox>(d, "CheckBox8"), Qt::LeftButton);
    EXPECT_FALSE(kvtest::Kind<QWidget>(d, "Panel3")->isVisible());
    QTest::mouseClick(kvtest::Kind<QCheckBox>(d, "CheckBox8"), Qt::LeftButton);
    EXPECT_TRUE(kvtest::Kind<QWidget>(d, "Panel3")->isVisible());
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  auto* eigen = BelastingPlotOptiesVenster2D::Open(doc, nullptr, shell);
  QApplication::processEvents();
  EXPECT_FALSE(kvtest::Kind<QWidget>(eigen, "Panel3")->isVisible());
  EXPECT_TRUE(kvtest::Kind<QWidget>(eigen, "BitBtn2")->isVisible());
  eigen->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  BelastingPlotOptiesVenster2D::KleurModus = 0;
  FiguurHaak() = oud;
}

}  // namespace

}  // namespace rapportfiguurtekenaar_test
