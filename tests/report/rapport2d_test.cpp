// The result tables of a 2D static run in the output report. The numbers in the tables
// are checked against hand calculations (beam tables, statics of determinate frames);
// whole reports are compared with small golden files, rich and plain, SI and imperial.
//
// To rewrite the golden files after an intended change of layout, run this test program
// with KV_GOLDEN_BIJWERKEN=1 and review the difference before committing it.
#include "report/rapport2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <ostream>
#include <stdexcept>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/textfile.h"
#include "model/tabellenopmaat.h"
#include "report/echo2d.h"
#include "report/rapportbestand.h"
#include "report/rapportschrijver.h"
#include "report/rapporttekst.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapport2d_test {

namespace {

using kvtest::kTijd;
using kvtest::Opties;
using kvtest::T;
using kvtest::ModelBouwer2D;
using kvtest::Regels;

constexpr double kGraden = 180 / std::numbers::pi;

/// The results of `m`, brought to its counts as a calculation holds its copy (the report
/// reads the same model).
Resultaten2D Bereken(Model& m) {
  MaakTabellenOpMaat(m);
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

/// A cantilever of length L along X, clamped at node 1, with H along X and P along Y at
/// its tip; EI, EA as given.
struct Uitkrager {
  double L, E, A, I, H, P;
  ModelBouwer2D Bouw(unsigned char stelsel, unsigned char paar) const {
    ModelBouwer2D b(1);
    b.m.Eenheden = {stelsel, paar};
    b.m.StatischeBerekening = true;
    b.m.BasisBelastingTeksten = {"", "Tip load"};
    b.m.KopTekst = "Cantilever";
    b.Knoop(0, 0);
    b.Knoop(L, 0);
    b.Staaf(1, 2, E, A, I);
    b.Inklemming(1);
    b.KnoopLast(1, 2, H, P, 0);
    b.m.AantalKnoopBelastingen[0] = 2;
    return b;
  }
};

/// An L frame: column 1-2 of height Hk clamped at node 1, beam 2-3 of length Lb. Case 1:
/// a force P down at node 3; case 2: a force F along X at node 2; combination 1 =
/// f1 × case 1 + f2 × case 2.
struct Portaal {
  double Hk, Lb, E, A, I, P, F, f1, f2;
  ModelBouwer2D Bouw(unsigned char stelsel, unsigned char paar) const {
    ModelBouwer2D b(2);
    b.m.Eenheden = {stelsel, paar};
    b.m.StatischeBerekening = true;
    b.m.BasisBelastingTeksten = {"", "Permanent", "Wind"};
    b.m.CombinatieTeksten = {"", "ULS"};
    b.m.KopTekst = "L frame";
    b.Knoop(0, 0);
    b.Knoop(0, Hk);
    b.Knoop(Lb, Hk);
    b.Staaf(1, 2, E, A, I);
    b.Staaf(2, 3, E, A, I);
    b.Inklemming(1);
    b.KnoopLast(1, 3, 0, -P, 0);
    b.KnoopLast(2, 2, F, 0, 0);
    b.m.AantalKnoopBelastingen = {1, 1, 0};
    b.Combinatie({1, 2}, {f1, f2});
    return b;
  }
};

/// The whole report of a calculation: the echo, then the result tables.
std::string Rapport(Model& m, const Instellingen& s) {
  const Resultaten2D r = Bereken(m);
  return EchoInvoer2DTekst("job.kvu", m, s, EchoDoel::Berekening, kTijd) + Resultaten2DTekst(m, r, s);
}

/// The lines a report shows (rich text read back as text).
std::vector<std::string> Zichtbaar(const std::string& rapport, bool rtf) {
  return rtf ? kvtest::RtfAlsTekst(rapport) : Regels(rapport);
}

/// The numbers of the row of `nummer` in the table under the `n`-th heading `kop`
/// (counted from 1) after the line `na`.
std::vector<double> Rij(const std::vector<std::string>& regels, const std::string& na, const std::string& kop,
                        int nummer, int rijNaNummer = 0) {
  int i = kvtest::ZoekRegel(regels, na);
  EXPECT_NE(i, -1) << na;
  i = kvtest::ZoekRegel(regels, kop, i + 1);
  EXPECT_NE(i, -1) << kop;
  if (i < 0) return {};
  for (std::size_t k = static_cast<std::size_t>(i) + 1; k < regels.size(); ++k) {
    const auto g = kvtest::Getallen(regels[k]);
    if (g.size() > 1 && g[0] == nummer) {
      if (rijNaNummer == 0) return g;
      return kvtest::Getallen(regels[k + static_cast<std::size_t>(rijNaNummer)]);
    }
  }
  ADD_FAILURE() << "no row " << nummer << " under " << kop;
  return {};
}

/// The numbers of a report row against hand values, each relative to its own value; a
/// value that statics make 0 has no size of its own and is held to `tol` of one unit of
/// the report (1 F, 1 L).
void ExpectRij(const std::vector<double>& rij, std::vector<double> verwacht, double tol) {
  ASSERT_EQ(rij.size(), verwacht.size());
  for (std::size_t i = 0; i < rij.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectRel(rij[i], verwacht[i], tol, verwacht[i] == 0 ? 1.0 : 0.0);
  }
}

void VergelijkGolden(const std::string& naam, const std::string& rapport) {
  const std::string pad = kvtest::TestData("rapport/" + naam);
  const std::string bytes = Utf8ToCp1252(rapport);
  if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, bytes);
  const auto golden = Regels(kvtest::LeesBestand(pad)), nu = Regels(bytes);
  for (std::size_t i = 0; i < std::min(golden.size(), nu.size()); ++i)
    if (golden[i] != nu[i]) {
      ADD_FAILURE() << naam << " line " << i + 1 << "\n golden: " << golden[i] << "\n now:    " << nu[i];
      return;
    }
  EXPECT_EQ(golden.size(), nu.size()) << naam;
  EXPECT_EQ(kvtest::LeesBestand(pad), bytes) << naam;  // line ends and the last line too
}

const std::string kVerplaatsingen = "** Nodal displacements with respect to the global system of axes  **";
const std::string kStaafkrachten = "** Beam actions with respect to the local system of axes  **";
const std::string kOplegkrachten = "** Support forces of the nodes with prescribed deformations (Global) **";
const std::string kEvenwicht = "** Equilibrium check nodal forces (incl. prescribed nodal forces) **";

TEST(Rapport2D, UitkragerTegenHandwaarden) {
  // Tip: u = HL/EA, w = PL³/3EI, φ = PL²/2EI. Clamp: R = (−H, −P, −PL).
  // End forces on the bar (local = global): node I (−H, −P, −PL), node J (H, P, 0).
  struct Geval {
    const char* naam;
    Uitkrager u;
    unsigned char stelsel, paar;
    bool rtf, emacht;
    double tol;  // of the printed form: F10.7 / F9.3 fixed, four digits scientific
  };
  const Geval gevallen[] = {
      {"uitkrager_si_rtf.kvu", {4, 2e8, 0.01, 1e-4, 5, -10}, 1, 1, true, false, 1e-4},
      {"uitkrager_imp_tekst.kvu", {120, 29e6, 10, 200, 500, -1000}, 0, 1, false, true, 6e-4},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto& u = g.u;
    ModelBouwer2D b = u.Bouw(g.stelsel, g.paar);
    const std::string rapport = Rapport(b.m, Opties(g.rtf, g.emacht));
    VergelijkGolden(g.naam, rapport);
    const auto r = Zichtbaar(rapport, g.rtf);
    const double EI = u.E * u.I, EA = u.E * u.A, L = u.L;
    const std::string geval = "Base load case no. 1";
    ExpectRij(Rij(r, geval, kVerplaatsingen, 2),
              {2, u.H * L / EA, u.P * L * L * L / (3 * EI), u.P * L * L / (2 * EI) * kGraden}, g.tol);
    ExpectRij(Rij(r, geval, kStaafkrachten, 1), {1, 1, -u.H, -u.P, -u.P * L}, g.tol);
    ExpectRij(Rij(r, geval, kStaafkrachten, 1, 1), {2, u.H, u.P, 0}, g.tol);
    ExpectRij(Rij(r, geval, kOplegkrachten, 1), {1, -u.H, -u.P, -u.P * L}, g.tol);
    // The tip carries the load: its equilibrium row is zero; the clamp shows the reaction.
    ExpectRij(Rij(r, geval, kEvenwicht, 2), {2, 0, 0, 0}, g.tol);
    ExpectRij(Rij(r, geval, kEvenwicht, 1), {1, -u.H, -u.P, -u.P * L}, g.tol);
  }
}

TEST(Rapport2D, PortaalMetCombinatieTegenHandwaarden) {
  // Case 1, P down at node 3: the column carries N = −P and the constant moment M = P·Lb.
  //   Node 2: u = M·Hk²/2EI (to the right), v = −P·Hk/EA, φ = −M·Hk/EI.
  //   Node 3: v = v2 + φ2·Lb − P·Lb³/3EI, φ = φ2 − P·Lb²/2EI, u = u2.
  // Case 2, F along X at node 2: u2 = u3 = F·Hk³/3EI, φ = −F·Hk²/2EI, v3 = φ·Lb.
  // Reactions: case 1 (0, P, P·Lb); case 2 (−F, 0, F·Hk).
  struct Geval {
    const char* naam;
    Portaal p;
    unsigned char stelsel, paar;
    bool rtf, emacht;
    double tol;
  };
  const Geval gevallen[] = {
      {"portaal_si_tekst.kvu", {3, 4, 2e8, 0.01, 1e-4, 10, 5, 1.35, 1.5}, 1, 1, false, false, 1e-4},
      // lb and ft: E = 29e6 lb/in² = 4.176e9 lb/ft², A = 10 in², I = 200 in⁴.
      {"portaal_imp_rtf.kvu", {10, 12, 29e6 * 144, 10.0 / 144, 200.0 / 20736, 1000, 500, 1.2, 1.6}, 0, 2, true,
       true, 6e-4},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto& p = g.p;
    ModelBouwer2D b = p.Bouw(g.stelsel, g.paar);
    const std::string rapport = Rapport(b.m, Opties(g.rtf, g.emacht));
    VergelijkGolden(g.naam, rapport);
    const auto r = Zichtbaar(rapport, g.rtf);
    const double EI = p.E * p.I, EA = p.E * p.A;
    const double M = p.P * p.Lb;
    const double u2a = M * p.Hk * p.Hk / (2 * EI), v2a = -p.P * p.Hk / EA, f2a = -M * p.Hk / EI;
    const double v3a = v2a + f2a * p.Lb - p.P * std::pow(p.Lb, 3) / (3 * EI);
    const double f3a = f2a - p.P * p.Lb * p.Lb / (2 * EI);
    const double ub = p.F * std::pow(p.Hk, 3) / (3 * EI), fb = -p.F * p.Hk * p.Hk / (2 * EI), v3b = fb * p.Lb;
    const std::string g1 = "Base load case no. 1", g2 = "Base load case no. 2", c1 = "Load combination no. 1";
    ExpectRij(Rij(r, g1, kVerplaatsingen, 2), {2, u2a, v2a, f2a * kGraden}, g.tol);
    ExpectRij(Rij(r, g1, kVerplaatsingen, 3), {3, u2a, v3a, f3a * kGraden}, g.tol);
    ExpectRij(Rij(r, g2, kVerplaatsingen, 3), {3, ub, v3b, fb * kGraden}, g.tol);
    ExpectRij(Rij(r, c1, kVerplaatsingen, 3),
              {3, p.f1 * u2a + p.f2 * ub, p.f1 * v3a + p.f2 * v3b, (p.f1 * f3a + p.f2 * fb) * kGraden}, g.tol);
    // Column end forces in its axes (x up, y to −X): N_I = P (compression), V_I = F,
    // M_I = P·Lb + F·Hk; at the top N_J = −P ("compr."), M_J = −P·Lb.
    ExpectRij(Rij(r, c1, kStaafkrachten, 1), {1, 1, p.f1 * p.P, p.f2 * p.F, p.f1 * M + p.f2 * p.F * p.Hk}, g.tol);
    ExpectRij(Rij(r, c1, kStaafkrachten, 1, 1), {2, -p.f1 * p.P, -p.f2 * p.F, -p.f1 * M}, g.tol);
    ExpectRij(Rij(r, c1, kOplegkrachten, 1), {1, -p.f2 * p.F, p.f1 * p.P, p.f1 * M + p.f2 * p.F * p.Hk}, g.tol);
    // The envelope over the two base cases at the clamp.
    ExpectRij(Rij(r, g2, "** Envelope support forces of the nodes with prescribed deformations (Global) **", 1),
              {1, 0, -p.F, p.P, 0, M, p.F * p.Hk}, g.tol);
    // The combination lists its members with their factors.
    EXPECT_NE(kvtest::ZoekRegel(r, "-- Base load cases no. :   1(*" + FmtF(p.f1, 7, 3) + ")   2(*" + FmtF(p.f2, 7, 3) + ")"), -1);
  }
}

TEST(Rapport2D, RijkEnPlatTonenDezelfdeRegels) {
  const Portaal p{3, 4, 2e8, 0.01, 1e-4, 10, 5, 1.35, 1.5};
  for (bool emacht : {false, true}) {
    SCOPED_TRACE(emacht);
    ModelBouwer2D b = p.Bouw(1, 2);
    b.m.EigenGewichtBerekenen = true;
    const std::string rijk = Rapport(b.m, Opties(true, emacht));
    EXPECT_EQ(kvtest::RtfAlsTekst(rijk), Regels(Rapport(b.m, Opties(false, emacht))));
    EXPECT_EQ(kvtest::GroepDiepte(rijk), 0);  // the results close the echo's rich text
  }
}

TEST(Rapport2D, LabelsVolgenHetEenhedenstelsel) {
  struct Geval {
    unsigned char stelsel, paar;
    const char* verplaatsing;
    const char* kracht;
  };
  const Geval gevallen[] = {
      {1, 1, "                    [m]                  [m]             [degrees]",
       "                          [kN]                 [kN]             [kN.m]"},
      {1, 2, "                    [mm]                 [mm]            [degrees]",
       "                          [kN]                 [kN]             [kN.mm]"},
      {1, 3, "                    [m]                  [m]             [degrees]",
       "                          [N]                  [N]              [N.m]"},
      {1, 4, "                    [mm]                 [mm]            [degrees]",
       "                          [N]                  [N]              [N.mm]"},
      {0, 1, "                   [in]                 [in]             [degrees]",
       "                          [lb]                 [lb]            [lb.in]"},
      {0, 2, "                   [ft]                 [ft]             [degrees]",
       "                          [lb]                 [lb]            [lb.ft]"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.stelsel) + "/" + std::to_string(g.paar));
    ModelBouwer2D b = Uitkrager{4, 2e8, 0.01, 1e-4, 5, -10}.Bouw(g.stelsel, g.paar);
    const auto r = Regels(Resultaten2DTekst(b.m, Bereken(b.m), Opties(false, true)));
    EXPECT_NE(kvtest::ZoekRegel(r, g.verplaatsing), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, g.kracht), -1);
  }
}

TEST(Rapport2D, VeerEnKnoopLastOpOplegging) {
  // A beam 1-2 clamped at 1 and on a vertical spring at 2; a node load on the clamp. The
  // spring row names its component; the clamp row says that node forces are included.
  ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  b.Veer(2, 0, 1000, 0);
  b.KnoopLast(1, 2, 0, -10, 0);
  b.KnoopLast(1, 1, 0, -3, 0);
  const auto r = Regels(Resultaten2DTekst(b.m, Bereken(b.m), Opties(false, false)));
  // Spring force k·v with v = −10 / (k + 3EI/L³) (a cantilever tip on a spring):
  const double k = 1000, kb = 3 * 2e8 * 1e-4 / 64, v = -10 / (k + kb);
  const int kop = kvtest::ZoekRegel(r, kOplegkrachten);
  ASSERT_NE(kop, -1);
  const std::string inklemming = r[static_cast<std::size_t>(kop + 5)];
  const std::string veer = r[static_cast<std::size_t>(kop + 6)];
  EXPECT_EQ(inklemming.substr(inklemming.size() - T(2434).size()), T(2434));
  EXPECT_EQ(veer.substr(veer.size() - (T(2433).size() + 3)), " (Spring: Fy)");
  ExpectRij(kvtest::Getallen(veer), {2, 0, -k * v, 0}, 1e-3);
}

TEST(Rapport2D, NietLineairAlleenHetGekozenGeval) {
  ModelBouwer2D b = Portaal{3, 4, 2e8, 0.01, 1e-4, 10, 5, 1.35, 1.5}.Bouw(1, 1);
  b.m.GeometrischNietLineair2D = true;
  b.m.NietLineairBasisBelastingGeval = 2;
  const auto r = Regels(Resultaten2DTekst(b.m, Bereken(b.m), Opties(false, false)));
  EXPECT_EQ(kvtest::ZoekRegel(r, "Base load case no. 1"), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "Base load case no. 2"), -1);
  EXPECT_EQ(kvtest::Aantal(r, kVerplaatsingen), 1);
  EXPECT_NE(kvtest::ZoekRegel(r, T(2451)), -1);
  EXPECT_EQ(kvtest::ZoekRegel(r, "Load combination no. 1"), -1);
  EXPECT_EQ(kvtest::ZoekRegel(r, T(4900)), -1);  // no envelope when geometric non-linear
}

/// The lines that start with the warning of an inaccurate load case (text 9400).
std::vector<int> FoutSchattingRegels(const std::vector<std::string>& regels) {
  std::vector<int> uit;
  for (std::size_t i = 0; i < regels.size(); ++i)
    if (regels[i].starts_with(T(9400))) uit.push_back(static_cast<int>(i));
  return uit;
}

TEST(Rapport2D, OnnauwkeurigGevalKrijgtWaarschuwingMetSchatting) {
  // The estimates the refinement of the solve left: above 1e-6 the base case gets the
  // warning with its estimate under its heading; at the limit and below, nothing.
  ModelBouwer2D b = Portaal{3, 4, 2e8, 0.01, 1e-4, 10, 5, 1.35, 1.5}.Bouw(1, 1);
  Resultaten2D res = Bereken(b.m);
  ASSERT_EQ(res.FoutSchattingen.size(), 2u);
  EXPECT_TRUE(FoutSchattingRegels(Regels(Resultaten2DTekst(b.m, res, Opties(false, false)))).empty());
  res.FoutSchattingen = {1e-6, 3.4e-5};
  const auto r = Regels(Resultaten2DTekst(b.m, res, Opties(false, false)));
  const std::vector<int> regels = FoutSchattingRegels(r);
  // Under base case 2, above the envelope of the base cases, and under the combination
  // that takes case 2 in: each with the estimate of case 2.
  ASSERT_EQ(regels.size(), 3u);
  for (const int i : regels) EXPECT_EQ(r[static_cast<std::size_t>(i)],
      "Warning: the displacements of this load case may be inaccurate (the structure is ill-conditioned); estimated "
      "relative error: 3.4E-05");
  const int geval2 = kvtest::ZoekRegel(r, "Base load case no. 2"), omhullende = kvtest::ZoekRegel(r, T(4900));
  const int combinatie = kvtest::ZoekRegel(r, "Load combination no. 1");
  EXPECT_GT(regels[0], geval2);
  EXPECT_LT(regels[0], omhullende);
  EXPECT_GT(regels[1], omhullende);
  EXPECT_LT(regels[1], combinatie);
  EXPECT_GT(regels[2], combinatie);
  EXPECT_LT(regels[2], kvtest::ZoekRegel(r, kVerplaatsingen, combinatie));

  // A case that takes no part (factor 0) leaves the combination unmarked.
  b.m.CombinatieFactoren[0][1] = 0;
  EXPECT_EQ(FoutSchattingRegels(Regels(Resultaten2DTekst(b.m, res, Opties(false, false)))).size(), 2u);
}

TEST(Rapport2D, DraadStavenZonderCombinaties) {
  ModelBouwer2D b = Portaal{3, 4, 2e8, 0.01, 1e-4, 10, 5, 1.35, 1.5}.Bouw(1, 1);
  b.m.StEig.Draad[1].DraadVormigeStaaf = true;
  b.m.StEig.Draad[1].StaafNietAanwezig = {false, true};
  const auto r = Regels(Resultaten2DTekst(b.m, Bereken(b.m), Opties(false, false)));
  EXPECT_NE(kvtest::ZoekRegel(r, "  2" + std::string(10, ' ') + T(2427)), -1);
  EXPECT_EQ(kvtest::ZoekRegel(r, "Load combination no. 1"), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, T(2475)), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, T(1775)), -1);
}

TEST(Rapport2D, AanvullenVanHetRapportEnEindeVanDeBerekening) {
  kvtest::TijdelijkeMap map;
  ModelBouwer2D b = Uitkrager{4, 2e8, 0.01, 1e-4, 5, -10}.Bouw(1, 1);
  const Instellingen s = Opties(true, true);
  const Resultaten2D r = Bereken(b.m);
  RapportRun2D run;
  run.UitvoerFile = map.bestand("job.kvu");
  OpnameShell shell;
  ASSERT_TRUE(SchrijfEchoInvoer2D(run.UitvoerFile, b.m, s, shell, EchoDoel::Berekening, kTijd));
  ASSERT_TRUE(SchrijfResultaten2D(b.m, r, s, RekenOpties{}, run, shell));
  EXPECT_EQ(kvtest::LeesBestand(run.UitvoerFile),
            EchoInvoer2DTekst(run.UitvoerFile, b.m, s, EchoDoel::Berekening, kTijd) + Resultaten2DTekst(b.m, r, s));
  const auto& v = shell.VoortgangRegels();
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0], T(2471));
  EXPECT_EQ(v[2], T(2477));
  EXPECT_EQ(v[3].rfind(T(554), 0), 0u);
  EXPECT_EQ(v[4], T(555) + FmtF(run.VerstrekenTijd, 8, 3) + " [s]");
  EXPECT_GE(run.VerstrekenTijd, 0.0);
}

TEST(Rapport2D, BezetOfVerdwenenRapportIsGeenSucces) {
  kvtest::TijdelijkeMap map;
  ModelBouwer2D b = Uitkrager{4, 2e8, 0.01, 1e-4, 5, -10}.Bouw(1, 1);
  Instellingen s = Opties(false, false);
  s.ExterneEditor = 2;
  const Resultaten2D r = Bereken(b.m);
  RapportRun2D run;
  run.UitvoerFile = map.bestand("job.kvu");
  // Held by Writer: the user is told, nothing is appended, the calculation is not
  // reported as ready.
  kvtest::SchrijfBestand(run.UitvoerFile, "echo");
  kvtest::SchrijfBestand(map.bestand(".~lock.job.kvu#"), "lock");
  OpnameShell shell;
  EXPECT_FALSE(SchrijfResultaten2D(b.m, r, s, RekenOpties{}, run, shell));
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], "The file is already opened by Open Office Writer (sharing violation); close Writer "
                                "first\n" + run.UitvoerFile);
  EXPECT_EQ(kvtest::LeesBestand(run.UitvoerFile), "echo");
  EXPECT_TRUE(shell.VoortgangRegels().empty());
  // Deleted after the echo: a file error, no end-of-calculation lines.
  std::filesystem::remove(map.bestand(".~lock.job.kvu#"));
  std::filesystem::remove(run.UitvoerFile);
  OpnameShell weg;
  EXPECT_THROW(SchrijfResultaten2D(b.m, r, s, RekenOpties{}, run, weg), FileError);
  for (const auto& regel : weg.VoortgangRegels()) EXPECT_NE(regel, T(2477));
  EXPECT_FALSE(std::filesystem::exists(run.UitvoerFile));
}

TEST(Rapport2D, RapportBestandByteVoorByteDeTekstInCp1252) {
  // Texts beyond ASCII: – 0x96, ü 0xFC, € 0x80, ß 0xDF in CP1252; Ω has no byte there.
  ModelBouwer2D b = Portaal{3, 4, 2e8, 0.01, 1e-4, 10, 5, 1.35, 1.5}.Bouw(1, 1);
  b.m.BasisBelastingTeksten = {"", "Eigengewicht \u2013 \u00fc \u20ac", "Wind \u03a9"};
  b.m.CombinatieTeksten = {"", "UGT \u00df"};
  b.m.KopTekst = "Portaal \u2013 Z\u00fcrich";
  const Resultaten2D r = Bereken(b.m);
  for (const bool rtf : {false, true}) {
    SCOPED_TRACE(rtf ? "rtf" : "tekst");
    kvtest::TijdelijkeMap map;
    const Instellingen s = Opties(rtf, false);
    RapportRun2D run;
    run.UitvoerFile = map.bestand("job.kvu");
    OpnameShell shell;
    ASSERT_TRUE(SchrijfEchoInvoer2D(run.UitvoerFile, b.m, s, shell, EchoDoel::Berekening, kTijd));
    ASSERT_TRUE(SchrijfResultaten2D(b.m, r, s, RekenOpties{}, run, shell));
    const std::string bytes = ReadFileBytes(run.UitvoerFile);
    EXPECT_EQ(bytes, Utf8ToCp1252(EchoInvoer2DTekst(run.UitvoerFile, b.m, s, EchoDoel::Berekening, kTijd) +
                                  Resultaten2DTekst(b.m, r, s)));
    if (!rtf) {
      EXPECT_NE(bytes.find("Eigengewicht \x96 \xFC \x80"), std::string::npos);
      EXPECT_NE(bytes.find("Wind ?"), std::string::npos);
      EXPECT_NE(bytes.find("UGT \xDF"), std::string::npos);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 1);
  }
}

TEST(Rapport2D, AfgebrokenAanvullingLaatRapportHeel) {
  // The text fails after more than one piece of it has gone into the new file.
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("job.kvu");
  kvtest::SchrijfBestand(pad, "echo\r\n");
  EXPECT_THROW(VoegToeAanRapportBestand(pad,
                                        [](std::ostream& uit) {
                                          uit << std::string(300000, 'x');
                                          throw std::runtime_error("afgebroken");
                                        }),
               std::runtime_error);
  EXPECT_EQ(kvtest::LeesBestand(pad), "echo\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 1);
  EXPECT_THROW(VoegToeAanRapportBestand(map.bestand("geen.kvu"), "x"), FileError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 1);
}

}  // namespace

}  // namespace rapport2d_test
