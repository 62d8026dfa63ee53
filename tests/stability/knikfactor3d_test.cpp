// The linear buckling analysis of space frames against closed forms: Euler columns divided
// into several members (pinned, cantilever; the weaker axis), torsional buckling of a
// cruciform strut (G·It·A/Ip), combinations, cases without a factor, springs, the dense
// and Lanczos paths with their Sturm checks, the progress of all cases and the plot data.

#include "stability/knikfactor3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// kN and m.
constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, It = 2.0e-7, Iy = 8.36e-5, Iz = 6.04e-6;
constexpr double pi2 = std::numbers::pi * std::numbers::pi;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// The Euler load π²·E·I/Lk² of a column of buckling length Lk bending with I.
double Euler(double I, double Lk) { return pi2 * E * I / (Lk * Lk); }

/// A vertical column of `delen` members from (0, 0, 0) to (0, 0, L); member axes: x up,
/// y = global Y, z = −global X.
struct Kolom {
  ModelBouwer3D b;
  int top = 0;
  Kolom(int gevallen, int delen, double L, double iy = Iy, double iz = Iz, double it = It, double ip = 0)
      : b(gevallen) {
    int vorige = b.Knoop(0, 0, 0);
    for (int k = 1; k <= delen; ++k) {
      const int n = b.Knoop(0, 0, L * k / delen);
      const int s = b.Staaf(vorige, n, E, G, A, it, iy, iz);
      b.m.StEig.SE[s - 1][13] = ip;
      vorige = n;
    }
    top = vorige;
  }
};

/// The static run and the factor of every slot.
std::vector<double> Factoren(const Model& m, KnikOpties ko = {}, std::vector<KnikFactor3D>* uit = nullptr) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, {}, shell, r));
  KnikAnalyse3D a(m, {}, shell, ko);
  std::vector<double> f;
  for (int s = 0; s < r.AantalSlots(); ++s) {
    KnikFactor3D k = a.Bepaal(r, s);
    f.push_back(k.factor);
    if (uit) uit->push_back(k);
  }
  return f;
}

TEST(Knikfactor3D, EulerKolommenConvergerenVanBoven) {
  const double L = 4.0, P = 10.0;
  struct Geval {
    const char* naam;
    bool uitkraging;
    double exact;
  } gevallen[] = {{"scharnierend", false, Euler(Iz, L)}, {"uitkraging", true, Euler(Iz, 2 * L)}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    double vorige = 1e300;
    for (int delen : {2, 4, 8}) {
      Kolom k(1, delen, L);
      if (g.uitkraging) {
        k.b.Inklemming(1);
      } else {
        k.b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
        k.b.Oplegging(k.top, {0, 0, VRIJ, VRIJ, VRIJ, 0});
      }
      k.b.KnoopLast(1, k.top, {0, 0, -P, 0, 0, 0});
      const double alfa = Factoren(k.b.m)[0];
      EXPECT_GT(alfa * P, g.exact);  // a finite element is stiffer: from above
      EXPECT_LT(alfa * P, vorige);
      vorige = alfa * P;
    }
    ExpectRel(vorige, g.exact, 2e-4);
  }
}

TEST(Knikfactor3D, KolomKniktOmDeZwakkeAs) {
  // Iz < Iy: bending in the member's x-y plane, displacements along global Y only.
  const double L = 5.0;
  Kolom k(1, 8, L);
  k.b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
  k.b.Oplegging(k.top, {0, 0, VRIJ, VRIJ, VRIJ, 0});
  k.b.KnoopLast(1, k.top, {0, 0, -1, 0, 0, 0});
  std::vector<KnikFactor3D> uit;
  ExpectRel(Factoren(k.b.m, {}, &uit)[0], Euler(Iz, L), 2e-4);
  AlgemeneMethode a;
  a.AlfaCr = {uit[0].factor};
  a.EtaCr = {uit[0].vorm};
  const auto vormen = VulKnikvormPlotData3D(k.b.m, a, true);
  ASSERT_EQ(vormen.size(), 2u);
  ASSERT_EQ(vormen[1].size(), 10u);
  double grootsteY = 0;
  for (int n = 1; n <= 9; ++n) {
    EXPECT_NEAR(vormen[1][n][1], 0.0, 1e-9);  // X
    grootsteY = std::max(grootsteY, std::fabs(vormen[1][n][2]));
  }
  EXPECT_DOUBLE_EQ(grootsteY, 1.0);
  EXPECT_DOUBLE_EQ(vormen[1][1][1], 0.0);  // supported components stay 0
  EXPECT_DOUBLE_EQ(vormen[1][5][2] > 0 ? vormen[1][5][2] : -vormen[1][5][2], 1.0);  // mid-height
}

TEST(Knikfactor3D, KruisprofielKniktInTorsieMetHetPolaireMoment) {
  // A cruciform strut (Iw = 0): torsional buckling at N = G·It·A/Ip for every length, far
  // below Euler; only the polar moment finds it (with It in its place it would be G·A).
  const double it = 1e-7, iy = 1e-4, ip = 2e-4;
  const double PT = G * it * A / ip;
  for (double L : {3.0, 6.0})
    for (double ipGegeven : {ip, 0.0}) {  // 0: Iy + Iz
      SCOPED_TRACE(L);
      Kolom k(1, 4, L, iy, iy, it, ipGegeven);
      k.b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
      k.b.Oplegging(k.top, {0, 0, VRIJ, VRIJ, VRIJ, 0});
      k.b.KnoopLast(1, k.top, {0, 0, -1, 0, 0, 0});
      std::vector<KnikFactor3D> uit;
      ExpectRel(Factoren(k.b.m, {}, &uit)[0], PT, 1e-9);
      // The mode is a twist: rotations about Z only.
      double draai = 0, rest = 0;
      AlgemeneMethode a;
      a.AlfaCr = {uit[0].factor};
      a.EtaCr = {uit[0].vorm};
      const auto v = VulKnikvormPlotData3D(k.b.m, a, true);
      for (int n = 1; n <= 5; ++n)
        for (int c = 1; c <= 6; ++c) {
          double& g = c == 6 ? draai : rest;
          g = std::max(g, std::fabs(v[1][n][c]));
        }
      EXPECT_DOUBLE_EQ(draai, 1.0);
      EXPECT_LT(rest, 1e-9);
    }
}

TEST(Knikfactor3D, CombinatieTrekEnGeenNormaalkracht) {
  // Cantilever column; case 1 compression, 2 tension, 3 lateral only; combinations
  // 3·(1) + (2) (net compression 2) and 2·(1) + 3·(2) (net tension). Case 3 has no normal
  // force: the column bent about its strong axis by the load at its top buckles laterally,
  // twisting, at P·L² = 4.013·√(E·Iz·G·It) (a cantilever under a load at its tip; its six
  // elements, each twisting linearly, a little above it).
  const double L = 3.0;
  Kolom k(3, 6, L);
  k.b.Inklemming(1);
  k.b.KnoopLast(1, k.top, {0, 0, -1, 0, 0, 0});
  k.b.KnoopLast(2, k.top, {0, 0, 1, 0, 0, 0});
  k.b.KnoopLast(3, k.top, {5, 0, 0, 0, 0, 0});
  k.b.Combinatie({1, 2}, {3, 1});
  k.b.Combinatie({1, 2}, {2, 3});
  const auto f = Factoren(k.b.m);
  ASSERT_EQ(f.size(), 5u);
  ExpectRel(f[3], f[0] / 2, 1e-9);
  ExpectRel(f[0], Euler(Iz, 2 * L), 1e-3);
  EXPECT_EQ(f[1], -1.0);
  const double kip = 4.0126 * std::sqrt(E * Iz * G * It) / (L * L) / 5;
  EXPECT_GT(f[2], kip);
  ExpectRel(f[2], kip, 2e-2);
  EXPECT_EQ(f[4], -1.0);
}

TEST(Knikfactor3D, VerendeOplegging) {
  // The top held sideways by stiff springs instead of supports: the pinned column still.
  const double L = 4.0;
  Kolom k(1, 8, L);
  k.b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
  k.b.Veer(k.top, {1e9, 1e9, 0, 0, 0, 0});
  k.b.KnoopLast(1, k.top, {0, 0, -1, 0, 0, 0});
  ExpectRel(Factoren(k.b.m)[0], Euler(Iz, L), 1e-3);
}

/// A random space frame of `v` storeys, bays 2 × 2, loaded on the top nodes.
Model WillekeurigRaamwerk(unsigned zaad, int v) {
  std::mt19937 rng(zaad);
  std::uniform_real_distribution<double> u(0.8, 1.2);
  ModelBouwer3D b(1);
  auto id = [](int i, int j, int l) { return 1 + i + 3 * j + 9 * l; };
  for (int l = 0; l <= v; ++l)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) b.Knoop(4.0 * i * u(rng), 5.0 * j * u(rng), 3.0 * l);
  auto staaf = [&](int p, int q) { b.Staaf(p, q, E, G, A * u(rng), It * u(rng), Iy * u(rng), Iz * u(rng), u(rng) - 1); };
  for (int l = 1; l <= v; ++l)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        staaf(id(i, j, l - 1), id(i, j, l));
        if (i < 2) staaf(id(i, j, l), id(i + 1, j, l));
        if (j < 2) staaf(id(i, j, l), id(i, j + 1, l));
      }
  for (int n = 1; n <= 9; ++n) b.Inklemming(n);
  for (int n = 1; n <= 9; ++n) b.KnoopLast(1, id(0, 0, v) + n - 1, {0.3 * u(rng), 0.2 * u(rng), -100 * u(rng), 0, 0, 0});
  return b.m;
}

TEST(Knikfactor3D, DichtEnLanczosStemmenOvereenEnSturmKlopt) {
  for (unsigned zaad : {1u, 2u, 3u}) {
    SCOPED_TRACE(zaad);
    const Model m = WillekeurigRaamwerk(zaad, 2);
    std::vector<KnikFactor3D> dicht, lanczos;
    Factoren(m, {}, &dicht);
    KnikOpties ko;
    ko.dichtTot = 0;
    Factoren(m, ko, &lanczos);
    ASSERT_TRUE(dicht[0].dicht);
    ASSERT_FALSE(lanczos[0].dicht);
    ASSERT_GT(dicht[0].factor, 0);
    ExpectRel(lanczos[0].factor, dicht[0].factor, 1e-8);
    EXPECT_EQ(dicht[0].sturmAantal, 0u);
    EXPECT_EQ(lanczos[0].sturmAantal, 0u);
    // The mode itself shows that K + σ·Kg is indefinite just above the factor: only the
    // check below it is factorised.
    EXPECT_EQ(dicht[0].checks, 1);
    EXPECT_EQ(lanczos[0].checks, 1);
    ASSERT_EQ(dicht[0].vorm.size(), lanczos[0].vorm.size());
    for (std::size_t i = 0; i < dicht[0].vorm.size(); ++i) EXPECT_NEAR(lanczos[0].vorm[i], dicht[0].vorm[i], 1e-5);
  }
}

TEST(Knikfactor3D, LanczosOpDeIjleFactor) {
  // Lanczos on the sparse Cholesky factor of K over all equations (the supports held),
  // its checks asking whether K + σ·Kg is positive definite: a cantilever of 8 members
  // reaches the Euler load of buckling length 2L from above (case 1) and has no factor in
  // tension (case 2); the random frames give the dense solver's factor and mode.
  KnikOpties ijl;
  ijl.dichtTot = 0;
  ijl.opslag = StelselOpslag::Ijl;
  {
    const double L = 4.0, P = 10.0;
    Kolom k(2, 8, L);
    k.b.Inklemming(1);
    k.b.KnoopLast(1, k.top, {0, 0, -P, 0, 0, 0});
    k.b.KnoopLast(2, k.top, {0, 0, P, 0, 0, 0});
    std::vector<KnikFactor3D> uit;
    const std::vector<double> f = Factoren(k.b.m, ijl, &uit);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(uit[0].ijl);
    EXPECT_FALSE(uit[0].dicht);
    EXPECT_EQ(uit[0].checks, 1);
    EXPECT_GT(f[0] * P, Euler(Iz, 2 * L));
    ExpectRel(f[0] * P, Euler(Iz, 2 * L), 2e-4);
    EXPECT_EQ(f[1], -1.0);
  }
  for (unsigned zaad : {1u, 2u}) {
    SCOPED_TRACE(zaad);
    const Model m = WillekeurigRaamwerk(zaad, 2);
    std::vector<KnikFactor3D> dicht, lanczos;
    Factoren(m, {}, &dicht);
    Factoren(m, ijl, &lanczos);
    ASSERT_TRUE(lanczos[0].ijl);
    ASSERT_GT(dicht[0].factor, 0);
    ExpectRel(lanczos[0].factor, dicht[0].factor, 1e-8);
    EXPECT_EQ(lanczos[0].sturmAantal, 0u);
    ASSERT_EQ(dicht[0].vorm.size(), lanczos[0].vorm.size());
    for (std::size_t i = 0; i < dicht[0].vorm.size(); ++i) EXPECT_NEAR(lanczos[0].vorm[i], dicht[0].vorm[i], 1e-5);
  }
}

TEST(Knikfactor3D, AlleGevallenMetVoortgang) {
  Kolom k(3, 4, 3.0);
  k.b.Inklemming(1);
  k.b.KnoopLast(1, k.top, {0, 0, -1, 0, 0, 0});
  k.b.KnoopLast(2, k.top, {0, 0, -2, 0, 0, 0});
  k.b.KnoopLast(3, k.top, {0, 0, 1, 0, 0, 0});
  k.b.Combinatie({1, 2}, {1, 1});
  k.b.Combinatie({1, 3}, {1, 1});
  Model& m = k.b.m;
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r));
  AlgemeneMethode a;
  std::vector<int> posities;
  auto voortgang = [&](int p) { posities.push_back(p); };
  // Not asked for: nothing happens.
  EXPECT_FALSE(BepaalAlfaCrAlleGevallen(m, r, {}, shell, a, voortgang));
  EXPECT_TRUE(a.AlfaCr.empty());
  EXPECT_FALSE(a.AlphaCrBerekend);
  m.KnikEigenwaardenBerekenen = true;
  m.KnikControleEC3 = true;
  m.Wapening3DAanwezig = true;
  EXPECT_FALSE(BepaalAlfaCrAlleGevallen(m, r, {}, shell, a, voortgang));
  EXPECT_TRUE(posities.empty());
  m.Wapening3DAanwezig = false;
  EXPECT_FALSE(BepaalAlfaCrAlleGevallen(m, r, {}, shell, a, voortgang));
  EXPECT_EQ(posities, (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_TRUE(a.AlphaCrBerekend);
  ASSERT_EQ(a.AlfaCr.size(), 3u);
  ASSERT_EQ(a.AlfaCrComb.size(), 2u);
  ExpectRel(a.AlfaCr[1], a.AlfaCr[0] / 2, 1e-9);
  EXPECT_EQ(a.AlfaCr[2], -1.0);
  ExpectRel(a.AlfaCrComb[0], a.AlfaCr[0] / 3, 1e-9);
  EXPECT_EQ(a.AlfaCrComb[1], -1.0);  // no normal force at all
  EXPECT_TRUE(a.EtaCrComb[1].empty());
  EXPECT_TRUE(shell.Berichten().empty());
  // The cases without a factor, named in the notice at the end.
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{T(9325) + T(9262) + "3, " + T(9263) + "2."});
}

TEST(Knikfactor3D, MechanismeGeeftTekst5194) {
  // A column without any torsional restraint: K is singular.
  Kolom k(1, 2, 3.0);
  k.b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
  k.b.Oplegging(k.top, {0, 0, VRIJ, VRIJ, VRIJ, 0});
  k.b.KnoopLast(1, k.top, {0, 0, -1, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(k.b.m, {}, shell, r));
  k.b.m.Opleggingen[1][5] = VRIJ;
  k.b.m.Opleggingen[k.top][5] = VRIJ;
  KnikFactor3D f;
  f.factor = 7;
  EXPECT_FALSE(BepaalKnikfactor3D(k.b.m, r, 0, true, {}, shell, f));
  EXPECT_EQ(f.factor, 7);
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, T(5194));
}

TEST(Knikfactor3D, VanEenGrovereAnalyseDezelfdeFactoren) {
  // A start from a coarser analysis (its modes, a factor below the lowest) changes the
  // way of the Lanczos on the sparse factor, not what it finds: the factor of K + σ·Kg
  // below the lowest (blocks from the shapes, or from random ones without them; σ given,
  // or found by halvings under a factor above the lowest, or between one below and one
  // above), and a σ expected below the lowest that is not, where K + σ·Kg is not positive
  // definite and halvings from 0 find one that is, give the factor, the mode, the checks
  // and the factors of a wide margin of the analysis without a start. A shifted factor is
  // not given back as K's to the static results: the next analysis factorises afresh.
  KnikOpties ijl;
  ijl.dichtTot = 0;
  ijl.opslag = StelselOpslag::Ijl;
  ijl.marge = 0.5;
  StelselOpties statischIjl;
  statischIjl.opslag = StelselOpslag::Ijl;
  for (unsigned zaad : {1u, 2u, 3u}) {
    SCOPED_TRACE(zaad);
    Model m = WillekeurigRaamwerk(zaad, 2);
    m.KnikEigenwaardenBerekenen = true;
    m.KnikControleEC3 = true;
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r, statischIjl));
    const auto krachten = [&r](int staaf) { return r.EindKrachtenLokaal(0, staaf); };
    KnikFactor3D zonder;
    {
      const KnikAnalyse3D a(m, {}, shell, ijl, &r);
      zonder = a.Bepaal(krachten);
    }
    ASSERT_TRUE(zonder.ijl);
    ASSERT_GT(zonder.factor, 0);
    ASSERT_EQ(zonder.sturmAantal, 0u);
    // The shapes a little off, as a coarser division's would be.
    std::vector<std::vector<double>> vormen{zonder.knopen};
    for (const auto& [alfa, x] : zonder.marge) vormen.push_back(x);
    std::mt19937 toeval(zaad);
    std::uniform_real_distribution<double> ruis(-0.05, 0.05);
    for (auto& v : vormen)
      for (double& w : v) w += ruis(toeval) * (std::fabs(w) + 1e-3);
    // The first takes over the factor that the analysis without a start gave back.
    struct Start {
      const char* naam;
      bool vormen;
      double onder;  // per factor without a start
      double boven;  // the same
      bool overgenomen;
    } starts[] = {{"shapes, below the lowest", true, 0.9, 0, true},
                  {"no shapes, below the lowest", false, 0.95, 0, false},
                  {"above the lowest", true, 1.3, 0, false},
                  {"halvings under a factor above the lowest", true, 0, 1.4, false},
                  {"halvings between a factor below the lowest and one above", true, 0.9, 1.4, false},
                  {"no shapes, halvings between a factor below and one above", false, 0.99, 1.01, false},
                  {"a factor expected below the lowest and one above, both above it", true, 1.3, 1.4, false}};
    for (const Start& st : starts) {
      SCOPED_TRACE(st.naam);
      KnikStart begin;
      if (st.vormen) begin.vormen = vormen;
      begin.onder = st.onder * zonder.factor;
      begin.boven = st.boven * zonder.factor;
      const KnikAnalyse3D a(m, {}, shell, ijl, &r);
      EXPECT_EQ(a.FactorOvergenomen(), st.overgenomen);
      const KnikFactor3D f = a.Bepaal(krachten, {}, begin);
      ExpectRel(f.factor, zonder.factor, 1e-8);
      EXPECT_EQ(f.sturmAantal, 0u);
      EXPECT_EQ(f.checks, zonder.checks);
      ASSERT_EQ(f.vorm.size(), zonder.vorm.size());
      for (std::size_t i = 0; i < f.vorm.size(); ++i) EXPECT_NEAR(f.vorm[i], zonder.vorm[i], 1e-5);
      ASSERT_EQ(f.marge.size(), zonder.marge.size());
      for (std::size_t i = 0; i < f.marge.size(); ++i) ExpectRel(f.marge[i].first, zonder.marge[i].first, 1e-7);
    }
  }
}

TEST(Knikfactor3D, FactorVanDeStatischeBerekening) {
  // The static run of a model that asks for the factors keeps its sparse factor with the
  // results, and the analysis takes it over only while K is the same to the last bit. A
  // model changed since the run gets its own factor: half the stiffness halves the Euler
  // load (the forces of the cantilever do not depend on it), and a base free to spin
  // about the column's axis is a mechanism, refused, which the static run's factor would
  // have hidden.
  const double L = 4.0, P = 10.0;
  KnikOpties ijl;
  ijl.dichtTot = 0;
  ijl.opslag = StelselOpslag::Ijl;
  StelselOpties statischIjl;
  statischIjl.opslag = StelselOpslag::Ijl;
  struct Geval {
    const char* naam;
    void (*wijzig)(Model&);
    bool overgenomen;
    double exact;  // α·P; 0: refused with text 5194
  } gevallen[] = {
      {"the same model", [](Model&) {}, true, Euler(Iz, 2 * L)},
      {"E halved", [](Model& m) { for (auto& se : m.StEig.SE) se[0] /= 2; }, false, Euler(Iz, 2 * L) / 2},
      {"base free to spin", [](Model& m) { m.Opleggingen[1][5] = VRIJ; }, false, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Kolom k(1, 8, L);
    k.b.Inklemming(1);
    k.b.KnoopLast(1, k.top, {0, 0, -P, 0, 0, 0});
    Model& m = k.b.m;
    m.KnikEigenwaardenBerekenen = true;
    m.KnikControleEC3 = true;
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r, statischIjl));
    ASSERT_TRUE(r.Stelsel && r.Stelsel->HoudtFactor());
    g.wijzig(m);
    for (int keer = 0; keer < (g.overgenomen ? 2 : 1); ++keer) {  // the factor given back is taken again
      if (g.exact == 0) {
        AlgemeneMethode a;
        EXPECT_TRUE(BepaalAlfaCrAlleGevallen(m, r, {}, shell, a, {}, 100, ijl));
        ASSERT_FALSE(shell.Berichten().empty());
        EXPECT_EQ(shell.Berichten().back().tekst, T(5194));
        continue;
      }
      KnikAnalyse3D analyse(m, {}, shell, ijl, &r);
      EXPECT_EQ(analyse.FactorOvergenomen(), g.overgenomen);
      const KnikFactor3D f = analyse.Bepaal(r, 0);
      EXPECT_TRUE(f.ijl);
      EXPECT_GT(f.factor * P, g.exact);
      ExpectRel(f.factor * P, g.exact, 2e-4);
    }
  }
}

}  // namespace

namespace {

TEST(Knikfactor3D, KipVanLiggerInZuivereBuiging) {
  // A beam on fork supports in uniform bending about its strong axis, free to warp
  // (Iw = 0), without a normal force: lateral-torsional buckling at
  // M = (π/L)·√(E·Iz·G·It). Its factors lie in pairs ±α (the moment reversed buckles it
  // alike): dense, and by Lanczos on the band and on the sparse factor of K (there started
  // from the shape of the Rayleigh–Ritz bound), the same positive one.
  const double L = 6, M = 1;
  ModelBouwer3D b(1);
  const int delen = 16;
  for (int i = 0; i <= delen; ++i) b.Knoop(L * i / delen, 0, 0);
  for (int i = 1; i <= delen; ++i) b.Staaf(i, i + 1, E, G, A, It, Iy, Iz);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(delen + 1, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.KnoopLast(1, 1, {0, 0, 0, 0, M, 0});
  b.KnoopLast(1, delen + 1, {0, 0, 0, 0, -M, 0});
  const double Mcr = std::numbers::pi / L * std::sqrt(E * Iz * G * It);
  std::vector<KnikFactor3D> dicht;
  ExpectRel(Factoren(b.m, {}, &dicht)[0] * M, Mcr, 1e-2);
  ASSERT_TRUE(dicht[0].dicht);
  for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
    SCOPED_TRACE(opslag == StelselOpslag::Band ? "band" : "sparse");
    KnikOpties ko;
    ko.dichtTot = 0;
    ko.opslag = opslag;
    std::vector<KnikFactor3D> lanczos;
    Factoren(b.m, ko, &lanczos);
    ASSERT_FALSE(lanczos[0].dicht);
    EXPECT_EQ(lanczos[0].ijl, opslag == StelselOpslag::Ijl);
    ExpectRel(lanczos[0].factor, dicht[0].factor, 1e-8);
    EXPECT_EQ(lanczos[0].sturmAantal, 0u);
  }
}

}  // namespace
