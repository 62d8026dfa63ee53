// Band and sparse factor on the frames of the benchmarks (bench/raamwerken.h, at sizes a
// test can run): the same displacements from both, to 1e-12 where the conditioning of the
// stiffness allows it, else to the bound its condition estimate gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "numerics/bandmatrix.h"
#include "numerics/eigenstelsel.h"
#include "numerics/grootgeheugen.h"
#include "numerics/lineairstelsel.h"
#include "solver2d/berekening2d.h"
#include "solver3d/eigenstelsel3d.h"

namespace beidepaden_test {
namespace {

/// The condition number of D⁻¹·K·D⁻¹ (D = √diag K) over the free equations: the largest
/// eigenvalue bounded from above by the row sums (Gershgorin), the smallest estimated by
/// inverse iteration with the band Cholesky factor of K. The scaling leaves the rounding
/// of either factorisation as it is (both are Cholesky), so this is the number that
/// bounds their difference.
double ConditieGeschaald(const StijfheidsStelsel& s) {
  const VrijeVergelijkingen v = NummerVrij(s);
  const std::size_t n = v.n;
  BandMatrix K(n, v.W);
  BouwStijfheid(K, s, v, 1.0);
  std::vector<double> D(n);
  for (std::size_t i = 0; i < n; ++i) D[i] = std::sqrt(K(i, i));
  double lambdaMax = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double rij = 0;
    for (std::size_t j = (i + 1 > v.W ? i + 1 - v.W : 0); j < std::min(n, i + v.W); ++j)
      rij += std::fabs(K.Term(i, j)) / (D[i] * D[j]);
    lambdaMax = std::max(lambdaMax, rij);
  }
  BandMatrix U = K;
  EXPECT_TRUE(U.Factoriseer());
  // Power iteration on D·K⁻¹·D, whose largest eigenvalue is 1/λmin.
  std::vector<double> x(n, 1.0), y(n);
  double mu = 0;
  for (int stap = 0; stap < 40; ++stap) {
    for (std::size_t i = 0; i < n; ++i) y[i] = D[i] * x[i];
    U.Substitueer(y);
    double norm = 0;
    for (std::size_t i = 0; i < n; ++i) y[i] *= D[i], norm += y[i] * y[i];
    norm = std::sqrt(norm);
    double xnorm = 0;
    for (double a : x) xnorm += a * a;
    mu = norm / std::sqrt(xnorm);
    for (std::size_t i = 0; i < n; ++i) x[i] = y[i] / norm;
  }
  return lambdaMax * mu;
}

/// max |D·(u_band − u_ijl)| / max |D·u_band| of random loads on every free equation of `s`;
/// `ijlBytes` receives the memory of the sparse factorisation.
double VerschilBeidePaden(const StijfheidsStelsel& s, std::uint64_t& ijlBytes) {
  const EigenElementen& el = s.Elementen();
  std::vector<Randvoorwaarde> rv = s.randvoorwaarden;
  for (Randvoorwaarde& r : rv)
    if (r.voorgeschreven) r.waarde = 0;
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> u(-1, 1);
  GevalVectoren f(1, std::vector<double>(rv.size(), 0.0));
  for (std::size_t q = 0; q < rv.size(); ++q) f[0][q] = rv[q].voorgeschreven ? 0.0 : 10 * u(gen);
  // The band width of the renumbering.
  std::size_t b = 0;
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    const auto k = el.Knopen(e);
    b = std::max<std::size_t>(b, static_cast<std::size_t>(std::abs(s.positie[k[0]] - s.positie[k[1]])));
  }
  const std::size_t W = static_cast<std::size_t>(s.vrijheden) * (b + 1);
  std::vector<std::vector<double>> uit;
  std::vector<double> diag(rv.size(), 0.0);
  for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
    LineairStelsel ls(s.vrijheden, s.positie, el);
    StelselOpties o;
    o.opslag = opslag;
    o.vrijGeheugen = std::uint64_t{1} << 40;
    EXPECT_TRUE(ls.KiesOpslag(W, o).Klaar());
    EXPECT_EQ(ls.Opslag(), opslag);
    if (opslag == StelselOpslag::Ijl) ijlBytes = ls.FactorBytes();
    EXPECT_TRUE(ls.Assembleer().Klaar());
    ls.Ondersteun(rv, f);
    EXPECT_TRUE(ls.Factoriseer().Klaar());
    EXPECT_TRUE(ls.Substitueer().Klaar());
    EXPECT_TRUE(ls.ControleerEvenwicht().Klaar());
    uit.push_back(ls.Verplaatsingen()[0]);
  }
  // D from the elements and springs, as the equilibrium check scales.
  std::vector<double> Ke(static_cast<std::size_t>(4 * s.vrijheden * s.vrijheden));
  const std::size_t m = 2 * static_cast<std::size_t>(s.vrijheden);
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    el.Matrices(e, Ke.data(), nullptr);
    const auto k = el.Knopen(e);
    for (std::size_t i = 0; i < m; ++i)
      diag[s.Vergelijking(k[i / s.vrijheden], static_cast<int>(i) % s.vrijheden)] += Ke[m * i + i];
  }
  double verschil = 0, schaal = 0;
  for (std::size_t q = 0; q < rv.size(); ++q) {
    if (rv[q].voorgeschreven) continue;
    const double D = std::sqrt(diag[q] + rv[q].veer);
    verschil = std::max(verschil, D * std::fabs(uit[0][q] - uit[1][q]));
    schaal = std::max(schaal, D * std::fabs(uit[0][q]));
  }
  EXPECT_GT(schaal, 0);
  return verschil / schaal;
}

TEST(BeidePaden, ZelfdeVerplaatsingenOpDeBenchmarkRaamwerken) {
  // The 3D space frame of the benchmarks (8 × 8 columns on 6 storeys: 2 304 free
  // equations; 10 × 10 columns on 16 storeys: 9 600, whose sparse factor is large enough
  // to lie on memory mapped for it alone) and the plane frame (60 bays on 30 storeys:
  // 5 490 free equations). The
  // tolerance is 1e-12, or where κ of the scaled stiffness is too large for that, the
  // forward-error bound of a backward-stable Cholesky factor, a few ε·κ (each path within
  // it of the exact solution, so the two within twice that).
  struct Geval {
    const char* naam;
    Model m;
    bool ruimte;
    bool grootBlok;  // the sparse factor on a mapping of its own
  };
  Geval gevallen[] = {
      {"3D 8 x 8 kolommen, 6 lagen", bench::Raamwerk3D(7, 7, 6), true, false},
      {"3D 10 x 10 kolommen, 16 lagen", bench::Raamwerk3D(9, 9, 16), true, true},
      {"2D 60 vakken, 30 lagen", bench::Raamwerk2D(60, 30), false, false},
  };
  constexpr double eps = std::numeric_limits<double>::epsilon();
  for (Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    StilleShell shell;
    const std::unique_ptr<StijfheidsStelsel> s =
        g.ruimte ? BouwStijfheidsStelsel3D(g.m, {}, shell) : BouwStijfheidsStelsel2D(g.m, {}, shell);
    ASSERT_TRUE(s);
    const double kappa = ConditieGeschaald(*s);
    const double tolerantie = std::max(1e-12, 2 * 4 * eps * kappa);
    std::uint64_t ijlBytes = 0;
    const double verschil = VerschilBeidePaden(*s, ijlBytes);
    if (g.grootBlok) {
      EXPECT_GT(ijlBytes, 2 * kGrootBlokVanaf);
    }
    RecordProperty(std::string("kappa ") + g.naam, std::to_string(kappa));
    RecordProperty(std::string("verschil ") + g.naam, std::to_string(verschil * 1e15) + "e-15");
    EXPECT_LE(verschil, tolerantie) << "kappa " << kappa;
  }
}

}  // namespace
}  // namespace beidepaden_test
