// The seven bar-load tables as a user meets them: one load of every kind typed into its
// table, calculated and reported, with the support reactions of a beam on two pins from
// statics; the kinds' own refusals at OK in a case not on screen; the order of bar numbers
// at opening that Cancel does not leave behind; the projection conversion; the temperature
// table that holds a load per bar at most, speaks Fahrenheit in imperial units and gives
// every case back on Cancel.

#include <QApplication>
#include <QCheckBox>
#include <QTabBar>

#include "calculation/berekeningsweg.h"
#include "calculation/ui/document.h"
#include "core/instellingen.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingkiezer2d.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "loads2d/ui/willekeurigebelastingvenster2d.h"
#include "solver2d/berekening2d.h"
#include "support/kind.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::T;

class StaafBelastingTabellen : public kvtest::LastVensterTest {
 protected:
  void TearDown() override {
    if (OpenVenster<StaafBelastingKiezer2D>()) {
      for (int k = 1; k <= 7; ++k)
        if (auto* e = OpenVenster<StaafBelastingKiezer2D>()->Editor(k)) {
          e->EmergencyClose = false;
          e->close();
        }
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      delete OpenVenster<StaafBelastingKiezer2D>();
    }
    LastVensterTest::TearDown();
  }
  StaafBelastingKiezer2D* Kiezer() {
    auto* w = new StaafBelastingKiezer2D(doc, diensten, shell, nullptr);
    w->show();
    return w;
  }
  static StaafBelastingVenster* Lijst(StaafBelastingKiezer2D* k, int soort) {
    return qobject_cast<StaafBelastingVenster*>(k->Editor(soort));
  }
};

// A beam of L = 4 from node 1 to node 2, pinned at both ends, and one base case per kind.
constexpr double L = 4, E = 2e8, A = 0.01, I = 1e-4;

Model Ligger() {
  kvtest::ModelBouwer2D b(7);
  b.m.StatischeBerekening = true;
  b.Knoop(0, 0);
  b.Knoop(L, 0);
  b.Staaf(1, 2, E, A, I);
  b.Scharnier(1);
  b.Scharnier(2);
  b.m.BasisBelastingTeksten = {"", "Q", "B", "D", "P", "M", "T", "W"};
  b.m.Eenheden = {1, 1};
  return b.m;
}

TEST_F(StaafBelastingTabellen, ElkeSoortIngevoerdBerekendEnGerapporteerd) {
  doc.model() = Ligger();
  QPointer<StaafBelastingKiezer2D> k = Kiezer();
  // Each kind in its own case: the chooser's tab first, then the table, typed, OK.
  struct Invoer {
    int soort;
    std::vector<std::pair<int, const char*>> cellen;  // column after the bar, text
  };
  const Invoer invoer[] = {
      {1, {{0, "-6"}, {1, "-12"}, {2, "90"}}},                   // trapezoid 6 → 12 down
      {2, {{0, "0.5"}, {1, "-10"}, {2, "2.5"}, {3, "-10"}, {4, "90"}}},  // block 0.5..2.5
      {3, {{0, "1"}, {1, "-8"}, {2, "90"}}},                     // triangle, top at 1
      {4, {{0, "1"}, {1, "-30"}, {2, "90"}}},                    // point load at 1
      {5, {{0, "1"}, {1, "8"}}},                                 // couple at 1
      {6, {{0, "20"}, {2, "1.2"}}},                              // 20 degrees, α 1.2E-5
  };
  for (const auto& in : invoer) {
    SCOPED_TRACE(in.soort);
    k->Gevallen->TabSet1->setCurrentIndex(in.soort - 1);
    k->OpenSoort(in.soort);
    QPointer<StaafBelastingVenster> t = Lijst(k, in.soort);
    ASSERT_FALSE(t.isNull());
    TypCel(Grid(t), t->KolomStaaf(), 2, "1");
    for (const auto& [i, tekst] : in.cellen) TypCel(Grid(t), t->KolomWaarde(i), 2, tekst);
    Klik(t, "BitBtn1");
    EXPECT_TRUE(t.isNull());
  }
  // The arbitrary load: 0 at node 1, 12 down from 1 to 4.
  k->Gevallen->TabSet1->setCurrentIndex(6);
  k->OpenSoort(7);
  QPointer<WillekeurigeBelastingVenster2D> w = qobject_cast<WillekeurigeBelastingVenster2D*>(k->Editor(7));
  ASSERT_FALSE(w.isNull());
  TypCel(Grid(w), WillekeurigeBelastingVenster2D::KolomGlobaal, 2, "Y");
  TypCel(Grid(w), WillekeurigeBelastingVenster2D::KolomHoek, 2, "90");
  TypCel(Grid(w), WillekeurigeBelastingVenster2D::KolomPlaats(2), 2, "1");
  TypCel(Grid(w), WillekeurigeBelastingVenster2D::KolomWaarde(2), 2, "-12");
  TypCel(Grid(w), WillekeurigeBelastingVenster2D::KolomPlaats(3), 2, "4");
  TypCel(Grid(w), WillekeurigeBelastingVenster2D::KolomWaarde(3), 2, "-12");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(k->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shell.Berichten().empty());

  // Calculated and reported.
  Instellingen plat;
  plat.RTFUitvoer = false;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("ligger.kvu");
  const auto u = Berekeningsweg().VoerUit(doc.model(), o, plat, shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  const Resultaten2D& r = *u.Resultaten.Statisch2D;
  // Vertical reactions of a beam on two pins from statics: R2 = Σ F·x / L, R1 = ΣF − R2.
  struct Verwacht {
    const char* naam;
    double R1, R2, H1;
  };
  const Verwacht verwacht[] = {
      {"trapezium", L * (2 * 6 + 12) / 6.0, L * (6 + 2 * 12) / 6.0, 0},  // 16, 20
      {"blok", 20 - 20 * 1.5 / L, 20 * 1.5 / L, 0},                      // 20 at 1.5
      {"driehoek", 16 - 16 * (L + 1) / 3 / L, 16 * (L + 1) / 3 / L, 0},  // 8·4/2 at (L + a)/3
      {"punt", 30 - 30 * 1 / L, 30 * 1 / L, 0},
      {"moment", 8 / L, -8 / L, 0},                                       // couple 8 anticlockwise
      {"temperatuur", 0, 0, E * A * 1.2e-5 * 20},                        // EAαΔT = 480
      {"willekeurig", 42 - 94 / L, 94 / L, 0},  // 6 at 2/3 and 36 at 2.5: 42, moment 94
  };
  for (int g = 0; g < 7; ++g) {
    SCOPED_TRACE(verwacht[g].naam);
    const auto r1 = r.OplegReactie(g, 1), r2 = r.OplegReactie(g, 2);
    EXPECT_NEAR(r1[1], verwacht[g].R1, 1e-9 * 50);
    EXPECT_NEAR(r2[1], verwacht[g].R2, 1e-9 * 50);
    EXPECT_NEAR(r1[0], verwacht[g].H1, 1e-9 * 500);
    EXPECT_NEAR(r2[0], -verwacht[g].H1, 1e-9 * 500);
  }
  // The echo of every kind is in the report, the arbitrary loads' too.
  const std::string rapport = kvtest::LeesBestand(o.UitvoerFile);
  for (int kop : {2826, 2828, 2832, 2822, 2830, 2838, 2834}) {
    SCOPED_TRACE(kop);
    EXPECT_NE(rapport.find(T(kop)), std::string::npos);
  }
}

TEST_F(StaafBelastingTabellen, EigenRegelsWeigerenOokInEenAnderGeval) {
  auto b = kvtest::TienStaven(2);
  doc.model() = b.m;
  MaakStaafBelastingLijst(StaafLastSoort2D::Blok)->ZetAantal(doc.model(), 2, 1);
  auto& blok = doc.model().StaafBlokBelastingen[1];
  blok.BBSN[0] = 3, blok.B1[0] = 0.5, blok.B2[0] = 0.5, blok.F1[0] = blok.F2[0] = 1;
  QPointer<StaafBelastingKiezer2D> k = Kiezer();
  k->OpenSoort(2);
  QPointer<StaafBelastingVenster> t = Lijst(k, 2);
  Klik(t, "BitBtn1");
  ASSERT_FALSE(t.isNull());
  EXPECT_TRUE(Gemeld("Base load case 2: At beam 3', position no. 1, the distance to the END of the BLOCK load is "
                     "smaller or equal to the BEGIN of the BLOCK load BEGIN=    0.500 [m] END=    0.500 [m]"));
  // The chooser's close stays at that table; fixed, both close.
  EXPECT_FALSE(k->SluitenClick());
  k->Gevallen->TabSet1->setCurrentIndex(1);
  TypCel(Grid(t), t->KolomWaarde(2), 2, "0.75");
  EXPECT_TRUE(k->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.isNull());
  EXPECT_EQ(doc.model().StaafBlokBelastingen[1].B2[0], 0.75);
}

TEST_F(StaafBelastingTabellen, OpStaafnummerBijOpenenNaAnnulerenZoalsHetWas) {
  auto b = kvtest::TienStaven(2);
  for (int s : {3, 1, 2}) b.Punt(1, s, 0.5, -s);
  doc.model() = b.m;
  const TStaafPuntBelasting voor = doc.model().StaafPuntBelastingen[0];
  QPointer<StaafBelastingKiezer2D> k = Kiezer();
  for (bool annuleren : {true, false}) {
    SCOPED_TRACE(annuleren);
    k->OpenSoort(4);
    QPointer<StaafBelastingVenster> t = Lijst(k, 4);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Grid(t)->Cel(t->KolomStaaf(), p + 1), "     " + std::to_string(p));
    EXPECT_EQ(Grid(t)->Cel(t->KolomWaarde(1), 2), "-1.0000E+00");  // the force went with its bar
    if (annuleren) {
      shell.Antwoord(BoxAntwoord::Ja);
      Klik(t, "BitBtn2");
    } else {
      shell.Antwoord(BoxAntwoord::Ja);  // the emergency close
      t->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(t.isNull());
    EXPECT_EQ(doc.model().StaafPuntBelastingen[0].FFSN, voor.FFSN);  // 3, 1, 2
    EXPECT_EQ(doc.model().StaafPuntBelastingen[0].FF, voor.FF);
  }
}

TEST_F(StaafBelastingTabellen, ConversieVanProjectieEnTerug) {
  kvtest::ModelBouwer2D b(1);
  b.Knoop(0, 0);
  b.Knoop(4, 3);
  b.Staaf(1, 2, E, A, I);
  b.m.BasisBelastingTeksten = {"", "G1"};
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QPointer<StaafBelastingKiezer2D> k = Kiezer();
  k->OpenSoort(1);
  QPointer<StaafBelastingVenster> t = Lijst(k, 1);
  StringGrid* g = Grid(t);
  TypCel(g, t->KolomStaaf(), 2, "1");
  TypCel(g, t->KolomWaarde(0), 2, "2");
  TypCel(g, t->KolomWaarde(1), 2, "2");
  TypCel(g, t->KolomWaarde(2), 2, "30");
  TypCel(g, t->KolomGlobaal(), 2, "N");
  const auto& q = doc.model().StaafVerdeeldeBelastingen[0];
  // Without the option the cells do nothing.
  t->ConversieKnop(1, true);
  EXPECT_EQ(q.Q1[0], 2.0);
  kvtest::Kind<QCheckBox>(t, "CheckBox1")->setChecked(true);
  t->ConversieKnop(1, true);  // per length of horizontal projection: × cos = 0.8, vertical
  EXPECT_NEAR(q.Q1[0], 1.6, 1e-15);
  EXPECT_NEAR(q.Q2[0], 1.6, 1e-15);
  EXPECT_EQ(q.HQ[0], 90.0);
  EXPECT_TRUE(q.HQGlobaal[0]);
  EXPECT_EQ(g->Cel(t->KolomHorizontaal(), 2), "  [X]");
  t->ConversieKnop(1, false);  // the other button converts from what was typed: × sin = 0.6
  EXPECT_NEAR(q.Q1[0], 1.2, 1e-15);
  EXPECT_EQ(q.HQ[0], 0.0);
  EXPECT_EQ(g->Cel(t->KolomHorizontaal(), 2), "  [ ]");
  t->ConversieKnop(1, false);  // up again: what was typed
  EXPECT_EQ(q.Q1[0], 2.0);
  EXPECT_EQ(q.HQ[0], 30.0);
  EXPECT_FALSE(q.HQGlobaal[0]);
  EXPECT_EQ(g->Cel(t->KolomGlobaal(), 2), T(490));
}

TEST_F(StaafBelastingTabellen, TemperatuurEenPerStaafEnGradenVanHetStelsel) {
  auto b = kvtest::TienStaven(2);
  b.Temperatuur(2, 4, 15, 0, 1.2);
  b.m.Eenheden = {0, 2};  // lb, ft
  doc.model() = b.m;
  QPointer<StaafBelastingKiezer2D> k = Kiezer();
  k->OpenSoort(6);
  QPointer<StaafBelastingVenster> t = Lijst(k, 6);
  StringGrid* g = Grid(t);
  EXPECT_EQ(g->Cel(t->KolomWaarde(0), 1), "  [°F]");
  EXPECT_EQ(g->Cel(t->KolomWaarde(1), 1), "  [°F/ft]");
  EXPECT_EQ(g->Cel(t->KolomWaarde(2), 1), "[1/°F]*1E-5");
  Aantal(t, "20");
  EXPECT_TRUE(Gemeld("Input not more than  10 TEMPERATURE beam loads."));
  EXPECT_EQ(doc.model().AantalTemperatuurBelastingen[0], 10);
  // A new load holds the coefficient 1E-5 per degree.
  EXPECT_EQ(g->Cel(t->KolomWaarde(2), 11), " 1.0000E+00");
  shell.Wis();
  Klik(t, "SpinButton1Up");
  EXPECT_TRUE(Gemeld("Input not more than  10 TEMPERATURE beam loads."));
  EXPECT_EQ(doc.model().AantalTemperatuurBelastingen[0], 10);
  // Cancel after changes in both cases asks, and gives both back.
  k->Gevallen->TabSet1->setCurrentIndex(1);
  TypCel(g, t->KolomWaarde(0), 2, "40");
  EXPECT_EQ(doc.model().TemperatuurBelastingen2D.TempBelGrootte[1][0][0], 40.0);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  EXPECT_TRUE(t.isNull());
  EXPECT_EQ(doc.model().AantalTemperatuurBelastingen[0], 0);
  EXPECT_EQ(doc.model().TemperatuurBelastingen2D.TempBelGrootte[1][0][0], 15.0);
}

}  // namespace
