#include "examples/voorbeelden3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "checks/controleinvoer3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "examples/voorbeelden2d.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand3d.h"
#include "numbers/eenheden.h"
#include "solver3d/berekening3d.h"
#include "support/testhulp.h"
#include "support/voorbeeldproef.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace voorbeelden3d_test {

using kvtest::TijdelijkeMap;

namespace {

constexpr double V = VrijeWaarde;

std::string DataMap(const std::string& deel) {
  return (std::filesystem::path(BronDataMap()) / deel).string();
}

double Afstand(const std::vector<double>& a, const std::vector<double>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// The length of bar b between its ends (node plus offset) [L].
double Lengte(const Model& m, int b) {
  auto eind = [&](int kant) {
    std::vector<double> p = m.KnoopCoordinaten[m.StaafKnopen[b - 1][kant] - 1];
    if (Excentriciteiten3DAanwezig(m))
      for (int d = 0; d < 3; ++d) p[d] += m.Excentriciteiten[b - 1][3 * kant + d];
    return p;
  };
  return Afstand(eind(0), eind(1));
}

/// The total load of base case c along X, Y, Z, summed from the model's load tables: node
/// forces, distributed loads (mean intensity × length, global directions), point loads,
/// and in case 1 the self weight downwards: ρ g A L / 1000 [kN] in kN·m, ρ A L [lb] in
/// lb·in.
std::array<double, 3> TotaleBelasting(const Model& m, int c) {
  std::array<double, 3> F{};
  for (int n = 1; n <= m.AantalKnopen; ++n)
    for (int d = 0; d < 3; ++d) F[d] += m.KnoopBelastingen[c - 1][6 * (n - 1) + d];
  const auto& vb = m.VerdeeldeBelastingen3D;
  // A case without distributed loads may hold no rows of bars at all.
  if (static_cast<int>(vb.staafbelZ.size()) >= c && !vb.staafbelZ[c - 1].empty()) {
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const double L = Lengte(m, b);
      const double qx = vb.staafbelX[c - 1][b - 1].QlinksX + vb.staafbelX[c - 1][b - 1].QRechtsX;
      const double qy = vb.staafbelY[c - 1][b - 1].QlinksY + vb.staafbelY[c - 1][b - 1].QRechtsY;
      const double qz = vb.staafbelZ[c - 1][b - 1].QlinksZ + vb.staafbelZ[c - 1][b - 1].QRechtsZ;
      if (qx != 0 || qy != 0 || qz != 0) {
        EXPECT_TRUE(vb.StaafBel3DGlobaal[c - 1][b - 1]) << b;
      }
      F[0] += qx / 2 * L, F[1] += qy / 2 * L, F[2] += qz / 2 * L;
    }
  }
  if (static_cast<int>(m.Puntlasten3D.size()) >= c) {
    for (int d = 0; d < 3; ++d)
      for (const Puntlast3D& p : m.Puntlasten3D[c - 1][d]) F[d] += p.Grootte;
  }
  if (c == 1 && m.EigenGewichtBerekenen)
    for (int b = 1; b <= m.AantalStaven; ++b)
      F[2] -= m.StEig.SE[b - 1][7] * (m.Eenheden[0] != 0 ? 9.80665e-3 : 1.0) *
              m.StEig.SE[b - 1][2] * Lengte(m, b);
  return F;
}

class Voorbeelden3D : public kvtest::VoorbeeldProef<Resultaten3D> {
 protected:
  InvoerControle Controleer(OpnameShell& controle) override { return ControleInvoer3D(m, in, controle); }
  bool Bereken(OpnameShell& reken, Resultaten3D& r) override {
    return BerekenConstructie3D(m, RekenOpties{}, reken, r);
  }

  /// Every base case: the support reactions balance the applied loads.
  void ReactiesGelijkAanBelasting(const Resultaten3D& r, double tol) {
    for (int c = 1; c <= m.AantalBasisBelastingen; ++c) {
      SCOPED_TRACE("base case " + std::to_string(c));
      const auto F = TotaleBelasting(m, c);
      std::array<double, 3> R{};
      for (int n = 1; n <= m.AantalKnopen; ++n)
        for (int d = 0; d < 3; ++d) R[d] += r.OplegReactie(c - 1, n)[d];
      const double schaal = std::max({std::fabs(F[0]), std::fabs(F[1]), std::fabs(F[2])});
      for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE("direction " + std::to_string(d));
        ExpectRel(R[d], -F[d], tol, schaal);
      }
    }
  }
};

}  // namespace

TEST_F(Voorbeelden3D, BoogbrugInSI) {
  m.ProgrammaModus = "Kalvo2D";
  m.Eenheden = {1, 2};
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);

  EXPECT_EQ(m.ProgrammaModus, "Kalvo3D");
  EXPECT_EQ(m.KopTekst, "This example is a relatively simple frame of an arch bridge.\r"
                        "The sole purpose is to show some capabilities of the program.\r");
  EXPECT_EQ(m.Eenheden, (TEenheden{1, 1}));
  EXPECT_EQ(m.AantalKnopen, 64);
  EXPECT_EQ(m.AantalStaven, 116);
  EXPECT_EQ(m.AantalBasisBelastingen, 3);
  EXPECT_EQ(m.AantalCombinaties, 1);
  EXPECT_EQ(m.KnoopCoordinaten[0], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.KnoopCoordinaten[16], (std::vector<double>{82.56, 0, 29}));
  EXPECT_EQ(m.KnoopCoordinaten[30], (std::vector<double>{154.8, 0, 6.8}));
  EXPECT_EQ(m.KnoopCoordinaten[31], (std::vector<double>{165.1, 0, 0}));
  EXPECT_EQ(m.KnoopCoordinaten[36], (std::vector<double>{20.64, 30.02, 12.69}));
  EXPECT_EQ(m.KnoopCoordinaten[63], (std::vector<double>{165.1, 30.02, 0}));
  struct Staaf { int nr, i, j; };
  for (const Staaf& s : {Staaf{1, 1, 2}, Staaf{16, 30, 32}, Staaf{17, 1, 3}, Staaf{32, 31, 32},
                         Staaf{33, 2, 3}, Staaf{47, 30, 31}, Staaf{48, 33, 34}, Staaf{80, 34, 35},
                         Staaf{95, 1, 33}, Staaf{111, 32, 64}, Staaf{112, 5, 37}, Staaf{116, 29, 61}})
    EXPECT_EQ(m.StaafKnopen[s.nr - 1], (std::array<int, 2>{s.i, s.j})) << "bar " << s.nr;
  EXPECT_EQ(m.StEig.STAAFTYPE.size(), 116u);
  EXPECT_EQ(m.StEig.STAAFTYPE[115], "Beam 116");
  EXPECT_EQ(m.StEig.SE[0], (std::vector<double>{37400000, 15583333.3333, 1.7, 0.3553, 0.1417, 0.409,
                                                0, 2400, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.StEig.SE[63][3], 17.126);   // arch, side B
  EXPECT_EQ(m.StEig.SE[93][2], 5.0);      // hanger
  EXPECT_EQ(m.StEig.SE[110][4], 1000);    // cross beam
  EXPECT_EQ(m.StEig.SE[115][5], 0.1406);  // arch bracing
  EXPECT_TRUE(m.StEig.PrismatischeStaaf[116]);
  EXPECT_EQ(m.Scharniercodes3D[57].IKnoop, 'V');
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{V, V, 0, V, V, V}));
  EXPECT_EQ(m.Opleggingen[32], (std::vector<double>{0, V, 0, V, V, V}));
  EXPECT_EQ(m.Opleggingen[33], (std::vector<double>{V, 0, 0, V, V, V}));
  EXPECT_EQ(m.Opleggingen[64], (std::vector<double>{0, 0, 0, V, V, V}));
  EXPECT_EQ(m.Opleggingen[2], (std::vector<double>(6, V)));
  EXPECT_TRUE(m.EigenGewichtBerekenen);
  EXPECT_EQ(m.ZwaartekrachtRichting, 'Z');
  EXPECT_FALSE(m.ZwaartekrachtPositief);
  EXPECT_EQ(m.BasisBelastingTeksten[3], "Horizontal wind load (as nodal loads)");
  EXPECT_EQ(m.CombinatieFactoren[0], (std::vector<double>{1.2, 1.7, 1.7}));
  const auto& vb = m.VerdeeldeBelastingen3D;
  EXPECT_EQ(vb.staafbelZ[1][0].QlinksZ, -42.5);
  EXPECT_EQ(vb.staafbelZ[1][62].QRechtsZ, -42.5);
  EXPECT_EQ(vb.staafbelZ[1][16].QlinksZ, -100);
  EXPECT_EQ(vb.staafbelZ[1][115].QRechtsZ, -18.75);
  EXPECT_EQ(vb.staafbelZ[1][32].QlinksZ, 0);  // hanger
  EXPECT_EQ(vb.staafbelZ[0][0].QlinksZ, 0);
  EXPECT_TRUE(vb.StaafBel3DGlobaal[1][0]);
  EXPECT_EQ(vb.StaafBel3DGlobaal.size(), 5u);
  EXPECT_EQ(m.KnoopBelastingen.size(), 4u);
  EXPECT_EQ(m.KnoopBelastingen[2][6 * 2 + 1], 50);   // node 3, arch
  EXPECT_EQ(m.KnoopBelastingen[2][6 * 1 + 1], 35);   // node 2, deck
  EXPECT_EQ(m.KnoopBelastingen[2][6 * 31 + 1], 0);   // node 32, deck end
  EXPECT_EQ(m.KnoopBelastingen[2][6 * 34 + 1], 0);   // side B
  EXPECT_FALSE(m.SpanningsBerekening3D);
  EXPECT_TRUE(sessie.Orientatie3DBewaard);
  EXPECT_TRUE(sessie.Plot3DOpnieuwSchalen);
  EXPECT_EQ(m.PlotLayout3D.OogPunt, (XYZ_Array{8515, 6812, 10218}));
  EXPECT_EQ(m.PlotLayout3D.KijkPunt, (XYZ_Array{82.55, 15.01, 14.5}));
  EXPECT_EQ(m.PlotLayout3D.OogHoek, 0.011449359893);
  EXPECT_EQ(m.PlotLayout3D.BeeldBreedte, 614);  // automatic scaling: factor 1
  EXPECT_EQ(m.PlotLayout3D.BeeldHoogte, 436);
  EXPECT_TRUE(sessie.GoedeCoordinaten);
  EXPECT_TRUE(in.NormaleRichtingAssen[2]);
  EXPECT_TRUE(LeesWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", false));
  Instellingen gelezen;
  LeesEenheden(gelezen, shell);
  EXPECT_EQ(gelezen.Eenheden, (std::array<unsigned char, 2>{1, 1}));
}

TEST_F(Voorbeelden3D, BoogbrugInUSEenhedenMetDeZesAfwijkendeKnopen) {
  m.Eenheden = {0, 2};
  in.AutomatischeSchermVerhouding = false;
  in.SchermHoogteVerhouding = 540;
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);
  EXPECT_EQ(m.Eenheden, (TEenheden{0, 1}));
  EXPECT_EQ(m.KnoopCoordinaten[2], (std::vector<double>{406.3, 0.0001, 267.7}));
  EXPECT_EQ(m.KnoopCoordinaten[4], (std::vector<double>{812.6, 0.0001, 499.6}));
  EXPECT_EQ(m.KnoopCoordinaten[20], (std::vector<double>{4063, 0, 1070.4}));
  EXPECT_EQ(m.KnoopCoordinaten[36], (std::vector<double>{812.6, 1181.91, 499.6}));
  EXPECT_EQ(m.KnoopCoordinaten[40], (std::vector<double>{1625.2, 1181.9, 856.0}));
  EXPECT_EQ(m.KnoopCoordinaten[48], (std::vector<double>{3250.4, 1181.9, 1141.8}));
  EXPECT_EQ(m.KnoopCoordinaten[22], (std::vector<double>{4469.3, 0, 981.1}));
  EXPECT_EQ(m.KnoopCoordinaten[31], (std::vector<double>{6500, 0, 0}));
  EXPECT_EQ(m.StEig.SE[0][0], 5320000);
  EXPECT_EQ(m.StEig.SE[40][5], 0.1);
  EXPECT_EQ(m.StEig.SE[100][4], 2400000000);
  EXPECT_EQ(m.StEig.SE[0][7], 0.08675);
  EXPECT_EQ(m.VerdeeldeBelastingen3D.staafbelZ[1][20].QlinksZ, -560);
  EXPECT_EQ(m.KnoopBelastingen[2][6 * 4 + 1], 11000);
  EXPECT_EQ(m.KnoopBelastingen[2][6 * 3 + 1], 7720);
  // Picture size scaled like the windows: 540 / 1080.
  EXPECT_EQ(m.PlotLayout3D.BeeldBreedte, 307);
  EXPECT_EQ(m.PlotLayout3D.BeeldHoogte, 218);
}

// The arch bridge passes the checks and calculates; every base case is carried to the
// supports whole. By hand: case 2 carries 42.5 kN/m on 2 × 165.1 m of deck, 100 kN/m on
// the two arches (their chord lengths) and 18.75 kN/m on 5 × 30.02 m of bracing; case 3
// the wind forces 15 × (50 + 35) = 1275 kN.
TEST_F(Voorbeelden3D, BoogbrugRekentEnStaatInEvenwicht) {
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);
  Resultaten3D r;
  ControleerEnBereken(r);
  if (HasFatalFailure()) return;
  double boog = 0;
  for (int k = 1; k <= 16; ++k) {
    const int i = k == 1 ? 1 : 2 * (k - 1) + 1, j = k == 16 ? 32 : 2 * k + 1;
    boog += Afstand(m.KnoopCoordinaten[i - 1], m.KnoopCoordinaten[j - 1]);
  }
  double Rz = 0, Ry = 0;
  for (int n = 1; n <= 64; ++n) Rz += r.OplegReactie(1, n)[2], Ry += r.OplegReactie(2, n)[1];
  ExpectRel(Rz, 42.5 * 2 * 165.1 + 100 * 2 * boog + 18.75 * 5 * 30.02, 1e-9);
  ExpectRel(Ry, -1275, 1e-9);
  ReactiesGelijkAanBelasting(r, 1e-9);
  // The deck at midspan sags under case 2, by less than span / 500.
  const double w = r.Verplaatsing(1, 16)[2];
  EXPECT_LT(w, 0);
  EXPECT_GT(w, -165.1 / 500);

  // The US customary variant too (wind 15 × (11000 + 7720) lb).
  m.Eenheden = {0, 1};
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);
  Resultaten3D us;
  ControleerEnBereken(us);
  if (HasFatalFailure()) return;
  ReactiesGelijkAanBelasting(us, 1e-9);
  double RyUS = 0;
  for (int n = 1; n <= 64; ++n) RyUS += us.OplegReactie(2, n)[1];
  ExpectRel(RyUS, -15 * (11000 + 7720), 1e-9);
}

// An example file is looked for in the examples folder of the settings before the
// default one; a folder without a final separator gets one.
TEST_F(Voorbeelden3D, VoorbeeldBestandUitDeMapVanDeInstellingen) {
  kvtest::SchrijfBestand(map.bestand("Mijn.k3i"),
                         kvtest::LeesBestand(DataMap("examples/PowerPylon.k3i")));
  SchrijfWaarde("ExampleDirectory", "ExampleDirectory", map.pad().string());
  const std::string voorbeelden = VoorbeeldenMap(in, DataMap("examples"), shell);
  EXPECT_EQ(voorbeelden, map.pad().string());
  ASSERT_TRUE(LaadVoorbeeldBestand(voorbeelden, "Mijn.k3i", m, in, sessie, shell));
  EXPECT_EQ(sessie.Databestand, map.bestand("Mijn.k3i"));
  EXPECT_EQ(m.ProgrammaModus, "Kalvo3D");
  EXPECT_TRUE(shell.Berichten().empty());

  WisWaarde("ExampleDirectory", "ExampleDirectory");
  EXPECT_EQ(VoorbeeldenMap(in, DataMap("examples"), shell), DataMap("examples"));
}

// Every example writes its report under its own name, so that running one never
// overwrites the report of another; a file that cannot be loaded keeps the name of the
// example still in memory.
TEST_F(Voorbeelden3D, ElkVoorbeeldEenEigenRapport) {
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);
  EXPECT_EQ(VoorbeeldUitvoerNaam(sessie, false, 20000), "ArchBridge.k3u");
  struct Geval {
    const char* bestand;
    bool geladen;
    const char* rapport;
  };
  const Geval gevallen[] = {
      {VoorbeeldIndustrieleWerkplaats, true, "IndustrialWorkshop.k3u"},
      {"Ontbreekt.k3i", false, "IndustrialWorkshop.k3u"},
      {VoorbeeldHoogspanningsmast, true, "PowerPylon.k3u"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    EXPECT_EQ(LaadVoorbeeldBestand(DataMap("examples"), g.bestand, m, in, sessie, shell), g.geladen);
    EXPECT_EQ(VoorbeeldUitvoerNaam(sessie, false, 20000), g.rapport);
  }
  // The 2D examples have no name of their own: text 281.
  MaakVoorbeeldEigentrillingen2D(m, in, sessie);
  EXPECT_EQ(VoorbeeldUitvoerNaam(sessie, true, 20000), "Example.kvu");
}

// A file that cannot be opened: the warning sound, text 3653, and the model untouched.
TEST_F(Voorbeelden3D, OntbrekendVoorbeeldBestandLaatHetModelStaan) {
  MaakVoorbeeldBoogbrug3D(m, in, sessie, 1080);
  m.ProgrammaModus = "Kalvo2D";
  const std::string voor = InvoerTekst3D(m);
  sessie.Databestand = "Example.K3I";
  shell.Wis();
  EXPECT_FALSE(LaadVoorbeeldBestand(map.pad().string(), "PowerPylon.k3i", m, in, sessie, shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The calculation example could not be loaded");
  EXPECT_EQ(shell.Geluiden(), (std::vector<Geluid>{Geluid::Uitroep}));
  EXPECT_EQ(InvoerTekst3D(m), voor);
  EXPECT_EQ(m.ProgrammaModus, "Kalvo2D");
  EXPECT_EQ(sessie.Databestand, "Example.K3I");

  in.GeluidBoodschap = false;
  shell.Wis();
  EXPECT_FALSE(LaadVoorbeeldBestand(map.pad().string(), "", m, in, sessie, shell));
  EXPECT_TRUE(shell.Geluiden().empty());
  EXPECT_EQ(shell.Berichten().size(), 1u);
}

// The two example files that come with the program are exactly what the program's own
// writer makes of the builders' models. With KV_VOORBEELDEN_SCHRIJVEN set (scripts/
// make-examples) the files are written first.
TEST_F(Voorbeelden3D, GedeeldeBestandenZijnDeUitvoerVanDeBouwers) {
  struct Geval { const char* naam; void (*bouw)(Model&, Instellingen&, const std::string&); };
  for (const Geval& g : {Geval{VoorbeeldIndustrieleWerkplaats, BouwIndustrieleWerkplaats3D},
                         Geval{VoorbeeldHoogspanningsmast, BouwHoogspanningsmast3D}}) {
    SCOPED_TRACE(g.naam);
    Model bouw;
    g.bouw(bouw, in, DataMap("sections"));
    const std::string pad = DataMap(std::string("examples/") + g.naam);
    if (std::getenv("KV_VOORBEELDEN_SCHRIJVEN")) {
      std::filesystem::create_directories(DataMap("examples"));
      ASSERT_TRUE(SchrijfInvoer3D(bouw, pad, true, in, shell));
    }
    EXPECT_EQ(Cp1252ToUtf8(kvtest::LeesBestand(pad)), InvoerTekst3D(bouw));
  }
}

// The industrial workshop as the example window loads it: the checks pass, every base
// case balances, and the frames behave as a hand calculation expects: snow 0.56 kN/m² on
// 20 × 30 m = 336 kN; the crane's wheels 2 × 55 + 2 × 15 = 140 kN down and 4 × 5 = 20 kN
// across; wind across 0.7 × (0.7 + 0.3) kN/m² on 2 walls' worth of 30 × 7 m = 147 kN.
TEST_F(Voorbeelden3D, IndustrieleWerkplaatsRekentAannemelijk) {
  ASSERT_TRUE(LaadVoorbeeldBestand(DataMap("examples"), VoorbeeldIndustrieleWerkplaats, m, in,
                                   sessie, shell));
  EXPECT_EQ(m.AantalKnopen, 54);
  EXPECT_EQ(m.AantalBasisBelastingen, 5);
  EXPECT_EQ(m.AantalCombinaties, 6);
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "HEA 300");
  Resultaten3D r;
  ControleerEnBereken(r);
  if (HasFatalFailure()) return;
  ReactiesGelijkAanBelasting(r, 1e-9);
  auto som = [&](int slot, int d) {
    double s = 0;
    for (int n = 1; n <= m.AantalKnopen; ++n) s += r.OplegReactie(slot, n)[d];
    return s;
  };
  ExpectRel(som(1, 2), 336, 1e-9);
  ExpectRel(som(4, 2), 140, 1e-9);
  ExpectRel(som(4, 0), -20, 1e-9);
  ExpectRel(som(2, 0), -147, 1e-9);
  // Deflections (SLS combinations are slots 5 + 4 and 5 + 5): the ridge of an inner frame
  // sags less than span / 200 under G + snow + crane; the eaves sway less than
  // height / 150 under G + wind.
  const int nok = 9 * 2 + 5, goot = 9 * 2 + 7;
  const double w = r.Verplaatsing(9, nok)[2], u = r.Verplaatsing(10, goot)[0];
  EXPECT_LT(w, -0.005);
  EXPECT_GT(w, -20.0 / 200);
  EXPECT_GT(u, 0.002);
  EXPECT_LT(u, 7.0 / 150);
}

// The power pylon: the checks pass, every base case balances, the peak moves with the
// wind by less than height / 100, and the legs on the windward side lift (tension) while
// the leeward legs press.
TEST_F(Voorbeelden3D, HoogspanningsmastRekentAannemelijk) {
  ASSERT_TRUE(LaadVoorbeeldBestand(DataMap("examples"), VoorbeeldHoogspanningsmast, m, in,
                                   sessie, shell));
  EXPECT_EQ(m.AantalKnopen, 33);
  EXPECT_EQ(m.AantalBasisBelastingen, 5);
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "L 150x150x15");
  Resultaten3D r;
  ControleerEnBereken(r);
  if (HasFatalFailure()) return;
  ReactiesGelijkAanBelasting(r, 1e-9);
  const int top = 29;
  EXPECT_EQ(m.KnoopCoordinaten[top - 1], (std::vector<double>{0, 0, 36}));
  const double u = r.Verplaatsing(1, top)[0];  // case 2: wind across
  EXPECT_GT(u, 0.005);
  EXPECT_LT(u, 36.0 / 100);
  // The footings are nodes 1 (+,+), 8 (−,+), 15 (−,−) and 22 (+,−): 1 and 22 leeward
  // (pressed), 8 and 15 windward (lifted).
  const std::array<int, 4> voeten{1, 8, 15, 22};
  EXPECT_GT(r.OplegReactie(1, 1)[2], 0);
  EXPECT_GT(r.OplegReactie(1, 22)[2], 0);
  EXPECT_LT(r.OplegReactie(1, 8)[2], 0);
  EXPECT_LT(r.OplegReactie(1, 15)[2], 0);
  // The broken conductor pulls 20 kN along Y at the arm tip 4.5 m out: the footings
  // (pinned, no moments) resist the torque 90 kNm about the tower axis.
  double torsie = 0;
  for (int n : voeten) {
    const auto& p = m.KnoopCoordinaten[n - 1];
    torsie += p[0] * r.OplegReactie(4, n)[1] - p[1] * r.OplegReactie(4, n)[0];
  }
  ExpectRel(torsie, -20 * 4.5, 1e-9);
}

}  // namespace voorbeelden3d_test
