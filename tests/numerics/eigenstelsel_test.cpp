// The sparse stiffness over the free equations and its quadratic form in extended
// precision, against the band of the same system; columns substituted side by side on
// either storage; the inertia of a shifted stiffness from the fronts of the sparse
// factor's supernodes against the band's LDLᵀ.

#include "numerics/eigenstelsel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "numerics/bandmatrix.h"
#include "numerics/ijlematrix.h"
#include "numerics/lineairstelsel.h"
#include "numerics/stelselmatrix.h"
#include "solver3d/eigenstelsel3d.h"

namespace eigenstelsel_test {
namespace {

TEST(IjleStijfheid, VormGelijkAanDeBandMetVerenEnBinnenDeAfronding) {
  // A 3 × 3 × 2 frame whose foot nodes get springs in place of some supports: xᵀ·K·x of a
  // random x from the sparse store equals the band's x·(K·x) within the two roundings.
  StilleShell shell;
  std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(bench::Raamwerk3D(2, 2, 2), {}, shell);
  ASSERT_TRUE(s);
  int veren = 0;
  for (std::size_t q = 0; q < s->randvoorwaarden.size() && veren < 12; ++q)
    if (s->randvoorwaarden[q].voorgeschreven) {
      s->randvoorwaarden[q] = Randvoorwaarde{false, 0, 1e4 * (1 + static_cast<double>(q % 5))};
      ++veren;
    }
  ASSERT_EQ(veren, 12);
  const VrijeVergelijkingen v = NummerVrij(*s);
  BandMatrix B(v.n, v.W);
  BouwStijfheid(B, *s, v, 1.0);
  IjleSymmetrischeMatrix K(*s, v);
  BouwStijfheid(K, *s, v, 1.0);

  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int proef = 0; proef < 3; ++proef) {
    std::vector<double> x(v.n);
    for (double& a : x) a = u(rng);
    const std::vector<double> Kx = B.Vermenigvuldig(x);
    double band = 0;
    for (std::size_t i = 0; i < v.n; ++i) band += x[i] * Kx[i];
    const KwadratischeVorm vorm = K.Vorm(x.data());
    EXPECT_GT(vorm.waarde, 0);
    EXPECT_GE(vorm.grootte, std::fabs(vorm.waarde));
    // The band product in double: at most (terms + 2)·2⁻⁵³ of the same magnitudes.
    const long double dubbel = static_cast<long double>(vorm.termen + 2) * 0x1p-52L * vorm.grootte;
    EXPECT_LE(std::fabs(vorm.waarde - band), vorm.Afronding() + dubbel);
    EXPECT_GT(vorm.Afronding(), 0);
    EXPECT_LT(vorm.Afronding(), 1e-12L * vorm.grootte);
  }
  // A unit vector gives the diagonal term, the spring included.
  std::vector<double> e(v.n, 0.0);
  for (std::size_t q = 0; q < s->randvoorwaarden.size(); ++q)
    if (s->randvoorwaarden[q].veer != 0 && v.vrij[q] >= 0) {
      const auto f = static_cast<std::size_t>(v.vrij[q]);
      e[f] = 1;
      EXPECT_EQ(static_cast<double>(K.Vorm(e.data()).waarde), B(f, f));
      break;
    }
}

/// `ls` of the system `s` stored sparse over all equations, assembled, with the supports
/// `rv`.
void AssembleerIjl(LineairStelsel& ls, const StijfheidsStelsel& s, std::vector<Randvoorwaarde> rv) {
  StelselOpties o;
  o.opslag = StelselOpslag::Ijl;
  o.vrijGeheugen = std::uint64_t{1} << 40;
  ASSERT_TRUE(ls.KiesOpslag(BandBreedteAlle(s), o).Klaar());
  ASSERT_TRUE(ls.Assembleer().Klaar());
  ls.Ondersteun(std::move(rv), {});
}

TEST(IjleStijfheid, BlokSubstitutieOpDradenGelijkAanKolomVoorKolom) {
  // Five columns through the factor on three threads (the sparse factor gives each its
  // own workspace; the band is read side by side): to the bit what one column at a time
  // gives, on both storages of a 4 × 4 × 3 frame.
  StilleShell shell;
  const std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(bench::Raamwerk3D(3, 3, 3), {}, shell);
  ASSERT_TRUE(s);
  LineairStelsel ls(s->vrijheden, s->positie, s->Elementen());
  ASSERT_NO_FATAL_FAILURE(AssembleerIjl(ls, *s, s->randvoorwaarden));
  ASSERT_TRUE(ls.Factoriseer().Klaar());
  ASSERT_NE(dynamic_cast<const IjleMatrix*>(ls.Matrix()), nullptr);
  const VrijeVergelijkingen v = NummerVrij(*s);
  BandMatrix band(v.n, v.W);
  BouwStijfheid(band, *s, v, 1.0);
  ASSERT_TRUE(band.Factoriseer());
  for (const StelselMatrix* K : {ls.Matrix(), static_cast<const StelselMatrix*>(&band)}) {
    const std::size_t n = K->n();
    std::vector<double> b(5 * n);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::cos(0.11 * static_cast<double>(i));
    for (bool voorwaarts : {true, false}) {
      SCOPED_TRACE(std::to_string(n) + (voorwaarts ? " voorwaarts" : " terug"));
      std::vector<double> een = b, blok = b;
      for (std::size_t k = 0; k < 5; ++k)
        voorwaarts ? K->SubstitueerVoorwaarts(een.data() + k * n) : K->SubstitueerTerug(een.data() + k * n);
      voorwaarts ? K->SubstitueerVoorwaartsBlok(blok.data(), 5, 3) : K->SubstitueerTerugBlok(blok.data(), 5, 3);
      EXPECT_EQ(blok, een);
      EXPECT_NE(blok, b);
    }
  }
}

TEST(IjleStijfheid, BlokSubstitutieLostHetStelselOp) {
  // Forward and back through the sparse factor, one to six columns at once (four
  // together, two, one, and groups of them): the solution of K·x = b as CHOLMOD's own
  // solve gives it, to rounding, on an 8 × 8 × 4 frame (supernodes of several hundred
  // columns as well as single nodes).
  StilleShell shell;
  const std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(bench::Raamwerk3D(7, 7, 4), {}, shell);
  ASSERT_TRUE(s);
  LineairStelsel ls(s->vrijheden, s->positie, s->Elementen());
  ASSERT_NO_FATAL_FAILURE(AssembleerIjl(ls, *s, s->randvoorwaarden));
  ASSERT_TRUE(ls.Factoriseer().Klaar());
  const StelselMatrix& K = *ls.Matrix();
  const std::size_t n = K.n();
  for (std::size_t kolommen = 1; kolommen <= 6; ++kolommen) {
    SCOPED_TRACE(kolommen);
    std::vector<double> b(kolommen * n);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::sin(0.7 * static_cast<double>(i)) + 0.1;
    std::vector<double> x = b;
    K.SubstitueerVoorwaartsBlok(x.data(), kolommen, 2);
    K.SubstitueerTerugBlok(x.data(), kolommen, 2);
    for (std::size_t k = 0; k < kolommen; ++k) {
      std::vector<double> y(b.begin() + static_cast<std::ptrdiff_t>(k * n), b.begin() + static_cast<std::ptrdiff_t>((k + 1) * n));
      K.Substitueer(y);
      double verschil = 0, grootte = 0;
      for (std::size_t i = 0; i < n; ++i) {
        verschil = std::max(verschil, std::fabs(x[k * n + i] - y[i]));
        grootte = std::max(grootte, std::fabs(y[i]));
      }
      EXPECT_LT(verschil, 1e-10 * grootte);
    }
  }
}

TEST(IjleStijfheid, NegatieveSpillenGelijkAanDeBand) {
  // K − σ·diag(K) of an 8 × 8 × 4 frame over all equations (the foot held; its top
  // separators are supernodes of several hundred columns): for shifts from
  // below the lowest to among the highest eigenvalues of D⁻¹·K the fronts of the sparse
  // analysis count as many negative pivots as the band's LDLᵀ (the inertia does not depend
  // on the order of elimination).
  StilleShell shell;
  const std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(bench::Raamwerk3D(7, 7, 4), {}, shell);
  ASSERT_TRUE(s);
  std::vector<Randvoorwaarde> rv = s->randvoorwaarden;
  for (Randvoorwaarde& r : rv)
    if (r.voorgeschreven) r.waarde = 0;
  LineairStelsel ls(s->vrijheden, s->positie, s->Elementen());
  ASSERT_NO_FATAL_FAILURE(AssembleerIjl(ls, *s, rv));
  const auto* K = dynamic_cast<const IjleMatrix*>(ls.Matrix());
  ASSERT_NE(K, nullptr);
  const std::vector<double> waarden = K->Waarden();  // the factorisation frees them
  const std::size_t n = K->n(), W = BandBreedteAlle(*s);
  ASSERT_EQ(waarden.size(), K->Plaats(n - 1, n - 1) + std::size_t{1});
  BandMatrix K0(n, W);
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = r; c < std::min(n, r + W); ++c) K0(r, c) = K->Term(r, c);
  ASSERT_TRUE(ls.Factoriseer().Klaar());

  std::size_t vorige = 0, hoogste = 0;
  for (double sigma : {0.0, 1e-5, 1e-4, 1e-3, 3e-3, 1e-2, 3e-2, 0.1, 0.3, 0.7}) {
    SCOPED_TRACE(sigma);
    std::vector<double> w = waarden;
    BandMatrix B = K0;
    for (std::size_t r = 0; r < n; ++r) {
      const double d = sigma * K0(r, r);
      w[static_cast<std::size_t>(K->Plaats(r, r))] -= d;
      B(r, r) -= d;
    }
    const std::optional<std::size_t> band = B.FactoriseerLDL(1e-12);
    const std::optional<std::size_t> ijl = K->NegatieveSpillen(w, 1e-12, nullptr);
    ASSERT_TRUE(band && ijl);
    EXPECT_EQ(*ijl, *band);
    EXPECT_GE(*ijl, vorige);
    vorige = *ijl;
    hoogste = std::max(hoogste, *ijl);
  }
  EXPECT_GT(hoogste, 10u);  // the shifts reached well into the spectrum
  EXPECT_LT(hoogste, n);
  // A zero pivot is refused as the band refuses it: an empty matrix row.
  std::vector<double> nul = waarden;
  nul[static_cast<std::size_t>(K->Plaats(0, 0))] = 0;
  for (std::size_t c = 1; c < n; ++c)
    if (K->Plaats(0, c) >= 0) nul[static_cast<std::size_t>(K->Plaats(0, c))] = 0;
  EXPECT_THROW(K->NegatieveSpillen(nul, 1e-12, nullptr), InstabielStelsel);
}

}  // namespace
}  // namespace eigenstelsel_test
