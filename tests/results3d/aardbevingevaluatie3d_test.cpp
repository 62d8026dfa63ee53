// The earthquake case and the combinations while earthquake loading is on, at a point of a
// 3D bar: the modal road (both signs of the modal forces, three directions, M modes, the
// complete quadratic combination per direction and the square root of the sum of squares
// over the directions) in the elastic and in the Eurocode 3 check, the sum of a
// combination's base cases with the earthquake term, the earthquake lines of the
// distributions, and what is not available without the earthquake results. The
// earthquake results are made by hand: modes with constant forces, so that every number
// below follows from N/A, M/W and N/(A·f_y) by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "results3d/ec3controle3d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/puntevaluatie3d.h"
#include "results3d/spanningscontrole3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace aardbevingevaluatie3d_test {

namespace {

using kvtest3d::ModelBouwer3D;

/// The forces of one mode for a unit factor: constant along the bar (end I −F, end J +F),
/// N, Vy, Vz, Mx, My, Mz [kN, kNm].
using Zes = std::array<double, 6>;

/// Earthquake results of one bar: `krachten` per mode, `factoren` per mode and
/// direction, the correlation `rho`.
AardbevingResultaten Resultaten(const std::vector<Zes>& krachten, const std::vector<std::array<double, 3>>& factoren,
                                const VierkanteMatrix& rho) {
  AardbevingResultaten a;
  a.AantalKnopen = 2, a.AantalStaven = 1;
  a.AantalModes = static_cast<int>(krachten.size());
  a.Factor = factoren;
  a.RhoMod = rho;
  for (const Zes& k : krachten) {
    std::vector<double> f(12, 0.0);
    for (std::size_t c = 0; c < 6; ++c) f[c] = -k[c], f[c + 6] = k[c];
    a.ModeKrachten.push_back(f);
  }
  a.StaafKrCQC_SRSS = {{30, 2, 3, 4, 50, 6, 10, 20, 30, 40, 5, 60}};
  a.MaxNormaalKracht = {0};
  return a;
}

const VierkanteMatrix kGescheiden = {{1, 0}, {0, 1}};
const VierkanteMatrix kGelijk = {{1, 1}, {1, 1}};

/// A cantilever of 3 m along X (kN, m), clamped at node 1; base case 1 pulls its tip with
/// 100 kN. Base case 2 is the earthquake case; combination 1 = 1.0 × case 1 + 1.5 × the
/// earthquake, 2 = −1.0 × case 1 + 1.5 × the earthquake, 3 = 2.0 × case 1.
/// `staal`: an IPE 300 in S235 for the Eurocode 3 check; otherwise a section of
/// A = 10⁴ mm², W_y = 10⁵ mm³ above and 2·10⁵ mm³ under, W_z = 10⁵ mm³, stress limits
/// 200 and −100 N/mm² for the elastic check.
struct Konsole {
  ModelBouwer3D b{1};
  Resultaten3D r;
  explicit Konsole(bool staal) {
    b.m.Eenheden = {1, 1};
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
    TStEig& st = b.m.StEig;
    if (staal) {
      b.Staaf(n1, n2, 2.1e8, 2.1e8 / 2.6, 5381e-6, 20.12e-8, 8356e-8, 603.8e-8);
      st.SE[0][11] = 628.4 / 557.1, st.SE[0][12] = 125.22 / 80.504;
      st.WelvingZijde[0] = 'F';
      st.WeerstandsMom3D = {{557.1e-6, 557.1e-6, 80.504e-6, 80.504e-6, 0}};
      st.MaxMinSpanningen3D = {{235, -235}};
      st.Gamma_M0 = st.Gamma_M1 = 1;
      st.EC3IofHDoorsnede = {true};
      st.EC3GewalstProfiel = {true};
      st.BreedteEC3IofHDoorsnede = {150}, st.HoogteEC3IofHDoorsnede = {300};
      st.DikteLijfEC3IofHDoorsnede = {7.1}, st.DikteFlensEC3IofHDoorsnede = {10.7};
      st.AfrondingEC3IofHDoorsnede = {15};
      b.m.SpanningsControleElastisch = false;
    } else {
      b.Staaf(n1, n2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
      st.WeerstandsMom3D = {{1e-4, 2e-4, 1e-4, 1e-4, 0}};
      st.MaxMinSpanningen3D = {{200, -100}};
      b.m.SpanningsControleElastisch = true;
    }
    b.m.SpanningsBerekening3D = true;
    b.Inklemming(n1);
    b.KnoopLast(1, n2, {100, 0, 0, 0, 0, 0});
    b.Combinatie({1, 2}, {1.0, 1.5});
    b.Combinatie({1, 2}, {-1.0, 1.5});
    b.Combinatie({1}, {2.0});
    OpnameShell shell;
    MaakTabellenOpMaat(b.m);
    EXPECT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
    b.m.Aardbeving.Ingeschakeld = true;
    b.m.Aardbeving.Belastinggeval = 2;
  }

  /// Point 1 of 2 of the bar for case or combination `k`.
  PuntAntwoord3D Punt(BelastingKeuze3D k, const PuntControle3D& c, const AardbevingResultaten* a,
                      LopendePuntWaarden3D& lopend) const {
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, k, 2, a);
    return BerekenWaardenInPunt(v, 1, 'A', 'A',
                                b.m.SpanningsControleElastisch ? PuntControleSoort::Elastisch
                                                               : PuntControleSoort::Eurocode3,
                                c, lopend);
  }
  PuntAntwoord3D Punt(BelastingKeuze3D k, const PuntControle3D& c, const AardbevingResultaten* a) const {
    LopendePuntWaarden3D lopend;
    return Punt(k, c, a, lopend);
  }
};

const BelastingKeuze3D kAardbeving = BelastingKeuze3D::Basis(2);

TEST(AardbevingsEvaluatie3D, ElastischModaalOverModesRichtingenEnTekens) {
  // Axial modes: σ = N/A, the unity check σ/200 in tension and |σ|/100 in compression.
  // Two modes of 300 and −400 kN along X: the first sign gives u = (0.15, 0.40), the
  // negated forces u = (0.30, 0.20); the stresses of the negated forces are (−30, 40).
  struct Geval {
    const char* naam;
    std::vector<std::array<double, 3>> factoren;
    VierkanteMatrix rho;
    double unity, sigma;
  };
  const Zes axiaal{1, 0, 0, 0, 0, 0};
  const Geval gevallen[] = {
      {"well separated periods (ρ = 0): SRSS, the first sign governs", {{300, 0, 0}, {-400, 0, 0}}, kGescheiden,
       std::sqrt(0.15 * 0.15 + 0.4 * 0.4), 50},
      {"equal periods (ρ = 1): the absolute sum of the unity checks", {{300, 0, 0}, {-400, 0, 0}}, kGelijk, 0.55, 10},
      {"ρ = 0.5", {{300, 0, 0}, {-400, 0, 0}}, {{1, 0.5}, {0.5, 1}},
       std::sqrt(0.15 * 0.15 + 0.4 * 0.4 + 0.15 * 0.4), std::sqrt(900 + 1600 - 1200.0)},
      {"one mode along X and Z: SRSS over the directions, the negated forces govern", {{300, 0, -200}}, {{1}},
       std::sqrt(0.3 * 0.3 + 0.1 * 0.1), std::sqrt(900 + 400.0)},
  };
  const Konsole k(false);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const AardbevingResultaten a = Resultaten(std::vector<Zes>(g.factoren.size(), axiaal), g.factoren, g.rho);
    ElastischeControle3D c(k.b.m, k.r);
    c.ZetAardbeving(&a);
    const PuntAntwoord3D p = k.Punt(kAardbeving, c, &a);
    ASSERT_TRUE(p.Unity && p.SigmaMax && p.SigmaMin) << p.Fout;
    ExpectRel(*p.Unity, g.unity, 1e-12);
    ExpectRel(*p.SigmaMax, g.sigma, 1e-12);
    ExpectRel(*p.SigmaMin, g.sigma, 1e-12);
  }
}

TEST(AardbevingsEvaluatie3D, ElastischDominanteModeIsDeControleOpDieMode) {
  // One mode of M_y = 10 kNm beside a vanishing one: M/W = 100 N/mm² above and 50 under.
  // Forces as they are: σ = 100 and −50, u = max(100/200, 50/100) = 0.5; negated: σ = 50
  // and −100, u = max(50/200, 100/100) = 1.0, the check of that mode's negated forces.
  // The stresses returned are those of the negated forces (sizes 50 and 100); the running
  // extremes take both signs: 100 and 50.
  const Konsole k(false);
  const AardbevingResultaten a =
      Resultaten({{0, 0, 0, 0, 10, 0}, {1, 0, 0, 0, 0, 0}}, {{1, 0, 0}, {1e-9, 0, 0}}, kGescheiden);
  ElastischeControle3D c(k.b.m, k.r);
  c.ZetAardbeving(&a);
  LopendePuntWaarden3D lopend;
  const PuntAntwoord3D p = k.Punt(kAardbeving, c, &a, lopend);
  ASSERT_TRUE(p.Unity && p.SigmaMax && p.SigmaMin) << p.Fout;
  ExpectRel(*p.Unity, 1.0, 1e-9);
  ExpectRel(*p.SigmaMax, 50, 1e-9);
  ExpectRel(*p.SigmaMin, 100, 1e-9);
  ExpectRel(lopend.SigmaMax, 100, 1e-9);
  ExpectRel(lopend.SigmaMin, 50, 1e-9);
}

TEST(AardbevingsEvaluatie3D, ElastischeCombinatieIsDeSomMetDeAardbevingsterm) {
  // Case 1: N = 100 kN, σ = 10, u = 0.05. The earthquake of the first table row:
  // u = √0.1825, stresses 50. Combination 1 (1.0, 1.5): u = 0.05 + 1.5·√0.1825,
  // σmax = 10 + 75, σmin = 10 − 75. Combination 2 (−1.0, 1.5): the negative factor does
  // not lower the unity check; the case's stresses change places: σmax = −10 + 75,
  // σmin = −10 − 75. Combination 3 (2.0 × case 1) needs no earthquake results: u = 0.1.
  struct Geval {
    int combinatie;
    double unity, sigmaMax, sigmaMin;
  };
  const double ue = std::sqrt(0.1825);
  const Geval gevallen[] = {{1, 0.05 + 1.5 * ue, 85, -65}, {2, 0.05 + 1.5 * ue, 65, -85}, {3, 0.1, 20, 20}};
  const Konsole k(false);
  const AardbevingResultaten a = Resultaten({{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
                                            {{300, 0, 0}, {-400, 0, 0}}, kGescheiden);
  ElastischeControle3D c(k.b.m, k.r);
  c.ZetAardbeving(&a);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.combinatie);
    LopendePuntWaarden3D lopend;
    const PuntAntwoord3D p = k.Punt(BelastingKeuze3D::Combinatie(g.combinatie), c, &a, lopend);
    ASSERT_TRUE(p.Unity && p.SigmaMax && p.SigmaMin) << p.Fout;
    ExpectRel(*p.Unity, g.unity, 1e-12);
    ExpectRel(*p.SigmaMax, g.sigmaMax, 1e-12);
    ExpectRel(*p.SigmaMin, g.sigmaMin, 1e-12);
    ExpectRel(lopend.SigmaMax, g.sigmaMax, 1e-12);
    ExpectRel(lopend.SigmaMin, g.sigmaMin, 1e-12);
  }
}

TEST(AardbevingsEvaluatie3D, ZonderAardbevingsresultatenNietBeschikbaarMetBericht) {
  // The earthquake case and a combination that holds it cannot be checked without the
  // earthquake results (none, or results of another model): not available, with a
  // message; a combination without the earthquake case still can.
  const Konsole elastisch(false), staal(true);
  const AardbevingResultaten a = Resultaten({{1, 0, 0, 0, 0, 0}}, {{300, 0, 0}}, {{1}});
  AardbevingResultaten anderModel = a;
  anderModel.AantalStaven = 2;
  const AardbevingResultaten* ander = &anderModel;
  ElastischeControle3D ce(elastisch.b.m, elastisch.r);
  Eurocode3Controle3D cs(staal.b.m, staal.r);
  for (const AardbevingResultaten* gezet : {static_cast<const AardbevingResultaten*>(nullptr), ander}) {
    ce.ZetAardbeving(gezet);
    cs.ZetAardbeving(gezet);
    for (const Konsole* k : {&elastisch, &staal}) {
      const PuntControle3D& c = k == &elastisch ? static_cast<const PuntControle3D&>(ce) : cs;
      for (int comb : {0, 1, 2}) {
        SCOPED_TRACE(std::string(k == &elastisch ? "elastic" : "Eurocode 3") + " combination " +
                     std::to_string(comb));
        const BelastingKeuze3D keuze = comb == 0 ? kAardbeving : BelastingKeuze3D::Combinatie(comb);
        // The distributions are formed with the results; the check has none of its own.
        const PuntAntwoord3D p = k->Punt(keuze, c, &a);
        EXPECT_FALSE(p.Unity);
        EXPECT_NE(p.Fout.find("earthquake"), std::string::npos) << p.Fout;
      }
      const PuntAntwoord3D p = k->Punt(BelastingKeuze3D::Combinatie(3), c, nullptr);
      EXPECT_TRUE(p.Unity) << p.Fout;
    }
  }
}

TEST(AardbevingsEvaluatie3D, Eurocode3ModaalMetDeCodeVanDeGrootsteMode) {
  // IPE 300, S235: axial u = N/(A·f_y), N_pl = 5381·235 N; bending about y (class 1)
  // u = M/(W_pl·f_y), W_pl = 628.4·10³ mm³; cause 2 for the axial force, 1 for bending.
  // Two modes with ρ = 0: u = √(u₁² + u₂²) for both signs; the cause is that of the mode
  // with the larger unity check.
  const double Npl = 5381 * 235e-3, Mpl = 628.4e3 * 235e-6;  // kN, kNm
  struct Geval {
    double N, My;
    int code;
  };
  const Geval gevallen[] = {{300, 40, 1}, {300, 20, 2}, {-400, 0, 2}};
  const Konsole k(true);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE("N " + std::to_string(g.N) + " My " + std::to_string(g.My));
    const AardbevingResultaten a =
        Resultaten({{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}}, {{g.N, 0, 0}, {g.My, 0, 0}}, kGescheiden);
    Eurocode3Controle3D c(k.b.m, k.r);
    c.ZetAardbeving(&a);
    LopendePuntWaarden3D lopend;
    const PuntAntwoord3D p = k.Punt(kAardbeving, c, &a, lopend);
    ASSERT_TRUE(p.Unity) << p.Fout;
    const double uN = std::fabs(g.N) / Npl, uM = g.My / Mpl;
    ExpectRel(*p.Unity, std::sqrt(uN * uN + uM * uM), 1e-6);
    EXPECT_EQ(p.Code, g.code);
    EXPECT_EQ(lopend.Codes[1], g.code);
    EXPECT_EQ(*p.SigmaMax, 0);
  }
}

TEST(AardbevingsEvaluatie3D, Eurocode3CombinatieIsDeSomMetDeAardbevingsterm) {
  // Case 1: N = 100 kN, u = 100/N_pl; the earthquake of modes 300 and −400 kN with ρ = 0:
  // u = 500/N_pl. Combinations 1 and 2: 1·100/N_pl + 1.5·500/N_pl (the factor −1 counts
  // by its size); the cause of the earthquake's governing mode (2, axial).
  const double Npl = 5381 * 235e-3;
  const Konsole k(true);
  const AardbevingResultaten a = Resultaten({{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
                                            {{300, 0, 0}, {-400, 0, 0}}, kGescheiden);
  Eurocode3Controle3D c(k.b.m, k.r);
  c.ZetAardbeving(&a);
  for (int comb : {1, 2}) {
    const PuntAntwoord3D p = k.Punt(BelastingKeuze3D::Combinatie(comb), c, &a);
    ASSERT_TRUE(p.Unity) << p.Fout;
    ExpectRel(*p.Unity, (100 + 1.5 * 500) / Npl, 1e-6);
    EXPECT_EQ(p.Code, 2);
  }
}

TEST(AardbevingsEvaluatie3D, Eurocode3MetDeGrootsteAardbevingsNormaalkracht) {
  // A mode of N = −100 kN with M_y = 20 kNm in an IPE 300. Web c/t = (300 − 2·10.7 −
  // 2·15)/7.1 = 35.01; N_pl = 1264.5 kN; 0.5·h_w·t_w·f_y = 0.5·278.6·7.1·235 = 232.4 kN.
  // - Its own force: α = 0.5·(1 + 100/414.8) = 0.62, limit 396/(13α − 1) = 56.1: class 1;
  //   100 kN is below both small-force limits: u = M/(W_pl·f_y) = 0.13543.
  // - The bar's largest earthquake normal force of 400 kN in its place: α = 0.982, limits
  //   396/11.77 = 33.65 and 456/11.77 = 38.75: class 2; n = 400/1264.5 = 0.31633,
  //   a = (5381 − 2·150·10.7)/5381 = 0.40346, M_N/M_pl = (1 − n)/(1 − a/2) = 0.85646:
  //   u = 0.13543/0.85646. Both signs alike.
  const double Mpl = 628.4e3 * 235e-6;
  const double n = 400 / (5381 * 235e-3), aw = (5381 - 2 * 150 * 10.7) / 5381;
  struct Geval {
    double nMax;
    int klasse;
    double unity;
  };
  const Geval gevallen[] = {{0, 1, 20 / Mpl}, {400, 2, 20 / Mpl / ((1 - n) / (1 - 0.5 * aw))}};
  const Konsole k(true);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.nMax);
    AardbevingResultaten a = Resultaten({{-100, 0, 0, 0, 20, 0}}, {{1, 0, 0}}, {{1}});
    a.MaxNormaalKracht = {1000 * g.nMax};
    Eurocode3Controle3D c(k.b.m, k.r);
    c.ZetAardbeving(&a);
    const PuntAntwoord3D p = k.Punt(kAardbeving, c, &a);
    ASSERT_TRUE(p.Unity) << p.Fout;
    EXPECT_EQ(p.KlasseY, g.klasse);
    ExpectRel(*p.Unity, g.unity, 1e-6);
  }
}

TEST(AardbevingsEvaluatie3D, ElastischModaalMetDeWelvingVanDeMode) {
  // An IPE 300 cantilever with its warping restrained at the clamp, twisted by a torque
  // of 1 kNm at its tip (base case 1). A mode that is exactly this case (its end forces,
  // its node rotations as the mode shape, factor 1 along X) gives at every point the
  // unity check of the case itself: the warping stresses of the mode's own twist enter
  // (both signs alike with equal limits). Without the mode shapes the warping is left out
  // and the clamp's check is lower.
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Staaf(n1, n2, 2.1e8, 2.1e8 / 2.6, 5381e-6, 20.12e-8, 8356e-8, 603.8e-8);
  TStEig& st = b.m.StEig;
  st.SE[0][10] = 0.1259e-6;
  st.WelvingZijde[0] = 'L';
  st.WeerstandsMom3D = {{557.1e-6, 557.1e-6, 80.504e-6, 80.504e-6, 20.12e-8 / 10.7e-3}};
  st.MaxMinSpanningen3D = {{235, -235}};
  st.EC3IofHDoorsnede = {true};
  st.BreedteEC3IofHDoorsnede = {150}, st.HoogteEC3IofHDoorsnede = {300};
  st.DikteLijfEC3IofHDoorsnede = {7.1}, st.DikteFlensEC3IofHDoorsnede = {10.7};
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, 0, 0, 1, 0, 0});
  Resultaten3D r;
  OpnameShell shell;
  MaakTabellenOpMaat(b.m);
  ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
  b.m.Aardbeving.Ingeschakeld = true;
  b.m.Aardbeving.Belastinggeval = 2;

  AardbevingResultaten a = Resultaten({{0, 0, 0, 0, 0, 0}}, {{1, 0, 0}}, {{1}});
  a.AantalKnopen = 2;
  const Vec12 F = r.EindKrachtenLokaal(0, 1);
  a.ModeKrachten[0].assign(F.begin(), F.end());
  const std::array<double, 12> u = EindVerplaatsingen3D(b.m, r, 1, BelastingKeuze3D::Basis(1));
  a.Vormen = {std::vector<double>(u.begin(), u.end())};

  const int n = 4;
  const Krachtsverdeling3D geval = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), n);
  const Krachtsverdeling3D aardbeving = KrachtsverdelingStaaf3D(b.m, r, 1, kAardbeving, n, &a);
  ElastischeControle3D c(b.m, r);
  c.ZetAardbeving(&a);
  for (int i = 0; i <= n; ++i) {
    SCOPED_TRACE(i);
    LopendePuntWaarden3D l1, l2;
    const PuntAntwoord3D pg = BerekenWaardenInPunt(geval, i, 'A', 'A', PuntControleSoort::Elastisch, c, l1);
    const PuntAntwoord3D pa = BerekenWaardenInPunt(aardbeving, i, 'A', 'A', PuntControleSoort::Elastisch, c, l2);
    ASSERT_TRUE(pg.Unity && pa.Unity) << pg.Fout << pa.Fout;
    ExpectRel(*pa.Unity, *pg.Unity, 1e-9);
  }
  AardbevingResultaten zonderVormen = a;
  zonderVormen.Vormen.clear();
  ElastischeControle3D z(b.m, r);
  z.ZetAardbeving(&zonderVormen);
  LopendePuntWaarden3D l1, l2;
  const PuntAntwoord3D pg = BerekenWaardenInPunt(geval, 0, 'A', 'A', PuntControleSoort::Elastisch, c, l1);
  const PuntAntwoord3D pz = BerekenWaardenInPunt(aardbeving, 0, 'A', 'A', PuntControleSoort::Elastisch, z, l2);
  ASSERT_TRUE(pg.Unity && pz.Unity);
  EXPECT_LT(*pz.Unity, 0.9 * *pg.Unity);
}

TEST(AardbevingsEvaluatie3D, VerdelingVanHetAardbevingsgevalEnZijnAandeel) {
  // The earthquake case: straight lines between the combined end forces (sizes) at I and
  // J; a combination adds its factor times these lines to its base cases.
  const Konsole k(false);
  const AardbevingResultaten a = Resultaten({{1, 0, 0, 0, 0, 0}}, {{300, 0, 0}}, {{1}});
  const int n = 4;
  const Krachtsverdeling3D e = KrachtsverdelingStaaf3D(k.b.m, k.r, 1, kAardbeving, n, &a);
  const Krachtsverdeling3D c = KrachtsverdelingStaaf3D(k.b.m, k.r, 1, BelastingKeuze3D::Combinatie(1), n, &a);
  ASSERT_TRUE(e.Geldig && c.Geldig);
  for (int i = 0; i <= n; ++i) {
    SCOPED_TRACE(i);
    const std::size_t p = static_cast<std::size_t>(i);
    EXPECT_NEAR(e.NormaalKrachtVerdeling[p], 30 + i * (10 - 30.0) / n, 1e-12);
    EXPECT_NEAR(e.MomentYVerdeling[p], 50 + i * (5 - 50.0) / n, 1e-12);
    EXPECT_NEAR(e.MomentZVerdeling[p], 6 + i * (60 - 6.0) / n, 1e-12);
    EXPECT_NEAR(c.NormaalKrachtVerdeling[p], 100 + 1.5 * (30 + i * (10 - 30.0) / n), 1e-9);
    EXPECT_NEAR(c.MomentYVerdeling[p], 1.5 * (50 + i * (5 - 50.0) / n), 1e-9);
  }
  EXPECT_EQ(e.Extremen.MaxNormaalKracht, 30);
  EXPECT_EQ(e.Extremen.MinNormaalKracht, 10);
  // Without the earthquake results neither can be formed.
  EXPECT_THROW(KrachtsverdelingStaaf3D(k.b.m, k.r, 1, kAardbeving, n), OngeldigeResultaatVraag3D);
  EXPECT_THROW(KrachtsverdelingStaaf3D(k.b.m, k.r, 1, BelastingKeuze3D::Combinatie(1), n), OngeldigeResultaatVraag3D);
}

TEST(AardbevingsEvaluatie3D, ModaleKrachtlijnVanEenMode) {
  // One mode with end forces N_I = 2, N_J = 6 (as forces on the bar) along Y with factor
  // 0.5: the line runs from −0.5·2 to 0.5·6; negated when the forces are not kept.
  AardbevingResultaten a = Resultaten({{0, 0, 0, 0, 0, 0}}, {{0, 0.5, 0}}, {{1}});
  a.ModeKrachten[0][0] = 2, a.ModeKrachten[0][6] = 6;
  for (int i = 0; i <= 4; ++i) {
    const double verwacht = -1 + i * (3 + 1) / 4.0;
    EXPECT_NEAR(LineaireModaleKrachten3D(a, 1, i, 4, 1, 1, true)[0], verwacht, 1e-15);
    EXPECT_NEAR(LineaireModaleKrachten3D(a, 1, i, 4, 1, 1, false)[0], -verwacht, 1e-15);
    EXPECT_EQ(LineaireModaleKrachten3D(a, 1, i, 4, 1, 0, true)[0], 0);
  }
}

}  // namespace

}  // namespace aardbevingevaluatie3d_test
