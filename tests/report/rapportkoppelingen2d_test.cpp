// The report of a 2D run with tied nodes through the calculation road: the rigid-arm
// cantilever's reactions and end forces against hand values, the unit lines of the model's
// unit pair, and the equilibrium table that counts a tying's force at its independent node.
#include "report/rapportkoppelingen2d.h"

#include <gtest/gtest.h>

#include "calculation/berekeningsweg.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "modelfiles/invoerbestand2d.h"
#include "numbers/format.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapportkoppelingen2d_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Cantilever of length L clamped at node 1; node 3 hangs on the tip node 2 by a rigid arm
// of length d; P down at node 3: support moment P(L + d), tip moment P·d.
constexpr double L = 4, d = 1.5, P = 10, E = 2e8, A = 0.01, I = 1e-4;

Model Arm() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten = {"", "Arm load"};
  b.Knoop(0, 0);
  b.Knoop(L, 0);
  b.Knoop(L + d, 0);
  b.Staaf(1, 2, E, A, I);
  b.Inklemming(1);
  b.KnoopLast(1, 3, 0, -P, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  b.Combinatie({1}, {1.5});
  b.m.CombinatieTeksten = {"", "ULS"};
  GekoppeldeKNP g;
  g.AfhKnoop = 3, g.OnAfhKnoop = 2;
  g.T = {{{1, 0, 0}, {0, 1, d}, {0, 0, 1}}};
  b.m.GekoppeldeKnopen = {GekoppeldeKNP{}, g};
  b.m.AantalGekoppeldeKnopen = 1;
  b.m.GekoppeldeKnopenBerekenen = true;
  return b.m;
}

std::string Rapport(const Model& m, BerekeningsUitkomst* uit = nullptr) {
  kvtest::TijdelijkeMap map;
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("job.kvu");
  Instellingen s;
  s.RTFUitvoer = false;
  s.UitvoerEmachtFormaat = false;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(m, o, s, shell);
  EXPECT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  if (uit) *uit = u;
  return kvtest::LeesBestand(o.UitvoerFile);
}

TEST(RapportKoppelingen2D, ReactiesEindkrachtenEnEvenwicht) {
  const Model m = Arm();
  const std::string voor = InvoerTekst2D(m);
  BerekeningsUitkomst u;
  const std::string r = Rapport(m, &u);
  ASSERT_TRUE(u.Resultaten.Statisch2D);
  ExpectRel(u.Resultaten.Statisch2D->OplegReactie(0, 1)[2], P * (L + d), 1e-9);
  EXPECT_NE(r.find(T(2503)), std::string::npos);
  EXPECT_NE(r.find(T(2500)), std::string::npos);
  // The support row: Fx 0, Fy P, M P(L + d); in the combination 1.5 times that.
  EXPECT_NE(r.find("  1" + std::string(9, ' ') + "    0.000" + std::string(10, ' ') + "   10.000" +
                   std::string(8, ' ') + "   55.000\r\n"),
            std::string::npos);
  EXPECT_NE(r.find("   15.000" + std::string(8, ' ') + "   82.500\r\n"), std::string::npos);
  // End forces of the bar at node J: V = −P (on the bar), M = −P·d: no tension word.
  EXPECT_NE(r.find(std::string(11, ' ') + "  2" + std::string(6, ' ') + "    0.000" + std::string(9, ' ') +
                   std::string(6, ' ') + "  -10.000" + std::string(9, ' ') + "  -15.000"),
            std::string::npos);
  // Equilibrium: the tip and the arm's end show no residual.
  const std::string nul = StrExp(0, 13);
  for (const char* knoop : {"  2", "  3"})
    EXPECT_NE(r.find(std::string(knoop) + std::string(7, ' ') + nul + std::string(6, ' ') + nul + std::string(5, ' ') + nul),
              std::string::npos)
        << knoop;
  EXPECT_NE(r.find("-- Base load cases no. :   1(*  1.500)"), std::string::npos);
  EXPECT_NE(r.find("[kN.m]"), std::string::npos);
  EXPECT_EQ(r.find("[kN.mm]"), std::string::npos);
  EXPECT_EQ(InvoerTekst2D(m), voor);
}

// The first line of the report that starts with `begin`, without its line end.
std::string RegelMetBegin(const std::string& r, const std::string& begin) {
  std::size_t p = 0;
  while ((p = r.find(begin, p)) != std::string::npos && p > 0 && r[p - 1] != '\n') ++p;
  if (p == std::string::npos) return {};
  return r.substr(p, r.find("\r\n", p) - p);
}

TEST(RapportKoppelingen2D, NormaalkrachtInEindJHoudtDeKolommen) {
  // A pull H along the bar at the arm's end: the bar carries N = H. End J gets its tension
  // word; end I has no word. V and M stand in the same columns in both rows, under the
  // ruler's fields (V in 43-59, M in 61-72).
  Model m = Arm();
  m.KnoopBelastingen[0][3 * (3 - 1)] = 5;
  const std::string r = Rapport(m);
  const std::string rijI = RegelMetBegin(r, "  1" + std::string(8, ' ') + "  1" + std::string(6, ' '));
  const std::string rijJ = RegelMetBegin(r, std::string(11, ' ') + "  2" + std::string(6, ' '));
  ASSERT_FALSE(rijI.empty());
  ASSERT_FALSE(rijJ.empty());
  EXPECT_EQ(rijJ.substr(20, 9), "    5.000");
  EXPECT_EQ(rijJ.substr(29, 9), T(2429));
  EXPECT_EQ(rijI.substr(29, 9), std::string(9, ' '));
  EXPECT_EQ(rijJ.substr(44, 9), "  -10.000");
  EXPECT_EQ(rijJ.substr(62, 9), "  -15.000");
  EXPECT_EQ(rijI.size(), rijJ.size());
  EXPECT_EQ(rijI.size(), 71u);
}

TEST(RapportKoppelingen2D, EenheidsRegelsVolgenHetModel) {
  Model m = Arm();
  m.Eenheden = {1, 2};  // kN and mm
  const std::string r = Rapport(m);
  EXPECT_NE(r.find("[kN.mm]"), std::string::npos);
  EXPECT_NE(r.find("[mm]"), std::string::npos);
}

}  // namespace

}  // namespace rapportkoppelingen2d_test
