#pragma once
// The BLAS and LAPACK as the engine calls them itself (the dense products of the sparse
// LDLᵀ's fronts, of the sparse factor's fronts on several threads and of the block
// Lanczos' orthogonalisation), and the limit on the threads of the BLAS
// and of OpenMP under it.

#include <cstdint>
#include <optional>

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

/// The address space of the BLAS's work buffer of a thread that calls it [bytes]:
/// OpenBLAS takes 128 MiB and a page where no buffer is free, and under an address-space
/// limit that cannot give it retries the allocation for ever.
inline constexpr std::uint64_t kBlasBufferBytes = (std::uint64_t{128} << 20) + 4096;

/// The address space a further thread that calls the BLAS takes [bytes]: its stack (the
/// size OpenMP gives its threads, OMP_STACKSIZE or GOMP_STACKSIZE, or else the size of the C
/// library's new threads), a heap arena of the C library (64 MiB reserved at its first
/// allocation) and its BLAS buffer (kBlasBufferBytes).
std::uint64_t AdresruimtePerBlasDraad();

/// The most threads, at most `draden`, that calls of the BLAS on every one of them leave
/// room for in the address space `vrij` [bytes] that the process's limit leaves (empty: no
/// limit, and `draden` itself), beside `nodig` bytes the work still takes (a margin
/// included): `nodig`, the calling thread's BLAS buffer and `perDraad` for every further
/// thread. 0 where not even one thread fits. OpenMP ends the process where it cannot make a
/// thread, and the BLAS does not return where it cannot have its buffer: the threads of a
/// call are counted before it.
unsigned BlasDradenInAdresruimte(unsigned draden, std::uint64_t nodig, std::optional<std::uint64_t> vrij,
                                 std::uint64_t perDraad);

/// The size of a stack as OMP_STACKSIZE writes it (a count, then B, K, M or G, kibibytes
/// without a letter; blanks around both) [bytes]; 0 for what is not such a size.
std::uint64_t OmpStapelGrootte(const char* tekst);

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
/// allows (BlasDradenBinnenAdresruimte), nor, under a limit, more than the address space
/// left holds (BlasDradenInAdresruimte of what is free now).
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
