#include "numerics/blas.h"

#include <dlfcn.h>

#include <algorithm>

extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
                       const double* alfa, const double* a, const int* lda, const double* b, const int* ldb,
                       const double* beta, double* c, const int* ldc);
extern "C" void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                       const int* n, const double* alfa, const double* a, const int* lda, double* b, const int* ldb);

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
};

const DraadFuncties& Functies() {
  static const DraadFuncties f;
  return f;
}

}  // namespace

void MatrixProduct(bool aT, bool bT, int m, int n, int k, double alfa, const double* A, int lda, const double* B,
                   int ldb, double beta, double* C, int ldc) {
  dgemm_(aT ? "T" : "N", bT ? "T" : "N", &m, &n, &k, &alfa, A, &lda, B, &ldb, &beta, C, &ldc);
}

void EenheidsDriehoekRechts(int m, int n, const double* L, int ldl, double* B, int ldb) {
  const double een = 1.0;
  dtrsm_("R", "L", "T", "U", &m, &n, &een, L, &ldl, B, &ldb);
}

DradenGrens::DradenGrens(unsigned draden) {
  const DraadFuncties& f = Functies();
  // Never more than OpenMP may start (OMP_THREAD_LIMIT): the BLAS would wait for the
  // threads it asked and never got.
  if (f.leesGrens) draden = std::min(draden, static_cast<unsigned>(std::max(f.leesGrens(), 1)));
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
