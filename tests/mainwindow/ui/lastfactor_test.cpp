// The load factor of a non-linear run never reaches a linear one: a factor stored in a
// second-order file, or typed for a non-linear run, stays with that kind of calculation.
// Opened, started and confirmed through the main window as a user does, each result against
// its hand value.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "calculation/ui/document.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/berekeningstypevenster.h"
#include "mainwindow/ui/bestandkiezer.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/startberekeningopdracht.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"

namespace lastfactor_test {
namespace {

// IPE 300 in kN and m; the cantilever is 4 m long with 10 kN at its tip:
// reaction 10 kN, clamping moment 40 kNm, tip deflection PL³/(3EI) = 12.157 mm.
constexpr double E = 2.1e8, A = 5.381e-3, I = 8.356e-5, L = 4, P = 10;
constexpr double kDoorbuiging = P * L * L * L / (3 * E * I);

// Answers every file dialog with the next path of its list.
class LijstKiezer : public BestandKiezer {
 public:
  explicit LijstKiezer(std::deque<std::string>& paden) : paden_(paden) {}
  std::optional<Keuze> Openen(QWidget*, const std::string&, const std::string&, const std::string&, int) override {
    return Volgende();
  }
  std::optional<Keuze> Opslaan(QWidget*, const std::string&, const std::string&, const std::string&,
                               const std::string&, int) override {
    return Volgende();
  }

 private:
  std::optional<Keuze> Volgende() {
    if (paden_.empty()) return std::nullopt;
    const std::string p = paden_.front();
    paden_.pop_front();
    return Keuze{p, 1};
  }
  std::deque<std::string>& paden_;
};

// The plane cantilever along X, clamped at node 1, P down at node 2; second order with
// `factor` stored in the file when `tweedeOrde`.
void SchrijfConsole2D(const std::string& pad, bool tweedeOrde, double factor) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.Knoop(0, 0);
  b.Knoop(L, 0);
  b.Staaf(1, 2, E, A, I);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -P, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  b.m.GeometrischNietLineair2D = tweedeOrde;
  b.m.VermenigvuldigingsfactorNietLineair = factor;
  Instellingen in;
  OpnameShell s;
  ASSERT_TRUE(SchrijfInvoer2D(b.m, pad, true, in, s)) << pad;
}

// The same cantilever in space, P down (−Z) at the tip; Iy = Iz so either axis bends.
void SchrijfConsole3D(const std::string& pad, bool tweedeOrde, double factor) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, 8.1e7, A, 2e-7, I, I);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -P, 0, 0, 0});
  b.m.AantalKnoopBelastingen[0] = 1;
  b.m.GeometrischNietLineair3D = tweedeOrde;
  b.m.VermenigvuldigingsfactorNietLineair = factor;
  Instellingen in;
  OpnameShell s;
  ASSERT_TRUE(SchrijfInvoer3D(b.m, pad, true, in, s)) << pad;
}

// A pinned portal 4 m wide and 3 m high braced by one tension-only diagonal, 30 kN sideways
// at the top of the braced side: the horizontal reactions add up to −30 kN.
void SchrijfSchoorPortaal(const std::string& pad) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3), n3 = b.Knoop(4, 3), n4 = b.Knoop(4, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  const int schoor = b.Staaf(n1, n3, E, 1e-3, 1e-8);
  b.m.StEig.Draad[static_cast<std::size_t>(schoor - 1)].DraadVormigeStaaf = true;
  b.Scharnier(n1);
  b.Scharnier(n4);
  b.KnoopLast(1, n2, 30, 0, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  Instellingen in;
  OpnameShell s;
  ASSERT_TRUE(SchrijfInvoer2D(b.m, pad, true, in, s)) << pad;
}

class LastFactor : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
    shell.standaardAntwoord = BoxAntwoord::Ja;  // the model in memory may be replaced
    w = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    w->ZetBestandKiezer(std::make_unique<LijstKiezer>(paden));
    w->ZetUitvoerPresentator([](const std::string&) {});
    kvtest::StartIn2D(*w);
    w->show();
  }
  void TearDown() override {
    w->werkblad()->closeAllSubWindows();
    QApplication::processEvents();
    w.reset();
    SetSettingsFile("");
  }
  void Open(const std::string& pad) {
    paden = {pad};
    w->InlezenGegClick();
    ASSERT_EQ(w->document().sessie().Databestand, pad);
  }
  // F8 and the dialog's OK, with `factor` typed into a non-linear dialog's factor field.
  void Bereken(const char* factor = nullptr) {
    ASSERT_EQ(BerekeningStartenClick(*w), StartUitkomst::DialoogOpen) << ::testing::PrintToString(shell.Teksten());
    StartBerekeningVenster* d = OpenVenster<StartBerekeningVenster>();
    ASSERT_NE(d, nullptr);
    if (factor) kvtest::Kind<QLineEdit>(d, "MaskEdit3")->setText(factor);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
    QApplication::processEvents();
  }
  const Resultaten2D& R2() {
    const auto& r = w->document().Resultaten().Statisch2D;
    if (!r) throw std::runtime_error("no 2D result: " + ::testing::PrintToString(shell.Teksten()));
    return *r;
  }
  // The cantilever's tip deflection, reaction and clamping moment against the hand values.
  void ExpectConsole2D() {
    const Resultaten2D& r = R2();
    EXPECT_NEAR(r.Verplaatsing(0, 2)[1], -kDoorbuiging, 1e-4 * kDoorbuiging);
    EXPECT_NEAR(r.OplegReactie(0, 1)[1], P, 1e-9 * P);
    EXPECT_NEAR(std::fabs(r.OplegReactie(0, 1)[2]), P * L, 1e-9 * P * L);
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::deque<std::string> paden;
  std::unique_ptr<HoofdVenster> w;
};

TEST_F(LastFactor, EenLineaireBerekeningNaEenTweedeOrdeBestandMetFactorTwee) {
  SchrijfConsole2D(map.bestand("tweedeorde.kvi"), true, 2.0);
  SchrijfConsole2D(map.bestand("cant.kvi"), false, 1.0);
  Open(map.bestand("tweedeorde.kvi"));
  ASSERT_EQ(w->document().model().VermenigvuldigingsfactorNietLineair, 2.0);
  Open(map.bestand("cant.kvi"));
  EXPECT_EQ(w->document().model().VermenigvuldigingsfactorNietLineair, 1.0);
  Bereken();
  ExpectConsole2D();
  // The report says no factor, and its reactions are those of the echoed 10 kN.
  const std::string rapport = kvtest::LeesBestand(w->document().sessie().UitvoerFile);
  EXPECT_EQ(rapport.find(TResourceLocalizer::Tekst(20000, 2460)), std::string::npos);
}

TEST_F(LastFactor, GetypteFactorBlijftBijDeNietLineaireBerekening) {
  SchrijfConsole2D(map.bestand("tweedeorde.kvi"), true, 1.0);
  SchrijfConsole2D(map.bestand("cant.kvi"), false, 1.0);
  Open(map.bestand("tweedeorde.kvi"));
  Bereken("2");
  // The second-order run itself takes the typed factor: no axial force, so exactly twice.
  EXPECT_NEAR(R2().OplegReactie(0, 1)[1], 2 * P, 1e-6 * P);
  w->Nieuwprobleem1Click();
  Open(map.bestand("cant.kvi"));
  Bereken();
  ExpectConsole2D();
}

TEST_F(LastFactor, TrekstavenAlleenNemenDeLastenZoalsIngevoerd) {
  SchrijfConsole2D(map.bestand("tweedeorde.kvi"), true, 2.0);
  SchrijfSchoorPortaal(map.bestand("schoor.kvi"));
  Open(map.bestand("tweedeorde.kvi"));
  Open(map.bestand("schoor.kvi"));
  // A model left with a factor by hand (an older program's file, a window) changes nothing.
  w->document().model().VermenigvuldigingsfactorNietLineair = 2.0;
  Bereken();
  const Resultaten2D& r = R2();
  EXPECT_NEAR(r.OplegReactie(0, 1)[0] + r.OplegReactie(0, 4)[0], -30, 1e-6);
  EXPECT_NEAR(r.OplegReactie(0, 1)[1] + r.OplegReactie(0, 4)[1], 0, 1e-6);
  EXPECT_EQ(w->document().model().VermenigvuldigingsfactorNietLineair, 1.0);
}

TEST_F(LastFactor, StatischGekozenIn3DNaEenTweedeOrdeBestand) {
  SchrijfConsole3D(map.bestand("tweedeorde.k3i"), true, 2.0);
  Open(map.bestand("tweedeorde.k3i"));
  ASSERT_EQ(w->document().model().VermenigvuldigingsfactorNietLineair, 2.0);
  // Static in the calculation-kind window.
  w->Actie("Typeberekening1")->trigger();
  QApplication::processEvents();
  BerekeningsTypeVenster* t = OpenVenster<BerekeningsTypeVenster>();
  ASSERT_NE(t, nullptr);
  QTest::mouseClick(t->Groep1->button(0), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(t, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_FALSE(w->document().model().GeometrischNietLineair3D);
  Bereken();
  const auto& r = w->document().Resultaten().Statisch3D;
  ASSERT_TRUE(r) << ::testing::PrintToString(shell.Teksten());
  EXPECT_NEAR(r->Verplaatsing(0, 2)[2], -kDoorbuiging, 1e-4 * kDoorbuiging);
  EXPECT_NEAR(r->OplegReactie(0, 1)[2], P, 1e-9 * P);
}

TEST_F(LastFactor, EenLineaireBerekeningVanEen3DModelMetAchtergeblevenFactor) {
  SchrijfConsole3D(map.bestand("console.k3i"), false, 1.0);
  Open(map.bestand("console.k3i"));
  w->document().model().VermenigvuldigingsfactorNietLineair = 2.0;
  Bereken();
  const auto& r = w->document().Resultaten().Statisch3D;
  ASSERT_TRUE(r) << ::testing::PrintToString(shell.Teksten());
  EXPECT_NEAR(r->Verplaatsing(0, 2)[2], -kDoorbuiging, 1e-4 * kDoorbuiging);
}

}  // namespace
}  // namespace lastfactor_test
