// The linear static core on beams along X built here from the textbook stiffness of a
// plane frame bar: closed-form cantilever and settlement results, the equilibrium residual
// of exact and perturbed solutions, the stop request at every step, combinations and the
// quarter-length check.
#include "numerics/lineairstelsel.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/rekenmeldingen.h"
#include "support/testhulp.h"

namespace {

const double EA = 2e6, EI = 2e4;  // kN, kN·m²

/// Bars along X, bar e from node e + 1 to node e + 2 (3 dofs per node: u, w, φ), each of
/// length L; the matrix is the textbook one (EA/L; 12EI/L³, 6EI/L², 4EI/L, 2EI/L).
class Ligger : public StelselElementen {
 public:
  Ligger(int staven, double L) : staven_(staven), L_(L) {}
  std::size_t Aantal() const override { return static_cast<std::size_t>(staven_); }
  bool DoetMee(std::size_t) const override { return true; }
  std::array<int, 2> Knopen(std::size_t e) const override {
    return {static_cast<int>(e) + 1, static_cast<int>(e) + 2};
  }
  void Matrices(std::size_t, double* K, double* KE) const override {
    const double L = L_, k = EA / L, a = 12 * EI / (L * L * L), b = 6 * EI / (L * L),
                 c = 4 * EI / L, d = 2 * EI / L;
    const double M[6][6] = {{k, 0, 0, -k, 0, 0},   {0, a, b, 0, -a, b},  {0, b, c, 0, -b, d},
                            {-k, 0, 0, k, 0, 0},   {0, -a, -b, 0, a, -b}, {0, b, d, 0, -b, c}};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        K[6 * i + j] = M[i][j];
        if (KE) KE[6 * i + j] = M[i][j];
      }
  }

 private:
  int staven_;
  double L_;
};

/// Positions in reverse node order, so that the equations are not the node order.
std::vector<int> Omgekeerd(int knopen) {
  std::vector<int> p(knopen + 1, 0);
  for (int n = 1; n <= knopen; ++n) p[n] = knopen + 1 - n;
  return p;
}

/// Prescribes direction `richting` of `knoop` (0: held).
void Vast(LineairStelsel& s, std::vector<Randvoorwaarde>& rv, int knoop, int richting,
          double waarde = 0) {
  rv[s.Vergelijking(knoop, richting)] = {true, waarde, 0};
}

TEST(LineairStelsel, UitkragingGeeftBalktabelWaarden) {
  // Four bars of 1 m clamped at node 1, P upward at the tip (node 5): w = PL³/3EI,
  // φ = PL²/2EI; root end forces on the bar −P and −PL; tip end force +P.
  const double P = 7, L = 4;
  const Ligger ligger(4, 1.0);
  LineairStelsel s(3, Omgekeerd(5), ligger);
  ASSERT_TRUE(s.Assembleer(6).Klaar());
  std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
  for (int c = 0; c < 3; ++c) Vast(s, rv, 1, c);
  GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 0.0));
  f[0][s.Vergelijking(5, 1)] = P;
  s.Ondersteun(rv, f);
  ASSERT_TRUE(s.Factoriseer().Klaar());
  ASSERT_TRUE(s.Substitueer().Klaar());
  const auto& u = s.Verplaatsingen()[0];
  ExpectRel(u[s.Vergelijking(5, 1)], P * L * L * L / (3 * EI), 1e-12);
  ExpectRel(u[s.Vergelijking(5, 2)], P * L * L / (2 * EI), 1e-12);
  EXPECT_EQ(u[s.Vergelijking(5, 0)], 0);
  GevalVectoren last(1, std::vector<double>(24, 0.0)), F1, F2;
  ASSERT_TRUE(s.EindKrachten(last, &last, F1, &F2).Klaar());
  ExpectRel(F1[0][1], -P, 1e-12);
  ExpectRel(F1[0][2], -P * L, 1e-12);
  ExpectRel(F1[0][18 + 4], P, 1e-12);
  EXPECT_EQ(F1, F2);
  std::vector<bool> gesteund(6, false);
  gesteund[1] = true;
  const auto R = s.KnoopSommen(F1[0], gesteund);
  ExpectRel(R[1], -P, 1e-12);
  ExpectRel(R[2], -P * L, 1e-12);
  EXPECT_EQ(R[3 * 4 + 1], 0);  // node 5 is not supported
}

/// A two-span beam (spans L) on supports at nodes 1, 2, 3; node 2 settles by δ. Case 1 has
/// no load (the settlement alone), case 2 a downward force at the middle of span 1.
struct TweeVelden {
  static constexpr double L = 5, delta = -0.01, P = -30;
  Ligger ligger{4, L / 2};
  LineairStelsel s{3, Omgekeerd(5), ligger};
  TweeVelden() {
    s.Assembleer(6);
    std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
    Vast(s, rv, 1, 0);
    Vast(s, rv, 1, 1);
    Vast(s, rv, 3, 1, delta);
    Vast(s, rv, 5, 1);
    GevalVectoren f(2, std::vector<double>(s.AantalVergelijkingen(), 0.0));
    f[1][s.Vergelijking(2, 1)] = P;
    s.Ondersteun(rv, f);
    s.Factoriseer();
    s.Substitueer();
  }
};

TEST(LineairStelsel, ZettingZonderLastHeeftEenMaatVoorHetResidu) {
  // A middle support that settles by δ: R = 6EIδ/L³ (δ = R(2L)³/48EI); the case has no
  // loads, so its residual is measured against the forces of the settlement.
  TweeVelden t;
  const auto& u = t.s.Verplaatsingen()[0];
  EXPECT_EQ(u[t.s.Vergelijking(3, 1)], t.delta);
  GevalVectoren last(2, std::vector<double>(24, 0.0)), F1;
  ASSERT_TRUE(t.s.EindKrachten(last, nullptr, F1, nullptr).Klaar());
  std::vector<bool> gesteund(6, false);
  gesteund[3] = true;
  const double R = 6 * EI * t.delta / (t.L * t.L * t.L);
  ExpectRel(t.s.KnoopSommen(F1[0], gesteund)[3 * 2 + 1], R, 1e-12);
  std::vector<double> rho;
  ASSERT_TRUE(t.s.Residuen(t.s.Verplaatsingen(), rho));
  ASSERT_EQ(rho.size(), 2u);
  for (double r : rho) EXPECT_LT(r, 1e-13);
  EXPECT_TRUE(t.s.ControleerEvenwicht().Klaar());
}

TEST(LineairStelsel, VerstoordeOplossingWordtAfgewezen) {
  // Every displacement off by up to 1e-6 of itself: far beyond the rounding of a solve.
  TweeVelden t;
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> xi(-1, 1);
  GevalVectoren u = t.s.Verplaatsingen();
  for (auto& v : u)
    for (double& x : v) x *= 1 + 1e-6 * xi(gen);
  std::vector<double> rho;
  ASSERT_TRUE(t.s.Residuen(u, rho));
  for (double r : rho) EXPECT_GT(r, kEvenwichtsGrens);
}

TEST(LineairStelsel, OnbelastGevalHeeftResiduNul) {
  const Ligger ligger(2, 3.0);
  LineairStelsel s(3, Omgekeerd(3), ligger);
  s.Assembleer(6);
  std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
  for (int c = 0; c < 3; ++c) Vast(s, rv, 1, c);
  rv[s.Vergelijking(3, 1)].veer = 1e3;
  s.Ondersteun(rv, GevalVectoren(1, std::vector<double>(s.AantalVergelijkingen(), 0.0)));
  ASSERT_TRUE(s.Factoriseer().Klaar());
  ASSERT_TRUE(s.Substitueer().Klaar());
  std::vector<double> rho;
  ASSERT_TRUE(s.Residuen(s.Verplaatsingen(), rho));
  EXPECT_EQ(rho, std::vector<double>{0.0});
}

TEST(LineairStelsel, StopVerzoekBeeindigtElkeStapZonderUitzondering) {
  const Ligger ligger(3, 2.0);
  AfbreekVlag vlag;
  auto opzet = [&](LineairStelsel& s, bool gesteund) {
    std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
    if (gesteund)
      for (int c = 0; c < 3; ++c) Vast(s, rv, 1, c);
    GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 1.0));
    s.Ondersteun(rv, f);
  };
  using Soort = StelselUitkomst::Soort;
  {  // Assembly.
    vlag.Zet();
    LineairStelsel s(3, Omgekeerd(4), ligger, &vlag);
    EXPECT_EQ(s.Assembleer(12).soort, Soort::Afgebroken);
  }
  {  // Factorisation of a structure without supports: stopped, not unstable.
    vlag.Wis();
    LineairStelsel s(3, Omgekeerd(4), ligger, &vlag);
    ASSERT_TRUE(s.Assembleer(12).Klaar());
    opzet(s, false);
    vlag.Zet();
    EXPECT_EQ(s.Factoriseer().soort, Soort::Afgebroken);
  }
  {  // Substitution, equilibrium check, end forces.
    vlag.Wis();
    LineairStelsel s(3, Omgekeerd(4), ligger, &vlag);
    ASSERT_TRUE(s.Assembleer(12).Klaar());
    opzet(s, true);
    ASSERT_TRUE(s.Factoriseer().Klaar());
    vlag.Zet();
    EXPECT_EQ(s.Substitueer().soort, Soort::Afgebroken);
    vlag.Wis();
    ASSERT_TRUE(s.Substitueer().Klaar());
    vlag.Zet();
    EXPECT_EQ(s.ControleerEvenwicht().soort, Soort::Afgebroken);
    GevalVectoren last(1, std::vector<double>(18, 0.0)), F1;
    EXPECT_EQ(s.EindKrachten(last, nullptr, F1, nullptr).soort, Soort::Afgebroken);
  }
}

TEST(LineairStelsel, OnstabielStelselGeeftCode) {
  const Ligger ligger(2, 2.0);
  LineairStelsel s(3, Omgekeerd(3), ligger);
  s.Assembleer(6);
  s.Ondersteun(std::vector<Randvoorwaarde>(s.AantalVergelijkingen()),
               GevalVectoren(1, std::vector<double>(s.AantalVergelijkingen(), 1.0)));
  const StelselUitkomst u = s.Factoriseer();
  EXPECT_EQ(u.soort, StelselUitkomst::Soort::Instabiel);
  EXPECT_EQ(u.code, "3");
}

TEST(LineairStelsel, CombinatiesUitBasisGevallen) {
  struct Geval {
    const char* naam;
    CombinatieLeden leden;
    std::vector<double> verwacht;
  };
  const Geval gevallen[] = {
      {"twee_leden", {{0, 1.5}, {1, -1}}, {-8.5, -17}},
      {"lid_buiten_bereik", {{1, 2}, {2, 9}, {-1, 9}}, {20, 40}},
      {"leeg", {}, {0, 0}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    GevalVectoren slots = {{1, 2}, {10, 20}};
    VoegCombinatiesToe(slots, 2, 2, {g.leden});
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[2], g.verwacht);
  }
}

TEST(LineairStelsel, KwartLengteGrens) {
  struct Geval {
    const char* naam;
    int d, translaties;
    std::vector<double> u;
    bool overschreden;
  };
  const Geval gevallen[] = {  // longest bar 4: the limit is 1
      {"ruimte_precies_een", 6, 3, {0, 0, 0, 0, 0, 0, 0.6, 0, 0.8, 5, 5, 5}, false},
      {"ruimte_erboven", 6, 3, {0.6, 0.8, 1e-6, 0, 0, 0}, true},
      {"vlak_draaiing_telt_niet", 3, 2, {0.6, -0.8, 100}, false},
      {"vlak_erboven", 3, 2, {0, 0, 0, -1.001, 0, 0}, true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(KwartLengteOverschreden({g.u}, 1, g.d, g.translaties, 4.0), g.overschreden);
  }
}

TEST(LineairStelsel, MeldingNoemtHetBelastingGeval) {
  EXPECT_EQ(SlechtGeconditioneerdMelding(2, 3.24e-7),
            "The structure is ill-conditioned: the solution of load case 2 is not in "
            "equilibrium (relative residual 3.2E-07, at most 1E-08 allowed). Its results "
            "are not given.");
}

}  // namespace
