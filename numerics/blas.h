#pragma once
// The BLAS and LAPACK as the engine calls them itself (the dense products of the sparse
// LDLᵀ's fronts, of the sparse factor's fronts on several threads and of the block
// Lanczos' orthogonalisation), and the limit on the threads of the BLAS
// and of OpenMP under it.

#include <cstdint>

/// C = β·C + α·op(A)·op(B), all by columns: op(A) m × k, op(B) k × n, C m × n; `aT`,
/// `bT`: op is the transpose.
void MatrixProduct(bool aT, bool bT, int m, int n, int k, double alfa, const double* A, int lda, const double* B,
                   int ldb, double beta, double* C, int ldc);

/// B = B·L⁻ᵀ, B m × n and L n × n lower triangular with ones on its diagonal (the terms
/// stored on and above it are not read), both by columns.
void EenheidsDriehoekRechts(int m, int n, const double* L, int ldl, double* B, int ldb);

/// B = B·L⁻ᵀ, B m × n and L n × n lower triangular (the terms stored above its diagonal
/// are not read), both by columns.
void DriehoekRechts(int m, int n, const double* L, int ldl, double* B, int ldb);

/// The lower triangle of C = β·C − A·Aᵀ, C n × n and A n × k, both by columns (the terms
/// of C above its diagonal are not touched).
void MinSymmetrischProduct(int n, int k, const double* A, int lda, double beta, double* C, int ldc);

/// The Cholesky factor L·Lᵀ of the n × n matrix A in place of its lower triangle (LAPACK):
/// 0, or the column (from 1) whose pivot is not positive.
int Cholesky(int n, double* A, int lda);

/// The most threads the BLAS may have in a process whose address space is limited to
/// `adresruimte` bytes (0: no limit) on `processors` processors: every BLAS thread takes a
/// work buffer of 128 MiB of address space (OpenBLAS allocates it when the thread is first
/// asked for, and under a limit it retries the allocation for ever), so each may take at
/// most an eighth of the limit; at least 1.
unsigned BlasDradenBinnenAdresruimte(std::uint64_t adresruimte, unsigned processors);

/// Before any library starts (the program's own pre-initialisation), the process starts
/// itself anew with what the C library, OpenMP and OpenBLAS read only at their start,
/// where it is not given already: GLIBC_TUNABLES=glibc.malloc.hugetlb=1 (the heap asks
/// for huge pages: far fewer first-touch faults), OMP_WAIT_POLICY=PASSIVE with
/// GOMP_SPINCOUNT=300000 (helper threads spin about 3 ms between the pieces of work
/// before they sleep, and sleep at once when OpenMP has more threads than processors;
/// the spin is left alone where a policy is given) and, under an address-space
/// limit, OMP_NUM_THREADS no more than BlasDradenBinnenAdresruimte (OpenBLAS's start
/// would otherwise wait for ever for buffers of threads the limit cannot hold). Linked
/// into every program with the engine.
extern "C" void KvDradenBijStart(int argc, char** argv, char** envp);

/// Whether an OpenMP parallel region asked for with `draden` threads (0: OpenMP's own
/// count) can only be run by this thread: it is in no region, and one thread is asked,
/// OpenMP's count is one or nested regions are off (DradenGrens(1)). Such a region runs
/// at once in this thread (this file takes OpenMP's region call, GOMP_parallel, for the
/// libraries), without the team libgomp would make for it.
bool AlleenDezeDraad(unsigned draden);
/// Whether such regions run at once in this thread (true, the program's setting) or go to
/// libgomp as in a program without it (false: the plain references of the benchmarks).
void ZetRegiosHier(bool hier);

/// Limits the threads of OpenMP (CHOLMOD's own loops) and of the BLAS for its lifetime in
/// this thread, then puts the old limits back. The functions are looked up in the
/// process, so that any BLAS will do (a BLAS without threads has nothing to limit).
/// OpenMP's dynamic adjustment stays off: the BLAS shares its work out over exactly the
/// threads it asked for and waits for each of them. Never more than the address space
/// allows (BlasDradenBinnenAdresruimte).
class DradenGrens {
 public:
  explicit DradenGrens(unsigned draden);
  ~DradenGrens();
  DradenGrens(const DradenGrens&) = delete;
  DradenGrens& operator=(const DradenGrens&) = delete;

 private:
  int oudOmp_ = 0, oudDynamisch_ = -1, oudBlas_ = 0, oudNiveaus_ = -1;
};

/// One thread for the BLAS called from this thread (and the OpenMP regions it opens), for
/// work that runs beside other such work on threads of its own, then the old count back.
/// Only this thread's own count of OpenMP changes, which OpenBLAS reads at every call: a
/// call from a thread of count one takes no helpers and no shared buffers. Other threads'
/// counts and the BLAS's own setting are left alone.
class EenBlasDraad {
 public:
  EenBlasDraad();
  ~EenBlasDraad();
  EenBlasDraad(const EenBlasDraad&) = delete;
  EenBlasDraad& operator=(const EenBlasDraad&) = delete;

 private:
  int oud_ = 0;
};
