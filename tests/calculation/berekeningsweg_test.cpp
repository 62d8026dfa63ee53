// The calculation road without windows: the output name, the refusal of roads this
// program does not have, and the linear static roads in 2D and 3D under the driver with
// their failures (instability, a stop by the user before and during the solver run),
// checked against hand values and against an unchanged model.
#include "calculation/berekeningsweg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "report/rapporttekst.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace berekeningsweg_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Cantilever of length L clamped at node 1, tip force P down at node 2.
// Tip deflection PL³/3EI (Euler-Bernoulli; axial and shear play no part).
constexpr double L = 4, E = 2e8, A = 0.01, I = 1e-4, P = 10;

Model Uitkrager2D() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Knoop(0, 0);
  b.Knoop(L, 0);
  b.Staaf(1, 2, E, A, I);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -P, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  return b.m;
}

// The same cantilever along X in space, tip force P along −Z; G for torsion only.
Model Uitkrager3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.BasisBelastingTeksten = {"", "Tip load"};
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, 8e7, A, 2e-4, I, I);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -P, 0, 0, 0});
  return b.m;
}

BerekeningsOpdracht Opdracht(const std::string& uitvoer) {
  BerekeningsOpdracht o;
  o.UitvoerFile = uitvoer;
  return o;
}

Instellingen Plat() {
  Instellingen s;
  s.RTFUitvoer = false;
  return s;
}

// A recording shell that asks the road to stop at the first progress line `bij`, as the
// progress window's abort button does while that line is shown.
class AfbrekendeShell : public OpnameShell {
 public:
  AfbrekendeShell(Berekeningsweg& weg, std::string bij) : weg_(weg), bij_(std::move(bij)) {}
  void Voortgang(const std::string& regel) override {
    OpnameShell::Voortgang(regel);
    if (regel == bij_) weg_.Afbreken();
  }

 private:
  Berekeningsweg& weg_;
  std::string bij_;
};

bool HeeftRegel(const OpnameShell& shell, const std::string& begin) {
  for (const std::string& r : shell.VoortgangRegels())
    if (r.rfind(begin, 0) == 0) return true;
  return false;
}

TEST(Berekeningsweg, UitvoerNaamVervangtDeExtensie) {
  struct Geval { const char* pad; bool tweeD; const char* verwacht; };
  const Geval gevallen[] = {
      {"/data/frame.kvi", true, "/data/frame.kvu"},
      {"/data/FRAME.KVI", true, "/data/FRAME.kvu"},
      {"/data/frame.k3i", false, "/data/frame.k3u"},
      {"/data/frame.kvix", true, "/data/frame.kvu"},      // not four characters cut off
      {"/data/f.k", true, "/data/f.kvu"},
      {"/data/v1.2/frame", true, "/data/v1.2/frame.kvu"},  // dot of a folder
      {"/data/hal.west.kvi", true, "/data/hal.west.kvu"},
      {"frame", false, "frame.k3u"},
      {"", true, ""},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pad);
    EXPECT_EQ(UitvoerBestandsNaam(g.pad, g.tweeD), g.verwacht);
  }
}

TEST(Berekeningsweg, GeweigerdeRouteSchrijftNietsEnZegtWaarom) {
  kvtest::TijdelijkeMap map;
  // Influence lines in a geometric non-linear run: a feature its road does not calculate.
  Model m = Uitkrager2D();
  m.GeometrischNietLineair2D = true;
  m.AantalInvloedslijnen = 1;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("job.kvu")), Plat(), shell);
  EXPECT_EQ(u.Afloop, BerekeningsAfloop::Geweigerd);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_NE(shell.Berichten()[0].tekst.find("the calculation of influence lines"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(map.bestand("job.kvu")));
  EXPECT_TRUE(shell.VoortgangRegels().empty());
}

TEST(Berekeningsweg, Lineair2DGeeftRapportEnDoorbuigingPL3Over3EI) {
  kvtest::TijdelijkeMap map;
  const Model m = Uitkrager2D();
  const std::string voor = InvoerTekst2D(m);
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("job.kvu")), Plat(), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.Resultaten.Statisch2D);
  EXPECT_FALSE(u.Resultaten.Statisch3D);
  ExpectRel(u.Resultaten.Statisch2D->Verplaatsing(0, 2)[1], -P * L * L * L / (3 * E * I), 1e-9);
  ExpectRel(u.Resultaten.Statisch2D->OplegReactie(0, 1)[2], P * L, 1e-9);  // clamping moment
  EXPECT_TRUE(shell.Berichten().empty());
  const auto& v = shell.VoortgangRegels();
  ASSERT_GE(v.size(), 5u);
  EXPECT_EQ(v[0].rfind(T(544), 0), 0u);
  EXPECT_EQ(v[0].size(), T(544).size() + 8);  // hh:mm:ss
  EXPECT_EQ(v[1], " ");
  EXPECT_EQ(v[2], T(3871));
  EXPECT_EQ(v[3], T(3872));
  EXPECT_EQ(v.back().rfind(T(555), 0), 0u);
  const std::string rapport = kvtest::LeesBestand(map.bestand("job.kvu"));
  EXPECT_NE(rapport.find("Tip load"), std::string::npos);     // the echo
  EXPECT_NE(rapport.find(T(2416)), std::string::npos);        // the displacement table
  EXPECT_EQ(InvoerTekst2D(m), voor);
}

TEST(Berekeningsweg, Lineair2DMetKoppelingRekentEnSchrijftDeKoppelingen) {
  // The cantilever with a node on a rigid arm of length d beyond the tip, tied to it and
  // loaded by P down instead of the tip: the tip takes P and M0 = −P·d, so
  // w = −P·L³/3EI + M0·L²/2EI, φ = −P·L²/2EI + M0·L/EI, the arm's node w + d·φ, and the
  // clamping moment is P·(L + d). The road takes the tyings as its constraint step and
  // writes the report of the tyings.
  kvtest::TijdelijkeMap map;
  Model m = Uitkrager2D();
  const double d = 1.5;
  kvtest::ModelBouwer2D b;
  b.m = m;
  const int arm = b.Knoop(L + d, 0);
  b.KnoopLast(1, 2, 0, P, 0);  // the tip's own load taken off
  b.KnoopLast(1, arm, 0, -P, 0);
  b.m.GekoppeldeKnopen.resize(2);
  b.m.GekoppeldeKnopen[1].AfhKnoop = arm, b.m.GekoppeldeKnopen[1].OnAfhKnoop = 2;
  b.m.GekoppeldeKnopen[1].T = {{{1, 0, 0}, {0, 1, d}, {0, 0, 1}}};
  b.m.AantalGekoppeldeKnopen = 1;
  b.m.GekoppeldeKnopenBerekenen = true;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("job.kvu")), Plat(), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.Resultaten.Statisch2D);
  const double EI = E * I, M0 = -P * d;
  const double w = -P * L * L * L / (3 * EI) + M0 * L * L / (2 * EI), phi = -P * L * L / (2 * EI) + M0 * L / EI;
  ExpectRel(u.Resultaten.Statisch2D->Verplaatsing(0, 2)[1], w, 1e-9);
  ExpectRel(u.Resultaten.Statisch2D->Verplaatsing(0, arm)[1], w + d * phi, 1e-9);
  ExpectRel(u.Resultaten.Statisch2D->OplegReactie(0, 1)[2], P * (L + d), 1e-9);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(HeeftRegel(shell, T(2502)));  // the dependent nodes restored
  const std::string rapport = kvtest::LeesBestand(map.bestand("job.kvu"));
  EXPECT_NE(rapport.find(T(2503)), std::string::npos);  // the report of the tyings
  EXPECT_NE(rapport.find(T(2497)), std::string::npos);
}

TEST(Berekeningsweg, NietLineairRapportToontDeGebruikteAfwijkingen) {
  // A deviation of the tip, as the generator writes it: the report of the run lists it
  // under its heading, the node without one not; in 2D and in 3D.
  struct Geval {
    const char* naam;
    Model m;
    const char* rapport;
    std::vector<double> rij;
  };
  Geval gevallen[] = {{"2D", Uitkrager2D(), "job.kvu", {2, 0, 0.004}},
                      {"3D", Uitkrager3D(), "job.k3u", {2, 0, 0, 0.004}}};
  gevallen[0].m.GeometrischNietLineair2D = true;
  gevallen[0].m.Imperfecties = {{0, 0}, {0, 0.004}};  // per node from node 1
  gevallen[1].m.GeometrischNietLineair3D = true;
  gevallen[1].m.Imperfecties = {{0, 0, 0}, {0, 0, 0.004}};
  for (Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest::TijdelijkeMap map;
    g.m.ImperfectieAangegeven = true;
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(g.m, Opdracht(map.bestand(g.rapport)), Plat(), shell);
    ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << ::testing::PrintToString(shell.Teksten());
    const auto r = kvtest::Regels(kvtest::LeesBestand(map.bestand(g.rapport)));
    const int kop = kvtest::ZoekRegel(r, T(2754));
    ASSERT_GE(kop, 0);
    std::vector<std::vector<double>> rijen;
    for (std::size_t i = kop + 1; i < r.size() && r[i] != T(2758); ++i)
      if (const auto getallen = kvtest::Getallen(r[i]); !getallen.empty()) rijen.push_back(getallen);
    EXPECT_EQ(rijen, (std::vector<std::vector<double>>{g.rij}));
  }
}

// A second-order run of a model in two unconnected parts: the band search warns once, not
// at every pass of the iteration.
TEST(Berekeningsweg, TweedeOrde3DInTweeDelenWaarschuwtEenmaal) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten = {"", "Loads"};
  for (int deel = 0; deel < 2; ++deel) {
    const int voet = b.Knoop(3.0 * deel, 0, 0), kop = b.Knoop(3.0 * deel, 0, L);
    b.Staaf(voet, kop, E, 8e7, A, 2e-4, I, I);
    b.Inklemming(voet);
    b.KnoopLast(1, kop, {1, 0, -P, 0, 0, 0});
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  BerekeningsOpdracht o = Opdracht(map.bestand("job.k3u"));
  o.KnoopHernummeringGewenst = true;
  const auto u = Berekeningsweg().VoerUit(b.m, o, Plat(), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << ::testing::PrintToString(shell.Teksten());
  int gewaarschuwd = 0;
  for (const auto& bericht : shell.Berichten()) gewaarschuwd += bericht.tekst.rfind(T(4447), 0) == 0 ? 1 : 0;
  EXPECT_EQ(gewaarschuwd, 1);
}

TEST(Berekeningsweg, Lineair3DGeeftRapportEnDoorbuigingPL3Over3EI) {
  kvtest::TijdelijkeMap map;
  const Model m = Uitkrager3D();
  const std::string voor = InvoerTekst3D(m);
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("job.k3u")), Plat(), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.Resultaten.Statisch3D);
  ExpectRel(u.Resultaten.Statisch3D->Verplaatsing(0, 2)[2], -P * L * L * L / (3 * E * I), 1e-9);
  EXPECT_TRUE(shell.Berichten().empty());
  const std::string rapport = kvtest::LeesBestand(map.bestand("job.k3u"));
  EXPECT_NE(rapport.find("Tip load"), std::string::npos);  // the echo
  EXPECT_NE(rapport.find(T(3548)), std::string::npos);     // the member-force table
  EXPECT_EQ(InvoerTekst3D(m), voor);
}

// A table short of its count (as a window leaves it while its count runs ahead) is sized on
// the road's copy: the run reads no row beyond a table's end and the user's model keeps its
// tables as they were.
TEST(Berekeningsweg, TabelKorterDanZijnAantalRekentOpEenKopieOpMaat) {
  kvtest::TijdelijkeMap map;
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD);
    Model m = drieD ? Uitkrager3D() : Uitkrager2D();
    m.Excentriciteiten.clear();
    m.StEig.KnikLengteVerhouding.clear();
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand(drieD ? "job.k3u" : "job.kvu")), Plat(), shell);
    ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
    const double w = drieD ? u.Resultaten.Statisch3D->Verplaatsing(0, 2)[2] : u.Resultaten.Statisch2D->Verplaatsing(0, 2)[1];
    ExpectRel(w, -P * L * L * L / (3 * E * I), 1e-9);
    EXPECT_TRUE(m.Excentriciteiten.empty());
    EXPECT_TRUE(m.StEig.KnikLengteVerhouding.empty());
  }
}

TEST(Berekeningsweg, InstabielModelMeldtEnLaatHetModelOngemoeid) {
  kvtest::TijdelijkeMap map;
  Model m = Uitkrager2D();
  m.Opleggingen[1] = {0, 0, 1.1e28};  // a hinge: the cantilever becomes a mechanism
  const std::string voor = InvoerTekst2D(m);
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("job.kvu")), Plat(), shell);
  EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
  EXPECT_FALSE(u.Resultaten.Statisch2D);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst.rfind(T(2407), 0), 0u);
  EXPECT_EQ(InvoerTekst2D(m), voor);
  EXPECT_EQ(m.AantalKnopen, 2);
}

TEST(Berekeningsweg, ResultatenBlijvenTotDeVolgendeBerekening) {
  kvtest::TijdelijkeMap map;
  Berekeningsweg weg;
  OpnameShell shell;
  Model m = Uitkrager2D();
  ASSERT_EQ(weg.VoerUit(m, Opdracht(map.bestand("a.kvu")), Plat(), shell).Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(weg.Resultaten().Statisch2D);
  ExpectRel(weg.Resultaten().Statisch2D->Verplaatsing(0, 2)[1], -P * L * L * L / (3 * E * I), 1e-9);
  EXPECT_FALSE(weg.Bezig());

  // A refused kind changes nothing, also not the results in memory.
  Model geweigerd = Uitkrager2D();
  geweigerd.GeometrischNietLineair2D = true;
  geweigerd.AantalInvloedslijnen = 1;
  EXPECT_EQ(weg.VoerUit(geweigerd, Opdracht(map.bestand("b.kvu")), Plat(), shell).Afloop, BerekeningsAfloop::Geweigerd);
  EXPECT_TRUE(weg.Resultaten().Statisch2D);

  // A calculation that fails leaves none.
  Model mechanisme = m;
  mechanisme.Opleggingen[1] = {0, 0, 1.1e28};
  EXPECT_EQ(weg.VoerUit(mechanisme, Opdracht(map.bestand("c.kvu")), Plat(), shell).Afloop, BerekeningsAfloop::Mislukt);
  EXPECT_FALSE(weg.Resultaten().Statisch2D);
  EXPECT_FALSE(weg.Bezig());
}

TEST(Berekeningsweg, AfbrekenLaatGeenResultatenEnHetModelOngemoeid) {
  for (const bool tweeD : {true, false}) {
    SCOPED_TRACE(tweeD ? "2D" : "3D");
    kvtest::TijdelijkeMap map;
    const Model m = tweeD ? Uitkrager2D() : Uitkrager3D();
    const std::string voor = tweeD ? InvoerTekst2D(m) : InvoerTekst3D(m);
    Berekeningsweg weg;
    AfbrekendeShell shell(weg, T(3872));  // "Start of the calculation.", the 4th line
    const auto u = weg.VoerUit(m, Opdracht(map.bestand("job.kvu")), Plat(), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Afgebroken);
    EXPECT_FALSE(u.Resultaten.Statisch2D);
    EXPECT_FALSE(u.Resultaten.Statisch3D);
    EXPECT_FALSE(weg.Resultaten().Statisch2D);
    EXPECT_FALSE(weg.Resultaten().Statisch3D);
    EXPECT_TRUE(shell.Berichten().empty());  // a stop is no error
    EXPECT_EQ(shell.VoortgangRegels().size(), 4u);  // the solver did not start
    EXPECT_EQ(tweeD ? InvoerTekst2D(m) : InvoerTekst3D(m), voor);
    EXPECT_FALSE(weg.Bezig());
  }
}

TEST(Berekeningsweg, AfbrekenTijdensDeSolverVerwerptZijnUitkomst) {
  for (const bool tweeD : {true, false}) {
    SCOPED_TRACE(tweeD ? "2D" : "3D");
    kvtest::TijdelijkeMap map;
    const Model m = tweeD ? Uitkrager2D() : Uitkrager3D();
    const std::string voor = tweeD ? InvoerTekst2D(m) : InvoerTekst3D(m);
    const std::string uitvoer = map.bestand(tweeD ? "job.kvu" : "job.k3u");
    Berekeningsweg weg;
    AfbrekendeShell shell(weg, T(2442));  // "Building the stiffness matrix.", by the solver
    const auto u = weg.VoerUit(m, Opdracht(uitvoer), Plat(), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Afgebroken);
    EXPECT_FALSE(u.Resultaten.Statisch2D);
    EXPECT_FALSE(u.Resultaten.Statisch3D);
    EXPECT_FALSE(weg.Resultaten().Statisch2D);
    EXPECT_FALSE(weg.Resultaten().Statisch3D);
    EXPECT_TRUE(shell.Berichten().empty());
    EXPECT_TRUE(HeeftRegel(shell, T(2442)));
    EXPECT_FALSE(HeeftRegel(shell, T(555)));  // no result tables, no end of calculation
    EXPECT_EQ(kvtest::LeesBestand(uitvoer).find(T(tweeD ? 2416 : 3548)), std::string::npos);  // no result table
    EXPECT_EQ(tweeD ? InvoerTekst2D(m) : InvoerTekst3D(m), voor);

    // The stop request belongs to that calculation: the next one runs to its end.
    OpnameShell rustig;
    EXPECT_EQ(weg.VoerUit(m, Opdracht(uitvoer), Plat(), rustig).Afloop, BerekeningsAfloop::Gereed);
    EXPECT_FALSE(weg.AfbrekenGevraagd());
  }
}

}  // namespace

}  // namespace berekeningsweg_test
