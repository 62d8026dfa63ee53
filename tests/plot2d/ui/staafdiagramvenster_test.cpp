// The per-bar diagram window (TForm51) and its print choices (TForm53): the bar box, the
// case and quantity tabs, the earthquake refusal, the size limits and the rainbow line
// width, a paint that fails, the pages it draws, and printing every bar to PDF files.
#include "plot2d/ui/staafdiagramvenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "draw3d/staafdiagram3d.h"
#include "loads2d/ui/lastenhulp.h"
#include "mainwindow/ui/hulpvensters.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/staafdiagramoptiesvenster.h"
#include "plot2d/ui/staafdiagramprintvenster.h"
#include "plot2d/ui/stavenreeksvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/rekenresultaten.h"
#include "support/testhulp.h"
#include "windows/ui/notitiewachter.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace staafdiagramvenster_test {
namespace {

using kvtest::T;

class DiagramVenster : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    kvtest::LastVensterTest::SetUp();
    instellingen().Vensters.RegenboogLijnDikte = 3;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<StaafDiagramVenster*>(w) || qobject_cast<StaafDiagramPrintVenster*>(w)) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      kvtest::LastVensterTest::TearDown();
  }
  // The ten-bar beam, hinged at its ends, a load in every case; calculated.
  void Bereken(int gevallen = 1) {
    auto b = kvtest::TienStaven(gevallen);
    b.Scharnier(1);
    b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
    for (int g = 1; g <= gevallen; ++g) b.Verdeeld(g, 5, 10, 10);
    doc.model() = b.m;
    MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
    doc.model().StatischeBerekening = true;
    auto r = std::make_shared<Resultaten2D>();
    ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
    doc.ZetResultaten(kvtest::Statisch2D(r));
  }
  StaafDiagramVenster* Open() {
    auto* v = StaafDiagramVenster::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    QApplication::processEvents();
    return v;
  }
  static void Typ(StaafDiagramVenster* v, const char* tekst) {
    auto* c = kvtest::Kind<QComboBox>(v, "ComboBox1");
    // Everything selected and erased, as the user does, then the new text.
    QTest::keyClick(c->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(c->lineEdit(), tekst);
  }
  static std::vector<std::string> Teksten(StaafDiagramVenster* v) {
    OpnameCanvas c(1000, 600);
    PlotToestand2D p;
    KiesTekenGebied(p, 1000, 600);
    v->TekenOp(c, p);
    return c.Teksten();
  }
  static bool Heeft(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
};

TEST_F(DiagramVenster, StaafKeuzeUitDeCijfersBinnenHetAantal) {
  Bereken();
  StaafDiagramVenster* v = Open();
  EXPECT_EQ(v->windowTitle().toStdString(), T(2180));
  struct Geval {
    const char* getypt;
    int staaf;
  } gevallen[] = {{"1a2", 10}, {"7", 7}, {"", 1}, {"0", 1}, {"3x", 3}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.getypt);
    Typ(v, g.getypt);
    EXPECT_EQ(v->StaafNr(), g.staaf);
  }
  // "1a2" leaves the digits in the box; with 12 bars or more it is bar 12.
  Typ(v, "1a2");
  EXPECT_EQ(kvtest::Kind<QComboBox>(v, "ComboBox1")->currentText().toStdString(), "12");
  EXPECT_TRUE(Heeft(Teksten(v), "Beam no.:  10"));
}

// Two documents, each with its own beam and results: the window opened on one shows that
// document's moments, not the other's. A beam of 10 m on a hinge
// and a roller with P at midspan: M = P L / 4 under the load, 20 for P = 8, 40 for P = 16.
TEST_F(DiagramVenster, ElkVensterToontDeResultatenVanZijnDocument) {
  const auto ligger = [this](Document& d, double p) {
    auto b = kvtest::TienStaven(1);
    b.Scharnier(1);
    b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
    b.KnoopLast(1, 6, 0, -p, 0);
    d.model() = b.m;
    MaakTabellenOpMaat(d.model());
    d.model().StatischeBerekening = true;
    auto r = std::make_shared<Resultaten2D>();
    ASSERT_TRUE(BerekenConstructie2D(d.model(), RekenOpties{}, shell, *r));
    d.ZetResultaten(kvtest::Statisch2D(r));
  };
  Document licht, zwaar;
  ligger(licht, 8);
  ligger(zwaar, 16);
  instellingen().UitvoerEmachtFormaat = true;
  // The value written after "Min. Moment:" on the page.
  const auto minimum = [](const std::vector<std::string>& t) {
    const auto i = std::find(t.begin(), t.end(), "Min. Moment:");
    return i != t.end() && i + 1 != t.end() ? *(i + 1) : std::string{};
  };
  StaafDiagramVenster a(licht, diensten, shell), b(zwaar, diensten, shell);
  for (StaafDiagramVenster* v : {&a, &b}) {
    v->resize(1000, 700);
    v->show();
    v->Activeer();
    v->KiesStaaf(5);  // its J end under the load
  }
  QApplication::processEvents();
  EXPECT_EQ(minimum(Teksten(&a)), "-2.00E+01");
  EXPECT_EQ(minimum(Teksten(&b)), "-4.00E+01");
}

TEST_F(DiagramVenster, TabsVanGevallenEnCombinaties) {
  Bereken(2);
  doc.model().AantalCombinaties = 0;
  StaafDiagramVenster* v = Open();
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1).toStdString(), "Load no. 2");
  EXPECT_FALSE(kvtest::Kind<QRadioButton>(v, "RadioButton2")->isEnabled());
  tabs->setCurrentIndex(1);
  EXPECT_EQ(v->Getoond(), 1);
  EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label2")->text().toStdString(), "  2");
  EXPECT_TRUE(Heeft(Teksten(v), "Base load case no.:  2"));
  // The quantity tabs of a model without stresses: forces only.
  EXPECT_EQ(kvtest::Kind<QTabBar>(v, "TabSet2")->count(), 1);
}

// Combinations are named as combinations on the tabs of the per-bar window and of the
// load plot, not as base load cases.
TEST_F(DiagramVenster, TabsVanCombinatiesHetenCombinatie) {
  auto b = kvtest::TienStaven(2);
  b.Scharnier(1);
  b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 5, 10, 10);
  b.Verdeeld(2, 3, 5, 5);
  b.Combinatie({1, 2}, {1.2, 1.5});
  b.Combinatie({1, 2}, {1.35, 1.0});
  doc.model() = b.m;
  MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
  doc.model().StatischeBerekening = true;
  auto r = std::make_shared<Resultaten2D>();
  ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch2D(r));
  StaafDiagramVenster* d = Open();
  QTest::mouseClick(kvtest::Kind<QRadioButton>(d, "RadioButton2"), Qt::LeftButton);
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  auto* plot = BelastingPlotVenster2D::Open(doc, diensten, nullptr, shell);
  QTest::mouseClick(kvtest::Kind<QRadioButton>(plot, "RadioButton2"), Qt::LeftButton);
  for (QWidget* w : {static_cast<QWidget*>(d), static_cast<QWidget*>(plot)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    auto* tabs = kvtest::Kind<QTabBar>(w, "TabSet1");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Comb. no. 1");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Comb. no. 2");
  }
  plot->close();
}

// A bar clicked in the load plot is shown in the open per-bar window.
TEST_F(DiagramVenster, StaafGekliktInDeLastPlotNaarHetStaafVenster) {
  Bereken();
  doc.model().SnapGrootte = 0.1;  // as a new job has it: the click finds a bar within 0.1 m
  StaafDiagramVenster* d = Open();
  Typ(d, "2");
  ASSERT_EQ(d->StaafNr(), 2);
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  auto* plot = BelastingPlotVenster2D::Open(doc, diensten, nullptr, shell);
  plot->resize(1000, 700);
  QApplication::processEvents();
  plot->grab();  // painted: the mapping of model points to pixels is known
  // Bar 7 runs from x = 6 to 7 m on y = 0: its middle.
  const Punt q = WereldNaarScherm(plot->Plot(), 6.5, 0);
  const QPoint midden(q.x + plot->Plot().TekenGebiedLinks, q.y + plot->Plot().TekenGebiedBoven);
  QTest::mouseClick(kvtest::Kind<QWidget>(plot, "Image1"), Qt::LeftButton, {}, midden);
  EXPECT_EQ(d->StaafNr(), 7);
  EXPECT_EQ(kvtest::Kind<QComboBox>(d, "ComboBox1")->currentText().toStdString(), "7");
  plot->close();
}

// The earthquake case as the last base case, while the bar loads are shown: warning 4838
// and back to the case before.
TEST_F(DiagramVenster, AardbevingsGevalGeweigerd) {
  Bereken(2);
  doc.model().Aardbeving.Ingeschakeld = true;
  doc.model().Aardbeving.Belastinggeval = 3;
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  StaafDiagramVenster* v = Open();
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  ASSERT_EQ(tabs->count(), 3);
  shell.Wis();
  tabs->setCurrentIndex(2);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4838)});
  EXPECT_EQ(tabs->currentIndex(), 1);
}

// The clipboard gets the picture as shown, and with the vector-format setting also the
// page as SVG holding the bar's own texts.
TEST_F(DiagramVenster, NaarKlembordBeeldEnSvg) {
  Bereken();
  StaafDiagramVenster* v = Open();
  const bool eerder = instellingen().VectorFormatToClipboard;
  for (const bool vector : {false, true}) {
    SCOPED_TRACE(vector);
    instellingen().VectorFormatToClipboard = vector;
    QApplication::clipboard()->clear();
    kvtest::Kind<QAction>(v, "NaarKlembord1")->trigger();
    const QMimeData* d = QApplication::clipboard()->mimeData();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->hasImage());
    const std::string svg = d->data("image/svg+xml").toStdString();
    EXPECT_EQ(!svg.empty(), vector);
    if (vector) {
      EXPECT_NE(svg.find(T(2008)), std::string::npos);
    }
  }
  instellingen().VectorFormatToClipboard = eerder;
}

TEST_F(DiagramVenster, MinimaleGrootteEnRegenboogLijnDikte) {
  Bereken();
  StaafDiagramVenster* v = Open();
  v->resize(300, 200);
  QApplication::processEvents();
  EXPECT_GE(v->width(), 450);
  EXPECT_GE(v->height(), 300);
  v->resize(1201, 700);
  QApplication::processEvents();
  ASSERT_EQ(kvtest::Kind<QWidget>(v, "ScrollBox1")->width(), 1200);
  EXPECT_EQ(instellingen().Vensters.RegenboogLijnDikte, 6);
  v->resize(600, 700);
  QApplication::processEvents();
  EXPECT_EQ(instellingen().Vensters.RegenboogLijnDikte, 3);
  // The font follows the picture.
  const QSize b = v->BeeldGrootte();
  EXPECT_EQ(v->FontGrootte(), FontGrootteVoor(b.width(), b.height()));
  // Closing gives the line width back.
  v->resize(1201, 700);
  QApplication::processEvents();
  v->close();
  EXPECT_EQ(instellingen().Vensters.RegenboogLijnDikte, 3);
}

// A bar that the results do not hold: the failure is written on the picture and shown in
// the error box once, after the paint.
TEST_F(DiagramVenster, FoutInTekenenNaDeVerf) {
  Bereken();
  StaafDiagramVenster* v = Open();
  auto leeg = std::make_shared<Resultaten2D>();
  doc.ZetResultaten(kvtest::Statisch2D(leeg));
  shell.Wis();
  v->FormPaint();
  v->repaint();
  QApplication::processEvents();
  v->FormPaint();
  v->repaint();
  QApplication::processEvents();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_NE(shell.Berichten()[0].tekst.find(T(4940)), std::string::npos);
}

TEST_F(DiagramVenster, AlleStavenNaarPdfEenTaakPerStaaf) {
  Bereken();
  doc.model().AantalStaven = 3;  // the first three bars
  StaafDiagramVenster* v = Open();
  Typ(v, "2");
  ASSERT_EQ(v->StaafNr(), 2);
  // No printer: text 5238 at OK, the window stays.
  v->print.printerAanwezig = [] { return false; };
  auto* keuze = StaafDiagramPrintVenster::Open(v, shell);
  shell.Wis();
  QTest::mouseClick(kvtest::Kind<QPushButton>(keuze, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(5238)});
  EXPECT_EQ(OpenVenster<StaafDiagramPrintVenster>(), keuze);
  // All bars to PDF files, one job each.
  v->print.printerAanwezig = [] { return true; };
  v->print.printDialoog = [](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    return true;
  };
  std::vector<std::string> bestanden;
  v->print.voorTaak = [&](QPrinter& p, int staaf) {
    bestanden.push_back(map.bestand("staaf" + std::to_string(staaf) + ".pdf"));
    p.setOutputFileName(QString::fromStdString(bestanden.back()));
  };
  kvtest::Kind<QRadioButton>(keuze, "RadioButton2")->setChecked(true);
  const QWidget* eigenaar = keuze;
  kvtest::NotitieWachter wachter;
  QTest::mouseClick(kvtest::Kind<QPushButton>(keuze, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // One information notice over the print window, naming each bar as it is printed.
  ASSERT_EQ(wachter.notities.size(), 1u);
  EXPECT_EQ(wachter.notities[0].eigenaar, eigenaar);
  EXPECT_EQ(wachter.notities[0].regels, (std::vector<std::string>{T(1379),
      "The plot of beam no. 1 is being printed NOW",

                                                                       "The plot of beam no. 2 is being printed NOW",
                                                                           "The plot of beam no. 3 is being printed "
                                                                           "NOW"}));
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  ASSERT_EQ(bestanden.size(), 3u);
  for (const std::string& pdf : bestanden) {
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    std::ifstream in(pdf, std::ios::binary);
    const std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The job's title in the document information, in UTF-16 or plain.
    std::string utf16;
    for (char c : std::string("Kalvoran 2-dimensional")) utf16 += '\0', utf16 += c;
    EXPECT_TRUE(inhoud.find(utf16) != std::string::npos || inhoud.find("Kalvoran 2-dimensional") != std::string::npos) << pdf;
  }
  EXPECT_EQ(v->StaafNr(), 1);  // bar 1 shown afterwards
  EXPECT_FALSE(v->Printen());
  EXPECT_EQ(OpenVenster<StaafDiagramPrintVenster>(), nullptr);
  // The bar shown alone: the notice says that the plot is printed now.
  keuze = StaafDiagramPrintVenster::Open(v, shell);
  ASSERT_TRUE(kvtest::Kind<QRadioButton>(keuze, "RadioButton1")->isChecked());
  QTest::mouseClick(kvtest::Kind<QPushButton>(keuze, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(wachter.notities.size(), 2u);
  EXPECT_EQ(wachter.notities[1].regels, std::vector<std::string>{T(1378)});
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  EXPECT_TRUE(shell.Notities().empty());
}

// A 3D model: the tabs of its pages, each tab and the combination drawn from the 3D results.
TEST_F(DiagramVenster, DrieDModelTabsEnPaginas) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0), b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Oplegging(1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Oplegging(2, {kvtest3d::VRIJ, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, 10}, {0, 0, 10});
  b.Combinatie({1}, {1.5});
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = false;  // Eurocode 3: the unity checks on the third tab
  doc.model() = b.m;
  MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
  doc.model().StatischeBerekening = true;
  auto r = std::make_shared<Resultaten3D>();
  ASSERT_TRUE(BerekenConstructie3D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch3D(r));
  StaafDiagramVenster* v = Open();
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet2");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0).toStdString(), T(1852));
  EXPECT_EQ(tabs->tabText(1).toStdString(), T(1853));
  EXPECT_EQ(tabs->tabText(2).toStdString(), T(1835));
  EXPECT_TRUE(Heeft(Teksten(v), "** MOMENTS X (torsion)    [kN.m]  **"));
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(Heeft(Teksten(v), "** NORMAL FORCE    [kN]  **"));
  tabs->setCurrentIndex(2);
  EXPECT_TRUE(Heeft(Teksten(v), T(3334)));
  tabs->setCurrentIndex(0);
  auto* comb = kvtest::Kind<QRadioButton>(v, "RadioButton2");
  ASSERT_TRUE(comb->isEnabled());
  comb->click();
  const auto t = Teksten(v);
  EXPECT_TRUE(Heeft(t, "Load COMBINATION no.:  1"));
  // 1.5·qL²/8 under "Max. Moment Y:".
  EXPECT_TRUE(Heeft(t, instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, 67.5) : StrFixed(67.5, 10, 3)));
  EXPECT_TRUE(shell.Berichten().empty());
}

// A pinned steel column of 4 m in eight members (Iz the weaker axis, torsion held at both
// ends), 10 kN on its top, with the Eurocode 3 buckling check by the general method; its
// static results.
struct KnikKolom {
  static constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, Iz = 6.04e-6, L = 4.0, P = 10.0;
  kvtest3d::ModelBouwer3D b{1};
  int top = 0;
  KnikKolom() {
    b.m.Eenheden = {1, 1};
    int vorige = b.Knoop(0, 0, 0);
    for (int k = 1; k <= 8; ++k) {
      const int n = b.Knoop(0, 0, L * k / 8);
      b.Staaf(vorige, n, E, G, A, 2.0e-7, 8.36e-5, Iz);
      vorige = n;
    }
    top = vorige;
    b.Oplegging(1, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, 0});
    b.Oplegging(top, {0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ, 0});
    b.KnoopLast(1, top, {0, 0, -P, 0, 0, 0});
    b.m.SpanningsBerekening3D = true;
    b.m.SpanningsControleElastisch = false;
    b.m.KnikControleEC3 = true;
    b.m.KnikEigenwaardenBerekenen = true;
  }
  /// The Euler load π²·E·I/L².
  static double Euler() {
    const double pi2 = std::numbers::pi * std::numbers::pi;
    return pi2 * E * Iz / (L * L);
  }
};

// The unity tab of a 3D bar computes the critical load factors once, into the window when
// no result chooser is open, into the chooser when it is; a failed analysis leaves the
// picture as it was.
TEST_F(DiagramVenster, DrieDUnityTabBerekentAlfaCr) {
  KnikKolom k;
  doc.model() = k.b.m;
  MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
  doc.model().StatischeBerekening = true;
  auto r = std::make_shared<Resultaten3D>();
  ASSERT_TRUE(BerekenConstructie3D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch3D(r));
  {
    StaafDiagramVenster* v = Open();
    auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet2");
    ASSERT_EQ(tabs->count(), 3);
    ASSERT_EQ(tabs->tabText(2).toStdString(), T(1835));
    EXPECT_EQ(v->AlfaCr(), nullptr);  // the moments tab asks nothing
    tabs->setCurrentIndex(2);
    const AlgemeneMethode* a = v->AlfaCr();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->AlphaCrBerekend);
    ASSERT_EQ(a->AlfaCr.size(), 1u);
    ExpectRel(a->AlfaCr[0] * KnikKolom::P, KnikKolom::Euler(), 2e-4);
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  {
    // With the result chooser open its own set is filled, and the window draws with it.
    ResultaatKeuze3D* keuze = ResultaatKeuze3D::Open(doc, diensten, nullptr, shell);
    ASSERT_FALSE(keuze->AlfaCr().AlphaCrBerekend);
    StaafDiagramVenster* v = Open();
    kvtest::Kind<QTabBar>(v, "TabSet2")->setCurrentIndex(2);
    EXPECT_TRUE(keuze->AlfaCr().AlphaCrBerekend);
    EXPECT_EQ(v->AlfaCr(), &keuze->AlfaCr());
    ExpectRel(keuze->AlfaCr().AlfaCr.at(0) * KnikKolom::P, KnikKolom::Euler(), 2e-4);
    v->close();
    keuze->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(shell.Berichten().empty());
  {
    // Torsion freed at both ends after the run: the stiffness is singular, the analysis
    // says so (5194) once; the tab stays chosen and no factors are kept.
    doc.model().Opleggingen[1][5] = kvtest3d::VRIJ;
    doc.model().Opleggingen[static_cast<std::size_t>(k.top)][5] = kvtest3d::VRIJ;
    StaafDiagramVenster* v = Open();
    auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet2");
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(v->AlfaCr(), nullptr);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, T(5194));
  }
}

// A bar clicked in the 3D result plot opens the per-bar window on that bar, on the tab of
// the plot's quantity (the unity check on its own tab, after the stress tab), with the
// plot's case; the support reactions open nothing; with graphical envelopes the envelope
// window takes the bar and the per-bar window goes. The pointer finds the bar 3 px beside
// its line and draws it over.
TEST_F(DiagramVenster, DrieDResultaatKlikOpentStaafVenster) {
  kvtest3d::ModelBouwer3D b(2);
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0), b.Knoop(6, 0, 0);
  const double Wy = 0.02 / 3.75;
  for (int s = 1; s <= 2; ++s) {
    b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.08, 1e-3, 1.0667e-3, 2.667e-4);
    b.m.StEig.WeerstandsMom3D.push_back({Wy, Wy, 2.667e-3, 2.667e-3, 1e-3});
    b.m.StEig.MaxMinSpanningen3D.push_back({235.0, -235.0});
    for (int g = 1; g <= 2; ++g) b.VerdeeldeLast(g, s, {0, 0, 10.0 * g}, {0, 0, 10.0 * g});
  }
  b.Oplegging(1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Oplegging(3, {kvtest3d::VRIJ, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  doc.model() = b.m;
  MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
  doc.model().StatischeBerekening = true;
  auto r = std::make_shared<Resultaten3D>();
  ASSERT_TRUE(BerekenConstructie3D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch3D(r));
  instellingen().Vensters.WaardenOpSchermTonen = false;
  diensten.ResultaatStaafAangeklikt3D = StaafDiagramVenster::VanResultaatPlot3D;
  doc.sessie().Uitvoer3DPlotten = true;
  doc.sessie().PlotType = PlotSoort::Resultaten;
  ResultaatKeuze3D* keuze = ResultaatKeuze3D::Open(doc, diensten, nullptr, shell);
  keuze->BitBtn1Click();
  GeometrieVenster3D* plot = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(plot, nullptr);
  plot->resize(1000, 700);
  const auto teken = [plot] {
    bool klaar = false;
    auto c = QObject::connect(plot, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    plot->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 5000));
    QObject::disconnect(c);
  };
  teken();
  const auto midden = [plot](int staaf) {
    const auto& pos = plot->LaatsteTekening().knoopPosities;
    const Punt a = pos.at(static_cast<std::size_t>(staaf)), e = pos.at(static_cast<std::size_t>(staaf + 1));
    return QPoint((a.x + e.x) / 2, (a.y + e.y) / 2);
  };
  // 3 px beside the middle of the bar, square to its line on the screen.
  const auto naast = [plot, &midden](int staaf) {
    const auto& pos = plot->LaatsteTekening().knoopPosities;
    const Punt a = pos.at(static_cast<std::size_t>(staaf)), e = pos.at(static_cast<std::size_t>(staaf + 1));
    const double dx = e.x - a.x, dy = e.y - a.y, L = std::hypot(dx, dy);
    return midden(staaf) + QPoint(static_cast<int>(std::lround(-3 * dy / L)), static_cast<int>(std::lround(3 * dx / L)));
  };
  // Tabs: moments, forces, stresses, unity check.
  ASSERT_EQ(KwantiteitTabs3D(doc.model()), (std::vector<int>{1852, 1853, 766, 1835}));
  kvtest::Kind<QTabBar>(plot, "TabSet1")->setCurrentIndex(1);
  teken();
  struct Geval {
    int item, staaf, tab;
  } gevallen[] = {{4, 2, 0}, {0, 1, 1}, {2, 2, 1}, {3, 1, 0}, {7, 2, 3}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.item);
    keuze->KiesItem(g.item);
    teken();
    plot->MuisBeweging(naast(g.staaf), false);
    EXPECT_EQ(plot->Hint().toStdString(), T(347) + IntToStr(g.staaf));
    EXPECT_EQ(plot->ResultaatStaafGemarkeerd(), g.staaf);
    plot->Klik(naast(g.staaf));
    auto* v = OpenVenster<StaafDiagramVenster>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->StaafNr(), g.staaf);
    EXPECT_EQ(v->Kwantiteit(), g.tab);
    EXPECT_TRUE(v->Basis());
    EXPECT_EQ(v->Getoond(), 1);
  }
  // The support reactions: no bar to show, the hint asks for none.
  keuze->KiesItem(6);
  teken();
  plot->MuisBeweging(midden(1), false);
  EXPECT_NE(plot->Hint().toStdString(), " Beam no. 1");
  plot->Klik(midden(1));
  EXPECT_EQ(OpenVenster<StaafDiagramVenster>()->StaafNr(), 2);
  // Values at the mouse: a click shows nothing.
  keuze->KiesItem(4);
  instellingen().Vensters.WaardenOpSchermTonen = true;
  teken();
  plot->Klik(midden(1));
  EXPECT_EQ(OpenVenster<StaafDiagramVenster>()->StaafNr(), 2);
  instellingen().Vensters.WaardenOpSchermTonen = false;
  // Envelopes: the envelope window shows the bar, the per-bar window is closed.
  doc.sessie().EnveloppesGrafisch.EnveloppesAfbeelden = true;
  doc.sessie().EnveloppesGrafisch.BASISBelastingenTekst = "1-2";
  // The title names the envelope's cases, not the case of the tab.
  EXPECT_EQ(plot->Opties().kopGeval, "Range envelopes BASE load cases: 1-2");
  teken();
  // With the mouse: the bar under the pointer drawn over, and a press and release on it.
  QWidget* beeld = kvtest::Kind<QWidget>(plot, "Image1");
  ASSERT_NE(beeld, nullptr);
  QTest::mouseMove(beeld, naast(1));
  EXPECT_EQ(plot->ResultaatStaafGemarkeerd(), 1);
  QTest::mouseClick(beeld, Qt::LeftButton, {}, naast(1));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StaafDiagramVenster>(), nullptr);
  auto* omhullend = OpenVenster<OmhullendenVenster>();
  ASSERT_NE(omhullend, nullptr);
  EXPECT_EQ(omhullend->StaafNr(), 1);
  omhullend->close();
  doc.sessie().EnveloppesGrafisch.EnveloppesAfbeelden = false;
  plot->close();
  keuze->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The drawing options of the per-bar window: the choices of a series only while the series
// window is open; "Picturing values" is the window's own and stays with it.
TEST_F(DiagramVenster, TekenOptiesVanDeReeksAlleenMetReeksVenster) {
  Bereken();
  const auto opties = [](StaafDiagramVenster* v) {
    v->TekenOptiesClick();
    auto* d = OpenVenster<StaafDiagramOptiesVenster>();
    EXPECT_NE(d, nullptr);
    EXPECT_EQ(d ? d->parentWidget() : nullptr, v);
    return d;
  };
  StaafDiagramVenster* v = Open();
  StaafDiagramOptiesVenster* d = opties(v);
  ASSERT_NE(d, nullptr);
  for (const char* c : {"CheckBox1", "CheckBox2", "CheckBox3"})
    EXPECT_FALSE(kvtest::Kind<QCheckBox>(d, c)->isEnabled()) << c;
  d->close();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  auto* reeks = StavenreeksVenster::Open(doc, diensten, nullptr, shell);
  ASSERT_TRUE(reeks->BitBtn1Click());
  v = OpenVenster<StaafDiagramVenster>();
  ASSERT_NE(v, nullptr);
  d = opties(v);
  ASSERT_NE(d, nullptr);
  for (const char* c : {"CheckBox1", "CheckBox2", "CheckBox3"})
    EXPECT_TRUE(kvtest::Kind<QCheckBox>(d, c)->isEnabled()) << c;
  EXPECT_TRUE(kvtest::Kind<QCheckBox>(d, "CheckBox3")->isChecked());
  kvtest::Kind<QCheckBox>(d, "CheckBox3")->setChecked(false);
  d->ToepassenClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StaafDiagramOptiesVenster>(), nullptr);  // closed after Apply
  d = opties(v);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(d, "CheckBox3")->isChecked());
  reeks->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StaafDiagramOptiesVenster>(), nullptr);  // went with the per-bar window
}

// The Help button's topic in the window table: the series or the single bar, in 3D the third
// tab apart.
TEST_F(DiagramVenster, HelpContextPerModelReeksEnTab) {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0), b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.m.SpanningsBerekening3D = true;
  doc.model() = b.m;
  MaakTabellenOpMaat(doc.model());  // as a file read or an example leaves it
  StaafDiagramVenster* v = Open();
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet2");
  ASSERT_GE(tabs->count(), 3);
  EXPECT_EQ(HulpContextVan(v), 3440);
  tabs->setCurrentIndex(2);
  EXPECT_EQ(HulpContextVan(v), 4100);
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With the series window open: the series' topics.
  {
    auto* reeks = StavenreeksVenster::Open(doc, diensten, nullptr, shell);
    ASSERT_TRUE(reeks->BitBtn1Click());
    v = OpenVenster<StaafDiagramVenster>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(HulpContextVan(v), 3420);
    kvtest::Kind<QTabBar>(v, "TabSet2")->setCurrentIndex(2);
    EXPECT_EQ(HulpContextVan(v), 4110);
    reeks->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Bereken();
  v = Open();
  EXPECT_EQ(HulpContextVan(v), 440);
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* reeks = StavenreeksVenster::Open(doc, diensten, nullptr, shell);
  ASSERT_TRUE(reeks->BitBtn1Click());
  EXPECT_EQ(HulpContextVan(OpenVenster<StaafDiagramVenster>()), 435);
  reeks->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace staafdiagramvenster_test
