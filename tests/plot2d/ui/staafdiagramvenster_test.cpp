// The per-bar diagram window (TForm51) and its print choices (TForm53): the bar box, the
// case and quantity tabs, the earthquake refusal, the size limits and the rainbow line
// width, a paint that fails, the pages it draws, and printing every bar to PDF files.
#include "plot2d/ui/staafdiagramvenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/format.h"
#include "core/instellingen.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "core/ui/openvensters.h"
#include "loads2d/ui/lastenhulp.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/resultaatplotkoppeling2d.h"
#include "plot2d/ui/staafdiagramprintvenster.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"

namespace staafdiagramvenster_test {
namespace {

using kvtest::T;

class DiagramVenster : public kvtest::LastVensterTest {
 protected:
  void SetUp() override {
    kvtest::LastVensterTest::SetUp();
    BelastingPlotVenster2D::RegenboogLijnDikte = 3;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<StaafDiagramVenster*>(w) || qobject_cast<StaafDiagramPrintVenster*>(w)) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResultatenVoorPlot2D = nullptr;
    ResultaatKeuze3D::Resultaten = nullptr;
    StaafDiagramPrintVenster::VoorTaak = nullptr;
    kvtest::LastVensterTest::TearDown();
  }
  // The ten-bar beam, hinged at its ends, a load in every case; calculated.
  void Bereken(int gevallen = 1) {
    auto b = kvtest::TienStaven(gevallen);
    b.Scharnier(1);
    b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
    for (int g = 1; g <= gevallen; ++g) b.Verdeeld(g, 5, 10, 10);
    model() = b.m;
    model().StatischeBerekening = true;
    auto r = std::make_shared<Resultaten2D>();
    ASSERT_TRUE(BerekenConstructie2D(model(), RekenOpties{}, shell, *r));
    ResultatenVoorPlot2D = [r] { return r; };
  }
  StaafDiagramVenster* Open() {
    auto* v = StaafDiagramVenster::Open(nullptr, shell);
    v->resize(1000, 700);
    QApplication::processEvents();
    return v;
  }
  static void Typ(StaafDiagramVenster* v, const char* tekst) {
    auto* c = v->findChild<QComboBox*>("ComboBox1");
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
  EXPECT_EQ(v->findChild<QComboBox*>("ComboBox1")->currentText().toStdString(), "12");
  EXPECT_TRUE(Heeft(Teksten(v), T(1783) + " 10"));
}

TEST_F(DiagramVenster, TabsVanGevallenEnCombinaties) {
  Bereken(2);
  model().AantalCombinaties = 0;
  StaafDiagramVenster* v = Open();
  auto* tabs = v->findChild<QTabBar*>("TabSet1");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1).toStdString(), T(1399) + "2");
  EXPECT_FALSE(v->findChild<QRadioButton*>("RadioButton2")->isEnabled());
  tabs->setCurrentIndex(1);
  EXPECT_EQ(v->Getoond(), 1);
  EXPECT_EQ(v->findChild<QLabel*>("Label2")->text().toStdString(), "  2");
  EXPECT_TRUE(Heeft(Teksten(v), T(1771) + " 2"));
  // The quantity tabs of a model without stresses: forces only.
  EXPECT_EQ(v->findChild<QTabBar*>("TabSet2")->count(), 1);
}

// The earthquake case as the last base case, while the bar loads are shown: warning 4838
// and back to the case before.
TEST_F(DiagramVenster, AardbevingsGevalGeweigerd) {
  Bereken(2);
  model().Aardbeving.Ingeschakeld = true;
  model().Aardbeving.Belastinggeval = 3;
  sessie().PlotType = 1;
  StaafDiagramVenster* v = Open();
  auto* tabs = v->findChild<QTabBar*>("TabSet1");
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
    v->findChild<QAction*>("NaarKlembord1")->trigger();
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
  ASSERT_EQ(v->findChild<QWidget*>("ScrollBox1")->width(), 1200);
  EXPECT_EQ(BelastingPlotVenster2D::RegenboogLijnDikte, 6);
  v->resize(600, 700);
  QApplication::processEvents();
  EXPECT_EQ(BelastingPlotVenster2D::RegenboogLijnDikte, 3);
  // The font follows the picture.
  const QSize b = v->BeeldGrootte();
  EXPECT_EQ(v->FontGrootte(), FontGrootteVoor(b.width(), b.height()));
  // Closing gives the line width back.
  v->resize(1201, 700);
  QApplication::processEvents();
  v->close();
  EXPECT_EQ(BelastingPlotVenster2D::RegenboogLijnDikte, 3);
}

// A bar that the results do not hold: the failure is written on the picture and shown in
// the error box once, after the paint.
TEST_F(DiagramVenster, FoutInTekenenNaDeVerf) {
  Bereken();
  StaafDiagramVenster* v = Open();
  auto leeg = std::make_shared<Resultaten2D>();
  ResultatenVoorPlot2D = [leeg] { return leeg; };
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
  model().AantalStaven = 3;  // the first three bars
  StaafDiagramVenster* v = Open();
  Typ(v, "2");
  ASSERT_EQ(v->StaafNr(), 2);
  // No printer: text 5238 at OK, the window stays.
  v->print.printerAanwezig = [] { return false; };
  auto* keuze = StaafDiagramPrintVenster::Open(v, shell);
  shell.Wis();
  QTest::mouseClick(keuze->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(5238)});
  EXPECT_EQ(OpenVenster<StaafDiagramPrintVenster>(), keuze);
  // All bars to PDF files, one job each.
  v->print.printerAanwezig = [] { return true; };
  v->print.printDialoog = [](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    return true;
  };
  std::vector<std::string> bestanden;
  StaafDiagramPrintVenster::VoorTaak = [&](QPrinter& p, int staaf) {
    bestanden.push_back(map.bestand("staaf" + std::to_string(staaf) + ".pdf"));
    p.setOutputFileName(QString::fromStdString(bestanden.back()));
  };
  keuze->findChild<QRadioButton*>("RadioButton2")->setChecked(true);
  QTest::mouseClick(keuze->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
  model() = b.m;
  model().StatischeBerekening = true;
  auto r = std::make_shared<Resultaten3D>();
  ASSERT_TRUE(BerekenConstructie3D(model(), RekenOpties{}, shell, *r));
  ResultaatKeuze3D::Resultaten = [r] { return std::shared_ptr<const Resultaten3D>(r); };
  StaafDiagramVenster* v = Open();
  auto* tabs = v->findChild<QTabBar*>("TabSet2");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0).toStdString(), T(1852));
  EXPECT_EQ(tabs->tabText(1).toStdString(), T(1853));
  EXPECT_EQ(tabs->tabText(2).toStdString(), T(1835));
  EXPECT_TRUE(Heeft(Teksten(v), T(3519) + "[kN.m]  **"));
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(Heeft(Teksten(v), T(3522) + "[kN]  **"));
  tabs->setCurrentIndex(2);
  EXPECT_TRUE(Heeft(Teksten(v), T(3334)));
  tabs->setCurrentIndex(0);
  auto* comb = v->findChild<QRadioButton*>("RadioButton2");
  ASSERT_TRUE(comb->isEnabled());
  comb->click();
  const auto t = Teksten(v);
  EXPECT_TRUE(Heeft(t, T(1773) + " 1"));
  // 1.5·qL²/8 under "Max. Moment Y:".
  EXPECT_TRUE(Heeft(t, instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, 67.5) : StrFixed(67.5, 10, 3)));
  EXPECT_TRUE(shell.Berichten().empty());
}

}  // namespace
}  // namespace staafdiagramvenster_test
