// Natural frequencies of plane and space frames against closed forms: Euler-Bernoulli
// beams (simply supported, cantilever), axial modes of a bar, a mass on a massless
// column, a portal with masses on a rigid beam, a rigid bar on two springs, and the
// bookkeeping of the analysis (mode-count limit, fixed components, scaling, units); Lanczos
// on the band and on the sparse factor of K alike.
#include "dynamics/eigenfrequenties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>

#include "core/opnameshell.h"
#include "numerics/eigenstelsel.h"
#include "solver2d/berekening2d.h"
#include "solver3d/eigenstelsel3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

using kvtest::ModelBouwer2D;
using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double pi = std::numbers::pi;
// kN, m; kg/m³. EI in N·m² is 1000 × the model's.
const double E = 2e8, A = 0.01, I = 1e-4, rho = 7850;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

std::unique_ptr<EigenResultaten> Analyse(const Model& m, int aantal, bool lumped = false,
                                         std::size_t dichtTot = 800,
                                         std::optional<StelselOpslag> opslag = {}) {
  OpnameShell shell;
  RekenOpties o;
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, o);
  auto s = m.ProgrammaModus == "Kalvo2D" ? BouwStijfheidsStelsel2D(m, o, shell)
                                          : BouwStijfheidsStelsel3D(m, o, shell);
  EXPECT_TRUE(s);
  EigenOpdracht op;
  op.aantal = aantal;
  op.geconcentreerd = lumped;
  op.dichtTot = dichtTot;
  op.opslag = opslag;
  return BerekenEigenfrequenties(m, *s, op, meld);
}

/// A straight beam along X of `delen` bars from (0, 0) to (L, 0); returns the node numbers.
std::vector<int> Ligger(ModelBouwer2D& b, double L, int delen, double dichtheid = rho) {
  std::vector<int> k;
  for (int i = 0; i <= delen; ++i) k.push_back(b.Knoop(L * i / delen, 0));
  for (int i = 0; i < delen; ++i) {
    const int s = b.Staaf(k[i], k[i + 1], E, A, I);
    b.m.StEig.SE[s - 1][3] = dichtheid;
  }
  return k;
}

/// ω of bending mode with βL = `bl` of a uniform beam [rad/s] (SI: EI in N·m²).
double Buiging(double bl, double L) { return bl * bl * std::sqrt(1000 * E * I / (rho * A * std::pow(L, 4))); }

TEST(Eigenfrequenties2D, LiggerOpTweeSteunpuntenEnUitkragingConvergerenVanBoven) {
  // Simply supported: βL = nπ; cantilever: βL = 1.8751, 4.6941, 7.8548. Consistent mass
  // gives upper bounds that fall as the beam is divided into more bars.
  struct Geval { const char* naam; bool uitkraging; double bl[3]; };
  const Geval gevallen[] = {{"opgelegd", false, {pi, 2 * pi, 3 * pi}},
                            {"uitkraging", true, {1.875104069, 4.694091133, 7.854757438}}};
  const double L = 6;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    double vorigeFout[3] = {1, 1, 1};
    for (int delen : {4, 8, 16}) {
      ModelBouwer2D b;
      const auto k = Ligger(b, L, delen);
      if (g.uitkraging) {
        b.Inklemming(k.front());
      } else {
        b.Scharnier(k.front());
        b.Oplegging(k.back(), VrijeWaarde, 0, VrijeWaarde);
      }
      const auto r = Analyse(b.m, 3);
      ASSERT_TRUE(r);
      for (int j = 0; j < 3; ++j) {
        const double fout = r->Omega(j + 1) / Buiging(g.bl[j], L) - 1;
        EXPECT_GT(fout, -1e-9) << delen << " mode " << j + 1;
        EXPECT_LT(fout, vorigeFout[j]) << delen << " mode " << j + 1;
        vorigeFout[j] = fout;
      }
    }
    EXPECT_LT(vorigeFout[0], 5e-6);
    EXPECT_LT(vorigeFout[2], 2e-4);
  }
}

TEST(Eigenfrequenties2D, EenUitkragendeStaafConsistent) {
  // One element, tip deflection and slope: K = EI/L³·[[12, −6L], [−6L, 4L²]],
  // M = m/420·[[156, −22L], [−22L, 4L²]] (m = ρAL). With ω² = 420·y·EI/(m·L³),
  // det(K − ω²M) = 0 is 140y² − 408y + 12 = 0: ω₁ = 3.533·√(EI/(ρA·L⁴)), ω₂ = 34.81·….
  const double d = std::sqrt(408.0 * 408.0 - 4 * 140 * 12);
  const double x1 = 420 * (408 - d) / 280, x2 = 420 * (408 + d) / 280;
  ExpectRel(std::sqrt(x1), 3.533, 2e-4);
  ModelBouwer2D b;
  const double L = 2;
  const auto k = Ligger(b, L, 1);
  b.Inklemming(k[0]);
  b.Oplegging(k[1], 0, VrijeWaarde, VrijeWaarde);  // no axial mode
  const auto r = Analyse(b.m, 2);
  ASSERT_TRUE(r);
  const double s = std::sqrt(1000 * E * I / (rho * A * std::pow(L, 4)));
  ExpectRel(r->Omega(1), std::sqrt(x1) * s, 1e-10);
  ExpectRel(r->Omega(2), std::sqrt(x2) * s, 1e-10);
}

TEST(Eigenfrequenties2D, AxialeTrillingVanEenVrijeStaaf) {
  // Fixed-free bar, axial only: ω_n = (2n − 1)·(π/2)·√(E/ρ)/L; consistent mass from
  // above, lumped from below.
  const double L = 10, c = std::sqrt(1000 * E / rho);
  for (bool lumped : {false, true}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    ModelBouwer2D b;
    const auto k = Ligger(b, L, 40);
    b.Inklemming(k.front());
    for (std::size_t i = 1; i < k.size(); ++i) b.Oplegging(k[i], VrijeWaarde, 0, 0);
    const auto r = Analyse(b.m, 2, lumped);
    ASSERT_TRUE(r);
    for (int n = 1; n <= 2; ++n) {
      const double exact = (2 * n - 1) * pi / 2 * c / L;
      ExpectRel(r->Omega(n), exact, 2e-3);
      if (lumped) {
        EXPECT_LT(r->Omega(n), exact);
      } else {
        EXPECT_GT(r->Omega(n), exact);
      }
    }
  }
}

TEST(Eigenfrequenties2D, MassaOpEenMassalozeKolom) {
  // Tip mass M on a massless cantilever column: bending √(3EI/(M·L³)), axial √(EA/(M·L));
  // the free rotation of the tip carries no mass, whatever the mass matrix.
  const double L = 4, M = 2500;
  for (bool lumped : {false, true}) {
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, L);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    b.m.KnoopMassas.assign(3, {0, 0});
    b.m.KnoopMassas[n2 - 1] = {M, 0};
    const auto r = Analyse(b.m, 2, lumped);
    ASSERT_TRUE(r);
    ExpectRel(r->Omega(1), std::sqrt(3 * 1000 * E * I / (M * L * L * L)), 1e-9);
    ExpectRel(r->Omega(2), std::sqrt(1000 * E * A / (M * L)), 1e-9);
    // Mode 1 sways: X at the top is the largest component, +1.
    EXPECT_DOUBLE_EQ(r->Vormen[0][3 * (n2 - 1)], 1.0);
    EXPECT_EQ(r->Vormen[0][0], 0.0);
  }
}

TEST(Eigenfrequenties2D, PortaalMetMassasOpStijveRegel) {
  // Two clamped columns of height h that do not shorten, a beam that does not bend or
  // stretch, a mass M at each top: sway ω² = 2·12EI/h³ / (2M).
  const double h = 3.5, M = 4000, Lb = 6;
  ModelBouwer2D b;
  const int v1 = b.Knoop(0, 0), v2 = b.Knoop(Lb, 0), t1 = b.Knoop(0, h), t2 = b.Knoop(Lb, h);
  b.Staaf(v1, t1, E, A * 1e4, I);
  b.Staaf(v2, t2, E, A * 1e4, I);
  b.Staaf(t1, t2, E * 1e6, A, I);
  b.Inklemming(v1);
  b.Inklemming(v2);
  b.m.KnoopMassas.assign(5, {0, 0});
  b.m.KnoopMassas[t1 - 1] = {M, 0};
  b.m.KnoopMassas[t2 - 1] = {M, 0};
  const auto r = Analyse(b.m, 1, true);
  ASSERT_TRUE(r);
  ExpectRel(r->Omega(1), std::sqrt(12 * 1000 * E * I / (h * h * h * M)), 1e-5);
}

TEST(Eigenfrequenties2D, StijveStaafOpTweeVeren) {
  // A rigid bar of mass m on end springs k (consistent mass): bounce √(2k/m), rocking
  // √(6k/m).
  const double L = 5, k = 2000;  // kN/m
  ModelBouwer2D b;
  const auto n = Ligger(b, L, 1);
  b.m.StEig.SE[0][0] = E * 1e7;
  b.Oplegging(n[0], 0, VrijeWaarde, VrijeWaarde);
  b.Veer(n[0], 0, k, 0);
  b.Veer(n[1], 0, k, 0);
  const auto r = Analyse(b.m, 2);
  ASSERT_TRUE(r);
  const double massa = rho * A * L;
  ExpectRel(r->Omega(1), std::sqrt(2 * 1000 * k / massa), 1e-6);
  ExpectRel(r->Omega(2), std::sqrt(6 * 1000 * k / massa), 1e-6);
}

TEST(Eigenfrequenties2D, ScharnierendeStavenTussenInklemmingenZijnOpgelegd) {
  // Clamped ends, the outer bar ends hinged: the simply supported frequencies.
  const double L = 6;
  ModelBouwer2D b;
  const auto k = Ligger(b, L, 12);
  b.Inklemming(k.front());
  b.Inklemming(k.back());
  b.Aansluiting(1, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  b.Aansluiting(12, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  const auto r = Analyse(b.m, 2);
  ASSERT_TRUE(r);
  ExpectRel(r->Omega(1), Buiging(pi, L), 1e-5);
  ExpectRel(r->Omega(2), Buiging(2 * pi, L), 1e-4);
}

TEST(Eigenfrequenties2D, EenhedenGevenDezelfdeFrequenties) {
  // One cantilever in kN-m, N-mm, lb-in and lb-ft: the closed form in each system.
  // The same beam in each system; SI in metres and newtons, imperial in inches and
  // pounds with mass = weight / 386.4 in/s² (feet included).
  struct Geval { const char* naam; unsigned char stelsel, nummer; double L, E, A, I, rho; };
  const Geval gevallen[] = {
      {"kN-m", 1, 1, 6.0, 2e8, 0.01, 1e-4, 7850},
      {"N-mm", 1, 4, 6000.0, 2e5, 1e4, 1e8, 7850},
      {"lb-in", 0, 1, 240.0, 29e6, 15.0, 300.0, 0.2836},
      {"lb-ft", 0, 2, 20.0, 29e6 * 144, 15.0 / 144, 300.0 / 20736, 0.2836},
  };
  const double bl = 1.875104069;
  double si = 0, imp = 0;  // the first result of each system
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    b.m.Eenheden = {g.stelsel, g.nummer};
    std::vector<int> k;
    for (int i = 0; i <= 16; ++i) k.push_back(b.Knoop(g.L * i / 16, 0));
    for (int i = 0; i < 16; ++i) {
      const int s = b.Staaf(k[i], k[i + 1], g.E, g.A, g.I);
      b.m.StEig.SE[s - 1][3] = g.rho;
    }
    b.Inklemming(k[0]);
    const auto r = Analyse(b.m, 1);
    ASSERT_TRUE(r);
    double exact;
    if (g.stelsel == 1) {
      // SI: E in N/m², lengths in m, mass per metre ρ·A.
      const double f = g.nummer == 1 ? 1.0 : 0.001;   // m per length unit
      const double F = g.nummer == 1 ? 1000.0 : 1.0;  // N per force unit
      const double EI = g.E * F / (f * f) * g.I * std::pow(f, 4), mL = g.rho * g.A * f * f, Lm = g.L * f;
      exact = bl * bl * std::sqrt(EI / (mL * std::pow(Lm, 4)));
      if (si == 0) si = r->Omega(1); else ExpectRel(r->Omega(1), si, 1e-9);
    } else {
      // Imperial: inches, pounds; mass per inch = ρ·A/386.4.
      const double f = g.nummer == 1 ? 1.0 : 12.0;
      const double EI = g.E / (f * f) * g.I * std::pow(f, 4), mL = g.rho * g.A * f * f / 386.4, Li = g.L * f;
      exact = bl * bl * std::sqrt(EI / (mL * std::pow(Li, 4)));
      if (imp == 0) imp = r->Omega(1); else ExpectRel(r->Omega(1), imp, 1e-9);
    }
    ExpectRel(r->Omega(1), exact, 1e-6);
  }
}

TEST(Eigenfrequenties2D, MechanismeGeeftTekst4343) {
  ModelBouwer2D b;
  const auto k = Ligger(b, 4, 2);
  b.Scharnier(k[0]);  // free to turn about the hinge
  OpnameShell shell;
  RekenOpties o;
  auto s = BouwStijfheidsStelsel2D(b.m, o, shell);
  ASSERT_TRUE(s);
  EigenOpdracht op;
  op.aantal = 2;
  try {
    BerekenEigenfrequenties(b.m, *s, op, RekenMeldingen::Voor(shell, o));
    ADD_FAILURE() << "no refusal";
  } catch (const EigenFout& e) {
    EXPECT_EQ(std::string(e.what()), T(4343));
  }
}

TEST(Eigenfrequenties2D, ZettingLegtDeComponentVastEnTeveelModesZijnNul) {
  // A settlement fixes its component (the frame stays supported); modes beyond the
  // degrees of freedom with mass come back as λ = 0.
  ModelBouwer2D b;
  const auto k = Ligger(b, 6, 8);
  b.Oplegging(k.front(), 0, 0.01, VrijeWaarde);
  b.Oplegging(k.back(), VrijeWaarde, -0.02, VrijeWaarde);
  const auto r = Analyse(b.m, 3);
  ASSERT_TRUE(r);
  ExpectRel(r->Omega(1), Buiging(pi, 6), 1e-4);
  EXPECT_TRUE(r->Vast[1]);
  EXPECT_FALSE(r->Vast[2]);
  // Lumped, only two free translations with mass.
  ModelBouwer2D c;
  const auto n = Ligger(c, 3, 1);
  c.Inklemming(n[0]);
  EXPECT_EQ(NEMaxfreq(c.m, true), 2);
  EXPECT_EQ(NEMaxfreq(c.m, false), 3);
  const auto q = Analyse(c.m, 3, true);
  ASSERT_TRUE(q);
  EXPECT_GT(q->EigenWaarden[1], 0.0);
  EXPECT_EQ(q->EigenWaarden[2], 0.0);
}

TEST(Eigenfrequenties2D, DichtEnLanczosGelijkOpWillekeurigeRaamwerken) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.5, 2.0);
  for (int proef = 0; proef < 3; ++proef) {
    ModelBouwer2D b;
    const int kolommen = 6, lagen = 8;
    std::vector<std::vector<int>> k(lagen + 1);
    for (int j = 0; j <= lagen; ++j)
      for (int i = 0; i <= kolommen; ++i) k[j].push_back(b.Knoop(4.0 * i + 0.3 * u(rng), 3.0 * j));
    auto staaf = [&](int p, int q) {
      const int s = b.Staaf(p, q, E * u(rng), A * u(rng), I * u(rng));
      b.m.StEig.SE[s - 1][3] = rho * u(rng);
    };
    for (int j = 0; j <= lagen; ++j)
      for (int i = 0; i <= kolommen; ++i) {
        if (j == 0) b.Inklemming(k[j][i]);
        if (j > 0) staaf(k[j - 1][i], k[j][i]);
        if (j > 0 && i > 0) staaf(k[j][i - 1], k[j][i]);
      }
    const auto dicht = Analyse(b.m, 8, proef == 1);
    const auto lanczos = Analyse(b.m, 8, proef == 1, 0);
    ASSERT_TRUE(dicht && lanczos);
    EXPECT_TRUE(dicht->dicht);
    EXPECT_FALSE(lanczos->dicht);
    EXPECT_EQ(lanczos->sturmAantal, 8u);
    for (int j = 0; j < 8; ++j) {
      ExpectRel(lanczos->EigenWaarden[j], dicht->EigenWaarden[j], 1e-8);
      // The same shape, scaled alike (unless two frequencies nearly coincide).
      for (std::size_t i = 0; i < dicht->Vormen[j].size(); i += 7)
        EXPECT_NEAR(lanczos->Vormen[j][i], dicht->Vormen[j][i], 1e-5);
    }
  }
}

TEST(Eigenfrequenties3D, VerticaleUitkragingBuigtTweemaal) {
  // A vertical cantilever with Iy = Iz: each bending frequency twice; the Sturm count
  // agrees (dense and Lanczos alike).
  const double L = 5, G = 8e7, It = 2e-4;
  for (std::size_t dichtTot : {std::size_t{800}, std::size_t{0}}) {
    ModelBouwer3D b;
    std::vector<int> k;
    for (int i = 0; i <= 10; ++i) k.push_back(b.Knoop(0, 0, L * i / 10));
    for (int i = 0; i < 10; ++i) {
      const int s = b.Staaf(k[i], k[i + 1], E, G, A, It, I, I);
      b.m.StEig.SE[s - 1][7] = rho;
    }
    b.Inklemming(k[0]);
    const auto r = Analyse(b.m, 4, false, dichtTot);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sturmAantal, 4u);
    ExpectRel(r->Omega(1), Buiging(1.875104069, L), 1e-5);
    ExpectRel(r->Omega(2), r->Omega(1), 1e-9);
    ExpectRel(r->Omega(3), Buiging(4.694091133, L), 2e-4);
    ExpectRel(r->Omega(4), r->Omega(3), 1e-9);
  }
}

TEST(Eigenfrequenties3D, MaximumAantalEnMassaOpKolom) {
  // NEMaxfreq: 4 nodes, one fixed, lumped: 12 − 3 = 9; consistent 24 − 6 = 18.
  ModelBouwer3D b;
  const double G = 8e7, L = 3, M = 1500;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(0, 0, L), n3 = b.Knoop(4, 0, L), n4 = b.Knoop(4, 3, L);
  b.Staaf(n1, n2, E, G, A, 2 * I, I, 2 * I);
  b.Staaf(n2, n3, E, G, A, 2 * I, I, I);
  b.Staaf(n3, n4, E, G, A, 2 * I, I, I);
  b.Inklemming(n1);
  EXPECT_EQ(NEMaxfreq(b.m, true), 9);
  EXPECT_EQ(NEMaxfreq(b.m, false), 18);
  // A mass on a massless column (the rest removed): √(3EI/(M·L³)) about the weaker axis.
  ModelBouwer3D c;
  const int p = c.Knoop(0, 0, 0), q = c.Knoop(0, 0, L);
  c.Staaf(p, q, E, G, A, 2 * I, I, 2 * I);
  c.Inklemming(p);
  c.m.KnoopMassas.assign(2, {0, 0, 0, 0});
  c.m.KnoopMassas[q - 1] = {M, 0, 0, 0};
  const auto r = Analyse(c.m, 2, true);
  ASSERT_TRUE(r);
  ExpectRel(r->Omega(1), std::sqrt(3 * 1000 * E * I / (M * L * L * L)), 1e-9);
  ExpectRel(r->Omega(2), std::sqrt(3 * 1000 * E * 2 * I / (M * L * L * L)), 1e-9);
}

TEST(Eigenfrequenties3D, ScharnierendeEindenTussenInklemmingenZijnOpgelegd) {
  // A beam along X between clamped supports, its outer member ends released in bending
  // (about y and z; the twist stays held): the simply supported bending frequencies in both planes (Iz < Iy), for
  // consistent mass; lumped mass from below.
  const double L = 6, G = 8e7, It = 2e-4;
  for (bool lumped : {false, true}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    ModelBouwer3D b;
    std::vector<int> k;
    for (int i = 0; i <= 12; ++i) k.push_back(b.Knoop(L * i / 12, 0, 0));
    for (int i = 0; i < 12; ++i) {
      const int s = b.Staaf(k[i], k[i + 1], E, G, A, It, 4 * I, I);
      b.m.StEig.SE[s - 1][7] = rho;
    }
    b.Scharnier(1, '6', 'V');
    b.Scharnier(12, 'V', '6');
    b.Inklemming(k.front());
    b.Inklemming(k.back());
    const auto r = Analyse(b.m, 2, lumped);
    ASSERT_TRUE(r);
    ExpectRel(r->Omega(1), Buiging(pi, L), lumped ? 2e-3 : 1e-5);
    ExpectRel(r->Omega(2), 2 * Buiging(pi, L), lumped ? 2e-3 : 1e-5);  // the stiffer plane: √4
    if (lumped) {
      EXPECT_LT(r->Omega(1), Buiging(pi, L));
    }
  }
}

/// A space frame of 3 × 3 columns on three storeys with every coordinate, section and
/// density a little off (no two frequencies alike); eight bases clamped, one held in its
/// rotations only and carried by springs, and a node mass with rotary inertia.
Model ScheefRaamwerk3D() {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(0.8, 1.2);
  const double G = 8e7, It = 2e-6;
  ModelBouwer3D b;
  auto id = [](int i, int j, int l) { return 1 + i + 3 * j + 9 * l; };
  for (int l = 0; l <= 3; ++l)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) b.Knoop(5.0 * i * u(rng), 4.0 * j * u(rng), 3.2 * l * u(rng));
  auto staaf = [&](int p, int q) {
    const int s = b.Staaf(p, q, E * u(rng), G, A * u(rng), It * u(rng), I * u(rng), 0.6 * I * u(rng), u(rng) - 1);
    b.m.StEig.SE[s - 1][7] = rho * u(rng);
  };
  for (int l = 1; l <= 3; ++l)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        staaf(id(i, j, l - 1), id(i, j, l));
        if (i < 2) staaf(id(i, j, l), id(i + 1, j, l));
        if (j < 2) staaf(id(i, j, l), id(i, j + 1, l));
      }
  for (int n = 1; n <= 8; ++n) b.Inklemming(n);
  b.Oplegging(9, {VRIJ, VRIJ, VRIJ, 0, 0, 0});
  b.Veer(9, {3e4, 5e4, 2e5, 0, 0, 0});
  b.m.KnoopMassas.assign(static_cast<std::size_t>(b.m.AantalKnopen), {0, 0, 0, 0});
  b.m.KnoopMassas[static_cast<std::size_t>(id(2, 1, 3) - 1)] = {3000, 500, 800, 1200};
  return b.m;
}

TEST(Eigenfrequenties3D, LanczosOpBandEnIjleFactorGelijk) {
  // The same problem on the band factor of the free equations and on the sparse factor of
  // all equations (supports held, the springs scaled like the elements): the same
  // frequencies and the same normalised modes. Lumped mass leaves the rotations without
  // mass, so beside the held equations many free ones have μ = 0 too.
  const Model m = ScheefRaamwerk3D();
  for (bool lumped : {false, true}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    const int aantal = 8;
    const auto band = Analyse(m, aantal, lumped, 0, StelselOpslag::Band);
    const auto ijl = Analyse(m, aantal, lumped, 0, StelselOpslag::Ijl);
    ASSERT_TRUE(band && ijl);
    EXPECT_FALSE(band->dicht);
    EXPECT_FALSE(band->ijl);
    EXPECT_FALSE(ijl->dicht);
    EXPECT_TRUE(ijl->ijl);
    EXPECT_EQ(ijl->sturmAantal, static_cast<std::size_t>(aantal));
    EXPECT_EQ(band->sturmAantal, static_cast<std::size_t>(aantal));
    for (int j = 0; j < aantal; ++j) {
      SCOPED_TRACE(j + 1);
      ASSERT_GT(band->EigenWaarden[j], 0.0);
      ExpectRel(ijl->EigenWaarden[j], band->EigenWaarden[j], 1e-9);
      if (j > 0) {
        EXPECT_LT(band->EigenWaarden[j], band->EigenWaarden[j - 1] * (1 - 1e-3));  // well apart
      }
      ASSERT_EQ(ijl->Vormen[j].size(), band->Vormen[j].size());
      for (std::size_t i = 0; i < band->Vormen[j].size(); ++i) EXPECT_NEAR(ijl->Vormen[j][i], band->Vormen[j][i], 1e-6);
    }
  }
}

TEST(Eigenfrequenties3D, IjleFactorGeeftGeslotenVormen) {
  // Closed forms run with Lanczos on the sparse factor (plane frames too). Cubic elements
  // with consistent mass give upper bounds whose relative error is (βh)⁴/1440 to leading
  // order (h the element length); a tenth more is allowed for the terms after it:
  //  - a vertical cantilever (Iy = Iz, 10 members, consistent mass): every bending
  //    frequency twice, βL = 1.8751 and 4.6941;
  //  - a tip mass on a massless column of 8 members (lumped): √(3EI/(M·L³)) about either
  //    axis, exact (the cubic element is exact for a tip load);
  //  - a simply supported plane beam of 16 bars (consistent): βL = π, 2π.
  const double L = 5, G = 8e7, It = 2e-4, Mtop = 1500;
  struct Geval {
    const char* naam;
    std::function<Model()> bouw;
    bool lumped;
    std::vector<double> omega;  // rad/s
    std::vector<double> tol;
    std::size_t sturm = 0;  // the count below the check shift, when it says more than ω
  };
  auto kolom = [&](int delen, double dichtheid, double Iy) {
    ModelBouwer3D b;
    std::vector<int> k;
    for (int i = 0; i <= delen; ++i) k.push_back(b.Knoop(0, 0, L * i / delen));
    for (int i = 0; i < delen; ++i) {
      const int s = b.Staaf(k[i], k[i + 1], E, G, A, It, Iy, I);
      b.m.StEig.SE[s - 1][7] = dichtheid;
    }
    b.Inklemming(k[0]);
    return b;
  };
  const double b1 = 1.875104069, b3 = 4.694091133;
  const double w1 = Buiging(b1, L), w3 = Buiging(b3, L);
  auto discretisatie = [](double bl, int delen) { return 1.1 * std::pow(bl / delen, 4) / 1440; };
  const double wm = std::sqrt(3 * 1000 * E * I / (Mtop * L * L * L));
  const Geval gevallen[] = {
      {"uitkraging", [&] { return kolom(10, rho, I).m; }, false, {w1, w1, w3, w3},
       {discretisatie(b1, 10), discretisatie(b1, 10), discretisatie(b3, 10), discretisatie(b3, 10)}},
      // Three asked: the third is one of a pair, so that the count just above it finds
      // four and the search is repeated larger (the factor computed again for it).
      {"uitkraging, drie", [&] { return kolom(10, rho, I).m; }, false, {w1, w1, w3},
       {discretisatie(b1, 10), discretisatie(b1, 10), discretisatie(b3, 10)}, 4},
      {"massa op kolom",
       [&] {
         ModelBouwer3D b = kolom(8, 0, 2 * I);
         b.m.KnoopMassas.assign(9, {0, 0, 0, 0});
         b.m.KnoopMassas[8] = {Mtop, 0, 0, 0};
         return b.m;
       },
       true, {wm, std::sqrt(2.0) * wm}, {1e-9, 1e-9}},
      {"ligger 2D",
       [&] {
         ModelBouwer2D b;
         const auto k = Ligger(b, 6, 16);
         b.Scharnier(k.front());
         b.Oplegging(k.back(), VrijeWaarde, 0, VrijeWaarde);
         return b.m;
       },
       false, {Buiging(pi, 6), Buiging(2 * pi, 6)}, {discretisatie(pi, 16), discretisatie(2 * pi, 16)}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto r = Analyse(g.bouw(), static_cast<int>(g.omega.size()), g.lumped, 0, StelselOpslag::Ijl);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ijl);
    EXPECT_FALSE(r->dicht);
    if (g.sturm) {
      EXPECT_EQ(r->sturmAantal, g.sturm);
    }
    for (std::size_t j = 0; j < g.omega.size(); ++j) {
      ExpectRel(r->Omega(static_cast<int>(j) + 1), g.omega[j], g.tol[j]);
      EXPECT_GT(r->Omega(static_cast<int>(j) + 1), g.omega[j] * (1 - 1e-9));
    }
  }
}

TEST(Eigenfrequenties3D, MechanismeOpDeIjleFactorGeeftTekst4343) {
  // A column whose base is held in its translations only turns about it.
  ModelBouwer3D b;
  std::vector<int> k;
  for (int i = 0; i <= 10; ++i) k.push_back(b.Knoop(0, 0, 0.5 * i));
  for (int i = 0; i < 10; ++i) {
    const int s = b.Staaf(k[i], k[i + 1], E, 8e7, A, 2e-4, I, I);
    b.m.StEig.SE[s - 1][7] = rho;
  }
  b.Oplegging(k[0], {0, 0, 0, VRIJ, VRIJ, VRIJ});
  OpnameShell shell;
  RekenOpties o;
  auto s = BouwStijfheidsStelsel3D(b.m, o, shell);
  ASSERT_TRUE(s);
  EigenOpdracht op;
  op.aantal = 4;
  op.dichtTot = 0;
  op.opslag = StelselOpslag::Ijl;
  try {
    BerekenEigenfrequenties(b.m, *s, op, RekenMeldingen::Voor(shell, o));
    ADD_FAILURE() << "no refusal";
  } catch (const EigenFout& e) {
    EXPECT_EQ(std::string(e.what()), T(4343));
  }
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Fout});
}

}  // namespace
