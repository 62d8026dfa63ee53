// The input echo of a 3D model: every block in its place, rich and plain text alike, user
// texts that cannot break the rich text, the labels of every unit system, the self weight
// against hand values, and a report file that another program holds.
#include "report/echo3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numbers>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "report/rapporttekst.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace echo3d_test {

namespace {

using kvtest::kTijd;
using kvtest::Opties;
using kvtest::T;
using kvtest::Regels;
using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

std::vector<std::string> PlatteEcho(Model& m, bool emacht = false, EchoDoel doel = EchoDoel::Berekening) {
  MaakTabellenOpMaat(m);  // as the program holds a model: every table at its count
  return Regels(EchoInvoer3DTekst("job.k3u", m, Opties(false, emacht), doel, kTijd));
}

/// An L frame in space: column 1-2 (3 m up), beam 2-3 (4 m along X), node 1 clamped.
ModelBouwer3D Basis(int gevallen = 1) {
  ModelBouwer3D b(gevallen);
  b.m.StatischeBerekening3D = true;
  b.m.BasisBelastingTeksten.assign(static_cast<std::size_t>(gevallen + 1), "case");
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Knoop(4, 0, 3);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
  b.Staaf(2, 3, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
  b.Inklemming(1);
  return b;
}

bool BevatTekst(const std::vector<std::string>& regels, const std::string& t) {
  return std::any_of(regels.begin(), regels.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
}

/// Loads of every kind in case 1.
void AlleLasten(ModelBouwer3D& b) {
  Model& m = b.m;
  b.KnoopLast(1, 3, {0, 0, -10, 0, 0, 0});
  b.VerdeeldeLast(1, 2, {0, 0, -2}, {0, 0, -3}, true);
  m.VerdeeldeBelastingen3D.staafbelDCY[0][1] = 0.05;
  b.PuntLast(1, 2, {2, 1.5, -7, 0, true});
  m.TemperatuurBelasting3DAanwezig = true;
  m.TemperatuurBelastingen3D.assign(2, std::vector<std::array<double, 4>>(3));
  m.TemperatuurBelastingen3D[0][0] = {20, 5, 0, 1.2};
  m.WillekeurigeBelasting3DAanwezig = true;
  m.WillekeurigeBelastingen3D.resize(1);
  auto& y = m.WillekeurigeBelastingen3D[0].YRichting;
  y.resize(2);
  y[1].Globaal = true;
  y[1].Belasting[0] = 0, y[1].Belasting[1] = 1, y[1].Belasting[2] = 4, y[1].Belasting[3] = 2;
  y[1].AfstDC = 0.1;
}

/// Every structural input of a static 3D model.
void VolledigStatisch(Model& m) {
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtRichting = 'Z';
  m.StEig.SE[0][7] = m.StEig.SE[1][7] = 7850;
  m.GeometrischNietLineair3D = true;
  m.ImperfectieAangegeven = true;
  m.Imperfecties = {{0, 0, 0}, {0.01, 0, 0}, {0, 0, 0}};
  m.StEig.STAAFTYPE = {"HEA 200", ""};
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = false;
  m.KnikControleEC3 = true;
  m.KnikEnKip2D.InteractieFactorMethode = 1;
  m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {true, false};
  m.KnikEnKip2D.KnikInVlakVerhouding = {0, 0.7};
  m.KnikEnKip2D.KnikUitVlakVerhouding = {0, 1};
  m.StEig.WeerstandsMom3D = {{1e-3, 1e-3, 2e-4, 2e-4, 5e-5}, {1e-3, 1e-3, 2e-4, 2e-4, 5e-5}};
  m.StEig.MaxMinSpanningen3D = {{235, -235}, {355, -355}};
  m.StEig.EC3IofHDoorsnede = {true, false};
  m.StEig.BreedteEC3IofHDoorsnede = {200, 0};
  m.StEig.EC3CirkelVormigHol = {false, true};
  m.StEig.WanddikteEC3CirkelVormigHol = {0, 5};
  m.StEig.Gamma_M0 = 1, m.StEig.Gamma_M1 = 1, m.StEig.Gamma_m2 = 1.25;
  m.DwarskrachtVervorming3D = true;
  m.StEig.SE[0][8] = m.StEig.SE[0][9] = 1.2;
  m.Excentriciteiten[1] = {0.1, 0, 0, 0, 0, 0};
  m.Scharniercodes3D[1] = {'V', '3'};
  m.AantalBeddingStaven = 1;
  m.Bedding.BeddingStaafNr = {2};
  m.Bedding.BeddingGrootte = {{0, 5000, 6000}};
  m.AantalVerendeKnopen = 1;
  m.VerendeKnopen.KnNr = {0, 3};
  m.VerendeKnopen.Veerstijfh = {{}, {0, 1000, VRIJ, 0, 0, 0, 50}};
}

TEST(Echo3D, ElkBlokStaatOpZijnPlaatsRijkEnPlatGelijk) {
  // Variants that together show every block of the echo: the texts each must hold, and the
  // texts it must not hold.
  struct Variant {
    const char* naam;
    std::function<void(ModelBouwer3D&)> maak;
    std::vector<int> wel, niet;
  };
  const std::vector<Variant> varianten = {
      {"statisch_volledig",
       [](ModelBouwer3D& b) {
         VolledigStatisch(b.m);
         AlleLasten(b);
       },
       {2874, 2752, 2753, 2754, 2758, 2693, 2841, 2842, 2871, 2768, 2773, 2843, 2684, 2877, 2851, 2779,
        2781, 2853, 2788, 2794, 2880, 2797, 2755, 2868, 2869, 2816, 2817, 2818, 2819, 2820, 2826, 4909, 2891,
        2893, 2834, 2895, 4915},
       {2736, 4331, 4195, 4339, 4654, 2658, 5146}},
      {"beton_hout",
       [](ModelBouwer3D& b) {
         auto& m = b.m;
         m.SpanningsBerekening3D = true;
         m.Wapening3DAanwezig = true;
         m.SpanningsControleEC5 = true;
         m.StEig.StaafGewapendbeton = {{0.3, 0.03, 0.03, 0.5, 0.03, 0.03, 30, 500}, std::vector<double>(8, 0.0)};
       },
       {2736, 2743, 4195, 2785, 2658, 2672},
       {2871, 2843, 2779, 2851}},
      {"elastische_controle",
       [](ModelBouwer3D& b) {
         VolledigStatisch(b.m);
         b.m.SpanningsControleElastisch = true;
       },
       {2843, 2848},
       {2779, 2780}},
      {"eigenfrequenties",
       [](ModelBouwer3D& b) {
         auto& m = b.m;
         m.StatischeBerekening3D = false;
         m.KnoopMassas = {{0, 0, 0, 0}, {500, 0, 0, 0}, {0, 10, 10, 10}};
         b.KnoopLast(1, 3, {0, 0, -10, 0, 0, 0});
       },
       {4332, 4648, 4331, 4339, 2788},
       {2816, 2817, 2880, 4654}},
      {"aardbeving",
       [](ModelBouwer3D& b) {
         auto& m = b.m;
         m.Aardbeving.Ingeschakeld = true;
         m.Aardbeving.BodemType = 'C';
         m.Aardbeving.SpectrumType = 1;
         m.Aardbeving.GedragsFactor = 1.5;
         m.Aardbeving.AantalEigenModes = 3;
       },
       {54, 4675, 1871, 4633, 4672, 4648, 4654, 4655, 4662, 2816},
       {4332, 2736}},
  };
  for (const auto& v : varianten) {
    SCOPED_TRACE(v.naam);
    ModelBouwer3D b = Basis(1);
    v.maak(b);
    MaakTabellenOpMaat(b.m);
    const std::string plat = EchoInvoer3DTekst("job.k3u", b.m, Opties(false), EchoDoel::LosseEcho, kTijd);
    const std::string rijk = EchoInvoer3DTekst("job.k3u", b.m, Opties(true), EchoDoel::LosseEcho, kTijd);
    const auto regels = Regels(plat);
    for (int t : v.wel) EXPECT_TRUE(BevatTekst(regels, T(t))) << "text " << t << " \"" << T(t) << "\"";
    for (int t : v.niet) EXPECT_FALSE(BevatTekst(regels, T(t))) << "text " << t << " \"" << T(t) << "\"";
    EXPECT_EQ(regels.back(), T(2839));
    EXPECT_EQ(kvtest::GroepDiepte(rijk), 0);
    EXPECT_EQ(kvtest::RtfAlsTekst(rijk), regels);
  }
}

TEST(Echo3D, KniklengtefactorenMetDeStandaardGemerkt) {
  // Bar 1 with both ratios filled in by the buckling window (0.5, both ends fixed), bar 2
  // with its own; the columns stay where they were.
  ModelBouwer3D b = Basis();
  VolledigStatisch(b.m);
  auto& k = b.m.KnikEnKip2D;
  k.KnikVerhoudingInHetVlakBerekend = {false, false};
  k.KnikInVlakVerhouding = {0.5, 0.7};
  k.KnikUitVlakVerhouding = {0.5, 1};
  k.KnikInVlakStandaard = {true, false};
  k.KnikUitVlakStandaard = {true, false};
  const auto r = PlatteEcho(b.m);
  // The bar in 3 places, 10 blanks, Y in 10 places, 12 blanks (the mark takes three), Z.
  const std::string getal = std::string(4, ' ');
  EXPECT_GE(kvtest::ZoekRegel(r, "  1" + std::string(10, ' ') + getal + "0.5000 *)" + std::string(9, ' ') + getal +
                                     "0.5000 *)"),
            0);
  EXPECT_GE(kvtest::ZoekRegel(r, "  2" + std::string(10, ' ') + getal + "0.7000" + std::string(12, ' ') + getal + "1.0000"),
            0);
  EXPECT_EQ(kvtest::Aantal(r, T(9060)), 1);
}

TEST(Echo3D, EchoVanEenBerekeningBlijftOpen) {
  ModelBouwer3D b = Basis(3);
  const auto r = PlatteEcho(b.m);
  EXPECT_EQ(kvtest::Aantal(r, "**** D A T A   I N P U T   ****"), 1);
  EXPECT_EQ(kvtest::Aantal(r, "Base load case number 3"), 1);
  EXPECT_EQ(kvtest::ZoekRegel(r, T(2839)), -1);
  MaakTabellenOpMaat(b.m);
  const std::string rijk = EchoInvoer3DTekst("job.k3u", b.m, Opties(true), EchoDoel::Berekening, kTijd);
  EXPECT_EQ(kvtest::GroepDiepte(rijk), 1);
  EXPECT_EQ(rijk.find("\\par }"), std::string::npos);
}

TEST(Echo3D, GebruikersTekstMetAccoladesEnAccentenBlijftGeldigeRtf) {
  ModelBouwer3D b = Basis();
  b.m.KopTekst = "Hal {A} \\ B\rcaf\xc3\xa9 \xe2\x82\xac 12 \xe2\x88\x9e";
  b.m.BasisBelastingTeksten[1] = "  Wind {links} \\ rechts  ";
  b.m.StEig.STAAFTYPE = {"IPE {300}", "\xc3\x98 100"};
  const std::string pad = "C:\\Werk\\{job}.k3u";
  MaakTabellenOpMaat(b.m);
  const std::string rijk = EchoInvoer3DTekst(pad, b.m, Opties(true), EchoDoel::LosseEcho, kTijd);
  EXPECT_EQ(kvtest::GroepDiepte(rijk), 0);  // ASCII only and balanced braces
  const auto zichtbaar = kvtest::RtfAlsTekst(rijk);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "Hal {A} \\ B"), -1);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "caf\xc3\xa9 \xe2\x82\xac 12 \xe2\x88\x9e"), -1);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "Wind {links} \\ rechts"), -1);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, T(1762) + pad), -1);
  EXPECT_TRUE(BevatTekst(zichtbaar, "IPE {300}"));
  EXPECT_TRUE(BevatTekst(zichtbaar, "\xc3\x98 100"));
  EXPECT_EQ(zichtbaar, Regels(EchoInvoer3DTekst(pad, b.m, Opties(false), EchoDoel::LosseEcho, kTijd)));
}

TEST(Echo3D, EigenGewichtLangsYTegenHandwaarden) {
  // Gravity along −Y. Steel: ρ = 7850 kg/m³, A = 0.01 m², g = 9.80665 m/s²:
  // q = ρAg = 0.769822 kN/m; column 3 m: 2.309466 kN, beam 4 m: 3.079288 kN.
  ModelBouwer3D b = Basis();
  b.m.EigenGewichtBerekenen = true;
  b.m.ZwaartekrachtRichting = 'y';
  b.m.ZwaartekrachtPositief = false;
  b.m.StEig.SE[0][7] = b.m.StEig.SE[1][7] = 7850;
  const auto r = PlatteEcho(b.m);
  EXPECT_NE(kvtest::ZoekRegel(r, "The gravity acts into the global negative Y-direction"), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "    1        0.7698        2.3095"), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "    2        0.7698        3.0793"), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "Total self weight is:     5.3888 [kN]"), -1);
  // The beam-loads heading comes once, before the self weight.
  EXPECT_EQ(kvtest::Aantal(r, T(2819)), 1);
  // Scientific numbers: the rows follow the setting, the total stays fixed.
  const auto e = PlatteEcho(b.m, true);
  EXPECT_NE(kvtest::ZoekRegel(e, "    2     7.698E-01     3.079E+00"), -1);
  EXPECT_NE(kvtest::ZoekRegel(e, "Total self weight is:     5.3888 [kN]"), -1);
}

TEST(Echo3D, OpleggingenVrijeRichtingBlijftLeeg) {
  ModelBouwer3D b = Basis();
  b.m.Opleggingen[3] = {VRIJ, VRIJ, VRIJ, VRIJ, VRIJ, std::numbers::pi / 2};  // node 3: rotation Z only
  const auto r = PlatteEcho(b.m);
  const int kop = kvtest::ZoekRegel(r, T(2788));
  ASSERT_NE(kop, -1);
  const auto k = static_cast<std::size_t>(kop);
  EXPECT_EQ(r[k + 1], "");  // the head's empty bold run line
  EXPECT_EQ(r[k + 2], "Node no.     Ux        Uy        Uz      PHI-X      PHI-Y      PHI-Z");
  EXPECT_EQ(r[k + 5], "   1      " + std::string("   0.000  ") + "   0.000  " + "   0.000  " + "   0.000   " +
                          "   0.000   " + "   0.000");
  // Node 2 is free (no row); node 3: five blanks for the free directions, 90 degrees.
  EXPECT_EQ(r[k + 6], "   3      " + std::string(11 + 10 + 10 + 10 + 10, ' ') + "  90.000");
  EXPECT_EQ(r[k + 7], "");
}

TEST(Echo3D, GelijkeStavenEnStaafZonderGlijdingsmodulus) {
  // Two equal bars: bar 1's row, bar 2 with its nodes only, and the note.
  ModelBouwer3D b = Basis();
  b.m.StEig.SE[0][7] = b.m.StEig.SE[1][7] = 7850;
  // I3 s5 I3 s6 I3 s10, density F8.3, s5, E F13.0, s6, ν = E / 2G − 1 = 0.296 F5.3.
  auto rij = [](const char* b, const char* i, const char* j, const char* nu) {
    return std::string(b) + "     " + i + "      " + j + std::string(10, ' ') + "7850.000" + "     " + "    210000000" +
           "      " + nu;
  };
  auto r = PlatteEcho(b.m);
  EXPECT_NE(kvtest::ZoekRegel(r, rij("  1", "  1", "  2", "0.296")), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "  2       2        3"), -1);
  EXPECT_EQ(kvtest::Aantal(r, T(4588)), 2);  // material and sections
  // A bar without shear modulus has no Poisson ratio; the rest of the echo still follows.
  b.m.StEig.SE[1][1] = 0;
  r = PlatteEcho(b.m);
  EXPECT_NE(kvtest::ZoekRegel(r, rij("  2", "  2", "  3", " n.a.")), -1);
  EXPECT_EQ(kvtest::Aantal(r, T(4588)), 1);  // sections only
  EXPECT_NE(kvtest::ZoekRegel(r, T(2788)), -1);
}

TEST(Echo3D, ScharniercodesEnVeren) {
  ModelBouwer3D b = Basis();
  b.Scharnier(1, 'v', 'V');  // lower case counts as fixed too: no row
  b.Scharnier(2, '\0', '3');  // no code is a fixed connection
  b.Veer(3, {1000, VRIJ, 9.99e27, 0, 0, 50});
  const auto r = PlatteEcho(b.m);
  const int kop = kvtest::ZoekRegel(r, T(2866));
  ASSERT_NE(kop, -1);
  const auto k = static_cast<std::size_t>(kop);
  EXPECT_EQ(r[k + 2], "   2     2" + std::string(9, ' ') + "F" + std::string(10, ' ') + "  3" + std::string(9, ' ') + "3");
  EXPECT_EQ(r[k + 3], "");
  // Translations: a stiffness, a fixed direction (letter), a large stiffness below the limit.
  const std::string rij = "    3" + std::string(10, ' ') + "  1000.000  " + std::string(13, ' ') + "F" +
                          std::string(12, ' ') + std::string(10, ' ') + "99900000000000";
  EXPECT_TRUE(BevatTekst(r, rij));
}

TEST(Echo3D, WillekeurigeLastAlleenVoorbijHetVijfdePuntWordtGetoond) {
  // A load whose first five points are empty is still input: the bar is listed.
  ModelBouwer3D b = Basis();
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(1);
  auto& z = b.m.WillekeurigeBelastingen3D[0].ZRichting;
  z.resize(2);
  z[1].Belasting[10] = 2, z[1].Belasting[11] = -4, z[1].Belasting[12] = 3, z[1].Belasting[13] = -4;
  const auto r = PlatteEcho(b.m);
  EXPECT_NE(kvtest::ZoekRegel(r, T(2896)), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "  2        L     "), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "         XCoord6  Value6     XCoord7  Value7     XCoord8  Value8     XCoord9  "
                                 "Value9    XCoord10  Value10"), -1);
  EXPECT_NE(kvtest::ZoekRegel(r, "         2.000    -4.000     3.000    -4.000     0.000     0.000     0.000     "
                                 "0.000     0.000     0.000 "),
            -1);
}

TEST(Echo3D, LabelsVolgenHetEenhedenstelsel) {
  struct Geval {
    unsigned char stelsel, paar;
    const char* knoop;      // node coordinates
    const char* materiaal;  // material
    const char* last;       // node loads
  };
  const Geval gevallen[] = {
      {1, 1, "                    [m]                [m]                [m]",
       "  [-]     [-]      [-]         [kg/m3]           [kN/m2]      [-]",
       "            [kN]       [kN]       [kN]       [kN.m]        [kN.m]        [kN.m]"},
      {1, 2, "                    [mm]               [mm]               [mm]",
       "  [-]     [-]      [-]         [kg/m3]           [kN/mm2]     [-]",
       "            [kN]       [kN]       [kN]       [kN.mm]       [kN.mm]       [kN.mm]"},
      {1, 3, "                    [m]                [m]                [m]",
       "  [-]     [-]      [-]         [kg/m3]           [N/m2]       [-]",
       "            [N]        [N]        [N]        [N.m]         [N.m]         [N.m]"},
      {1, 4, "                    [mm]               [mm]               [mm]",
       "  [-]     [-]      [-]         [kg/m3]           [N/mm2]      [-]",
       "            [N]        [N]        [N]        [N.mm]        [N.mm]        [N.mm]"},
      {0, 1, "                  [in]               [in]               [in]",
       "  [-]     [-]      [-]         [lb/in3]          [lb/in2]     [-]",
       "            [lb]       [lb]       [lb]      [lb.in]       [lb.in]       [lb.in]"},
      {0, 2, "                  [ft]               [ft]               [ft]",
       "  [-]     [-]      [-]         [lb/in3]          [lb/ft2]     [-]",
       "            [lb]       [lb]       [lb]      [lb.ft]       [lb.ft]       [lb.ft]"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.stelsel) + "/" + std::to_string(g.paar));
    ModelBouwer3D b = Basis();
    b.m.Eenheden = {g.stelsel, g.paar};
    b.KnoopLast(1, 3, {1, 0, 0, 0, 0, 0});
    const auto r = PlatteEcho(b.m);
    EXPECT_NE(kvtest::ZoekRegel(r, g.knoop), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, g.materiaal), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, g.last), -1);
  }
}

TEST(Echo3D, BestandInGebruikWordtNietOverschreven) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("job.k3u");
  kvtest::SchrijfBestand(pad, "old report");
  kvtest::SchrijfBestand(map.bestand(".~lock.job.k3u#"), "x");
  ModelBouwer3D b = Basis();
  MaakTabellenOpMaat(b.m);
  Instellingen s = Opties(true);
  s.ExterneEditor = 2;
  OpnameShell shell;
  EXPECT_FALSE(SchrijfEchoInvoer3D(pad, b.m, s, shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The file is already opened by Open Office Writer (sharing violation); close "
                                        "Writer first\n" + pad);
  EXPECT_EQ(kvtest::LeesBestand(pad), "old report");
  // Freed, it is written; an empty path writes nothing.
  std::filesystem::remove(map.bestand(".~lock.job.k3u#"));
  EXPECT_TRUE(SchrijfEchoInvoer3D(pad, b.m, s, shell, EchoDoel::Berekening, kTijd));
  EXPECT_EQ(kvtest::LeesBestand(pad).rfind("{\\rtf1", 0), 0u);
  EXPECT_FALSE(SchrijfEchoInvoer3D("", b.m, s, shell));
  // A folder that does not exist: a failure the caller reports, not a silent skip.
  EXPECT_THROW(SchrijfEchoInvoer3D(map.bestand("weg/job.k3u"), b.m, s, shell), FileError);
}

}  // namespace

}  // namespace echo3d_test
