#include "numerics/stelselmatrix.h"

#include <algorithm>

#include "numerics/machine.h"

void StelselMatrix::SubstitueerVoorwaartsBlok(double* b, std::size_t kolommen, unsigned draden) const {
  OpDraden(static_cast<unsigned>(std::min<std::size_t>(draden, kolommen)), [&](unsigned t, unsigned delen) {
    for (std::size_t k = t; k < kolommen; k += delen) SubstitueerVoorwaarts(b + k * n());
  });
}

void StelselMatrix::SubstitueerTerugBlok(double* b, std::size_t kolommen, unsigned draden) const {
  OpDraden(static_cast<unsigned>(std::min<std::size_t>(draden, kolommen)), [&](unsigned t, unsigned delen) {
    for (std::size_t k = t; k < kolommen; k += delen) SubstitueerTerug(b + k * n());
  });
}
