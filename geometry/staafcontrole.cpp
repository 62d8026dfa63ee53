/*
 * Supplies unit factors, the bedding test and the equivalent end moment for the bar checks.
 */
#include "geometry/staafcontrole.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"

std::optional<EenheidsFactorenNmm> EenheidsFactoren(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return EenheidsFactorenNmm{0.001, 1000, 1000};
      case 2: return EenheidsFactorenNmm{1000, 1, 1000};
      case 3: return EenheidsFactorenNmm{1e-6, 1000, 1};
      case 4: return EenheidsFactorenNmm{1, 1, 1};
    }
  } else if (e[0] == 0) {
    switch (e[1]) {
      case 1: return EenheidsFactorenNmm{1, 1, 1};
      case 2: return EenheidsFactorenNmm{1.0 / 144, 12, 1};
    }
  }
  return std::nullopt;
}

bool StaafNietOpBedding(const Model& m, int staaf) {
  if (!BeddingAanwezig(m)) return true;
  const auto& nrs = m.Bedding.BeddingStaafNr;
  // Entries past the stated count are ignored, and a negative count leaves none.
  const std::size_t n = std::min(nrs.size(), static_cast<std::size_t>(std::max(m.AantalBeddingStaven, 0)));
  for (std::size_t j = 0; j < n; ++j)
    if (nrs[j] == staaf) return false;
  return true;
}

// M0 = 10, Mn = -20 and Mm = 5 give Ma = -20 and Mb = 10, so the result is max(|5 - 3|, 12) = 12.
double EquivalentMomentEuler(double M0, double Mn, double Mm) {
  const bool jGroter = std::fabs(Mn) > std::fabs(M0);
  const double Ma = jGroter ? Mn : M0, Mb = jGroter ? M0 : Mn;
  return std::max(std::fabs(Mm + 0.1 * (Ma - Mb)), std::fabs(0.6 * Ma));
}
