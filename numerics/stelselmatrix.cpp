#include "numerics/stelselmatrix.h"

#include <algorithm>

#include "numerics/machine.h"

namespace {

/// `stap` (one half of the substitution) on each of `kolommen` columns of n values, the
/// columns shared out over at most `draden` threads.
void PerKolom(const StelselMatrix& K, void (StelselMatrix::*stap)(double*) const, double* b, std::size_t kolommen,
              unsigned draden) {
  OpDraden(static_cast<unsigned>(std::min<std::size_t>(draden, kolommen)), [&](unsigned t, unsigned delen) {
    for (std::size_t k = t; k < kolommen; k += delen) (K.*stap)(b + k * K.n());
  });
}

}  // namespace

void StelselMatrix::SubstitueerVoorwaartsBlok(double* b, std::size_t kolommen, unsigned draden) const {
  PerKolom(*this, &StelselMatrix::SubstitueerVoorwaarts, b, kolommen, draden);
}

void StelselMatrix::SubstitueerTerugBlok(double* b, std::size_t kolommen, unsigned draden) const {
  PerKolom(*this, &StelselMatrix::SubstitueerTerug, b, kolommen, draden);
}
