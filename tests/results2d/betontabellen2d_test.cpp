// The concrete tables of the 2D numeric report against hand values.
//
// Reinforced beam: a simply supported rectangle b = 300, h = 500 mm, covers 50 mm
// (d = 450 mm), C30/37 and B500, span 6 m under q = 33.333 kN/m: M = qx(L − x)/2, 150 kNm
// at mid-span. EN 1992-1-1 bending with the bilinear diagram (fcd = 20, fyd = 434.78):
// 1750x² − 2 025 000x + M = 0 [N, mm], As = 0.75·20·300·x/434.78; 150 kNm gives x = 79.54
// mm, As = 823.3 mm² (0.610 % of b·d). The shifted positive line at x = 2.4 m is the
// moment d = 0.45 m further on, M(2.85) = 149.625 kNm.
//
// Prestressed beam: a prismatic 300 × 600 mm (A 0.18 m², W 0.018 m³, f_t 3, f_ck 40) of
// 10 m under 24 kN/m (300 kNm at mid-span) with a tendon force of 1500 kN and one straight
// cable 200 mm from the centroid (A_p 1000, f_pk 1860, γsp 1.1, γc 1.5): fibre stresses
// −8.333 ± M/W; at mid-span the ABOVE fibre 8.333 exceeds f_t, the UNDER fibre −25 does
// not; x = T·(4/3)/(B·f_cd) and M_Rd = T·(H/2 + e − 7x/18) = 660.1 kNm, unity 0.4545; at
// 2 m (192 kNm) the ABOVE fibre 2.333 lies within 0 .. f_t: not cracked.
#include "results2d/betontabellen2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "numbers/format.h"
#include "results2d/numeriekrapport2d.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace betontabellen2d_test {

namespace {

using kvtest::ModelBouwer2D;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Instellingen Opties(bool rtf) {
  Instellingen s;
  s.TaalOffset = 20000;
  s.RTFUitvoer = rtf;
  s.UitvoerEmachtFormaat = false;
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

std::vector<std::string> Velden(const std::string& regel) {
  std::vector<std::string> v;
  std::istringstream s(regel);
  for (std::string w; s >> w;) v.push_back(w);
  return v;
}

/// The first line at or after `vanaf` whose first field is the place `x` (3 decimals).
std::size_t RijOp(const std::vector<std::string>& regels, double x, std::size_t vanaf = 0) {
  const std::string p = StrFixed(x, 0, 3);
  for (std::size_t i = vanaf; i < regels.size(); ++i) {
    const auto v = Velden(regels[i]);
    if (!v.empty() && v[0] == p) return i;
  }
  return regels.size();
}

std::size_t Zoek(const std::vector<std::string>& regels, const std::string& tekst, std::size_t vanaf = 0) {
  for (std::size_t i = vanaf; i < regels.size(); ++i)
    if (regels[i].find(tekst) != std::string::npos) return i;
  return regels.size();
}

/// The line of place `x` (empty when there is none).
std::string Rij(const std::vector<std::string>& regels, double x, std::size_t vanaf = 0) {
  const std::size_t i = RijOp(regels, x, vanaf);
  return i < regels.size() ? regels[i] : std::string();
}

long Aantal(const std::vector<std::string>& regels, const std::string& tekst) {
  return std::count_if(regels.begin(), regels.end(), [&](const std::string& l) { return l == tekst; });
}

NumeriekeUitvoerKeuze2D Keuze(std::vector<int> gevallen, int sneden = 10) {
  NumeriekeUitvoerKeuze2D k;
  k.BasisBelastingenUitvoeren = true;
  k.UitvoerBasisBelastingen = std::move(gevallen);
  k.UitvoerStaven = {1};
  k.AantalSneden = sneden;
  return k;
}

/// The reinforced beam in kN and m; case g carries g × q.
ModelBouwer2D GewapendeLigger(int gevallen = 1, double q = 100.0 / 3) {
  ModelBouwer2D b(gevallen);
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  b.TapseStaaf(n1, n2, 3e7, 0.3, 0.5, 0.5);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  for (int g = 1; g <= gevallen; ++g)
    if (q != 0) b.Verdeeld(g, 1, g * q, g * q);
  b.m.WapeningsBerekening2D = true;
  b.m.StEig.WapeningsStaaf = {true, false};
  b.m.StEig.StaafGewapendbeton = {{0, 30, 500, 0.05, 0.05}, {0, 0, 0, 0, 0}};
  return b;
}

/// As [mm²] of the rectangle for M [kNm] by the bilinear diagram.
double As(double M) {
  const double x = (2025000 - std::sqrt(2025000.0 * 2025000 - 4 * 1750 * M * 1e6)) / 3500;
  return 0.75 * 20 * 300 * x / (500 / 1.15);
}

TEST(BetonTabellen2D, WapeningVanDeLigger) {
  const ModelBouwer2D b = GewapendeLigger();
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", "2024-01-01"));
  // The forces with the shifted lines: −M and −(shifted positive line), the negative line 0.
  ASSERT_NE(Zoek(regels, T(1677)), regels.size());
  const auto f = Velden(Rij(regels, 2.4));
  ASSERT_EQ(f.size(), 6u);
  EXPECT_NEAR(std::stod(f[3]), -144.0, 1e-3);
  EXPECT_NEAR(std::stod(f[4]), -149.625, 1e-3);
  EXPECT_NEAR(std::stod(f[5]), 0.0, 1e-9);
  // The reinforcement table: at mid-span 823 mm² ABOVE, 0.610 %, compression zone 79.5 mm;
  // nothing UNDER ("----"), no shear reinforcement, message 18.
  const std::size_t kop = Zoek(regels, T(1721));
  ASSERT_NE(kop, regels.size());
  EXPECT_NE(Zoek(regels, T(4834)), regels.size());
  const std::size_t midden = RijOp(regels, 3.0, kop);
  ASSERT_LT(midden + 1, regels.size());
  const auto w = Velden(regels[midden]);
  ASSERT_EQ(w.size(), 8u) << regels[midden];
  EXPECT_NEAR(std::stod(w[1]), As(150), 0.5);
  EXPECT_EQ(w[2], "(" + StrFixed(100 * As(150) / 135000, 5, 3) + "%)");
  EXPECT_EQ(w[3], "79.5");
  EXPECT_EQ(w[4], "0");
  EXPECT_EQ(w[6], "----");
  EXPECT_EQ(w[7], "-------");
  EXPECT_EQ(regels[midden + 1], " Message:18");
  // The meaning of message 18 once, after its heading.
  EXPECT_EQ(Aantal(regels, T(4850)), 1);
  EXPECT_LT(Zoek(regels, T(1730)), Zoek(regels, T(4850)));
  // The largest shear reinforcement, at the supports, from the reduced shear force: V at
  // 2d = 0.9 m is 70 kN, at the support (x ≤ d/2, β = 0.25) 70 + 0.25·30 = 77.5 kN, and
  // Asw/s = V/(z·f_ywd·cot θ) with z = 0.9d, θ = 45°: 440 mm²/m (568 unreduced).
  EXPECT_NE(Zoek(regels, T(4193) + StrFixed(77500 / (0.9 * 450 * 500 / 1.15) * 1000, 10, 0) + " [mm2/m']"),
            regels.size());
  // The placeholder of the earlier versions is gone.
  EXPECT_EQ(Zoek(regels, "not available in this version"), regels.size());
}

TEST(BetonTabellen2D, MeldingenEenmaalInHunVolgorde) {
  // A beam fixed at both ends: hogging at the ends (message 19, nothing ABOVE) comes first
  // in the rows, sagging at mid-span (message 18) later; the meanings are listed once
  // each, 18 before 19.
  ModelBouwer2D b = GewapendeLigger();
  b.Inklemming(1);
  b.Inklemming(2);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, Bereken(b.m), Opties(false), Keuze({1}), "l.kvs", "x"));
  const std::size_t kop = Zoek(regels, T(1721));
  ASSERT_LT(Zoek(regels, " Message:19", kop), Zoek(regels, " Message:18", kop));
  EXPECT_EQ(Aantal(regels, T(4850)), 1);
  EXPECT_EQ(Aantal(regels, T(4851)), 1);
  EXPECT_LT(Zoek(regels, T(4850)), Zoek(regels, T(4851)));
}

TEST(BetonTabellen2D, GeenWapeningNodig) {
  const ModelBouwer2D b = GewapendeLigger(1, 0.0);
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", "2024-01-01"));
  const std::size_t kop = Zoek(regels, T(1720));
  ASSERT_NE(kop, regels.size());
  EXPECT_EQ(regels[kop + 1], T(4869));
  EXPECT_EQ(Zoek(regels, T(1721)), regels.size());
  EXPECT_EQ(Zoek(regels, T(1730)), regels.size());
}

TEST(BetonTabellen2D, WapeningsOmhullende) {
  // Cases q and 2q: at mid-span the largest ABOVE is As(300 kNm), the smallest As(150).
  ModelBouwer2D b = GewapendeLigger(2);
  const Resultaten2D r = Bereken(b.m);
  NumeriekeUitvoerKeuze2D k = Keuze({1, 2});
  k.OmhullendeBasisUitvoeren = true;
  k.UitvoerOmhullendeBasis = {1, 2};
  const auto regels = Regels(OmhullendenStaven2DTekst(b.m, r, Opties(false), k, "l.kvs", false, "2024-01-01"));
  const std::size_t kop = Zoek(regels, T(4855));
  ASSERT_NE(kop, regels.size());
  const auto v = Velden(Rij(regels, 3.0, kop));
  ASSERT_EQ(v.size(), 5u);
  EXPECT_NEAR(std::stod(v[1]), As(300), 0.01);
  EXPECT_NEAR(std::stod(v[2]), As(150), 0.01);
  EXPECT_NEAR(std::stod(v[3]), 0.0, 1e-9);
  EXPECT_NE(Zoek(regels, T(4856), kop), regels.size());
  // A bar the results do not hold is refused before anything is written, as in the
  // per-case part.
  k.UitvoerStaven = {2};
  EXPECT_THROW(OmhullendenStaven2DTekst(b.m, r, Opties(false), k, "l.kvs", false, "2024-01-01"),
               OngeldigeResultaatVraag2D);
}

constexpr double kT = 1000 * 1860 / 1.1;  // one tendon [N]

/// The prestressed beam; case 1 is the prestress case at tensioning.
ModelBouwer2D VoorgespannenLigger(bool prismatisch = true) {
  ModelBouwer2D b;
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(10, 0);
  if (prismatisch) b.Staaf(n1, n2, 3e7, 0.18, 0.0054);
  else b.TapseStaaf(n1, n2, 3e7, 0.3, 0.6, 0.7);
  auto& se = b.m.StEig.SE[0];
  if (prismatisch) se[4] = se[5] = 0.018;
  se[8] = 3.0, se[11] = 40.0;
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 24, 24);
  b.m.VoorspanningAanwezig = true;
  b.m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  b.m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = -1;
  b.m.VoorgespannenStaven.assign(1, {false, true, false, false, false});
  b.m.VoorspanKabels.resize(1);
  TVoorspanningKabelType& t = b.m.VoorspanKabels[0][1];
  t.Aantalkabels = 1;
  TVoorspanKabel k;
  k.Em = k.Ep = k.En = 200, k.Xp = 5;
  k.SysteemNr = 1, k.AantalSysteemNr = 1;
  t.Kabels = {k};
  b.m.VoorspanNormaalKracht.resize(1);
  auto& punten = b.m.VoorspanNormaalKracht[0].PuntenVoor(1, 1, 1);
  punten = {TVoorspanPunt{1.5e6, 0, 0, 0, 0, ""}, TVoorspanPunt{1.5e6, 10000, 0, 0, 0, ""}};
  auto& e = b.m.EigenschappenVoorsp;
  e.Aantal = 1, e.γP_fav = 1.0, e.γsp = 1.1, e.γs = 1.15, e.γc = 1.5;
  e.Ap[1] = 1000, e.fpk[1] = 1860;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  return b;
}

TEST(BetonTabellen2D, VoorspanTabel) {
  const ModelBouwer2D b = VoorgespannenLigger();
  const Resultaten2D r = Bereken(b.m);
  const auto regels = Regels(UitvoerStaven2DTekst(b.m, r, Opties(false), Keuze({1}), "l.kvs", "2024-01-01"));
  EXPECT_NE(Zoek(regels, "At this beam and load case a prestress beam load is present. Width beam: 0.300 [m] Height "
                         "beam:  0.600 [m] (rectangular cross-section)"), regels.size());
  ASSERT_NE(Zoek(regels, T(5123)), regels.size());
  // Mid-span: the tendon force as the normal force, the stresses, not satisfying and the
  // unity check.
  const double x = kT * 4 / 3 / (300 * 40 / 1.5), MRd = kT * (300 + 200 - 7 * x / 18) / 1e6;
  const auto m = Velden(Rij(regels, 5.0));
  ASSERT_EQ(m.size(), 9u);
  EXPECT_NEAR(std::stod(m[1]), -1500, 1e-6);
  EXPECT_NEAR(std::stod(m[3]), -300, 1e-3);
  EXPECT_NEAR(std::stod(m[4]), -1500.0 / 180 + 300.0 / 18, 1e-3);
  EXPECT_NEAR(std::stod(m[5]), -1500.0 / 180 - 300.0 / 18, 1e-3);
  EXPECT_EQ(m[6] + " " + m[7], "Not satisfying");
  EXPECT_EQ(m[8], StrFixed(300 / MRd, 0, 3));
  // At 2 m the ABOVE fibre 2.333 N/mm² stays within the allowable tension.
  EXPECT_NE(Rij(regels, 2.0).find(T(5126)), std::string::npos);
  // The summary: the largest unity check of the cracked points.
  EXPECT_NE(Zoek(regels, "Max. unity check ULS: " + StrFixed(300 / MRd, 8, 4)), regels.size());
  // The extremes hold the normal force with the tendons.
  EXPECT_NE(Zoek(regels, "Min. normal force:  -1500.000"), regels.size());
}

TEST(BetonTabellen2D, VoorspanRodeSpanning) {
  // In rich text only the ABOVE stress at mid-span (8.333 > 3, the UNDER one −25 is not)
  // is red.
  const ModelBouwer2D b = VoorgespannenLigger();
  const Resultaten2D r = Bereken(b.m);
  const std::string tekst = UitvoerStaven2DTekst(b.m, r, Opties(true), Keuze({1}), "l.kvs", "2024-01-01");
  nr2d::Regels w(true, false);
  const std::string rood = w.Prefix(nr2d::CN(8).In(kleur::Rood), true), zwart = w.Prefix(nr2d::CN(8), true);
  EXPECT_NE(tekst.find(rood + "      8.333"), std::string::npos);
  EXPECT_NE(tekst.find(zwart + "     -25.000"), std::string::npos);
}

TEST(BetonTabellen2D, VoorspanGevallen) {
  // A tapered bar shows "Variable"; a combination of the prestress case gets no prestress
  // table; an imperial model gets the note that the table needs SI units.
  {
    const ModelBouwer2D b = VoorgespannenLigger(false);
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, Bereken(b.m), Opties(false), Keuze({1}), "l.kvs", "x"));
    EXPECT_NE(Zoek(regels, " Height beam: Variable"), regels.size());
  }
  {
    ModelBouwer2D b = VoorgespannenLigger();
    b.m.AantalBasisBelastingen = 1;
    b.Combinatie({1}, {1.0});
    MaakTabellenOpMaat(b.m);  // at its counts, as the model is when its report is written
    NumeriekeUitvoerKeuze2D k = Keuze({});
    k.BasisBelastingenUitvoeren = false;
    k.CombinatiesUitvoeren = true;
    k.UitvoerCombinaties = {1};
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, Bereken(b.m), Opties(false), k, "l.kvs", "x"));
    EXPECT_EQ(Zoek(regels, T(5123)), regels.size());
    EXPECT_NE(Zoek(regels, T(1671)), regels.size());
  }
  {
    ModelBouwer2D b = VoorgespannenLigger();
    b.m.Eenheden = {0, 1};
    const auto regels = Regels(UitvoerStaven2DTekst(b.m, Bereken(b.m), Opties(false), Keuze({1}), "l.kvs", "x"));
    EXPECT_EQ(Zoek(regels, T(5123)), regels.size());
    EXPECT_NE(Zoek(regels, T(5138)), regels.size());
  }
}

TEST(BetonTabellen2D, GroteUnityCheck) {
  const ModelBouwer2D b;
  const Resultaten2D r;
  nr2d::Regels w(false, false);
  const std::vector<int> punten;
  const nr2d::BetonContext c{b.m, r, w, 20000, punten};
  EXPECT_EQ(nr2d::UnityULSTekst(c, 2e10, 7).tekst, T(5147));
  EXPECT_TRUE(nr2d::UnityULSTekst(c, 2e10, 8).rood);
  EXPECT_EQ(nr2d::UnityULSTekst(c, 1.5, 7).tekst, "  1.500");
  EXPECT_TRUE(nr2d::UnityULSTekst(c, 1.5, 7).rood);
  EXPECT_EQ(nr2d::UnityULSTekst(c, 0.25, 8).tekst, "  0.2500");
  EXPECT_FALSE(nr2d::UnityULSTekst(c, 0.25, 8).rood);
}

}  // namespace

}  // namespace betontabellen2d_test
