// The design optimisation: the choice rules of one bar (a table of the rules), the sizing
// of a simply supported IPE beam against σ = M/W ≤ f (hand values from the IPE table) in
// 2D and in 3D, a tie sized on its area, a statically indeterminate portal that needs
// recalculation passes, the pass limit, the user's stop between passes, and the report
// sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "calculation/berekeningsweg.h"
#include "calculation/ontwerpkeuze.h"
#include "calculation/ontwerpoptie2d.h"
#include "calculation/ontwerpoptie3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "report/aangepastestaven.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/puntlasttussenpunten.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

// A namespace of its own: the test program compiles several test files as one.
namespace ontwerpoptie_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// ---- The choice rules ----------------------------------------------------------------------

/// A list of five sections with values 10, 20, 30, 40, 50; section 4 inactive.
OntwerpLijst Lijst() {
  OntwerpLijst l;
  l.Aantal = 5;
  l.Waarde = {0, 10, 20, 30, 40, 50};
  l.Actief = {false, true, true, true, false, true};
  l.Grootste = 50, l.Kleinste = 10;
  return l;
}

TEST(OntwerpKeuze, RegelsVanDeKeuze) {
  struct Geval {
    const char* naam;
    double U, huidig;
    bool ookKleiner, herberekening, versterkt;
    int verzwakkingen, verwacht;
  };
  const Geval gevallen[] = {
      {"precies1", 1.0, 20, true, false, false, 0, 0},
      {"netBoven1", 1.0001, 20, true, false, false, 0, 3},
      {"inactiefOvergeslagen", 1.2, 30, true, false, false, 0, 5},
      {"sterksteBlijft", 1.5, 50, true, false, false, 0, 0},
      {"precies098", 0.98, 30, true, false, false, 0, 0},
      {"netOnder098", 0.9799, 30, true, false, false, 0, 2},
      {"zwakkerNietToegestaan", 0.5, 30, false, false, false, 0, 0},
      {"inactiefNietZwakker", 0.5, 50, true, false, false, 0, 3},
      {"zwaksteBlijft", 0.1, 10, true, false, false, 0, 0},
      {"versterktNooitZwakker", 0.5, 30, true, true, true, 0, 0},
      {"grensBereikt", 0.5, 30, true, true, false, 7, 0},
      {"onderGrens", 0.5, 30, true, true, false, 6, 2},
      {"zonderHerberekeningGeenGrens", 0.5, 30, true, false, false, 99, 2},
      {"tussenWaarden", 2.0, 25, true, false, false, 0, 3},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    StaafKeuzeStaat staat;
    staat.Versterkt = g.versterkt;
    staat.Verzwakkingen = g.verzwakkingen;
    const KeuzeRegels regels{g.ookKleiner, g.herberekening, 7};
    const SectieKeuze k = KiesSectie(g.U, Lijst(), g.huidig, regels, staat);
    EXPECT_EQ(k.Sectie, g.verwacht);
    if (g.U > 1) {
      EXPECT_TRUE(staat.Versterkt);
    }
  }
}

TEST(OntwerpKeuze, GelijkeWaardenEersteWintEnLegeLijst) {
  OntwerpLijst l;
  l.Aantal = 3;
  l.Waarde = {0, 30, 20, 20};
  l.Actief = {false, true, true, true};
  StaafKeuzeStaat s;
  EXPECT_EQ(KiesSectie(1.5, l, 10, {}, s).Sectie, 2);
  StaafKeuzeStaat z;
  EXPECT_EQ(KiesSectie(0.2, l, 25, {true, false, 0}, z).Sectie, 2);
  l.Actief = {false, false, false, false};
  StaafKeuzeStaat leeg;
  EXPECT_EQ(KiesSectie(1.5, l, 10, {true, false, 0}, leeg).Sectie, 0);
  EXPECT_EQ(KiesSectie(0.1, l, 10, {true, false, 0}, leeg).Sectie, 0);
}

TEST(OntwerpKeuze, VerzwakkingsGrens) {
  EXPECT_EQ(VerzwakkingsGrens(10, 100), 15);
  EXPECT_EQ(VerzwakkingsGrens(10, 5), 10);
  EXPECT_EQ(VerzwakkingsGrens(10, 12), 12);
  EXPECT_EQ(VerzwakkingsGrens(3, 100), 4);  // 4.5 to the even neighbour
  EXPECT_EQ(VerzwakkingsGrens(5, 100), 8);  // 7.5 to the even neighbour
}

TEST(OntwerpKeuze, LijstVlaggen) {
  const OntwerpLijst l = Lijst();
  std::vector<bool> kleinste, grootste;
  ZetLijstVlaggen({5, true}, l, 2, kleinste, grootste);
  EXPECT_TRUE(grootste[2]);
  ZetLijstVlaggen({1, false}, l, 2, kleinste, grootste);
  EXPECT_TRUE(kleinste[2]);
  EXPECT_FALSE(grootste[2]);
  ZetLijstVlaggen({3, true}, l, 2, kleinste, grootste);
  EXPECT_FALSE(grootste[2]);
  EXPECT_TRUE(kleinste[2]);  // only a strongest section clears the weakest flag
}

// ---- IPE sections (the IPE table of data/sections) ------------------------------------------

struct Ipe {
  const char* naam;
  double A, Iy, Iz, It, Wy, Wz, Iw;  // cm², cm⁴, cm⁴, cm⁴, cm³, cm³, dm⁶
};
constexpr Ipe kIpe[] = {
    {"IPE 160", 20.09, 869.3, 68.31, 3.6, 108.7, 16.66, 0.00396},
    {"IPE 180", 23.95, 1317, 100.9, 4.79, 146.3, 22.16, 0.00743},
    {"IPE 200", 28.48, 1943, 142.4, 6.98, 194.3, 28.47, 0.01299},
    {"IPE 220", 33.37, 2772, 204.9, 9.07, 252, 37.25, 0.02267},
    {"IPE 240", 39.12, 3892, 283.6, 12.88, 324.3, 47.27, 0.03739},
    {"IPE 270", 45.95, 5790, 419.9, 15.94, 428.9, 62.2, 0.07058},
    {"IPE 300", 53.81, 8356, 603.8, 20.12, 557.1, 80.5, 0.1259},
    {"IPE 330", 62.61, 11770, 788.1, 28.15, 713.1, 98.52, 0.1991},
    {"IPE 360", 72.73, 16270, 1043, 37.32, 903.6, 122.8, 0.3136},
    {"IPE 400", 84.46, 23130, 1318, 51.08, 1156, 146.4, 0.49},
};
constexpr int kIpe200 = 2, kIpe270 = 5, kIpe400 = 9;

/// The design list of IPE `van`..`tot` (indexes into kIpe) in metres.
void ZetOntwerpLijst(Model& m, int van, int tot) {
  TOntwerpOptie& o = m.OntwerpOptie;
  o.Ingeschakeld = true;
  o.Aantal = tot - van + 1;
  o.Beschrijving.assign(o.Aantal + 1, "");
  o.Eigenschappen2D.assign(o.Aantal + 1, {});
  o.Eigenschappen3D.assign(o.Aantal + 1, {});
  o.Actief.assign(o.Aantal + 1, true);
  for (int e = 1; e <= o.Aantal; ++e) {
    const Ipe& p = kIpe[van + e - 1];
    o.Beschrijving[e] = p.naam;
    o.Eigenschappen2D[e] = {p.A * 1e-4, p.Iy * 1e-8, p.Wy * 1e-6, p.Wy * 1e-6, 1.12, p.Iz * 1e-8};
    o.Eigenschappen3D[e] = {p.A * 1e-4, p.It * 1e-8, p.Iw * 1e-6, p.Iy * 1e-8, p.Iz * 1e-8, p.Wy * 1e-6,
                            p.Wy * 1e-6, p.Wz * 1e-6, p.Wz * 1e-6, p.It / 1.0 * 1e-6, 1.14, 1.5};
  }
}

/// Gives 2D bar b the IPE section i with the allowable stresses ±235 N/mm².
void ZetIpe2D(Model& m, int b, int i) {
  const Ipe& p = kIpe[i];
  auto& se = m.StEig.SE[b - 1];
  se[1] = p.A * 1e-4, se[2] = p.Iy * 1e-8, se[4] = se[5] = p.Wy * 1e-6;
  se[8] = 235, se[9] = -235;
  m.StEig.STAAFTYPE.resize(m.AantalStaven + 1);
  m.StEig.STAAFTYPE[b - 1] = p.naam;
}

void MarkeerAlleStaven(Model& m) { m.StEig.AanTePassenBijOntwerpoptie.assign(m.AantalStaven + 1, true); }

// A simply supported beam, 6 m, q = 20 kN/m in kN and m, no self weight: M = qL²/8 =
// 90 kN·m, W ≥ 90e6 N·mm / 235 N/mm² = 383 cm³: IPE 270 (428.9 cm³; IPE 240 has 324.3).
// `aantal` such beams side by side, 2 m apart, bar k the k-th.
Model Ligger2D(int ipe, int aantal = 1) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  for (int s = 1; s <= aantal; ++s) {
    b.Knoop(0, 2 * (s - 1));
    b.Knoop(6, 2 * (s - 1));
    b.Staaf(2 * s - 1, 2 * s, 2.1e8, 1, 1);
    b.Oplegging(2 * s - 1, 0, 0, VrijeWaarde);
    b.Oplegging(2 * s, VrijeWaarde, 0, VrijeWaarde);
    b.Verdeeld(1, s, 20, 20);
  }
  for (int s = 1; s <= aantal; ++s) ZetIpe2D(b.m, s, ipe);
  ZetOntwerpLijst(b.m, kIpe200, kIpe400);
  MarkeerAlleStaven(b.m);
  return b.m;
}

struct Run2D {
  Model m;
  Resultaten2D r;
};

Run2D Bereken2D(Model m, Shell& shell) {
  Run2D run{std::move(m), {}};
  RekenOpties o;
  o.Form42Tonen = false;
  EXPECT_TRUE(BerekenConstructie2D(run.m, o, shell, run.r));
  return run;
}

TEST(OntwerpOptie2D, LiggerKrijgtIpe270VanOnderEnVanBoven) {
  struct Geval {
    const char* naam;
    int start;
    bool ookKleiner, herberekening;
    const char* verwacht;
    bool gewijzigd;
  };
  const Geval gevallen[] = {
      {"vanOnder", kIpe200, false, false, "IPE 270", true},
      {"vanOnderHerberekend", kIpe200, false, true, "IPE 270", true},
      {"vanBoven", kIpe400, true, false, "IPE 270", true},
      {"vanBovenHerberekend", kIpe400, true, true, "IPE 270", true},
      {"bovenZonderKleiner", kIpe400, false, true, "IPE 400", false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameShell shell;
    Run2D run = Bereken2D(Ligger2D(g.start), shell);
    run.m.OntwerpOptie.OokKleiner = g.ookKleiner;
    RekenOpties o;
    o.Form42Tonen = false;
    const OntwerpKader k{o, shell};
    const OntwerpUitkomst2D u =
        g.herberekening ? OptimaliseerStaven2D(run.m, run.r, k) : AanpassenStaven2D(run.m, run.r, k);
    ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
    EXPECT_EQ(run.m.StEig.STAAFTYPE[0], g.verwacht);
    EXPECT_EQ(u.Verslag.Gewijzigd, g.gewijzigd);
    EXPECT_EQ(run.m.StEig.Aangepast[0], g.gewijzigd);
    EXPECT_EQ(u.Laatste != nullptr, g.gewijzigd);
    if (g.gewijzigd) {
      ExpectRel(SE(run.m, 1, SE2D::WBoven), 428.9e-6, 1e-12);
      ExpectRel(SE(run.m, 1, SE2D::A), 45.95e-4, 1e-12);
      ExpectRel(SE(run.m, 1, SE2D::WpWe), 1.12, 1e-12);  // the whole section, also its ratio
      ExpectRel(run.m.KnikEnKip2D.TraagheidsMomentUitvlak[0], 419.9e-8, 1e-12);
      // σ = M/W with M = 90 kN·m.
      ExpectRel(*MaxUnityCheckAlleGevallen2D(run.m, *u.Laatste, 1).U, 90e6 / (428.9e3 * 235), 1e-4);
    }
    // A determinate beam: the first recalculation changes nothing, the second pass ends.
    if (g.herberekening) {
      EXPECT_EQ(u.Verslag.Passen, g.gewijzigd ? 2 : 1);
    }
    EXPECT_TRUE(shell.Berichten().empty());
  }
}

// The design chooses on the largest unity check of the bar, that under a point load
// between two division points (support/puntlasttussenpunten.h), by hand: elastic M/(W·f),
// Eurocode 3 M/M_N,Rd under the tension of 400 kN with its code of the combined rule.
TEST(OntwerpOptie2D, GrootsteUnityOnderPuntlastTussenDelingspunten) {
  using P = kvtest::PuntlastTussenPunten;
  struct Geval {
    const char* naam;
    bool ec3;
    double N, unity;
    int code;
  };
  const Geval gevallen[] = {{"elastisch", false, 0, P::Sigma(P::M()) / P::fy, 3},
                            {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400), 7}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameShell shell;
    const Run2D run = Bereken2D(kvtest::PuntlastTussenPunten2D(g.ec3, g.N).m, shell);
    const StaafUnity u = MaxUnityCheckAlleGevallen2D(run.m, run.r, 1);
    ASSERT_TRUE(u.U);
    ExpectRel(*u.U, g.unity, 1e-9);
    EXPECT_EQ(u.Code, g.code);
  }
}

TEST(OntwerpOptie2D, InactieveSectieNooitGekozenEnStaafZonderMarkeringBlijft) {
  OpnameShell shell;
  Run2D run = Bereken2D(Ligger2D(kIpe200), shell);
  run.m.OntwerpOptie.Actief[4] = false;  // IPE 270 (sections IPE 200.. are 1..)
  RekenOpties o;
  o.Form42Tonen = false;
  const OntwerpKader k{o, shell};
  AanpassenStaven2D(run.m, run.r, k);
  EXPECT_EQ(run.m.StEig.STAAFTYPE[0], "IPE 300");

  Run2D niet = Bereken2D(Ligger2D(kIpe200), shell);
  niet.m.StEig.AanTePassenBijOntwerpoptie.assign(2, false);
  const OntwerpUitkomst2D u = AanpassenStaven2D(niet.m, niet.r, k);
  EXPECT_FALSE(u.Verslag.Gewijzigd);
  EXPECT_EQ(niet.m.StEig.STAAFTYPE[0], "IPE 200");
}

TEST(OntwerpOptie2D, SterksteSectieTeZwakBlijftMetNoot) {
  OpnameShell shell;
  Model m = Ligger2D(kIpe200);
  m.StaafVerdeeldeBelastingen[0].Q1[0] *= 5;  // M = 450 kN·m: more than IPE 400 carries
  m.StaafVerdeeldeBelastingen[0].Q2[0] *= 5;
  Run2D run = Bereken2D(m, shell);
  RekenOpties o;
  o.Form42Tonen = false;
  const OntwerpUitkomst2D u = OptimaliseerStaven2D(run.m, run.r, {o, shell});
  ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  EXPECT_EQ(run.m.StEig.STAAFTYPE[0], "IPE 400");
  EXPECT_TRUE(run.m.OntwerpOptie.GrootsteProfiel[1]);
  EXPECT_GT(*MaxUnityCheckAlleGevallen2D(run.m, *u.Laatste, 1).U, 1.0);
  Instellingen in;
  in.RTFUitvoer = false;
  const std::string tekst = AangepasteStaven2DTekst(run.m, in, u.Verslag);
  EXPECT_NE(tekst.find(T(2487)), std::string::npos);
}

// A fixed-base portal, columns 4 m, beam 8 m, q = 30 kN/m on the beam and 20 kN sideways
// at the top: the moments follow the stiffnesses, so every new section changes them. The
// list steps by 3 % in W (A and I growing with W as in the IPE range), so that a changed
// moment moves a bar to another section. All bars start at the strongest section and may
// become weaker.
Model Portaal() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.SpanningsBerekening2D = true;
  b.Knoop(0, 0);
  b.Knoop(0, 4);
  b.Knoop(8, 4);
  b.Knoop(8, 0);
  for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}}) b.Staaf(i, j, 2.1e8, 1, 1);
  b.Inklemming(1);
  b.Inklemming(4);
  b.Verdeeld(1, 2, 30, 30);
  b.KnoopLast(1, 2, 20, 0, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  TOntwerpOptie& o = b.m.OntwerpOptie;
  o.Ingeschakeld = true;
  o.OokKleiner = true;
  o.Aantal = 80;
  o.Beschrijving.assign(81, "");
  o.Eigenschappen2D.assign(81, {});
  o.Actief.assign(81, true);
  for (int e = 1; e <= 80; ++e) {
    const double f = std::pow(1.03, e - 1), W = 100e-6 * f;
    o.Beschrijving[e] = "S" + std::to_string(e);
    o.Eigenschappen2D[e] = {14e-4 * std::pow(f, 0.6), 1000e-8 * std::pow(f, 1.4), W, W, 1.12, 100e-8 * f};
  }
  for (int s = 1; s <= 3; ++s) {
    auto& se = b.m.StEig.SE[s - 1];
    se[1] = o.Eigenschappen2D[80][0], se[2] = o.Eigenschappen2D[80][1], se[4] = se[5] = o.Eigenschappen2D[80][2];
    se[8] = 235, se[9] = -235;
  }
  MarkeerAlleStaven(b.m);
  return b.m;
}

TEST(OntwerpOptie2D, PortaalHeeftPassenNodigEnEindigtOnder1) {
  OpnameShell shell;
  Run2D run = Bereken2D(Portaal(), shell);
  const double eersteHoek = run.r.EindKrachtenLokaal(0, 2).MI;
  RekenOpties o;
  o.Form42Tonen = false;
  const OntwerpUitkomst2D u = OptimaliseerStaven2D(run.m, run.r, {o, shell});
  ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  ASSERT_TRUE(u.Laatste);
  EXPECT_GE(u.Verslag.Passen, 3);  // two passes that change sections, one that confirms them
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(run.m.StEig.Aangepast[s - 1]);
    EXPECT_LE(*MaxUnityCheckAlleGevallen2D(run.m, *u.Laatste, s).U, 1.0);
  }
  // The recalculation moved the corner moment.
  EXPECT_GT(std::fabs(u.Laatste->EindKrachtenLokaal(0, 2).MI - eersteHoek), 1.0);
  // Each pass shows its number in the progress window.
  const auto& v = shell.VoortgangRegels();
  EXPECT_NE(std::find(v.begin(), v.end(), "OPTIMISATION iteration no.:  2"), v.end());
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(OntwerpOptie2D, PasLimietGeeftWaarschuwing) {
  OpnameShell shell;
  Run2D run = Bereken2D(Portaal(), shell);
  RekenOpties o;
  o.Form42Tonen = false;
  OntwerpKader k{o, shell};
  k.MaxIteraties = 1;
  int passen = 0;
  k.NaPas = [&](int pas) { passen = pas; };
  const OntwerpUitkomst2D u = OptimaliseerStaven2D(run.m, run.r, k);
  ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  EXPECT_EQ(u.Verslag.Passen, 2);
  EXPECT_EQ(passen, 2);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Within 1 iterations the adjustment of the beams did not come to a stable "
                                        "state; look critical at the optimisation results");
}

TEST(OntwerpOptie2D, StopTussenDePassen) {
  AfbreekVlag vlag;
  // Stops when the first pass shows its number.
  struct StopShell : OpnameShell {
    AfbreekVlag& v;
    explicit StopShell(AfbreekVlag& vl) : v(vl) {}
    void Voortgang(const std::string& r) override {
      OpnameShell::Voortgang(r);
      if (r == "OPTIMISATION iteration no.:  1") v.Zet();
    }
  } shell(vlag);
  Run2D run = Bereken2D(Portaal(), shell);
  RekenOpties o;
  o.Form42Tonen = false;
  o.afbreken = &vlag;
  const OntwerpUitkomst2D u = OptimaliseerStaven2D(run.m, run.r, {o, shell});
  EXPECT_EQ(u.Afloop, OntwerpAfloop::Afgebroken);
  EXPECT_FALSE(u.Laatste);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(2495));
}

// ---- 3D ---------------------------------------------------------------------------------------

/// Gives 3D member b the IPE section i (strong axis about local y), allowable ±235.
void ZetIpe3D(Model& m, int b, int i) {
  const Ipe& p = kIpe[i];
  auto& se = m.StEig.SE[b - 1];
  se[2] = p.A * 1e-4, se[3] = p.It * 1e-8, se[4] = p.Iy * 1e-8, se[5] = p.Iz * 1e-8;
  m.StEig.WeerstandsMom3D.resize(m.AantalStaven);
  m.StEig.WeerstandsMom3D[b - 1] = {p.Wy * 1e-6, p.Wy * 1e-6, p.Wz * 1e-6, p.Wz * 1e-6, p.It * 1e-6};
  m.StEig.MaxMinSpanningen3D.resize(m.AantalStaven);
  m.StEig.MaxMinSpanningen3D[b - 1] = {235, -235};
}

// The beam of the 2D test in space along X, loaded along −Z (bending about local y);
// `aantal` of them side by side, 2 m apart along Y.
Model Ligger3D(int ipe, int aantal = 1) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  for (int s = 1; s <= aantal; ++s) {
    b.Knoop(0, 2 * (s - 1), 0);
    b.Knoop(6, 2 * (s - 1), 0);
    b.Staaf(2 * s - 1, 2 * s, 2.1e8, 8.1e7, 1, 1, 1, 1);
    b.Oplegging(2 * s - 1, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
    b.Oplegging(2 * s, {VrijeWaarde, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde});
    b.VerdeeldeLast(1, s, {0, 0, -20}, {0, 0, -20}, true);
  }
  for (int s = 1; s <= aantal; ++s) ZetIpe3D(b.m, s, ipe);
  b.m.KnikEnKip2D.KnikInVlakVerhouding.assign(static_cast<std::size_t>(aantal), 1.0);
  b.m.KnikEnKip2D.KnikUitVlakVerhouding.assign(static_cast<std::size_t>(aantal), 1.0);
  ZetOntwerpLijst(b.m, kIpe200, kIpe400);
  MarkeerAlleStaven(b.m);
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  return b.m;
}

struct Run3D {
  Model m;
  Resultaten3D r;
};

Run3D Bereken3D(Model m, Shell& shell) {
  Run3D run{std::move(m), {}};
  RekenOpties o;
  o.Form42Tonen = false;
  EXPECT_TRUE(BerekenConstructie3D(run.m, o, shell, run.r));
  return run;
}

// The same in 3D: the design chooses on the unity check under the point load between two
// division points (support/puntlasttussenpunten.h), by hand, with the code of bending (0
// of the elastic check; cause 1 of the Eurocode 3 check counts as 3).
TEST(OntwerpOptie3D, GrootsteUnityOnderPuntlastTussenDelingspunten) {
  using P = kvtest::PuntlastTussenPunten;
  struct Geval {
    const char* naam;
    bool ec3;
    double N, unity;
    PuntControleSoort soort;
    int code;
  };
  const Geval gevallen[] = {
      {"elastisch", false, 0, P::Sigma(P::M()) / P::fy, PuntControleSoort::Elastisch, 0},
      {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400), PuntControleSoort::Eurocode3, 3}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameShell shell;
    const Run3D run = Bereken3D(kvtest::PuntlastTussenPunten3D(g.ec3, g.N).m, shell);
    const StaafUnity3D u = MaxUnityStaaf3D(run.m, run.r, 1, g.soort, *StandaardPuntControle3D(run.m, run.r));
    ASSERT_TRUE(u.U);
    ExpectRel(*u.U, g.unity, 1e-9);
    EXPECT_EQ(u.Code, g.code);
  }
}

TEST(OntwerpOptie3D, LiggerKrijgtIpe270OmDeSterkeAs) {
  for (const bool vanBoven : {false, true}) {
    SCOPED_TRACE(vanBoven);
    OpnameShell shell;
    Run3D run = Bereken3D(Ligger3D(vanBoven ? kIpe400 : kIpe200), shell);
    run.m.OntwerpOptie.OokKleiner = vanBoven;
    RekenOpties o;
    o.Form42Tonen = false;
    const OntwerpUitkomst3D u = OptimaliseerStaven3D(run.m, run.r, {o, shell});
    ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
    EXPECT_EQ(run.m.StEig.STAAFTYPE[0], "IPE 270");
    ExpectRel(run.m.StEig.WeerstandsMom3D[0][0], 428.9e-6, 1e-12);
    ExpectRel(SE(run.m, 1, SE3D::Ipolar), (5790 + 419.9) * 1e-8, 1e-12);
    ExpectRel(SE(run.m, 1, SE3D::WpWeY), 1.14, 1e-12);
    EXPECT_FALSE(run.m.OntwerpOptie.KleinsteProfielA[1] || run.m.OntwerpOptie.GrootsteProfielA[1]);
    ASSERT_TRUE(u.Laatste);
    const StaafUnity3D s =
        MaxUnityStaaf3D(run.m, *u.Laatste, 1, PuntControleSoort::Elastisch, *StandaardPuntControle3D(run.m, *u.Laatste));
    ExpectRel(*s.U, 90e6 / (428.9e3 * 235), 1e-3);
    EXPECT_GT(s.MaxMy, s.MaxMz);
  }
}

// The Eurocode 3 check, class 1 in bending: q = 18 kN/m, M = qL²/8 = 81 kN·m needs
// W_pl ≥ 81e6 / 235 = 344.7 cm³: IPE 240 (W_pl 366.6 cm³, U = 81e6 / (366.6e3 · 235) =
// 0.940), where the elastic modulus alone (324.3 cm³) would need IPE 270. The list carries
// the ratios W_pl/W_el and the dimensions of each section.
TEST(OntwerpOptie3D, Eurocode3PlastischeWeerstand) {
  struct Maat {
    double Wpl, b, h, tw, tf, r;
  };
  const Maat maten[] = {{220.6, 100, 200, 5.6, 8.5, 12}, {285.4, 110, 220, 5.9, 9.2, 12},
                        {366.6, 120, 240, 6.2, 9.8, 15}, {484, 135, 270, 6.6, 10.2, 15},
                        {628.4, 150, 300, 7.1, 10.7, 15}};
  Model m = Ligger3D(kIpe200);
  m.VerdeeldeBelastingen3D.staafbelZ[0][0] = {-18, -18};
  m.SpanningsControleElastisch = false;
  ZetOntwerpLijst(m, kIpe200, kIpe200 + 4);
  TOntwerpOptie& o = m.OntwerpOptie;
  TStEig& st = m.StEig;
  o.EC3IofHDoorsnede.assign(6, true);
  for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
                  &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede})
    v->assign(6, 0.0);
  for (int e = 1; e <= 5; ++e) {
    const Maat& x = maten[e - 1];
    o.Eigenschappen3D[e][10] = x.Wpl / kIpe[kIpe200 + e - 1].Wy;
    o.BreedteEC3IofHDoorsnede[e] = x.b, o.HoogteEC3IofHDoorsnede[e] = x.h;
    o.DikteLijfEC3IofHDoorsnede[e] = x.tw, o.DikteFlensEC3IofHDoorsnede[e] = x.tf;
    o.AfrondingEC3IofHDoorsnede[e] = x.r;
  }
  st.SE[0][11] = maten[0].Wpl / kIpe[kIpe200].Wy, st.SE[0][12] = 1.5;
  st.Gamma_M0 = st.Gamma_M1 = 1;
  st.EC3IofHDoorsnede = {true};
  st.EC3GewalstProfiel = {true};
  st.BreedteEC3IofHDoorsnede = {100}, st.HoogteEC3IofHDoorsnede = {200};
  st.DikteLijfEC3IofHDoorsnede = {5.6}, st.DikteFlensEC3IofHDoorsnede = {8.5}, st.AfrondingEC3IofHDoorsnede = {12};
  OpnameShell shell;
  Run3D run = Bereken3D(m, shell);
  RekenOpties opties;
  opties.Form42Tonen = false;
  const OntwerpUitkomst3D u = OptimaliseerStaven3D(run.m, run.r, {opties, shell});
  ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  EXPECT_EQ(run.m.StEig.STAAFTYPE[0], "IPE 240");
  EXPECT_EQ(run.m.StEig.HoogteEC3IofHDoorsnede[0], 240);
  ASSERT_TRUE(u.Laatste);
  const StaafUnity3D s = MaxUnityStaaf3D(run.m, *u.Laatste, 1, PuntControleSoort::Eurocode3,
                                         *StandaardPuntControle3D(run.m, *u.Laatste));
  ExpectRel(*s.U, 81e6 / (366.6e3 * 235), 1e-3);
}

// A tie of 500 kN: A ≥ 500e3 N / 235 N/mm² = 2128 mm². The list holds IPE 160 (2009 mm²),
// IPE 180 (2395 mm²) and a flat of 2200 mm² with small moduli: sized on its area, the tie
// gets the flat (U = 500e3 / (2200 · 235) = 0.967); on a modulus it would get IPE 180.
TEST(OntwerpOptie3D, TrekstaafOpOppervlak) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.SpanningsBerekening3D = true;
  b.Knoop(0, 0, 0);
  b.Knoop(3, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 1, 1, 1, 1);
  b.Oplegging(1, {0, 0, 0, 0, 0, 0});
  b.Oplegging(2, {VrijeWaarde, 0, 0, 0, 0, 0});
  b.KnoopLast(1, 2, {500, 0, 0, 0, 0, 0});
  ZetIpe3D(b.m, 1, 0);
  ZetOntwerpLijst(b.m, 0, 1);
  TOntwerpOptie& o = b.m.OntwerpOptie;
  o.Aantal = 3;
  o.Beschrijving.push_back("FLAT 220x10");
  o.Eigenschappen3D.push_back({22e-4, 7e-9, 0, 1.8e-9, 8.9e-6, 3.7e-7, 3.7e-7, 8.1e-5, 8.1e-5, 7e-7, 1.5, 1.5});
  o.Actief.push_back(true);
  MarkeerAlleStaven(b.m);
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  OpnameShell shell;
  Run3D run = Bereken3D(b.m, shell);
  RekenOpties opties;
  opties.Form42Tonen = false;
  const OntwerpUitkomst3D u = AanpassenStaven3D(run.m, run.r, {opties, shell});
  ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  EXPECT_EQ(run.m.StEig.STAAFTYPE[0], "FLAT 220x10");
  EXPECT_FALSE(run.m.OntwerpOptie.GrootsteProfielA[1] || run.m.OntwerpOptie.KleinsteProfielA[1]);
  EXPECT_FALSE(u.Verslag.Herberekening);
  Instellingen in;
  in.RTFUitvoer = false;
  const std::string tekst = AangepasteStaven3DTekst(run.m, in, u.Verslag);
  EXPECT_NE(tekst.find(T(2480)), std::string::npos);
  EXPECT_NE(tekst.find(T(2481)), std::string::npos);
  EXPECT_NE(tekst.find("FLAT 220x10"), std::string::npos);
  EXPECT_EQ(tekst.find(T(2488)), std::string::npos);
  EXPECT_EQ(tekst.find(T(1775)), std::string::npos);  // the recalculated results close it
}

TEST(OntwerpOptie3D, LegeActieveLijstEindigtNaEenPas) {
  OpnameShell shell;
  Run3D run = Bereken3D(Ligger3D(kIpe200), shell);
  run.m.OntwerpOptie.Actief.assign(run.m.OntwerpOptie.Aantal + 1, false);
  RekenOpties o;
  o.Form42Tonen = false;
  const OntwerpUitkomst3D u = OptimaliseerStaven3D(run.m, run.r, {o, shell});
  EXPECT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  EXPECT_EQ(u.Verslag.Passen, 1);
  EXPECT_FALSE(u.Verslag.Gewijzigd);
  EXPECT_FALSE(run.m.StEig.Aangepast[0]);
  EXPECT_FALSE(u.Laatste);
}

// ---- The marks of the bars to adjust -----------------------------------------------------------

// Three equal beams side by side, each as the single beam above: every marked bar goes from
// IPE 400 down to IPE 270, an unmarked one keeps IPE 400. The marks sit at the bar's own
// number with element 0 holding no bar, as a model file and the design-list page leave
// them, so the first and the last bar are the ones an index shifted by one would miss.
TEST(OntwerpOptie, EersteEnLaatsteStaafVolgenHunMarkering) {
  struct Geval {
    const char* naam;
    std::vector<bool> markering;  // [bar]
  };
  const Geval gevallen[] = {{"alle", {false, true, true, true}},
                            {"eerste", {false, true, false, false}},
                            {"laatste", {false, false, false, true}}};
  for (const bool drieD : {false, true}) {
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(drieD ? "3D " : "2D ") + g.naam);
      Model m = drieD ? Ligger3D(kIpe400, 3) : Ligger2D(kIpe400, 3);
      m.OntwerpOptie.OokKleiner = true;
      m.StEig.AanTePassenBijOntwerpoptie = g.markering;
      OpnameShell shell;
      RekenOpties o;
      o.Form42Tonen = false;
      const OntwerpKader k{o, shell};
      Model uit;
      if (drieD) {
        Run3D run = Bereken3D(m, shell);
        ASSERT_EQ(OptimaliseerStaven3D(run.m, run.r, k).Afloop, OntwerpAfloop::Gereed);
        uit = run.m;
      } else {
        Run2D run = Bereken2D(m, shell);
        ASSERT_EQ(OptimaliseerStaven2D(run.m, run.r, k).Afloop, OntwerpAfloop::Gereed);
        uit = run.m;
      }
      for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        const bool gemarkeerd = g.markering[static_cast<std::size_t>(b)];
        const double A = drieD ? SE(uit, b, SE3D::A) : SE(uit, b, SE2D::A);
        ExpectRel(A, (gemarkeerd ? kIpe[kIpe270].A : kIpe[kIpe400].A) * 1e-4, 1e-12);
        EXPECT_EQ(uit.StEig.Aangepast[static_cast<std::size_t>(b - 1)], gemarkeerd);
        if (gemarkeerd) {
          EXPECT_EQ(uit.StEig.STAAFTYPE[static_cast<std::size_t>(b - 1)], "IPE 270");
        }
      }
    }
  }
}

// ---- The report sections ------------------------------------------------------------------------

Model AangepasteLigger(std::array<unsigned char, 2> eenheden) {
  Model m = Ligger2D(kIpe200);
  m.Eenheden = eenheden;
  WisOntwerpVlaggen(m);
  m.StEig.Aangepast[0] = true;
  ZetIpe2D(m, 1, 5);
  m.OntwerpOptie.KleinsteProfielA[1] = true;
  return m;
}

TEST(AangepasteStavenRapport, Sectie2DRegels) {
  Instellingen in;
  in.RTFUitvoer = false;
  in.UitvoerEmachtFormaat = false;
  const OntwerpVerslag v{true, true, 3};
  const std::string tekst = AangepasteStaven2DTekst(AangepasteLigger({1, 1}), in, v);
  const std::string verwacht = "\r\n\r\n"
                               "**** O U T P U T  calculation results with ADJUSTED beams ****\r\n"
                               "The choice has been made to perform an iterative recalculation with adjusted beam "
                               "properties\r\n\r\n"
                               "The following beams have changed properties:\r\n"
                               "Beam no.  Description       Area       Moment of inertia  Modulus ABOVE    Modulus "
                               "UNDER\r\n"
                               "                             [m2]            [m4]              [m3]             "
                               "[m3]\r\n"
                               "-------+--------------------+-------------+---------------+----------------+-------------\r\n"
                               "  1    IPE 270              0.0045950000      0.0000579000       0.0004289000 "
                               "0.0004289000\r\n"
                               "Section above is weakest active section from design list in relation to AREA\r\n\r\n"
                               "Number of iterations: 3\r\n\r\n\r\n"
                               "**** O U T P U T  calculation results  (base) ****\r\n";
  EXPECT_EQ(tekst, verwacht);
  // Imperial feet, scientific numbers.
  in.UitvoerEmachtFormaat = true;
  const std::string ft = AangepasteStaven2DTekst(AangepasteLigger({0, 2}), in, v);
  EXPECT_NE(ft.find("                             [ft2]           [ft4]             [ft3]            [ft3]\r\n"),
            std::string::npos);
  EXPECT_NE(ft.find("  1    IPE 270              4.595E-03      5.790E-05      4.289E-04 4.289E-04\r\n"),
            std::string::npos);
}

TEST(AangepasteStavenRapport, GeenWijzigingSluitHetRapport) {
  Instellingen in;
  for (const bool rtf : {false, true}) {
    SCOPED_TRACE(rtf);
    in.RTFUitvoer = rtf;
    Model m = Ligger2D(kIpe200);
    for (const bool ookKleiner : {false, true}) {
      m.OntwerpOptie.OokKleiner = ookKleiner;
      for (const std::string& tekst :
           {AangepasteStaven2DTekst(m, in, {false, true, 1}), AangepasteStaven3DTekst(m, in, {false, true, 1})}) {
        EXPECT_NE(tekst.find(T(2489)), std::string::npos);
        EXPECT_EQ(tekst.find(T(2490)) != std::string::npos, !ookKleiner);
        EXPECT_NE(tekst.find(T(1775)), std::string::npos);
        if (rtf) {
          EXPECT_EQ(tekst.substr(tekst.size() - 8), "\\par }\r\n");
        }
      }
    }
  }
}

TEST(AangepasteStavenRapport, Sectie3DRegels) {
  Model m = Ligger3D(kIpe200);
  WisOntwerpVlaggen(m);
  m.StEig.Aangepast[0] = true;
  m.StEig.STAAFTYPE.assign(1, "A name of 25 characters!!");
  ZetIpe3D(m, 1, 5);
  m.StEig.SE[0][10] = 0.07058e-6;
  m.OntwerpOptie.KleinsteProfielYAs[1] = true;
  m.OntwerpOptie.GrootsteProfielZAs[1] = true;
  Instellingen in;
  in.RTFUitvoer = false;
  in.UitvoerEmachtFormaat = false;
  const std::string tekst = AangepasteStaven3DTekst(m, in, {true, true, 3});
  EXPECT_NE(tekst.find("  1    A name of 25 characters!!    0.0045950   0.0000002   0.0000001   0.0000579    "
                       "0.0000042\r\n"
                       "Section above is weakest active section in relation to MODULUS around Y-axis from design "
                       "list\r\n"),
            std::string::npos);
  EXPECT_EQ(tekst.find(T(3545)), std::string::npos);  // one note only
  EXPECT_NE(tekst.find("  1        0.0004289      0.0004289      0.0000622      0.0000622        0.0000159\r\n"),
            std::string::npos);
  EXPECT_NE(tekst.find("                              [m2]         [m4]        [m6]        [m4]         [m4]\r\n"),
            std::string::npos);
  EXPECT_EQ(tekst.substr(tekst.size() - (T(2488).size() + 3)), "Number of iterations: 3\r\n");
}

// ---- Through the calculation road -----------------------------------------------------------

TEST(OntwerpOptieRoute, RapportEnSectiesVoorHetModelVanDeGebruiker) {
  kvtest::TijdelijkeMap map;
  Model m = Ligger2D(kIpe200);
  m.OntwerpOptie.Herberekening = true;
  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = map.bestand("ligger.kvu");
  Instellingen in;
  in.RTFUitvoer = false;
  OpnameShell shell;
  const BerekeningsUitkomst u = Berekeningsweg().VoerUit(m, opdracht, in, shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.AangepastModel);
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "IPE 200");  // the road works on its copy
  const std::string rapport = kvtest::LeesBestand(opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(T(2479)), std::string::npos);
  EXPECT_NE(rapport.find("IPE 270"), std::string::npos);
  EXPECT_NE(rapport.find("Number of iterations: 2"), std::string::npos);
  // The first results, the section, the last results; the end line once, at the end.
  const std::size_t eind = rapport.find(T(1775));
  ASSERT_NE(eind, std::string::npos);
  EXPECT_EQ(rapport.find(T(1775), eind + 1), std::string::npos);
  EXPECT_GT(eind, rapport.find(T(2479)));
  // The results held are those of the last calculation: the end rotation qL³/24EI of IPE 270.
  ExpectRel(std::fabs(u.Resultaten.Statisch2D->Verplaatsing(0, 1)[2]), 20 * 216 / (24 * 2.1e8 * 5790e-8), 1e-9);
  // One step takes the sections into the user's model.
  EXPECT_TRUE(NeemOntwerpSectiesOver(m, *u.AangepastModel));
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "IPE 270");
  ExpectRel(SE(m, 1, SE2D::I), 5790e-8, 1e-12);
  EXPECT_TRUE(m.StEig.Aangepast[0]);
}

TEST(OntwerpOptieRoute, StopLaatHetRapportHeelEnGeeftGeenSecties) {
  kvtest::TijdelijkeMap map;
  Model m = Portaal();
  m.OntwerpOptie.Herberekening = true;
  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = map.bestand("portaal.kvu");
  Instellingen in;
  in.RTFUitvoer = true;
  Berekeningsweg weg;
  struct StopShell : OpnameShell {
    Berekeningsweg& w;
    explicit StopShell(Berekeningsweg& x) : w(x) {}
    void Voortgang(const std::string& r) override {
      OpnameShell::Voortgang(r);
      if (r == "OPTIMISATION iteration no.:  1") w.Afbreken();
    }
  } shell(weg);
  const BerekeningsUitkomst u = weg.VoerUit(m, opdracht, in, shell);
  EXPECT_EQ(u.Afloop, BerekeningsAfloop::Afgebroken);
  EXPECT_FALSE(u.AangepastModel);
  const std::string rapport = kvtest::LeesBestand(opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(T(2495)), std::string::npos);
  EXPECT_NE(rapport.find(T(1775)), std::string::npos);
  EXPECT_EQ(rapport.substr(rapport.size() - 8), "\\par }\r\n");
}

}  // namespace

}  // namespace ontwerpoptie_test
