#include "numerics/delingsplan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::vector<int> PlanDeling(const std::vector<double>& fout, const std::vector<int>& delen, double doel, double macht,
                            int maxDelen) {
  auto deling = [&](double drempel) {
    std::vector<int> n = delen;
    for (std::size_t b = 0; b < n.size(); ++b)
      if (fout[b] > drempel)
        n[b] = static_cast<int>(std::min<double>(maxDelen, std::ceil(delen[b] * std::pow(fout[b] / drempel, 1 / macht))));
    return n;
  };
  auto rest = [&](const std::vector<int>& n) {
    double r = 0;
    for (std::size_t b = 0; b < n.size(); ++b) r += fout[b] * std::pow(static_cast<double>(delen[b]) / n[b], macht);
    return r;
  };
  double hoog = 0;
  for (double f : fout) hoog = std::max(hoog, f);
  if (!(hoog > 0) || rest(delen) <= doel) return delen;
  // The largest threshold whose division meets the aim (the error left falls as it drops).
  double laag = hoog * 1e-12;
  for (int i = 0; i < 60; ++i) {
    const double midden = std::sqrt(laag * hoog);
    (rest(deling(midden)) <= doel ? laag : hoog) = midden;
  }
  return deling(laag);
}

double RestNaDeling(const std::vector<double>& fout, const std::vector<int>& delen, const std::vector<int>& nieuw,
                    double macht) {
  double r = 0;
  for (std::size_t b = 0; b < fout.size(); ++b) {
    const double voor = b < delen.size() ? delen[b] : 1, na = b < nieuw.size() ? nieuw[b] : voor;
    r += na > voor ? fout[b] * std::pow(voor / na, macht) : fout[b];
  }
  return r;
}
