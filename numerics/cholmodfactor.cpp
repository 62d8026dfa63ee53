#include "numerics/cholmodfactor.h"

#include <cholmod.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include "numerics/blas.h"
#include "numerics/boomfactor.h"
#include "numerics/fronten.h"
#include "numerics/grootgeheugen.h"
#include "numerics/machine.h"
#include "numerics/stelselmatrix.h"
#include "texts/rekenmeldingen.h"

namespace {

/// CHOLMOD's memory: its large blocks (the factor) on huge pages of their own, the middle
/// ones (the permuted copies of the matrix that the analysis and the factorisation make,
/// written through at once) on small pages mapped with all their pages present, the rest
/// from malloc. The mapped blocks are kept in a table, so that a block from either source
/// is given back the right way.
///
/// A mapped block given back is kept (up to kVoorraad bytes) for the next request of about
/// its size, until the factorisation ends (Leeg): the factorisation asks for blocks of the
/// sizes the analysis gave back (the permuted copies of the pattern, the workspace), and a
/// page mapped afresh costs its first touch again, some microseconds in a virtual machine
/// (a third of the analysis of an 18 k frame).
class CholmodGeheugen {
 public:
  /// Hands CHOLMOD these functions; once, before its first allocation.
  static void Installeer() {
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
      SuiteSparse_config.malloc_func = &Neem;
      SuiteSparse_config.calloc_func = &NeemNul;
      SuiteSparse_config.realloc_func = &Vergroot;
      SuiteSparse_config.free_func = &Geef;
    });
  }
  /// Gives the kept blocks back to the system.
  static void Leeg() {
    std::vector<Blok> weg;
    {
      const std::lock_guard<std::mutex> slot(Slot());
      weg.swap(Voorraad());
      VoorraadBytes() = 0;
    }
    for (const Blok& b : weg) GeefGrootBlokTerug(b.p, b.gemapt);
  }

 private:
  /// Bytes of blocks kept at most: the copies and workspace of the analysis of a frame of
  /// some 100 k equations.
  static constexpr std::size_t kVoorraad = std::size_t{96} << 20;
  struct Blok {
    void* p;
    std::size_t gemapt;
  };
  // Never destroyed: a factorisation left to finish in its own thread after a stop may
  // still give its blocks back while the program ends.
  static std::mutex& Slot() {
    static auto* m = new std::mutex;
    return *m;
  }
  static std::unordered_map<void*, std::size_t>& Blokken() {
    static auto* b = new std::unordered_map<void*, std::size_t>;
    return *b;
  }
  static std::vector<Blok>& Voorraad() {
    static auto* v = new std::vector<Blok>;
    return *v;
  }
  static std::size_t& VoorraadBytes() {
    static std::size_t bytes = 0;
    return bytes;
  }
  /// A kept block of `bytes` to twice as many bytes (the smallest), or null; under the lock.
  static void* UitVoorraad(std::size_t bytes, std::size_t& gemapt) {
    auto& v = Voorraad();
    auto beste = v.end();
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->gemapt >= bytes && it->gemapt / 2 <= bytes && (beste == v.end() || it->gemapt < beste->gemapt))
        beste = it;
    if (beste == v.end()) return nullptr;
    void* p = beste->p;
    gemapt = beste->gemapt;
    VoorraadBytes() -= gemapt;
    v.erase(beste);
    return p;
  }
  /// Registers block `p` of `gemapt` bytes as handed out, under the lock; a block that
  /// cannot be registered goes back to the system and null is returned.
  static void* Registreer(void* p, std::size_t gemapt) {
    try {
      Blokken().emplace(p, gemapt);
      return p;
    } catch (...) {
      GeefGrootBlokTerug(p, gemapt);
      return nullptr;
    }
  }
  /// A mapped block of at least `bytes`; `vers` is set when it comes zeroed from the system.
  static void* NeemGemapt(std::size_t bytes, bool& vers) {
    try {
      std::size_t gemapt = 0;
      {
        const std::lock_guard<std::mutex> slot(Slot());
        if (void* p = UitVoorraad(bytes, gemapt)) {
          vers = false;
          return Registreer(p, gemapt);
        }
      }
      void* p = bytes < kGrootBlokVanaf ? NeemVolBlok(bytes, gemapt) : NeemGrootBlok(bytes, gemapt);
      const std::lock_guard<std::mutex> slot(Slot());
      vers = true;
      return Registreer(p, gemapt);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  static void* Neem(std::size_t bytes) {
    if (bytes < kVolBlokVanaf) return std::malloc(bytes);
    bool vers = false;
    return NeemGemapt(bytes, vers);
  }
  static void* NeemNul(std::size_t aantal, std::size_t grootte) {
    if (grootte != 0 && aantal > SIZE_MAX / grootte) return nullptr;
    const std::size_t bytes = aantal * grootte;
    if (bytes < kVolBlokVanaf) return std::calloc(aantal, grootte);
    bool vers = false;
    void* p = NeemGemapt(bytes, vers);
    if (p && !vers) std::memset(p, 0, bytes);  // a fresh mapping is zero, a kept one not
    return p;
  }
  /// The mapped length of `p`, 0 when it came from malloc.
  static std::size_t Gemapt(void* p) {
    const std::lock_guard<std::mutex> slot(Slot());
    const auto it = Blokken().find(p);
    return it == Blokken().end() ? 0 : it->second;
  }
  static void* Vergroot(void* p, std::size_t bytes) {
    if (!p) return Neem(bytes);
    const std::size_t gemapt = Gemapt(p);
    if (gemapt == 0 && bytes < kVolBlokVanaf) return std::realloc(p, bytes);
    const std::size_t oud = gemapt ? gemapt : malloc_usable_size(p);
    void* q = Neem(bytes);
    if (!q) return nullptr;  // CHOLMOD keeps the old block
    std::memcpy(q, p, std::min(oud, bytes));
    Geef(p);
    return q;
  }
  static void Geef(void* p) {
    if (!p) return;
    std::size_t gemapt = 0;
    {
      const std::lock_guard<std::mutex> slot(Slot());
      const auto it = Blokken().find(p);
      if (it != Blokken().end()) {
        gemapt = it->second;
        Blokken().erase(it);
        if (VoorraadBytes() + gemapt <= kVoorraad) {
          try {
            Voorraad().push_back({p, gemapt});
            VoorraadBytes() += gemapt;
            return;
          } catch (...) {
            // given back below
          }
        }
      }
    }
    if (gemapt) GeefGrootBlokTerug(p, gemapt); else std::free(p);
  }
};

/// A view of the pattern (and values) as a CHOLMOD matrix: upper triangle, no copy.
cholmod_sparse KopCholmodfactor(const IjlPatroon& p, const double* x) {
  cholmod_sparse A{};
  A.nrow = A.ncol = p.n();
  A.nzmax = p.rijen.size();
  A.p = const_cast<std::int64_t*>(p.begin.data());
  A.i = const_cast<std::int64_t*>(p.rijen.data());
  A.x = const_cast<double*>(x);
  A.stype = 1;
  A.itype = CHOLMOD_LONG;
  A.xtype = x ? CHOLMOD_REAL : CHOLMOD_PATTERN;
  A.dtype = CHOLMOD_DOUBLE;
  A.sorted = 1;
  A.packed = 1;
  return A;
}

/// Floating-point operations of the factorisation worth one more thread (a second or so
/// of one thread's work). Measured on 3D frames of 18 k to 108 k equations: with a thread
/// per 2·10⁸ every factor took all processors and the threads mostly waited on each other
/// (18 k: 0.72 s against 0.48 s on one thread). With the helpers spinning a few
/// milliseconds between the supernodes before they sleep (numerics/blas.h), on a
/// 15-processor machine with 9–11 free: the 18 k factor (4.8·10⁹ operations) on four
/// threads 0.55–1.21 s against 0.39–0.55 s on one, the 57 k one (4.9·10¹⁰) 1.26–1.94 s
/// against 2.63–3.05 s, the 108 k one (1.7·10¹¹) 4.0–4.7 s against 9.9–11.7 s. A thread
/// per 1.2·10¹⁰ gives the 18 k factor one thread and the 57 k one four.
constexpr double kFlopsPerDraad = 1.2e10;

/// The most threads of a factorisation: every supernode waits for its slowest thread,
/// and the 108 k factor took 1.33 of its one-thread time on five threads (load 5–6 on 15
/// processors) where it took 0.68 on three and four.
constexpr std::size_t kMeesteFactorDraden = 4;

void Controleer(const cholmod_common& c, const char* stap) {
  if (c.status == CHOLMOD_OUT_OF_MEMORY) throw std::bad_alloc();
  if (c.status < CHOLMOD_OK) throw std::runtime_error(std::string("sparse Cholesky: ") + stap + " failed");
}

}  // namespace

unsigned FactorDraden(double flops, unsigned draden) {
  const auto nuttig = std::min(static_cast<std::size_t>(std::clamp(std::floor(flops / kFlopsPerDraad), 1.0, 1e6)),
                               kMeesteFactorDraden);
  return DradenVoorWerk(nuttig, draden);
}

struct CholmodFactor::Staat {
  cholmod_common c{};
  cholmod_factor* L = nullptr;
  /// The division of the tree over the threads of the last factorisation by subtrees.
  std::optional<BoomVerdeling> verdeling;
  Staat() {
    CholmodGeheugen::Installeer();
    cholmod_l_start(&c);
    c.print = 0;
    c.error_handler = nullptr;
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_GIVEN;
    c.postorder = 1;
    c.quick_return_if_not_posdef = 0;  // the columns before a failure stay valid
  }
  ~Staat() {
    if (L) cholmod_l_free_factor(&L, &c);
    cholmod_l_finish(&c);
    CholmodGeheugen::Leeg();
  }
};

CholmodFactor::CholmodFactor(const IjlPatroon& p, const std::vector<std::size_t>& volgorde)
    : s_(std::make_unique<Staat>()), p_(p) {
  const std::size_t n = p.n();
  std::vector<SuiteSparse_long> perm(volgorde.begin(), volgorde.end());
  cholmod_sparse A = KopCholmodfactor(p, nullptr);
  s_->L = cholmod_l_analyze_p(&A, n ? perm.data() : nullptr, nullptr, 0, &s_->c);
  Controleer(s_->c, "analysis");
  if (!s_->L) throw std::bad_alloc();
  const cholmod_factor& L = *s_->L;
  termen_ = L.is_super ? L.xsize : L.nzmax;
  flops_ = s_->c.fl;
  nietNullen_ = static_cast<std::uint64_t>(s_->c.lnz);
  // The factor, its integer part, the largest update block, and the permuted copies of
  // the matrix (pattern and values) that the factorisation makes.
  bytes_ = 8 * (termen_ + L.ssize + L.maxcsize + 4 * p.rijen.size() + 4 * n);
}

CholmodFactor::~CholmodFactor() = default;

namespace {

/// The supernodes of a supernodal factor.
SupernodeIndeling IndelingVan(const cholmod_factor& L) {
  SupernodeIndeling f;
  f.n = L.n;
  f.nsuper = L.nsuper;
  f.super = static_cast<const SuiteSparse_long*>(L.super);
  f.pi = static_cast<const SuiteSparse_long*>(L.pi);
  f.px = static_cast<const SuiteSparse_long*>(L.px);
  f.rijen = static_cast<const SuiteSparse_long*>(L.s);
  return f;
}

}  // namespace

bool CholmodFactor::FactoriseerInBomen(const double* waarden, unsigned draden) {
  cholmod_factor* L = s_->L;
  if (!L || !L->is_super) return false;
  const SupernodeIndeling f = IndelingVan(*L);
  if (!s_->verdeling || s_->verdeling->wortels.size() != draden) {
    std::vector<double> werk;
    std::vector<std::size_t> rest;
    FrontWerk(f, werk, rest);
    s_->verdeling = VerdeelBoom(SupernodeOuders(f), werk, rest, draden);
  }
  const BoomVerdeling& v = *s_->verdeling;
  // The update blocks alive at once, the permuted copy of the matrix, the threads' maps of
  // the rows, and the factor where it has no numbers yet.
  const std::uint64_t nodig = 8 * (v.piekTermen + (L->xtype == CHOLMOD_PATTERN ? L->xsize : 0)) +
                              24 * p_.rijen.size() + 8 * p_.n() * (draden + 3);
  const std::optional<std::uint64_t> vrij = VrijGeheugen();
  if (vrij && !PastInGeheugen(nodig, *vrij)) return false;
  // Under an address-space limit each thread takes its stack, a heap arena and a BLAS
  // buffer besides: where they do not all fit, CHOLMOD's road on the threads that do.
  if (BlasDradenInAdresruimte(draden, nodig + nodig / 4, VrijeAdresruimte(), AdresruimtePerBlasDraad()) < draden)
    return false;
  if (L->xtype != CHOLMOD_REAL || !L->is_ll) {
    cholmod_l_change_factor(CHOLMOD_REAL, true, true, true, true, L, &s_->c);
    Controleer(s_->c, "factor");
  }
  bool klaar = false;
  try {
    const OnderDriehoek A = PermuteerOnder(p_, waarden, static_cast<const SuiteSparse_long*>(L->Perm));
    klaar = FactoriseerInBoom(f, A, v, static_cast<double*>(L->x), draden);
  } catch (const std::bad_alloc&) {
    // Its blocks are given back: CHOLMOD on its own smaller memory.
  }
  if (!klaar) return false;
  L->minor = L->n;
  s_->c.status = CHOLMOD_OK;
  return true;
}

void CholmodFactor::Factoriseer(const double* waarden, double relatieveGrens, unsigned draden) {
  const unsigned T = wijze_ == FactorWijze::Boom && draden > 0 ? draden : FactorDraden(flops_, draden);
  if (wijze_ == FactorWijze::Boom || (wijze_ == FactorWijze::Kies && T > 1)) {
    if (FactoriseerInBomen(waarden, T)) return ControleerSpillen(waarden, relatieveGrens);
  }
  // CHOLMOD on as many of those threads as the address space left holds beside what its
  // factorisation still takes (Bytes less the factor's integer part, which the analysis
  // made, and its numbers where they are there already; no margin: Bytes is above what it
  // takes, 883 MB against a rise of the address space of 816 MB at its peak for a frame
  // of 106 k equations): its BLAS would retry a buffer it cannot have for ever, and OpenMP
  // ends the process where it cannot make a thread. Where not even one thread's BLAS
  // buffer fits, memory is short.
  const std::uint64_t gemaakt = 8 * (s_->L->ssize + (s_->L->xtype == CHOLMOD_PATTERN ? 0 : termen_));
  const std::uint64_t nogNodig = bytes_ - std::min(bytes_, gemaakt);
  const unsigned opDraden = BlasDradenInAdresruimte(T, nogNodig, VrijeAdresruimte(), AdresruimtePerBlasDraad());
  if (opDraden == 0) throw std::bad_alloc();
  cholmod_sparse A = KopCholmodfactor(p_, waarden);
  {
    // One thread per kFlopsPerDraad of work, so that a small factor (and a test run
    // beside others) does not wake helpers it cannot keep busy. No more than the
    // processors of the process's own mask that other work leaves free (VrijeProcessors,
    // each processor by its own busy share): every supernode waits for its slowest thread,
    // and a thread that another process holds up holds up all (measured on 3D frames at
    // load 9 on 8 processors: 57 k equations 3.4 s on four threads against 2.4 s on one;
    // 57 k on 2 processors 2.4 s on one thread against 7.3 s on two while the helpers
    // spun).
    const DradenGrens grens(opDraden);
    cholmod_l_factorize(&A, s_->L, &s_->c);
  }
  CholmodGeheugen::Leeg();
  if (s_->c.status != CHOLMOD_NOT_POSDEF) Controleer(s_->c, "factorisation");
  ControleerSpillen(waarden, relatieveGrens);
}

void CholmodFactor::ControleerSpillen(const double* waarden, double relatieveGrens) const {
  // The first pivot in elimination order that is not positive or too small against its
  // diagonal term (CHOLMOD stops only at the first that is not positive).
  const cholmod_factor& L = *s_->L;
  const auto* Perm = static_cast<const SuiteSparse_long*>(L.Perm);
  const std::size_t n = p_.n();
  const std::size_t minor = std::min<std::size_t>(L.minor, n);
  if (L.is_super) {
    const auto* super = static_cast<const SuiteSparse_long*>(L.super);
    const auto* pi = static_cast<const SuiteSparse_long*>(L.pi);
    const auto* px = static_cast<const SuiteSparse_long*>(L.px);
    const auto* x = static_cast<const double*>(L.x);
    for (std::size_t s = 0; s < L.nsuper; ++s) {
      const std::size_t k1 = static_cast<std::size_t>(super[s]);
      const std::size_t k2 = std::min(static_cast<std::size_t>(super[s + 1]), minor);
      const std::size_t nsrow = static_cast<std::size_t>(pi[s + 1] - pi[s]);
      for (std::size_t k = k1; k < k2; ++k) {
        const double d = x[static_cast<std::size_t>(px[s]) + (k - k1) * (nsrow + 1)];
        const std::size_t j = static_cast<std::size_t>(Perm[k]);
        const double diagonaal = waarden[p_.begin[j + 1] - 1];
        if (!(d > 0.0) || !(d * d > relatieveGrens * diagonaal)) throw InstabielStelsel(j, "3");
      }
    }
  }
  if (minor < n) throw InstabielStelsel(static_cast<std::size_t>(Perm[minor]), "3");
}

void CholmodFactor::GeefGetallenVrij() {
  cholmod_factor* L = s_->L;
  if (!L || L->xtype == CHOLMOD_PATTERN) return;
  if (!cholmod_l_change_factor(CHOLMOD_PATTERN, L->is_ll, L->is_super, true, true, L, &s_->c))
    Controleer(s_->c, "release of the factor");
  CholmodGeheugen::Leeg();
}

void CholmodFactor::Los(std::vector<double>& b) const {
  cholmod_dense B{};
  B.nrow = B.nzmax = B.d = b.size();
  B.ncol = 1;
  B.x = b.data();
  B.xtype = CHOLMOD_REAL;
  B.dtype = CHOLMOD_DOUBLE;
  // One thread: the substitution is bound by memory, and helpers would only wait.
  cholmod_dense* X = nullptr;
  {
    const DradenGrens grens(1);
    X = cholmod_l_solve(CHOLMOD_A, s_->L, &B, &s_->c);
  }
  if (!X) {
    Controleer(s_->c, "solve");
    throw std::bad_alloc();
  }
  const auto* x = static_cast<const double*>(X->x);
  std::copy(x, x + b.size(), b.begin());
  cholmod_l_free_dense(&X, &s_->c);
}

namespace {

/// The n values of `b`, in place, through the steps `stappen` of the factor L
/// (CHOLMOD_P, CHOLMOD_L, …), with the workspace of `c`.
void LosStappen(cholmod_factor* L, const int (&stappen)[2], double* b, std::size_t n, cholmod_common& c) {
  cholmod_dense B{};
  B.nrow = B.nzmax = B.d = n;
  B.ncol = 1;
  B.x = b;
  B.xtype = CHOLMOD_REAL;
  B.dtype = CHOLMOD_DOUBLE;
  cholmod_dense* X = &B;
  for (int stap : stappen) {
    cholmod_dense* Y = cholmod_l_solve(stap, L, X, &c);
    if (X != &B) cholmod_l_free_dense(&X, &c);
    if (!Y) {
      Controleer(c, "solve");
      throw std::bad_alloc();
    }
    X = Y;
  }
  const auto* x = static_cast<const double*>(X->x);
  std::copy(x, x + n, b);
  cholmod_l_free_dense(&X, &c);
}

}  // namespace

namespace {

/// The supernodes of a factor L·Lᵀ as CHOLMOD keeps them: supernode s holds the columns
/// super[s] … super[s + 1] − 1, its rows (those columns first) at rijen[pi[s] …
/// pi[s + 1]), and its values column by column (leading dimension its row count) at
/// x[px[s]].
struct Supernodes : SupernodeIndeling {
  const SuiteSparse_long* perm = nullptr;
  const double* x = nullptr;
};

/// B values side by side: the right-hand sides of one row, handled as one vector (in a
/// buffer of doubles aligned to 32 bytes).
template <int B>
struct CfRijSoort;
template <>
struct CfRijSoort<1> {
  typedef double T __attribute__((vector_size(8), may_alias));
};
template <>
struct CfRijSoort<2> {
  typedef double T __attribute__((vector_size(16), may_alias));
};
template <>
struct CfRijSoort<4> {
  typedef double T __attribute__((vector_size(32), may_alias));
};
template <int B>
using CfRij = typename CfRijSoort<B>::T;

/// Four doubles at p, of any alignment, as one vector; and back.
[[gnu::always_inline]] inline void Laad4(const double* p, CfRij<4>& v) { __builtin_memcpy(&v, p, sizeof v); }
[[gnu::always_inline]] inline void Zet4(double* p, const CfRij<4>& v) { __builtin_memcpy(p, &v, sizeof v); }

/// Columns of a supernode taken together in the forward substitution: each row's values
/// are read once for all of them.
constexpr std::size_t kPaneel = 4;
/// The same in the back substitution, and the sums side by side of every column there
/// (sixteen vectors of four right-hand sides in all).
constexpr std::size_t kPaneelTerug = 4;
constexpr std::size_t kSommen = 4;

/// y[i] −= Σ_c k[c][i]·v[c] (`plus`: y[i] += …) for the rows i of [van, tot), the columns
/// c < Q in turn: for every row the same products and sums as the columns one after the
/// other, whatever Q and B. One right-hand side takes four rows at a time as one vector.
template <int B, int Q, bool plus>
[[gnu::always_inline]] inline void TelPaneel(CfRij<B>* y, const double* const* k, const CfRij<B>* v, std::size_t van,
                                             std::size_t tot, std::size_t kVan) {
  std::size_t i = van, ki = kVan;
  if constexpr (B == 1) {
    CfRij<4> v4[Q] = {};
    for (int c = 0; c < Q; ++c) v4[c] += v[c][0];
    auto* y1 = reinterpret_cast<double*>(y);
    for (; i + 4 <= tot; i += 4, ki += 4) {
      CfRij<4> w, l;
      Laad4(y1 + i, w);
      for (int c = 0; c < Q; ++c) {
        Laad4(k[c] + ki, l);
        if constexpr (plus) w += l * v4[c]; else w -= l * v4[c];
      }
      Zet4(y1 + i, w);
    }
  }
  for (; i < tot; ++i, ++ki) {
    CfRij<B> w = y[i];
    for (int c = 0; c < Q; ++c) {
      if constexpr (plus) w += k[c][ki] * v[c]; else w -= k[c][ki] * v[c];
    }
    y[i] = w;
  }
}

/// t[c][u] += k[c][kVan + r + u]·x[r + u] over the rows of [0, n) in steps of kSommen,
/// the rows left into t[c][0]: kSommen sums side by side, so that the additions do not
/// wait on each other; the columns c < Q together. One right-hand side takes the kSommen
/// rows as one vector.
template <int B, int Q>
[[gnu::always_inline]] inline void TelSommen(CfRij<B> (*t)[kSommen], const double* const* k, const CfRij<B>* x,
                                             std::size_t n, std::size_t kVan) {
  static_assert(kSommen == 4, "one vector of four sums for one right-hand side");
  std::size_t r = 0;
  if constexpr (B == 1) {
    // t[c] is four doubles in a row: the four sums of column c as one vector.
    CfRij<4> s4[Q];
    for (int c = 0; c < Q; ++c) Laad4(reinterpret_cast<const double*>(t[c]), s4[c]);
    const auto* x1 = reinterpret_cast<const double*>(x);
    for (; r + 4 <= n; r += 4) {
      CfRij<4> w, l;
      Laad4(x1 + r, w);
      for (int c = 0; c < Q; ++c) {
        Laad4(k[c] + kVan + r, l);
        s4[c] += l * w;
      }
    }
    for (int c = 0; c < Q; ++c) Zet4(reinterpret_cast<double*>(t[c]), s4[c]);
  } else {
    for (; r + kSommen <= n; r += kSommen)
      for (std::size_t u = 0; u < kSommen; ++u) {
        const CfRij<B> w = x[r + u];
        for (int c = 0; c < Q; ++c) t[c][u] += k[c][kVan + r + u] * w;
      }
  }
  for (; r < n; ++r)
    for (int c = 0; c < Q; ++c) t[c][0] += k[c][kVan + r] * x[r];
}

/// L⁻¹·z in place for B right-hand sides at once: z holds row k's B values side by side
/// at z[k]. Each term of L is read once for all B of them, and a row's values once for
/// kPaneel columns; the rows below a supernode's columns are summed in `som` and
/// subtracted from their rows once. Every right-hand side gets the same operations in the
/// same order whatever B.
template <int B>
[[gnu::always_inline]] inline void VoorwaartsLus(const Supernodes& f, CfRij<B>* z, CfRij<B>* som) {
  for (std::size_t s = 0; s < f.nsuper; ++s) {
    const auto k1 = static_cast<std::size_t>(f.super[s]);
    const std::size_t p = static_cast<std::size_t>(f.super[s + 1]) - k1;
    const std::size_t m = static_cast<std::size_t>(f.pi[s + 1] - f.pi[s]);
    const std::size_t onder = m - p;
    const double* a = f.x + f.px[s];
    CfRij<B>* x = z + k1;
    for (std::size_t i = 0; i < onder; ++i) som[i] = CfRij<B>{};
    for (std::size_t j0 = 0; j0 < p; j0 += kPaneel) {
      const std::size_t q = std::min(kPaneel, p - j0);
      const double* k[kPaneel] = {};
      CfRij<B> v[kPaneel] = {};
      for (std::size_t c = 0; c < q; ++c) {
        k[c] = a + (j0 + c) * m;
        v[c] = x[j0 + c] / k[c][j0 + c];
        x[j0 + c] = v[c];
        for (std::size_t i = j0 + c + 1; i < j0 + q; ++i) x[i] -= k[c][i] * v[c];
      }
      const std::size_t e = j0 + q;
      switch (q) {
        case 4: TelPaneel<B, 4, false>(x, k, v, e, p, e), TelPaneel<B, 4, true>(som, k, v, 0, onder, p); break;
        case 3: TelPaneel<B, 3, false>(x, k, v, e, p, e), TelPaneel<B, 3, true>(som, k, v, 0, onder, p); break;
        case 2: TelPaneel<B, 2, false>(x, k, v, e, p, e), TelPaneel<B, 2, true>(som, k, v, 0, onder, p); break;
        default: TelPaneel<B, 1, false>(x, k, v, e, p, e), TelPaneel<B, 1, true>(som, k, v, 0, onder, p); break;
      }
    }
    const SuiteSparse_long* rij = f.rijen + f.pi[s] + static_cast<SuiteSparse_long>(p);
    for (std::size_t i = 0; i < onder; ++i) z[rij[i]] -= som[i];
  }
}

/// L⁻ᵀ·z in place, z as in VoorwaartsLus; `rest` takes the solved values of the rows
/// below a supernode's columns, gathered once. The columns go from the last in panels of
/// kPaneelTerug: first the rows after the panel for all of its columns together, then the
/// panel's own triangle.
template <int B>
[[gnu::always_inline]] inline void TerugLus(const Supernodes& f, CfRij<B>* z, CfRij<B>* rest) {
  for (std::size_t s = f.nsuper; s-- > 0;) {
    const auto k1 = static_cast<std::size_t>(f.super[s]);
    const std::size_t p = static_cast<std::size_t>(f.super[s + 1]) - k1;
    const std::size_t m = static_cast<std::size_t>(f.pi[s + 1] - f.pi[s]);
    const std::size_t onder = m - p;
    const double* a = f.x + f.px[s];
    CfRij<B>* x = z + k1;
    const SuiteSparse_long* rij = f.rijen + f.pi[s] + static_cast<SuiteSparse_long>(p);
    for (std::size_t i = 0; i < onder; ++i) rest[i] = z[rij[i]];
    for (std::size_t e = p; e > 0;) {
      const std::size_t q = std::min(kPaneelTerug, e), j0 = e - q;
      const double* k[kPaneelTerug] = {};
      for (std::size_t c = 0; c < q; ++c) k[c] = a + (j0 + c) * m;
      CfRij<B> t[kPaneelTerug][kSommen] = {};
      switch (q) {
        case 4: TelSommen<B, 4>(t, k, x + e, p - e, e), TelSommen<B, 4>(t, k, rest, onder, p); break;
        case 3: TelSommen<B, 3>(t, k, x + e, p - e, e), TelSommen<B, 3>(t, k, rest, onder, p); break;
        case 2: TelSommen<B, 2>(t, k, x + e, p - e, e), TelSommen<B, 2>(t, k, rest, onder, p); break;
        default: TelSommen<B, 1>(t, k, x + e, p - e, e), TelSommen<B, 1>(t, k, rest, onder, p); break;
      }
      for (std::size_t c = q; c-- > 0;) {
        const std::size_t j = j0 + c;
        CfRij<B> som = t[c][0];
        for (std::size_t u = 1; u < kSommen; ++u) som += t[c][u];
        for (std::size_t i = j + 1; i < e; ++i) som += k[c][i] * x[i];
        x[j] = (x[j] - som) / k[c][j];
      }
      e = j0;
    }
  }
}

template <int B>
using SubstitutieLus = void (*)(const Supernodes&, CfRij<B>*, CfRij<B>*);

template <int B>
void VoorwaartsStandaard(const Supernodes& f, CfRij<B>* z, CfRij<B>* w) { VoorwaartsLus<B>(f, z, w); }
template <int B>
void TerugStandaard(const Supernodes& f, CfRij<B>* z, CfRij<B>* w) { TerugLus<B>(f, z, w); }
#if defined(__x86_64__) && defined(__GNUC__)
template <int B>
[[gnu::target("avx2")]] void VoorwaartsAvx2(const Supernodes& f, CfRij<B>* z, CfRij<B>* w) { VoorwaartsLus<B>(f, z, w); }
template <int B>
[[gnu::target("avx2")]] void TerugAvx2(const Supernodes& f, CfRij<B>* z, CfRij<B>* w) { TerugLus<B>(f, z, w); }
#endif

/// The substitution of B right-hand sides at once for this processor: 256-bit AVX2
/// vectors where present (the same results: no fused products).
template <int B>
SubstitutieLus<B> KiesSubstitutieLus(bool voorwaarts) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (GebruikAvx2()) return voorwaarts ? VoorwaartsAvx2<B> : TerugAvx2<B>;
#endif
  return voorwaarts ? VoorwaartsStandaard<B> : TerugStandaard<B>;
}

/// `B` columns of n values (one after the other at b) through the factor `f` together,
/// in place (see LosDeel), with the workspace `z` (n rows) and `w` (the most rows below
/// the columns of a supernode).
template <int B>
void LosSamen(const Supernodes& f, double* b, bool voorwaarts, std::vector<double>& zb, std::vector<double>& wb,
              std::size_t onder) {
  const std::size_t n = f.n;
  // Four doubles more than needed, so that the rows can start on 32 bytes.
  const auto Uitgelijnd = [](std::vector<double>& v, std::size_t termen) {
    v.resize(termen + 4);
    void* p = v.data();
    std::size_t ruimte = v.size() * sizeof(double);
    return static_cast<CfRij<B>*>(std::align(32, termen * sizeof(double), p, ruimte));
  };
  CfRij<B>* z = Uitgelijnd(zb, B * n);
  CfRij<B>* w = Uitgelijnd(wb, B * std::max<std::size_t>(onder, 1));
  // Forward: z = P·b, L⁻¹·z, left in elimination order. Back: L⁻ᵀ·b, then Pᵀ.
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t bron = voorwaarts ? static_cast<std::size_t>(f.perm[k]) : k;
    for (int c = 0; c < B; ++c) z[k][c] = b[static_cast<std::size_t>(c) * n + bron];
  }
  KiesSubstitutieLus<B>(voorwaarts)(f, z, w);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t doel = voorwaarts ? k : static_cast<std::size_t>(f.perm[k]);
    for (int c = 0; c < B; ++c) b[static_cast<std::size_t>(c) * n + doel] = z[k][c];
  }
}

/// Right-hand sides substituted at once: four fill a 256-bit vector per row.
constexpr std::size_t kBlokBreedte = 4;

}  // namespace

void CholmodFactor::LosDeel(double* b, std::size_t kolommen, bool voorwaarts, unsigned draden) const {
  const std::size_t n = p_.n();
  const cholmod_factor& L = *s_->L;
  if (kolommen == 0 || n == 0) return;
  if (!L.is_super || !L.is_ll || L.xtype != CHOLMOD_REAL) {
    // Not the supernodal L·Lᵀ this program factorises: CHOLMOD's own solve, a column at a time.
    const int stappen[2][2] = {{CHOLMOD_P, CHOLMOD_L}, {CHOLMOD_Lt, CHOLMOD_Pt}};
    const DradenGrens grens(1);
    for (std::size_t k = 0; k < kolommen; ++k) LosStappen(s_->L, stappen[voorwaarts ? 0 : 1], b + k * n, n, s_->c);
    return;
  }
  Supernodes f;
  static_cast<SupernodeIndeling&>(f) = IndelingVan(L);
  f.perm = static_cast<const SuiteSparse_long*>(L.Perm);
  f.x = static_cast<const double*>(L.x);
  std::size_t onder = 0;  // the most rows below the columns of a supernode
  for (std::size_t s = 0; s < f.nsuper; ++s) onder = std::max(onder, f.Rijen(s) - f.Kolommen(s));
  // Up to four columns go through the factor together, their values side by side per row
  // (the elimination order): the factor, whose reading bounds the substitution, is read
  // once for all of them. Groups of four take threads of their own when asked.
  const std::size_t groepen = (kolommen + kBlokBreedte - 1) / kBlokBreedte;
  const unsigned T = static_cast<unsigned>(std::min<std::size_t>(std::max(draden, 1u), groepen));
  OpDraden(T, [&](unsigned t, unsigned delen) {
    std::vector<double> z, w;
    for (std::size_t g = t; g < groepen; g += delen) {
      const std::size_t k0 = g * kBlokBreedte, B = std::min(kBlokBreedte, kolommen - k0);
      double* kol = b + k0 * n;
      if (B == 4) {
        LosSamen<4>(f, kol, voorwaarts, z, w, onder);
        continue;
      }
      // Three: two together and one.
      if (B >= 2) LosSamen<2>(f, kol, voorwaarts, z, w, onder);
      if (B % 2 == 1) LosSamen<1>(f, kol + (B - 1) * n, voorwaarts, z, w, onder);
    }
  });
}

namespace {

/// Start of column j of a lower triangle of order m stored column after column.
constexpr std::size_t Gepakt(std::size_t m, std::size_t j) { return j * m - j * (j - 1) / 2; }

}  // namespace

std::optional<std::size_t> CholmodFactor::NegatieveSpillen(const double* waarden, double relatieveGrens,
                                                           unsigned draden, const AfbreekVlag* afbreken) const {
  const cholmod_factor& L = *s_->L;
  if (!L.is_super) throw std::logic_error("sparse LDL: no supernodes");
  const std::size_t n = p_.n();
  const auto* Perm = static_cast<const SuiteSparse_long*>(L.Perm);
  const auto* super = static_cast<const SuiteSparse_long*>(L.super);
  const auto* pi = static_cast<const SuiteSparse_long*>(L.pi);
  const auto* Ls = static_cast<const SuiteSparse_long*>(L.s);
  const std::size_t nsuper = L.nsuper;

  // 1. The lower triangle of P·A·Pᵀ by columns, and the diagonal term of every column.
  const OnderDriehoek A = PermuteerOnder(p_, waarden, Perm);
  const std::vector<std::size_t>& begin = A.begin;
  const std::vector<std::size_t>& rij = A.rij;
  const std::vector<double>& waarde = A.waarde;
  const std::vector<double>& diagonaal = A.diagonaal;

  // 2. The parent of every supernode: the one that holds its first row below its own
  //    columns.
  const SupernodeIndeling f = IndelingVan(L);
  const std::vector<std::size_t> ouders = SupernodeOuders(f);
  const auto Rijen = [&](std::size_t s) { return f.Rijen(s); };
  const auto Kolommen = [&](std::size_t s) { return f.Kolommen(s); };

  // 3. The fronts, children before their parent, in the order that keeps the stack of
  //    their rests lowest (numerics/fronten.h): the columns of the supernode and what its
  //    children left, eliminated; what remains goes on a stack for the parent (the walk
  //    puts a supernode's children on top of it when its turn comes). The front and the
  //    stack keep their memory from supernode to supernode.
  struct Rest {
    std::size_t kind, ouder, begin;  // the rest's lower triangle by columns at stapel[begin]
  };
  std::vector<std::size_t> rest(nsuper, 0), kinderen(nsuper, 0);
  std::size_t grootsteFront = 0;
  for (std::size_t s = 0; s < nsuper; ++s) {
    grootsteFront = std::max(grootsteFront, Rijen(s));
    const std::size_t mu = Rijen(s) - Kolommen(s);
    if (mu == 0) continue;
    rest[s] = mu * (mu + 1) / 2;
    ++kinderen[ouders[s]];
  }
  const FrontVolgorde volgorde = KiesFrontVolgorde(ouders, rest);
  rest = {};
  std::vector<Rest> resten;
  // The stack on huge pages when large: grown step by step it faulted page by page.
  const GetallenBlok stapel = NeemGetallen(volgorde.piek);
  DriehoekFront F(grootsteFront);
  std::size_t top = 0;  // terms on the stack
  std::vector<std::size_t> plaats(n), lokaal;
  std::size_t negatief = 0;
  // Under an address-space limit no more threads than their BLAS buffers leave room for,
  // and where not even this thread's fits, memory is short (as for the factor).
  const unsigned delen = BlasDradenInAdresruimte(FactorDraden(flops_, draden), 0, VrijeAdresruimte(),
                                                 AdresruimtePerBlasDraad());
  if (delen == 0) throw std::bad_alloc();
  const DradenGrens grens(delen);
  std::vector<std::size_t> merk(n, nsuper);  // the front a row was last placed in
  for (const std::size_t s : volgorde.volgorde) {
    if (afbreken && afbreken->Gezet()) return std::nullopt;
    const std::size_t k1 = static_cast<std::size_t>(super[s]), p = Kolommen(s), m = Rijen(s);
    const SuiteSparse_long* R = Ls + pi[s];
    for (std::size_t t = 0; t < m; ++t) {
      if (t < p && static_cast<std::size_t>(R[t]) != k1 + t) throw std::logic_error("sparse LDL: supernode rows");
      plaats[static_cast<std::size_t>(R[t])] = t;
      merk[static_cast<std::size_t>(R[t])] = s;
    }
    F.Begin(m, delen);
    for (std::size_t c = 0; c < p; ++c) {
      double* kolom = F.Kolom(c) - c;
      for (std::size_t t = begin[k1 + c]; t < begin[k1 + c + 1]; ++t) {
        if (merk[rij[t]] != s) throw std::logic_error("sparse LDL: a term outside its supernode");
        kolom[plaats[rij[t]]] += waarde[t];
      }
    }
    for (std::size_t k = 0; k < kinderen[s]; ++k) {
      if (resten.empty() || resten.back().ouder != s) throw std::logic_error("sparse LDL: a child's rest missing");
      const Rest r = resten.back();
      resten.pop_back();
      const std::size_t pc = Kolommen(r.kind), mc = Rijen(r.kind) - pc;
      const SuiteSparse_long* Rc = Ls + pi[r.kind] + static_cast<SuiteSparse_long>(pc);
      lokaal.resize(mc);
      for (std::size_t i = 0; i < mc; ++i) {
        const auto rc = static_cast<std::size_t>(Rc[i]);
        if (merk[rc] != s) throw std::logic_error("sparse LDL: a child's row outside its parent");
        lokaal[i] = plaats[rc];
      }
      // Each column of the rest into its own column of the front.
      const double* u0 = stapel.get() + r.begin;
      OverDriehoekKolommen(mc, delen, [&](std::size_t j0, std::size_t j1) {
        for (std::size_t j = j0; j < j1; ++j) {
          double* kolom = F.Kolom(lokaal[j]) - lokaal[j];
          const double* u = u0 + Gepakt(mc, j);
          for (std::size_t i = j; i < mc; ++i) kolom[lokaal[i]] += u[i - j];
        }
      });
      top = r.begin;
    }

    // The p pivots (numerics/fronten.h); what remains of the front is the rest.
    std::size_t hier = 0;
    const std::size_t geweigerd = F.Elimineer(p, diagonaal.data() + k1, relatieveGrens, hier);
    if (geweigerd < p) throw InstabielStelsel(static_cast<std::size_t>(Perm[k1 + geweigerd]), "3");
    negatief += hier;
    if (m == p) continue;
    const std::size_t mu = m - p;
    const std::size_t b = top;
    top += mu * (mu + 1) / 2;
    if (top > volgorde.piek) throw std::logic_error("sparse LDL: the stack");
    double* u0 = stapel.get() + b;
    OverDriehoekKolommen(mu, delen, [&](std::size_t j0, std::size_t j1) {
      for (std::size_t j = j0; j < j1; ++j) {
        const double* kolom = F.Kolom(p + j);
        std::copy(kolom, kolom + (mu - j), u0 + Gepakt(mu, j));
      }
    });
    resten.push_back({s, ouders[s], b});
  }
  if (!resten.empty()) throw std::logic_error("sparse LDL: a rest without its parent");
  return negatief;
}
