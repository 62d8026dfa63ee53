// The envelope part of the 3D numeric report and the whole report: one complete document
// in every combination of choices, the printed points, the doubled backslashes of the file
// name, the hand envelope in the printed rows, and the colours of the unity values at 1.
#include "results3d/omhullendenrapport3d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bardiagrams/afdrukpunten.h"
#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "files/textfile.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "reportlines/rapportregels.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/rapport3d_testhulp.h"
#include "results3d/rapportregels3d.h"
#include "results3d/wapening3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace omhullendenrapport3d_test {

namespace {

using kvtest::Opties;
using kvtest::T;
using rapport::B;
using kvtest3d::Bereken;
using kvtest3d::IngeklemdeLigger;
using kvtest3d::MetAardbeving;
using kvtest3d::ModelBouwer3D;
using kvtest3d::OpgelegdeLigger;
using kvtest3d::TekstRegels;
using kvtest3d::VRIJ;

std::vector<double> Getallen(const std::string& regel) {
  std::istringstream s(regel);
  std::vector<double> g;
  for (double x; s >> x;) g.push_back(x);
  return g;
}

int Aantal(const std::string& tekst, const std::string& deel) {
  int n = 0;
  for (std::size_t p = tekst.find(deel); p != std::string::npos; p = tekst.find(deel, p + 1)) ++n;
  return n;
}

/// One RTF group from the first character to the last: braces balance (escaped ones not
/// counted) and the outer group closes only at the end.
::testing::AssertionResult EenDocument(const std::string& t) {
  if (t.rfind("{\\rtf1", 0) != 0) return ::testing::AssertionFailure() << "does not start with {\\rtf1";
  int diepte = 0;
  std::size_t laatste = t.find_last_not_of("\r\n");
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '{') ++diepte;
    if (c == '}' && --diepte == 0 && i != laatste)
      return ::testing::AssertionFailure() << "the document closes at " << i << " of " << t.size();
    if (diepte < 0) return ::testing::AssertionFailure() << "more closing than opening braces";
  }
  if (diepte != 0) return ::testing::AssertionFailure() << diepte << " groups left open";
  return ::testing::AssertionSuccess();
}

/// A simply supported beam, L = 6 (kN and m): case 1 q = 10 along local z (My = 5x(6 − x)),
/// case 2 a point load −30 along local z at x = 2 (My = −20x up to x = 2, −10(6 − x)
/// beyond); two combinations.
ModelBouwer3D Ligger(int combinaties = 2) {
  ModelBouwer3D b = OpgelegdeLigger(2);
  b.m.KopTekst = "Envelope beam";
  b.PuntLast(2, 2, {1, 2.0, -30, 0, false});
  for (int k = 1; k <= combinaties; ++k) b.Combinatie({1, 2}, {1.0, k == 1 ? 0.0 : 1.0});
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

NumeriekeUitvoerKeuze3D AlleenOmhullende(std::vector<int> gevallen, int sneden = 10) {
  NumeriekeUitvoerKeuze3D k;
  k.OmhullendeBasisUitvoeren = true;
  k.UitvoerOmhullendeBasis = std::move(gevallen);
  k.UitvoerStaven = {1};
  k.AantalSneden = sneden;
  return k;
}

/// The rows of the first table under heading `kop`: the lines after its ruler up to the
/// first empty one.
std::vector<std::string> TabelRijen(const std::vector<std::string>& regels, const std::string& kop) {
  std::vector<std::string> rijen;
  auto i = std::find(regels.begin(), regels.end(), kop);
  if (i == regels.end()) return rijen;
  for (i += 3; i != regels.end() && !i->empty(); ++i) rijen.push_back(*i);
  return rijen;
}

TEST(OmhullendenRapport3D, AfdrukPunten) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  struct Geval {
    int sneden;
    std::vector<double> x;  // the places printed, or empty: count only
    std::size_t aantal;
  };
  for (const Geval& g : {Geval{1, {0.0, 2.01, 4.02, 6.0}, 4}, Geval{500, {}, 201}, Geval{200, {}, 201}}) {
    SCOPED_TRACE(g.sneden);
    const auto regels = TekstRegels(OmhullendenStaven3DTekst(b.m, r, Opties(false), AlleenOmhullende({1}, g.sneden),
                                                        "l.kvs", false, "2024-01-01"));
    for (int kop : {3317, 3318}) {
      const auto rijen = TabelRijen(regels, T(kop));
      ASSERT_EQ(rijen.size(), g.aantal);
      for (std::size_t i = 0; i < g.x.size(); ++i) EXPECT_NEAR(Getallen(rijen[i])[0], g.x[i], 1e-9);
    }
  }
}

TEST(OmhullendenRapport3D, TweeGevallenTegenHandOmhullende) {
  // At x = 1.2: Vz 18 and −20, My 28.8 and −24; at x = 3: Vz 0 and 10, My 45 and −30.
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  for (bool emacht : {false, true}) {
    SCOPED_TRACE(emacht);
    const auto regels = TekstRegels(OmhullendenStaven3DTekst(b.m, r, Opties(false, emacht), AlleenOmhullende({2, 1}),
                                                        "l.kvs", false, "2024-01-01"));
    const auto krachten = TabelRijen(regels, T(3317)), momenten = TabelRijen(regels, T(3318));
    ASSERT_EQ(krachten.size(), 11u);
    ASSERT_EQ(momenten.size(), 11u);
    struct Rij {
      std::size_t rij;
      double vzMin, vzMax, myMin, myMax;
    };
    for (const Rij& h : {Rij{2, -20, 18, -24, 28.8}, Rij{5, 0, 10, -30, 45}}) {
      const std::vector<double> k = Getallen(krachten[h.rij]), m = Getallen(momenten[h.rij]);
      ASSERT_EQ(k.size(), 7u);
      ASSERT_EQ(m.size(), 7u);
      EXPECT_NEAR(k[1], 0, 1e-3);
      EXPECT_NEAR(k[2], 0, 1e-3);
      EXPECT_NEAR(k[5], h.vzMin, 1e-3);
      EXPECT_NEAR(k[6], h.vzMax, 1e-3);
      EXPECT_NEAR(m[3], h.myMin, 1e-3);
      EXPECT_NEAR(m[4], h.myMax, 1e-3);
    }
  }
}

TEST(OmhullendenRapport3D, OpgeslagenAlsVerdubbeltBackslashes) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  const std::string pad = "C:\\Work\\A.kvs";
  const auto regels =
      TekstRegels(OmhullendenStaven3DTekst(b.m, r, Opties(false), AlleenOmhullende({1}), pad, false, "2024-01-01"));
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Saved as: C:\\\\Work\\\\A.kvs"), regels.end());
  // In rich text the doubled backslashes are escaped once more, so a reader shows them doubled.
  const std::string rtf = OmhullendenStaven3DTekst(b.m, r, Opties(true), AlleenOmhullende({1}), pad, false, "x");
  EXPECT_NE(rtf.find("Saved as: C:\\\\\\\\Work\\\\\\\\A.kvs\r\n"), std::string::npos);
}

TEST(OmhullendenRapport3D, EenCompleetDocumentBijElkeKeuze) {
  struct Geval {
    const char* naam;
    bool basis, combinaties, omhBasis, omhComb;
    int aantalCombinaties;
    std::vector<int> omhBasisLijst;
    bool envelopKop;      // the head of the envelopes (base-case block)
    bool combinatieBlok;  // the combination envelopes
  };
  const std::vector<Geval> gevallen = {
      {"cases only", true, true, false, false, 2, {1, 2}, false, false},
      {"envelopes only", false, false, true, true, 2, {1, 2}, true, true},
      {"both", true, false, true, true, 2, {1, 2}, true, true},
      {"base envelope only", false, false, true, false, 2, {1}, true, false},
      {"combination envelope only", false, false, false, true, 2, {1}, false, true},
      {"cases and combination envelope", true, false, false, true, 2, {1}, false, true},
      {"one combination", false, false, true, true, 1, {1, 2}, true, false},
      {"one combination, its envelope only", false, false, false, true, 1, {1}, false, false},
      {"empty base list", true, false, true, false, 2, {}, true, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ModelBouwer3D b = Ligger(g.aantalCombinaties);
    const Resultaten3D r = Bereken(b.m);
    NumeriekeUitvoerKeuze3D k = AlleenOmhullende(g.omhBasisLijst);
    k.BasisBelastingenUitvoeren = g.basis;
    k.UitvoerBasisBelastingen = {1};
    k.CombinatiesUitvoeren = g.combinaties;
    k.UitvoerCombinaties = {1};
    k.OmhullendeBasisUitvoeren = g.omhBasis;
    k.OmhullendeCombinatiesUitvoeren = g.omhComb;
    k.UitvoerOmhullendeCombinaties = g.aantalCombinaties > 1 ? std::vector<int>{2, 1} : std::vector<int>{1};
    for (bool rtf : {true, false}) {
      SCOPED_TRACE(rtf);
      const std::string tekst = NumeriekRapport3DTekst(b.m, r, Opties(rtf, !rtf), k, "l.kvs", "x");
      if (rtf) {
        EXPECT_TRUE(EenDocument(tekst));
        EXPECT_EQ(Aantal(tekst, "\\par }"), 1);
      }
      EXPECT_EQ(Aantal(tekst, T(1775)), 1);
      EXPECT_EQ(Aantal(tekst, T(1778)), g.envelopKop ? 1 : 0);
      EXPECT_EQ(Aantal(tekst, T(3319)), g.combinatieBlok ? 1 : 0);
      // A list without cases prints no start values.
      EXPECT_EQ(Aantal(tekst, "E+28"), 0);
      EXPECT_EQ(Aantal(tekst, "0000000000"), 0);
    }
  }
}

/// A tie of A = 10000 mm² (N and mm) pulled by 100 kN: σ = 10 N/mm² at every point, and a
/// unity check of 10/ft.
ModelBouwer3D Trekstaaf(double ft) {
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 4};
  b.Knoop(0, 0, 0);
  b.Knoop(4000, 0, 0);
  b.Staaf(1, 2, 2.1e5, 8.1e4, 10000, 1e7, 1e8, 1e8);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {100000, 0, 0, 0, 0, 0});
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.WeerstandsMom3D = {{1e6, 1e6, 1e6, 1e6, 0}};
  b.m.StEig.MaxMinSpanningen3D = {{ft, -ft}};
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

TEST(OmhullendenRapport3D, UnityEenZwartDaarbovenRood) {
  const nr3d::Regels w(true, false);
  const std::string zwart = w.Prefix(rapport::CN(10), true), rood = w.Prefix(rapport::CN(10).In(kleur::Rood), true);
  const std::string roodCursief = w.Prefix(rapport::CN(10).In(kleur::Rood).Cursief(), true);
  struct Geval {
    double ft;
    const char* unity;
    bool rood;
  };
  for (const Geval& g : {Geval{10.0, "  1.0000", false}, Geval{10.0 / 1.0001, "  1.0001", true}}) {
    SCOPED_TRACE(g.unity);
    const ModelBouwer3D b = Trekstaaf(g.ft);
    const Resultaten3D r = Bereken(b.m);
    const std::string tekst =
        OmhullendenStaven3DTekst(b.m, r, Opties(true), AlleenOmhullende({1}, 3), "t.kvs", false, "x");
    const std::string u = g.rood ? rood : zwart;
    EXPECT_EQ(Aantal(tekst, u + B(6) + g.unity), 4);   // the minimum of every printed point
    EXPECT_EQ(Aantal(tekst, u + B(12) + g.unity), 4);  // and the maximum
    EXPECT_NE(tekst.find(w.Prefix(rapport::CN(10).In(g.rood ? kleur::Rood : kleur::Zwart), false) + T(1701) + g.unity),
              std::string::npos);
    // σ = 10 is above ft = 9.999 only in the second case: red italic.
    EXPECT_EQ(Aantal(tekst, roodCursief + "    10.000"), g.rood ? 4 : 0);
  }
}

TEST(OmhullendenRapport3D, SpanningsRijInTekstDrieRegels) {
  const ModelBouwer3D b = Trekstaaf(10);
  const Resultaten3D r = Bereken(b.m);
  const auto regels =
      TekstRegels(OmhullendenStaven3DTekst(b.m, r, Opties(false), AlleenOmhullende({1}, 3), "t.kvs", false, "x"));
  auto i = std::find(regels.begin(), regels.end(),
                     "-----------+--------------+-------------+---------------------+------------------");
  ASSERT_NE(i, regels.end());
  ASSERT_GE(regels.end() - i, 5);
  EXPECT_EQ(i[1], "");
  EXPECT_EQ(i[2], "  0.000      10.000     ");
  EXPECT_EQ(i[3], "    10.000");
  EXPECT_EQ(i[4], "        1.0000              1.0000");
  EXPECT_EQ(i[5], "1340.000      10.000     ");  // point 67 of 200
}

TEST(OmhullendenRapport3D, SchrijvenInEenStapEnEenBerichtVanDeProblemen) {
  kvtest::TijdelijkeMap map;
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Bereken(b.m);
  OpnameShell shell;
  NumeriekeUitvoerKeuze3D k = AlleenOmhullende({1, 2});
  k.BasisBelastingenUitvoeren = true;
  k.UitvoerBasisBelastingen = {1};
  const std::string pad = map.bestand("rapport.kvs");
  ASSERT_TRUE(SchrijfNumeriekRapport3D(pad, b.m, r, Opties(true), k, shell));
  EXPECT_TRUE(EenDocument(Cp1252ToUtf8(kvtest::LeesBestand(pad))));
  EXPECT_TRUE(shell.Berichten().empty());
  // A case outside the results: refused before anything is written.
  k.UitvoerOmhullendeBasis = {3};
  EXPECT_THROW(SchrijfNumeriekRapport3D(pad, b.m, r, Opties(true), k, shell), OngeldigeResultaatVraag3D);
  EXPECT_TRUE(EenDocument(Cp1252ToUtf8(kvtest::LeesBestand(pad))));
}

}  // namespace

namespace {

/// A simply supported concrete beam, L = 6 (kN and m), b = 300 mm, h = 500 mm, C30/37,
/// B500: case 1 q = 20 along local z, case 2 q = 10 along local y and −5 along z, case 3
/// no load.
ModelBouwer3D BetonLigger() {
  ModelBouwer3D b(3);
  b.Knoop(0, 0, 0);
  b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 3e7, 1.25e7, 0.15, 2.8e-3, 3.125e-3, 1.125e-3);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, 20}, {0, 0, 20});
  b.VerdeeldeLast(2, 1, {0, 10, -5}, {0, 10, -5});
  b.m.SpanningsBerekening3D = true;
  b.m.Wapening3DAanwezig = true;
  b.m.MateriaalfactorenEurocode = true;
  b.m.StEig.StaafGewapendbeton = {{0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500}};
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

/// The rows of a reinforcement table: from the line after the ruler under heading `kop`
/// up to the maximum lines.
std::vector<std::vector<double>> WapeningsRijen(const std::vector<std::string>& regels, const std::string& kop) {
  std::vector<std::vector<double>> rijen;
  auto i = std::find(regels.begin(), regels.end(), kop);
  if (i == regels.end()) return rijen;
  for (i += 3; i != regels.end() && i->rfind(T(4874), 0) != 0; ++i) rijen.push_back(Getallen(*i));
  return rijen;
}

TEST(OmhullendenRapport3D, WapeningZonderBehoefteAlleenDeMelding) {
  const ModelBouwer3D b = BetonLigger();
  const Resultaten3D r = Bereken(b.m);
  const std::string tekst =
      OmhullendenStaven3DTekst(b.m, r, Opties(false), AlleenOmhullende({3}, 3), "b.kvs", false, "x");
  EXPECT_EQ(Aantal(tekst, T(4180)), 1);
  EXPECT_EQ(Aantal(tekst, T(4183)), 1);
  EXPECT_EQ(Aantal(tekst, T(4869)), 2);
  EXPECT_EQ(Aantal(tekst, T(4867)) + Aantal(tekst, T(4868)) + Aantal(tekst, T(4874)) + Aantal(tekst, T(4843)), 0);
}

TEST(OmhullendenRapport3D, WapeningTegenOntwerpPerPunt) {
  const ModelBouwer3D b = BetonLigger();
  const Resultaten3D r = Bereken(b.m);
  const std::vector<int> punten = AfdrukPunten(200, 10);
  std::vector<std::vector<WapeningPunt3D>> ontwerp;
  for (int c : {1, 2})
    ontwerp.push_back(WapeningBijAfdrukPunten3D(
        b.m, r, nullptr, KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(c), 200), punten));
  const std::string tekst =
      OmhullendenStaven3DTekst(b.m, r, Opties(false), AlleenOmhullende({1, 2}, 10), "b.kvs", false, "x");
  const auto regels = TekstRegels(tekst);
  const auto y = WapeningsRijen(regels, T(4867)), z = WapeningsRijen(regels, T(4868));
  ASSERT_EQ(y.size(), punten.size());
  ASSERT_EQ(z.size(), punten.size());
  double grootste[4] = {0, 0, 0, 0};
  bool beideRichtingen[2] = {false, false};
  for (std::size_t k = 0; k < punten.size(); ++k) {
    SCOPED_TRACE(punten[k]);
    const WapeningPunt3D& a = ontwerp[0][k];
    const WapeningPunt3D& c = ontwerp[1][k];
    ASSERT_EQ(y[k].size(), 5u);
    ASSERT_EQ(z[k].size(), 5u);
    EXPECT_NEAR(y[k][0], punten[k] * 6.0 / 200, 1e-3);
    const double verwacht[2][4] = {
        {std::min(a.Y1, c.Y1), std::max(a.Y1, c.Y1), std::min(a.Y2, c.Y2), std::max(a.Y2, c.Y2)},
        {std::min(a.Z1, c.Z1), std::max(a.Z1, c.Z1), std::min(a.Z2, c.Z2), std::max(a.Z2, c.Z2)}};
    for (std::size_t q = 0; q < 4; ++q) {
      EXPECT_NEAR(y[k][q + 1], verwacht[0][q], 1e-3);
      EXPECT_NEAR(z[k][q + 1], verwacht[1][q], 1e-3);
    }
    grootste[0] = std::max(grootste[0], verwacht[0][1]);
    grootste[1] = std::max(grootste[1], verwacht[0][3]);
    grootste[2] = std::max(grootste[2], verwacht[1][1]);
    grootste[3] = std::max(grootste[3], verwacht[1][3]);
    beideRichtingen[0] = beideRichtingen[0] || a.Y2 > 0 || a.Y1 > 0;
    beideRichtingen[1] = beideRichtingen[1] || c.Z1 > 0 || c.Z2 > 0;
  }
  // The loads need reinforcement about both axes, so both tables have rows.
  EXPECT_TRUE(beideRichtingen[0]);
  EXPECT_TRUE(beideRichtingen[1]);
  const int kop[4] = {4870, 4871, 4872, 4873};
  for (std::size_t q = 0; q < 4; ++q) {
    auto i = std::find_if(regels.begin(), regels.end(),
                          [&](const std::string& s) { return s.rfind(T(4874) + T(kop[q]), 0) == 0; });
    ASSERT_NE(i, regels.end());
    EXPECT_NEAR(Getallen(i->substr((T(4874) + T(kop[q])).size()))[0], grootste[q], 1e-3);
  }
  EXPECT_EQ(Aantal(tekst, T(4843)), 1);
  EXPECT_EQ(Aantal(tekst, T(4869)), 0);
}

}  // namespace

namespace {

TEST(OmhullendenRapport3D, AardbevingsgevalMetRechteLijnen) {
  // A fixed-ended beam (L = 6) under q = 10 along z, and the earthquake case 2 whose
  // combined end forces are N 4 and 8, Vz 6 and 2 at node I and J: straight lines, so at
  // x = 3 N = 6 and Vz = 4 (case 1 there: N = 0, Vz = 0). The combination 1.0 × case 1 +
  // 0.3 × earthquake gives N = 1.8 there.
  ModelBouwer3D b = IngeklemdeLigger(2);
  const Resultaten3D r = Bereken(b.m);
  MetAardbeving(b, 2);
  NumeriekeUitvoerKeuze3D k = AlleenOmhullende({1, 2});
  k.OmhullendeCombinatiesUitvoeren = true;
  k.UitvoerOmhullendeCombinaties = {2};
  // Without the earthquake results neither the case nor the combination can be written.
  EXPECT_THROW(OmhullendenStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", false, "x"), OngeldigeResultaatVraag3D);
  AardbevingResultaten a;
  a.AantalStaven = 1;
  a.StaafKrCQC_SRSS = {{4, 0, 6, 0, 0, 0, 8, 0, 2, 0, 0, 0}};
  k.Aardbeving = &a;
  std::vector<bool> geduld;
  NumeriekeVoortgang3D v;
  v.Geduld = [&](bool g) { geduld.push_back(g); };
  const auto regels = TekstRegels(OmhullendenStaven3DTekst(b.m, r, Opties(false), k, "l.kvs", false, "x", v));
  EXPECT_EQ(geduld, (std::vector<bool>{false, true, true}));
  auto rij = [&](std::size_t tabel) {  // the row of x = 3 of the force table in block `tabel`
    auto i = regels.begin();
    for (std::size_t t = 0; t <= tabel; ++t) i = std::find(i + (t ? 1 : 0), regels.end(), T(3317));
    return Getallen(i[3 + 5]);
  };
  const std::vector<double> basis = rij(0), combinatie = rij(1);
  ASSERT_EQ(basis.size(), 7u);
  ASSERT_EQ(combinatie.size(), 7u);
  EXPECT_NEAR(basis[0], 3.0, 1e-9);
  EXPECT_NEAR(basis[1], 0.0, 1e-3);
  EXPECT_NEAR(basis[2], 6.0, 1e-3);
  EXPECT_NEAR(basis[5], 0.0, 1e-3);
  EXPECT_NEAR(basis[6], 4.0, 1e-3);
  EXPECT_NEAR(combinatie[1], 1.8, 1e-3);
  EXPECT_NEAR(combinatie[2], 1.8, 1e-3);
}

}  // namespace

namespace {

TEST(OmhullendenRapport3D, GoudenRapportRtfEnTekst) {
  // The beam in N and m with the elastic stress check: every heading, unit row ("[N ]" in
  // the combination block) and row form of the envelopes with stresses.
  ModelBouwer3D b = Ligger();
  b.m.Eenheden = {1, 3};
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.WeerstandsMom3D = {{4e-4, 4e-4, 2e-4, 2e-4, 1e-4}};
  b.m.StEig.MaxMinSpanningen3D = {{0.1, -0.1}};
  const Resultaten3D r = Bereken(b.m);
  NumeriekeUitvoerKeuze3D k = AlleenOmhullende({1, 2}, 3);
  k.OmhullendeCombinatiesUitvoeren = true;
  k.UitvoerOmhullendeCombinaties = {2, 1};
  struct Vorm {
    bool rtf, emacht;
    const char* bestand;
  };
  for (const Vorm& v : {Vorm{true, false, "omhullenden_rtf.kvs"}, Vorm{false, true, "omhullenden_tekst.kvs"}}) {
    SCOPED_TRACE(v.bestand);
    const std::string tekst =
        OmhullendenStaven3DTekst(b.m, r, Opties(v.rtf, v.emacht), k, "C:\\werk\\ligger.kvs", false, "2024-01-01");
    const std::string pad = kvtest::TestData(std::string("../results3d/data/") + v.bestand);
    if (std::getenv("KV_GOLDEN_BIJWERKEN")) kvtest::SchrijfBestand(pad, Utf8ToCp1252(tekst));
    EXPECT_EQ(Utf8ToCp1252(tekst), kvtest::LeesBestand(pad));
  }
}

}  // namespace

namespace {

TEST(OmhullendenRapport3D, WapeningDieNietTeOntwerpenIsGeenNulWapening) {
  // Without a concrete strength no design can be made: the points say "n.a." with the
  // design's message, never "no reinforcement needed".
  ModelBouwer3D b = BetonLigger();
  b.m.StEig.StaafGewapendbeton[0][6] = 0;
  const Resultaten3D r = Bereken(b.m);
  const std::string tekst =
      OmhullendenStaven3DTekst(b.m, r, Opties(false), AlleenOmhullende({1, 3}, 3), "b.kvs", false, "x");
  EXPECT_EQ(Aantal(tekst, T(4869)), 0);
  EXPECT_EQ(Aantal(tekst, T(4867)), 1);
  EXPECT_EQ(Aantal(tekst, T(4868)), 1);
  // The message once under each table (about y text 1730 + 8, about z 4163 + 8: the same words).
  EXPECT_EQ(Aantal(tekst, "n.a.: " + T(1730 + 8)), 2);
  EXPECT_EQ(T(1730 + 8), T(4163 + 8));
  EXPECT_EQ(Aantal(tekst, "     n.a."), 2 * 4 * 4 + 2 * 2);  // four values per row, the maximum lines
}

}  // namespace

}  // namespace omhullendenrapport3d_test
