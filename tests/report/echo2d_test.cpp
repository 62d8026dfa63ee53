// The input echo of a 2D model: every block in its place, rich and plain text alike, user
// texts that cannot break the rich text, the labels of every unit system, and a report
// file that another program holds.
#include "report/echo2d.h"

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
#include "report/echo2d_eigengewicht.h"
#include "report/rapporttekst.h"
#include "support/eigengewichtimperiaal.h"
#include "support/modelbouwer2d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace echo2d_test {

namespace {

using kvtest::kTijd;
using kvtest::Opties;
using kvtest::T;
using kvtest::ModelBouwer2D;
using kvtest::Regels;

/// The plain-text echo as lines.
std::vector<std::string> PlatteEcho(Model& m, bool emacht = false, EchoDoel doel = EchoDoel::Berekening) {
  MaakTabellenOpMaat(m);  // as the program holds a model: every table at its count
  return Regels(EchoInvoer2DTekst("rapport.kvu", m, Opties(false, emacht), doel, kTijd));
}

/// A small static frame: three nodes, two bars, one load case, node 1 fixed.
ModelBouwer2D Basis(int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten.assign(static_cast<std::size_t>(gevallen + 1), "case");
  b.Knoop(0, 0);
  b.Knoop(0, 3);
  b.Knoop(4, 3);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Staaf(2, 3, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  return b;
}

/// Every kind of input of a static 2D model (apart from influence lines, which exclude
/// the loads and the tied nodes, and masses, which only a frequency calculation shows).
void VolledigStatisch(Model& m) {
  m.EigenGewichtBerekenen = true;
  m.GeometrischNietLineair2D = true;
  m.ImperfectieAangegeven = true;
  m.Imperfecties = {{0, 0}, {0.01, 0}, {0, 0}};
  // A spring with limits.
  m.AantalVerendeKnopen = 1;
  m.VerendeKnopen.KnNr = {0, 3};
  m.VerendeKnopen.Veerstijfh = {{}, {0, 1000, VrijeWaarde, 0, 0, 0, 0}};
  m.VerendeKnopen.PlastischeVeren = true;
  m.VerendeKnopen.PlastischX = {{}, {10, -10}};
  m.VerendeKnopen.PlastischY = {{}, {20, -20}};
  m.VerendeKnopen.PlastischRot = {{}, {5, -5}};
  // A third, tapered and tension-only bar with a description; section moduli.
  m.KnoopCoordinaten.push_back({4, 0});
  m.Opleggingen.push_back({VrijeWaarde, 0, VrijeWaarde});
  m.RolOplegging.push_back(true);
  m.RolHoek.push_back(std::numbers::pi / 6);
  ++m.AantalKnopen;
  m.StaafKnopen.push_back({3, 4});
  m.StEig.SE.push_back({2e8, 0.4, 0.3, 2500, 0, 0, 1.2, 0.2, 0, 0, 0.25, 0});
  m.StEig.PrismatischeStaaf.push_back(false);
  m.StaafAansluitingen.push_back({});
  m.StaafAansluitingen[2].AanSluitStijfheid = {0, VrijeWaarde, 5000, VrijeWaarde};
  m.Excentriciteiten.push_back({0, 0.1, 0, 0});
  m.StEig.Draad.resize(3);
  m.StEig.Draad[0].DraadVormigeStaaf = true;
  ++m.AantalStaven;
  m.StEig.STAAFTYPE = {"HEA 200", "", "Concrete"};
  m.StEig.SE[0][4] = m.StEig.SE[0][5] = 2e-4;
  m.StEig.SE[0][3] = m.StEig.SE[1][3] = 7850;
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = true;
  m.KnikControleElastisch = true;
  m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
  m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {false, true, true};
  m.KnikEnKip2D.KnikInVlakVerhouding = {0.7, 0, 0};
  m.KnikEnKip2D.KnikUitVlakVerhouding = {1, 1, 1};
  m.KnikEnKip2D.TraagheidsMomentUitvlak = {2e-5, 2e-5, 0};
  m.WapeningsBerekening2D = true;
  m.StEig.StaafGewapendbeton = {{}, {}, {0, 30, 500, 0.03, 0.03}};
  m.PlastischeScharnierenBerekenen = true;
  m.StEig.PlastischeScharnieren2D = {{100, 100, 500, 500, 1, 1}, {}, {}};
  m.AantalBeddingStaven = 1;
  m.Bedding.BeddingStaafNr = {3};
  m.Bedding.BeddingGrootte = {{0, 5000}};
  m.GekoppeldeKnopenBerekenen = true;
  m.AantalGekoppeldeKnopen = 1;
  GekoppeldeKNP g;
  g.OnAfhKnoop = 2;
  g.AfhKnoop = 4;
  g.T = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  m.GekoppeldeKnopen = {{}, g};
  m.SchijvenBerekenen = true;
  m.AantalSchijven = 1;
  m.SchijfKnopen = {{4, {1, 2, 3, 1}}};
  m.SchijfGaten = {{}};
  TypePlotDriehoekenMesh net;
  net.NumberOfTriangles = 1;
  net.PuntCoordinaten = {{0, 0}, {0, 3}, {4, 3}, {0, 1.5}, {2, 3}, {2, 1.5}};
  net.PuntNummersHoekenDriehoeken = {{0, 1, 2, 3, 4, 5}};
  net.BorderConditions = {{0, VrijeWaarde}, {VrijeWaarde, VrijeWaarde}, {-VrijeWaarde, 0}};
  m.SchijfNetten = {net};
}

/// Loads of every kind in case 1.
void AlleLasten(ModelBouwer2D& b) {
  b.KnoopLast(1, 2, 0, 5, 2);
  b.m.AantalKnoopBelastingen[0] = 2;
  b.Punt(1, 2, 1.5, 10);
  b.Verdeeld(1, 2, 2, 3);
  auto& blok = b.m.StaafBlokBelastingen[0];
  blok.BBSN = {2}, blok.B1 = {1}, blok.B2 = {2}, blok.F1 = {4}, blok.F2 = {4}, blok.HB = {-90},
  blok.HBGlobaal = {true};
  b.m.AantalBlokBelastingen[0] = 1;
  b.Moment(1, 2, 2, 7);
  auto& dr = b.m.StaafDriehoekBelastingen[0];
  dr.DRSN = {2}, dr.XD = {2}, dr.DF = {6}, dr.HD = {-90}, dr.HDGlobaal = {false};
  b.m.AantalDriehoekBelastingen[0] = 1;
  b.Temperatuur(1, 1, 20, 5, 1.2);
  b.m.WillekeurigeBelastingAanwezig[0] = true;
  b.m.WillekeurigeBelastingen2D.Globaal = {{true, true, true}};
  b.m.WillekeurigeBelastingen2D.Belasting.assign(1, std::vector<std::array<double, 22>>(3));
  auto& w = b.m.WillekeurigeBelastingen2D.Belasting[0][1];
  w[1] = -90, w[2] = 0, w[3] = 1, w[4] = 4, w[5] = 2, w[12] = 1;  // a point beyond the fifth
}

TEST(Echo2D, ElkBlokStaatOpZijnPlaatsRijkEnPlatGelijk) {
  // Variants that together show every block of the echo: the headings each must hold, and
  // the headings it must not hold.
  struct Variant {
    const char* naam;
    std::function<void(ModelBouwer2D&)> maak;
    std::vector<int> wel, niet;
  };
  const std::vector<Variant> varianten = {
      {"statisch_volledig",
       [](ModelBouwer2D& b) {
         VolledigStatisch(b.m);
         AlleLasten(b);
       },
       {2752, 2753, 2754, 2755, 2899, 2758, 5145, 2763, 2764, 2679, 2688, 2783, 2786, 2787, 2788, 2791,
        2794, 2797, 2799, 2805, 2722, 2728, 2816, 2817, 2818, 2819, 2820, 2822, 2826, 2828, 2830, 2832,
        2834, 2838, 2823},
       {2801, 4339, 2709, 2681, 2653, 2779, 2658, 4963}},
      {"staal_ec3",
       [](ModelBouwer2D& b) {
         auto& m = b.m;
         m.SpanningsBerekening2D = true;
         m.SpanningsControleElastisch = false;
         m.KnikControleEC3 = true;
         m.KnikEnKip2D.InteractieFactorMethode = 2;
         for (auto& se : m.StEig.SE) se[4] = se[5] = 2e-4, se[11] = 1.1;
         m.StEig.EC3IofHDoorsnede = {true, false};
         m.StEig.BreedteEC3IofHDoorsnede = {200, 0};
         m.StEig.EC3UVormigeDoorsnede = {false, true};
         m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {true, false};
         m.KnikEnKip2D.KnikInVlakVerhouding = {0, 0.9};
       },
       {2764, 2709, 2681, 2779, 2780},
       {2679, 2688, 2658}},
      {"hout_ec5",
       [](ModelBouwer2D& b) {
         auto& m = b.m;
         m.SpanningsBerekening2D = true;
         m.SpanningsControleElastisch = false;
         m.SpanningsControleEC5 = true;
         m.KnikControleEC5 = true;
         m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
         for (auto& se : m.StEig.SE) se[4] = se[5] = 2e-4;
         m.StEig.HoutMateriaalfactor = {{false, true}, {}};
         m.StEig.HoutMateriaalfactorWaarde = {0, 1.4};
       },
       {2764, 2653, 2658, 2671, 2672},
       {2709, 2779}},
      {"voorspanning",
       [](ModelBouwer2D& b) {
         auto& m = b.m;
         m.VoorspanningAanwezig = true;
         m.EigenschappenVoorsp.Aantal = 1;
         m.EigenschappenVoorsp.KabelOmschrijving[1] = "VSL 6-7";
         m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
         m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = 2;
         m.VoorgespannenStaven = {{false, true, false, false, false}, {}};
         m.VoorspanKabels.resize(2);
         m.VoorspanKabels[0][1].Aantalkabels = 2;
         m.VoorspanNormaalKracht.resize(2);
         m.VoorspanNormaalKracht[0].PuntenVoor(1, 1, 1).push_back({1e6, 0, 0, 0, 0, ""});
         m.VoorspanNormaalKracht[0].PuntenVoor(1, 1, 2).push_back({8e5, 0, 0, 0, 0, ""});
         m.EigenGewichtBerekenen = true;
       },
       {4963, 4982, 1783, 5132, 4979, 5040, 5133, 4974, 4976, 4977, 4981},
       {4975}},
      {"invloedslijnen",
       [](ModelBouwer2D& b) {
         auto& m = b.m;
         m.AantalInvloedslijnen = 1;
         m.Invloedslijnen = {{0, 2}, {0, 1.5}};
         m.AantalLastStelsels = 1;
         m.InvloedslijnLastStelsel = {{}, {0, 0, 100}};
         m.GekoppeldeKnopenBerekenen = true;
       },
       {2801, 2802, 2804},
       {2799, 2816, 2817}},
      {"eigenfrequenties",
       [](ModelBouwer2D& b) {
         auto& m = b.m;
         m.StatischeBerekening = false;
         m.KnoopMassas = {{0, 0}, {500, 0}, {0, 20}};
       },
       {2751, 4332, 4648, 4339},
       {2750, 2736, 2816}},
  };
  for (const auto& v : varianten) {
    SCOPED_TRACE(v.naam);
    ModelBouwer2D b = Basis(2);
    b.m.AantalKnoopBelastingen = {0, 0, 0};
    v.maak(b);
    MaakTabellenOpMaat(b.m);
    const std::string plat = EchoInvoer2DTekst("rapport.kvu", b.m, Opties(false), EchoDoel::LosseEcho, kTijd);
    const std::string rijk = EchoInvoer2DTekst("rapport.kvu", b.m, Opties(true), EchoDoel::LosseEcho, kTijd);
    const auto regels = Regels(plat);
    // Each heading written with its exact text (and a number where one follows it).
    auto staatErIn = [&](int tekst) {
      const std::string t = T(tekst);
      return std::any_of(regels.begin(), regels.end(),
                         [&](const std::string& r) { return r.find(t) != std::string::npos; });
    };
    for (int t : v.wel) EXPECT_TRUE(staatErIn(t)) << "text " << t << " \"" << T(t) << "\"";
    for (int t : v.niet) EXPECT_FALSE(staatErIn(t)) << "text " << t << " \"" << T(t) << "\"";
    // The stand-alone echo ends with its end line; the rich text is closed and valid.
    EXPECT_EQ(regels.back(), T(2839));
    EXPECT_EQ(kvtest::GroepDiepte(rijk), 0);
    // Rich text shows exactly the lines of plain text.
    EXPECT_EQ(kvtest::RtfAlsTekst(rijk), regels);
  }
}

TEST(Echo2D, KniklengtefactorenMetDeStandaardGemerkt) {
  // Bar 1: both ratios filled in by the buckling window (0.5, both ends fixed); bar 2: none
  // entered in the plane, which the plane-frame check takes as 1 (pinned), and 0.8 entered
  // out of the plane. The echo prints the ratios used and marks the defaults.
  ModelBouwer2D b = Basis();
  Model& m = b.m;
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = true;
  m.KnikControleElastisch = true;
  auto& k = m.KnikEnKip2D;
  k.OokUitHetVlakBerekenen = true;
  k.KnikVerhoudingInHetVlakBerekend = {false, false};
  k.KnikInVlakVerhouding = {0.5, 0};
  k.KnikInVlakStandaard = {true, false};
  k.KnikUitVlakVerhouding = {0.5, 0.8};
  k.KnikUitVlakStandaard = {true, false};
  k.TraagheidsMomentUitvlak = {2e-5, 2e-5};
  for (auto& se : m.StEig.SE) se[4] = se[5] = 2e-4;  // section moduli: the stress tables
  const auto r = PlatteEcho(m);
  const auto regel = [&](const std::string& begin) {
    const auto it = std::find_if(r.begin(), r.end(), [&](const std::string& x) { return x.rfind(begin, 0) == 0; });
    return it == r.end() ? std::string() : *it;
  };
  // A row: the bar in 3 places, 9 blanks, the ratio in 10 places (as every 2D buckling table).
  const auto rij = [](int staaf, const std::string& getal) {
    return "  " + std::to_string(staaf) + std::string(9, ' ') + std::string(10 - getal.size(), ' ') + getal;
  };
  // In the plane.
  EXPECT_NE(regel(rij(1, "0.5000") + " *)"), "");
  EXPECT_NE(regel(rij(2, "1.0000") + " *)"), "");
  // Out of the plane: the mark takes three of the blanks before the inertia column.
  EXPECT_NE(regel(rij(1, "0.5000") + " *)" + std::string(9, ' ')), "");
  const std::string ingevoerd = regel(rij(2, "0.8000"));
  ASSERT_NE(ingevoerd, "");
  EXPECT_EQ(ingevoerd.find("*)"), std::string::npos);
  EXPECT_EQ(ingevoerd.substr(0, 34), rij(2, "0.8000") + std::string(12, ' '));
  EXPECT_EQ(kvtest::Aantal(r, T(9060)), 2);  // under each table
  // Nothing taken by default: no mark, no note.
  k.KnikInVlakVerhouding = {0.7, 0.7};
  k.KnikInVlakStandaard = {true, false};  // marked, but changed since
  k.KnikUitVlakStandaard = {false, false};
  const auto zonder = PlatteEcho(m);
  EXPECT_EQ(kvtest::Aantal(zonder, T(9060)), 0);
  EXPECT_TRUE(std::none_of(zonder.begin(), zonder.end(), [](const std::string& x) { return x.find("*)") != std::string::npos; }));
}

TEST(Echo2D, KoppenZijnDeVasteTekstenVanDeRapportEditor) {
  ModelBouwer2D b = Basis();
  b.m.EigenGewichtBerekenen = true;
  b.KnoopLast(1, 3, 0, -10, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  const auto r = PlatteEcho(b.m);
  EXPECT_EQ(kvtest::Aantal(r, "**** D A T A   I N P U T   ****"), 1);
  EXPECT_EQ(kvtest::Aantal(r, "Base load case number 1"), 1);
  EXPECT_EQ(kvtest::Aantal(r, "** N O D A L   L O A D S  **"), 1);
  EXPECT_EQ(kvtest::Aantal(r, "**** B E A M   L O A D S  ****"), 1);
  EXPECT_EQ(kvtest::Aantal(r, "** S E L F  W E I G H T **"), 1);
  // The echo of a calculation stays open for the result tables: no end line.
  EXPECT_EQ(kvtest::ZoekRegel(r, T(2839)), -1);
  MaakTabellenOpMaat(b.m);
  const std::string rijk = EchoInvoer2DTekst("x", b.m, Opties(true), EchoDoel::Berekening, kTijd);
  EXPECT_EQ(kvtest::GroepDiepte(rijk), 1);
  EXPECT_EQ(rijk.find("\\par }"), std::string::npos);
}

TEST(Echo2D, GebruikersTekstMetAccoladesEnAccentenBlijftGeldigeRtf) {
  ModelBouwer2D b = Basis();
  b.m.KopTekst = "Hal {A} \\ B\rcaf\xc3\xa9 \xe2\x82\xac 12 \xe2\x88\x9e";  // "café € 12 ∞"
  b.m.BasisBelastingTeksten[1] = "  Wind {links} \\ rechts  ";
  b.m.StEig.STAAFTYPE = {"IPE {300}", "Ø 100"};
  MaakTabellenOpMaat(b.m);
  const std::string rijk = EchoInvoer2DTekst("C:\\Werk\\{job}.kvu", b.m, Opties(true), EchoDoel::LosseEcho, kTijd);
  EXPECT_EQ(kvtest::GroepDiepte(rijk), 0);  // ASCII only and balanced braces
  const auto zichtbaar = kvtest::RtfAlsTekst(rijk);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "Hal {A} \\ B"), -1);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "caf\xc3\xa9 \xe2\x82\xac 12 \xe2\x88\x9e"), -1);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "Wind {links} \\ rechts"), -1);
  EXPECT_NE(kvtest::ZoekRegel(zichtbaar, "Saved as: C:\\Werk\\{job}.kvu"), -1);
  EXPECT_NE(rijk.find("caf\\'e9 \\'80 12 \\u8734?"), std::string::npos);
  EXPECT_EQ(zichtbaar, Regels(EchoInvoer2DTekst("C:\\Werk\\{job}.kvu", b.m, Opties(false),
                                                 EchoDoel::LosseEcho, kTijd)));
}

TEST(Echo2D, EigenGewichtTegenHandwaarden) {
  // ρ = 7850 kg/m³, A = 0.01 m², g = 9.80665 m/s²: q = ρAg = 769.822 N/m = 0.769822 kN/m;
  // over the 4 m beam 3.079288 kN. A tapered bar 0.2 wide, 0.5 → 0.3 high, 2500 kg/m³:
  // q = 2500 × 0.2 × h × g × 0.001 = 4.903325 h kN/m. The echo shows the weight as entered,
  // as every other load, also in a second-order model with load factor 2 (the report states
  // the factor once, for all loads alike).
  ModelBouwer2D b = Basis();
  b.m.EigenGewichtBerekenen = true;
  b.m.StEig.SE[1][3] = 7850;
  b.m.VermenigvuldigingsfactorNietLineair = 2;
  b.m.GeometrischNietLineair2D = true;
  b.TapseStaaf(2, 1, 2e8, 0.2, 0.5, 0.3);
  b.m.StEig.SE[2][3] = 2500;
  const double g = 9.80665;
  ExpectRel(EigenGewichtStaaf2D(b.m, 2).q1, 7850 * 0.01 * g * 1e-3, 1e-14);
  ExpectRel(EigenGewichtStaaf2D(b.m, 3).q1, 2500 * 0.2 * 0.5 * g * 1e-3, 1e-14);
  ExpectRel(EigenGewichtStaaf2D(b.m, 3).q2, 2500 * 0.2 * 0.3 * g * 1e-3, 1e-14);
  const auto r = PlatteEcho(b.m);
  auto rij = [](const char* staaf, const char* i, const char* j, const char* q1, const char* q2,
                const char* totaal) {
    return "  " + std::string(staaf) + "      " + i + std::string(12, ' ') + j + "       " + q1 + "  " + q2 +
           "   " + totaal;
  };
  EXPECT_NE(kvtest::ZoekRegel(r, rij("  2", "  2", "  3", "    0.7698", "    0.7698", "    3.0793")), -1);
  // Bar 3 (3 m): (2.4516625 + 1.4709975) / 2 × 3 = 5.88399 kN.
  EXPECT_NE(kvtest::ZoekRegel(r, rij("  3", "  2", "  1", "    2.4517", "    1.4710", "    5.8840")), -1);
  // Bar 1 weighs nothing (no density); the total is 3.0793 + 5.8840.
  EXPECT_NE(kvtest::ZoekRegel(r, "Total self weight is:     8.9633 [kN]"), -1);
}

TEST(Echo2D, EigenGewichtInImperialeEenheden) {
  // The weight per length of bar 2, and its weight over 120 in = 10 ft: 500.976 lb.
  for (const auto& g : kvtest::kImperialeEigenGewichten) {
    SCOPED_TRACE(static_cast<int>(g.e[1]));
    ModelBouwer2D b = Basis();
    b.m.Eenheden = g.e;
    b.m.ZwaartekrachtVersnelling = 1;
    b.m.StEig.SE[1][1] = g.A();
    b.m.StEig.SE[1][3] = kvtest::kDichtheidImperiaal;
    const EigenGewichtEcho2D q = EigenGewichtStaaf2D(b.m, 2);
    ExpectRel(q.q1, g.q, 1e-12);
    ExpectRel(q.q2, g.q, 1e-12);
    ExpectRel(q.Gewicht(120 / g.inch), kvtest::kGewicht120Inch, 1e-12);
  }
}

TEST(Echo2D, KnoopLastenStaanInHunKolom) {
  // Fx = 0, Fy = 5 and M = 2 on node 2: two rows, one under F-y and one under Moment.
  ModelBouwer2D b = Basis();
  b.KnoopLast(1, 2, 0, 5, 2);
  b.m.AantalKnoopBelastingen[0] = 2;
  const auto r = PlatteEcho(b.m);
  const int kop = kvtest::ZoekRegel(r, T(2807));
  ASSERT_NE(kop, -1);
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 3)], "  2" + std::string(29, ' ') + "  5.0000");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 4)], "  2" + std::string(44, ' ') + "  2.0000");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 5)], "");
}

TEST(Echo2D, OpleggingenRolEnVrijeRichtingen) {
  ModelBouwer2D b = Basis();
  b.Rol(3, std::numbers::pi / 6);
  b.Oplegging(2, VrijeWaarde, VrijeWaarde, 0.01);  // only a rotation
  for (bool emacht : {false, true}) {
    SCOPED_TRACE(emacht);
    const auto r = PlatteEcho(b.m, emacht);
    const std::string vrij(emacht ? 14 : 13, ' ');
    const std::string draai = emacht ? " 5.73E-01" : "   0.573";  // 0.01 rad = 0.573°
    EXPECT_NE(kvtest::ZoekRegel(r, "   2" + std::string(9, ' ') + vrij + vrij + draai), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, "   3   roll-support   angle (Global)=   30.000 [degrees]"), -1);
  }
}

TEST(Echo2D, LabelsVolgenHetEenhedenstelsel) {
  struct Geval {
    unsigned char stelsel, paar;
    const char* knoop;   // unit line of the node table
    const char* temp;    // unit line of the temperature loads
    const char* plast;   // unit line of the plastic hinges
    const char* dekking; // unit line of the reinforcement data
  };
  const Geval gevallen[] = {
      {1, 1, "                   [m]                [m]",
       "                   [°C]                   [°C/m]               [1/°C] * 1E-5",
       "  [-]        [kN.m]              [kN]               [-]      [-]  ",
       "           C ... [N/mm2]  FeB ... [N/mm2]      [m]            [m]"},
      {1, 2, "                   [mm]               [mm]",
       "                   [°C]                   [°C/mm]              [1/°C] * 1E-5",
       "  [-]        [kN.mm]             [kN]               [-]      [-]  ",
       "           C ... [N/mm2]  FeB ... [N/mm2]      [mm]           [mm]"},
      {1, 3, "                   [m]                [m]",
       "                   [°C]                   [°C/m]               [1/°C] * 1E-5",
       "  [-]        [N.m]               [N]                [-]      [-]  ",
       "           C ... [N/mm2]  FeB ... [N/mm2]      [m]            [m]"},
      {1, 4, "                   [mm]               [mm]",
       "                   [°C]                   [°C/mm]              [1/°C] * 1E-5",
       "  [-]        [N.mm]              [N]                [-]      [-]  ",
       "           C ... [N/mm2]  FeB ... [N/mm2]      [mm]           [mm]"},
      {0, 1, "                  [in]               [in]",
       "                   [°F]                   [°F/in]              [1/°F] * 1E-5",
       "  [-]        [lb.in]             [lb]               [-]      [-]  ",
       "           C ... [N/mm2]  FeB ... [N/mm2]      [in]           [in]"},
      {0, 2, "                  [ft]               [ft]",
       "                   [°F]                   [°F/ft]              [1/°F] * 1E-5",
       "  [-]        [lb.ft]             [lb]               [-]      [-]  ",
       "           C ... [N/mm2]  FeB ... [N/mm2]      [ft]           [ft]"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.stelsel) + "/" + std::to_string(g.paar));
    ModelBouwer2D b = Basis();
    b.m.Eenheden = {g.stelsel, g.paar};
    b.Temperatuur(1, 1, 10, 1, 1.2);
    b.m.PlastischeScharnierenBerekenen = true;
    b.m.WapeningsBerekening2D = true;
    b.TapseStaaf(2, 3, 2e8, 0.2, 0.5, 0.5);
    const auto r = PlatteEcho(b.m);
    EXPECT_NE(kvtest::ZoekRegel(r, g.knoop), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, g.temp), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, g.plast), -1);
    EXPECT_NE(kvtest::ZoekRegel(r, g.dekking), -1);
  }
}

TEST(Echo2D, DoorsnedeCelZonderWaardeBlijftLeeg) {
  // Bar 1 is an I section, bar 2 has no section shape: its cells stay empty and never
  // repeat bar 1's values.
  ModelBouwer2D b = Basis();
  auto& m = b.m;
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = false;
  for (auto& se : m.StEig.SE) se[4] = se[5] = 2e-4;
  m.StEig.EC3IofHDoorsnede = {true, false};
  m.StEig.BreedteEC3IofHDoorsnede = {200, 0};
  m.StEig.HoogteEC3IofHDoorsnede = {190, 0};
  m.StEig.EC3GewalstProfiel = {true, false};
  const auto r = PlatteEcho(m);
  const int kop = kvtest::ZoekRegel(r, T(2709));
  ASSERT_NE(kop, -1);
  const int rij1 = kop + 5, rij2 = kop + 6;
  EXPECT_NE(r[static_cast<std::size_t>(rij1)].find("200.000"), std::string::npos);
  EXPECT_NE(r[static_cast<std::size_t>(rij1)].find(T(5206)), std::string::npos);
  EXPECT_EQ(r[static_cast<std::size_t>(rij2)].find_first_not_of(' ', 3), std::string::npos);
  EXPECT_EQ(r[static_cast<std::size_t>(rij2)].substr(0, 3), "  2");
}

TEST(Echo2D, HoofdasZonderMerkIsDeSterkeAs) {
  // The main-axis column says what the check uses: an I section whose strong-axis mark the
  // tables do not hold bends about its strong axis; a cleared mark is the weak axis.
  ModelBouwer2D b = Basis();
  auto& m = b.m;
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = false;
  for (auto& se : m.StEig.SE) se[4] = se[5] = 2e-4;
  m.StEig.EC3IofHDoorsnede = {true, true};
  m.StEig.BreedteEC3IofHDoorsnede = {150, 150};
  m.StEig.HoogteEC3IofHDoorsnede = {300, 300};
  m.StEig.EC3GewalstProfiel = {true, true};
  MaakTabellenOpMaat(m);
  m.StEig.EC3SterkeAsIofHDoorsnede = {false};  // the mark of bar 2 is not held
  const auto r = Regels(EchoInvoer2DTekst("rapport.kvu", m, Opties(false), EchoDoel::Berekening, kTijd));
  const int kop = kvtest::ZoekRegel(r, T(2709));
  ASSERT_NE(kop, -1);
  const std::string as1 = "     No      Rolled", as2 = "     Yes      Rolled";
  EXPECT_NE(r[static_cast<std::size_t>(kop + 5)].find(as1), std::string::npos) << r[static_cast<std::size_t>(kop + 5)];
  EXPECT_NE(r[static_cast<std::size_t>(kop + 6)].find(as2), std::string::npos) << r[static_cast<std::size_t>(kop + 6)];
}

TEST(Echo2D, GekoppeldeKnopenMetHunEigenTermen) {
  ModelBouwer2D b = Basis();
  b.m.GekoppeldeKnopenBerekenen = true;
  b.m.AantalGekoppeldeKnopen = 1;
  GekoppeldeKNP g;
  g.OnAfhKnoop = 2, g.AfhKnoop = 3;
  g.T = {{{11, 12, 13}, {21, 22, 23}, {31, 32, 33}}};
  g.C = {{{1, 0}, {2, 0}, {3, 0}}};
  b.m.GekoppeldeKnopen = {{}, g};
  const auto r = PlatteEcho(b.m);
  const int kop = kvtest::ZoekRegel(r, T(2800));
  ASSERT_NE(kop, -1);
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 1)],
            "    2          3    T11 =   11.000 T12 =   12.000 T13 =  13.000 C1 =    1.000");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 2)],
            "                    T21 =   21.000 T22 =   22.000 T23 =  23.000 C2 =    2.000");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 3)],
            "                    T31 =   31.000 T32 =   32.000 T33 =  33.000 C3 =    3.000");
}

TEST(Echo2D, ScharnierVolgtUitDeEigenAansluiting) {
  // Bar 2 is hinged at node I (stiffness 0) and sprung at node J: its row says so, and
  // bar 1, rigid, gets none.
  ModelBouwer2D b = Basis();
  b.Aansluiting(2, 0, VrijeWaarde, 5000, VrijeWaarde);
  const auto r = PlatteEcho(b.m);
  const std::string H = "   \"H\"   ", F = "   \"F\"   ";
  EXPECT_NE(kvtest::ZoekRegel(r, "   2     2      " + H + "     " + F + "       3           5000     " + F), -1);
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& x) { return x.rfind("   1     1", 0) == 0; }), 0);
}

TEST(Echo2D, BestandWordtVervangenOfGeweigerd) {
  kvtest::TijdelijkeMap map;
  ModelBouwer2D b = Basis();
  Instellingen s = Opties(true);
  const std::string pad = map.bestand("job.kvu");

  // Written, replacing an old report.
  kvtest::SchrijfBestand(pad, "old report");
  OpnameShell shell;
  MaakTabellenOpMaat(b.m);
  ASSERT_TRUE(SchrijfEchoInvoer2D(pad, b.m, s, shell, EchoDoel::Berekening, kTijd));
  EXPECT_EQ(kvtest::LeesBestand(pad), EchoInvoer2DTekst(pad, b.m, s, EchoDoel::Berekening, kTijd));
  EXPECT_TRUE(shell.Berichten().empty());

  // Held by a word processor (its lock file beside the report): the user is told which
  // program holds it, nothing is written and the caller hears it was not.
  const std::string slot = map.bestand(".~lock.job.kvu#");
  kvtest::SchrijfBestand(slot, "lock");
  kvtest::SchrijfBestand(pad, "old report");
  for (int editor : {0, 1, 2}) {
    SCOPED_TRACE(editor);
    s.ExterneEditor = editor;
    OpnameShell bezet;
    EXPECT_FALSE(SchrijfEchoInvoer2D(pad, b.m, s, bezet, EchoDoel::Berekening, kTijd));
    ASSERT_EQ(bezet.Berichten().size(), 1u);
    EXPECT_EQ(bezet.Berichten()[0].soort, BoxSoort::Fout);
    EXPECT_EQ(bezet.Berichten()[0].tekst, T(editor == 1 ? 4081 : editor == 2 ? 223 : 1444) + "\n" + pad);
    EXPECT_EQ(kvtest::LeesBestand(pad), "old report");
  }
  std::filesystem::remove(slot);

  // A folder that does not exist: a file error, never a quiet success.
  OpnameShell fout;
  EXPECT_THROW(SchrijfEchoInvoer2D(map.bestand("geen/map/job.kvu"), b.m, s, fout), FileError);
  // An empty path writes nothing.
  EXPECT_FALSE(SchrijfEchoInvoer2D("", b.m, s, fout));
}

TEST(Echo2D, LosseEchoNaastHetModelOfInDeGebruikersMap) {
  kvtest::TijdelijkeMap map;
  std::filesystem::create_directories(map.bestand("projecten/hal.v2"));
  std::filesystem::create_directories(map.bestand("programma/data/examples"));
  const UitvoerMappen mappen{map.bestand("gebruiker"), {map.bestand("programma/data")}};
  const std::string projecten = map.bestand("projecten"), gebruiker = map.bestand("gebruiker");
  struct Geval {
    const char* naam;
    std::string model, standaardMap;
    bool rtf;
    std::string echo;
  };
  const Geval gevallen[] = {
      {"naast het model, platte tekst", projecten + "/hal.kvi", "", false, projecten + "/hal_Echo.txt"},
      {"naast het model, rijke tekst", projecten + "/hal.kvi", "", true, projecten + "/hal_Echo.rtf"},
      {"punt in de mapnaam", projecten + "/hal.v2/spant.k3i", gebruiker, false, projecten + "/hal.v2/spant_Echo.txt"},
      {"model uit de meegeleverde voorbeelden", map.bestand("programma/data/examples/vb1.kvi"), "", false,
       gebruiker + "/vb1_Echo.txt"},
      {"model zonder map: nooit de huidige map", "los.kvi", projecten, false, gebruiker + "/los_Echo.txt"},
      {"model zonder bestand", "", projecten, true, projecten + "/Echo.rtf"},
      {"geen bestand en geen map", "", "", false, gebruiker + "/Echo.txt"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Instellingen s;
    s.DefaultDirectory = g.standaardMap;
    s.RTFUitvoer = g.rtf;
    EXPECT_EQ(EchoBestandsNaam(g.model, s, mappen), g.echo);
  }
}

}  // namespace

}  // namespace echo2d_test
