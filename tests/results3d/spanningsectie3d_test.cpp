// The stress and unity-check section of the 3D report: the Eurocode 3 table of an IPE 300
// beam against hand values (a small golden report besides), the elastic table with and
// without stress limits against σ = M/W, and with a check of set answers the colours at a
// unity check of exactly 1 and just above, "n.a." for a check that gives no value, the
// causes in the order of their first occurrence along the bar, and the buckling marks
// with their legends.
//
// To rewrite the golden file after an intended change of layout, run this test program
// with KV_GOLDEN_BIJWERKEN=1 and review the difference before committing it.
#include "results3d/spanningsectie3d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "bardiagrams/afdrukpunten.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "files/textfile.h"
#include "numbers/format.h"
#include "results3d/numeriekrapport3d.h"
#include "results3d/omhullendenrapport3d.h"
#include "results3d/rapport3d_testhulp.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/puntlasttussenpunten.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace spanningsectie3d_test {

namespace {

using kvtest::Opties;
using kvtest::T;
using kvtest3d::Bereken;
using kvtest3d::IngeklemdeLigger;
using kvtest3d::kDatum;
using kvtest3d::Keuze;
using kvtest3d::MetAardbeving;
using kvtest3d::ModelBouwer3D;
using kvtest3d::OpgelegdeLigger;
using kvtest3d::TekstRegels;
using kvtest3d::VRIJ;
using namespace nr3d;

bool Heeft(const std::vector<std::string>& regels, const std::string& s) {
  return std::find(regels.begin(), regels.end(), s) != regels.end();
}

std::size_t Plaats(const std::vector<std::string>& regels, const std::string& s) {
  return static_cast<std::size_t>(std::find(regels.begin(), regels.end(), s) - regels.begin());
}

// ---- The IPE 300 beam of the Eurocode 3 tests ------------------------------------------

constexpr double alfaY = 628.4 / 557.1, alfaZ = 125.22 / 80.504;

/// Simply supported IPE 300 in S235 of 5 m along X, kN and m, q = 10 kN/m along local z:
/// V = 25 kN at the ends, M = q·x·(L − x)/2. Two base cases (q in case 1 only) and the
/// combination 1.35 × case 1.
ModelBouwer3D IPE300Ligger(double L = 5) {
  ModelBouwer3D b(2);
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, 2.1e8, 2.1e8 / 2.6, 5381e-6, 20.12e-8, 8356e-8, 603.8e-8);
  TStEig& st = b.m.StEig;
  st.SE[0][10] = 0.1259e-6, st.SE[0][11] = alfaY, st.SE[0][12] = alfaZ;
  st.WelvingZijde = {'F'};
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -10});
  b.Combinatie({1}, {1.35});
  st.WeerstandsMom3D = {{557.1e-6, 557.1e-6, 80.504e-6, 80.504e-6, 0}};
  st.MaxMinSpanningen3D = {{235, -235}};
  st.Gamma_M0 = st.Gamma_M1 = 1;
  st.EC3IofHDoorsnede = {true};
  st.EC3GewalstProfiel = {true};
  st.BreedteEC3IofHDoorsnede = {150}, st.HoogteEC3IofHDoorsnede = {300};
  st.DikteLijfEC3IofHDoorsnede = {7.1}, st.DikteFlensEC3IofHDoorsnede = {10.7};
  st.AfrondingEC3IofHDoorsnede = {15};
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = false;
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

/// The Eurocode 3 row of a printed point in fixed format, plain text, no marks.
std::string EC3Rij(double x, double u, int klasseY, int klasseZ, int code) {
  return "   " + StrFixed(x, 7, 3) + std::string(7, ' ') + "    " + StrFixed(u, 8, 4) + std::string(7, ' ') +
         std::string(14, ' ') + IntToStr(klasseY) + std::string(18, ' ') + IntToStr(klasseZ) + std::string(22, ' ') +
         IntToStr(code);
}

TEST(SpanningSectie3D, IPE300Eurocode3TegenHandwaarden) {
  // Hand values (EN 1993-1-1, class 1 about both axes: c/t of the web 35.0 < 72ε, of the
  // flange 5.28 < 9ε): M_pl,y,Rd = 628.4e3 · 235 = 147.67 kNm, V_pl,z,Rd = A_v·235/√3 with
  // A_v = A − 2b·t_f + (t_w + 2r)·t_f = 2567.97 mm² → 348.42 kN. At the ends V = 25 kN
  // governs (cause 3): 0.07175; at 1.25 m M = 23.4375 kNm (cause 1): 0.15871; at mid-span
  // M = 31.25 kNm: 0.21162.
  const ModelBouwer3D b = IPE300Ligger();
  const Resultaten3D r = Bereken(b.m);
  const std::string tekst =
      UitvoerStaven3DTekst(b.m, r, Opties(false), Keuze({1}, {1}, 4), "C:\\Werk\\ipe.kvs", kDatum);
  const auto regels = TekstRegels(tekst);
  const double Vpl = 2567.97 * 235 / std::sqrt(3.0), Mpl = 628.4e3 * 235;
  EXPECT_TRUE(Heeft(regels, EC3Rij(0, 25e3 / Vpl, 1, 1, 3)));
  EXPECT_TRUE(Heeft(regels, EC3Rij(1.25, 23.4375e6 / Mpl, 1, 1, 1)));
  EXPECT_TRUE(Heeft(regels, EC3Rij(2.5, 31.25e6 / Mpl, 1, 1, 1)));
  EXPECT_TRUE(Heeft(regels, EC3Rij(5, 25e3 / Vpl, 1, 1, 3)));
  // The legend of the causes: shear first (point 0), then bending.
  const std::size_t legenda = Plaats(regels, T(4555));
  ASSERT_LT(legenda + 2, regels.size());
  EXPECT_EQ(regels[legenda + 1], "3= shear stress Z-axis");
  EXPECT_EQ(regels[legenda + 2], "1= bending stress");
  // No buckling check: the header says so, and no buckling legend follows.
  EXPECT_TRUE(Heeft(regels, T(3268)));
  EXPECT_FALSE(Heeft(regels, T(5216)));
  // The path in the head with its backslashes doubled.
  EXPECT_TRUE(Heeft(regels, "Saved as: C:\\\\Werk\\\\ipe.kvs"));

  const std::string pad = kvtest::TestData("../results3d/data/ipe300_ec3.kvs");
  if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, Utf8ToCp1252(tekst));
  EXPECT_EQ(Utf8ToCp1252(tekst), kvtest::LeesBestand(pad));
}

TEST(SpanningSectie3D, UnityExtremenOverAllePunten) {
  // With 3 printed points of 200 (0, 67, 134, 200) mid-span is not printed; the largest
  // unity check is still its 0.21162.
  const ModelBouwer3D b = IPE300Ligger();
  const Resultaten3D r = Bereken(b.m);
  const auto regels = TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false), Keuze({1}, {1}, 3), "l.kvs", kDatum));
  std::string extremen;
  for (const auto& l : regels)
    if (l.rfind(T(3283), 0) == 0) extremen = l;
  ASSERT_FALSE(extremen.empty());
  EXPECT_EQ(extremen.substr(extremen.size() - 8), StrFixed(31.25e6 / (628.4e3 * 235), 8, 4));
}

TEST(SpanningSectie3D, ExtremenOnderEenPuntlastTussenTweeDelingspunten) {
  // support/puntlasttussenpunten.h: the largest stress and unity check of the bar, the
  // quick scan and the envelope report's largest unity check are those under the load
  // between two division points, by hand (the points alone: 0.7619 and 0.7887).
  using P = kvtest::PuntlastTussenPunten;
  struct Geval {
    const char* naam;
    bool ec3;
    double N, unity;
  };
  const Geval gevallen[] = {
      {"elastisch", false, 0, P::Sigma(P::M()) / P::fy},
      {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b = kvtest::PuntlastTussenPunten3D(g.ec3, g.N);
    b.m.Eenheden = {1, 1};
    const Resultaten3D r = Bereken(b.m);
    UnityMaxima u = UnityMaxima::Voor(1, 0, 1);
    const auto regels =
        TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false), Keuze({1}, {1}), "l.kvs", kDatum, {}, &u));
    auto regel = [&](const std::vector<std::string>& lijst, int tekst) {
      for (const auto& l : lijst)
        if (l.rfind(T(tekst), 0) == 0) return l;
      return std::string();
    };
    const std::string extremen = regel(regels, 3283);
    ASSERT_GE(extremen.size(), 8u);
    EXPECT_EQ(extremen.substr(extremen.size() - 8), StrFixed(g.unity, 8, 4));
    ExpectRel(u.Basis[0][0], g.unity, 1e-9);
    if (!g.ec3) {
      const std::string spanning = regel(regels, 3281);
      EXPECT_EQ(spanning, T(3281) + StrFixed(-P::Sigma(P::M()), 9, 3) + T(3282) + StrFixed(P::Sigma(P::M()), 9, 3));
    }
    NumeriekeUitvoerKeuze3D k;
    k.OmhullendeBasisUitvoeren = true;
    k.UitvoerOmhullendeBasis = {1};
    k.UitvoerStaven = {1};
    const auto omhulling = TekstRegels(OmhullendenStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", false, "x"));
    EXPECT_EQ(regel(omhulling, 1701), T(1701) + StrFixed(g.unity, 8, 4));
  }
}

// ---- A check with set answers ------------------------------------------------------------

/// Answers given per point.
class VasteControle : public PuntControle3D {
 public:
  std::map<int, PuntAntwoord3D> antwoorden;
  PuntAntwoord3D Controleer(const PuntVraag3D& vraag) const override {
    const auto it = antwoorden.find(vraag.Punt);
    return it == antwoorden.end() ? PuntAntwoord3D{} : it->second;
  }
};

PuntAntwoord3D Antwoord(std::optional<double> u, int code = 1, std::array<bool, 4> knik = {}, bool torsie = false) {
  PuntAntwoord3D a;
  a.Unity = u;
  a.Code = code;
  a.KlasseY = a.KlasseZ = 1;
  a.KnikKip = knik;
  a.TorsieKnikMaatgevend = torsie;
  return a;
}

/// A bar of 4 m in 4 divisions, points 0, 2 and 4 printed.
struct VasteSectie {
  ModelBouwer3D b{1};
  Resultaten3D r;
  Krachtsverdeling3D v;
  VasteControle c;
  VasteSectie() {
    b.Knoop(0, 0, 0);
    b.Knoop(4, 0, 0);
    b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.Inklemming(1);
    b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
    b.VerdeeldeLast(1, 1, {0, 0, 10}, {0, 0, 10});
    b.m.SpanningsBerekening3D = true;
    b.m.SpanningsControleElastisch = false;
    b.m.StEig.MaxMinSpanningen3D = {{235, -235}};
    MaakTabellenOpMaat(b.m);
    r = Bereken(b.m);
    v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 4);
  }
  /// The section text and the bar's largest unity check.
  std::pair<std::string, std::optional<double>> Schrijf(bool rtf) {
    Regels w(rtf, false);
    const RapportKader3D k{b.m, r, nullptr, 20000, 4, {0, 2, 4}};
    const std::optional<double> u = SchrijfSpanningSectie3D(w, k, v, c);
    return {w.Inhoud(), u};
  }
};

TEST(SpanningSectie3D, EenIsZwartEnGroenDaarbovenRood) {
  struct Geval {
    double u;
    RGBKleur rij, extreem;
  };
  for (const Geval& g : {Geval{1.0, kleur::Zwart, kleur::Groen}, Geval{1.0001, kleur::Rood, kleur::Rood},
                         Geval{0.5, kleur::Zwart, kleur::Groen}}) {
    SCOPED_TRACE(g.u);
    VasteSectie s;
    for (int i = 0; i <= 4; ++i) s.c.antwoorden[i] = Antwoord(g.u);
    const auto [tekst, grootste] = s.Schrijf(true);
    const Regels w(true, false);
    EXPECT_NE(tekst.find(w.Prefix(CN(8).In(g.rij), true) + "    " + StrFixed(g.u, 8, 4)), std::string::npos);
    EXPECT_NE(tekst.find(w.Prefix(CN(9).Vet().In(g.extreem), true) + T(3284) + StrFixed(g.u, 8, 4)), std::string::npos);
    ASSERT_TRUE(grootste);
    EXPECT_EQ(*grootste, g.u);
  }
}

TEST(SpanningSectie3D, GeenWaardeGeeftNvt) {
  // An empty answer and the two "no value" sentinels print "n.a." in the row; the bar's
  // extremes are then "n.a." and the quick scan gets no value.
  for (const std::optional<double> leeg : {std::optional<double>{}, std::optional<double>{-1e28},
                                           std::optional<double>{1.1e28}}) {
    VasteSectie s;
    for (int i = 0; i <= 4; ++i) s.c.antwoorden[i] = Antwoord(0.4);
    s.c.antwoorden[2] = Antwoord(leeg);
    const auto [tekst, grootste] = s.Schrijf(false);
    const auto regels = TekstRegels(tekst);
    EXPECT_TRUE(Heeft(regels, "   " + StrFixed(2, 7, 3) + std::string(7, ' ') + "        n.a." + std::string(7, ' ') +
                                  std::string(14, ' ') + "1" + std::string(18, ' ') + "1" + std::string(22, ' ') +
                                  "1"));
    EXPECT_TRUE(Heeft(regels, "Min. unity check:    n.a. Max. unity check:    n.a."));
    EXPECT_FALSE(grootste);
  }
}

TEST(SpanningSectie3D, StaafBuitenHetModelWordtGeweigerd) {
  // A distribution naming a bar the model does not hold writes nothing of it, in either
  // check.
  for (bool elastisch : {false, true})
    for (int staaf : {0, 2}) {
      VasteSectie s;
      s.b.m.SpanningsControleElastisch = elastisch;
      s.v.Staaf = staaf;
      EXPECT_THROW(s.Schrijf(false), OngeldigeResultaatVraag3D);
    }
}

TEST(SpanningSectie3D, OorzakenInVolgordeVanEersteOptredenOokTussenAfgedruktePunten) {
  VasteSectie s;
  const std::array<int, 5> codes = {3, 7, 3, 9, 1};  // 7 and 9 only at the points not printed
  for (int i = 0; i <= 4; ++i) s.c.antwoorden[i] = Antwoord(0.1 * (i + 1), codes[static_cast<std::size_t>(i)]);
  const auto regels = TekstRegels(s.Schrijf(false).first);
  const std::size_t l = Plaats(regels, T(4555));
  ASSERT_LT(l + 5, regels.size());
  EXPECT_EQ(regels[l + 1], "3= shear stress Z-axis");
  EXPECT_EQ(regels[l + 2], "7= bi-moment normal stress; flange");
  EXPECT_EQ(regels[l + 3], "9= bi-moment shear stress; web");
  EXPECT_EQ(regels[l + 4], "1= bending stress");
  EXPECT_EQ(regels[l + 5], "");
}

TEST(SpanningSectie3D, KnikmerkenMetHunLegenda) {
  struct Geval {
    const char* naam;
    std::array<bool, 4> knik;
    bool torsie;
    std::string merk;
    std::vector<int> legenda, nietInLegenda;
  };
  const std::vector<Geval> gevallen = {
      {"Y", {true, false, false, false}, false, "  (-Y-)", {3291, 3288}, {3293, 3294, 4901, 3289}},
      {"Z", {false, true, false, false}, false, "  (-Z-)", {3293, 3289}, {3291, 3294, 4901, 3288}},
      {"lateral-torsional", {false, false, true, false}, false, "  (-B-)", {3294}, {4901, 3291, 3293}},
      {"torsional", {false, false, true, false}, true, "  (-T-)", {4901}, {3294, 3291, 3293}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    VasteSectie s;
    s.b.m.StEig.KnikLengteVerhouding = {{0.7, 0.85}};
    for (int i = 0; i <= 4; ++i) s.c.antwoorden[i] = Antwoord(0.3);
    s.c.antwoorden[2] = Antwoord(0.6, 1, g.knik, g.torsie);
    const auto regels = TekstRegels(s.Schrijf(false).first);
    EXPECT_TRUE(Heeft(regels, "   " + StrFixed(2, 7, 3) + std::string(7, ' ') + "    " + StrFixed(0.6, 8, 4) + g.merk +
                                  std::string(14, ' ') + "1" + std::string(18, ' ') + "1" + std::string(22, ' ') +
                                  "1"));
    auto bevat = [&](int tekst) {
      for (const auto& r : regels)
        if (r.rfind(T(tekst), 0) == 0) return true;
      return false;
    };
    for (int t : g.legenda) EXPECT_TRUE(bevat(t)) << t;
    for (int t : g.nietInLegenda) EXPECT_FALSE(bevat(t)) << t;
  }
  // The entered ratio in 6:4.
  VasteSectie s;
  s.b.m.StEig.KnikLengteVerhouding = {{0.7, 0.85}};
  s.c.antwoorden[0] = Antwoord(0.3, 1, {false, true, false, false});
  const auto regels = TekstRegels(s.Schrijf(false).first);
  EXPECT_TRUE(Heeft(regels, "Entered ratio buckling length for Z-axis: 0.8500"));
  // With the eigenvalue buckling check no ratio is written.
  s.b.m.KnikEigenwaardenBerekenen = true;
  EXPECT_FALSE(Heeft(TekstRegels(s.Schrijf(false).first), "Entered ratio buckling length for Z-axis: 0.8500"));
  // A ratio that the buckling window filled in (0.5, both ends fixed) is said to be taken
  // by default, not entered.
  s.b.m.KnikEigenwaardenBerekenen = false;
  s.b.m.StEig.KnikLengteVerhouding = {{0.7, 0.5}};
  s.b.m.KnikEnKip2D.KnikUitVlakVerhouding = {0.5};
  s.b.m.KnikEnKip2D.KnikUitVlakStandaard = {true};
  const auto standaard = TekstRegels(s.Schrijf(false).first);
  EXPECT_TRUE(Heeft(standaard, "Ratio buckling length for Z-axis, not entered, taken by default: 0.5000"));
  EXPECT_FALSE(Heeft(standaard, "Entered ratio buckling length for Z-axis: 0.5000"));
}

TEST(SpanningSectie3D, MarkeringBuitenAfgedruktePuntenTeltNiet) {
  // A mark at a point that is not printed is not written and gets no legend line.
  VasteSectie s;
  for (int i = 0; i <= 4; ++i) s.c.antwoorden[i] = Antwoord(0.3);
  s.c.antwoorden[1] = Antwoord(0.6, 1, {true, false, false, false});
  s.b.m.KnikControleEC3 = true;
  const auto regels = TekstRegels(s.Schrijf(false).first);
  EXPECT_FALSE(Heeft(regels, T(3291)));
  EXPECT_TRUE(Heeft(regels, T(5216)));
}

// ---- The elastic table -------------------------------------------------------------------

/// Simply supported, L = 6 m, q = 10 kN/m: M = 45 kNm at mid-span; W = 1e-3 m³ on every
/// side gives σ = ±45 N/mm² there.
ModelBouwer3D ElastischeLigger(double trek, double druk) {
  ModelBouwer3D b = OpgelegdeLigger(1);
  b.m.StEig.WeerstandsMom3D = {{1e-3, 1e-3, 1e-3, 1e-3, 0}};
  b.m.StEig.MaxMinSpanningen3D = {{trek, druk}};
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

TEST(SpanningSectie3D, ElastischMetEnZonderGrenzen) {
  const Regels w(true, false);
  const std::string rood = w.Prefix(CN(8).In(kleur::Rood).Cursief(), true);
  const std::string zwart = w.Prefix(CN(8), true);
  {
    // Limits ±40: both stresses at mid-span exceed them (red), unity 45/40 = 1.125.
    const ModelBouwer3D b = ElastischeLigger(40, -40);
    const Resultaten3D r = Bereken(b.m);
    const std::string tekst = UitvoerStaven3DTekst(b.m, r, Opties(true), Keuze({1}, {1}, 4), "l.kvs", kDatum);
    EXPECT_NE(tekst.find(T(3261)), std::string::npos);
    EXPECT_NE(tekst.find(rood + StrFixed(45, 9, 3) + "     " + rood + StrFixed(-45, 9, 3) +
                         w.Prefix(CN(8).In(kleur::Rood), true) + "    " + StrFixed(1.125, 8, 4)),
              std::string::npos);
    // At 1.5 m: M = 10·1.5·4.5/2 = 33.75 → ±33.75, within the limits, black.
    EXPECT_NE(tekst.find(zwart + StrFixed(33.75, 9, 3) + "     " + zwart + StrFixed(-33.75, 9, 3)), std::string::npos);
    EXPECT_NE(tekst.find("Min. stress:    -45.000"), std::string::npos);
  }
  {
    // No limits: no explanation line, no red stress, and no unity check.
    const ModelBouwer3D b = ElastischeLigger(0, 0);
    const Resultaten3D r = Bereken(b.m);
    const std::string tekst = UitvoerStaven3DTekst(b.m, r, Opties(true), Keuze({1}, {1}, 4), "l.kvs", kDatum);
    EXPECT_EQ(tekst.find(T(3261)), std::string::npos);
    EXPECT_EQ(tekst.find(rood), std::string::npos);
    EXPECT_NE(tekst.find(zwart + StrFixed(45, 9, 3) + "     " + zwart + StrFixed(-45, 9, 3) + zwart + "        n.a."),
              std::string::npos);
  }
}

// ---- The earthquake case lines and the quick scan ------------------------------------------

TEST(SpanningSectie3D, AardbevingsgevalEnCombinatieRegels) {
  // One entered base case; the earthquake case 2 and a combination holding it.
  ModelBouwer3D b = IngeklemdeLigger(1);
  const Resultaten3D r = Bereken(b.m);
  MetAardbeving(b, 1);
  NumeriekeUitvoerKeuze3D k = Keuze({2}, {1}, 4);
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  // Without the earthquake results the earthquake case cannot be written.
  EXPECT_THROW(UitvoerStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum), OngeldigeResultaatVraag3D);
  k.UitvoerBasisBelastingen = {1};
  EXPECT_THROW(UitvoerStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum), OngeldigeResultaatVraag3D);
  AardbevingResultaten a;
  a.AantalStaven = 1;
  a.StaafKrCQC_SRSS = {{4, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}};
  k.Aardbeving = &a;
  k.UitvoerBasisBelastingen = {2};
  std::vector<bool> geduld;
  NumeriekeVoortgang3D v;
  v.Geduld = [&](bool g) { geduld.push_back(g); };
  const auto regels = TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum, v));
  const std::size_t kop = Plaats(regels, "Base load case no.: 2");
  ASSERT_LT(kop + 4, regels.size());
  EXPECT_EQ(regels[kop + 2], T(4633));
  EXPECT_EQ(regels[kop + 3], T(4821));
  EXPECT_TRUE(Heeft(regels, "Earthquake load according to EN 1998-1 included"));
  EXPECT_EQ(geduld, (std::vector<bool>{true, true}));
  // An ordinary case: no earthquake lines, no patience.
  k.UitvoerBasisBelastingen = {1};
  k.CombinatiesUitvoeren = false;
  geduld.clear();
  const auto gewoon = TekstRegels(UitvoerStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum, v));
  EXPECT_FALSE(Heeft(gewoon, T(4633)));
  EXPECT_EQ(geduld, std::vector<bool>{false});

  // With the elastic check the stress header of the earthquake case repeats line 4821;
  // what the check cannot form at the points is told once for the whole report.
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.WeerstandsMom3D = {{1e-3, 1e-3, 1e-3, 1e-3, 0}};
  b.m.StEig.MaxMinSpanningen3D = {{100, -100}};
  k.UitvoerBasisBelastingen = {2, 2};
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  ASSERT_TRUE(SchrijfUitvoerStaven3D(map.bestand("a.kvs"), b.m, r, Opties(false), k, shell));
  const std::string tekst = Cp1252ToUtf8(kvtest::LeesBestand(map.bestand("a.kvs")));
  std::size_t keren = 0;
  for (std::size_t p = tekst.find(T(4821)); p != std::string::npos; p = tekst.find(T(4821), p + 1)) ++keren;
  EXPECT_EQ(keren, 4u);  // twice per written case
  // The fabricated results hold no modes: every point "n.a.", and one message.
  EXPECT_NE(tekst.find(T(1684)), std::string::npos);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_NE(shell.Berichten()[0].tekst.find("no modes"), std::string::npos);
}

TEST(SpanningSectie3D, QuickScanMaximaPerStaafEnGeval) {
  // Two separate IPE 300 beams: bar 1 of 5 m loaded in case 1 (mid-span 31.25 kNm), bar 2
  // of 4 m in case 2 with q = 10 (20 kNm); combination 1 = 1.35 × case 1 + 1.5 × case 2.
  // Unity checks M/M_pl,Rd: bar 1 0.21162 (case 1), 0.28568 (comb.); bar 2 0.13543 (case
  // 2), 0.20315 (comb.).
  ModelBouwer3D b = IPE300Ligger();
  b.Knoop(0, 3, 0);
  b.Knoop(4, 3, 0);
  b.Staaf(3, 4, 2.1e8, 2.1e8 / 2.6, 5381e-6, 20.12e-8, 8356e-8, 603.8e-8);
  TStEig& st = b.m.StEig;
  st.SE[1][10] = 0.1259e-6, st.SE[1][11] = alfaY, st.SE[1][12] = alfaZ;
  st.WelvingZijde = {'F', 'F'};
  for (auto* l : {&st.EC3IofHDoorsnede, &st.EC3GewalstProfiel}) l->push_back(true);
  st.WeerstandsMom3D.push_back(st.WeerstandsMom3D[0]);
  st.MaxMinSpanningen3D.push_back(st.MaxMinSpanningen3D[0]);
  st.BreedteEC3IofHDoorsnede.push_back(150), st.HoogteEC3IofHDoorsnede.push_back(300);
  st.DikteLijfEC3IofHDoorsnede.push_back(7.1), st.DikteFlensEC3IofHDoorsnede.push_back(10.7);
  st.AfrondingEC3IofHDoorsnede.push_back(15);
  b.Oplegging(3, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(4, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(2, 2, {0, 0, -10}, {0, 0, -10});
  b.m.CombinatieBasisBelastingen[0] = {1, 2};
  b.m.CombinatieFactoren[0] = {1.35, 1.5};
  b.m.AantalBasisBelastingenInCombinatie[0] = 2;
  MaakTabellenOpMaat(b.m);
  const Resultaten3D r = Bereken(b.m);
  const double Mpl = 628.4e3 * 235;
  const double u1 = 31.25e6 / Mpl, u2 = 20e6 / Mpl;

  NumeriekeUitvoerKeuze3D k = Keuze({1, 2}, {2, 1}, 10);
  UnityMaxima u = UnityMaxima::Voor(2, 1, 2);
  k.CombinatiesUitvoeren = true;
  k.UitvoerCombinaties = {1};
  (void)UitvoerStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", kDatum, {}, &u);
  ExpectRel(u.Basis[0][0], u1, 1e-4);
  ExpectRel(u.Basis[1][1], u2, 1e-4);
  ExpectRel(u.Combinaties[0][0], 1.35 * u1, 1e-4);
  ExpectRel(u.Combinaties[0][1], 1.5 * u2, 1e-4);
  EXPECT_LT(u.Basis[1][0], 0.08);  // bar 1 in case 2: no load (shear of nothing)

  // The summary through the writer, per bar in the order chosen: with the combination
  // chosen it governs both bars; with base cases only, each bar's own case.
  struct Geval {
    bool combinaties;
    int tekst;  // 4792 base case, 4793 combination
    int nummer2, nummer1;
    double waarde2, waarde1;
  };
  for (const Geval& g : {Geval{true, 4793, 1, 1, 1.5 * u2, 1.35 * u1}, Geval{false, 4792, 2, 1, u2, u1}}) {
    SCOPED_TRACE(g.combinaties);
    k.CombinatiesUitvoeren = g.combinaties;
    kvtest::TijdelijkeMap map;
    OpnameShell shell;
    const std::string pad = map.bestand("UnityQuickScan.OUT");
    ASSERT_TRUE(SchrijfUnityQuickScan3D(pad, b.m, r, Opties(false), k, shell));
    const auto regels = TekstRegels(kvtest::LeesBestand(pad));
    auto kop = [&](int staaf, int nummer) {
      return StrInt(staaf, 4) + std::string(11, ' ') + T(g.tekst) + std::string(6, ' ') + StrInt(nummer, 4) +
             std::string(10, ' ');
    };
    const std::size_t eerste = Plaats(regels, kop(2, g.nummer2));
    ASSERT_LT(eerste + 3, regels.size());
    ExpectRel(std::stod(regels[eerste + 1]), g.waarde2, 1e-4);
    EXPECT_EQ(regels[eerste + 2], kop(1, g.nummer1));
    ExpectRel(std::stod(regels[eerste + 3]), g.waarde1, 1e-4);
  }
}

}  // namespace

}  // namespace spanningsectie3d_test
