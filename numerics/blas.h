#pragma once
// The BLAS as the engine calls it itself (the dense products of the sparse LDLᵀ's fronts
// and of the block Lanczos' orthogonalisation), and the limit on the threads of the BLAS
// and of OpenMP under it.

/// C = β·C + α·op(A)·op(B), all by columns: op(A) m × k, op(B) k × n, C m × n; `aT`,
/// `bT`: op is the transpose.
void MatrixProduct(bool aT, bool bT, int m, int n, int k, double alfa, const double* A, int lda, const double* B,
                   int ldb, double beta, double* C, int ldc);

/// B = B·L⁻ᵀ, B m × n and L n × n lower triangular with ones on its diagonal (the terms
/// stored on and above it are not read), both by columns.
void EenheidsDriehoekRechts(int m, int n, const double* L, int ldl, double* B, int ldb);

/// Limits the threads of OpenMP (CHOLMOD's own loops) and of the BLAS for its lifetime in
/// this thread, then puts the old limits back. The functions are looked up in the
/// process, so that any BLAS will do (a BLAS without threads has nothing to limit).
/// OpenMP's dynamic adjustment stays off: the BLAS shares its work out over exactly the
/// threads it asked for and waits for each of them.
class DradenGrens {
 public:
  explicit DradenGrens(unsigned draden);
  ~DradenGrens();
  DradenGrens(const DradenGrens&) = delete;
  DradenGrens& operator=(const DradenGrens&) = delete;

 private:
  int oudOmp_ = 0, oudDynamisch_ = -1, oudBlas_ = 0, oudNiveaus_ = -1;
};
