// The 2D numeric result report (".kvs"): small golden reports in rich and plain text,
// the printed numbers against hand values (a simply supported IPE 300 of 6.0 m under
// 10 kN/m: M = qL²/8 = 45.0 kNm, V = ±30.0 kN, σ = 45·10⁶/557.1·10³ = 80.8 N/mm²,
// Eurocode 3 45·10⁶/(628.4·10³·235) = 0.305 of class 1), the subgrade stress of a long
// bedded bar, tension-only bars, envelopes and a combination formed by hand, the unity
// quick scan, every choice giving one complete rich-text document, and the refusals.
//
// To rewrite the golden files after an intended change of layout, run this test program
// with KV_GOLDEN_BIJWERKEN=1 and review the difference before committing it.
#include "results2d/numeriekrapport2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/textfile.h"
#include "numbers/format.h"
#include "report/rtflezer.h"
#include "results2d/stelsels.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/puntlasttussenpunten.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace numeriekrapport2d_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest::Stelsel;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }
const std::string kDatum = "2024-01-01 12:00:00";

Instellingen Opties(bool rtf, bool emacht = false) {
  Instellingen s;
  s.TaalOffset = 20000;
  s.RTFUitvoer = rtf;
  s.UitvoerEmachtFormaat = emacht;
  return s;
}

Resultaten2D Bereken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> r;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

/// The fields of a line separated by blanks.
std::vector<std::string> Velden(const std::string& regel) {
  std::vector<std::string> v;
  std::istringstream s(regel);
  for (std::string w; s >> w;) v.push_back(w);
  return v;
}

/// The first line that starts (after blanks) with the place `x` written 9:3.
std::string RijOp(const std::vector<std::string>& regels, double x, std::size_t vanaf = 0) {
  const std::string p = StrFixed(x, 9, 3);
  for (std::size_t i = vanaf; i < regels.size(); ++i)
    if (regels[i].rfind("   " + p, 0) == 0) return regels[i];
  return {};
}

/// A simply supported IPE 300 (A 5381 mm², I 8356 cm⁴, W_el 557.1 cm³, W_pl 628.4 cm³,
/// S235) of 6.0 m under 10 kN/m, stated in N and mm and written in the units `s`.
ModelBouwer2D Ligger(const Stelsel& s = kvtest::kNm, int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  b.m.Eenheden = s.e;
  b.m.KopTekst = "IPE 300";
  b.m.BasisBelastingTeksten.assign(static_cast<std::size_t>(gevallen) + 1, "");
  b.m.BasisBelastingTeksten[1] = "  Permanent  ";
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6000 * s.mm, 0);
  b.Staaf(n1, n2, 210000 * s.Nmm2(), 5381 * std::pow(s.mm, 2), 8356e4 * std::pow(s.mm, 4));
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = 557.1e3 * std::pow(s.mm, 3);
  se[8] = 235 * s.Sterkte(), se[9] = -235 * s.Sterkte();
  se[11] = 628.4 / 557.1;
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10 * s.N / s.mm, 10 * s.N / s.mm);  // 10 kN/m = 10 N/mm downward
  MaakTabellenOpMaat(b.m);  // the bar's own rows, as a calculation holds the model
  auto& e = b.m.StEig;
  e.Gamma_M0 = e.Gamma_M1 = e.Gamma_m2 = 1.0;
  e.EC3IofHDoorsnede = {true};
  e.EC3SterkeAsIofHDoorsnede = {true};
  e.EC3GewalstProfiel = {true};
  const double d = s.KnikLengte();
  e.BreedteEC3IofHDoorsnede = {150 * d}, e.HoogteEC3IofHDoorsnede = {300 * d};
  e.DikteLijfEC3IofHDoorsnede = {7.1 * d}, e.DikteFlensEC3IofHDoorsnede = {10.7 * d};
  e.AfrondingEC3IofHDoorsnede = {15 * d};
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  return b;
}

NumeriekeUitvoerKeuze2D Keuze(std::vector<int> gevallen, std::vector<int> staven = {1}, int sneden = 10) {
  NumeriekeUitvoerKeuze2D k;
  k.BasisBelastingenUitvoeren = true;
  k.UitvoerBasisBelastingen = std::move(gevallen);
  k.UitvoerStaven = std::move(staven);
  k.AantalSneden = sneden;
  return k;
}

/// Two base cases G (10 kN/m) and Q (5 kN/m) and the combinations 1.35·G + 1.5·Q and
/// G + Q: mid-span moments 45, 22.5, 94.5 and 67.5 kNm.
ModelBouwer2D TweeGevallen() {
  ModelBouwer2D b = Ligger(kvtest::kNm, 2);
  b.Verdeeld(2, 1, 5, 5);
  b.Combinatie({1, 2}, {1.35, 1.5});
  b.Combinatie({1, 2}, {1.0, 1.0});
  MaakTabellenOpMaat(b.m);
  b.m.CombinatieTeksten = {"", "ULS", "SLS"};
  return b;
}

TEST(NumeriekRapport2D, GoudenRapporten) {
  // The beam with the elastic check in rich text (kN-m, fixed), with Eurocode 3 in plain
  // text (lb-ft, scientific), and with displacements in plain text (kN-m, fixed).
  struct Vorm {
    const char* bestand;
    Stelsel s;
    bool rtf, emacht, ec3, verplaatsingen;
  };
  for (const Vorm& v : {Vorm{"ligger_elastisch_rtf.kvs", kvtest::kNm, true, false, false, false},
                        Vorm{"ligger_ec3_lbft_tekst.kvs", kvtest::lbft, false, true, true, false},
                        Vorm{"ligger_verplaatsingen_tekst.kvs", kvtest::kNm, false, false, false, true}}) {
    SCOPED_TRACE(v.bestand);
    ModelBouwer2D b = Ligger(v.s);
    b.m.SpanningsControleElastisch = !v.ec3;
    const Resultaten2D r = Bereken(b.m);
    NumeriekeUitvoerKeuze2D k = Keuze({1}, {1}, 4);
    k.VerplaatsingenUitvoeren = v.verplaatsingen;
    const std::string tekst = NumeriekRapport2DTekst(b.m, r, Opties(v.rtf, v.emacht), k, "/werk/ligger.kvs", kDatum);
    const std::string pad = kvtest::TestData(std::string("../results2d/data/") + v.bestand);
    if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, Utf8ToCp1252(tekst));
    EXPECT_EQ(Utf8ToCp1252(tekst), kvtest::LeesBestand(pad));
  }
}

TEST(NumeriekRapport2D, GoudenOmhullenden) {
  // Two base cases, two combinations, the per-case part and both envelopes in rich text.
  const ModelBouwer2D b = TweeGevallen();
  const Resultaten2D r = Bereken(b.m);
  NumeriekeUitvoerKeuze2D k = Keuze({1, 2}, {1}, 3);
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  k.OmhullendeBasisUitvoeren = k.OmhullendeCombinatiesUitvoeren = true;
  k.UitvoerOmhullendeBasis = {1, 2};
  k.UitvoerOmhullendeCombinaties = {1, 2};
  const std::string tekst = NumeriekRapport2DTekst(b.m, r, Opties(true), k, "/werk/ligger.kvs", kDatum);
  const std::string pad = kvtest::TestData("../results2d/data/omhullenden_rtf.kvs");
  if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, Utf8ToCp1252(tekst));
  EXPECT_EQ(Utf8ToCp1252(tekst), kvtest::LeesBestand(pad));
}

TEST(NumeriekRapport2D, LiggerElastischMetHandwaarden) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
  // Mid-span: N 0, V 0, the moment qL²/8 = 45 printed with its sign reversed; the stress
  // rows follow on the next text line in plain text: ±45e6/557.1e3 = 80.775 N/mm², unity
  // 80.775/235 = 0.3437.
  const auto midden = std::find(regels.begin(), regels.end(), RijOp(regels, 3.0));
  ASSERT_NE(midden, regels.end());
  const auto f = Velden(*midden);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_NEAR(std::stod(f[1]), 0, 1e-9);
  EXPECT_NEAR(std::stod(f[2]), 0, 1e-9);
  EXPECT_NEAR(std::abs(std::stod(f[3])), 45.0, 1e-9);
  const auto c = Velden(*(midden + 1));
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(std::abs(std::stod(c[0])), 80.775, 1e-3);
  EXPECT_NEAR(std::stod(c[0]), -std::stod(c[1]), 1e-9);
  EXPECT_EQ(c[2], "0.3437");
  // The ends: V = ±qL/2 = ±30.
  EXPECT_NEAR(std::abs(std::stod(Velden(RijOp(regels, 0.0))[2])), 30.0, 1e-9);
  EXPECT_NEAR(std::abs(std::stod(Velden(RijOp(regels, 6.0))[2])), 30.0, 1e-9);
  // The extremes: minimum moment = −(largest M); the summary of the stresses.
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Maximal value unity check:     0.3437"), regels.end());
  const bool extreem = std::any_of(regels.begin(), regels.end(), [](const std::string& l) {
    return l.rfind("Min. moment:        ", 0) == 0 && l.find("-45.000") != std::string::npos;
  });
  EXPECT_TRUE(extreem);
}

TEST(NumeriekRapport2D, ExtremenOnderEenPuntlastTussenTweeSneden) {
  // A simply supported 6 m bar, 10 kN at 2 m, between two division points (step 0.03): the
  // largest moment is P·a·b/L = 13.333 under the load, not 13.300 at the point beside it;
  // the shear is +P·a/L = 3.333 and −P·b/L = −6.667 either side.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 1, 2.0, 10);
  MaakTabellenOpMaat(b.m);
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
  auto regel = [&](const std::string& begin) {
    const auto l = std::find_if(regels.begin(), regels.end(), [&](const std::string& x) { return x.rfind(begin, 0) == 0; });
    return l == regels.end() ? std::string() : *l;
  };
  EXPECT_EQ(Velden(regel("Min. moment:")), (std::vector<std::string>{"Min.", "moment:", "-13.333", "Max.", "moment:", "0.000"}));
  const auto v = Velden(regel(T(1689)));
  ASSERT_GE(v.size(), 2u);
  EXPECT_NE(regel(T(1689)).find("-6.667"), std::string::npos);
  EXPECT_NE(regel(T(1689)).find("3.333"), std::string::npos);
}

TEST(NumeriekRapport2D, ControlesOnderEenPuntlastTussenTweeSneden) {
  // support/puntlasttussenpunten.h: the largest stress and unity check of the bar, the
  // quick scan and the envelope's largest unity check are those under the load between
  // two division points, by hand (the points alone give 0.25 % less: elastic 0.7619 and
  // Eurocode 3 0.7887 instead of 0.7638 and 0.7907).
  using P = kvtest::PuntlastTussenPunten;
  struct Geval {
    const char* naam;
    bool ec3;
    double N, unity;
    int tekst;  // the line of the largest unity check
  };
  const Geval gevallen[] = {
      {"elastisch", false, 0, P::Sigma(P::M()) / P::fy, 1701},
      {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400), 1712},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ModelBouwer2D b = kvtest::PuntlastTussenPunten2D(g.ec3, g.N);
    const Resultaten2D r = Bereken(b.m);
    NumeriekeUitvoerKeuze2D k = Keuze({1});
    k.OmhullendeBasisUitvoeren = true;
    k.UitvoerOmhullendeBasis = {1};
    MaxUnity2D u = MaxUnity2D::Voor(1, 0, 1);
    const auto regels = Regels(NumeriekRapport2DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum, {}, &u));
    auto laatste = [&](int tekst) {
      const auto l = std::find_if(regels.begin(), regels.end(), [&](const std::string& x) { return x.rfind(T(tekst), 0) == 0; });
      return l == regels.end() ? std::string() : Velden(*l).back();
    };
    EXPECT_EQ(laatste(g.tekst), StrFixed(g.unity, 1, 4));
    EXPECT_EQ(laatste(1777), StrFixed(g.unity, 1, 4));
    ExpectRel(u.Basis[0][0], g.unity, 1e-9);
    if (!g.ec3) {
      const auto l = std::find_if(regels.begin(), regels.end(), [&](const std::string& x) { return x.rfind(T(1691), 0) == 0; });
      ASSERT_NE(l, regels.end());
      EXPECT_EQ(Velden(*l), (std::vector<std::string>{"Max.", "stress", "above:", StrFixed(P::Sigma(P::M()), 1, 3), "Max.",
                                                      "stress", "under:", "0.000"}));
    }
  }
}

TEST(NumeriekRapport2D, KniklengtefactorIngevoerdOfStandaard) {
  // The Euler check's summary names the ratio it used, and says when it was not entered:
  // filled in by the buckling window (0.5, both ends fixed) or none at all (taken as 1).
  struct Geval {
    const char* naam;
    double verhouding;
    bool gemerkt;
    std::string regel;
  };
  const Geval gevallen[] = {
      {"ingevoerd", 0.7, false, "Entered buckling length ratio IN plane = 0.7000"},
      {"ingevuld_door_het_venster", 0.5, true, "Buckling length ratio IN plane, not entered, taken by default = "
                                               "0.5000"},
      {"niets", 0.0, false, "Buckling length ratio IN plane, not entered, taken by default = 1.0000"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b = Ligger();
    b.m.KnikControleElastisch = true;
    b.m.KnikEnKip2D.KnikInVlakVerhouding = {g.verhouding};
    b.m.KnikEnKip2D.KnikInVlakStandaard = {g.gemerkt};
    const Resultaten2D r = Bereken(b.m);
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
    EXPECT_NE(std::find(regels.begin(), regels.end(), g.regel), regels.end());
    const bool ander = std::any_of(regels.begin(), regels.end(), [&](const std::string& l) {
      return l != g.regel && (l.rfind(T(1705), 0) == 0 || l.rfind(T(9061), 0) == 0);
    });
    EXPECT_FALSE(ander);
  }
}

TEST(NumeriekRapport2D, LiggerEurocode3InElkStelsel) {
  // Mid-span 45/(628.4e3·235 N·mm) = 0.3047, class 1, no buckling mark; the unit line
  // of the table in every system, also N-m and N-mm.
  const char* eenheden[] = {"[kN.m]", "[kN.mm]", "[N.m]", "[N.mm]", "[lb.in]", "[lb.ft]"};
  int j = 0;
  for (const Stelsel& s : {kvtest::kNm, kvtest::kNmm, kvtest::Nm, kvtest::Nmm, kvtest::lbin, kvtest::lbft}) {
    SCOPED_TRACE(s.naam);
    ModelBouwer2D b = Ligger(s);
    b.m.SpanningsControleElastisch = false;
    const Resultaten2D r = Bereken(b.m);
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
    const auto kop = std::find(regels.begin(), regels.end(), T(1673));
    ASSERT_NE(kop, regels.end());
    EXPECT_NE((kop + 1)->find(eenheden[j++]), std::string::npos) << *(kop + 1);
    const auto midden = std::find(regels.begin(), regels.end(), RijOp(regels, 3000 * s.mm));
    ASSERT_NE(midden, regels.end());
    const auto c = Velden(*(midden + 1));
    ASSERT_EQ(c.size(), 2u) << *(midden + 1);
    EXPECT_EQ(c[0], "0.3047");
    EXPECT_EQ(c[1], "1");
    EXPECT_NE(std::find(regels.begin(), regels.end(), "Maximal value for the unity check (Eurocode "
                                                      "3): 0.3047"), regels.end());
  }
}

TEST(NumeriekRapport2D, AsVanDeToetsStaatBovenDeTabel) {
  // The Eurocode 3 notes of a bar name the axis its section was checked about: the strong
  // axis when the mark says so or is missing, the weak axis when it is cleared; a circular
  // tube and the elastic check have no such line.
  struct Geval { const char* naam; bool elastisch; std::vector<bool> merk; bool buis; int tekst; };
  const Geval gevallen[] = {{"strong axis", false, {true}, false, 5240},
                            {"no mark", false, {}, false, 5240},
                            {"weak axis", false, {false}, false, 5241},
                            {"circular tube", false, {true}, true, 0},
                            {"elastic check", true, {false}, false, 0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b = Ligger(kvtest::kNm);
    b.m.SpanningsControleElastisch = g.elastisch;
    b.m.StEig.EC3SterkeAsIofHDoorsnede = g.merk;
    if (g.buis) {
      b.m.StEig.EC3IofHDoorsnede = {false};
      b.m.StEig.EC3CirkelVormigHol = {true};
      b.m.StEig.WanddikteEC3CirkelVormigHol = {8};
    }
    const Resultaten2D r = Bereken(b.m);
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
    const auto as = std::find_if(regels.begin(), regels.end(), [](const std::string& l) { return l == T(5240) || l == T(5241); });
    if (g.tekst == 0) {
      EXPECT_EQ(as, regels.end());
      continue;
    }
    ASSERT_NE(as, regels.end());
    EXPECT_EQ(*as, T(g.tekst));
    EXPECT_EQ(*(as - 1), T(1666));
  }
  EXPECT_EQ(T(5240), "Section checked for bending about its strong axis (y-y)");
  EXPECT_EQ(TResourceLocalizer::Tekst(10000, 5241), "Doorsnede getoetst op buiging om de zwakke as (z-z)");
}

TEST(NumeriekRapport2D, SpanningInLbPerIn2) {
  // lb-ft: the same beam, the stress 80.775 N/mm² = 11715 lb/in², the moment 45 kNm =
  // 33190 lb·ft.
  const ModelBouwer2D b = Ligger(kvtest::lbft);
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
  const auto midden = std::find(regels.begin(), regels.end(), RijOp(regels, 3000 * kvtest::lbft.mm));
  ASSERT_NE(midden, regels.end());
  ExpectRel(std::abs(std::stod(Velden(*midden)[3])), 45e6 * kvtest::lbft.N * kvtest::lbft.mm, 1e-6);
  ExpectRel(std::abs(std::stod(Velden(*(midden + 1))[0])), 80.775 / 0.0068947572931683625, 1e-4);
}

TEST(NumeriekRapport2D, BeddingGeeftGrondspanningQ) {
  // A bar of 20 m on bedding k = 1e4 kN/m² under q = 10 kN/m, free ends: away from the
  // ends the bar sinks q/k and the subgrade stress is q.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(20, 0);
  b.Staaf(n1, n2, 2.1e8, 0.01, 1e-4);
  b.Oplegging(n1, 0, VrijeWaarde, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  b.m.AantalBeddingStaven = 1;
  b.m.Bedding.BeddingStaafNr = {1};
  b.m.Bedding.BeddingGrootte = {{0, 1e4}};
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
  EXPECT_NE(std::find(regels.begin(), regels.end(), T(1834)), regels.end());
  const auto midden = std::find(regels.begin(), regels.end(), RijOp(regels, 10.0));
  ASSERT_NE(midden, regels.end());
  EXPECT_NEAR(std::abs(std::stod(Velden(*(midden + 1))[0])), 10.0, 0.01);
}

TEST(NumeriekRapport2D, TrekstaafActiefEnNietActief) {
  ModelBouwer2D b = Ligger();
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  b.m.StEig.Draad[0].StaafNietAanwezig = {false};
  const Resultaten2D r = Bereken(b.m);
  const auto actief = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
  EXPECT_NE(RijOp(actief, 3.0).find(T(1682)), std::string::npos);
  EXPECT_NE(std::find(actief.begin(), actief.end(), "    in relation to node: 1 (Thread like shaped "
                                                    "beam)"), actief.end());
  b.m.StEig.Draad[0].StaafNietAanwezig = {true};
  const auto uit = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum));
  EXPECT_NE(std::find(uit.begin(), uit.end(), " Beam no. 1 is as tension 'beam' NOT active"), uit.end());
  EXPECT_EQ(std::find(uit.begin(), uit.end(), T(1656)), uit.end());
}

TEST(NumeriekRapport2D, TrekstaafInCombinatieNaarAlleGevallen) {
  // A combination leaves a tension-only bar out only when it went slack in every base case
  // the combination holds; slack in the last one alone, it still carries case 1.
  ModelBouwer2D b = TweeGevallen();
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  const Resultaten2D r = Bereken(b.m);
  NumeriekeUitvoerKeuze2D k = Keuze({});
  k.BasisBelastingenUitvoeren = false;
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  const std::string nietActief = " Beam no. 1 is as tension 'beam' NOT active";
  struct Geval {
    std::vector<bool> slap;
    bool nietActief;
  };
  for (const Geval& g : {Geval{{false, true}, false}, Geval{{true, false}, false}, Geval{{true, true}, true}}) {
    SCOPED_TRACE(::testing::PrintToString(g.slap));
    b.m.StEig.Draad[0].StaafNietAanwezig = g.slap;
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum));
    EXPECT_EQ(std::find(regels.begin(), regels.end(), nietActief) != regels.end(), g.nietActief);
    EXPECT_EQ(std::find(regels.begin(), regels.end(), T(1656)) != regels.end(), !g.nietActief);
  }
}

TEST(NumeriekRapport2D, CombinatieEnOmhullendenMetDeHand) {
  const ModelBouwer2D b = TweeGevallen();
  const Resultaten2D r = Bereken(b.m);
  NumeriekeUitvoerKeuze2D k = Keuze({1, 2});
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1, 2};
  k.OmhullendeBasisUitvoeren = k.OmhullendeCombinatiesUitvoeren = true;
  k.UitvoerOmhullendeBasis = {1, 2};
  k.UitvoerOmhullendeCombinaties = {1, 2};
  const auto regels = Regels(NumeriekRapport2DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum));
  // The composition line of combination 1.
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Base load case numbers :   1(*  1.350)   2(*  "
                                                    "1.500)"), regels.end());
  // Combination 1 at mid-span: 1.35·45 + 1.5·22.5 = 94.5.
  const auto comb = std::find(regels.begin(), regels.end(), "Load COMBINATION no.: 1");
  ASSERT_NE(comb, regels.end());
  const std::string rij = RijOp(regels, 3.0, static_cast<std::size_t>(comb - regels.begin()));
  EXPECT_NEAR(std::abs(std::stod(Velden(rij)[3])), 94.5, 1e-9);
  // The envelopes at mid-span: base cases 22.5 .. 45, combinations 67.5 .. 94.5 (the
  // moments with their signs reversed; the row holds place, N, N, V, V, M, M).
  auto omhulling = [&](int kop) {
    const auto k = std::find(regels.begin(), regels.end(), T(kop));
    EXPECT_NE(k, regels.end());
    const std::string p = StrFixed(3.0, 9, 3);
    for (auto i = k; i != regels.end(); ++i)
      if (i->rfind(p, 0) == 0) return Velden(*i);
    return std::vector<std::string>{};
  };
  auto basis = omhulling(1781);
  ASSERT_EQ(basis.size(), 7u);
  std::vector<double> m = {std::abs(std::stod(basis[5])), std::abs(std::stod(basis[6]))};
  std::sort(m.begin(), m.end());
  EXPECT_NEAR(m[0], 22.5, 1e-9);
  EXPECT_NEAR(m[1], 45.0, 1e-9);
  auto combinaties = omhulling(1795);
  ASSERT_EQ(combinaties.size(), 7u);
  m = {std::abs(std::stod(combinaties[5])), std::abs(std::stod(combinaties[6]))};
  std::sort(m.begin(), m.end());
  EXPECT_NEAR(m[0], 67.5, 1e-9);
  EXPECT_NEAR(m[1], 94.5, 1e-9);
  // One end line, after the envelopes.
  EXPECT_EQ(std::count(regels.begin(), regels.end(), T(1775)), 1);
  EXPECT_GT(std::find(regels.begin(), regels.end(), T(1775)) - regels.begin(),
            std::find(regels.begin(), regels.end(), T(1795)) - regels.begin());
}

TEST(NumeriekRapport2D, ElkeKeuzeGeeftEenVolledigDocument) {
  // Every combination of the window's choices, with one or two base cases: the rich text
  // opens once, its braces close exactly at the end, the end line stands once as the
  // last paragraph, and the report editor's reader finds it there.
  for (int gevallen : {1, 2}) {
    ModelBouwer2D b = gevallen == 1 ? Ligger() : TweeGevallen();
    if (gevallen == 1) b.Combinatie({1}, {1.5});
    MaakTabellenOpMaat(b.m);  // at its counts, as the model is when its report is written
    const Resultaten2D r = Bereken(b.m);
    for (int masker = 0; masker < 32; ++masker) {
      NumeriekeUitvoerKeuze2D k = Keuze(gevallen == 1 ? std::vector<int>{1} : std::vector<int>{2, 1});
      k.BasisBelastingenUitvoeren = masker & 1;
      k.CombinatiesUitvoeren = masker & 2;
      k.UitvoerCombinaties = gevallen == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
      k.OmhullendeBasisUitvoeren = (masker & 4) && k.BasisBelastingenUitvoeren && gevallen >= 2;
      k.UitvoerOmhullendeBasis = {1, 2};
      k.OmhullendeCombinatiesUitvoeren = (masker & 8) && k.CombinatiesUitvoeren;
      k.UitvoerOmhullendeCombinaties = k.UitvoerCombinaties;
      k.VerplaatsingenUitvoeren = masker & 16;
      if (!k.BasisBelastingenUitvoeren && !k.CombinatiesUitvoeren) {
        // Only the envelope part: possible with more than one combination.
        if (gevallen == 1) continue;
        k.OmhullendeCombinatiesUitvoeren = true;
      }
      SCOPED_TRACE(std::to_string(gevallen) + " cases, choice " + std::to_string(masker));
      const std::string tekst = NumeriekRapport2DTekst(b.m, r, Opties(true), k, "l.kvs", kDatum);
      ASSERT_TRUE(IsRtf(tekst));
      int diepte = 0;
      std::size_t dicht = std::string::npos;
      for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '\\') {
          ++i;
          continue;
        }
        if (tekst[i] == '{') ++diepte;
        if (tekst[i] == '}' && --diepte == 0 && dicht == std::string::npos) dicht = i;
      }
      EXPECT_EQ(diepte, 0);
      EXPECT_EQ(tekst.find_last_not_of("\r\n"), dicht);
      const RtfDocument d = LeesRtf(tekst);
      std::vector<std::string> alineas;
      for (const auto& a : d.alineas) alineas.push_back(a.Tekst());
      EXPECT_EQ(std::count(alineas.begin(), alineas.end(), T(1775)), 1);
    }
  }
}

TEST(NumeriekRapport2D, QuickScanGrootsteWaardePerStaaf) {
  // The largest value per bar over the chosen cases; a base case is listed when its
  // value equals the combination's.
  MaxUnity2D u = MaxUnity2D::Voor(2, 2, 3);
  u.Basis = {{0.4, 0.9, 0.2}, {0.6, 0.3, 0.2}};
  u.Combinaties = {{0.5, 0.9, 0.1}, {0.7, 0.8, 1.2}};
  NumeriekeUitvoerKeuze2D k = Keuze({1, 2}, {3, 1, 2});
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1, 2};
  const auto regels = QuickScanRegels2D(u, k);
  ASSERT_EQ(regels.size(), 3u);
  EXPECT_EQ(regels[0].Staaf, 3);
  EXPECT_FALSE(regels[0].Basis);
  EXPECT_EQ(regels[0].Nummer, 2);
  EXPECT_EQ(regels[0].Waarde, 1.2);
  EXPECT_FALSE(regels[1].Basis);  // 0.7 of combination 2 over 0.6 of case 2
  EXPECT_EQ(regels[1].Nummer, 2);
  EXPECT_TRUE(regels[2].Basis);   // 0.9 of case 1 equals combination 1
  EXPECT_EQ(regels[2].Nummer, 1);
}

TEST(NumeriekRapport2D, QuickScanKleurBijPrecies1) {
  ModelBouwer2D b = Ligger();
  MaxUnity2D u = MaxUnity2D::Voor(1, 0, 1);
  const NumeriekeUitvoerKeuze2D k = Keuze({1});
  const std::string groen = "\\cf" + std::to_string(RTFKleurIndex(kleur::Groen)) + " ";
  const std::string rood = "\\cf" + std::to_string(RTFKleurIndex(kleur::Rood)) + " ";
  u.Basis = {{1.0}};
  const std::string een = UnityQuickScanTekst(b.m, Opties(true), u, k, kDatum);
  EXPECT_NE(een.find(groen + " 1.000000000"), std::string::npos);
  u.Basis = {{1.0001}};
  const std::string meer = UnityQuickScanTekst(b.m, Opties(true), u, k, kDatum);
  EXPECT_NE(meer.find(rood + " 1.000100000"), std::string::npos);
  EXPECT_EQ(meer.find(groen + " 1.0001"), std::string::npos);
}

TEST(NumeriekRapport2D, QuickScanVanDeLigger) {
  // The quick scan writes the largest unity check of the beam (80.775/235 = 0.343725) and nothing else.
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Bereken(b.m);
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("UnityQuickScan.OUT");
  OpnameShell shell;
  NumeriekeUitvoerKeuze2D k = Keuze({1});
  k.VerplaatsingenUitvoeren = true;
  ASSERT_TRUE(SchrijfUnityQuickScan2D(pad, b.m, r, Opties(false), k, shell));
  const auto regels = Regels(kvtest::LeesBestand(pad));
  EXPECT_NE(std::find(regels.begin(), regels.end(), "   1           Base                1" + std::string(10, ' ')),
            regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), " 0.343725295"), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), "*** End output unity quick scan"), regels.end());
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(NumeriekRapport2D, BezetBestandWordtNietOverschreven) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Bereken(b.m);
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("ligger.kvs");
  kvtest::SchrijfBestand(pad, "old");
  kvtest::SchrijfBestand(map.bestand(".~lock.ligger.kvs#"), "");  // Writer holds it
  OpnameShell shell;
  Instellingen s = Opties(true);
  s.ExterneEditor = 2;
  EXPECT_FALSE(SchrijfNumeriekRapport2D(pad, b.m, r, s, Keuze({1}), shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The file is already opened by Open Office Writer (sharing violation); close "
                                        "Writer first\n" + pad);
  EXPECT_EQ(kvtest::LeesBestand(pad), "old");
  // The quick scan's summary likewise.
  const std::string scan = map.bestand("UnityQuickScan.OUT");
  kvtest::SchrijfBestand(scan, "old");
  kvtest::SchrijfBestand(map.bestand(".~lock.UnityQuickScan.OUT#"), "");
  EXPECT_FALSE(SchrijfUnityQuickScan2D(scan, b.m, r, s, Keuze({1}), shell));
  EXPECT_EQ(kvtest::LeesBestand(scan), "old");
  // Free again: written.
  std::filesystem::remove(map.bestand(".~lock.ligger.kvs#"));
  EXPECT_TRUE(SchrijfNumeriekRapport2D(pad, b.m, r, s, Keuze({1}), shell));
  EXPECT_EQ(kvtest::LeesBestand(pad).rfind("{\\rtf1", 0), 0u);
}

TEST(NumeriekRapport2D, KeuzeBuitenDeResultatenSchrijftNiets) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Bereken(b.m);
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("ligger.kvs");
  OpnameShell shell;
  EXPECT_THROW(SchrijfNumeriekRapport2D(pad, b.m, r, Opties(true), Keuze({1}, {1, 2}), shell),
               OngeldigeResultaatVraag2D);
  EXPECT_THROW(SchrijfNumeriekRapport2D(pad, b.m, r, Opties(true), Keuze({2}), shell), OngeldigeResultaatVraag2D);
  EXPECT_FALSE(std::filesystem::exists(pad));
}

TEST(NumeriekRapport2D, EenCheckZonderWaardeIsNvt) {
  // Without allowable stresses the elastic check cannot be formed: every row and the
  // summary say "n.a." instead of a number, and the quick scan keeps the bar as not
  // available (never as a harmless 0).
  ModelBouwer2D b = Ligger();
  b.m.StEig.SE[0][8] = 0;
  b.m.StEig.SE[0][9] = -235;
  const Resultaten2D r = Bereken(b.m);
  MaxUnity2D u = MaxUnity2D::Voor(1, 0, 1);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", kDatum, {}, &u));
  const auto midden = std::find(regels.begin(), regels.end(), RijOp(regels, 3.0));
  ASSERT_NE(midden, regels.end());
  EXPECT_NE((midden + 1)->find(T(1684)), std::string::npos);
  EXPECT_TRUE(std::isnan(u.Basis[0][0]));
  const std::string rood = "\\cf" + std::to_string(RTFKleurIndex(kleur::Rood)) + " ";
  const std::string samenvatting = UnityQuickScanTekst(b.m, Opties(true), u, Keuze({1}), kDatum);
  EXPECT_NE(samenvatting.find(rood + std::string(8, ' ') + "n.a."), std::string::npos);
  EXPECT_EQ(samenvatting.find("0.000000000"), std::string::npos);
}

TEST(NumeriekRapport2D, QuickScanNietBeschikbaarGaatVoor) {
  // A case whose check could not be made governs the bar's line and the overall maximum,
  // whatever the numbers of the other cases; a later value does not undo it.
  MaxUnity2D u = MaxUnity2D::Voor(2, 1, 2);
  u.Bewaar(true, 1, 1, 0.4);
  u.Bewaar(true, 2, 1, std::nullopt);
  u.Bewaar(true, 2, 1, 0.2);
  u.Bewaar(true, 1, 2, 1.5);
  u.Bewaar(false, 1, 1, 2.0);
  NumeriekeUitvoerKeuze2D k = Keuze({1, 2}, {1, 2});
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  const auto regels = QuickScanRegels2D(u, k);
  ASSERT_EQ(regels.size(), 2u);
  EXPECT_TRUE(regels[0].Basis);
  EXPECT_EQ(regels[0].Nummer, 2);
  EXPECT_TRUE(std::isnan(regels[0].Waarde));
  EXPECT_EQ(regels[1].Waarde, 1.5);
  const auto lijnen = Regels(UnityQuickScanTekst(Ligger().m, Opties(false), u, k, kDatum));
  EXPECT_EQ(std::count(lijnen.begin(), lijnen.end(), std::string(8, ' ') + "n.a."), 1);
  EXPECT_NE(std::find(lijnen.begin(), lijnen.end(), T(5222) + std::string(8, ' ') + "n.a.; Beam no. 1"), lijnen.end());
}

}  // namespace

}  // namespace numeriekrapport2d_test
