#include "numerics/blas.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>

#include "numerics/machine.h"

extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
                       const double* alfa, const double* a, const int* lda, const double* b, const int* ldb,
                       const double* beta, double* c, const int* ldc);
extern "C" void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                       const int* n, const double* alfa, const double* a, const int* lda, double* b, const int* ldb);
extern "C" void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alfa,
                       const double* a, const int* lda, const double* beta, double* c, const int* ldc);
extern "C" void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);

namespace {

/// The thread functions of OpenMP and the BLAS in this process, looked up once (null
/// where the library does not have them).
struct DraadFuncties {
  using Zet = void (*)(int);
  using Lees = int (*)();
  template <class F>
  static F Zoek(const char* naam) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, naam));
  }
  Zet zetOmp = Zoek<Zet>("omp_set_num_threads");
  Lees leesOmp = Zoek<Lees>("omp_get_max_threads");
  Zet zetDynamisch = Zoek<Zet>("omp_set_dynamic");
  Lees leesDynamisch = Zoek<Lees>("omp_get_dynamic");
  Zet zetBlas = Zoek<Zet>("openblas_set_num_threads");
  Lees leesBlas = Zoek<Lees>("openblas_get_num_threads");
  Zet zetNiveaus = Zoek<Zet>("omp_set_max_active_levels");
  Lees leesNiveaus = Zoek<Lees>("omp_get_max_active_levels");
  Lees leesGrens = Zoek<Lees>("omp_get_thread_limit");
  Lees leesNiveau = Zoek<Lees>("omp_get_level");
};

const DraadFuncties& Functies() {
  static const DraadFuncties f;
  return f;
}

// The two readings below are made by system calls of their own: they also run before the
// C library (and a sanitizer's run-time, which intercepts the library's functions) has
// started.

/// The address-space limit of the process [bytes]; 0 when there is none.
std::uint64_t AdresruimteGrens() {
  rlimit r{};
  if (::syscall(SYS_getrlimit, RLIMIT_AS, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::uint64_t>(r.rlim_cur);
}

/// Processors in the affinity mask, at least 1.
unsigned ProcessorsVanMasker() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::syscall(SYS_sched_getaffinity, 0, sizeof(set), &set) <= 0) return 1;
  return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
}

/// The value after "NAAM=" when `regel` starts with it, else nullptr. (Written out: the
/// C library's string functions may not be ready, under a sanitizer, when this is used.)
const char* NaNaam(const char* regel, const char* naam) {
  while (*naam && *regel == *naam) ++regel, ++naam;
  return *naam == '\0' && *regel == '=' ? regel + 1 : nullptr;
}

/// The value of `naam` in envp, or nullptr.
const char* InOmgeving(char** envp, const char* naam) {
  for (char** e = envp; e && *e; ++e)
    if (const char* w = NaNaam(*e, naam)) return w;
  return nullptr;
}

}  // namespace

unsigned BlasDradenBinnenAdresruimte(std::uint64_t adresruimte, unsigned processors) {
  constexpr std::uint64_t kBufferPerDraad = std::uint64_t{128} << 20;
  processors = std::max(processors, 1u);
  if (adresruimte == 0) return processors;
  return static_cast<unsigned>(std::clamp<std::uint64_t>(adresruimte / (8 * kBufferPerDraad), 1, processors));
}

std::uint64_t OmpStapelGrootte(const char* tekst) {
  if (!tekst) return 0;
  const auto Blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  const char* c = tekst;
  while (Blank(*c)) ++c;
  if (*c < '0' || *c > '9') return 0;
  std::uint64_t getal = 0;
  for (; *c >= '0' && *c <= '9'; ++c) {
    if (getal > (std::uint64_t{1} << 40)) return 0;
    getal = 10 * getal + static_cast<std::uint64_t>(*c - '0');
  }
  while (Blank(*c)) ++c;
  int schuif = 10;  // kibibytes without a letter
  switch (*c) {
    case 'b': case 'B': schuif = 0, ++c; break;
    case 'k': case 'K': schuif = 10, ++c; break;
    case 'm': case 'M': schuif = 20, ++c; break;
    case 'g': case 'G': schuif = 30, ++c; break;
    default: break;
  }
  while (Blank(*c)) ++c;
  return *c == '\0' ? getal << schuif : 0;
}

std::uint64_t AdresruimtePerBlasDraad() {
  // glibc reserves a heap arena of 64 MiB for a thread's first allocation (HEAP_MAX_SIZE),
  // and a thread's stack has a guard page below it.
  constexpr std::uint64_t kArena = std::uint64_t{64} << 20, kWacht = 4096;
  std::uint64_t stapel = 0;
  pthread_attr_t a;
  if (pthread_getattr_default_np(&a) == 0) {
    std::size_t s = 0;
    if (pthread_attr_getstacksize(&a, &s) == 0) stapel = s;
    pthread_attr_destroy(&a);
  }
  if (stapel == 0) stapel = std::uint64_t{8} << 20;
  std::uint64_t omp = OmpStapelGrootte(std::getenv("OMP_STACKSIZE"));
  if (omp == 0) omp = OmpStapelGrootte(std::getenv("GOMP_STACKSIZE"));
  return std::max(stapel, omp) + kWacht + kArena + kBlasBufferBytes;
}

unsigned BlasDradenInAdresruimte(unsigned draden, std::uint64_t nodig, std::optional<std::uint64_t> vrij,
                                 std::uint64_t perDraad) {
  draden = std::max(draden, 1u);
  if (!vrij) return draden;
  if (nodig > *vrij || *vrij - nodig < kBlasBufferBytes) return 0;
  const std::uint64_t over = *vrij - nodig - kBlasBufferBytes;
  const std::uint64_t verder = perDraad ? over / perDraad : draden;
  return static_cast<unsigned>(std::min<std::uint64_t>(draden, verder + 1));
}

extern "C" void KvDradenBijStart(int /*argc*/, char** argv, char** envp) {
  // Runs before the C library and every other library have started: no allocation, no
  // stdio, only system calls and static storage.
  const bool wachtGegeven = InOmgeving(envp, "OMP_WAIT_POLICY") != nullptr;
  const bool spinGegeven = InOmgeving(envp, "GOMP_SPINCOUNT") != nullptr;
  const bool heapGegeven = InOmgeving(envp, "GLIBC_TUNABLES") != nullptr;
  const unsigned grens = BlasDradenBinnenAdresruimte(AdresruimteGrens(), ProcessorsVanMasker());
  const char* gegeven = InOmgeving(envp, "OMP_NUM_THREADS");
  unsigned gevraagd = 0;  // the first count of OMP_NUM_THREADS ("4" or "4,2")
  for (const char* c = gegeven; c && *c >= '0' && *c <= '9' && gevraagd < 100000; ++c)
    gevraagd = 10 * gevraagd + static_cast<unsigned>(*c - '0');
  const bool dradenZetten =
      AdresruimteGrens() != 0 && (gegeven == nullptr || gevraagd == 0 || gevraagd > grens);
  if (wachtGegeven && heapGegeven && !dradenZetten) return;

  static char* nieuw[4096];
  static char wacht[] = "OMP_WAIT_POLICY=PASSIVE";
  // With the passive policy alone a helper went to sleep at once after its piece of a
  // supernode and was woken by a system call for the next: the 108 k factor took 34–50 s
  // on four threads against 11.7 s on one on a 15-processor machine with 9 free (it was
  // 0.60–0.68 of one on an 8-processor one). A spin of about 3 ms first (libgomp's own
  // when no policy is given) bridges the gaps between the BLAS calls of the supernodes:
  // 4.0–4.7 s; 0.1 ms (10 000) took 27 s. Where libgomp has more threads than processors
  // the passive policy still sends them to sleep at once.
  static char spin[] = "GOMP_SPINCOUNT=300000";
  // The heap on huge pages where the kernel gives them on request: a page touched for the
  // first time costs microseconds in a virtual machine, and the copy of a model of 200 k
  // bars (190 MB) took 0.39 s on small pages and 0.13 s on huge ones.
  static char heap[] = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
  static char draden[32] = "OMP_NUM_THREADS=";
  std::size_t k = 0;
  for (char** e = envp; e && *e; ++e) {
    if (dradenZetten && NaNaam(*e, "OMP_NUM_THREADS")) continue;
    if (k + 5 >= std::size(nieuw)) return;  // an environment too large to copy: start as it is
    nieuw[k++] = *e;
  }
  if (!wachtGegeven) {
    nieuw[k++] = wacht;
    if (!spinGegeven) nieuw[k++] = spin;
  }
  if (!heapGegeven) nieuw[k++] = heap;
  if (dradenZetten) {
    char cijfers[12];
    int n = 0;
    for (unsigned g = grens; n == 0 || g > 0; g /= 10) cijfers[n++] = static_cast<char>('0' + g % 10);
    std::size_t p = 16;
    while (n > 0) draden[p++] = cijfers[--n];
    draden[p] = '\0';
    nieuw[k++] = draden;
  }
  nieuw[k] = nullptr;
  // The same program with the same arguments; when that fails it starts as it is.
  ::syscall(SYS_execve, "/proc/self/exe", argv, nieuw);
}

// The program's pre-initialisation: before the shared libraries' own start.
__attribute__((section(".preinit_array"), used)) static void (*const kDradenBijStart)(int, char**, char**) =
    KvDradenBijStart;

/// Whether a parallel region asked for with `draden` threads (0: OpenMP's own count) can
/// only be run by the thread that asks: outside every region, one thread asked, or
/// OpenMP's count one, or nested regions off (what DradenGrens(1) sets).
namespace {
std::atomic<bool> regiosHier{true};
}  // namespace

void ZetRegiosHier(bool hier) { regiosHier = hier; }

bool AlleenDezeDraad(unsigned draden) {
  const DraadFuncties& f = Functies();
  if (!f.leesNiveau || f.leesNiveau() != 0) return false;
  return draden == 1 || (f.leesNiveaus && f.leesNiveaus() == 0) || (draden == 0 && f.leesOmp && f.leesOmp() == 1);
}

// OpenMP's parallel region as the compiler opens it in the libraries (CHOLMOD's loops
// open several a supernode, with the count of threads or an `if` of their own). Where
// only this thread can run it, the region runs here at once: libgomp would make a team
// of one and wake its (absent) helpers with a system call at the region's end — 54 000 of
// them in the buckling analysis of a frame of 600 equations, a sixth of its time. A
// region run so is the team of one: thread 0 of 1, its loops and barriers the orphaned
// ones of that thread, every sum in the same order. Every other region is libgomp's.
extern "C" void GOMP_parallel(void (*fn)(void*), void* data, unsigned num_threads, unsigned flags) {
  using Regio = void (*)(void (*)(void*), void*, unsigned, unsigned);
  static const Regio libgomp = reinterpret_cast<Regio>(dlsym(RTLD_NEXT, "GOMP_parallel"));
  if (!libgomp || (regiosHier && AlleenDezeDraad(num_threads))) return fn(data);
  libgomp(fn, data, num_threads, flags);
}

void MatrixProduct(bool aT, bool bT, int m, int n, int k, double alfa, const double* A, int lda, const double* B,
                   int ldb, double beta, double* C, int ldc) {
  dgemm_(aT ? "T" : "N", bT ? "T" : "N", &m, &n, &k, &alfa, A, &lda, B, &ldb, &beta, C, &ldc);
}

void EenheidsDriehoekRechts(int m, int n, const double* L, int ldl, double* B, int ldb) {
  const double een = 1.0;
  dtrsm_("R", "L", "T", "U", &m, &n, &een, L, &ldl, B, &ldb);
}

void DriehoekRechts(int m, int n, const double* L, int ldl, double* B, int ldb) {
  const double een = 1.0;
  dtrsm_("R", "L", "T", "N", &m, &n, &een, L, &ldl, B, &ldb);
}

void MinSymmetrischProduct(int n, int k, const double* A, int lda, double beta, double* C, int ldc) {
  const double minEen = -1.0;
  dsyrk_("L", "N", &n, &k, &minEen, A, &lda, &beta, C, &ldc);
}

int Cholesky(int n, double* A, int lda) {
  int info = 0;
  dpotrf_("L", &n, A, &lda, &info);
  return info;
}

DradenGrens::DradenGrens(unsigned draden) {
  const DraadFuncties& f = Functies();
  // Never more than OpenMP may start (OMP_THREAD_LIMIT): the BLAS would wait for the
  // threads it asked and never got.
  if (f.leesGrens) draden = std::min(draden, static_cast<unsigned>(std::max(f.leesGrens(), 1)));
  draden = std::min(draden, BlasDradenBinnenAdresruimte(AdresruimteGrens(), ProcessorsVanMasker()));
  // Under a limit, no more threads than the address space left holds now: OpenMP ends the
  // process where it cannot make one.
  if (draden > 1 && AdresruimteGrens() != 0)
    draden = BlasDradenInAdresruimte(draden, 0, VrijeAdresruimte(), AdresruimtePerBlasDraad());
  draden = std::max(draden, 1u);
  if (f.zetOmp && f.leesOmp) {
    oudOmp_ = f.leesOmp();
    f.zetOmp(static_cast<int>(draden));
  }
  if (f.zetDynamisch && f.leesDynamisch) {
    oudDynamisch_ = f.leesDynamisch();
    f.zetDynamisch(0);
  }
  if (f.zetBlas && f.leesBlas) {
    oudBlas_ = f.leesBlas();
    f.zetBlas(static_cast<int>(draden));
  }
  // One thread: no parallel region at all, also not CHOLMOD's own loops that ask for
  // a fixed count of threads (their helpers would wait spinning between supernodes).
  if (draden <= 1 && f.zetNiveaus && f.leesNiveaus) {
    oudNiveaus_ = f.leesNiveaus();
    f.zetNiveaus(0);
  }
}

DradenGrens::~DradenGrens() {
  const DraadFuncties& f = Functies();
  if (f.zetNiveaus && oudNiveaus_ >= 0) f.zetNiveaus(oudNiveaus_);
  if (f.zetBlas && oudBlas_ > 0) f.zetBlas(oudBlas_);
  if (f.zetDynamisch && oudDynamisch_ >= 0) f.zetDynamisch(oudDynamisch_);
  if (f.zetOmp && oudOmp_ > 0) f.zetOmp(oudOmp_);
}

EenBlasDraad::EenBlasDraad() {
  const DraadFuncties& f = Functies();
  if (!f.zetOmp || !f.leesOmp) return;
  oud_ = f.leesOmp();
  f.zetOmp(1);
}

EenBlasDraad::~EenBlasDraad() {
  const DraadFuncties& f = Functies();
  if (f.zetOmp && oud_ > 0) f.zetOmp(oud_);
}
