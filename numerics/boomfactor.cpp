#include "numerics/boomfactor.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

#include "numerics/blas.h"
#include "numerics/fronten.h"
#include "numerics/grootgeheugen.h"
#include "numerics/machine.h"

namespace {

/// A thread's share of the work above the mean at which the subtrees are shared out well
/// enough: every further root taken above puts its work where the threads share only the
/// BLAS.
constexpr double kUitbalans = 1.10;

/// Operations of a subtree below which it is not taken apart (its threads would gain less
/// than starting them costs).
constexpr double kKleinsteDeelboom = 2e6;

/// The most a thread takes when `werk` (largest first) is shared out over `draden`
/// threads, each to the thread with the least so far.
/// `deel`, where given, receives the thread of each.
double GrootsteDeel(const std::vector<double>& werk, unsigned draden, std::vector<std::size_t>* deel = nullptr) {
  std::vector<double> last(std::max(draden, 1u), 0.0);
  for (std::size_t k = 0; k < werk.size(); ++k) {
    const auto t = static_cast<std::size_t>(std::min_element(last.begin(), last.end()) - last.begin());
    last[t] += werk[k];
    if (deel) (*deel)[k] = t;
  }
  return *std::max_element(last.begin(), last.end());
}

/// An update block of `termen` terms, not zeroed: the product of the rows below a front's
/// columns writes it before anything reads it (a large block fresh from the system that
/// was read first took its pages zeroed twice, by the system at the read and again at the
/// write: an eighth of the factorisation of a frame of 106 k equations). Large ones on
/// huge pages of their own.
GetallenBlok NeemBlok(std::size_t termen) {
  if (termen * sizeof(double) >= kGrootBlokVanaf) return NeemGetallen(termen);
  void* p = std::malloc(termen * sizeof(double));
  if (!p) throw std::bad_alloc();
  return GetallenBlok(static_cast<double*>(p), {0});
}

/// Columns a step of the Cholesky factor of a large pivot block takes.
constexpr std::size_t kStap = 256;
/// Operations of a dense product below which it runs on this thread alone.
constexpr double kDeelVanaf = 2e7;

// The dense steps of a front on several threads: each thread takes a part of its own with
// the BLAS on one thread (OpenBLAS's own threads ran the fronts above the subtrees at 1.6–2.1
// times one thread's rate on four processors; a product shared out so runs at 3.5–3.9).

/// B = B·L⁻ᵀ for the r rows of B (r × p, leading dimension ldb), L p × p lower triangular
/// (ldl); the rows in parts side by side.
void RijenNaDriehoek(std::size_t r, std::size_t p, const double* L, std::size_t ldl, double* B, std::size_t ldb,
                     unsigned delen) {
  const int ip = static_cast<int>(p), il = static_cast<int>(ldl), ib = static_cast<int>(ldb);
  if (r == 0 || p == 0) return;
  if (delen <= 1 || static_cast<double>(r) * static_cast<double>(p * p) < kDeelVanaf)
    return DriehoekRechts(static_cast<int>(r), ip, L, il, B, ib);
  OpDraden(delen, [&](unsigned k, unsigned T) {
    const EenBlasDraad eenDraad;
    const std::size_t r0 = r * k / T, r1 = r * (k + 1) / T;
    if (r1 > r0) DriehoekRechts(static_cast<int>(r1 - r0), ip, L, il, B + r0, ib);
  });
}

/// The lower triangle of C (n × n, ldc) = β·C − A·Aᵀ, A n × k (lda): the columns of C in
/// parts of about equal work side by side, each part's diagonal block by one symmetric
/// product and the rows below it by one general product.
void MinProductMetZichzelf(std::size_t n, std::size_t k, const double* A, std::size_t lda, double beta, double* C,
                           std::size_t ldc, unsigned delen) {
  const int ik = static_cast<int>(k), ia = static_cast<int>(lda), ic = static_cast<int>(ldc);
  if (n == 0) return;
  const auto Deel = [&](std::size_t c0, std::size_t c1) {
    const int b = static_cast<int>(c1 - c0), onder = static_cast<int>(n - c1);
    if (b == 0) return;
    MinSymmetrischProduct(b, ik, A + c0, ia, beta, C + c0 * ldc + c0, ic);
    if (onder > 0) MatrixProduct(false, true, onder, b, ik, -1.0, A + c1, ia, A + c0, ia, beta, C + c0 * ldc + c1, ic);
  };
  if (delen <= 1 || static_cast<double>(n * n) * static_cast<double>(k) < kDeelVanaf) return Deel(0, n);
  OverDriehoekKolommen(n, delen, [&](std::size_t c0, std::size_t c1) {
    const EenBlasDraad eenDraad;
    Deel(c0, c1);
  });
}

/// The Cholesky factor of the p × p block L (ld, lower triangle) in place: kStap columns
/// at a time, the rows below them and the columns after them in parts side by side.
/// Returns 0, or the column (from 1) whose pivot is not positive.
int CholeskyInDelen(std::size_t p, double* L, std::size_t ld, unsigned delen) {
  const int il = static_cast<int>(ld);
  if (delen <= 1 || p < 2 * kStap) return Cholesky(static_cast<int>(p), L, il);
  for (std::size_t k0 = 0; k0 < p; k0 += kStap) {
    const std::size_t b = std::min(kStap, p - k0), k1 = k0 + b;
    double* D = L + k0 * ld + k0;
    if (const int info = Cholesky(static_cast<int>(b), D, il); info != 0) return static_cast<int>(k0) + info;
    RijenNaDriehoek(p - k1, b, D, ld, D + b, ld, delen);
    MinProductMetZichzelf(p - k1, b, D + b, ld, 1.0, L + k1 * ld + k1, ld, delen);
  }
  return 0;
}

}  // namespace

std::vector<std::size_t> SupernodeOuders(const SupernodeIndeling& f) {
  std::vector<std::size_t> vanKolom(f.n), ouder(f.nsuper);
  for (std::size_t s = 0; s < f.nsuper; ++s)
    for (auto k = f.super[s]; k < f.super[s + 1]; ++k) vanKolom[static_cast<std::size_t>(k)] = s;
  for (std::size_t s = 0; s < f.nsuper; ++s) {
    ouder[s] = s;
    if (f.Rijen(s) == f.Kolommen(s)) continue;
    ouder[s] = vanKolom[static_cast<std::size_t>(f.rijen[f.pi[s] + static_cast<std::int64_t>(f.Kolommen(s))])];
    if (ouder[s] <= s) throw std::logic_error("sparse factor: supernodes out of order");
  }
  return ouder;
}

OnderDriehoek PermuteerOnder(const IjlPatroon& p, const double* waarden, const std::int64_t* perm) {
  const std::size_t n = p.n();
  std::vector<std::size_t> pinv(n);
  for (std::size_t k = 0; k < n; ++k) pinv[static_cast<std::size_t>(perm[k])] = k;
  OnderDriehoek A;
  A.begin.assign(n + 1, 0);
  for (std::size_t j = 0; j < n; ++j)
    for (auto t = p.begin[j]; t < p.begin[j + 1]; ++t)
      ++A.begin[std::min(pinv[j], pinv[static_cast<std::size_t>(p.rijen[static_cast<std::size_t>(t)])]) + 1];
  for (std::size_t k = 0; k < n; ++k) A.begin[k + 1] += A.begin[k];
  A.rij.resize(A.begin[n]);
  A.waarde.resize(A.begin[n]);
  A.diagonaal.assign(n, 0.0);
  std::vector<std::size_t> vul(A.begin.begin(), A.begin.end() - 1);
  for (std::size_t j = 0; j < n; ++j)
    for (auto t = p.begin[j]; t < p.begin[j + 1]; ++t) {
      const std::size_t a = pinv[j], b = pinv[static_cast<std::size_t>(p.rijen[static_cast<std::size_t>(t)])];
      const std::size_t k = vul[std::min(a, b)]++;
      A.rij[k] = std::max(a, b);
      A.waarde[k] = waarden[t];
      if (a == b) A.diagonaal[a] = waarden[t];
    }
  return A;
}

void FrontWerk(const SupernodeIndeling& f, std::vector<double>& werk, std::vector<std::size_t>& rest) {
  werk.assign(f.nsuper, 0.0);
  rest.assign(f.nsuper, 0);
  for (std::size_t s = 0; s < f.nsuper; ++s) {
    const double p = static_cast<double>(f.Kolommen(s)), m = static_cast<double>(f.Rijen(s)), mu = m - p;
    // The Cholesky factor of the columns, the rows below them, the update block, and the
    // terms written and added in (each about as dear as an operation of the products).
    werk[s] = p * p * p / 3 + mu * p * p + mu * mu * p + m * p + mu * mu;
    const std::size_t u = f.Rijen(s) - f.Kolommen(s);
    rest[s] = u * u;
  }
}

BoomVerdeling VerdeelBoom(const std::vector<std::size_t>& ouder, const std::vector<double>& werk,
                          const std::vector<std::size_t>& rest, unsigned draden) {
  const std::size_t n = ouder.size();
  const unsigned T = std::max(draden, 1u);
  if (werk.size() != n || rest.size() != n) throw std::logic_error("tree division: sizes differ");
  BoomVerdeling v;
  v.ouder = ouder;
  v.walk = KiesFrontVolgorde(ouder, rest).volgorde;
  v.plaats.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) v.plaats[v.walk[i]] = i;
  // The size and the work of every subtree (children before their parent).
  v.grootte.assign(n, 1);
  std::vector<double> boom(werk);
  for (std::size_t s = 0; s < n; ++s)
    if (ouder[s] != s) {
      v.grootte[ouder[s]] += v.grootte[s];
      boom[ouder[s]] += boom[s];
    }
  const SupernodeKinderen kinderen(ouder);

  // Subtrees taken apart from the largest down until they share out well: the largest
  // from a heap, the sharing out tried only where the largest leaves it a chance (a thread
  // takes at least the largest), so that a long chain of supernodes costs a step each.
  const auto Groter = [&](std::size_t a, std::size_t b) { return boom[a] > boom[b] || (boom[a] == boom[b] && a < b); };
  std::vector<std::size_t> deelbomen;
  for (std::size_t s = 0; s < n; ++s)
    if (ouder[s] == s) deelbomen.push_back(s);
  const auto Kleiner = [&](std::size_t a, std::size_t b) { return Groter(b, a); };
  std::make_heap(deelbomen.begin(), deelbomen.end(), Kleiner);
  double som = 0;
  for (std::size_t s : deelbomen) som += boom[s];
  for (std::size_t ronde = 0; T > 1 && !deelbomen.empty() && ronde < n; ++ronde) {
    const std::size_t grootste = deelbomen.front();
    const double gemiddeld = som / T;
    if (boom[grootste] <= gemiddeld * (kUitbalans - 1)) break;
    if (boom[grootste] <= gemiddeld * kUitbalans) {
      std::vector<double> w;
      w.reserve(deelbomen.size());
      for (std::size_t r : deelbomen) w.push_back(boom[r]);
      std::sort(w.begin(), w.end(), std::greater<>());
      if (GrootsteDeel(w, T) <= gemiddeld * kUitbalans) break;
    }
    if (kinderen.begin[grootste] == kinderen.begin[grootste + 1] || boom[grootste] < kKleinsteDeelboom) break;
    std::pop_heap(deelbomen.begin(), deelbomen.end(), Kleiner);
    deelbomen.pop_back();
    som -= boom[grootste];
    v.boven.push_back(grootste);
    for (std::size_t k = kinderen.begin[grootste]; k < kinderen.begin[grootste + 1]; ++k) {
      deelbomen.push_back(kinderen.kind[k]);
      std::push_heap(deelbomen.begin(), deelbomen.end(), Kleiner);
      som += boom[kinderen.kind[k]];
    }
  }
  std::sort(deelbomen.begin(), deelbomen.end(), Groter);
  std::vector<double> w(deelbomen.size());
  for (std::size_t k = 0; k < deelbomen.size(); ++k) w[k] = boom[deelbomen[k]];
  std::vector<std::size_t> draad(deelbomen.size(), 0);
  GrootsteDeel(w, T, &draad);
  v.wortels.assign(T, {});
  for (std::size_t k = 0; k < deelbomen.size(); ++k) v.wortels[draad[k]].push_back(deelbomen[k]);
  std::sort(v.boven.begin(), v.boven.end(), [&](std::size_t a, std::size_t b) { return v.plaats[a] < v.plaats[b]; });

  // The update blocks alive at once: a front's own block beside its children's until they
  // are added in. Under the threads, the blocks of every subtree's root (done, or to come)
  // and what each thread's highest stack inside one of its subtrees holds beside that
  // subtree's own block; then the supernodes above in turn.
  std::vector<std::uint64_t> stapel(n + 1, 0), piek(n, 0);  // stapel[i]: before step i
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t s = v.walk[i];
    std::uint64_t na = stapel[i] + rest[s];
    piek[i] = na;
    for (std::size_t k = kinderen.begin[s]; k < kinderen.begin[s + 1]; ++k) na -= rest[kinderen.kind[k]];
    stapel[i + 1] = na;
  }
  std::uint64_t wachtend = 0, onder = 0;
  for (const auto& wortels : v.wortels) {
    std::uint64_t hoogste = 0;
    for (std::size_t r : wortels) {
      wachtend += rest[r];
      const std::size_t b = v.plaats[r], a = b + 1 - v.grootte[r];
      std::uint64_t hier = 0;  // at least the root's own block (its last step)
      for (std::size_t i = a; i <= b; ++i) hier = std::max(hier, piek[i] - stapel[a]);
      hoogste = std::max(hoogste, hier - rest[r]);
    }
    onder += hoogste;
  }
  v.piekTermen = wachtend + onder;
  std::uint64_t bezet = wachtend;
  for (std::size_t s : v.boven) {
    v.piekTermen = std::max<std::uint64_t>(v.piekTermen, bezet + rest[s]);
    bezet += rest[s];
    for (std::size_t k = kinderen.begin[s]; k < kinderen.begin[s + 1]; ++k) bezet -= rest[kinderen.kind[k]];
  }
  return v;
}

bool FactoriseerInBoom(const SupernodeIndeling& f, const OnderDriehoek& A, const BoomVerdeling& v, double* x,
                       unsigned draden) {
  const std::size_t nsuper = f.nsuper;
  if (v.walk.size() != nsuper || A.begin.size() != f.n + 1) throw std::logic_error("sparse factor: tree of another");
  const SupernodeKinderen kinderen(v.ouder);
  std::vector<GetallenBlok> blok(nsuper);  // the update block each supernode leaves its parent
  std::atomic<bool> mislukt{false};

  // Front s: its columns of L in place at x, its update block on its own; the rows' places
  // in the front in `plaats` (the equations' numbers, n of them), `delen` threads for the
  // passes over large blocks (the BLAS has its own).
  const auto Front = [&](std::size_t s, std::vector<std::size_t>& plaats, std::vector<std::size_t>& lokaal,
                         unsigned delen) {
    const auto k1 = static_cast<std::size_t>(f.super[s]);
    const std::size_t p = f.Kolommen(s), m = f.Rijen(s), mu = m - p;
    const std::int64_t* R = f.rijen + f.pi[s];
    for (std::size_t t = 0; t < m; ++t) plaats[static_cast<std::size_t>(R[t])] = t;
    const auto Plaats = [&](std::size_t r) {
      const std::size_t t = plaats[r];
      if (t >= m || static_cast<std::size_t>(R[t]) != r) throw std::logic_error("sparse factor: a row outside its front");
      return t;
    };
    // The columns zeroed, on every thread when they are many (their pages are touched here
    // for the first time), and the matrix's terms added in.
    double* L = x + f.px[s];
    NulOpDraden(L, m * p, delen);
    for (std::size_t c = 0; c < p; ++c)
      for (std::size_t t = A.begin[k1 + c]; t < A.begin[k1 + c + 1]; ++t) L[c * m + Plaats(A.rij[t])] += A.waarde[t];
    // The children's blocks: first their columns that fall among the pivots (the first of
    // their columns, as their rows ascend), then, after the elimination has written the
    // update block, the rest into it.
    GetallenBlok U;
    const auto VoegToe = [&](bool inPivots) {
      for (std::size_t k = kinderen.begin[s]; k < kinderen.begin[s + 1]; ++k) {
        const std::size_t c = kinderen.kind[k], pc = f.Kolommen(c), mc = f.Rijen(c) - pc;
        const std::int64_t* Rc = f.rijen + f.pi[c] + static_cast<std::int64_t>(pc);
        lokaal.resize(mc);
        for (std::size_t i = 0; i < mc; ++i) lokaal[i] = Plaats(static_cast<std::size_t>(Rc[i]));
        const double* Uc = blok[c].get();
        if (!Uc) throw std::logic_error("sparse factor: a child's block missing");
        const std::size_t jp = static_cast<std::size_t>(std::lower_bound(lokaal.begin(), lokaal.end(), p) - lokaal.begin());
        const std::size_t j0 = inPivots ? 0 : jp, breed = inPivots ? jp : mc - jp;
        OverDriehoekKolommen(breed, delen, [&](std::size_t a, std::size_t b) {
          for (std::size_t j = j0 + a; j < j0 + b; ++j) {
            const std::size_t lj = lokaal[j];
            double* kolom = lj < p ? L + lj * m : U.get() + (lj - p) * mu - p;
            const double* u = Uc + j * mc;
            for (std::size_t i = j; i < mc; ++i) kolom[lokaal[i]] += u[i];
          }
        });
        if (!inPivots) blok[c].reset();
      }
    };
    VoegToe(true);
    if (CholeskyInDelen(p, L, m, delen) != 0) {
      mislukt = true;
      return;
    }
    if (mu > 0) {
      RijenNaDriehoek(mu, p, L, m, L + p, m, delen);
      U = NeemBlok(mu * mu);
      MinProductMetZichzelf(mu, p, L + p, m, 0.0, U.get(), mu, delen);
    }
    VoegToe(false);
    if (mu > 0) blok[s] = std::move(U);
  };

  // The subtrees side by side, each thread's BLAS on that thread alone; a thread the
  // system does not give leaves its subtrees to the others.
  OpDraden(std::max(draden, 1u), [&](unsigned t, unsigned delen) {
    const EenBlasDraad eenDraad;
    std::vector<std::size_t> plaats(f.n), lokaal;
    for (std::size_t d = t; d < v.wortels.size(); d += delen)
      for (std::size_t r : v.wortels[d]) {
        const std::size_t b = v.plaats[r], a = b + 1 - v.grootte[r];
        for (std::size_t i = a; i <= b && !mislukt; ++i) Front(v.walk[i], plaats, lokaal, 1);
      }
  });
  // The supernodes above, one after the other, each front's steps shared out over the
  // threads by this program (above), their BLAS on one thread each: where OpenBLAS's
  // threads took a step, they spun some milliseconds after it on the processors the next
  // step's threads needed (the fronts above the subtrees of the 55 k frame took 0.49 s
  // so, 0.33–0.40 s with every BLAS call on one thread).
  const EenBlasDraad eenDraad;
  std::vector<std::size_t> plaats(f.n), lokaal;
  for (std::size_t s : v.boven) {
    if (mislukt) break;
    Front(s, plaats, lokaal, draden);
  }
  return !mislukt;
}
