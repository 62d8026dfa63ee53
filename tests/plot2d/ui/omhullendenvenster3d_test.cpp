// The envelope window (TForm75) of a 3D model: its tabs and pages, the case dialog's proposal
// and range reader in 3D, the reinforcement page that leaves the graphical envelope ranges
// alone, the font dialog (TFontOmhullenden), the stress tab that computes the critical load
// factors first, and the SVG copy with the smaller font of a vector picture.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "draw3d/omhullendestaaf3d.h"
#include "loads2d/ui/lastenhulp.h"
#include "model/tabellenopmaat.h"
#include "plot2d/ui/omhullendenkeuzevenster.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/staafdiagramprintvenster.h"
#include "plot3d/ui/omhullendenfontvenster.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/rekenresultaten.h"
#include "support/testhulp.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace omhullendenvenster3d_test {
namespace {

using kvtest::T;
using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

class Omhullenden3D : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<OmhullendenVenster*>(w) || qobject_cast<OmhullendenKeuzeVenster*>(w) ||
          qobject_cast<OmhullendenFontVenster*>(w))
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kvtest::LastVensterTest::TearDown();
  }
  /// A simply supported beam of 6 m with `gevallen` base cases, a uniform load in each.
  void Bereken(ModelBouwer3D b) {
    b.m.StatischeBerekening3D = true;
    doc.model() = b.m;
    MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
    instellingen().UitvoerEmachtFormaat = false;
    resultaten = kvtest3d::Reken3D(doc.model());
    ASSERT_TRUE(resultaten);
    doc.ZetResultaten(kvtest::Statisch3D(resultaten));
  }
  static ModelBouwer3D Ligger(int gevallen) {
    ModelBouwer3D b(gevallen);
    b.m.Eenheden = {1, 1};
    b.Knoop(0, 0, 0);
    b.Knoop(6, 0, 0);
    b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
    b.Oplegging(2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
    for (int g = 1; g <= gevallen; ++g) b.VerdeeldeLast(g, 1, {0, 0, 10.0 * g}, {0, 0, 10.0 * g});
    return b;
  }
  static std::vector<std::string> Teksten(OmhullendenVenster* v, bool vector = false) {
    OpnameCanvas c(1000, 700);
    PlotToestand2D p;
    KiesTekenGebied(p, 1000, 700);
    v->TekenOp(c, p, vector);
    return c.Teksten();
  }
  static bool Heeft(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  static std::vector<std::string> TabTeksten(OmhullendenVenster* v) {
    std::vector<std::string> t;
    auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet2");
    for (int i = 0; i < tabs->count(); ++i) t.push_back(tabs->tabText(i).toStdString());
    return t;
  }
  std::shared_ptr<Resultaten3D> resultaten;
};

TEST_F(Omhullenden3D, TabsEnKrachtenPaginas) {
  Bereken(Ligger(2));
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  EXPECT_EQ(TabTeksten(v), (std::vector<std::string>{T(1852), T(1853)}));
  EXPECT_EQ(v->Gevallen(), (std::vector<int>{1, 2}));
  const auto mom = Teksten(v);
  EXPECT_TRUE(Heeft(mom, T(3320) + T(3337) + " [kN.m]  **"));
  EXPECT_TRUE(Heeft(mom, StrFixed(90.0, 10, 3)));  // qL²/8 of case 2
  EXPECT_TRUE(Heeft(mom, T(4891)));                // no torsion
  v->KiesKwantiteit(1);
  EXPECT_TRUE(Heeft(Teksten(v), T(3322) + "[kN]   **"));
  EXPECT_TRUE(shell.Teksten().empty());
}

TEST_F(Omhullenden3D, KeuzeVoorstelEnBereiklezerIn3D) {
  // One base case proposes "1-2" with the earthquake case and "1" without.
  for (const bool aardbeving : {true, false}) {
    SCOPED_TRACE(aardbeving);
    Bereken(Ligger(1));
    doc.model().Aardbeving.Ingeschakeld = aardbeving;
    auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
    v->Button1Click();
    auto* d = OpenVenster<OmhullendenKeuzeVenster>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "Edit2")->text().toStdString(), aardbeving ? "1-2" : "1");
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The list reader's cases of the 2D window, with five base cases.
  ModelBouwer3D vijf = Ligger(5);
  vijf.Combinatie({1, 2}, {1.0, 1.0});
  Bereken(vijf);
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  // Combinations can be chosen after a linear run, not after a geometrically non-linear one.
  for (const bool nietLineair : {false, true}) {
    doc.model().GeometrischNietLineair3D = nietLineair;
    v->Button1Click();
    EXPECT_EQ(kvtest::Kind<QRadioButton>(OpenVenster<OmhullendenKeuzeVenster>(), "RadioButton1")->isEnabled(),
              !nietLineair);
    OpenVenster<OmhullendenKeuzeVenster>()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  doc.model().GeometrischNietLineair3D = false;
  struct Geval {
    const char* tekst;
    std::vector<int> lijst;  // empty: refused
    std::string melding;
  } gevallen[] = {{"3-1", {3, 2, 1}, ""},
                  {"2-", {}, T(1418)},
                  {"1-3,", {}, T(1418)},
                  {"1,3-6", {}, T(1419) + T(1420) + "5"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    shell.Wis();
    v->Button1Click();
    auto* d = OpenVenster<OmhullendenKeuzeVenster>();
    kvtest::Kind<QLineEdit>(d, "Edit2")->setText(g.tekst);
    const std::vector<int> voor = v->Gevallen();
    EXPECT_EQ(d->BitBtn1Click(), g.melding.empty());
    if (g.melding.empty()) {
      EXPECT_EQ(v->Gevallen(), g.lijst);
      EXPECT_EQ(v->TekstComb(), std::string(g.tekst) + ",");
    } else {
      EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.melding});
      EXPECT_EQ(v->Gevallen(), voor);
      d->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Omhullenden3D, AfdrukkenVanDe3DPagina) {
  Bereken(Ligger(2));
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  kvtest::TijdelijkeMap map;
  v->print.printerAanwezig = [] { return true; };
  v->print.printDialoog = [](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    return true;
  };
  std::vector<int> taken;
  v->print.voorTaak = [&](QPrinter& p, int staaf) {
    taken.push_back(staaf);
    p.setOutputFileName(QString::fromStdString(map.bestand("staaf.pdf")));
  };
  // The page printed is the one on screen: a printer canvas records the same texts.
  v->AfdrukkenClick();
  auto* keuze = OpenVenster<StaafDiagramPrintVenster>();
  ASSERT_NE(keuze, nullptr);
  kvtest::Kind<QRadioButton>(keuze, "RadioButton1")->setChecked(true);
  keuze->BitBtn1Click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(taken, std::vector<int>{1});
  EXPECT_GT(std::filesystem::file_size(map.bestand("staaf.pdf")), 0u);
  OpnameCanvas printer(2000, 1400, true, 3.0);
  PlotToestand2D p;
  KiesTekenGebied(p, 2000, 1400);
  v->TekenPrintPagina(printer, p);
  EXPECT_TRUE(Heeft(printer.Teksten(), T(3320) + T(3337) + " [kN.m]  **"));
  EXPECT_TRUE(shell.Teksten().empty());
}

/// A concrete cantilever with the tip moments My = 150 and Mz = 60 kNm in case 1.
ModelBouwer3D Beton() {
  ModelBouwer3D b(2);
  Model& m = b.m;
  m.Eenheden = {1, 1};
  m.Wapening3DAanwezig = true;
  m.SpanningsBerekening3D = true;
  m.MateriaalfactorenEurocode = true;
  m.MomentVerschuiving3D = false;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(4, 0, 0);
  b.Staaf(n1, n2, 3e7, 1.25e7, 0.15, 2e-3, 3.125e-3, 1.125e-3);
  m.StEig.StaafGewapendbeton = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500}};
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, 0, 0, 0, 150, 60});
  return b;
}

TEST_F(Omhullenden3D, WapeningLaatGrafischeBereikenMetRust) {
  Bereken(Beton());
  TEnveloppesGrafisch& g = doc.sessie().EnveloppesGrafisch;
  g.EnveloppesAfbeelden = true;
  g.NGELIJKOmhulling = {2};
  g.AantalBelGevalOmHul = 0;
  g.BASISBelastingenTekst = "2";
  const TEnveloppesGrafisch voor = g;
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  EXPECT_EQ(TabTeksten(v), (std::vector<std::string>{T(1852), T(1853), T(2067)}));
  // The reinforcement page drawn first, before any force page.
  v->KiesKwantiteit(2);
  const auto t = Teksten(v);
  EXPECT_TRUE(Heeft(t, T(4875) + StrFixed(824, 10, 3) + " [mm2]"));  // over cases 1 and 2
  EXPECT_TRUE(Heeft(t, T(1992) + " 1-2,"));
  const TEnveloppesGrafisch& na = doc.sessie().EnveloppesGrafisch;
  EXPECT_EQ(na.NGELIJKOmhulling, voor.NGELIJKOmhulling);
  EXPECT_EQ(na.AantalBelGevalOmHul, voor.AantalBelGevalOmHul);
  EXPECT_EQ(na.NGELIJKCombinatieOmhulling, voor.NGELIJKCombinatieOmhulling);
  EXPECT_EQ(na.AantalCombBelGevalOmHul, voor.AantalCombBelGevalOmHul);
  // The force pages take the graphical list (case 2: nothing) and leave the window's alone.
  v->KiesKwantiteit(0);
  const auto k = Teksten(v);
  EXPECT_TRUE(Heeft(k, "2,"));
  EXPECT_EQ(std::count(k.begin(), k.end(), T(4891)), 3);
  EXPECT_EQ(v->Gevallen(), (std::vector<int>{1, 2}));
  v->KiesKwantiteit(2);
  EXPECT_EQ(doc.sessie().EnveloppesGrafisch.NGELIJKOmhulling, voor.NGELIJKOmhulling);
}

TEST_F(Omhullenden3D, FontVenster) {
  Bereken(Ligger(1));
  instellingen().FontOpnieuwIngesteld = false;
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  int getekend = 0;
  QObject::connect(v, &OmhullendenVenster::Getekend, [&] { ++getekend; });
  v->SpeedButton4Click();
  auto* f = OpenVenster<OmhullendenFontVenster>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->objectName(), "TFontOmhullenden");
  EXPECT_EQ(f->windowTitle().toStdString(), T(1283));
  v->SpeedButton4Click();
  EXPECT_EQ(OpenVenster<OmhullendenFontVenster>(), f);  // one at a time
  auto* vak = kvtest::Kind<QCheckBox>(f, "CheckBox10");
  // A chosen font becomes the fixed plot font; the picture follows it.
  f->kiesFont = [](const QFont&, QWidget*) -> std::optional<QFont> {
    QFont k("Courier New");
    k.setPointSize(13);
    return k;
  };
  f->BitBtn4Click();
  EXPECT_TRUE(instellingen().FontOpnieuwIngesteld);
  EXPECT_EQ(instellingen().AlgemeneFontGrootte, 13);
  EXPECT_TRUE(vak->isChecked());
  EXPECT_EQ(v->FontGrootte(1000, 700), 13);
  // A cancelled dialog switches the fixed size off.
  f->kiesFont = [](const QFont&, QWidget*) -> std::optional<QFont> { return std::nullopt; };
  f->BitBtn4Click();
  EXPECT_FALSE(instellingen().FontOpnieuwIngesteld);
  EXPECT_FALSE(vak->isChecked());
  // Apply draws the envelope window again.
  v->show();
  QApplication::processEvents();
  const int voor = getekend;
  QTest::mouseClick(kvtest::Kind<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return getekend > voor; }, 3000));
  // Closing the envelope window takes its font dialog along.
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<OmhullendenFontVenster>(), nullptr);
}

/// A cantilever pulled by 100 kN with the elastic check and the buckling eigenvalues asked.
ModelBouwer3D Knik() {
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Staaf(n1, n2, 2.1e8, 8.1e7, 0.08, 1e-3, 1.0667e-3, 2.667e-4);
  b.m.StEig.WeerstandsMom3D = {{5e-3, 5e-3, 2.667e-3, 2.667e-3, 1e-3}};
  b.m.StEig.MaxMinSpanningen3D = {{235, -235}};
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.KnikControleElastisch = true;
  b.m.KnikEigenwaardenBerekenen = true;
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {-100, 0, 0, 0, 0, 0});
  return b;
}

TEST_F(Omhullenden3D, SpanningsTabBerekentEerstDeKnikfactoren) {
  Bereken(Knik());
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  EXPECT_EQ(TabTeksten(v), (std::vector<std::string>{T(1852), T(1853), T(766), T(1835)}));
  v->KiesKwantiteit(1);
  EXPECT_FALSE(v->AlfaCr().AlphaCrBerekend);  // a force tab needs none
  v->KiesKwantiteit(3);
  ASSERT_TRUE(v->AlfaCr().AlphaCrBerekend);
  // A compressed cantilever of one bar about its weaker axis, divided until the factor
  // converges: λ = PL²/EI = π²/4 (one cubic element alone would give 2.48596); the shear
  // deformation of the bar lowers it by less than 0.2 %.
  const double lambda = std::numbers::pi * std::numbers::pi / 4;
  ExpectRel(v->AlfaCr().AlfaCr[0], lambda * 2.1e8 * 2.667e-4 / 9.0 / 100, 2e-3);
  const auto t = Teksten(v);
  EXPECT_TRUE(Heeft(t, T(3331) + " (" + T(5198) + ")"));
}

TEST_F(Omhullenden3D, MisluktKnikfactorLaatHetVorigeBeeld) {
  // The supports taken away after the run: the buckling analysis meets a mechanism.
  Bereken(Knik());
  doc.model().Opleggingen[1].assign(6, VRIJ);
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  v->resize(800, 600);
  v->show();
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet2");
  v->KiesKwantiteit(1);
  QApplication::processEvents();
  QTest::qWait(100);
  int getekend = 0;
  QObject::connect(v, &OmhullendenVenster::Getekend, [&] { ++getekend; });
  v->KiesKwantiteit(3);
  QApplication::processEvents();
  QTest::qWait(50);
  EXPECT_FALSE(v->AlfaCr().AlphaCrBerekend);
  EXPECT_EQ(tabs->currentIndex(), 1);  // the previous tab and its picture stay
  EXPECT_EQ(getekend, 0);
  ASSERT_FALSE(shell.Teksten().empty());  // the analysis said why, once, outside a paint
}

TEST_F(Omhullenden3D, SvgKopieMetKleinereLetter) {
  Bereken(Ligger(1));
  instellingen().FontOpnieuwIngesteld = false;
  auto* v = OmhullendenVenster::Open(doc, diensten, nullptr, shell);
  // A picture whose rule gives less than 10 keeps 10 on screen and its own size in SVG.
  const int scherm = QGuiApplication::primaryScreen()->geometry().width();
  const int w = scherm * 7 / 9 / 2, h = w;  // (w + h) × 9 / screen ≈ 7
  EXPECT_EQ(v->FontGrootte(w, h, false), 10);
  EXPECT_EQ(v->FontGrootte(w, h, true), FontGrootteOmhullenden(w, h, scherm, true));
  EXPECT_LT(v->FontGrootte(w, h, true), 10);
  instellingen().VectorFormatToClipboard = true;
  v->resize(800, 600);
  v->show();
  QApplication::processEvents();
  v->NaarKlembordClick();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->data("image/svg+xml").isEmpty());
  EXPECT_TRUE(data->hasImage());
}

}  // namespace
}  // namespace omhullendenvenster3d_test
