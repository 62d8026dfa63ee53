// The reinforcement section of a 3D bar in the numeric report: the rows of the
// hand-checked Eurocode 2 rectangle in both bending directions (areas, ratios, compression
// zones in metres), the messages explained once, the empty-table form, the note of an
// imperial model, and the earthquake tables of hand-built modal results against the same
// rectangle (one mode; CQC of two modes, uncorrelated and fully correlated; SRSS of two
// earthquake directions).
#include "results3d/wapeningsectie3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "earthquake/modaal.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "support/rapporthulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace wapeningsectie3d_test {

namespace {

using kvtest::T;

// b = 300 mm, h = 500 mm, covers 50 mm, C30/37, B500; kN and m; a bar of 4 m in 10
// divisions, printed at 0, 2 and 4 m.
Model BetonModel() {
  Model m;
  m.Eenheden = {1, 1};
  m.Wapening3DAanwezig = true;
  m.SpanningsBerekening3D = true;
  m.MateriaalfactorenEurocode = true;
  m.AantalStaven = 1;
  m.AantalKnopen = 2;
  m.AantalBasisBelastingen = 1;
  m.StaafKnopen.push_back({1, 2});
  m.StEig.StaafGewapendbeton.push_back({0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500});
  return m;
}

Resultaten3D Resultaten() {
  Resultaten3D r;
  r.AantalStaven = 1;
  r.AantalBasisBelastingen = 1;
  r.Geometrie = {BepaalStaafGeometrie3D({0, 0, 0}, {4, 0, 0}, 0)};
  return r;
}

/// Constant forces N, Vy, Vz, Mx, My, Mz along the bar for case `geval`.
Krachtsverdeling3D Constant(std::array<double, 6> k, int geval = 1) {
  Krachtsverdeling3D v;
  v.Staaf = 1;
  v.Keuze = BelastingKeuze3D::Basis(geval);
  v.AantalPuntenPerStaaf = 10;
  v.StaafLengte = 4;
  v.StapLengte = 0.4;
  v.Geldig = true;
  TKrachtsverdeling* l[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                             &v.MomentVerdeling,        &v.MomentYVerdeling,      &v.MomentZVerdeling};
  for (std::size_t c = 0; c < 6; ++c) l[c]->assign(11, k[c]);
  return v;
}

std::string Sectie(const Model& m, const Resultaten3D& r, const Krachtsverdeling3D& v,
                   const AardbevingResultaten* a = nullptr, bool emacht = false) {
  nr3d::Regels w(false, emacht);
  const nr3d::RapportKader3D k{m, r, a, 20000, 10, {0, 5, 10}};
  SchrijfWapeningSectie3D(w, k, v);
  return w.Inhoud();
}

std::vector<std::string> Regels(const std::string& s) {
  std::vector<std::string> r;
  std::size_t van = 0;
  for (std::size_t p; (p = s.find("\r\n", van)) != std::string::npos; van = p + 2) r.push_back(s.substr(van, p - van));
  return r;
}

int Aantal(const std::string& s, const std::string& deel) {
  int n = 0;
  for (std::size_t p = s.find(deel); p != std::string::npos; p = s.find(deel, p + 1)) ++n;
  return n;
}

TEST(WapeningSectie3D, RechthoekInBeideRichtingen) {
  // My = 150 kNm: x = 79.54 mm, As = 823.26 mm² ABOVE, 0.610 % of 300·450.
  // Mz = 60 kNm (depth 300, width 500, d = 250): x = 33.77 mm, As = 582.61 mm² LEFT,
  // 0.466 % of 500·250. Zones in metres; the UNDER and RIGHT faces need nothing.
  const Model m = BetonModel();
  const std::string s = Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 150, 60}));
  const std::vector<std::string> r = Regels(s);
  const std::vector<std::string> verwacht = {
      T(4180),
      T(4834),
      T(4181),
      "       [m]   |     [mm2]           [m]          |   [mm2]          [m]              [-]         [mm2/m']",
      "-------------+------------------+---------------+-------------------+-------------+----------+--------------",
      "      0.000        823 (0.610%)       0.080              0 (0.000%)     -------      1.000       -------",
      "      2.000        823 (0.610%)       0.080              0 (0.000%)     -------      1.000       -------",
      "      4.000        823 (0.610%)       0.080              0 (0.000%)     -------      1.000       -------",
      T(4843),
      "",
      T(4183),
      T(4184),
      "       [m]   |     [mm2]           [m]          |   [mm2]          [m]              [-]         [mm2/m']",
      "-------------+------------------+---------------+--------------------+------------+-----------+-------------",
      "      0.000      583 (0.466%)       0.034              0 (0.000%)     -------        1.000       -------",
      "      2.000      583 (0.466%)       0.034              0 (0.000%)     -------        1.000       -------",
      "      4.000      583 (0.466%)       0.034              0 (0.000%)     -------        1.000       -------",
      T(4843),
      ""};
  EXPECT_EQ(r, verwacht);
}

TEST(WapeningSectie3D, WetenschappelijkeNotatie) {
  // Positions, areas and zones (in metres) by the mask " 0.00E+00"; ratios and the factor
  // stay fixed.
  const Model m = BetonModel();
  const std::string s = Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 150, 60}), nullptr, true);
  EXPECT_NE(s.find("   2.00E+00   8.23E+02 (0.610%)    7.95E-02       0.00E+00 (0.000%)     -------      1.000"
                   "       -------\r\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("   2.00E+00   5.83E+02 (0.466%)    3.38E-02       0.00E+00 (0.000%)     -------      1.000"
                   "       -------\r\n"),
            std::string::npos)
      << s;
}

TEST(WapeningSectie3D, NegatiefMomentOpTweedeZijdeEnZonesInMillimeters) {
  // The same moments negative, in kN and mm: UNDER and RIGHT take the areas, the zones
  // stay in millimetres, the unit rows name mm.
  Model m = BetonModel();
  m.Eenheden = {1, 2};
  m.StEig.StaafGewapendbeton = {{300, 50, 50, 500, 50, 50, 30, 500}};
  Resultaten3D r = Resultaten();
  Krachtsverdeling3D v = Constant({0, 0, 0, 0, -150e3, -60e3});
  v.StaafLengte = 4000, v.StapLengte = 400;
  const std::string s = Sectie(m, r, v);
  EXPECT_NE(s.find("       [mm]  |     [mm2]           [mm]         |   [mm2]          [mm]             [-]         "
                   "[mm2/mm']"),
            std::string::npos);
  EXPECT_NE(s.find("   2000.000          0 (0.000%)     -------            823 (0.610%)      79.542      1.000"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("   2000.000        0 (0.000%)     -------            583 (0.466%)      33.774        1.000"),
            std::string::npos)
      << s;
}

TEST(WapeningSectie3D, MeldingenEenmaalUitgelegd) {
  // M = 20 kNm about both axes: 103.1 mm² ABOVE and 187.2 mm² LEFT lie below the minimum
  // (203.33 mm², 0.151 % of 300·450, and 188.27 mm², 0.151 % of 500·250): message 13 at
  // every point, explained once per table in the words of its faces.
  const Model m = BetonModel();
  const std::string s = Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 20, 20}));
  EXPECT_EQ(Aantal(s, "Message:13"), 6);
  EXPECT_EQ(Aantal(s, T(1730)), 2);
  EXPECT_EQ(Aantal(s, T(1743)), 1);  // ABOVE
  EXPECT_EQ(Aantal(s, T(4176)), 1);  // LEFT
  EXPECT_NE(s.find("        203 (0.151%)"), std::string::npos) << s;
  EXPECT_NE(s.find("      188 (0.151%)"), std::string::npos) << s;
}

TEST(WapeningSectie3D, OntwerpZonderUitkomstIsGeenLegeTabel) {
  // My = 700 kNm exceeds the largest moment the compression zone can take,
  // 2 025 000²/(4·1750) = 585.8 kNm: message 2 and no area; a bar without concrete grade:
  // message 8. Neither is "no reinforcement needed": the rows and the message stand.
  struct Geval {
    const char* naam;
    double fck, My;
    int melding, rijen, tekst, uitleg;
  } const gevallen[] = {{"te groot", 30, 700, 2, 3, 1732, 1},
                        {"geen betonkwaliteit", 0, 150, 8, 6, 1738, 2}};  // 1738 and 4171 read alike
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = BetonModel();
    m.StEig.StaafGewapendbeton[0][6] = g.fck;
    const std::string s = Sectie(m, Resultaten(), Constant({0, 0, 0, 0, g.My, 0}));
    const std::vector<std::string> r = Regels(s);
    ASSERT_GT(r.size(), 2u);
    EXPECT_NE(r[1], T(4869));
    EXPECT_EQ(Aantal(s, T(1727) + std::to_string(g.melding)), g.rijen) << s;
    EXPECT_EQ(Aantal(s, T(g.tekst)), g.uitleg) << s;
  }
}

TEST(WapeningSectie3D, GeenWapeningNodigLegeVorm) {
  const Model m = BetonModel();
  const std::string s = Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s, "*** Calculated reinforcement around Y-axis (loads into Z-direction)\r\n"
               "No calculated necessary reinforcement; do apply a practical percentage of reinforcement\r\n"
               "(apply practical reinforcement for zero values)\r\n\r\n"
               "*** Calculated reinforcement around Z-axis (loads into Y-direction)\r\n"
               "No calculated necessary reinforcement; do apply a practical percentage of reinforcement\r\n"
               "(apply practical reinforcement for zero values)\r\n\r\n");
}

TEST(WapeningSectie3D, ImperiaalModelKrijgtAlleenDeNotitie) {
  Model m = BetonModel();
  m.Eenheden = {0, 1};
  EXPECT_EQ(Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 150, 60})),
      "\r\n"
      "You have made the choice for the calculation of reinforcement; this is NOT possible in combination with 'US "
      "customary/British Imperial units'\r\n");
}

// ---- The earthquake case ----------------------------------------------------------------

struct Mode {
  std::array<double, 3> factor;  // per earthquake direction
};

/// Modal results of the bar: every mode has the end forces of constant My (150 kNm) and
/// Mz = 60 kNm (point 0 holds minus the node-I force).
AardbevingResultaten Modaal(const std::vector<Mode>& modes, double rho, double My = 150) {
  AardbevingResultaten a;
  a.AantalStaven = 1;
  a.AantalModes = static_cast<int>(modes.size());
  a.StaafKrCQC_SRSS.resize(1);
  const std::size_t M = modes.size();
  a.RhoMod.assign(M, std::vector<double>(M, rho));
  for (std::size_t j = 0; j < M; ++j) {
    a.RhoMod[j][j] = 1;
    a.Factor.push_back(modes[j].factor);
    std::vector<double> k(12, 0.0);
    k[4] = -My, k[5] = -60, k[10] = My, k[11] = 60;
    a.ModeKrachten.push_back(k);
  }
  return a;
}

TEST(WapeningSectie3D, AardbevingCombineertModesEnRichtingen) {
  // One mode: the design of the mode's forces (823 and 583 mm²), in the two sign passes on
  // both faces. The five results combine like the forces would: two uncorrelated modes
  // (or one mode in two earthquake directions) give √2 times, two fully correlated modes
  // twice the area and the ratio.
  struct Geval {
    const char* naam;
    std::vector<Mode> modes;
    double rho;
    const char* y;  // both faces about y
    const char* z;  // both faces about z
  } const gevallen[] = {
      {"een mode", {{{1, 0, 0}}}, 0, "      823 (0.610%)         823 (0.610%)",
       "      583 (0.466%)         583 (0.466%)"},
      {"ongecorreleerd", {{{1, 0, 0}}, {{1, 0, 0}}}, 0, "     1164 (0.862%)        1164 (0.862%)",
       "      824 (0.659%)         824 (0.659%)"},
      {"gecorreleerd", {{{1, 0, 0}}, {{1, 0, 0}}}, 1, "     1647 (1.220%)        1647 (1.220%)",
       "     1165 (0.932%)        1165 (0.932%)"},
      {"twee richtingen", {{{1, 1, 0}}}, 0, "     1164 (0.862%)        1164 (0.862%)",
       "      824 (0.659%)         824 (0.659%)"},
  };
  Model m = BetonModel();
  m.Aardbeving.Ingeschakeld = true;
  m.Aardbeving.Belastinggeval = 2;
  const Resultaten3D r = Resultaten();
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const AardbevingResultaten a = Modaal(g.modes, g.rho);
    // The distribution of the earthquake case holds only its magnitudes; the design reads
    // the modes.
    const std::string s = Sectie(m, r, Constant({0, 0, 0, 0, 1, 1}, 2), &a);
    const std::vector<std::string> l = Regels(s);
    ASSERT_EQ(l.size(), 18u) << s;
    EXPECT_EQ(l[0], T(4180));
    EXPECT_EQ(l[2], T(4830));
    EXPECT_EQ(l[3], "       [m]   |     [mm2]         |   [mm2]                 [-]        [mm2/m']");
    EXPECT_EQ(l[5], "      0.000  " + std::string(g.y) + "      1.000       -------");
    EXPECT_EQ(l[7], "      4.000  " + std::string(g.y) + "      1.000       -------");
    EXPECT_EQ(l[9], T(4183));
    EXPECT_EQ(l[11], T(4831));
    EXPECT_EQ(l[15], "      2.000  " + std::string(g.z) + "      1.000       -------");
    EXPECT_EQ(Aantal(s, T(1727)), 0);
    EXPECT_EQ(Aantal(s, T(1730)), 0);
  }
}

TEST(WapeningSectie3D, AardbevingMeldtOntwerpZonderUitkomst) {
  // A mode with My = 700 kNm cannot be designed (message 2): the earthquake row says so
  // and the message is explained, instead of a silent zero area.
  Model m = BetonModel();
  m.Aardbeving.Ingeschakeld = true;
  m.Aardbeving.Belastinggeval = 2;
  const AardbevingResultaten a = Modaal({{{1, 0, 0}}}, 0, 700);
  const std::string s = Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 1, 1}, 2), &a);
  EXPECT_EQ(Aantal(s, "Message:2"), 3) << s;
  EXPECT_EQ(Aantal(s, T(1732)), 1) << s;
  EXPECT_EQ(Aantal(s, T(1727)), 3) << s;  // the Z table designs 60 kNm: no message
}

TEST(WapeningSectie3D, AardbevingZonderModaleResultatenGeweigerd) {
  Model m = BetonModel();
  m.Aardbeving.Ingeschakeld = true;
  m.Aardbeving.Belastinggeval = 2;
  EXPECT_THROW(Sectie(m, Resultaten(), Constant({0, 0, 0, 0, 1, 1}, 2)), OngeldigeResultaatVraag3D);
}

}  // namespace

}  // namespace wapeningsectie3d_test
