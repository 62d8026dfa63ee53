// The result tables of a 3D static run in the output report. The reactions are checked
// against the statics of the loads (determinate frames by hand, totals against the sum of
// the applied loads), displacements against the cantilever formula; whole reports are
// compared with small golden files, rich and plain.
//
// To rewrite the golden files after an intended change of layout, run this test program
// with KV_GOLDEN_BIJWERKEN=1 and review the difference before committing it.
#include "report/rapport3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <regex>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/textfile.h"
#include "model/tabellenopmaat.h"
#include "report/echo3d.h"
#include "report/rapportkoppen.h"
#include "report/rapporttekst.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rapport3d_test {

namespace {

using kvtest::kTijd;
using kvtest::Opties;
using kvtest::T;
using kvtest::Regels;
using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

/// The results of `m`, brought to its counts as a calculation holds its copy (the report
/// reads the same model).
Resultaten3D Bereken(Model& m) {
  MaakTabellenOpMaat(m);
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r));
  return r;
}

/// An L frame in space: column 1-2 (height H along Z), beam 2-3 (length L along X), node 1
/// clamped; EI the same about both axes. Case 1 "Permanent": P down (−Z) at node 3; case
/// 2 "Wind": W along Y at node 2; combination 1 = f1 × case 1 + f2 × case 2.
struct HoekRaamwerk {
  double H = 3, L = 4, P = 10, W = 5, f1 = 1.35, f2 = 1.5;
  ModelBouwer3D Bouw(unsigned char stelsel = 1, unsigned char paar = 1) const {
    ModelBouwer3D b(2);
    b.m.Eenheden = {stelsel, paar};
    b.m.StatischeBerekening3D = true;
    b.m.BasisBelastingTeksten = {"", "Permanent", "Wind"};
    b.m.CombinatieTeksten = {"", "ULS"};
    b.m.KopTekst = "L frame";
    b.Knoop(0, 0, 0);
    b.Knoop(0, 0, H);
    b.Knoop(L, 0, H);
    b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
    b.Staaf(2, 3, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
    b.Inklemming(1);
    b.KnoopLast(1, 3, {0, 0, -P, 0, 0, 0});
    b.KnoopLast(2, 2, {0, W, 0, 0, 0, 0});
    b.Combinatie({1, 2}, {f1, f2});
    return b;
  }
};

/// The whole report of a calculation: the echo, then the result tables.
std::string Rapport(Model& m, const Instellingen& s) {
  const Resultaten3D r = Bereken(m);
  return EchoInvoer3DTekst("job.k3u", m, s, EchoDoel::Berekening, kTijd) + Resultaten3DTekst(m, r, s);
}

/// The index of the first line at or after `vanaf` that starts with `begin`; -1 when none.
int ZoekBegin(const std::vector<std::string>& regels, const std::string& begin, int vanaf = 0) {
  for (int i = vanaf; i < static_cast<int>(regels.size()); ++i)
    if (regels[static_cast<std::size_t>(i)].rfind(begin, 0) == 0) return i;
  return -1;
}

/// The numbers of the row of `nummer` in the first table under `kop` after the line `na`.
std::vector<double> Rij(const std::vector<std::string>& regels, const std::string& na, const std::string& kop,
                        int nummer) {
  int i = kvtest::ZoekRegel(regels, na);
  EXPECT_NE(i, -1) << na;
  i = kvtest::ZoekRegel(regels, kop, i + 1);
  EXPECT_NE(i, -1) << kop;
  if (i < 0) return {};
  // The rows follow the ruler of the table head and end at the first empty line.
  const int liniaal = ZoekBegin(regels, "-------", i + 1);
  EXPECT_NE(liniaal, -1);
  if (liniaal < 0) return {};
  for (std::size_t k = static_cast<std::size_t>(liniaal) + 1; k < regels.size() && !regels[k].empty(); ++k) {
    const auto g = kvtest::Getallen(regels[k]);
    if (g.size() > 1 && g[0] == nummer) return std::vector<double>(g.begin() + 1, g.end());
  }
  ADD_FAILURE() << "no row " << nummer << " under " << kop;
  return {};
}

/// The six numbers of the total row of the reaction table after the line `na`.
std::vector<double> Totaal(const std::vector<std::string>& regels, const std::string& na) {
  const int i = kvtest::ZoekRegel(regels, na);
  EXPECT_NE(i, -1) << na;
  const int t = ZoekBegin(regels, T(4780), i + 1);
  EXPECT_NE(t, -1);
  return t < 0 ? std::vector<double>{} : kvtest::Getallen(regels[static_cast<std::size_t>(t)]);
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

/// The report with its rounding noise made neutral: a value below 1e-9 in scientific form
/// becomes zero and a fixed zero loses its minus sign. The noise of the solver's last
/// digits (a shear of 7E-14 where statics give 0) is no part of the layout under test.
std::string ZonderRuis(const std::string& tekst) {
  static const std::regex klein(R"([ -]\d\.\d+E-(\d\d))");
  static const std::regex minNul(R"(-(0\.0+)(?![0-9]))");
  std::string uit;
  std::sregex_iterator it(tekst.begin(), tekst.end(), klein), eind;
  std::size_t vanaf = 0;
  for (; it != eind; ++it) {
    const auto& m = *it;
    if (std::stoi(m[1].str()) < 10) continue;
    uit += tekst.substr(vanaf, static_cast<std::size_t>(m.position()) - vanaf);
    uit += " 0" + std::string(m.length() - 2, ' ');
    vanaf = static_cast<std::size_t>(m.position() + m.length());
  }
  uit += tekst.substr(vanaf);
  return std::regex_replace(uit, minNul, " $1");
}

void VergelijkGolden(const std::string& naam, const std::string& rapport) {
  const std::string pad = kvtest::TestData("rapport3d/" + naam);
  const std::string bytes = Utf8ToCp1252(rapport);
  if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, bytes);
  EXPECT_EQ(ZonderRuis(kvtest::LeesBestand(pad)), ZonderRuis(bytes)) << "golden file " << naam;
}

const std::string kReacties = "** Support forces of the nodes with prescribed deformations (Global) **";
const std::string kVerplaatsingen = "** D I S P L A C E M  E N T S  in relation to the GLOBAL system of axes **";
const std::string kStaafkrachten = "** B E A M  F O R C E S  in relation to the LOCAL system of axes  **";
const std::string kGeval1 = "*** Base load case no. 1";
const std::string kGeval2 = "*** Base load case no. 2";
const std::string kComb1 = "** Load combination no. 1";

TEST(Rapport3D, HoekRaamwerkReactiesTegenStatica) {
  // The clamp takes R = −ΣF and M = −Σ r × F of the loads (about node 1 at the origin):
  // case 1: P down at (L, 0, H): R = (0, 0, P), M = (0, −PL, 0);
  // case 2: W along Y at (0, 0, H): R = (0, −W, 0), M = (WH, 0, 0);
  // the combination adds f1 and f2 times these.
  const HoekRaamwerk h;
  for (bool emacht : {false, true}) {
    SCOPED_TRACE(emacht);
    ModelBouwer3D b = h.Bouw();
    const auto r = Regels(Rapport(b.m, Opties(false, emacht)));
    const double tol = 1e-3;  // the printed forms: 10:2 of these values, or four digits
    const std::vector<double> R1 = {0, 0, h.P, 0, -h.P * h.L, 0};
    const std::vector<double> R2 = {0, -h.W, 0, h.W * h.H, 0, 0};
    std::vector<double> Rc(6);
    for (std::size_t k = 0; k < 6; ++k) Rc[k] = h.f1 * R1[k] + h.f2 * R2[k];
    ExpectRij(Rij(r, kGeval1, kReacties, 1), R1, tol);
    ExpectRij(Rij(r, kGeval2, kReacties, 1), R2, tol);
    ExpectRij(Rij(r, kComb1, kReacties, 1), Rc, tol);
    // One support: the totals are its row.
    ExpectRij(Totaal(r, kGeval1), R1, tol);
    ExpectRij(Totaal(r, kComb1), Rc, tol);
    // Tip of the column in case 2: a cantilever, u = WH³/3EI.
    ExpectRij(Rij(r, kGeval2, kVerplaatsingen, 2),
              {0, h.W * h.H * h.H * h.H / (3 * 2.1e8 * 2e-4), 0, -h.W * h.H * h.H / (2 * 2.1e8 * 2e-4) * 180 / std::numbers::pi,
               0, 0},
              5e-4);
    // The column carries P in compression in case 1: end J is marked "pres".
    const int i = kvtest::ZoekRegel(r, kStaafkrachten, kvtest::ZoekRegel(r, kGeval1));
    ASSERT_NE(i, -1);
    const std::string& eindJ = r[static_cast<std::size_t>(i + 7)];
    EXPECT_EQ(eindJ.substr(0, 17), std::string(9, ' ') + "  2     ");
    // The mark stands apart from the number (it ran into "-2.536E+01").
    EXPECT_EQ(eindJ.substr(27, 6), " pres ");
    ExpectRel(kvtest::Getallen(eindJ.substr(17, 10))[0], -h.P, 1e-9);
  }
}

TEST(Rapport3D, TotaalReactiesIsMinDeAangebrachteLasten) {
  // A portal on two clamped feet (indeterminate): whatever each foot takes, the reactions
  // together balance the loads. Case 1: P down at node 2 and q down on the beam (4 m);
  // case 2: Fx at node 2 and Fy at node 3.
  ModelBouwer3D b(2);
  b.m.StatischeBerekening3D = true;
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Knoop(4, 0, 3);
  b.Knoop(4, 0, 0);
  for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}}) b.Staaf(i, j, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Inklemming(1);
  b.Inklemming(4);
  const double P = 10, q = 2, Fx = 5, Fy = 3;
  b.KnoopLast(1, 2, {0, 0, -P, 0, 0, 0});
  b.VerdeeldeLast(1, 2, {0, 0, -q}, {0, 0, -q}, true);
  b.KnoopLast(2, 2, {Fx, 0, 0, 0, 0, 0});
  b.KnoopLast(2, 3, {0, Fy, 0, 0, 0, 0});
  b.Combinatie({1, 2}, {1.2, 1.5});
  const auto r = Regels(Rapport(b.m, Opties(false, true)));
  auto krachten = [](std::vector<double> t) { return std::vector<double>(t.begin(), t.begin() + 3); };
  ASSERT_EQ(Totaal(r, kGeval1).size(), 6u);
  ExpectRij(krachten(Totaal(r, kGeval1)), {0, 0, P + 4 * q}, 1e-3);
  ExpectRij(krachten(Totaal(r, kGeval2)), {-Fx, -Fy, 0}, 1e-3);
  ExpectRij(krachten(Totaal(r, kComb1)), {-1.5 * Fx, -1.5 * Fy, 1.2 * (P + 4 * q)}, 1e-3);
  // Both feet have rows; the free nodes none.
  EXPECT_EQ(Rij(r, kGeval1, kReacties, 4).size(), 6u);
}

TEST(Rapport3D, ZwaartekrachtLangsYStaatBijGeval1) {
  // Gravity along −Y on steel (ρ = 7850 kg/m³, A = 0.01 m²): q = 0.769822 kN/m over 3 + 4 m,
  // W = 5.388754 kN. The clamp takes +W along Y and the moments of the weights (column at
  // (0, 0, 1.5), beam at (2, 0, 3)) besides those of P.
  HoekRaamwerk h;
  ModelBouwer3D b = h.Bouw();
  b.m.EigenGewichtBerekenen = true;
  b.m.ZwaartekrachtRichting = 'y';
  b.m.ZwaartekrachtPositief = false;
  b.m.StEig.SE[0][7] = b.m.StEig.SE[1][7] = 7850;
  const auto r = Regels(Rapport(b.m, Opties(false, false)));
  const int g1 = kvtest::ZoekRegel(r, kGeval1), g2 = kvtest::ZoekRegel(r, kGeval2);
  ASSERT_NE(g1, -1);
  EXPECT_EQ(r[static_cast<std::size_t>(g1 + 2)], "Permanent");
  EXPECT_EQ(r[static_cast<std::size_t>(g1 + 3)], T(3565));
  EXPECT_EQ(r[static_cast<std::size_t>(g1 + 4)], "The direction of the gravity is acting according to the GLOBAL Y-axis.");
  EXPECT_EQ(r[static_cast<std::size_t>(g2 + 3)], T(3568));
  const double q = 7850 * 0.01 * 9.80665e-3, Wk = 3 * q, Wb = 4 * q;
  ExpectRij(Rij(r, kGeval1, kReacties, 1), {0, Wk + Wb, h.P, -(1.5 * Wk + 3 * Wb), -h.P * h.L, 2 * Wb}, 1e-3);
}

TEST(Rapport3D, OmhullendeEnNotities) {
  // Envelope over the two cases of the L frame: Fy from −W to 0, Fz from 0 to P, Mx from 0
  // to WH, My from −PL to 0. A second combination gives the envelope over combinations.
  HoekRaamwerk h;
  ModelBouwer3D b = h.Bouw();
  b.Combinatie({1}, {0.9});
  b.m.CombinatieTeksten.push_back("Light");
  // Node 3 on a spring along Z only; a node load at the clamp in case 2.
  b.Veer(3, {0, 0, 1e4, 0, 0, 0});
  b.KnoopLast(2, 1, {0, 0, 2, 0, 0, 0});
  const auto r = Regels(Rapport(b.m, Opties(false, false)));
  const std::string krachtKop = "Node no.   FxMax       FxMin      FyMax       FyMin      FZMax      FZMin";
  const std::string momentKop = "Node no.   MxxMax      MxxMin     MyyMax      MyyMin     MzzMax      MzzMin";
  const int basis = kvtest::ZoekRegel(r, "2  Base loads");
  const int comb = kvtest::ZoekRegel(r, "2  Load Combinations");
  ASSERT_NE(basis, -1);
  ASSERT_NE(comb, -1);
  EXPECT_LT(basis, kvtest::ZoekRegel(r, kComb1));
  // Node 1 with the spring taking part of P: check the signs and the moment block only.
  const auto f = Rij(r, "2  Base loads", krachtKop, 1);
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[0], 0);
  EXPECT_EQ(f[1], 0);
  ExpectRel(f[3], -h.W, 1e-3);
  EXPECT_GT(f[4], 0);  // Fz max: case 1
  const auto mo = Rij(r, "2  Base loads", momentKop, 1);
  ASSERT_EQ(mo.size(), 6u);
  ExpectRel(mo[0], h.W * h.H, 1e-3);
  EXPECT_EQ(mo[1], 0);
  EXPECT_LT(mo[3], 0);
  // The spring node's row is noted (case 1: the spring takes part of P); so is the clamp
  // that carries a node load of its own in case 2.
  const int c1 = kvtest::ZoekRegel(r, kGeval1), c2 = kvtest::ZoekRegel(r, kGeval2);
  const int veer = kvtest::ZoekRegel(r, T(2501), kvtest::ZoekRegel(r, kReacties, c1));
  const int last = kvtest::ZoekRegel(r, T(2434), kvtest::ZoekRegel(r, kReacties, c2));
  EXPECT_NE(veer, -1);
  EXPECT_LT(veer, c2);
  EXPECT_EQ(kvtest::ZoekRegel(r, T(2434), c1), last);  // not in case 1
  EXPECT_NE(last, -1);
  EXPECT_LT(last, kvtest::ZoekRegel(r, kComb1));
  // A combination never notes node loads.
  EXPECT_EQ(kvtest::ZoekRegel(r, T(2434), kvtest::ZoekRegel(r, kComb1)), -1);
  // The combination's members with their factors, on one line.
  EXPECT_NE(kvtest::ZoekRegel(r, "-- Base load cases no. :   1(*  1.350)   2(*  1.500)"), -1);
}

TEST(Rapport3D, OnnauwkeurigGevalKrijgtWaarschuwingMetSchatting) {
  // Above 1e-6 the base case gets the warning with the estimate under its heading; a
  // sound run gives none.
  ModelBouwer3D b = HoekRaamwerk{}.Bouw();
  Resultaten3D res = Bereken(b.m);
  ASSERT_EQ(res.FoutSchattingen.size(), 2u);
  EXPECT_EQ(ZoekBegin(Regels(Resultaten3DTekst(b.m, res, Opties(false, false))), T(9400)), -1);
  res.FoutSchattingen = {2.5e-4, 0};
  const auto r = Regels(Resultaten3DTekst(b.m, res, Opties(false, false)));
  const int waarschuwing = ZoekBegin(r, T(9400));
  ASSERT_NE(waarschuwing, -1);
  EXPECT_EQ(r[static_cast<std::size_t>(waarschuwing)], "Warning: the displacements of this load case may be "
                                                       "inaccurate (the structure is ill-conditioned); estimated "
                                                       "relative error: 2.5E-04");
  EXPECT_GT(waarschuwing, ZoekBegin(r, T(rapportkop::ResultaatBasisGeval3D) + "1"));
  EXPECT_LT(waarschuwing, ZoekBegin(r, T(rapportkop::ResultaatBasisGeval3D) + "2"));
  // Once more above the envelope of the base cases, and under the combination that takes
  // case 1 in; nowhere else.
  const int omhullende = ZoekBegin(r, T(4900)), combinatie = ZoekBegin(r, T(rapportkop::ResultaatCombinatie3D) + "1");
  const int tweede = ZoekBegin(r, T(9400), waarschuwing + 1);
  const int derde = ZoekBegin(r, T(9400), tweede + 1);
  EXPECT_GT(tweede, omhullende);
  EXPECT_LT(tweede, combinatie);
  EXPECT_GT(derde, combinatie);
  EXPECT_EQ(r[static_cast<std::size_t>(derde)], "Warning: the displacements of this load case may be inaccurate (the "
                                                "structure is ill-conditioned); estimated relative error: 2.5E-04");
  EXPECT_EQ(ZoekBegin(r, T(9400), derde + 1), -1);
}

TEST(Rapport3D, ExcentrischeAansluitingIsGemarkeerd) {
  HoekRaamwerk h;
  ModelBouwer3D b = h.Bouw();
  b.Excentriciteit(2, {0, 0, 0.2}, {0, 0, 0});
  const auto r = Regels(Rapport(b.m, Opties(false, false)));
  const int i = kvtest::ZoekRegel(r, kStaafkrachten, kvtest::ZoekRegel(r, kGeval1));
  ASSERT_NE(i, -1);
  const auto k = static_cast<std::size_t>(i);
  EXPECT_EQ(r[k + 8].substr(0, 17), "  2        2*    ");
  EXPECT_EQ(r[k + 9].substr(0, 17), std::string(9, ' ') + "  3     ");
  EXPECT_EQ(r[k + 10], T(2431));
  EXPECT_EQ(r[k + 11], "");
}

TEST(Rapport3D, LabelsVolgenHetEenhedenstelsel) {
  struct Geval {
    unsigned char stelsel, paar;
    const char* verplaatsing;  // displacements (before "[degrees]")
    const char* kracht;        // member forces
    const char* reactie;       // reactions
  };
  const Geval gevallen[] = {
      {1, 1, "              [m]         [m]        [m]       ",
       "                       [kN]         [kN]      [kN]     [kN.m]     [kN.m]     [kN.m]",
       "              [kN]        [kN]       [kN]       [kN.m]     [kN.m]     [kN.m]"},
      {1, 2, "              [mm]        [mm]       [mm]      ",
       "                       [kN]         [kN]      [kN]     [kN.mm]    [kN.mm]    [kN.mm]",
       "              [kN]        [kN]       [kN]       [kN.mm]    [kN.mm]    [kN.mm]"},
      {1, 3, "              [m]         [m]        [m]       ",
       "                       [N]          [N]       [N]      [N.m]      [N.m]      [N.m]",
       "              [N]         [N]        [N]        [N.m]      [N.m]      [N.m]"},
      {1, 4, "              [mm]        [mm]       [mm]      ",
       "                       [N]          [N]       [N]      [N.mm]     [N.mm]     [N.mm]",
       "              [N]         [N]        [N]        [N.mm]     [N.mm]     [N.mm]"},
      {0, 1, "             [in]        [in]       [in]       ",
       "                       [lb]         [lb]      [lb]    [lb.in]    [lb.in]    [lb.in]",
       "              [lb]        [lb]       [lb]      [lb.in]    [lb.in]    [lb.in]"},
      {0, 2, "             [ft]        [ft]       [ft]       ",
       "                       [lb]         [lb]      [lb]    [lb.ft]    [lb.ft]    [lb.ft]",
       "              [lb]        [lb]       [lb]      [lb.ft]    [lb.ft]    [lb.ft]"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.stelsel) + "/" + std::to_string(g.paar));
    ModelBouwer3D b = HoekRaamwerk{}.Bouw(g.stelsel, g.paar);
    const auto r = Regels(Rapport(b.m, Opties(false, true)));
    EXPECT_EQ(kvtest::Aantal(r, g.verplaatsing + T(3547)), 3);  // two cases, one combination
    EXPECT_EQ(kvtest::Aantal(r, g.kracht), 3);
    EXPECT_EQ(kvtest::Aantal(r, g.reactie), 3);
  }
}

TEST(Rapport3D, GoudenRapportenRijkEnPlat) {
  // The whole report of the L frame: SI in rich text with scientific numbers, and
  // imperial (lb, ft) in plain text with fixed numbers. Rich text shows the lines of
  // plain text and is valid: every group closed.
  struct Geval {
    const char* naam;
    unsigned char stelsel, paar;
    bool rtf, emacht;
  };
  const Geval gevallen[] = {{"hoekraamwerk_si_rtf.k3u", 1, 1, true, true},
                            {"hoekraamwerk_imp_tekst.k3u", 0, 2, false, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b = HoekRaamwerk{}.Bouw(g.stelsel, g.paar);
    const std::string rapport = Rapport(b.m, Opties(g.rtf, g.emacht));
    VergelijkGolden(g.naam, rapport);
    if (g.rtf) {
      EXPECT_EQ(kvtest::GroepDiepte(rapport), 0);
      EXPECT_EQ(kvtest::RtfAlsTekst(rapport), Regels(Rapport(b.m, Opties(false, g.emacht))));
    }
    EXPECT_EQ(Regels(rapport).back(), g.rtf ? "\\par }" : "");
  }
}

TEST(Rapport3D, RapportBestandInGebruikOfWeg) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("job.k3u");
  ModelBouwer3D b = HoekRaamwerk{}.Bouw();
  const Instellingen s = Opties(false, false);
  const Resultaten3D res = Bereken(b.m);
  OpnameShell shell;
  RapportRun3D run;
  run.UitvoerFile = pad;
  // Missing: a failure, and the calculation is not said to be ready.
  EXPECT_THROW(SchrijfResultaten3D(b.m, res, s, RekenOpties{}, run, shell), FileError);
  EXPECT_TRUE(shell.VoortgangRegels().empty());
  EXPECT_FALSE(std::filesystem::exists(pad));
  // Held by another program: told so, nothing written, not ready either.
  ASSERT_TRUE(SchrijfEchoInvoer3D(pad, b.m, s, shell, EchoDoel::Berekening, kTijd));
  const std::string echo = kvtest::LeesBestand(pad);
  kvtest::SchrijfBestand(map.bestand(".~lock.job.k3u#"), "x");
  EXPECT_FALSE(SchrijfResultaten3D(b.m, res, s, RekenOpties{}, run, shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The file is in use; the data is not saved, give the data file another "
                                        "name.\n" + pad);
  EXPECT_TRUE(shell.VoortgangRegels().empty());
  EXPECT_EQ(kvtest::LeesBestand(pad), echo);
  // Free: the tables follow the echo, then the end lines of the calculation.
  std::filesystem::remove(map.bestand(".~lock.job.k3u#"));
  EXPECT_TRUE(SchrijfResultaten3D(b.m, res, s, RekenOpties{}, run, shell));
  EXPECT_EQ(kvtest::LeesBestand(pad), echo + Resultaten3DTekst(b.m, res, s));
  const auto& v = shell.VoortgangRegels();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], " ");
  EXPECT_EQ(v[1], T(2477));
  EXPECT_EQ(v[2].rfind(T(554), 0), 0u);
  EXPECT_EQ(v[3].rfind(T(555), 0), 0u);
  EXPECT_GE(run.VerstrekenTijd, 0);
}

}  // namespace

}  // namespace rapport3d_test
