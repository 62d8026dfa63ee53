// The factor on several threads by the subtrees of its supernodes: against CHOLMOD's own
// factor of the same matrix and order (the forward half of a substitution, which reads
// every term of L, and the solution), for one to five threads; a matrix that is not
// positive definite reported at CHOLMOD's equation; under an address-space limit, the same
// result on the threads that fit or std::bad_alloc, in a child of its own; and the division
// of a tree over the threads against trees worked out by hand.

#include "numerics/boomfactor.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "numerics/blas.h"
#include "numerics/cholmodfactor.h"
#include "numerics/nesteddissectie.h"
#include "numerics/stelselmatrix.h"

namespace boomfactor_test {
namespace {

/// A grid of a × b × c nodes with D equations a node, every node coupled to its six
/// neighbours by random symmetric blocks; the diagonal blocks dominate (positive definite)
/// unless `verschuiving` takes a multiple of the identity off them.
struct Rooster {
  IjlPatroon p;
  std::vector<double> x;
  std::vector<std::size_t> volgorde;
};

Rooster MaakRooster(std::size_t a, std::size_t b, std::size_t c, std::size_t D, unsigned zaad,
                    double verschuiving = 0) {
  std::mt19937 rng(zaad);
  std::uniform_real_distribution<double> u(-1, 1);
  const std::size_t knopen = a * b * c, n = knopen * D;
  const auto Knoop = [&](std::size_t i, std::size_t j, std::size_t k) { return (k * b + j) * a + i; };
  std::vector<std::vector<std::size_t>> buren(knopen);
  for (std::size_t k = 0; k < c; ++k)
    for (std::size_t j = 0; j < b; ++j)
      for (std::size_t i = 0; i < a; ++i) {
        const std::size_t v = Knoop(i, j, k);
        if (i + 1 < a) buren[v].push_back(Knoop(i + 1, j, k)), buren[Knoop(i + 1, j, k)].push_back(v);
        if (j + 1 < b) buren[v].push_back(Knoop(i, j + 1, k)), buren[Knoop(i, j + 1, k)].push_back(v);
        if (k + 1 < c) buren[v].push_back(Knoop(i, j, k + 1)), buren[Knoop(i, j, k + 1)].push_back(v);
      }
  Rooster r;
  // The upper triangle by columns: column (v, d) holds the rows of the nodes before v
  // coupled to it, then its own block down to d.
  r.p.begin.push_back(0);
  for (std::size_t v = 0; v < knopen; ++v) {
    std::vector<std::size_t> voor;
    for (std::size_t w : buren[v])
      if (w < v) voor.push_back(w);
    std::sort(voor.begin(), voor.end());
    for (std::size_t d = 0; d < D; ++d) {
      for (std::size_t w : voor)
        for (std::size_t e = 0; e < D; ++e) {
          r.p.rijen.push_back(static_cast<std::int64_t>(w * D + e));
          r.x.push_back(u(rng));
        }
      for (std::size_t e = 0; e <= d; ++e) {
        r.p.rijen.push_back(static_cast<std::int64_t>(v * D + e));
        r.x.push_back(e == d ? 6.0 * static_cast<double>(D) + 1 + u(rng) - verschuiving : u(rng) * 0.5);
      }
      r.p.begin.push_back(static_cast<std::int64_t>(r.p.rijen.size()));
    }
  }
  // The nodes in nested dissection, each node's equations together.
  for (std::size_t v : NestedDissectie(buren))
    for (std::size_t d = 0; d < D; ++d) r.volgorde.push_back(v * D + d);
  EXPECT_EQ(r.volgorde.size(), n);
  return r;
}

/// A · y for the symmetric matrix of the pattern.
std::vector<double> Maal(const Rooster& r, const std::vector<double>& y) {
  std::vector<double> z(y.size(), 0.0);
  for (std::size_t j = 0; j < r.p.n(); ++j)
    for (auto t = r.p.begin[j]; t < r.p.begin[j + 1]; ++t) {
      const auto i = static_cast<std::size_t>(r.p.rijen[static_cast<std::size_t>(t)]);
      z[i] += r.x[static_cast<std::size_t>(t)] * y[j];
      if (i != j) z[j] += r.x[static_cast<std::size_t>(t)] * y[i];
    }
  return z;
}

double GrootsteVerschil(const std::vector<double>& a, const std::vector<double>& b) {
  double d = 0, g = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i])), g = std::max(g, std::fabs(b[i]));
  return d / g;
}

TEST(BoomFactor, IsCholmodsFactorOpElkAantalDraden) {
  // 16 × 15 × 14 nodes of three equations (10 080): a tree of supernodes some levels deep,
  // fronts of some hundreds of rows, where the BLAS would take threads of its own.
  const Rooster r = MaakRooster(16, 15, 14, 3, 7);
  const std::size_t n = r.p.n();
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<double> b(n);
  for (double& v : b) v = u(rng);

  CholmodFactor referentie(r.p, r.volgorde);
  referentie.ZetWijze(FactorWijze::Cholmod);
  referentie.Factoriseer(r.x.data(), 1e-12, 1);
  std::vector<double> halfRef = b, xRef = b;
  referentie.LosDeel(halfRef.data(), 1, true);
  referentie.Los(xRef);

  for (unsigned draden : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(draden);
    CholmodFactor f(r.p, r.volgorde);
    f.ZetWijze(FactorWijze::Boom);
    // Twice: the second factorisation writes over the numbers of the first.
    for (int keer = 0; keer < 2; ++keer) {
      f.Factoriseer(r.x.data(), 1e-12, draden);
      std::vector<double> half = b, x = b;
      f.LosDeel(half.data(), 1, true);
      f.Los(x);
      EXPECT_LT(GrootsteVerschil(half, halfRef), 1e-12);
      EXPECT_LT(GrootsteVerschil(x, xRef), 1e-11);
      EXPECT_LT(GrootsteVerschil(Maal(r, x), b), 1e-12);
    }
    // The numbers given back and formed again.
    f.GeefGetallenVrij();
    f.Factoriseer(r.x.data(), 1e-12, draden);
    std::vector<double> x = b;
    f.Los(x);
    EXPECT_LT(GrootsteVerschil(x, xRef), 1e-11);
  }
}

TEST(BoomFactor, NietPositiefDefinietAlsCholmodGemeld) {
  // The diagonal taken down until the matrix has negative eigenvalues: both ways report
  // the same equation (the first in elimination order whose pivot fails).
  const Rooster r = MaakRooster(9, 8, 7, 3, 11, 22.0);
  std::size_t cholmod = 0, boom = 1;
  {
    CholmodFactor f(r.p, r.volgorde);
    f.ZetWijze(FactorWijze::Cholmod);
    try {
      f.Factoriseer(r.x.data(), 1e-12, 1);
      FAIL() << "positive definite";
    } catch (const InstabielStelsel& e) {
      cholmod = e.vergelijking();
    }
  }
  CholmodFactor f(r.p, r.volgorde);
  f.ZetWijze(FactorWijze::Boom);
  try {
    f.Factoriseer(r.x.data(), 1e-12, 4);
    FAIL() << "positive definite";
  } catch (const InstabielStelsel& e) {
    boom = e.vergelijking();
    EXPECT_EQ(e.code(), "3");
  }
  EXPECT_EQ(boom, cholmod);
}

/// The address space the process takes now [bytes].
std::uint64_t AdresruimteNu() {
  std::uint64_t paginas = 0;
  std::ifstream("/proc/self/statm") >> paginas;
  return paginas * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// How a factorisation under an address-space limit ended, as the child's exit status.
constexpr int kGelijk = 0, kGeheugen = 2, kAnders = 3, kFout = 4;

/// In a child of its own: the factor of `r` on four threads by the subtrees, under a limit
/// of `ruimte` bytes above the address space taken once its analysis is made; ends the
/// process with the outcome. On a thread of its own, as a calculation factorises (a thread
/// that has not called the BLAS before takes a buffer of its own).
[[noreturn]] void FactorOnderGrens(const Rooster& r, std::uint64_t ruimte, const std::vector<double>& b,
                                   const std::vector<double>& xRef) {
  alarm(60);  // a factorisation that does not return ends here, and the test fails
  int uitkomst = kFout;
  std::thread([&] {
    try {
      CholmodFactor f(r.p, r.volgorde);
      f.ZetWijze(FactorWijze::Boom);
      const rlimit grens{AdresruimteNu() + ruimte, RLIM_INFINITY};
      if (setrlimit(RLIMIT_AS, &grens) != 0) return;
      f.Factoriseer(r.x.data(), 1e-12, 4);
      std::vector<double> x = b;
      f.Los(x);
      uitkomst = GrootsteVerschil(x, xRef) < 1e-11 ? kGelijk : kAnders;
    } catch (const std::bad_alloc&) {
      uitkomst = kGeheugen;
    } catch (...) {
      uitkomst = kFout;
    }
  }).join();
  std::_Exit(uitkomst);
}

TEST(BoomFactor, OnderEenAdresruimtegrensGelijkOfGeheugenTekort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer does not run under an address-space limit";
#else
  // A program under `ulimit -v` whose factor is asked on four threads: every thread
  // takes a stack, a heap arena and a BLAS buffer of 128 MiB besides the factor's memory.
  // Where those do not fit, one thread (the result CHOLMOD's), and where not even one
  // thread's buffer fits beside the factorisation, std::bad_alloc; never threads that
  // cannot be had (OpenMP ended the process, the BLAS retried its buffers for ever).
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a child started afresh, without threads
  const Rooster r = MaakRooster(16, 15, 14, 3, 7);
  std::vector<double> b(r.p.n());
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::cos(static_cast<double>(i));
  std::vector<double> xRef = b;
  std::uint64_t bytes = 0;
  {
    CholmodFactor referentie(r.p, r.volgorde);
    referentie.ZetWijze(FactorWijze::Cholmod);
    referentie.Factoriseer(r.x.data(), 1e-12, 1);
    referentie.Los(xRef);
    bytes = referentie.Bytes();
  }
  constexpr std::uint64_t MB = std::uint64_t{1} << 20;
  struct Geval {
    const char* naam;
    std::uint64_t ruimte;
    int uitkomst;
  };
  const Geval gevallen[] = {
      {"ruim: vier draden", 8192 * MB, kGelijk},
      {"een draad past, vier niet", bytes + kBlasBufferBytes + 64 * MB, kGelijk},
      {"niet een draad", bytes / 4, kGeheugen},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EXIT(FactorOnderGrens(r, g.ruimte, b, xRef), testing::ExitedWithCode(g.uitkomst), "");
  }
#endif
}

/// A dense symmetric n × n matrix as a pattern: terms in [−1, 1], the diagonal
/// `diagonaal` (positive definite from about 2·√n on), in its own order.
Rooster Dicht(std::size_t n, double diagonaal, unsigned zaad) {
  std::mt19937 rng(zaad);
  std::uniform_real_distribution<double> u(-1, 1);
  Rooster r;
  r.p.begin.push_back(0);
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t i = 0; i <= j; ++i) {
      r.p.rijen.push_back(static_cast<std::int64_t>(i));
      r.x.push_back(i == j ? diagonaal : u(rng));
    }
    r.p.begin.push_back(static_cast<std::int64_t>(r.p.rijen.size()));
  }
  for (std::size_t k = 0; k < n; ++k) r.volgorde.push_back(k);
  return r;
}

TEST(BoomFactor, GrootDichtBlokInStappen) {
  // One supernode of 1 100 columns: its Cholesky factor kStap columns at a time, the rows
  // below and the columns after each step shared out over the threads; first positive
  // definite (against CHOLMOD's factor), then with negative eigenvalues (the same
  // equation reported).
  for (const double diagonaal : {80.0, 30.0}) {
    SCOPED_TRACE(diagonaal);
    const Rooster r = Dicht(1100, diagonaal, 5);
    CholmodFactor referentie(r.p, r.volgorde), f(r.p, r.volgorde);
    referentie.ZetWijze(FactorWijze::Cholmod);
    f.ZetWijze(FactorWijze::Boom);
    std::optional<std::size_t> fout[2];
    try {
      referentie.Factoriseer(r.x.data(), 1e-12, 1);
    } catch (const InstabielStelsel& e) {
      fout[0] = e.vergelijking();
    }
    try {
      f.Factoriseer(r.x.data(), 1e-12, 3);
    } catch (const InstabielStelsel& e) {
      fout[1] = e.vergelijking();
    }
    EXPECT_EQ(fout[0], fout[1]);
    EXPECT_EQ(fout[0].has_value(), diagonaal < 50);
    if (fout[0] || fout[1]) continue;
    std::vector<double> b(r.p.n()), half, halfRef;
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::sin(static_cast<double>(i));
    half = halfRef = b;
    referentie.LosDeel(halfRef.data(), 1, true);
    f.LosDeel(half.data(), 1, true);
    EXPECT_LT(GrootsteVerschil(half, halfRef), 1e-12);
  }
}

/// Every supernode once, in a subtree of one thread or above them; every supernode above
/// has its parent above too; the walk puts children before their parent.
void ControleerVerdeling(const BoomVerdeling& v, const std::vector<std::size_t>& ouder) {
  const std::size_t n = ouder.size();
  std::vector<int> keer(n, 0);
  std::set<std::size_t> boven(v.boven.begin(), v.boven.end());
  for (const auto& wortels : v.wortels)
    for (std::size_t r : wortels) {
      EXPECT_FALSE(boven.count(r));
      EXPECT_TRUE(ouder[r] == r || boven.count(ouder[r])) << r;
      const std::size_t b = v.plaats[r], a = b + 1 - v.grootte[r];
      for (std::size_t i = a; i <= b; ++i) ++keer[v.walk[i]];
    }
  for (std::size_t s : v.boven) {
    ++keer[s];
    EXPECT_TRUE(ouder[s] == s || boven.count(ouder[s])) << s;
  }
  for (std::size_t s = 0; s < n; ++s) EXPECT_EQ(keer[s], 1) << s;
  for (std::size_t s = 0; s < n; ++s) EXPECT_LT(v.plaats[s], v.plaats[ouder[s]] + (ouder[s] == s ? 1 : 0));
  for (std::size_t k = 1; k < v.boven.size(); ++k) EXPECT_LT(v.plaats[v.boven[k - 1]], v.plaats[v.boven[k]]);
}

TEST(BoomVerdeling, DeelbomenOverDeDraden) {
  // 0 1 2 3 → 4 → 10 ← 9 ← 5 6 7 8 (a root 10 with two children 4 and 9, each with four
  // leaves), every supernode's work 10⁷.
  const std::vector<std::size_t> ouder = {4, 4, 4, 4, 10, 9, 9, 9, 9, 10, 10};
  const std::vector<double> werk(11, 1e7);
  const std::vector<std::size_t> rest = {4, 4, 4, 4, 9, 4, 4, 4, 4, 9, 0};
  {
    // One thread: every root's subtree on it, nothing above.
    const BoomVerdeling v = VerdeelBoom(ouder, werk, rest, 1);
    ControleerVerdeling(v, ouder);
    EXPECT_TRUE(v.boven.empty());
    ASSERT_EQ(v.wortels.size(), 1u);
    EXPECT_EQ(v.wortels[0], std::vector<std::size_t>{10});
  }
  {
    // Two threads: the root above, its subtrees of five and four on one thread each.
    const BoomVerdeling v = VerdeelBoom(ouder, werk, rest, 2);
    ControleerVerdeling(v, ouder);
    EXPECT_EQ(v.boven, std::vector<std::size_t>{10});
    ASSERT_EQ(v.wortels.size(), 2u);
    EXPECT_EQ(std::set<std::size_t>({v.wortels[0].at(0), v.wortels[1].at(0)}), (std::set<std::size_t>{4, 9}));
    // Both subtrees' roots' blocks (9 + 9), and beside them each thread's four leaves.
    EXPECT_EQ(v.piekTermen, 18u + 16u + 16u);
  }
  {
    // Eight threads: 10, 4 and 9 above, the eight leaves one a thread.
    const BoomVerdeling v = VerdeelBoom(ouder, werk, rest, 8);
    ControleerVerdeling(v, ouder);
    EXPECT_EQ(std::set<std::size_t>(v.boven.begin(), v.boven.end()), (std::set<std::size_t>{4, 9, 10}));
    for (const auto& w : v.wortels) EXPECT_EQ(w.size(), 1u);
  }
  {
    // A subtree worth less than starting its thread is not taken apart.
    const BoomVerdeling v = VerdeelBoom(ouder, std::vector<double>(11, 1e3), rest, 4);
    ControleerVerdeling(v, ouder);
    EXPECT_TRUE(v.boven.empty());
  }
}

TEST(BoomVerdeling, EenKetenGaatNaarBoven) {
  // A chain 0 → 1 → 2 → 3 has one subtree at every level: it cannot share out, and all
  // but its leaf go above (where the BLAS takes the threads).
  const std::vector<std::size_t> ouder = {1, 2, 3, 3};
  const BoomVerdeling v = VerdeelBoom(ouder, std::vector<double>(4, 1e8), {1, 1, 1, 0}, 3);
  ControleerVerdeling(v, ouder);
  EXPECT_EQ(v.boven, (std::vector<std::size_t>{1, 2, 3}));

  // A comb: a chain of 10 000 supernodes, each with a leaf of its own (leaf 2k and chain
  // node 2k + 1, whose parent is 2k + 3). Taken apart from its root down until the leaves
  // and the chain's rest share out over four threads.
  const std::size_t N = 10000;
  std::vector<std::size_t> kam(2 * N);
  for (std::size_t k = 0; k < N; ++k) {
    kam[2 * k] = 2 * k + 1;
    kam[2 * k + 1] = k + 1 < N ? 2 * k + 3 : 2 * k + 1;
  }
  const BoomVerdeling w = VerdeelBoom(kam, std::vector<double>(2 * N, 1e6), std::vector<std::size_t>(2 * N, 1), 4);
  ControleerVerdeling(w, kam);
  EXPECT_FALSE(w.boven.empty());
}

}  // namespace
}  // namespace boomfactor_test
