// The click dialogs of the 3D plot window: the node dialog (removal renumbers and proposes
// the next node; a node on a bar is refused), the nodal-load dialog opened by a click (an
// open node-load table is ended first and both values stay; a removed node is refused; on a
// plot of a document of its own it writes that document),
// the value dialog refusing an unreadable number by its field, the point-load dialog whose
// Cancel leaves the list as it was, and the portal window appending to a typed model.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "model/model.h"
#include "model/nummering.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/knooplastdialoog3d.h"
#include "plot3d/ui/knoopvenster3d.h"
#include "plot3d/ui/lastwaardevenster3d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "plot3d/ui/puntlastdialoog3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace klikdialogen3d_test {
namespace {

using kvtest::T;

class KlikDialogen3D : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    TabelVensterTest::SetUp();
    // Five nodes; bars 1-2 and 4-5; node 3 loose; two base cases.
    kvtest3d::ModelBouwer3D b(2);
    for (int k = 0; k < 5; ++k) b.Knoop(4.0 * k, 0, 0);
    b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(4, 5, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Inklemming(5);
    b.KnoopLast(1, 4, {0, 0, -3, 0, 0, 0});
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
  }
  void TearDown() override {
    if (auto* v = OpenVenster<GeometrieVenster3D>()) v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  GeometrieVenster3D* Plot(PlotSoort plotType = PlotSoort::Geometrie) {
    doc.sessie().PlotType = plotType;
    GeometrieVenster3D* v = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    QApplication::processEvents();
    v->FormPaint();
    return v;
  }
  QPoint Pixel(GeometrieVenster3D* v, int knoop) {
    const Punt p = v->LaatsteTekening().knoopPosities[static_cast<std::size_t>(knoop)];
    return {p.x, p.y};
  }
};

TEST_F(KlikDialogen3D, KnoopVerwijderenVernummertEnStelVolgendeKnoopVoor) {
  GeometrieVenster3D* plot = Plot();
  KnoopVenster3D* d = KnoopVenster3D::Open(plot->document(), plot, shell, 3);
  kvtest::Kind<QAbstractButton>(d, "CheckBox1")->setChecked(true);
  Klik(d, "BitBtn1");
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{3, 4}));
  EXPECT_EQ(doc.model().Opleggingen[4], std::vector<double>(6, 0.0));
  EXPECT_DOUBLE_EQ(doc.model().KnoopBelastingen[0][6 * 2 + 2], -3.0);
  EXPECT_EQ(kvtest::Kind<QPushButton>(plot, "Button1")->text().toStdString(), "New node: 5");
  EXPECT_EQ(OpenVenster<KnoopVenster3D>(), nullptr);
}

TEST_F(KlikDialogen3D, KnoopAanStaafGeeft522) {
  GeometrieVenster3D* plot = Plot();
  const Model voor = doc.model();
  KnoopVenster3D* d = KnoopVenster3D::Open(plot->document(), plot, shell, 2);
  kvtest::Kind<QAbstractButton>(d, "CheckBox1")->setChecked(true);
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(522)));
  EXPECT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_EQ(doc.model().KnoopCoordinaten, voor.KnoopCoordinaten);
}

TEST_F(KlikDialogen3D, KnoopCoordinaatMetKommaEnOnleesbaar) {
  GeometrieVenster3D* plot = Plot();
  KnoopVenster3D* d = KnoopVenster3D::Open(plot->document(), plot, shell, 3);
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("1,5");
  kvtest::Kind<QLineEdit>(d, "Edit3")->setText("abc");
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld("Not a number in the field \"" + kvtest::Kind<QLabel>(*d, "Label3")->text().trimmed().toStdString() +
                     "\": \"abc\""))
      << ::testing::PrintToString(shell.Teksten());
  EXPECT_DOUBLE_EQ(doc.model().KnoopCoordinaten[2][1], 0.0);
  EXPECT_EQ(d->focusWidget(), kvtest::Kind<QLineEdit>(*d, "Edit3"));  // back on the field for the correction
  kvtest::Kind<QLineEdit>(d, "Edit3")->setText("2");
  Klik(d, "BitBtn1");
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{8, 1.5, 2}));  // X untouched: not rounded
}

TEST_F(KlikDialogen3D, KnoopLastKlikOpentDialoogEnOKBeeindigtTabelEerst) {
  GeometrieVenster3D* plot = Plot(PlotSoort::KnoopBelastingen);
  // The 3D node-load table is open (on the first base case).
  QPointer<KnoopBelastingVenster3D> tabel = new KnoopBelastingVenster3D(doc, shell);
  tabel->Toon(nullptr);
  kvtest::Kind<QToolButton>(plot, "SpeedButton18")->click();
  kvtest::Kind<QToolButton>(plot, "SpeedButton23")->click();  // moment about Y
  QTabBar* tabs = kvtest::Kind<QTabBar>(plot, "TabSet1");
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(1);  // the plot shows the second base case, and so does the table
  EXPECT_EQ(tabel->GevalGetoond(), 2);
  plot->FormPaint();
  plot->Klik(Pixel(plot, 5));
  KnoopLastDialoog3D* d = OpenVenster<KnoopLastDialoog3D>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Knoop(), 5);
  EXPECT_EQ(kvtest::Kind<QLabel>(*d, "Label1")->text().toStdString(), T(3456));
  // A value typed in the table for node 2, not yet taken, and one in the dialog.
  TypInEditor(Grid(tabel), 1, 3, "7");
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("12,5");
  Klik(d, "BitBtn1");
  EXPECT_DOUBLE_EQ(doc.model().KnoopBelastingen[1][28], 12.5);  // node 5, My, second case
  EXPECT_DOUBLE_EQ(doc.model().KnoopBelastingen[1][6], 7.0);    // the table's value stays too
  EXPECT_EQ(OpenVenster<KnoopLastDialoog3D>(), nullptr);
  // One undo step of the nodal-load mode in that case.
  EXPECT_TRUE(plot->Invoer().KanUndo(InvoerModus3D::KnoopLasten, 1));
}

// A plot on a document of its own: the nodal-load dialog its click opens writes that
// document, and another document stays as it was.
TEST_F(KlikDialogen3D, KnoopLastDialoogSchrijftHetDocumentVanDePlot) {
  Document eigen;
  eigen.model() = doc.model();
  eigen.sessie().PlotType = PlotSoort::KnoopBelastingen;
  const auto ander = doc.model().KnoopBelastingen;
  GeometrieVenster3D* plot = GeometrieVenster3D::Open(eigen, diensten, nullptr, shell);
  plot->resize(1000, 700);
  QApplication::processEvents();
  plot->FormPaint();
  kvtest::Kind<QToolButton>(plot, "SpeedButton18")->click();
  kvtest::Kind<QToolButton>(plot, "SpeedButton23")->click();  // moment about Y
  plot->FormPaint();
  plot->Klik(Pixel(plot, 5));
  KnoopLastDialoog3D* d = OpenVenster<KnoopLastDialoog3D>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(&d->document(), &eigen);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("12,5");
  Klik(d, "BitBtn1");
  EXPECT_DOUBLE_EQ(eigen.model().KnoopBelastingen[0][28], 12.5);  // node 5, My, first case
  EXPECT_DOUBLE_EQ(eigen.model().KnoopBelastingen[0][20], -3.0);  // node 4's load stays
  EXPECT_EQ(doc.model().KnoopBelastingen, ander);
  plot->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KlikDialogen3D, KnoopLastOpVerdwenenKnoopGeweigerd) {
  GeometrieVenster3D* plot = Plot(PlotSoort::KnoopBelastingen);
  KnoopLastDialoog3D* d = KnoopLastDialoog3D::Open(plot->document(), plot, shell, 5, 0);
  doc.model().AantalKnopen = 4;  // removed meanwhile
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("3");
  const auto voor = doc.model().KnoopBelastingen;
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld("This node no longer exists; the nodal load cannot be stored. Node no.: 5"));
  EXPECT_EQ(doc.model().KnoopBelastingen, voor);
}

TEST_F(KlikDialogen3D, PuntLastAnnulerenLaatLijstZoalsHijWas) {
  GeometrieVenster3D* plot = Plot(PlotSoort::StaafBelastingen);
  const auto aantal = doc.model().AantalPuntlasten3D;
  PuntLastDialoog3D* d = PuntLastDialoog3D::Open(plot->document(), plot, shell, 2, 1);
  EXPECT_EQ(d->Index(), -1);
  Klik(d, "BitBtn2");
  EXPECT_EQ(doc.model().AantalPuntlasten3D, aantal);
  EXPECT_TRUE(doc.model().Puntlasten3D[0][1].empty());
  // OK with a place beyond the bar (length 4): 385 and nothing made.
  d = PuntLastDialoog3D::Open(plot->document(), plot, shell, 2, 1);
  kvtest::Kind<StringGrid>(d, "StringGrid1")->ZetCel(1, 0, "4.001");
  kvtest::Kind<StringGrid>(d, "StringGrid1")->ZetCel(1, 1, "-10");
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(385)));
  EXPECT_TRUE(doc.model().Puntlasten3D[0][1].empty());
  kvtest::Kind<StringGrid>(d, "StringGrid1")->ZetCel(1, 0, "4");
  Klik(d, "BitBtn1");
  ASSERT_EQ(doc.model().Puntlasten3D[0][1].size(), 1u);
  EXPECT_DOUBLE_EQ(doc.model().Puntlasten3D[0][1][0].Grootte, -10);
}

TEST_F(KlikDialogen3D, WaardeDialoogNeemtGetalUitHetModel) {
  instellingen().UitvoerEmachtFormaat = false;
  GeometrieVenster3D* plot = Plot(PlotSoort::KnoopBelastingen);
  LastWaardeVenster3D* d =
      LastWaardeVenster3D::Open(plot->document(), plot, shell, WaardeSoort3D::KnoopLast, 6 * 3 + 2, 0, 0);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*d, "Edit1")->text().toStdString(), "-3.000");
  EXPECT_EQ(kvtest::Kind<QLabel>(*d, "Label1")->text().toStdString(), "Force in Z-direction [kN]");
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("x");
  Klik(d, "BitBtn1");
  EXPECT_TRUE(Gemeld("Not a number in the field \"" + kvtest::Kind<QLabel>(*d, "Label1")->text().toStdString() + "\": \"x\""));
  EXPECT_DOUBLE_EQ(doc.model().KnoopBelastingen[0][20], -3.0);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("-4,25");
  Klik(d, "BitBtn1");
  EXPECT_DOUBLE_EQ(doc.model().KnoopBelastingen[0][20], -4.25);
}

TEST_F(KlikDialogen3D, PortaalGeneratieVoegtToeAanGetyptModel) {
  GeometrieVenster3D* plot = Plot();
  // No main window to open the 2D window: the plot's services lack it.
  PortaalGeneratorVenster3D* w = PortaalGeneratorVenster3D::Open(plot->document(), diensten, plot, shell);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "BitBtn1")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*w, "Edit4")->text(), "6");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*w, "Edit5")->text(), "3");
  Portaal2D p;
  p.knopen = {{0, 0}, {0, 4}, {8, 4}, {8, 0}};
  p.opleggingen = {{0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}, {0, 0, 0}};
  p.staven = {{1, 2}, {2, 3}, {3, 4}};
  p.doorkoppelen = {false, true, true, false};
  w->PortaalKlaar(p);
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("3");
  kvtest::Kind<QLineEdit>(w, "Edit2")->setText("6");
  // The feet of the portals at X = 0 and X = 12 land on typed nodes 1 and 4: they go into
  // them, no coinciding pair is left, and one message says what was made and merged.
  shell.Wis();
  doc.sessie().GoedeCoordinaten = false;
  bool ingevoerd = false;
  diensten.GeometrieIngevoerd = [&] { ingevoerd = true; };
  Klik(w, "BitBtn2");
  // The generated nodes count as entered coordinates (Ctrl+L then opens its table).
  EXPECT_TRUE(doc.sessie().GoedeCoordinaten);
  EXPECT_TRUE(ingevoerd);
  EXPECT_EQ(doc.model().AantalKnopen, 5 + 10);
  EXPECT_EQ(doc.model().AantalStaven, 2 + 13);
  EXPECT_TRUE(SamenvallendeKnoopParen(doc.model()).empty());
  EXPECT_EQ(doc.model().StaafKnopen[1], (std::array<int, 2>{4, 5}));  // the typed bars stay
  EXPECT_EQ(doc.model().StaafKnopen[2], (std::array<int, 2>{1, 6}));  // the first column
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Portals generated; nodes: 10, beams: 13\n"
                                        "Superfluous nodes with the same coordinates are removed now\n"
                                        "Nodes of the portals that lay on existing nodes have been merged into node "
                                        "no.: 1, 4");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*w, "Edit4")->text(), "16");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*w, "Edit5")->text(), "16");
  // A start inside the model asks first; No changes nothing.
  kvtest::Kind<QLineEdit>(w, "Edit4")->setText("1");
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(Gemeld(T(9567)));
  EXPECT_EQ(shell.Berichten().back().standaard, BoxAntwoord::Nee);  // Enter keeps the model
  EXPECT_EQ(doc.model().AantalKnopen, 15);
}

TEST_F(KlikDialogen3D, PortaalVensterVergrendeltInvoerEnLaatHetBeeldZoalsHetWas) {
  GeometrieVenster3D* plot = Plot();
  QToolButton* staaf = kvtest::Kind<QToolButton>(plot, "SpeedButton1");
  staaf->click();  // bar input on
  ASSERT_TRUE(staaf->isChecked());
  const char* knoppen[3] = {"SpeedButton1", "SpeedButton3", "SpeedButton4"};
  QString hints[3];
  for (int i = 0; i < 3; ++i) hints[i] = kvtest::Kind<QToolButton>(plot, knoppen[i])->toolTip();
  int eigenschappen = 0;
  diensten.OpenStaafEigenschappenTabel3D = [&] { ++eigenschappen; };
  PortaalGeneratorVenster3D* w = PortaalGeneratorVenster3D::Open(plot->document(), diensten, plot, shell);
  EXPECT_FALSE(staaf->isChecked());  // bar input ended
  for (const char* k : knoppen) {
    EXPECT_FALSE(kvtest::Kind<QToolButton>(plot, k)->isEnabled()) << k;
    EXPECT_EQ(kvtest::Kind<QToolButton>(plot, k)->toolTip().toStdString(), T(3136)) << k;
  }
  // A drawn portal (no sections): after the generation its bars get theirs in the 3D bar
  // properties. The portal stands as drawn, so the view's axes stay as the user set them,
  // now and in the stored settings.
  SchrijfWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", true);
  const auto assen = instellingen().NormaleRichtingAssen;
  ASSERT_TRUE(assen[2]);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "CheckBox1")->isChecked());
  Portaal2D p;
  p.knopen = {{0, 0}, {0, 4}};
  p.opleggingen = {{0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}};
  p.staven = {{1, 2}};
  w->PortaalKlaar(p);
  Klik(w, "BitBtn2");
  EXPECT_EQ(doc.model().AantalStaven, 2 + 2);
  EXPECT_EQ(eigenschappen, 1);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "CheckBox1")->isChecked());
  EXPECT_EQ(instellingen().NormaleRichtingAssen, assen);
  EXPECT_TRUE(LeesWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", false));
  // A portal read with its sections: nothing to complete (placed beside the first).
  p.secties = {{2.1e8, 8e7, 0.01}};
  w->PortaalKlaar(p);
  kvtest::Kind<QLineEdit>(w, "Edit3")->setText("20");
  Klik(w, "BitBtn2");
  EXPECT_EQ(doc.model().AantalStaven, 2 + 4);
  EXPECT_EQ(eigenschappen, 1);
  // Closed: the buttons come back with their own hints.
  Klik(w, "BitBtn3");
  EXPECT_EQ(OpenVenster<PortaalGeneratorVenster3D>(), nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(kvtest::Kind<QToolButton>(plot, knoppen[i])->isEnabled()) << knoppen[i];
    EXPECT_EQ(kvtest::Kind<QToolButton>(plot, knoppen[i])->toolTip(), hints[i]) << knoppen[i];
  }
}

}  // namespace
}  // namespace klikdialogen3d_test
