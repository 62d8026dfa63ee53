// The guard after every calculation road: a number that is not finite anywhere in the
// results (static 2D and 3D, modes, the earthquake case) is found and named by its case,
// base cases before what is built on them, and the message says which. Beside it the
// roads that would answer with nothing but zeros: a 3D frequency run and an earthquake
// case whose free nodes carry no mass end with their message and without results, also
// when started without the input check (the mass may sit on a support).
#include "calculation/eindigeuitkomst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "calculation/berekeningsweg.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "dynamics/eigenfrequenties.h"
#include "earthquake/modaal.h"
#include "files/settingsstore.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace eindigeuitkomst_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

/// 2D results of 2 base cases and 1 combination, 2 nodes and 1 bar, all zero.
std::shared_ptr<Resultaten2D> Statisch2D() {
  auto r = std::make_shared<Resultaten2D>();
  r->AantalKnopen = 2, r->AantalStaven = 1, r->AantalBasisBelastingen = 2, r->AantalCombinaties = 1;
  r->KnoopVerplaatsingen.assign(3, std::vector<double>(6, 0.0));
  r->Staafkrachten.assign(3, std::vector<double>(6, 0.0));
  r->Staafkrachten2 = r->Staafkrachten;
  r->OplegReacties2D.assign(2, std::vector<std::array<double, 3>>(2));
  r->OplegReacties2DCombinaties.assign(1, std::vector<std::array<double, 3>>(2));
  return r;
}

/// The same in 3D.
std::shared_ptr<Resultaten3D> Statisch3D() {
  auto r = std::make_shared<Resultaten3D>();
  r->AantalKnopen = 2, r->AantalStaven = 1, r->AantalBasisBelastingen = 2, r->AantalCombinaties = 1;
  r->Verplaatsingen3D.assign(3, std::vector<double>(12, 0.0));
  r->StaafKrachten.assign(3, std::vector<double>(12, 0.0));
  r->OplegReacties3D.assign(3, std::vector<std::array<double, 6>>(2));
  return r;
}

/// Three modes of a frame of two nodes, and the earthquake case built on them.
std::shared_ptr<EigenResultaten> Eigen() {
  auto e = std::make_shared<EigenResultaten>();
  e->EigenWaarden = {0.5, 0.2, 0.1};
  e->Vormen.assign(3, std::vector<double>(12, 1.0));
  return e;
}

std::shared_ptr<AardbevingResultaten> Aardbeving() {
  auto a = std::make_shared<AardbevingResultaten>();
  a->AantalModes = 3;
  a->Factor.assign(3, {});
  a->UTotAardbeving.assign(2, {});
  a->StaafKrCQC_SRSS.assign(1, {});
  a->StaafKrachtenGlobaal.assign(1, {});
  a->OplegReacties.assign(2, {});
  return a;
}

using Soort = NietEindigGeval::Soort;

TEST(EindigeUitkomst, VindtHetEersteGevalMetEenGetalDatNietEindigIs) {
  struct Geval {
    const char* naam;
    void (*bederf)(RekenResultaten&);  ///< puts one number that is not finite in
    Soort soort;
    int nummer;
  };
  const Geval gevallen[] = {
      {"2D verplaatsing geval 2", [](RekenResultaten& r) {
         std::const_pointer_cast<Resultaten2D>(r.Statisch2D)->KnoopVerplaatsingen[1][4] = kNaN; }, Soort::BasisGeval, 2},
      {"2D staafkracht combinatie", [](RekenResultaten& r) {
         std::const_pointer_cast<Resultaten2D>(r.Statisch2D)->Staafkrachten[2][5] = kInf; }, Soort::Combinatie, 1},
      {"2D reactie combinatie", [](RekenResultaten& r) {
         std::const_pointer_cast<Resultaten2D>(r.Statisch2D)->OplegReacties2DCombinaties[0][1][2] = -kInf; },
       Soort::Combinatie, 1},
      {"2D reactie geval 1", [](RekenResultaten& r) {
         std::const_pointer_cast<Resultaten2D>(r.Statisch2D)->OplegReacties2D[0][0][0] = kNaN; }, Soort::BasisGeval, 1},
      {"3D reactie combinatie", [](RekenResultaten& r) {
         std::const_pointer_cast<Resultaten3D>(r.Statisch3D)->OplegReacties3D[2][1][5] = kNaN; }, Soort::Combinatie, 1},
      {"3D staafkracht geval 2", [](RekenResultaten& r) {
         std::const_pointer_cast<Resultaten3D>(r.Statisch3D)->StaafKrachten[1][11] = kInf; }, Soort::BasisGeval, 2},
      {"mode 3", [](RekenResultaten& r) {
         std::const_pointer_cast<EigenResultaten>(r.Eigen)->Vormen[2][7] = kNaN; }, Soort::Mode, 3},
      {"eigenwaarde 2", [](RekenResultaten& r) {
         std::const_pointer_cast<EigenResultaten>(r.Eigen)->EigenWaarden[1] = kInf; }, Soort::Mode, 2},
      {"aardbeving", [](RekenResultaten& r) {
         std::const_pointer_cast<AardbevingResultaten>(r.Aardbeving)->StaafKrCQC_SRSS[0][3] = kNaN; },
       Soort::Aardbeving, 0},
      // The earthquake case enters the combinations: the cause is named, not the sum.
      {"aardbeving en combinatie", [](RekenResultaten& r) {
         std::const_pointer_cast<AardbevingResultaten>(r.Aardbeving)->UTotAardbeving[1][0] = kInf;
         std::const_pointer_cast<Resultaten3D>(r.Statisch3D)->Verplaatsingen3D[2][6] = kInf; }, Soort::Aardbeving, 0},
      // A base case comes before the modes and the earthquake case.
      {"geval voor aardbeving", [](RekenResultaten& r) {
         std::const_pointer_cast<AardbevingResultaten>(r.Aardbeving)->Factor[0][0] = kNaN;
         std::const_pointer_cast<Resultaten3D>(r.Statisch3D)->Verplaatsingen3D[0][0] = kNaN; },
       Soort::BasisGeval, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    RekenResultaten r;
    r.Statisch2D = Statisch2D();
    r.Statisch3D = Statisch3D();
    r.Eigen = Eigen();
    r.Aardbeving = Aardbeving();
    EXPECT_FALSE(ZoekNietEindig(r));
    g.bederf(r);
    const auto gevonden = ZoekNietEindig(r);
    ASSERT_TRUE(gevonden);
    EXPECT_EQ(gevonden->soort, g.soort);
    EXPECT_EQ(gevonden->nummer, g.nummer);
  }
  EXPECT_FALSE(ZoekNietEindig(RekenResultaten{}));
}

TEST(EindigeUitkomst, DeMeldingNoemtHetGeval) {
  EXPECT_EQ(NietEindigMelding({Soort::BasisGeval, 2}, 20000),
      "The calculation has been stopped: base load case no. 2 gave numbers that are not finite (too large or "
      "undefined); there are no results. Check the sizes of the loads, factors, coordinates and section values.");
  EXPECT_EQ(NietEindigMelding({Soort::Combinatie, 7}, 20000),
      "The calculation has been stopped: load combination no. 7 gave numbers that are not finite (too large or "
      "undefined); there are no results. Check the sizes of the loads, factors, coordinates and section values.");
  EXPECT_EQ(NietEindigMelding({Soort::Mode, 3}, 20000), "The calculation has been stopped: mode no. 3 gave numbers "
                                                        "that are not finite (too large or undefined); there are no "
                                                        "results. Check the sizes of the loads, factors, coordinates "
                                                        "and section values.");
  EXPECT_EQ(NietEindigMelding({Soort::Aardbeving, 0}, 20000),
      "The calculation has been stopped: the earthquake case gave numbers that are not finite (too large or "
      "undefined); there are no results. Check the sizes of the loads, factors, coordinates and section values.");
  EXPECT_EQ(T(9260), "The calculation has been stopped: ");
}

TEST(EindigeUitkomst, OnnauwkeurigeGevallenWordenAanHetEindeGenoemd) {
  // The estimates the refinement of the solve left per base case: above 1e-6 or not
  // finite flags the case; the notice names the flagged cases as a list.
  auto r2 = std::make_shared<Resultaten2D>();
  RekenResultaten r;
  r.Statisch2D = r2;
  r2->FoutSchattingen = {0, 1e-6, 2e-5, std::numeric_limits<double>::quiet_NaN(), 1e-9, 5e-3};
  EXPECT_EQ(OnnauwkeurigheidsMelding(r, 20000), "Warning: the displacements of some base load cases may be "
                                                "inaccurate (the structure is ill-conditioned), and so may every "
                                                "combination and envelope that takes them in; the report marks them. "
                                                "Base cases: 3-4,6");
  r2->FoutSchattingen = {0, 1e-6};
  EXPECT_EQ(OnnauwkeurigheidsMelding(r, 20000), "");
  auto r3 = std::make_shared<Resultaten3D>();
  r3->FoutSchattingen = {std::numeric_limits<double>::infinity()};
  EXPECT_EQ(OnnauwkeurigheidsMelding(RekenResultaten{nullptr, r3, nullptr, nullptr, nullptr, {}}, 20000),
      "Warning: the displacements of some base load cases may be inaccurate (the structure is ill-conditioned), and "
      "so may every combination and envelope that takes them in; the report marks them. Base cases: 1");
  EXPECT_EQ(OnnauwkeurigheidsMelding(RekenResultaten{}, 20000), "");
}

/// A model file as the main window reads it.
Model LeesModel(const std::string& naam) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instellingen.ini"));
  Model m;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
  bool fout = true;
  const bool gelezen = naam.ends_with(".k3i") ? LeesInvoer3D(m, kvtest::TestData(naam), fout, in, sessie, shell)
                                              : LeesInvoer2D(m, kvtest::TestData(naam), fout, false, in, sessie, shell);
  EXPECT_TRUE(gelezen);
  SetSettingsFile("");
  EXPECT_FALSE(fout);
  return m;
}

TEST(EindigeUitkomst, DeRekenwegStoptVoorHetRapport) {
  // The cantilever whose combination 1 takes case 1 (10 kN) 1E308 times, started without
  // the input check that refuses the factor: the base cases are sound, the combination
  // overflows. The run ends with the guard's message, without results, and the report
  // holds the input echo only.
  const Model m = LeesModel("kvi/combinatiefactor_te_groot.kvi");
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("k.kvu");
  const auto u = Berekeningsweg().VoerUit(m, o, kvtest::Opties(false), shell);
  EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
  EXPECT_FALSE(u.Resultaten.Statisch2D);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The calculation has been stopped: load combination no. 1 gave numbers that "
                                        "are not finite (too large or undefined); there are no results. Check the "
                                        "sizes of the loads, factors, coordinates and section values.");
  const std::string rapport = kvtest::LeesBestand(o.UitvoerFile);
  EXPECT_FALSE(rapport.empty());
  EXPECT_FALSE(std::regex_search(rapport, std::regex(R"(\b(nan|inf)\b)", std::regex::icase)));
}

TEST(EindigeUitkomst, ZonderMassaGeenAntwoordVanNullen) {
  struct Geval {
    const char* naam;
    const char* bestand;
    bool massaOpOplegging;  ///< the mass on the clamped node 1 instead of none at all
    int melding;
  };
  const Geval gevallen[] = {
      {"aardbeving", "k3i/aardbeving_zonder_massa.k3i", false, 9280},
      {"aardbeving, massa op de oplegging", "k3i/aardbeving_zonder_massa.k3i", true, 9280},
      {"eigenfrequenties", "k3i/eigenfrequenties_zonder_massa.k3i", false, 9279},
      {"eigenfrequenties, massa op de oplegging", "k3i/eigenfrequenties_zonder_massa.k3i", true, 9279},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = LeesModel(g.bestand);
    if (g.massaOpOplegging) m.KnoopMassas[0] = {1000, 10, 10, 10};
    kvtest::TijdelijkeMap map;
    OpnameShell shell;
    shell.ModeAantalAntwoord(3);
    BerekeningsOpdracht o;
    o.UitvoerFile = map.bestand("k.k3u");
    const auto u = Berekeningsweg().VoerUit(m, o, kvtest::Opties(false), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
    EXPECT_FALSE(u.Resultaten.Aardbeving || u.Resultaten.Eigen || u.Resultaten.Statisch3D);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, T(g.melding));
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  }
}

TEST(EindigeUitkomst, MetMassaOpDeKolomWelEenAntwoord) {
  // The model the earthquake file was made from, a mass of 1000 kg on the top of a
  // column of 4 m (EI = 2e4 kNm²): T = 2π·√(M·L³/(3EI)) = 0.205 s lies on the plateau of
  // soil B, type 1, so the base shear is M·S·ag·2.5/q = 1000 · 1.2 · 2 · 2.5/1.5.
  const Model m = LeesModel("k3i/grens_basis.k3i");
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("k.k3u");
  const auto u = Berekeningsweg().VoerUit(m, o, kvtest::Opties(false), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.Resultaten.Aardbeving);
  ExpectRel(u.Resultaten.Aardbeving->V[0], 1000 * 1.2 * 2 * 2.5 / 1.5, 1e-9);
}

}  // namespace

}  // namespace eindigeuitkomst_test
