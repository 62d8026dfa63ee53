// The 2D loads and results window and its dialogs: what it takes from the nodes, the
// magnification it starts with, the zoom steps and their limit, printing to a PDF file and
// a print that fails, a load typed into an open table, the drawing options, the result
// chooser, and a model left as it was.
#include "plot2d/ui/belastingplotvenster2d.h"

#include <QApplication>
#include <QCheckBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "calculation/ui/document.h"
#include "core/opnamecanvas.h"
#include "files/settingsstore.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "loads2d/ui/lastenhulp.h"
#include "mainwindow/ui/hulpvensters.h"
#include "modelfiles/invoerbestand2d.h"
#include "plot2d/ui/belastingplotoptiesvenster2d.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "plot2d/ui/staafdiagramoptiesvenster.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "solver2d/berekening2d.h"
#include "support/kind.h"
#include "support/rekenresultaten.h"
#include "support/ui/helpvragen.h"
#include "windows/ui/notitiewachter.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace belastingplotvenster2d_test {
namespace {

using kvtest::T;

class BelastingVenster : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<BelastingPlotVenster2D*>(w) || qobject_cast<ResultaatKeuzeVenster2D*>(w) ||
          qobject_cast<BelastingPlotOptiesVenster2D*>(w) || qobject_cast<StaafDiagramVenster*>(w) ||
          qobject_cast<OmhullendenVenster*>(w))
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instellingen().Vensters.ZoomStapBelastingPlot2D = 1.25;
    kvtest::LastVensterTest::TearDown();
  }
  // The frame of ten bars in a static calculation.
  void Zet(const Model& m) {
    doc.model() = m;
    doc.model().StatischeBerekening = true;
  }
  BelastingPlotVenster2D* Open(PlotSoort plotType) {
    doc.sessie().PlotType = plotType;
    // The window reads the stored plot settings: values are written, in fixed notation.
    instellingen().WaardenPlotten = true;
    instellingen().UitvoerEmachtFormaat = false;
    SchrijfPlotInstellingen2D(instellingen());
    auto* v = BelastingPlotVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    QApplication::processEvents();
    return v;
  }
  // The texts the window's plot draws now.
  static std::vector<std::string> Teksten(BelastingPlotVenster2D* v) {
    OpnameCanvas c(1000, 600);
    PlotToestand2D p;
    KiesTekenGebied(p, 1000, 600);
    v->TekenOp(c, p, std::nullopt);
    return c.Teksten();
  }
  static bool Heeft(const std::vector<std::string>& teksten, const std::string& t) {
    return std::find(teksten.begin(), teksten.end(), t) != teksten.end();
  }
};

TEST_F(BelastingVenster, RasterUitDeKnopenZonderHetModelTeWijzigen) {
  auto b = kvtest::TienStaven(1);
  Zet(b.m);
  doc.model().KnoopCoordinaten = {{0, 0}, {10, 0}, {10, 5}};
  doc.model().AantalKnopen = 3;
  doc.model().AantalStaven = 2;
  doc.model().StaafKnopen = {{1, 2}, {2, 3}};
  const std::string voor = InvoerTekst2D(doc.model());
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  const Raster2D& r = v->Raster();
  EXPECT_DOUBLE_EQ(r.MinX, -1);
  EXPECT_DOUBLE_EQ(r.MaxX, 11.5);
  EXPECT_DOUBLE_EQ(r.MinY, -0.5);
  EXPECT_DOUBLE_EQ(r.MaxY, 5.75);
  EXPECT_DOUBLE_EQ(r.StapX, 0.625);
  EXPECT_DOUBLE_EQ(r.StapY, 0.3125);
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

TEST_F(BelastingVenster, EigenTrillingenBeginnenMetDeHalveDiagonaal) {
  auto b = kvtest::TienStaven(1);
  Zet(b.m);
  doc.model().StatischeBerekening = false;  // an eigenfrequency calculation
  doc.model().KnoopCoordinaten = {{0, 0}, {30, 40}};
  doc.model().AantalKnopen = 2;
  doc.model().AantalStaven = 1;
  doc.model().StaafKnopen = {{1, 2}};
  BelastingPlotVenster2D* v = Open(PlotSoort::Vervormingen);
  // 0.05 × 50 = 2.5, rounded to the even 2.
  EXPECT_EQ(kvtest::Kind<QLineEdit>(v, "Edit1")->text().toStdString(), "2.00");
  EXPECT_DOUBLE_EQ(v->VFVDyn(), 2);
}

// The window's help follows what it shows, and its Help button asks for the help of the
// window it lies in.
TEST_F(BelastingVenster, HelpVolgtHetPlotType) {
  using enum PlotSoort;
  struct Geval {
    PlotSoort plotType;
    bool statisch, invloedslijnen, animatie;
    int context;
  };
  const Geval gevallen[] = {
      {StaafBelastingen, true, false, false, 365}, {KnoopBelastingen, true, false, false, 370},
      {Resultaten, true, false, false, 442},       {Vervormingen, true, false, false, 445},
      {Invloedslijnen, true, true, false, 447},    {Vervormingen, false, false, false, 460},
      {Vervormingen, false, false, true, 465},     {Invloedslijnen, true, true, true, 465},
  };
  kvtest::HelpVragen help;
  QWidget*& gevraagd = help.vensterVan;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(PlotNummer(g.plotType)) + (g.statisch ? " static" : " dynamic") +
                 (g.animatie ? " animated" : ""));
    Zet(kvtest::TienStaven(1).m);
    doc.model().StatischeBerekening = g.statisch;
    doc.model().AantalInvloedslijnen = g.invloedslijnen ? 1 : 0;
    instellingen().Vensters.AnimatieEigenvormen2D = g.animatie;
    doc.sessie().PlotType = g.plotType;
    BelastingPlotVenster2D v(doc, diensten, shell);
    EXPECT_EQ(HulpContextVan(&v), g.context);  // the window table's topic of what it shows
    auto* help = kvtest::Kind<QPushButton>(v, "BitBtn2");
    ASSERT_TRUE(help->isEnabled());
    gevraagd = nullptr;
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(gevraagd ? gevraagd->window() : nullptr, &v);
  }
  instellingen().Vensters.AnimatieEigenvormen2D = false;
}

TEST_F(BelastingVenster, ZoomStappenTotDeGrens) {
  Zet(kvtest::TienStaven(1).m);
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  auto* in = kvtest::Kind<QToolButton>(v, "SpeedButton1");
  auto* label = kvtest::Kind<QLabel>(v, "Label3");
  for (int i = 0; i < 12; ++i) QTest::mouseClick(in, Qt::LeftButton);
  EXPECT_EQ(label->text().toStdString(), "Zoom fact.: 14.552");
  QTest::mouseClick(in, Qt::LeftButton);
  EXPECT_EQ(label->text().toStdString(), "Zoom fact.: 18.190");
  EXPECT_TRUE(shell.Berichten().empty());
  QTest::mouseClick(in, Qt::LeftButton);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4947));
  EXPECT_NEAR(v->ZoomFactor(), 18.189894, 1e-5);
  // The right button takes it back to the whole plot.
  QTest::mouseClick(kvtest::Kind<QWidget>(v, "Image1"), Qt::RightButton);
  EXPECT_DOUBLE_EQ(v->ZoomFactor(), 1);
  EXPECT_EQ(label->text().toStdString(), "");
  EXPECT_FALSE(kvtest::Kind<QToolButton>(v, "SpeedButton2")->isEnabled());
}

TEST_F(BelastingVenster, AfdrukkenNaarPdfEnEenMisluktePrintLaatGeenVlag) {
  Zet(kvtest::TienStaven(1).m);
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  // No printer: text 5238 and nothing else.
  v->print.printerAanwezig = [] { return false; };
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton3"), Qt::LeftButton);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(5238));
  // To a PDF file.
  const std::string pdf = map.bestand("plot.pdf");
  v->print.printerAanwezig = [] { return true; };
  v->print.printDialoog = [pdf](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  kvtest::NotitieWachter wachter;
  v->AfdrukkenClick();
  EXPECT_FALSE(v->Printen());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  // The information notice over the window while the page is drawn, closed after it.
  ASSERT_EQ(wachter.notities.size(), 1u);
  EXPECT_EQ(wachter.notities[0].eigenaar, v);
  EXPECT_EQ(wachter.notities[0].regels, std::vector<std::string>{T(1378)});
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  // A print that cannot start throws inside: the flag is cleared all the same.
  v->print.printDialoog = [this](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(map.bestand("geen/map/plot.pdf")));
    return true;
  };
  v->AfdrukkenClick();
  EXPECT_FALSE(v->Printen());
  EXPECT_EQ(wachter.notities.size(), 2u);
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
}

TEST_F(BelastingVenster, EenLastInDeOpenTabelBijDeVolgendeTekening) {
  auto b = kvtest::TienStaven(1);
  b.KnoopLast(1, 5, 0, 7, 0);
  Zet(b.m);
  BelastingPlotVenster2D* v = Open(PlotSoort::KnoopBelastingen);
  EXPECT_TRUE(Heeft(Teksten(v), "   7.000"));
  auto* tabel = new KnoopBelastingVenster2D(doc, shell);
  tabel->Toon(nullptr);
  TypCel(Grid(tabel), KolomFY, 4, "-2,5");  // node 3
  const auto na = Teksten(v);
  EXPECT_TRUE(Heeft(na, "   2.500"));
  EXPECT_TRUE(Heeft(na, "   7.000"));
  Klik(tabel, "BitBtn2");  // Cancel
  EXPECT_FALSE(Heeft(Teksten(v), "   2.500"));
  EXPECT_TRUE(Heeft(Teksten(v), "   7.000"));
}

TEST_F(BelastingVenster, CombinatiesGeweigerdVoorEenNietLineairModel) {
  auto b = kvtest::TienStaven(2);
  b.Combinatie({1, 2}, {1.35, 1.5});
  b.Punt(1, 1, 0.5, 10);
  Zet(b.m);
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  auto* comb = kvtest::Kind<QRadioButton>(v, "RadioButton2");
  ASSERT_TRUE(comb->isEnabled());
  QTest::mouseClick(comb, Qt::LeftButton);
  EXPECT_FALSE(v->Basis());
  EXPECT_EQ(kvtest::Kind<QTabBar>(v, "TabSet1")->count(), 1);
  EXPECT_TRUE(Heeft(Teksten(v), "LOAD CASE COMB.: 1"));
  EXPECT_TRUE(Heeft(Teksten(v), "  13.500"));
  v->close();
  doc.model().GeometrischNietLineair2D = true;
  v = Open(PlotSoort::StaafBelastingen);
  EXPECT_FALSE(kvtest::Kind<QRadioButton>(v, "RadioButton2")->isEnabled());
}

// The case tabs' hint is the trimmed description of the case or combination chosen; it
// says nothing after influence lines or a dynamic calculation.
TEST_F(BelastingVenster, TabHintIsDeOmschrijvingVanHetGekozenGeval) {
  auto b = kvtest::TienStaven(2);
  b.Combinatie({1, 2}, {1.35, 1.5});
  Zet(b.m);
  doc.model().BasisBelastingTeksten = {"", "  dead load ", "snow"};
  doc.model().CombinatieTeksten = {"", " ULS 1 "};
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(v->TabHint().toStdString(), "snow");
  tabs->setCurrentIndex(0);
  EXPECT_EQ(v->TabHint().toStdString(), "dead load");
  QTest::mouseClick(kvtest::Kind<QRadioButton>(v, "RadioButton2"), Qt::LeftButton);
  EXPECT_EQ(v->TabHint().toStdString(), "ULS 1");
  // The pointer over the tabs sets the hint (the program's hint window takes the tooltip
  // event before the window could).
  QHoverEvent over(QEvent::HoverMove, QPointF(5, 5), QPointF(tabs->mapToGlobal(QPoint(5, 5))), QPointF(4, 4));
  QApplication::sendEvent(tabs, &over);
  EXPECT_EQ(tabs->toolTip().toStdString(), "ULS 1");
  v->close();
  doc.model().StatischeBerekening = false;
  v = Open(PlotSoort::StaafBelastingen);
  EXPECT_TRUE(v->TabHint().isEmpty());
}

TEST_F(BelastingVenster, OptiesDirectOfBijToepassen) {
  Zet(kvtest::TienStaven(1).m);
  instellingen().KnopenPlotten = true;
  SchrijfPlotInstellingen2D(instellingen());
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton4"), Qt::LeftButton);
  auto* d = OpenVenster<BelastingPlotOptiesVenster2D>();
  ASSERT_NE(d, nullptr);
  // On Apply: node numbers. At once: one scale for all cases.
  kvtest::Kind<QCheckBox>(d, "CheckBox1")->setChecked(false);
  EXPECT_TRUE(instellingen().KnopenPlotten);
  QTest::mouseClick(kvtest::Kind<QCheckBox>(d, "CheckBox7"), Qt::LeftButton);
  EXPECT_TRUE(instellingen().SchalenBelastingenOverBelastinggevallen);
  // A cancelled font dialog changes nothing.
  instellingen().FontOpnieuwIngesteld = true;
  d->kiesFont = [](const QFont&, QWidget*) { return std::optional<QFont>{}; };
  d->FontClick();
  EXPECT_TRUE(instellingen().FontOpnieuwIngesteld);
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  EXPECT_FALSE(instellingen().KnopenPlotten);
  instellingen().KnopenPlotten = true;
  LeesPlotInstellingen2D(instellingen(), shell);
  EXPECT_FALSE(instellingen().KnopenPlotten);  // stored
  // Hatching and rainbow colours serve result plots only.
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(d, "CheckBox6")->isEnabled());
}

// The choices that take effect at once are still there in the next plot when the dialog
// was closed without Apply: the window reads the stored plot settings at every plot.
TEST_F(BelastingVenster, DirecteKeuzeBlijftInDeVolgendePlot) {
  Zet(kvtest::TienStaven(1).m);
  BelastingPlotVenster2D* v = Open(PlotSoort::StaafBelastingen);
  instellingen().SchalenBelastingenOverBelastinggevallen = false;
  SchrijfSchalenBelastingen(instellingen());
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton4"), Qt::LeftButton);
  auto* d = OpenVenster<BelastingPlotOptiesVenster2D>();
  ASSERT_NE(d, nullptr);
  kvtest::Kind<QCheckBox>(d, "CheckBox4")->click();  // values: off
  kvtest::Kind<QCheckBox>(d, "CheckBox7")->click();  // one scale: on
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn2"), Qt::LeftButton);  // Close
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The next plot: the nodal loads.
  doc.sessie().PlotType = PlotSoort::KnoopBelastingen;
  BelastingPlotVenster2D::Open(doc, diensten, nullptr, shell);
  QApplication::processEvents();
  EXPECT_FALSE(instellingen().WaardenPlotten);
  EXPECT_TRUE(instellingen().SchalenBelastingenOverBelastinggevallen);
}

TEST_F(BelastingVenster, StaafDiagramOptiesBijToepassen) {
  instellingen().Arceren = true;
  SchrijfArceerInstellingen(instellingen());
  bool waarden = false;
  int hertekend = 0;
  QPointer<StaafDiagramOptiesVenster> d =
      StaafDiagramOptiesVenster::Open(nullptr, shell, {true, &waarden, [&hertekend] { ++hertekend; }});
  kvtest::Kind<QCheckBox>(d, "CheckBox3")->setChecked(true);
  kvtest::Kind<QCheckBox>(d, "CheckBox4")->setChecked(false);
  EXPECT_TRUE(instellingen().Arceren);  // not before Apply
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(waarden);
  EXPECT_EQ(hertekend, 1);
  EXPECT_TRUE(d.isNull());  // closed after Apply
  instellingen().Arceren = true;
  LeesArceerInstellingen(instellingen(), shell);
  EXPECT_FALSE(instellingen().Arceren);
}

TEST_F(BelastingVenster, ResultaatKeuzeNaarDeSchakelaarsVanHetModel) {
  auto b = kvtest::TienStaven(1);
  Zet(b.m);
  doc.model().SpanningsBerekening2D = false;
  auto* k = ResultaatKeuzeVenster2D::Open(doc, diensten, nullptr, shell);
  EXPECT_FALSE(kvtest::Kind<QRadioButton>(k, "RadioButton6")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QCheckBox>(k, "CheckBox1")->isEnabled());  // one base case
  EXPECT_TRUE(kvtest::Kind<QRadioButton>(k, "RadioButton3")->isChecked());
  EXPECT_EQ(doc.sessie().EnveloppesGrafisch.BASISBelastingenTekst, "1");
  QTest::mouseClick(kvtest::Kind<QRadioButton>(k, "RadioButton1"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QPushButton>(k, "BitBtn1"), Qt::LeftButton);
  BelastingPlotVenster2D* v = OpenVenster<BelastingPlotVenster2D>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->PlotType(), PlotSoort::Resultaten);
  EXPECT_TRUE(instellingen().Vensters.OplegkrachtenGekozen2D);
  // Closing the chooser closes the window it opened.
  k->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<BelastingPlotVenster2D>(), nullptr);
  EXPECT_FALSE(instellingen().Vensters.OplegkrachtenGekozen2D);
  EXPECT_FALSE(doc.model().SpanningsBerekening2D);
}

// A non-linear calculation calculates one base case of several: "Envelopes" stays off,
// also when a quantity is chosen, as it does not after a linear one.
TEST_F(BelastingVenster, GeenOmhullendenNaEenNietLineaireBerekening) {
  auto b = kvtest::TienStaven(2);
  const std::pair<const char*, bool Model::*> soorten[] = {
      {"linear", nullptr},
      {"plastic", &Model::PlastischeScharnierenBerekenen},
      {"second order", &Model::GeometrischNietLineair2D}};
  for (const auto& [naam, schakelaar] : soorten) {
    SCOPED_TRACE(naam);
    Zet(b.m);
    if (schakelaar) doc.model().*schakelaar = true;
    auto* k = ResultaatKeuzeVenster2D::Open(doc, diensten, nullptr, shell);
    auto* omhullenden = kvtest::Kind<QCheckBox>(k, "CheckBox1");
    EXPECT_EQ(omhullenden->isEnabled(), !schakelaar);
    for (const char* knop : {"RadioButton1", "RadioButton4"}) {
      kvtest::Kind<QRadioButton>(k, knop)->click();
      EXPECT_EQ(omhullenden->isEnabled(), !schakelaar) << knop;
    }
    k->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// "Load cases" of the envelopes can be pressed only while "Envelopes" is ticked.
TEST_F(BelastingVenster, GevallenVanDeOmhullendenAlleenMetOmhullenden) {
  auto b = kvtest::TienStaven(2);
  b.Scharnier(1);
  b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 5, 0.5, 10);
  b.Punt(2, 3, 0.5, 20);
  Zet(b.m);
  auto r = std::make_shared<Resultaten2D>();
  ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch2D(r));
  auto* k = ResultaatKeuzeVenster2D::Open(doc, diensten, nullptr, shell);
  auto* omhullenden = kvtest::Kind<QCheckBox>(k, "CheckBox1");
  auto* gevallen = kvtest::Kind<QPushButton>(k, "BitBtn4");
  ASSERT_TRUE(omhullenden->isEnabled());
  EXPECT_FALSE(gevallen->isEnabled());
  const QPoint vakje(8, omhullenden->height() / 2);  // on the box, not beside its caption
  QTest::mouseClick(omhullenden, Qt::LeftButton, {}, vakje);
  ASSERT_TRUE(omhullenden->isChecked());
  EXPECT_TRUE(gevallen->isEnabled());
  QTest::mouseClick(omhullenden, Qt::LeftButton, {}, vakje);
  EXPECT_FALSE(gevallen->isEnabled());
  k->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The chooser's quantity reaches the plot: the caption and title of the shear forces and
// the case's title over the diagram of the last calculation; the model stays as it was.
TEST_F(BelastingVenster, ResultaatPlotVanDeGekozenGrootheid) {
  auto b = kvtest::TienStaven(1);
  b.Scharnier(1);
  b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 5, 0.5, 10);
  Zet(b.m);
  auto r = std::make_shared<Resultaten2D>();
  ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch2D(r));
  const std::string voor = InvoerTekst2D(doc.model());
  instellingen().WaardenPlotten = true;
  instellingen().UitvoerEmachtFormaat = false;
  SchrijfPlotInstellingen2D(instellingen());
  auto* k = ResultaatKeuzeVenster2D::Open(doc, diensten, nullptr, shell);
  kvtest::Kind<QRadioButton>(k, "RadioButton4")->click();
  kvtest::Kind<QPushButton>(k, "BitBtn1")->click();
  BelastingPlotVenster2D* v = OpenVenster<BelastingPlotVenster2D>();
  ASSERT_NE(v, nullptr);
  const std::vector<std::string> t = Teksten(v);
  EXPECT_EQ(v->windowTitle().toStdString(), T(2030));
  EXPECT_TRUE(Heeft(t, "BASE load case:   1"));
  EXPECT_TRUE(Heeft(t, "   5.000") || Heeft(t, "  -5.000"));
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
}

// A bar of the result plot is found with the pointer 3 px beside its line, also under the
// filled envelopes that hide it: it is drawn over while the pointer is on it, 5 px beside
// finds nothing, and a click opens its per-bar diagrams, or with envelopes the envelope
// window on that bar.
TEST_F(BelastingVenster, StaafDrieBeeldpuntenNaastDeLijnOokInDeOmhullenden) {
  auto b = kvtest::TienStaven(2);
  b.Scharnier(1);
  b.Oplegging(11, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 5, 0.5, 10);
  b.Punt(2, 3, 0.5, 20);
  Zet(b.m);
  auto r = std::make_shared<Resultaten2D>();
  ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch2D(r));
  for (const bool omhullend : {false, true}) {
    SCOPED_TRACE(omhullend ? "envelopes" : "one case");
    auto* k = ResultaatKeuzeVenster2D::Open(doc, diensten, nullptr, shell);
    if (omhullend) kvtest::Kind<QCheckBox>(k, "CheckBox1")->click();
    else kvtest::Kind<QPushButton>(k, "BitBtn1")->click();
    BelastingPlotVenster2D* v = OpenVenster<BelastingPlotVenster2D>();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Enveloppes(), omhullend);
    v->grab();
    // The pixel of world point (6.5, 0), the middle of bar 7, from two pointer points.
    const auto w0 = v->WereldPunt({0, 0}), w1 = v->WereldPunt({100, 100});
    ASSERT_TRUE(w0 && w1);
    const QPoint midden(static_cast<int>(std::lround((6.5 - (*w0)[0]) * 100 / ((*w1)[0] - (*w0)[0]))),
                        static_cast<int>(std::lround((0 - (*w0)[1]) * 100 / ((*w1)[1] - (*w0)[1]))));
    QWidget* beeld = kvtest::Kind<QWidget>(v, "Image1");
    const auto beweeg = [&](QPoint p) {
      QMouseEvent e(QEvent::MouseMove, p, beeld->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(beeld, &e);
    };
    beweeg(midden + QPoint(0, 5));
    EXPECT_EQ(v->StaafOnderMuis(), 0);
    beweeg(midden + QPoint(0, 3));
    EXPECT_EQ(v->StaafOnderMuis(), 7);
    EXPECT_EQ(beeld->toolTip().toStdString(), " Beam no. 7");
    QTest::mouseClick(beeld, Qt::LeftButton, {}, midden + QPoint(0, -3));
    if (omhullend) {
      auto* o = OpenVenster<OmhullendenVenster>();
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->StaafNr(), 7);
      EXPECT_EQ(OpenVenster<StaafDiagramVenster>(), nullptr);
    } else {
      auto* d = OpenVenster<StaafDiagramVenster>();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->StaafNr(), 7);
    }
    k->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(BelastingVenster, HetModelBlijftGelijkNaElkVenster) {
  auto b = kvtest::TienStaven(2);
  b.KnoopLast(1, 5, 0, 7, 0);
  b.Punt(1, 2, 0.5, 10);
  b.Combinatie({1, 2}, {1.35, 1.5});
  Zet(b.m);
  doc.model().KnoopBelastingAanwezig.assign(3, std::vector<bool>(34, true));
  const std::string voor = InvoerTekst2D(doc.model());
  for (PlotSoort type : {PlotSoort::StaafBelastingen, PlotSoort::KnoopBelastingen}) {
    BelastingPlotVenster2D* v = Open(type);
    QTest::mouseClick(kvtest::Kind<QRadioButton>(v, "RadioButton2"), Qt::LeftButton);
    QTest::mouseClick(kvtest::Kind<QRadioButton>(v, "RadioButton1"), Qt::LeftButton);
    kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(1);
    QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton1"), Qt::LeftButton);
    v->grab();
    QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton4"), Qt::LeftButton);
    QTest::mouseClick(kvtest::Kind<QPushButton>(OpenVenster<BelastingPlotOptiesVenster2D>(), "BitBtn1"),
                      Qt::LeftButton);
    v->grab();
    QTest::mouseClick(kvtest::EigenKind<QPushButton>(v, "BitBtn1"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenVenster<BelastingPlotVenster2D>(), nullptr);
  }
  auto* k = ResultaatKeuzeVenster2D::Open(doc, diensten, nullptr, shell);
  QTest::mouseClick(kvtest::Kind<QPushButton>(k, "BitBtn1"), Qt::LeftButton);
  k->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(InvoerTekst2D(doc.model()), voor);
  EXPECT_EQ(doc.model().KnoopBelastingAanwezig[0][0], true);
}

}  // namespace
}  // namespace belastingplotvenster2d_test
