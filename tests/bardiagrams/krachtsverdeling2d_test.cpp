// N, V and M along 2D bars after a linear run, against closed-form beam results (beam
// tables: simply supported, fixed-fixed, propped and cantilever beams under every load
// kind; slope-deflection for end springs).
//
// Signs of the distribution: with y up and the loads downward (−90°), a sagging moment is
// positive and V = −dM/dx, so a simply supported beam has V(0) = −(left reaction).
#include "bardiagrams/krachtsverdeling2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "bardiagrams/staafhulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace krachtsverdeling2d_test {

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4, EI = E * I;  // kN/m², m², m⁴
const double L = 6;                                     // m

/// A simply supported bar along X: pinned at node 1, on a roller (free in X) at node 2.
ModelBouwer2D VrijeLigger(int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  return b;
}

using Lijn = std::function<double(double)>;

/// Compares the distribution of slot 0 with the closed forms at every point, relative to
/// the largest closed-form value of each quantity.
void VergelijkLijnen(const Krachtsverdeling2D& kv, const Lijn& N, const Lijn& V, const Lijn& M,
                     double tol = 1e-10) {
  double nN = 0, nV = 0, nM = 0;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const double x = kv.Plaats(i);
    nN = std::max(nN, std::fabs(N(x))), nV = std::max(nV, std::fabs(V(x))), nM = std::max(nM, std::fabs(M(x)));
  }
  // A quantity that is 0 along the bar is compared with the scale of the others.
  const double schaal = std::max({nN, nV, nM});
  nN = std::max(nN, schaal), nV = std::max(nV, schaal), nM = std::max(nM, schaal);
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const double x = kv.Plaats(i);
    SCOPED_TRACE("x = " + std::to_string(x));
    ExpectRel(kv.NormaalKrachtVerdeling[i], N(x), tol, nN);
    ExpectRel(kv.DwarsKrachtVerdeling[i], V(x), tol, nV);
    ExpectRel(kv.MomentVerdeling[i], M(x), tol, nM);
  }
}

double Nul(double) { return 0.0; }

TEST(Krachtsverdeling2D, VrijeLiggerPerBelastingSoort) {
  // Simply supported span L; loads downward. Beam tables (a point is on the right-hand
  // side of a jump, as the distribution takes it):
  const double q = 10, P = 30, a = 2, m0 = 12;
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&)> belast;
    Lijn M;
  };
  const Geval gevallen[] = {
      // Uniform q: M = q x (L − x)/2.
      {"gelijkmatig", [&](ModelBouwer2D& b) { b.Verdeeld(1, 1, q, q); },
       [&](double x) { return q * x * (L - x) / 2; }},
      // Trapezoid q → 2q: uniform q plus a triangle q rising to node J, q x (L² − x²)/(6L).
      {"trapezium", [&](ModelBouwer2D& b) { b.Verdeeld(1, 1, q, 2 * q); },
       [&](double x) { return q * x * (L - x) / 2 + q * x * (L * L - x * x) / (6 * L); }},
      // Point load P at a (b = L − a): P b x/L before a, P a (L − x)/L from a on.
      {"puntlast", [&](ModelBouwer2D& b) { b.Punt(1, 1, a, P); },
       [&](double x) { return x < a ? P * (L - a) * x / L : P * a * (L - x) / L; }},
      // Block q from 1 to 4 (resultant 3q at 2.5): R_A = 3q·3.5/L, Macaulay terms.
      {"blok", [&](ModelBouwer2D& b) { kvtest::Blok(b, 1, 1, 1, q, 4, q); },
       [&](double x) {
         const double RA = 3 * q * (L - 2.5) / L;
         const double l1 = std::max(x - 1, 0.0), l2 = std::max(x - 4, 0.0);
         return RA * x - q * l1 * l1 / 2 + q * l2 * l2 / 2;
       }},
      // Triangle with its top q at midspan: q L x/4 − q x³/(3L) on the left half.
      {"driehoek midden", [&](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, L / 2, q); },
       [&](double x) {
         const double s = std::min(x, L - x);
         return q * L * s / 4 - q * s * s * s / (3 * L);
       }},
      // Top at node J: q x (L² − x²)/(6L); at node I (the part before the top has no
      // length): the mirror image.
      {"driehoek top bij J", [&](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, L, q); },
       [&](double x) { return q * x * (L * L - x * x) / (6 * L); }},
      {"driehoek top bij I", [&](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, 0, q); },
       [&](double x) { return q * (L - x) * (L * L - (L - x) * (L - x)) / (6 * L); }},
      // Couple m0 (counter-clockwise) at a: m0 x/L before a, −m0 (L − x)/L from a on.
      {"moment", [&](ModelBouwer2D& b) { b.Moment(1, 1, a, m0); },
       [&](double x) { return x < a ? m0 * x / L : -m0 * (L - x) / L; }},
      // Polyline (0, 0), (L/2, q), (L, 0): the triangle with its top at midspan.
      {"willekeurig", [&](ModelBouwer2D& b) {
         kvtest::Willekeurig(b, 1, 1, -90, true, {{0, 0}, {L / 2, q}, {L, 0}});
       },
       [&](double x) {
         const double s = std::min(x, L - x);
         return q * L * s / 4 - q * s * s * s / (3 * L);
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b = VrijeLigger();
    g.belast(b);
    const auto r = kvtest::Bereken(b.m);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    // V = −dM/dx by central differences of the closed form (no jump of V lies on a
    // division point here).
    const Lijn V = [&](double x) {
      const double h = 1e-5;
      return -(g.M(x + h) - g.M(x - h)) / (2 * h);
    };
    VergelijkLijnen(kv, Nul, V, g.M, 1e-7);
    // The moments themselves exactly.
    for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i)
      EXPECT_NEAR(kv.MomentVerdeling[i], g.M(kv.Plaats(i)), 1e-9 * q * L * L);
  }
}

TEST(Krachtsverdeling2D, EigenGewichtEnNormaalkracht) {
  // Self weight of a steel bar, ρ = 7850 kg/m³, A = 0.01 m²: q = ρ A g / 1000
  // = 0.76982 kN/m downward, M = q x (L − x)/2. An axial load p = 4 kN/m along the bar
  // (node 2 free in X): N = p (L − x).
  ModelBouwer2D b = VrijeLigger();
  b.m.EigenGewichtBerekenen = true;
  b.m.ZwaartekrachtHoek = -90;
  b.m.StEig.SE[0][3] = 7850;
  b.Verdeeld(1, 1, 4, 4, 0, false);
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const double q = 7850 * 0.01 * 9.80665 / 1000;
  VergelijkLijnen(kv, [](double x) { return 4 * (L - x); },
                  [&](double x) { return q * (x - L / 2); },
                  [&](double x) { return q * x * (L - x) / 2; });
}

TEST(Krachtsverdeling2D, Oplegvoorwaarden) {
  // Uniform q downward under each end condition (beam tables; slope-deflection for the
  // end springs).
  const double q = 10;
  const double k = 2 * EI / L;  // rotational springs at both bar ends
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&, int, int)> steun;
    Lijn M;
    double tol = 1e-9;  // relative to q L²
  };
  const Geval gevallen[] = {
      // Fixed at both ends: M = q (6 L x − 6 x² − L²)/12.
      {"ingeklemd", [](ModelBouwer2D& b, int n1, int n2) { b.Inklemming(n1), b.Inklemming(n2); },
       [&](double x) { return q * (6 * L * x - 6 * x * x - L * L) / 12; }},
      // Fixed at I, pinned at J: R_J = 3qL/8, M = R_J (L − x) − q (L − x)²/2.
      {"eenzijdig ingeklemd", [](ModelBouwer2D& b, int n1, int n2) { b.Inklemming(n1), b.Scharnier(n2); },
       [&](double x) { return 3 * q * L / 8 * (L - x) - q * (L - x) * (L - x) / 2; }},
      // Both nodes clamped, the bar hinged at its J end: the same as fixed-pinned.
      {"scharnier bij J",
       [](ModelBouwer2D& b, int n1, int n2) {
         b.Inklemming(n1), b.Inklemming(n2);
         b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
       },
       [&](double x) { return 3 * q * L / 8 * (L - x) - q * (L - x) * (L - x) / 2; }},
      // Rotational springs k at both ends: the end moment qL²/12 · kL/(kL + 2EI) = qL²/24.
      {"veren", [&](ModelBouwer2D& b, int n1, int n2) {
         b.Inklemming(n1), b.Inklemming(n2);
         b.Aansluiting(1, k, VrijeWaarde, k, VrijeWaarde);
       },
       [&](double x) { return q * x * (L - x) / 2 - q * L * L / 12 * (k * L / (k * L + 2 * EI)); },
       1e-4},  // the run integrates a load on a bar with end springs in 100 strips
      // Cantilever fixed at I: M = −q (L − x)²/2.
      {"uitkraging", [](ModelBouwer2D& b, int n1, int) { b.Inklemming(n1); },
       [&](double x) { return -q * (L - x) * (L - x) / 2; }},
      // Pinned at I, vertical spring support at J: statically determinate, as simply
      // supported.
      {"veersteun", [](ModelBouwer2D& b, int n1, int n2) {
         b.Scharnier(n1);
         b.Oplegging(n2, 0, VrijeWaarde, VrijeWaarde);
         b.Veer(n2, 0, 5000, 0);
       },
       [&](double x) { return q * x * (L - x) / 2; }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    g.steun(b, n1, n2);
    b.Verdeeld(1, 1, q, q);
    const auto r = kvtest::Bereken(b.m);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
      const double x = kv.Plaats(i);
      EXPECT_NEAR(kv.MomentVerdeling[i], g.M(x), g.tol * q * L * L);
      // V = −dM/dx of the closed form: the uniform load gives −dM/dx = V(0) + q x.
      EXPECT_NEAR(kv.DwarsKrachtVerdeling[i], kv.DwarsKrachtVerdeling[0] + q * x, 1e-9 * q * L);
    }
  }
}

TEST(Krachtsverdeling2D, TemperatuurTussenInklemmingen) {
  // A gradient g with α held straight between two clamped nodes: κ = α g and
  // M = −E I κ along the whole bar (clamped-beam table); no transverse force.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1), b.Inklemming(n2);
  b.Temperatuur(1, 1, 0, 30, 1.2);  // 30 °/m, α = 1.2e-5 /°
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const double kappa = 30 * 1.2e-5;
  VergelijkLijnen(kv, Nul, Nul, [&](double) { return -EI * kappa; });
}

TEST(Krachtsverdeling2D, SchuineStaafSplitstLastInComponenten) {
  // A bar from (0, 0) to (3, 4) (L = 5, θ = atan2(4, 3)), pinned at I, roller at J free
  // along the bar (normal of the roller along the bar's normal), vertical uniform load q
  // per length of bar: transverse q cos θ and axial −q sin θ. Simply supported in the bar
  // axes: M = q cos θ x (5 − x)/2; N = −q sin θ (5 − x) (the roller takes no axial force).
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 4);
  b.Staaf(n1, n2, E, A, I);
  b.Scharnier(n1);
  b.Rol(n2, std::atan2(4.0, 3.0));
  const double q = 10;
  b.Verdeeld(1, 1, q, q);
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const double c = 0.6, s = 0.8;
  EXPECT_NEAR(kv.StaafLengte, 5.0, 1e-14);
  EXPECT_NEAR(kv.LastPlaats, c, 1e-14);
  EXPECT_NEAR(kv.LastPlaats2, s, 1e-14);
  VergelijkLijnen(kv, [&](double x) { return -q * s * (5 - x); },
                  [&](double x) { return q * c * (x - 2.5); },
                  [&](double x) { return q * c * x * (5 - x) / 2; });
}

TEST(Krachtsverdeling2D, CombinatieTeltGevallenMetFactorenOp) {
  // Case 1 uniform q, case 2 point P at midspan; combination 1.35 × 1 + 1.5 × 2:
  // M(L/2) = 1.35 qL²/8 + 1.5 PL/4; the extremes follow the combined line.
  ModelBouwer2D b = VrijeLigger(2);
  const double q = 10, P = 20;
  b.Verdeeld(1, 1, q, q);
  b.Punt(2, 1, L / 2, P);
  b.Combinatie({1, 2}, {1.35, 1.5});
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 2);
  ExpectRel(kv.MomentVerdeling[100], 1.35 * q * L * L / 8 + 1.5 * P * L / 4, 1e-12);
  ExpectRel(kv.MaximumWaarde2, 1.35 * q * L * L / 8 + 1.5 * P * L / 4, 1e-12);
  EXPECT_NEAR(kv.MinimumWaarde2, 0.0, 1e-9);
  ExpectRel(kv.MinimumWaarde, -(1.35 * q * L / 2 + 1.5 * P / 2), 1e-12);
}

TEST(Krachtsverdeling2D, ExtremenOpLastplaatsenEnWaarVVanTekenWisselt) {
  // The extremes of a slot are those of the bar, not of its division points (step 0.03):
  // a point load at 2.005 (between two points) peaks at P·a·b/L under it; a triangle up to
  // q at node J has its largest moment q L²/(9√3) where V = 0, at L/√3; a couple m0 at
  // 2.005 jumps from m0·a/L to −m0·b/L; V of the point load is +P·a/L and −P·b/L either
  // side. A combination takes the places of all its cases, a point load of one case with
  // the other case's line: case 1 the point load, case 2 the triangle, 1.2 × 1 + 0.8 × 2;
  // M along the combined bar is piecewise cubic, its peak found by dense sampling.
  const double P = 30, a = 2.005, q = 10, m0 = 12, b = L - a;
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&)> belast;
    double Mmax, Mmin, Vmax, Vmin;
  };
  const double driehoek = q * L * L / (9 * std::sqrt(3.0));
  auto combinatieM = [&](double x) {
    return 1.2 * (x < a ? P * b * x / L : P * a * (L - x) / L) + 0.8 * q * x * (L * L - x * x) / (6 * L);
  };
  double combMax = 0;
  for (int i = 0; i <= 600000; ++i) combMax = std::max(combMax, combinatieM(i * L / 600000));
  const Geval gevallen[] = {
      {"puntlast", [&](ModelBouwer2D& m) { m.Punt(1, 1, a, P); }, P * a * b / L, 0, P * a / L, -P * b / L},
      {"driehoek", [&](ModelBouwer2D& m) { m.Verdeeld(1, 1, 0, q); }, driehoek, 0, q * L / 3, -q * L / 6},
      {"moment", [&](ModelBouwer2D& m) { m.Moment(1, 1, a, m0); }, m0 * a / L, -m0 * b / L, -m0 / L, -m0 / L},
      {"combinatie", [&](ModelBouwer2D& m) {
         m.Punt(1, 1, a, P);
         m.Verdeeld(2, 1, 0, q);
         m.Combinatie({1, 2}, {1.2, 0.8});
       },
       combMax, 0, 1.2 * P * a / L + 0.8 * q * L / 3, -(1.2 * P * b / L + 0.8 * q * L / 6)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D m = VrijeLigger(2);
    g.belast(m);
    const auto r = kvtest::Bereken(m.m);
    const int slot = std::string(g.naam) == "combinatie" ? 2 : 0;
    const auto kv = KrachtsverdelingVanSlot2D(m.m, r, 1, slot);
    EXPECT_NEAR(kv.MaximumWaarde2, g.Mmax, 1e-9 * q * L * L);
    EXPECT_NEAR(kv.MinimumWaarde2, g.Mmin, 1e-9 * q * L * L);
    EXPECT_NEAR(kv.MaximumWaarde, g.Vmax, 1e-9 * q * L);
    EXPECT_NEAR(kv.MinimumWaarde, g.Vmin, 1e-9 * q * L);
    // The lines themselves stay at the division points.
    EXPECT_EQ(kv.MomentVerdeling.size(), 201u);
  }
}

TEST(Krachtsverdeling2D, DeelpuntenEnEinden) {
  // 200 divisions give 201 points; the last one lies at L exactly; N, V, M at the ends
  // are the end forces of the run (N(L) = N_J, V(L) = V_J, M(L) = M_J, M(0) = −M_I).
  ModelBouwer2D b;
  const double Lk = 0.3;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(Lk, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 7, -3, 2);
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  ASSERT_EQ(kv.MomentVerdeling.size(), 201u);
  EXPECT_EQ(kv.Plaats(0), 0.0);
  EXPECT_EQ(kv.Plaats(200), Lk);
  const auto k = r.EindKrachtenLokaal(0, 1);
  EXPECT_DOUBLE_EQ(kv.NormaalKrachtVerdeling[200], k.NJ);
  EXPECT_DOUBLE_EQ(kv.DwarsKrachtVerdeling[200], k.VJ);
  EXPECT_DOUBLE_EQ(kv.MomentVerdeling[200], k.MJ);
  EXPECT_NEAR(kv.MomentVerdeling[0], -k.MI, 1e-12);
}

TEST(Krachtsverdeling2D, PuntlastBijKnoopJWerktOveralTrekstaafKrijgtGeenPuntlast) {
  // Cantilever, P at a = L: at every point, x = L included: V = P_t, M = −P (L − x).
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Punt(1, 1, L, 5);
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  VergelijkLijnen(kv, Nul, [](double) { return -5.0; }, [](double x) { return -5 * (L - x); });

  // The same bar tension-only: the run and the distribution both leave the point load out.
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  const auto r2 = kvtest::Bereken(b.m);
  const auto kv2 = KrachtsverdelingVanSlot2D(b.m, r2, 1, 0);
  VergelijkLijnen(kv2, Nul, Nul, Nul);
}

TEST(Krachtsverdeling2D, GegevenEindkrachtenEnFouten) {
  ModelBouwer2D b = VrijeLigger();
  b.Verdeeld(1, 1, 10, 10);
  const auto r = kvtest::Bereken(b.m);
  // End forces given by the caller replace the run's: N_J = 3, V_J = 0, M_J = 0 gives the
  // load terms alone plus N = 3.
  auto kv = NulstellenKrachtsverdeling2D(10);
  KrachtsverdelingGeval2D(b.m, r, 1, 0, 2.0, kv, GegevenEindkrachten2D{3, 0, 0});
  EXPECT_NEAR(kv.NormaalKrachtVerdeling[5], 6.0, 1e-12);
  EXPECT_NEAR(kv.MomentVerdeling[0], -2 * 10 * L * L / 2, 1e-9);
  // A negative case is case 1; a bar or case the results do not hold, and an unsized
  // record, are refused.
  auto kv2 = NulstellenKrachtsverdeling2D(10);
  KrachtsverdelingGeval2D(b.m, r, 1, -1, 1.0, kv2);
  EXPECT_NEAR(kv2.MomentVerdeling[5], 10 * 3.0 * 3.0 / 2, 1e-9);
  EXPECT_THROW(KrachtsverdelingGeval2D(b.m, r, 2, 0, 1.0, kv2), std::out_of_range);
  EXPECT_THROW(KrachtsverdelingGeval2D(b.m, r, 1, 1, 1.0, kv2), std::out_of_range);
  Krachtsverdeling2D leeg;
  EXPECT_THROW(KrachtsverdelingGeval2D(b.m, r, 1, 0, 1.0, leeg), std::invalid_argument);
  EXPECT_THROW(NulstellenKrachtsverdeling2D(0), std::invalid_argument);
}

TEST(Krachtsverdeling2D, VoorspanKabelsTellenOp) {
  // Two tendons of kind 1 on a simply supported bar in the prestress case at tensioning
  // (case 1). Tables in N and mm: tendon 1 at 800 kN over the whole bar, straight;
  // tendon 2 at 500 kN from 0 to 3 m at an angle of 0.1 rad. The tendons press the bar:
  // −800 kN everywhere, −500·cos 0.1 = −497.5 kN more on the first half, nothing from
  // tendon 2 beyond it. Case 2 is no prestress case: no tendon forces.
  ModelBouwer2D b = VrijeLigger(2);
  b.Verdeeld(1, 1, 4, 4, 0, false);  // an axial load, so that N itself is not 0
  b.m.VoorspanningAanwezig = true;
  b.m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  b.m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = -1;
  b.m.VoorgespannenStaven.assign(1, {false, true, false, false, false});
  b.m.VoorspanKabels.resize(1);
  b.m.VoorspanKabels[0][1].Aantalkabels = 2;
  b.m.VoorspanNormaalKracht.resize(1);
  auto& t = b.m.VoorspanNormaalKracht[0];
  t.PuntenVoor(1, 1, 1) = {{800e3, 0, 0, 0, 0, ""}, {800e3, 6000, 0, 0, 0, ""}};
  t.PuntenVoor(1, 2, 1) = {{500e3, 0, 0.1, 0, 0, ""}, {500e3, 3000, 0.1, 0, 0, ""}};
  const auto r = kvtest::Bereken(b.m);
  EXPECT_TRUE(IsVoorgespannenStaaf(b.m, 1, 0));
  EXPECT_FALSE(IsVoorgespannenStaaf(b.m, 1, 1));
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  ASSERT_TRUE(kv.Voorgespannen);
  for (int i = 0; i <= 200; ++i) {
    const double x = kv.Plaats(i);
    const double kabels = -800 - (x <= 3 ? 500 * std::cos(0.1) : 0.0);
    EXPECT_NEAR(kv.VoorspanKrachtVerdeling[i], 4 * (L - x) + kabels, 1e-9) << x;
  }
  EXPECT_NEAR(kv.MinimumVoorspanning, 4 * 3.0 - 800 - 500 * std::cos(0.1), 1e-9);
  const auto kv2 = KrachtsverdelingVanSlot2D(b.m, r, 1, 1);
  EXPECT_FALSE(kv2.Voorgespannen);
}

}  // namespace

}  // namespace krachtsverdeling2d_test
