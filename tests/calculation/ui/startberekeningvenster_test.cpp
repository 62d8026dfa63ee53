// The non-linear fields of the start dialog take effect: the load factor, the base load
// case and the ultimate-load search typed in the dialog are the ones calculated. Reactions
// are checked against the applied loads times the factor (global equilibrium holds in the
// deformed state too: the node loads keep their direction), the collapse factor against the
// kinematic theorem.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "examples/voorbeelden2d.h"
#include "geometry/schijfnet.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "startvenstertest.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace startberekeningvenster_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }
constexpr double E = 2.1e8, A = 1e-2, I = 1e-4;

// Fixed-base portal, h = 4, span 6 with a node at mid-span (nodes 1..5, feet 1 and 5).
// Case 1: H = 10 at the left top, 100 down at both tops; case 2: H = 4, 30 down at
// mid-span. kN, m.
kvtest::ModelBouwer2D Portaal2D() {
  kvtest::ModelBouwer2D b(2);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Wind", "Floor"};
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(3, 4), n4 = b.Knoop(6, 4), n5 = b.Knoop(6, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Staaf(n4, n5, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n5);
  b.KnoopLast(1, n2, 10, -100, 0);
  b.KnoopLast(1, n4, 0, -100, 0);
  b.KnoopLast(2, n2, 4, 0, 0);
  b.KnoopLast(2, n3, 0, -30, 0);
  b.m.AantalKnoopBelastingen = {2, 2, 0};
  return b;
}

class StartDialoog : public StartVensterTest {
 protected:
  void SetUp() override {
    StartVensterTest::SetUp();
    instellingen().GeluidBoodschap = false;
  }
  StartBerekeningVenster* Open(const std::string& naam, const VensterDiensten* diensten = nullptr) {
    StartBerekeningVenster::Omgeving o = Omgeving(map.bestand(naam));
    o.toonRapport = [](const std::string&) {};
    o.diensten = diensten;
    return StartBerekeningVenster::Open(o);
  }
  static void OK(StartBerekeningVenster* d) {
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
    QApplication::processEvents();
  }
};

TEST_F(StartDialoog, TweedeOrde2DRekentMetFactorEnGekozenGeval) {
  struct Geval {
    const char* naam;
    const char* geval;
    const char* factor;
    double fx, fy;   // the applied loads of the case, summed [kN]
    double lambda;
  };
  const Geval gevallen[] = {{"geval1_komma", "  1", "1,35", 10, -200, 1.35},
                            {"geval2_komma", "  2", "1,35", 4, -30, 1.35},
                            {"geval1_punt", "  1", "2.0", 10, -200, 2.0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    doc.model() = Portaal2D().m;
    doc.model().GeometrischNietLineair2D = true;
    StartBerekeningVenster* d = Open("portaal.kvu");
    ASSERT_FALSE(kvtest::Kind<QWidget>(d, "Bevel3")->isHidden());
    kvtest::Kind<QComboBox>(d, "ComboBox1")
        ->setCurrentIndex(kvtest::Kind<QComboBox>(d, "ComboBox1")->findText(g.geval));
    kvtest::Kind<QLineEdit>(d, "MaskEdit3")->setText(g.factor);
    OK(d);
    EXPECT_TRUE(shell.Berichten().empty());
    ASSERT_TRUE(weg.Resultaten().Statisch2D);
    const Resultaten2D& r = *weg.Resultaten().Statisch2D;
    const int slot = g.geval[2] - '1';
    double rx = 0, ry = 0;
    for (int n : {1, 5}) rx += r.OplegReactie(slot, n)[0], ry += r.OplegReactie(slot, n)[1];
    ExpectRel(rx, -g.lambda * g.fx, 1e-6);
    ExpectRel(ry, -g.lambda * g.fy, 1e-6);
    // The dialog's settings are the model's now.
    EXPECT_EQ(doc.model().VermenigvuldigingsfactorNietLineair, g.lambda);
    EXPECT_EQ(doc.model().NietLineairBasisBelastingGeval, slot + 1);
    EXPECT_TRUE(doc.sessie().InvoerGewijzigd);
    shell.Wis();
  }
}

TEST_F(StartDialoog, TweedeOrde3DRekentMetDeFactor) {
  // A cantilever column along Z in four members, pushed sideways and pressed down.
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten = {"", "Case"};
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 4; ++i) {
    const int n = b.Knoop(0, 0, i);
    b.Staaf(vorige, n, E, 8.1e7, A, 1e-4, 2e-4, I);
    vorige = n;
  }
  b.KnoopLast(1, vorige, {5, -3, -200, 0, 0, 0});
  doc.model() = b.m;
  StartBerekeningVenster* d = Open("kolom.k3u");
  kvtest::Kind<QLineEdit>(d, "MaskEdit3")->setText("1,35");
  OK(d);
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_TRUE(weg.Resultaten().Statisch3D);
  const auto R = weg.Resultaten().Statisch3D->OplegReactie(0, 1);
  ExpectRel(R[0], -1.35 * 5, 1e-6);
  ExpectRel(R[1], 1.35 * 3, 1e-6);
  ExpectRel(R[2], 1.35 * 200, 1e-6);
}

TEST_F(StartDialoog, OngeldigVeldWordtGemeldEnDeDialoogBlijft) {
  struct Geval {
    const char* naam;
    const char* geval;
    bool zoeken;
    const char* factor;
    const char* boven;
    std::string melding;
    QLineEdit* StartBerekeningVenster::*focus;   // null: the combo box
  };
  const Geval gevallen[] = {
      {"geenGetal", "  1", false, "abc", "", "Multiplication factor loads: \"abc\" is not a number. The input has "
                                             "not been accepted.",
       &StartBerekeningVenster::MaskEdit3},
      {"factorNul", "  1", false, "0", "", T(3717), &StartBerekeningVenster::MaskEdit3},
      {"gevalTeGroot", "9", false, "1", "", "The base-load number may not be larger than   2.", nullptr},
      {"bovengrensNietHoger", "  1", true, "2,0", "2", T(5237), &StartBerekeningVenster::MaskEdit1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    doc.model() = Portaal2D().m;
    doc.model().GeometrischNietLineair2D = true;
    StartBerekeningVenster* d = Open("fout.kvu");
    kvtest::Kind<QComboBox>(d, "ComboBox1")->setEditText(g.geval);
    kvtest::Kind<QAbstractButton>(d, "CheckBox2")->setChecked(g.zoeken);
    kvtest::Kind<QLineEdit>(d, "MaskEdit3")->setText(g.factor);
    if (g.zoeken) kvtest::Kind<QLineEdit>(d, "MaskEdit1")->setText(g.boven);
    OK(d);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.melding});
    // The dialog stays for the correction; nothing was calculated or written.
    EXPECT_EQ(OpenVenster<StartBerekeningVenster>(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(g.focus ? (d->*g.focus)->hasFocus() : kvtest::Kind<QComboBox>(d, "ComboBox1")->hasFocus());
    EXPECT_FALSE(std::filesystem::exists(map.bestand("fout.kvu")));
    EXPECT_FALSE(weg.Resultaten().Statisch2D);
    EXPECT_EQ(doc.model().VermenigvuldigingsfactorNietLineair, 1);
    EXPECT_FALSE(doc.model().BezwijkBerekeningNietLineair);
    EXPECT_FALSE(doc.sessie().InvoerGewijzigd);
    d->AnnulerenClick();
    QApplication::processEvents();
    shell.Wis();
  }
}

TEST_F(StartDialoog, BezwijklastVakjeSchakeltDeBovengrens) {
  doc.model() = Portaal2D().m;
  doc.model().GeometrischNietLineair2D = true;
  doc.model().VermenigvuldigingsfactorNietLineair = 1.5;
  doc.model().OndergrensVermenigvuldiger = 0.5;
  doc.model().BovengrensVermenigvuldiger = 3;
  StartBerekeningVenster* d = Open("vakje.kvu");
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(d, "MaskEdit1")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit3")->text().trimmed(), "1.500");
  kvtest::Kind<QLineEdit>(d, "MaskEdit3")->setText("1,7");
  kvtest::Kind<QAbstractButton>(d, "CheckBox2")->setChecked(true);
  EXPECT_TRUE(kvtest::Kind<QLineEdit>(d, "MaskEdit1")->isEnabled());
  EXPECT_TRUE(kvtest::Kind<QLabel>(d, "Label6")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label5")->text().toStdString(), T(3879));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit3")->text().trimmed(), "0.5000");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit1")->text().trimmed(), "3.0000");
  // Unticked: the load factor as it was typed, the upper limit off again.
  kvtest::Kind<QAbstractButton>(d, "CheckBox2")->setChecked(false);
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(d, "MaskEdit1")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label5")->text().toStdString(), T(3865));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit3")->text(), "1,7");
  d->AnnulerenClick();
}

TEST_F(StartDialoog, BezwijkzoekenVindtDeBezwijkfactorVanHetPortaal) {
  // The plastic portal of the engine's tests: H = 10 at beam level, V = 20 at mid-span,
  // Mp = 100. Kinematic theorem: sway 4Mp/(Hh) = 10, beam 4Mp/(V·L/2) = 6.67, combined
  // 6Mp/(Hh + V·L/2) = 6.0, the smallest: collapse at 6.0.
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Case"};
  b.m.PlastischeScharnierenBerekenen = true;
  b.m.AlleenPlastischeAansluitingen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(3, 4), n4 = b.Knoop(6, 4), n5 = b.Knoop(6, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Staaf(n4, n5, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n5);
  b.KnoopLast(1, n2, 10, 0, 0);
  b.KnoopLast(1, n3, 0, -20, 0);
  b.m.AantalKnoopBelastingen = {2, 0};
  b.m.StEig.PlastischeScharnieren2D.assign(b.m.AantalStaven, {100, 100, 1e9, 1e9, 1, 1});
  doc.model() = b.m;
  StartBerekeningVenster* d = Open("bezwijk.kvu");
  kvtest::Kind<QAbstractButton>(d, "CheckBox2")->setChecked(true);
  kvtest::Kind<QLineEdit>(d, "MaskEdit3")->setText("1");
  kvtest::Kind<QLineEdit>(d, "MaskEdit1")->setText("10");
  OK(d);
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_TRUE(weg.Resultaten().Statisch2D);
  ASSERT_TRUE(weg.Resultaten().Statisch2D->RekenModel);
  const double f = weg.Resultaten().Statisch2D->RekenModel->VermenigvuldigingsfactorNietLineair;
  EXPECT_LE(f, 6.0 + 1e-9);
  EXPECT_GT(f, 6.0 - 2e-4);
  // The report names the factor and the collapse.
  const std::string rapport = kvtest::LeesBestand(map.bestand("bezwijk.kvu"));
  EXPECT_NE(rapport.find(T(2460)), std::string::npos);
  EXPECT_NE(rapport.find(T(1770)), std::string::npos);
  EXPECT_TRUE(doc.model().BezwijkBerekeningNietLineair);
  EXPECT_EQ(doc.model().OndergrensVermenigvuldiger, 1);
  EXPECT_EQ(doc.model().BovengrensVermenigvuldiger, 10);
}

TEST_F(StartDialoog, EenEigenfrequentieBerekeningHeetZo) {
  // A natural-frequency run leaves natural frequencies in memory, no static result.
  MaakVoorbeeldEigentrillingen2D(doc.model(), instellingen(), doc.sessie());
  doc.sessie().BerekeningUitgevoerdStatisch = true;  // from an earlier static run
  StartBerekeningVenster* d = Open("eigen.kvu");
  OK(d);
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_TRUE(weg.Resultaten().Eigen);
  EXPECT_TRUE(doc.sessie().BerekeningUitgevoerdDynamisch);
  EXPECT_FALSE(doc.sessie().BerekeningUitgevoerdStatisch);
}

TEST_F(StartDialoog, GekoppeldeSchijfGeeftDeMeldingEnHetGekoppeldeModel) {
  // A portal 4 × 3 with an infill wall: the run couples the mesh to the frame in its copy.
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(4, 3), n4 = b.Knoop(0, 3);
  b.Staaf(n1, n4, 2e8, 0.005, 5e-5);
  b.Staaf(n4, n3, 2e8, 0.005, 5e-5);
  b.Staaf(n2, n3, 2e8, 0.005, 5e-5);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.KnoopLast(1, n4, 10, 0, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  Model& m = b.m;
  m.SchijvenBerekenen = true;
  m.AantalSchijven = 1;
  m.SchijfKnopen = {{5, {n1, n2, n3, n4, n1}}};
  m.SchijfGaten.resize(1);
  m.SchijfNetten.resize(1);
  m.SchijfNetFijnheid = {3};
  m.SchijfNetAanStaven = {true};
  m.SchijfEigenschappen = {{3e7, 0.2, 0.2, 0}};
  ASSERT_EQ(MeshSchijf(m, 1), 0);
  doc.model() = m;
  // With the geometry window open it is opened again on the calculation's model.
  std::shared_ptr<const Model> getoond;
  VensterDiensten diensten;
  diensten.OpenGeometrieMetKopie = [&](std::shared_ptr<const Model> g) { getoond = std::move(g); };
  shell.openVensters.insert("TForm43");
  OK(Open("wand.kvu", &diensten));
  ASSERT_TRUE(weg.Resultaten().Statisch2D);
  ASSERT_TRUE(getoond);
  EXPECT_GT(getoond->AantalSchijfKnopen, 0);
  EXPECT_EQ(doc.model().AantalSchijfKnopen, 0);  // the user's model is not coupled
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().soort, BoxSoort::Informatie);
  EXPECT_EQ(shell.Berichten().back().tekst, "Mesh na hernummering");
}

}  // namespace
}  // namespace startberekeningvenster_test
