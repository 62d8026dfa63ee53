#include "numerics/eigenstelsel.h"

#include <algorithm>

#include "numerics/bandmatrix.h"

VrijeVergelijkingen NummerVrij(const StijfheidsStelsel& s) {
  VrijeVergelijkingen v;
  const std::size_t nE = s.randvoorwaarden.size();
  v.vrij.assign(nE, -1);
  for (std::size_t q = 0; q < nE; ++q)
    if (!s.randvoorwaarden[q].voorgeschreven) v.vrij[q] = static_cast<long>(v.n++);
  const EigenElementen& el = s.Elementen();
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    long lo = -1, hi = -1;
    for (int knoop : el.Knopen(e))
      for (int c = 0; c < s.vrijheden; ++c) {
        const long f = v.vrij[s.Vergelijking(knoop, c)];
        if (f < 0) continue;
        lo = lo < 0 ? f : std::min(lo, f);
        hi = std::max(hi, f);
      }
    if (lo >= 0) v.W = std::max(v.W, static_cast<std::size_t>(hi - lo + 1));
  }
  v.W = std::min(v.W, std::max<std::size_t>(v.n, 1));
  return v;
}

std::vector<long> ElementIndices(const StijfheidsStelsel& s, const VrijeVergelijkingen& v, std::size_t e) {
  std::vector<long> q;
  for (int knoop : s.Elementen().Knopen(e))
    for (int c = 0; c < s.vrijheden; ++c) q.push_back(v.vrij[s.Vergelijking(knoop, c)]);
  return q;
}

void BouwStijfheid(BandMatrix& K, const StijfheidsStelsel& s, const VrijeVergelijkingen& v, double schaal) {
  const EigenElementen& el = s.Elementen();
  const int d2 = 2 * s.vrijheden;
  std::vector<double> Ke(static_cast<std::size_t>(d2 * d2));
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    el.Matrices(e, Ke.data(), nullptr);
    TelOp(K, ElementIndices(s, v, e), Ke.data(), schaal);
  }
  for (std::size_t q = 0; q < s.randvoorwaarden.size(); ++q)
    if (v.vrij[q] >= 0 && s.randvoorwaarden[q].veer != 0.0) {
      const auto f = static_cast<std::size_t>(v.vrij[q]);
      K(f, f) += schaal * s.randvoorwaarden[q].veer;
    }
}

