// The 3D plot window and the windows around it: a case tab chosen turns the open 3D load
// tables, the per-bar window and the bar-load dialogs to that case (not for the earthquake
// case, whose tab says what it is); a load direction turns the point and arbitrary load
// tables to its page and the bar-load dialogs with it; the hints of the case tabs, of the
// amplitude scale, of the values at the mouse and of the support reactions; Apply of the
// drawing options showing the section scale, and a bar without section moduli warned about
// once per Apply.
#include <QApplication>
#include <QGroupBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "calculation/ui/document.h"
#include "core/opnamecanvas.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "loads3d/ui/willekeurigebelastingvenster3d.h"
#include "numbers/format.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/puntlastdialoog3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "plot3d/ui/tekenoptiesvenster3d.h"
#include "plot3d/ui/verdeeldelastdialoog3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/rekenresultaten.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace geometrievenster3d_volgen_test {
namespace {

using kvtest::T;

class Volgen3D : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    TabelVensterTest::SetUp();
    instellingen().UitvoerEmachtFormaat = false;
    // Three bars of 4 m along X, fixed at node 1, pinned at node 4; three base cases.
    kvtest3d::ModelBouwer3D b(3);
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Inklemming(1);
    b.Oplegging(4, {kvtest3d::VRIJ, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
    b.m.Eenheden = {1, 1};
    b.m.BasisBelastingTeksten = {"", "Eigen gewicht", "  Wind  ", "Sneeuw"};
    for (int g = 1; g <= 3; ++g) b.VerdeeldeLast(g, 1, {0, 0, -1.0 * g}, {0, 0, -1.0 * g});
    b.PuntLast(1, 0, Puntlast3D{2, 1.5, 7.0, 0, true});  // X, bar 2
    b.PuntLast(1, 2, Puntlast3D{2, 1.0, -3.0, 0, true});  // Z, bar 2
    b.Combinatie({1, 2}, {1.35, 1.5});
    doc.model() = b.m;
    doc.model().StatischeBerekening3D = true;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<StaafDiagramVenster*>(w) || qobject_cast<ResultaatKeuze3D*>(w)) w->close();
    if (auto* v = OpenVenster<GeometrieVenster3D>()) v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResultaatKeuze3D::WaardenOpSchermTonen = false;
    TekenOptiesVenster3D::PlotInstellingenToegepast = true;
    TabelVensterTest::TearDown();
  }
  GeometrieVenster3D* Plot(PlotSoort plotType) {
    doc.sessie().PlotType = plotType;
    GeometrieVenster3D* v = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    Teken(v);
    return v;
  }
  static void Teken(GeometrieVenster3D* v) {
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 5000));
    QObject::disconnect(c);
    QApplication::processEvents();
  }
  template <class V>
  V* Tabel() {
    V* w = nullptr;
    if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&>)
      w = new V(doc, diensten, shell);
    else
      w = new V(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  // A click on case tab `tab` (from 0) of the plot window.
  static void KiesTab(GeometrieVenster3D* v, int tab) {
    QTabBar* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_LT(tab, tabs->count());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  }
  // The hint the case tabs show now: the pointer moving over them sets it (the program's
  // hint window takes the tooltip event itself).
  static std::string TabHint(GeometrieVenster3D* v) {
    QTabBar* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
    const QPoint p = tabs->tabRect(0).center();
    QHoverEvent over(QEvent::HoverMove, QPointF(p), QPointF(tabs->mapToGlobal(p)), QPointF(p) - QPointF(1, 1));
    QApplication::sendEvent(tabs, &over);
    return tabs->toolTip().toStdString();
  }
  // A click on load direction `d` (0 X, 1 Y, 2 Z, 3 all) of the plot window.
  static void KiesRichting(GeometrieVenster3D* v, int d) {
    const auto knoppen = kvtest::Kind<QGroupBox>(v, "RadioGroup1")->findChildren<QRadioButton*>();
    ASSERT_EQ(knoppen.size(), 4);
    knoppen[d]->click();
  }
};

TEST_F(Volgen3D, ACaseTabTurnsTheLoadTablesAndTheBarLoadDialog) {
  GeometrieVenster3D* plot = Plot(PlotSoort::StaafBelastingen);
  QPointer<VerdeeldeBelastingVenster3D> verdeeld = Tabel<VerdeeldeBelastingVenster3D>();
  QPointer<KnoopBelastingVenster3D> knoop = Tabel<KnoopBelastingVenster3D>();
  VerdeeldeLastDialoog3D* d = VerdeeldeLastDialoog3D::Open(plot->document(), plot, shell, 1, 2);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*d, "Edit5")->text().trimmed(), "1");
  EXPECT_EQ(kvtest::Kind<StringGrid>(*d, "StringGrid1")->Cel(1, 0), StrFixed(-1, 9, 3));
  EXPECT_EQ(TabHint(plot), "Eigen gewicht");
  KiesTab(plot, 1);
  EXPECT_EQ(verdeeld->GevalGetoond(), 2);
  EXPECT_EQ(knoop->GevalGetoond(), 2);
  EXPECT_EQ(TabHint(plot), "Wind");
  // The dialog shows the bar's load in the second case, and writes it there.
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*d, "Edit5")->text().trimmed(), "2");
  EXPECT_EQ(kvtest::Kind<StringGrid>(*d, "StringGrid1")->Cel(1, 0), StrFixed(-2, 9, 3));
  kvtest::Kind<StringGrid>(d, "StringGrid1")->ZetCel(1, 0, "-5");
  Klik(d, "BitBtn1");
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 1, QIZ), -5.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -1.0);
  // Combinations: the hint is the combination's description.
  doc.model().CombinatieTeksten = {"", " 1.35 G + 1.5 W "};
  QTest::mouseClick(kvtest::Kind<QRadioButton>(plot, "RadioButton2"), Qt::LeftButton);
  EXPECT_EQ(TabHint(plot), "1.35 G + 1.5 W");
  EXPECT_EQ(verdeeld->GevalGetoond(), 2);  // a load table shows base cases only
}

TEST_F(Volgen3D, TheEarthquakeTabMovesNoTableAndTheDialogCannotWriteThere) {
  doc.model().Aardbeving.Ingeschakeld = true;
  GeometrieVenster3D* plot = Plot(PlotSoort::StaafBelastingen);
  ASSERT_EQ(kvtest::Kind<QTabBar>(plot, "TabSet1")->count(), 4);
  QPointer<VerdeeldeBelastingVenster3D> verdeeld = Tabel<VerdeeldeBelastingVenster3D>();
  VerdeeldeLastDialoog3D* d = VerdeeldeLastDialoog3D::Open(plot->document(), plot, shell, 1, 2);
  KiesTab(plot, 3);
  EXPECT_EQ(verdeeld->GevalGetoond(), 1);
  EXPECT_EQ(TabHint(plot), T(4633));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*d, "Edit5")->text().trimmed(), "4");
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*d, "BitBtn1")->isEnabled());
  // Back on a base case the dialog writes again.
  KiesTab(plot, 2);
  EXPECT_EQ(verdeeld->GevalGetoond(), 3);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*d, "BitBtn1")->isEnabled());
  EXPECT_EQ(kvtest::Kind<StringGrid>(*d, "StringGrid1")->Cel(1, 0), StrFixed(-3, 9, 3));
}

TEST_F(Volgen3D, TheDirectionTurnsThePointAndArbitraryTablesAndTheDialog) {
  GeometrieVenster3D* plot = Plot(PlotSoort::StaafBelastingen);
  QPointer<PuntLastVenster3D> punt = Tabel<PuntLastVenster3D>();
  QPointer<WillekeurigeBelastingVenster3D> wil = Tabel<WillekeurigeBelastingVenster3D>();
  PuntLastDialoog3D* d = PuntLastDialoog3D::Open(plot->document(), plot, shell, 2, plot->Richting());
  ASSERT_EQ(plot->Richting(), 2);
  EXPECT_EQ(kvtest::Kind<QLabel>(*d, "Label6")->text().toStdString(), "Loads in Z-direction");
  EXPECT_EQ(kvtest::Kind<StringGrid>(*d, "StringGrid1")->Cel(1, 1), StrFixed(-3, 9, 3));
  KiesRichting(plot, 1);
  EXPECT_EQ(punt->Richting(), 1);
  EXPECT_EQ(wil->Richting(), 1);
  EXPECT_EQ(kvtest::Kind<QTabBar>(*wil, "TabbedNotebook1")->currentIndex(), 1);
  KiesRichting(plot, 0);
  EXPECT_EQ(punt->Richting(), 0);
  EXPECT_EQ(kvtest::Kind<QTabBar>(*punt, "TabbedNotebook1")->currentIndex(), 0);
  EXPECT_EQ(kvtest::Kind<QLabel>(*punt, "Label12")->text().toStdString(), T(370));
  EXPECT_EQ(wil->Richting(), 0);
  EXPECT_EQ(kvtest::Kind<QTabBar>(*wil, "TabbedNotebook1")->currentIndex(), 0);
  // The dialog shows the X load of bar 2 and would write it there.
  EXPECT_EQ(kvtest::Kind<QLabel>(*d, "Label6")->text().toStdString(), "Loads in X-direction");
  EXPECT_EQ(d->Richting(), 0);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*d, "StringGrid1")->Cel(1, 1), StrFixed(7, 9, 3));
  // All directions: no page for them; the dialog says so and writes nothing.
  KiesRichting(plot, 3);
  EXPECT_EQ(punt->Richting(), 0);
  EXPECT_EQ(kvtest::Kind<QLabel>(*d, "Label6")->text().toStdString(), "Loads in ALL-directions");
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*d, "BitBtn1")->isEnabled());
}

TEST_F(Volgen3D, TheCaseTabAndTheCombinationsTurnThePerBarWindow) {
  auto r = kvtest3d::Reken3D(doc.model());
  ASSERT_TRUE(r);
  doc.ZetResultaten(kvtest::Statisch3D(r));
  StaafDiagramVenster* perStaaf = StaafDiagramVenster::Open(doc, diensten, nullptr, shell);
  perStaaf->resize(1000, 700);
  QApplication::processEvents();
  GeometrieVenster3D* plot = Plot(PlotSoort::StaafBelastingen);
  KiesTab(plot, 2);
  EXPECT_TRUE(perStaaf->Basis());
  EXPECT_EQ(perStaaf->Getoond(), 2);
  QTest::mouseClick(kvtest::Kind<QRadioButton>(plot, "RadioButton2"), Qt::LeftButton);
  EXPECT_FALSE(perStaaf->Basis());
  EXPECT_EQ(perStaaf->Getoond(), 0);
}

// The amplitude scale of a mode plot: its own hint for buckling modes.
TEST_F(Volgen3D, TheAmplitudeHintOfBucklingModes) {
  using enum PlotSoort;
  struct Geval {
    PlotSoort plotType;
    bool eigenwaarden, controle, wapening;
    int hint;
  } const gevallen[] = {
      {Vormen3D, true, true, false, 5205}, {Vormen3D, true, false, false, 4342}, {Vormen3D, false, true, false, 4342},
      {Vormen3D, true, true, true, 4342},  {Geometrie, true, true, false, 4319},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.hint);
    doc.model().KnikEigenwaardenBerekenen = g.eigenwaarden;
    doc.model().KnikControleEC3 = g.controle;
    doc.model().Wapening3DAanwezig = g.wapening;
    GeometrieVenster3D* plot = Plot(g.plotType);
    EXPECT_EQ(kvtest::Kind<QSpinBox>(plot, "UpDown2")->toolTip().toStdString(), T(g.hint));
    plot->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Volgen3D, ApplyShowsAndHidesTheSectionScale) {
  for (int s = 0; s < 3; ++s) doc.model().StEig.WeerstandsMom3D.push_back({1e-3, 1e-3, 1e-3, 1e-3, 1e-3});
  instellingen().HoogteStavenAfgebeeld3D = false;
  GeometrieVenster3D* plot = Plot(PlotSoort::Geometrie);
  QWidget* paneel = kvtest::Kind<QWidget>(plot, "Panel15");
  EXPECT_TRUE(paneel->isHidden());
  TekenOptiesVenster3D* opties = TekenOptiesVenster3D::Open(plot->document(), plot, shell);
  QTest::mouseClick(opties->CheckBox(13), Qt::LeftButton);
  Klik(opties, "BitBtn1");
  EXPECT_FALSE(paneel->isHidden());
  QTest::mouseClick(opties->CheckBox(13), Qt::LeftButton);
  Klik(opties, "BitBtn1");
  EXPECT_TRUE(paneel->isHidden());
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(Volgen3D, MissingSectionModuliAreWarnedOncePerApply) {
  instellingen().HoogteStavenAfgebeeld3D = true;
  GeometrieVenster3D* plot = Plot(PlotSoort::Geometrie);
  // Without the drawing options: the outlines go, silently, and so does their scale.
  EXPECT_FALSE(instellingen().HoogteStavenAfgebeeld3D);
  EXPECT_TRUE(kvtest::Kind<QWidget>(plot, "Panel15")->isHidden());
  EXPECT_TRUE(shell.Berichten().empty());
  // With them open: Apply with the outlines on warns once; the option stays on.
  TekenOptiesVenster3D* opties = TekenOptiesVenster3D::Open(plot->document(), plot, shell);
  QTest::mouseClick(opties->CheckBox(13), Qt::LeftButton);
  Klik(opties, "BitBtn1");
  Teken(plot);
  Teken(plot);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(4323)}));
  EXPECT_TRUE(instellingen().HoogteStavenAfgebeeld3D);
  EXPECT_TRUE(kvtest::Kind<QWidget>(plot, "Panel15")->isHidden());
  Klik(opties, "BitBtn1");
  Teken(plot);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(4323), T(4323)}));
}

// The values at the mouse of a result plot say what they are; the support reactions,
// which write their values in the plot, say where that is switched on.
TEST_F(Volgen3D, TheHintsOfValuesAtTheMouseAndOfTheSupportReactions) {
  auto r = kvtest3d::Reken3D(doc.model());
  ASSERT_TRUE(r);
  doc.ZetResultaten(kvtest::Statisch3D(r));
  doc.sessie().Uitvoer3DPlotten = true;
  doc.sessie().PlotType = PlotSoort::Resultaten;
  ResultaatKeuze3D* keuze = ResultaatKeuze3D::Open(doc, diensten, nullptr, shell);
  keuze->BitBtn1Click();
  GeometrieVenster3D* plot = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(plot, nullptr);
  plot->resize(1000, 700);
  keuze->KiesItem(4);
  ResultaatKeuze3D::WaardenOpSchermTonen = true;
  Teken(plot);
  ASSERT_FALSE(plot->LaatsteResultaat().waarden.empty());
  const WaardeOpScherm3D& w = plot->LaatsteResultaat().waarden.front();
  plot->MuisBeweging({static_cast<int>(w.p.x), static_cast<int>(w.p.y)}, false);
  EXPECT_EQ(plot->Hint().toStdString(), T(4608) + plot->WaardeBijPixel({static_cast<int>(w.p.x), static_cast<int>(w.p.y)}));
  // The support reactions.
  keuze->KiesItem(6);
  instellingen().WaardenPlottenBelastingen3D = false;
  Teken(plot);
  plot->MuisBeweging({5, 5}, false);
  EXPECT_EQ(plot->Hint().toStdString(), "For the values do use the button: Drawing options/Plotting of values");
  instellingen().WaardenPlottenBelastingen3D = true;
  plot->MuisBeweging({6, 6}, false);
  EXPECT_TRUE(plot->Hint().isEmpty());
}

// Zoomed by its "+", the result plot keeps its title band where and as large as it was:
// the titles, the colour legend and the case text; the diagram values spread with the
// structure by the zoom factor.
TEST_F(Volgen3D, TheZoomedResultPlotKeepsItsTitlesAndLegend) {
  auto r = kvtest3d::Reken3D(doc.model());
  ASSERT_TRUE(r);
  doc.ZetResultaten(kvtest::Statisch3D(r));
  doc.sessie().Uitvoer3DPlotten = true;
  doc.sessie().PlotType = PlotSoort::Resultaten;
  instellingen().Regenboogkleuren = true;
  ResultaatKeuze3D* keuze = ResultaatKeuze3D::Open(doc, diensten, nullptr, shell);
  keuze->BitBtn1Click();
  GeometrieVenster3D* plot = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(plot, nullptr);
  plot->resize(1000, 700);
  keuze->KiesItem(4);  // My
  Teken(plot);
  const QSize zicht = kvtest::Kind<QWidget>(plot, "Image1")->size();
  // The texts written over the title band's background (drawn after the structure and the
  // diagrams), with place and size; none of the structure among them.
  using BandTekst = std::tuple<std::string, int, int, int>;
  const auto band = [&] {
    OpnameCanvas c(zicht.width(), zicht.height());
    plot->TekenOp(c);
    const std::vector<Primitief>& p = c.Primitieven();
    std::size_t begin = p.size();
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i].soort == PrimitiefSoort::Rechthoek && p[i].penseel.stijl == PenseelStijl::Vol) begin = i;
    std::vector<BandTekst> r;
    for (std::size_t i = begin; i < p.size(); ++i)
      if (p[i].soort == PrimitiefSoort::Tekst)
        r.emplace_back(p[i].tekst, p[i].punten[0].x, p[i].punten[0].y, p[i].font.punten);
    std::sort(r.begin(), r.end());
    return r;
  };
  const auto spreiding = [&] {
    const auto& w = plot->LaatsteResultaat().waarden;
    double d = 0;
    for (const auto& a : w)
      for (const auto& b : w) d = std::max(d, std::hypot(a.p.x - b.p.x, a.p.y - b.p.y));
    return d;
  };
  const std::vector<BandTekst> voor = band();
  const double spreidingVoor = spreiding();
  const auto heeft = [&](const std::string& begin) {
    return std::any_of(voor.begin(), voor.end(), [&](const BandTekst& t) { return std::get<0>(t).rfind(begin, 0) == 0; });
  };
  EXPECT_TRUE(heeft(T(4459)));  // the legend
  EXPECT_TRUE(heeft(T(3368)));  // the title of My
  ASSERT_GT(spreidingVoor, 100);
  for (int i = 0; i < 2; ++i) QTest::mouseClick(kvtest::Kind<QToolButton>(plot, "SpeedButton8"), Qt::LeftButton);
  Teken(plot);
  EXPECT_EQ(band(), voor);
  EXPECT_NEAR(spreiding(), 1.5625 * spreidingVoor, 3.0);
}

}  // namespace
}  // namespace geometrievenster3d_volgen_test
