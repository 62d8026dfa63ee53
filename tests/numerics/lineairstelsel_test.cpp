// The linear static core on beams along X built here from the textbook stiffness of a
// plane frame bar: closed-form cantilever and settlement results, the equilibrium residual
// of exact and perturbed solutions, the stop request at every step, combinations and the
// quarter-length check.
#include "numerics/lineairstelsel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "numerics/bandmatrix.h"
#include "numerics/cholmodfactor.h"
#include "numerics/machine.h"
#include "support/testhulp.h"
#include "texts/rekenmeldingen.h"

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

/// Assembles the four bars of 1 m of `s` (Ligger) and supports them as a cantilever
/// clamped at node 1 with P upward at the tip (node 5), base case 1.
bool TipLast(LineairStelsel& s, double P) {
  if (!s.Assembleer(6).Klaar()) return false;
  std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
  for (int c = 0; c < 3; ++c) Vast(s, rv, 1, c);
  GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 0.0));
  f[0][s.Vergelijking(5, 1)] = P;
  s.Ondersteun(rv, f);
  return true;
}

TEST(LineairStelsel, UitkragingGeeftBalktabelWaarden) {
  // Four bars of 1 m clamped at node 1, P upward at the tip (node 5): w = PL³/3EI,
  // φ = PL²/2EI; root end forces on the bar −P and −PL; tip end force +P.
  const double P = 7, L = 4;
  const Ligger ligger(4, 1.0);
  LineairStelsel s(3, Omgekeerd(5), ligger);
  ASSERT_TRUE(TipLast(s, P));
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

/// Allocates and assembles `s` in storage `opslag` (band of row width W).
StelselUitkomst Bouw(LineairStelsel& s, StelselOpslag opslag, std::size_t W) {
  StelselOpties o;
  o.opslag = opslag;
  o.vrijGeheugen = std::uint64_t{1} << 40;
  const StelselUitkomst u = s.KiesOpslag(W, o);
  return u.Klaar() ? s.Assembleer() : u;
}

TEST(LineairStelsel, AssemblageOpTweeDradenGeeftDeBalkTermen) {
  // 14 000 bars of 1 m (42 003 equations, two threads' worth of rows) assembled on two
  // threads, each its own rows: every node's terms are those of the textbook matrices of
  // its one or two bars, the couplings to the next node those of one bar.
  const int staven = 14000, knopen = staven + 1;
  const Ligger ligger(staven, 1.0);
  LineairStelsel s(3, Omgekeerd(knopen), ligger);
  StelselOpties o;
  o.opslag = StelselOpslag::Band;
  o.vrijGeheugen = std::uint64_t{1} << 40;
  o.draden = 2;
  ASSERT_TRUE(s.KiesOpslag(6, o).Klaar());
  ASSERT_TRUE(s.Assembleer().Klaar());
  const auto* K = dynamic_cast<const BandMatrix*>(s.Matrix());
  ASSERT_NE(K, nullptr);
  const double k = EA, a = 12 * EI, b = 6 * EI, c = 4 * EI, d = 2 * EI;
  int fout = 0;
  for (int n = 1; n <= knopen && fout < 5; ++n) {
    const double staafjes = n == 1 || n == knopen ? 1 : 2;
    const auto u = s.Vergelijking(n, 0), w = s.Vergelijking(n, 1), phi = s.Vergelijking(n, 2);
    const double verwacht[][3] = {{double(u), double(u), staafjes * k},
                                  {double(w), double(w), staafjes * a},
                                  {double(phi), double(phi), staafjes * c},
                                  {double(w), double(phi), n == 1 ? b : n == knopen ? -b : 0.0}};
    for (const auto& t : verwacht)
      if (K->Term(std::size_t(t[0]), std::size_t(t[1])) != t[2]) ++fout, ADD_FAILURE() << "node " << n;
    if (n == knopen) continue;
    const auto u2 = s.Vergelijking(n + 1, 0), w2 = s.Vergelijking(n + 1, 1), phi2 = s.Vergelijking(n + 1, 2);
    if (K->Term(u, u2) != -k || K->Term(w, w2) != -a || K->Term(w, phi2) != b || K->Term(phi, phi2) != d)
      ++fout, ADD_FAILURE() << "nodes " << n << "-" << n + 1;
  }
}

/// A beam with one element more, from node 1 to node 3 (the matrix of a bar of length 2):
/// the same nodes, other couplings.
class LiggerMetSchoor : public StelselElementen {
 public:
  explicit LiggerMetSchoor(const Ligger& l) : l_(l), lang_(1, 2.0) {}
  std::size_t Aantal() const override { return l_.Aantal() + 1; }
  bool DoetMee(std::size_t) const override { return true; }
  std::array<int, 2> Knopen(std::size_t e) const override {
    return e < l_.Aantal() ? l_.Knopen(e) : std::array<int, 2>{1, 3};
  }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    if (e < l_.Aantal()) l_.Matrices(e, K, KE);
    else lang_.Matrices(0, K, KE);
  }

 private:
  const Ligger& l_;
  Ligger lang_;
};

TEST(LineairStelsel, HergebruikteMatrixRekentAlsEenNieuwe) {
  // The cantilever of four bars of 1 m, solved three times through one reuse holder, as
  // the passes of a second-order iteration do: the second run (another tip load) takes the
  // matrix over, its terms set to 0 before the assembly, and gives w = PL³/3EI and the
  // very numbers of a run on a fresh matrix (a term left from the run before would double
  // the stiffness); a third run of other couplings or band width does not take it over.
  const double L = 4;
  const Ligger ligger(4, 1.0);
  const LiggerMetSchoor schoor(ligger);
  auto los = [&](const StelselElementen& el, StelselOpslag opslag, std::size_t W, double P,
                 StelselHergebruik* h) {
    LineairStelsel s(3, Omgekeerd(5), el);
    StelselOpties o;
    o.opslag = opslag;
    o.vrijGeheugen = std::uint64_t{1} << 40;
    o.hergebruik = h;
    EXPECT_TRUE(s.KiesOpslag(W, o).Klaar());
    EXPECT_TRUE(s.Assembleer().Klaar());
    EXPECT_EQ(s.Opslag(), opslag);
    std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
    for (int c = 0; c < 3; ++c) Vast(s, rv, 1, c);
    GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 0.0));
    f[0][s.Vergelijking(5, 1)] = P;
    s.Ondersteun(rv, f);
    EXPECT_TRUE(s.Factoriseer().Klaar());
    EXPECT_TRUE(s.Substitueer().Klaar());
    return std::make_pair(s.Verplaatsingen()[0], s.Vergelijking(5, 1));
  };
  struct Geval {
    const char* naam;
    StelselOpslag opslag;
    const StelselElementen* anders;  // the third run
    std::size_t Wanders;
  };
  const Geval gevallen[] = {
      {"band, andere breedte", StelselOpslag::Band, &ligger, 9},
      {"ijl, andere koppelingen", StelselOpslag::Ijl, &schoor, 9},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    StelselHergebruik h;
    los(ligger, g.opslag, 6, 3.0, &h);
    ASSERT_TRUE(h.Gevuld());
    const auto [u, tip] = los(ligger, g.opslag, 6, 7.0, &h);
    EXPECT_EQ(h.KeerHergebruikt(), 1);
    ExpectRel(u[tip], 7.0 * L * L * L / (3 * EI), 1e-12);
    EXPECT_EQ(u, los(ligger, g.opslag, 6, 7.0, nullptr).first);
    const auto derde = los(*g.anders, g.opslag, g.Wanders, 7.0, &h).first;
    EXPECT_EQ(h.KeerHergebruikt(), 1);
    EXPECT_EQ(derde, los(*g.anders, g.opslag, g.Wanders, 7.0, nullptr).first);
  }
  {  // A run that fails (no supports) leaves nothing for the next.
    StelselHergebruik h;
    los(ligger, StelselOpslag::Band, 6, 3.0, &h);
    LineairStelsel s(3, Omgekeerd(5), ligger);
    StelselOpties o;
    o.hergebruik = &h;
    ASSERT_TRUE(s.KiesOpslag(6, o).Klaar());
    ASSERT_TRUE(s.Assembleer().Klaar());
    s.Ondersteun(std::vector<Randvoorwaarde>(s.AantalVergelijkingen()),
                 GevalVectoren(1, std::vector<double>(s.AantalVergelijkingen(), 1.0)));
    EXPECT_EQ(s.Factoriseer().soort, StelselUitkomst::Soort::Instabiel);
    EXPECT_EQ(h.KeerHergebruikt(), 1);
    EXPECT_FALSE(h.Gevuld());
  }
}

TEST(LineairStelsel, StopVerzoekBeeindigtElkeStapZonderUitzondering) {
 for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
  SCOPED_TRACE(static_cast<int>(opslag));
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
    EXPECT_EQ(Bouw(s, opslag, 12).soort, Soort::Afgebroken);
  }
  {  // Factorisation of a structure without supports: stopped, not unstable.
    vlag.Wis();
    LineairStelsel s(3, Omgekeerd(4), ligger, &vlag);
    ASSERT_TRUE(Bouw(s, opslag, 12).Klaar());
    opzet(s, false);
    vlag.Zet();
    EXPECT_EQ(s.Factoriseer().soort, Soort::Afgebroken);
  }
  {  // Substitution, equilibrium check, end forces.
    vlag.Wis();
    LineairStelsel s(3, Omgekeerd(4), ligger, &vlag);
    ASSERT_TRUE(Bouw(s, opslag, 12).Klaar());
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

TEST(LineairStelsel, IjlMetStopVerzoekInEigenDraad) {
  // With a stop request that stays unset the sparse factorisation runs in a thread of its
  // own: an unsupported beam still reports its first failing pivot, a clamped one gives
  // the cantilever's tip deflection PL³/3EI.
  for (bool gesteund : {false, true}) {
    SCOPED_TRACE(gesteund);
    const Ligger ligger(4, 1.0);
    AfbreekVlag vlag;
    LineairStelsel s(3, Omgekeerd(5), ligger, &vlag);
    ASSERT_TRUE(Bouw(s, StelselOpslag::Ijl, 6).Klaar());
    std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
    if (gesteund)
      for (int c = 0; c < 3; ++c) Vast(s, rv, 1, c);
    GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 0.0));
    f[0][s.Vergelijking(5, 1)] = 3;
    s.Ondersteun(rv, f);
    const StelselUitkomst u = s.Factoriseer();
    if (!gesteund) {
      EXPECT_EQ(u.soort, StelselUitkomst::Soort::Instabiel);
      EXPECT_EQ(u.code, "3");
      continue;
    }
    ASSERT_TRUE(u.Klaar());
    ASSERT_TRUE(s.Substitueer().Klaar());
    ExpectRel(s.Verplaatsingen()[0][s.Vergelijking(5, 1)], 3 * 64 / (3 * EI), 1e-12);
  }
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
            "equilibrium (relative residual 3.2E-07, at most 1E-12 allowed). Its results "
            "are not given.");
}

}  // namespace

namespace {

/// A random structure of d directions per node: nodes on an nx × ny grid, each joined to
/// its right and upper neighbour and at random across a diagonal by an element whose
/// matrix is [[S, −S], [−S, S]] with S = Σ k·v·vᵀ over d random directions, or over d − 1
/// of them (an element with a released direction, as a hinge releases one).
class WillekeurigeElementen : public StelselElementen {
 public:
  WillekeurigeElementen(int d, int nx, int ny, std::mt19937& gen) : d_(d) {
    std::uniform_real_distribution<double> u(-1, 1);
    auto knoop = [&](int i, int j) { return 1 + i + nx * j; };
    auto element = [&](int a, int b) {
      knopen_.push_back({a, b});
      std::vector<double> S(d * d, 0.0);
      const int richtingen = u(gen) > -0.6 ? d : d - 1;
      for (int r = 0; r < richtingen; ++r) {
        std::vector<double> v(d);
        for (double& x : v) x = u(gen);
        const double k = 1e3 * (1.5 + u(gen));
        for (int i = 0; i < d; ++i)
          for (int j = 0; j < d; ++j) S[d * i + j] += k * v[i] * v[j];
      }
      S_.push_back(S);
    };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) element(knoop(i, j), knoop(i + 1, j));
        if (j + 1 < ny) element(knoop(i, j), knoop(i, j + 1));
        if (i + 1 < nx && j + 1 < ny && u(gen) > 0.3) element(knoop(i, j), knoop(i + 1, j + 1));
      }
  }
  std::size_t Aantal() const override { return knopen_.size(); }
  bool DoetMee(std::size_t) const override { return true; }
  std::array<int, 2> Knopen(std::size_t e) const override { return knopen_[e]; }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const int m = 2 * d_;
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) {
        const double s = S_[e][d_ * (i % d_) + j % d_];
        K[m * i + j] = (i < d_) == (j < d_) ? s : -s;
        if (KE) KE[m * i + j] = K[m * i + j];
      }
  }

 private:
  int d_;
  std::vector<std::array<int, 2>> knopen_;
  std::vector<std::vector<double>> S_;
};

/// x of K x = f by Gaussian elimination with partial pivoting on a dense copy.
std::vector<double> DichtLos(std::vector<std::vector<double>> K, std::vector<double> f) {
  const std::size_t n = f.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(K[i][k]) > std::fabs(K[p][k])) p = i;
    std::swap(K[k], K[p]);
    std::swap(f[k], f[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double t = K[i][k] / K[k][k];
      for (std::size_t j = k; j < n; ++j) K[i][j] -= t * K[k][j];
      f[i] -= t * f[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double s = f[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= K[i][j] * x[j];
    x[i] = s / K[i][i];
  }
  return x;
}

TEST(LineairStelsel, BeidePadenGelijkAanDichteOplossing) {
  // Random structures of 3 and 6 directions per node, nodes at random positions, with
  // released directions, springs, held and moved (prescribed) directions and two load
  // cases: band and sparse agree with a dense solution of the same element matrices in
  // node order (prescribed values moved to the right-hand side) to 1e-10 of the largest
  // displacement.
  std::mt19937 gen(19);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int proef = 0; proef < 6; ++proef) {
    const int d = proef % 2 ? 6 : 3, nx = 5 + proef, ny = 4 + proef % 3, N = nx * ny;
    SCOPED_TRACE(proef);
    const WillekeurigeElementen el(d, nx, ny, gen);
    std::vector<int> positie(N + 1, 0);
    std::vector<int> p(N);
    std::iota(p.begin(), p.end(), 1);
    std::shuffle(p.begin(), p.end(), gen);
    for (int n = 1; n <= N; ++n) positie[n] = p[n - 1];
    int b = 0;
    for (std::size_t e = 0; e < el.Aantal(); ++e)
      b = std::max(b, std::abs(positie[el.Knopen(e)[0]] - positie[el.Knopen(e)[1]]));
    const std::size_t W = static_cast<std::size_t>(d) * (b + 1), nE = static_cast<std::size_t>(d * N);
    // Supports in node order: the bottom row held, one of its nodes moved; springs.
    std::vector<Randvoorwaarde> rvKnoop(nE);  // by d·(node − 1) + c
    for (int i = 0; i < nx; ++i)
      for (int c = 0; c < d; ++c) rvKnoop[d * i + c] = {true, i == 2 ? 0.01 * u(gen) : 0.0, 0};
    for (int k = 0; k < N / 3; ++k) {
      const int n = nx + static_cast<int>((u(gen) + 1) / 2 * (N - nx - 1));
      rvKnoop[d * n + (k % d)].veer = 500 * (1.5 + u(gen));
    }
    GevalVectoren fKnoop(2, std::vector<double>(nE));
    for (auto& f : fKnoop)
      for (double& x : f) x = 10 * u(gen);
    // Dense reference in node order.
    std::vector<std::vector<double>> K(nE, std::vector<double>(nE, 0.0));
    std::vector<double> Ke(4 * d * d);
    for (std::size_t e = 0; e < el.Aantal(); ++e) {
      el.Matrices(e, Ke.data(), nullptr);
      const auto k = el.Knopen(e);
      for (int i = 0; i < 2 * d; ++i)
        for (int j = 0; j < 2 * d; ++j)
          K[d * (k[i / d] - 1) + i % d][d * (k[j / d] - 1) + j % d] += Ke[2 * d * i + j];
    }
    for (std::size_t r = 0; r < nE; ++r) K[r][r] += rvKnoop[r].voorgeschreven ? 0 : rvKnoop[r].veer;
    std::vector<std::vector<double>> verwacht;
    for (const auto& f0 : fKnoop) {
      std::vector<double> f = f0;
      auto Kp = K;
      for (std::size_t r = 0; r < nE; ++r)
        if (rvKnoop[r].voorgeschreven)
          for (std::size_t i = 0; i < nE; ++i) f[i] -= K[i][r] * rvKnoop[r].waarde;
      for (std::size_t r = 0; r < nE; ++r)
        if (rvKnoop[r].voorgeschreven) {
          for (std::size_t i = 0; i < nE; ++i) Kp[r][i] = Kp[i][r] = 0;
          Kp[r][r] = 1, f[r] = rvKnoop[r].waarde;
        }
      verwacht.push_back(DichtLos(Kp, f));
    }
    for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
      SCOPED_TRACE(static_cast<int>(opslag));
      LineairStelsel s(d, positie, el);
      ASSERT_TRUE(Bouw(s, opslag, W).Klaar());
      EXPECT_EQ(s.Opslag(), opslag);
      std::vector<Randvoorwaarde> rv(nE);
      GevalVectoren f(2, std::vector<double>(nE));
      for (int n = 1; n <= N; ++n)
        for (int c = 0; c < d; ++c) {
          rv[s.Vergelijking(n, c)] = rvKnoop[d * (n - 1) + c];
          for (int g = 0; g < 2; ++g) f[g][s.Vergelijking(n, c)] = fKnoop[g][d * (n - 1) + c];
        }
      s.Ondersteun(rv, f);
      ASSERT_TRUE(s.Factoriseer().Klaar());
      ASSERT_TRUE(s.Substitueer().Klaar());
      EXPECT_TRUE(s.ControleerEvenwicht().Klaar());
      for (int g = 0; g < 2; ++g) {
        double schaal = 0;
        for (double x : verwacht[g]) schaal = std::max(schaal, std::fabs(x));
        for (int n = 1; n <= N; ++n)
          for (int c = 0; c < d; ++c)
            EXPECT_NEAR(s.Verplaatsingen()[g][s.Vergelijking(n, c)], verwacht[g][d * (n - 1) + c],
                        1e-10 * schaal);
      }
    }
  }
}

TEST(LineairStelsel, OpslagKeuzeEnGeheugenToets) {
  // A beam of 5000 bars (15 003 equations) on positions in order: its true band is W = 6.
  // Asked for a band as wide as the system, or a third of it, it is solved sparse (the
  // band's work is far beyond the sparse factor's); its true band stays a band; a band
  // that does not fit goes sparse; too little memory is refused with the smaller need,
  // or with the need of the storage asked.
  const Ligger ligger(5000, 1.0);
  std::vector<int> positie(5002);
  std::iota(positie.begin(), positie.end(), 0);
  const std::size_t nE = 15003;
  const std::uint64_t veel = std::uint64_t{1} << 40;
  using Soort = StelselUitkomst::Soort;
  struct Geval {
    const char* naam;
    std::size_t W;
    std::optional<StelselOpslag> gevraagd;
    std::uint64_t vrij;
    Soort soort;
    StelselOpslag opslag;
  };
  const Geval gevallen[] = {
      {"smalle band", 6, {}, veel, Soort::Klaar, StelselOpslag::Band},
      {"brede band binnen het oude grensgeval", 11000, {}, veel, Soort::Klaar, StelselOpslag::Ijl},
      {"brede band", nE, {}, veel, Soort::Klaar, StelselOpslag::Ijl},
      {"band past niet", 11000, {}, 100 << 20, Soort::Klaar, StelselOpslag::Ijl},
      {"niets past", nE, {}, 1000, Soort::TeGroot, StelselOpslag::Band},
      {"band gevraagd", nE, StelselOpslag::Band, 1 << 30, Soort::TeGroot, StelselOpslag::Band},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    LineairStelsel s(3, positie, ligger);
    StelselOpties o;
    o.vrijGeheugen = g.vrij;
    o.opslag = g.gevraagd;
    const StelselUitkomst u = s.KiesOpslag(g.W, o);
    EXPECT_EQ(u.soort, g.soort);
    if (u.soort == Soort::TeGroot) {
      EXPECT_EQ(u.vrij, g.vrij);
      const std::uint64_t band = 8 * nE * g.W;
      if (g.gevraagd) EXPECT_EQ(u.nodig, band);
      else EXPECT_LT(u.nodig, band / 100);  // the sparse need, far below the band
      continue;
    }
    EXPECT_EQ(s.Opslag(), g.opslag);
    EXPECT_TRUE(PastInGeheugen(s.FactorBytes(), g.vrij));
  }
}

/// A block of nx × ny × nz nodes on a grid with d = 3 (translations): a truss of axial
/// springs along the edges of every cell, one diagonal of each face and one through the
/// cell (every cell cut into tetrahedra, so that the block is stiff).
class Blok : public StelselElementen {
 public:
  Blok(int nx, int ny, int nz) {
    auto nr = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          const int a = nr(i, j, k);
          if (i + 1 < nx) staaf(a, nr(i + 1, j, k), {1, 0, 0});
          if (j + 1 < ny) staaf(a, nr(i, j + 1, k), {0, 1, 0});
          if (k + 1 < nz) staaf(a, nr(i, j, k + 1), {0, 0, 1});
          if (i + 1 < nx && j + 1 < ny) staaf(a, nr(i + 1, j + 1, k), {1, 1, 0});
          if (j + 1 < ny && k + 1 < nz) staaf(a, nr(i, j + 1, k + 1), {0, 1, 1});
          if (i + 1 < nx && k + 1 < nz) staaf(a, nr(i + 1, j, k + 1), {1, 0, 1});
          if (i + 1 < nx && j + 1 < ny && k + 1 < nz) staaf(a, nr(i + 1, j + 1, k + 1), {1, 1, 1});
        }
  }
  std::size_t Aantal() const override { return knopen_.size(); }
  bool DoetMee(std::size_t) const override { return true; }
  std::array<int, 2> Knopen(std::size_t e) const override { return knopen_[e]; }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const auto& v = richting_[e];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        const double s = 1e4 * v[i % 3] * v[j % 3];
        K[6 * i + j] = (i < 3) == (j < 3) ? s : -s;
        if (KE) KE[6 * i + j] = K[6 * i + j];
      }
  }

 private:
  void staaf(int a, int b, std::array<double, 3> v) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (double& x : v) x /= l;
    knopen_.push_back({a, b});
    richting_.push_back(v);
  }
  std::vector<std::array<int, 2>> knopen_;
  std::vector<std::array<double, 3>> richting_;
};

/// The row width of the band of `el` on positions in node order, d directions per node.
std::size_t BandBreedte(const StelselElementen& el, int d) {
  int b = 0;
  for (std::size_t e = 0; e < el.Aantal(); ++e) b = std::max(b, std::abs(el.Knopen(e)[0] - el.Knopen(e)[1]));
  return static_cast<std::size_t>(d) * (static_cast<std::size_t>(b) + 1);
}

TEST(LineairStelsel, KostenModelKiestBandOfIjl) {
  // A long strip (a beam, W = 6) keeps its band without a sparse analysis; a 3D block of
  // 16³ nodes, whose band (W = 3·274) costs far more work than its nested dissection
  // factor, goes sparse. So at 2.4 k equations: a continuous beam of 800 spans keeps its
  // band, a block of 10 × 10 × 8 nodes (W = 3·112) is analysed and goes sparse. All with
  // ample memory.
  struct Geval {
    const char* naam;
    std::unique_ptr<StelselElementen> el;
    int knopen;
    int d;
    StelselOpslag opslag;
  };
  Geval gevallen[] = {
      {"strook", std::make_unique<Ligger>(3000, 1.0), 3001, 3, StelselOpslag::Band},
      {"blok", std::make_unique<Blok>(16, 16, 16), 16 * 16 * 16, 3, StelselOpslag::Ijl},
      {"ligger van 2,4 k vergelijkingen", std::make_unique<Ligger>(800, 1.0), 801, 3, StelselOpslag::Band},
      {"blok van 2,4 k vergelijkingen", std::make_unique<Blok>(10, 10, 8), 10 * 10 * 8, 3, StelselOpslag::Ijl},
  };
  for (Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::vector<int> positie(g.knopen + 1);
    std::iota(positie.begin(), positie.end(), 0);
    LineairStelsel s(g.d, positie, *g.el);
    StelselOpties o;
    o.vrijGeheugen = std::uint64_t{1} << 40;
    ASSERT_TRUE(s.KiesOpslag(BandBreedte(*g.el, g.d), o).Klaar());
    EXPECT_EQ(s.Opslag(), g.opslag);
    EXPECT_GT(s.Tijden().schattingBand, 0);
    if (g.opslag == StelselOpslag::Band) EXPECT_EQ(s.Tijden().schattingIjl, 0);  // no analysis made
    else EXPECT_LT(s.Tijden().schattingIjl, s.Tijden().schattingBand);
  }
}

TEST(LineairStelsel, KostenModelTeltDradenAlleenWaarZeBeslissen) {
  // The 3D block of 16³ nodes on eight threads given: its band loses to the sparse
  // factor on one thread even on the eight, so the band is estimated on one thread (no
  // reading of the load is made for it); the sparse factor is counted on its threads.
  const Blok blok(16, 16, 16);
  std::vector<int> positie(16 * 16 * 16 + 1);
  std::iota(positie.begin(), positie.end(), 0);
  LineairStelsel s(3, positie, blok);
  StelselOpties o;
  o.vrijGeheugen = std::uint64_t{1} << 40;
  o.draden = 8;
  const std::size_t W = BandBreedte(blok, 3);
  ASSERT_TRUE(s.KiesOpslag(W, o).Klaar());
  EXPECT_EQ(s.Opslag(), StelselOpslag::Ijl);
  ASSERT_GT(BandDraden(W, 8), 1u);
  EXPECT_EQ(s.Tijden().dradenBand, 1u);
  EXPECT_DOUBLE_EQ(s.Tijden().schattingBand, SchattingBand(s.AantalVergelijkingen(), W, 1));
  EXPECT_EQ(s.Tijden().dradenIjl, FactorDraden(s.Tijden().werkIjl, 8));
  // What the rule went by: the band on the threads it could have, the sparse factor on one.
  EXPECT_GT(SchattingBand(s.AantalVergelijkingen(), W, BandDraden(W, 8)),
            SchattingIjl(s.AantalVergelijkingen(), s.Tijden().werkIjl, s.FactorBytes(), 1));
}

TEST(LineairStelsel, PadKeuzeGeheugenEerstDanKosten) {
  // Sizes of frames measured: the tall 3D frame of 21 × 21 × 81 nodes (214 k equations,
  // W 2 652: a band of 4.5 GB, 7.5·10¹¹ multiply-adds; its sparse factor 6.0·10¹¹
  // operations in 2.2 GB), a 2D frame of 50 bays and 2000 storeys (306 k equations,
  // W 156: a band of 382 MB; its sparse factor 3.2·10⁹ operations in 327 MB) and a strip
  // of W 12. A path that does not fit is never taken when the other fits, whatever it
  // would cost. Where the band has 15 threads the sparse factor has its four (as many
  // processors are then free).
  constexpr std::uint64_t MB = std::uint64_t{1} << 20, GB = std::uint64_t{1} << 30;
  const std::uint64_t veel = std::uint64_t{1} << 40;
  struct Geval {
    const char* naam;
    std::size_t n, W;
    std::optional<double> flops;
    std::uint64_t bytes;
    std::uint64_t vrij;
    unsigned bandDraden, ijlDraden;
    std::optional<StelselOpslag> opslag;
  };
  const Geval gevallen[] = {
      {"hoog raamwerk", 214326, 2652, 6.0e11, 2224 * MB, veel, 1, 1, StelselOpslag::Ijl},
      {"hoog raamwerk, band op 15 draden, ijl op 4", 214326, 2652, 6.0e11, 2224 * MB, veel, 15, 4, StelselOpslag::Ijl},
      {"hoog raamwerk onder 4 GB", 214326, 2652, 6.0e11, 2224 * MB, 4 * GB, 15, 1, StelselOpslag::Ijl},
      {"hoog raamwerk, ijl past ook niet", 214326, 2652, 6.0e11, 2224 * MB, 2 * GB, 1, 1, std::nullopt},
      {"vlak raamwerk", 306153, 156, 3.2e9, 327 * MB, veel, 1, 1, StelselOpslag::Ijl},
      {"vlak raamwerk, band past niet", 306153, 156, 3.2e9, 327 * MB, 420 * MB, 1, 1, StelselOpslag::Ijl},
      {"breed vlak raamwerk", 302103, 606, 9.1e9, 367 * MB, veel, 1, 1, StelselOpslag::Ijl},
      {"smalle band, ijl zonder veel werk", 306153, 60, 1.0e9, 100 * MB, veel, 1, 1, StelselOpslag::Band},
      {"band past niet, band goedkoper", 306153, 156, 1e13, 327 * MB, 420 * MB, 1, 1, StelselOpslag::Ijl},
      {"ijl past niet, ijl goedkoper", 214326, 2652, 1e9, 6 * GB, 6 * GB, 1, 1, StelselOpslag::Band},
      {"smalle strook", 300000, 12, 1e8, 40 * MB, veel, 1, 1, StelselOpslag::Band},
      {"niet ontleed", 214326, 2652, std::nullopt, 0, veel, 1, 1, StelselOpslag::Band},
      {"niet ontleed, band past niet", 214326, 2652, std::nullopt, 0, GB, 1, 1, std::nullopt},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    PadGegevens p;
    p.n = g.n;
    p.W = g.W;
    p.ijlFlops = g.flops;
    p.ijlBytes = g.bytes;
    p.vrij = g.vrij;
    p.bandDraden = g.bandDraden;
    p.ijlDraden = g.ijlDraden;
    const PadKeuze k = KiesPad(p);
    EXPECT_EQ(k.opslag, g.opslag);
    const std::uint64_t band = 8 * g.n * g.W;
    if (k.opslag == StelselOpslag::Band) {
      EXPECT_TRUE(PastInGeheugen(band, g.vrij));
    } else if (k.opslag == StelselOpslag::Ijl) {
      EXPECT_TRUE(PastInGeheugen(g.bytes, g.vrij));
    } else {
      EXPECT_EQ(k.nodig, g.flops ? std::min(band, g.bytes) : band);
    }
    EXPECT_EQ(k.schattingIjl > 0, g.flops.has_value());
  }
  // Memory ample: the choice follows the work and the threads. A band that loses to a
  // sparse factor of 0.6 of its one-thread estimate wins when it has eight threads and
  // the sparse factor one; one of 1.5 times its estimate loses on one thread.
  PadGegevens p;
  p.n = 100000;
  p.W = 2000;
  p.ijlBytes = 0;
  const double band = SchattingBand(p.n, p.W, 1);
  p.ijlFlops = 1.5 * band / OpslagKosten::ijlPerFlop;
  EXPECT_EQ(KiesPad(p).opslag, StelselOpslag::Band);
  p.ijlFlops = 0.6 * band / OpslagKosten::ijlPerFlop;
  EXPECT_EQ(KiesPad(p).opslag, StelselOpslag::Ijl);
  p.bandDraden = 8;
  EXPECT_EQ(KiesPad(p).opslag, StelselOpslag::Band);
  p.ijlDraden = 8;
  EXPECT_EQ(KiesPad(p).opslag, StelselOpslag::Ijl);
}

TEST(LineairStelsel, BandWerkTeltDeVermenigvuldigingen) {
  // Hand counts: a full 3 × 3 matrix takes 4 multiply-adds (pivot 1 updates the triangle
  // of the two rows below it: 3 terms, pivot 2 the last term: 1); a tridiagonal matrix of
  // 5 equations (W = 2) one per pivot but the last: 4.
  EXPECT_DOUBLE_EQ(BandWerk(3, 3), 4);
  EXPECT_DOUBLE_EQ(BandWerk(3, 10), 4);
  EXPECT_DOUBLE_EQ(BandWerk(5, 2), 4);
  EXPECT_DOUBLE_EQ(BandWerk(0, 6), 0);
}

TEST(LineairStelsel, BlokBeidePadenZelfdeOplossing) {
  // The 3D block held at its bottom layer, loaded at its top corner: band and sparse give
  // the same displacements to 1e-12 of the largest.
  const Blok blok(6, 5, 7);
  const int N = 6 * 5 * 7;
  std::vector<int> positie(N + 1);
  std::iota(positie.begin(), positie.end(), 0);
  std::vector<std::vector<double>> u;
  for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
    LineairStelsel s(3, positie, blok);
    ASSERT_TRUE(Bouw(s, opslag, BandBreedte(blok, 3)).Klaar());
    std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
    for (int n = 1; n <= 30; ++n)
      for (int c = 0; c < 3; ++c) Vast(s, rv, n, c);
    GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 0.0));
    f[0][s.Vergelijking(N, 0)] = 10, f[0][s.Vergelijking(N, 2)] = -25;
    s.Ondersteun(rv, f);
    ASSERT_TRUE(s.Factoriseer().Klaar());
    ASSERT_TRUE(s.Substitueer().Klaar());
    u.push_back(s.Verplaatsingen()[0]);
  }
  double grootste = 0;
  for (double x : u[0]) grootste = std::max(grootste, std::fabs(x));
  ASSERT_GT(grootste, 0);
  for (std::size_t i = 0; i < u[0].size(); ++i) EXPECT_NEAR(u[1][i], u[0][i], 1e-12 * grootste) << i;
}

/// The bars of Ligger whose matrices are `schaal` times the textbook one once `schaal` is
/// set (after the assembly, so the factor is of the textbook matrix and the residual of
/// the scaled one), counting how often they are formed.
class GeschaaldeLigger : public Ligger {
 public:
  using Ligger::Ligger;
  void Matrices(std::size_t e, double* K, double* KE) const override {
    Ligger::Matrices(e, K, KE);
    ++keer;
    for (int i = 0; i < 36; ++i) K[i] *= schaal;
  }
  double schaal = 1;
  mutable int keer = 0;
};

TEST(LineairStelsel, VerfijningTotDeCorrectieNietMeerKrimpt) {
  // Four bars of 1 m clamped at node 1, P at the tip: w = PL³/3EI of the matrix the
  // residual uses (scaled by s). Refinement on the factor of the textbook matrix shrinks
  // each correction by |1 − s|: the solve converges to the scaled system for s near 1
  // and leaves a large estimate where it diverges. A sound solve forms the element
  // matrices once more, for one residual.
  struct Geval {
    const char* naam;
    double s;
    bool convergeert;
    int residuen;  // element passes of Substitueer and ControleerEvenwicht (0: not counted)
  };
  const Geval gevallen[] = {{"gelijk", 1, true, 1}, {"1e-3", 1 + 1e-3, true, 0}, {"drievoud", 3, false, 2}};
  const double P = 7, L = 4;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    GeschaaldeLigger ligger(4, 1.0);
    LineairStelsel s(3, Omgekeerd(5), ligger);
    ASSERT_TRUE(TipLast(s, P));
    ASSERT_TRUE(s.Factoriseer().Klaar());
    ligger.schaal = g.s;
    ligger.keer = 0;
    ASSERT_TRUE(s.Substitueer().Klaar());
    ASSERT_TRUE(s.ControleerEvenwicht(g.convergeert ? kEvenwichtsGrens : 10.0).Klaar());
    if (g.residuen > 0) {
      EXPECT_EQ(ligger.keer, 4 * g.residuen);
    }
    ASSERT_EQ(s.FoutSchattingen().size(), 1u);
    const double schatting = s.FoutSchattingen()[0];
    if (g.convergeert) {
      ExpectRel(s.Verplaatsingen()[0][s.Vergelijking(5, 1)], P * L * L * L / (3 * EI * g.s), 1e-12);
      EXPECT_LE(schatting, kVerfijnVerwaarloosbaar);
    } else {
      EXPECT_GT(schatting, kFoutSchattingGrens);
      EXPECT_TRUE(std::isfinite(schatting));
    }
  }
}

}  // namespace
