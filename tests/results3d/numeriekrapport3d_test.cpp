// The 3D numeric result report (".kvs"): a small golden report in rich and in plain text
// (layout, unit rows, torsion, subgrade and displacement tables), the printed numbers
// against hand values, the printed points, the headings the report editor searches for,
// the end of the document, and the refusals that write nothing.
//
// To rewrite the golden files after an intended change of layout, run this test program
// with KV_GOLDEN_BIJWERKEN=1 and review the difference before committing it.
#include "results3d/numeriekrapport3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/textfile.h"
#include "numbers/format.h"
#include "report/rapportkoppen.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/rapport3d_testhulp.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace numeriekrapport3d_test {

namespace {

using kvtest::Opties;
using kvtest::T;
using kvtest3d::Bereken;
using kvtest3d::kDatum;
using kvtest3d::Keuze;
using kvtest3d::ModelBouwer3D;
using kvtest3d::OpgelegdeLigger;
using kvtest3d::TekstRegels;
using kvtest3d::VRIJ;

/// A simply supported beam (L = 6, kN and m) under q = 10 along local z: My(3) = qL²/8 = 45.
ModelBouwer3D Ligger() {
  ModelBouwer3D b = OpgelegdeLigger(1);
  b.m.BasisBelastingTeksten = {"", "  Dead load  "};
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

/// A small frame that shows every table: a column on bedding, a beam with restrained
/// warping and an eccentric end, two base cases and a combination.
ModelBouwer3D Raamwerk() {
  ModelBouwer3D b(2);
  b.m.KopTekst = "Golden frame";
  b.m.BasisBelastingTeksten = {"", "Permanent", "Wind"};
  b.m.CombinatieTeksten = {"", "ULS"};
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Knoop(4, 0, 3);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 53.8e-4, 20.12e-8, 8356e-8, 603.8e-8);
  b.Staaf(2, 3, 2.1e8, 8.1e7, 53.8e-4, 20.12e-8, 8356e-8, 603.8e-8);
  b.m.StEig.SE[1][10] = 125.9e-9;
  b.m.StEig.WelvingZijde = {'F', 'B'};
  b.Excentriciteit(2, {0, 0, 0}, {0, 0, -0.1});
  b.Inklemming(1);
  b.Inklemming(3);
  b.Bedding(1, 500, 800);
  b.VerdeeldeLast(1, 2, {0, 0, -12}, {0, 0, -12});
  b.m.VerdeeldeBelastingen3D.staafbelDCZ[0][1] = 0.05;
  b.KnoopLast(2, 2, {0, 5, 0, 0, 0, 0});
  b.PuntLast(2, 1, {2, 1.5, 3, 0, false});
  b.Combinatie({1, 2}, {1.35, 1.5});
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

NumeriekeUitvoerKeuze3D RaamwerkKeuze() {
  NumeriekeUitvoerKeuze3D k = Keuze({2, 1}, {1, 2}, 4);
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  k.VerplaatsingenUitvoeren = true;
  k.WelvingUitvoeren = true;
  return k;
}

TEST(NumeriekRapport3D, GoudenRapportRtfEnTekst) {
  const ModelBouwer3D b = Raamwerk();
  const Resultaten3D r = Bereken(b.m);
  struct Vorm {
    bool rtf, emacht;
    const char* bestand;
  };
  for (const Vorm& v : {Vorm{true, false, "raamwerk_rtf.kvs"}, Vorm{false, true, "raamwerk_tekst.kvs"}}) {
    SCOPED_TRACE(v.bestand);
    const std::string tekst =
        UitvoerStaven3DTekst(b.m, r, Opties(v.rtf, v.emacht), RaamwerkKeuze(), "/werk/raamwerk.kvs", kDatum);
    const std::string pad = kvtest::TestData(std::string("../results3d/data/") + v.bestand);
    if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, Utf8ToCp1252(tekst));
    EXPECT_EQ(Utf8ToCp1252(tekst), kvtest::LeesBestand(pad));
  }
}

TEST(NumeriekRapport3D, RijenTonenDeStatica) {
  // The force row at x = 1.2 of the simply supported beam: N, Vy, Vz, Mx, My, Mz =
  // 0, 0, q(L/2 − x) = 18, 0, qx(L − x)/2 = 28.8, 0 (fixed format 9:3), and the extremes
  // line of My with qL²/8 = 45.
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  const auto regels = TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false, false), Keuze({1}, {1}), "l.kvs", kDatum));
  auto heeft = [&](const std::string& s) { return std::find(regels.begin(), regels.end(), s) != regels.end(); };
  EXPECT_TRUE(heeft("     " + StrFixed(1.2, 7, 3) + "    " + StrFixed(0, 9, 3) + "     " + StrFixed(0, 9, 3) +
                    "      " + StrFixed(18, 9, 3) + "   " + StrFixed(0, 9, 3) + "   " + StrFixed(28.8, 9, 3) + "  " +
                    StrFixed(0, 9, 3)));
  EXPECT_TRUE(heeft("Min. moment Y:       " + StrFixed(0, 9, 3) + "  Max. moment Y:        " + StrFixed(45, 9, 3)));
  EXPECT_TRUE(heeft("Dead load"));  // the description, trimmed
}

int Rijen(const std::vector<std::string>& regels) {
  // Force rows: five blanks and x in 7:3 in fixed format.
  int n = 0;
  for (const auto& l : regels)
    if (l.size() > 12 && l.rfind("     ", 0) == 0 && l[8] == '.' && l.find("[") == std::string::npos) ++n;
  return n;
}

TEST(NumeriekRapport3D, AfgedruktePuntenTussenDrieEnAlle) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  auto rijen = [&](int sneden) {
    return Rijen(
        TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false, false), Keuze({1}, {1}, sneden), "l.kvs", kDatum)));
  };
  EXPECT_EQ(rijen(1), 4);      // raised to 3: points 0, 67, 134, 200
  EXPECT_EQ(rijen(10), 11);    // 0, 20, ..., 200
  EXPECT_EQ(rijen(1000), 201); // lowered to 200: every point
}

TEST(NumeriekRapport3D, VerplaatsingenLangsDeStaafVolgensDeBalktabel) {
  // The displacements the report prints along the simply supported beam (no node between
  // its ends): w(x) = q x (L³ − 2 L x² + x³) / 24EI along local z, 5qL⁴/384EI at mid-span,
  // to four digits; nothing along y or x.
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  NumeriekeUitvoerKeuze3D k = Keuze({1}, {1}, 4);
  k.VerplaatsingenUitvoeren = true;
  const auto regels = TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false, false), k, "l.kvs", kDatum));
  const auto kop = std::find(regels.begin(), regels.end(), T(1747));
  ASSERT_NE(kop, regels.end());
  constexpr double q = 10, L = 6, EI = 2.1e8 * 2e-4;
  int gevonden = 0;
  for (auto it = kop; it != regels.end(); ++it) {
    std::istringstream rij(*it);
    double x, u, v, w;
    if (!(rij >> x >> u >> v >> w)) continue;
    const double hand = q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
    EXPECT_NEAR(std::fabs(w), hand, 1e-4 * 5 * q * L * L * L * L / (384 * EI)) << "x = " << x;
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 0.0);
    ++gevonden;
  }
  EXPECT_EQ(gevonden, 5);  // x = 0, 1.5, 3, 4.5, 6
}

TEST(NumeriekRapport3D, KoppenVoorDeRapporteditor) {
  // The editor places its pictures after these lines; they must be the exact texts.
  ModelBouwer3D b = Ligger();
  b.Combinatie({1}, {1.35});
  MaakTabellenOpMaat(b.m);
  const Resultaten3D r = Bereken(b.m);
  NumeriekeUitvoerKeuze3D k = Keuze({1}, {1});
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  const auto regels = TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false, false), k, "l.kvs", kDatum));
  auto heeft = [&](const std::string& s) { return std::find(regels.begin(), regels.end(), s) != regels.end(); };
  EXPECT_TRUE(heeft(RapportKop(20000, rapportkop::NumeriekBasisBelastingen)));
  EXPECT_TRUE(heeft(RapportKop(20000, rapportkop::NumeriekBasisGeval) + "1"));
  EXPECT_TRUE(heeft(RapportKop(20000, rapportkop::NumeriekCombinaties)));
  EXPECT_TRUE(heeft(RapportKop(20000, rapportkop::NumeriekCombinatie) + "1"));
  EXPECT_TRUE(heeft(RapportKop(20000, rapportkop::NumeriekKrachtsverdeling)));
  // The composition line of the combination: base case 1 with factor 1.35.
  EXPECT_TRUE(heeft("Base load case numbers :   1(*  1.350)"));
}

TEST(NumeriekRapport3D, DocumentSluitEenmaalOfBlijftOpenVoorDeOmhullenden) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  NumeriekeUitvoerKeuze3D k = Keuze({1}, {});  // no bar: the case headings only
  const std::string dicht = UitvoerStaven3DTekst(b.m, r, Opties(true, false), k, "l.kvs", kDatum);
  const std::string slot = "\\par }\r\n";
  ASSERT_GE(dicht.size(), slot.size());
  EXPECT_EQ(dicht.substr(dicht.size() - slot.size()), slot);
  EXPECT_EQ(dicht.find(slot), dicht.size() - slot.size());  // closed once, nothing after it
  EXPECT_NE(dicht.find(T(1775)), std::string::npos);
  EXPECT_EQ(dicht.find(T(1656)), std::string::npos);
  // With one base case and envelopes to follow the document stays open for them (the
  // envelope report ends it), instead of being closed before they are appended.
  k.OmhullendeVolgt = true;
  const std::string open = UitvoerStaven3DTekst(b.m, r, Opties(true, false), k, "l.kvs", kDatum);
  EXPECT_EQ(open.find(slot), std::string::npos);
  EXPECT_EQ(open.find(T(1775)), std::string::npos);
}

TEST(NumeriekRapport3D, BezetBestandWordtNietOverschreven) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("ligger.kvs");
  kvtest::SchrijfBestand(pad, "old");
  kvtest::SchrijfBestand(map.bestand(".~lock.ligger.kvs#"), "");  // Writer holds it
  OpnameShell shell;
  Instellingen s = Opties(true, false);
  s.ExterneEditor = 2;
  EXPECT_FALSE(SchrijfUitvoerStaven3D(pad, b.m, r, s, Keuze({1}, {1}), shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The file is already opened by Open Office Writer (sharing violation); close "
                                        "Writer first\n" + pad);
  EXPECT_EQ(kvtest::LeesBestand(pad), "old");
  // Free again: written, in rich text.
  std::filesystem::remove(map.bestand(".~lock.ligger.kvs#"));
  EXPECT_TRUE(SchrijfUitvoerStaven3D(pad, b.m, r, s, Keuze({1}, {1}), shell));
  EXPECT_EQ(kvtest::LeesBestand(pad).rfind("{\\rtf1", 0), 0u);
}

TEST(NumeriekRapport3D, KeuzeBuitenDeResultatenSchrijftNiets) {
  ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("ligger.kvs");
  OpnameShell shell;
  EXPECT_THROW(SchrijfUitvoerStaven3D(pad, b.m, r, Opties(true, false), Keuze({1}, {1, 2}), shell),
               OngeldigeResultaatVraag3D);
  EXPECT_THROW(SchrijfUitvoerStaven3D(pad, b.m, r, Opties(true, false), Keuze({2}, {1}), shell),
               OngeldigeResultaatVraag3D);
  EXPECT_FALSE(std::filesystem::exists(pad));
}

TEST(NumeriekRapport3D, StapNegenSpanningenOfWapening) {
  // With stress calculation a bar gets the stress section, or with reinforced-concrete
  // data the reinforcement section in its place; without it neither.
  struct Geval {
    const char* naam;
    bool spanningen, wapening;
    bool spanningSectie, wapeningSectie;
  };
  for (const Geval& g : {Geval{"none", false, false, false, false}, Geval{"stresses", true, false, true, false},
                         Geval{"reinforcement", true, true, false, true}}) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b = Ligger();
    b.m.SpanningsBerekening3D = g.spanningen;
    b.m.Wapening3DAanwezig = g.wapening;
    b.m.SpanningsControleElastisch = true;
    const Resultaten3D r = Bereken(b.m);
    const std::string tekst = UitvoerStaven3DTekst(b.m, r, Opties(false, false), Keuze({1}, {1}), "l.kvs", kDatum);
    EXPECT_EQ(tekst.find(T(4042)) != std::string::npos, g.spanningSectie);
    EXPECT_EQ(tekst.find(T(4843)) != std::string::npos, g.wapeningSectie);
  }
}

TEST(NumeriekRapport3D, DatumRegel) {
  std::tm t{};
  t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 12, t.tm_hour = 17, t.tm_min = 5, t.tm_isdst = -1;
  EXPECT_EQ(DatumRegel3D(20000, std::mktime(&t)), "Date is: Saturday/12 December/2026, at: 17.05 hour");
}

}  // namespace

}  // namespace numeriekrapport3d_test
