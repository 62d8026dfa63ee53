#include "input3d/knopentabel3d.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/nummering.h"

namespace {
using tabelindex::Idx;
}  // namespace

void OpenKnopenTabel3D(Model& m) {
  // 1. A new model starts with two nodes at the origin.
  if (m.AantalKnopen < 1) {
    m.AantalKnopen = 0;
    m.KnoopCoordinaten.clear();
    TussenVoegenKnoop(m, 1);
    TussenVoegenKnoop(m, 2);
  }
  // 2. Rows of three coordinates and six support directions for every node.
  const std::size_t n = Idx(m.AantalKnopen);
  if (m.KnoopCoordinaten.size() < n) m.KnoopCoordinaten.resize(n, std::vector<double>(3, 0.0));
  for (auto& c : m.KnoopCoordinaten)
    if (c.size() < 3) c.resize(3, 0.0);
  if (m.Opleggingen.size() < n + 1) m.Opleggingen.resize(n + 1, std::vector<double>(6, VrijeWaarde));
  for (auto& r : m.Opleggingen)
    if (r.size() < 6) r.resize(6, VrijeWaarde);
}

std::vector<std::pair<int, int>> Samenvallende3DKnopen(const Model& m) {
  std::vector<std::pair<int, int>> paren;
  const int n = std::min<int>(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  auto c = [&](int k, int a) {
    const auto& r = m.KnoopCoordinaten[Idx(k - 1)];
    return Idx(a) < r.size() ? r[Idx(a)] : 0.0;
  };
  // 1. The tolerance per axis: the extent over all nodes divided by 1000 (0 when every node
  //    has the same value: then only equal values coincide).
  double tol[3] = {0, 0, 0};
  for (int a = 0; a < 3 && n > 0; ++a) {
    double lo = c(1, a), hi = lo;
    for (int k = 2; k <= n; ++k) lo = std::min(lo, c(k, a)), hi = std::max(hi, c(k, a));
    tol[a] = (hi - lo) / 1000.0;
  }
  // 2. Every pair.
  for (int k = 1; k <= n; ++k)
    for (int l = k + 1; l <= n; ++l) {
      bool samen = true;
      for (int a = 0; a < 3 && samen; ++a) samen = std::fabs(c(k, a) - c(l, a)) <= tol[a];
      if (samen) paren.push_back({k, l});
    }
  return paren;
}

std::optional<std::pair<int, std::string>> StaafEindBovenAantal(const Model& m, int taalOffset) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto e = StaafKnopenVan(m, b);
    if (e[0] > m.AantalKnopen || e[1] > m.AantalKnopen)
      return std::make_pair(b, TResourceLocalizer::Tekst(taalOffset, 416) + StrInt(b, 3) + ": " +
                                   TResourceLocalizer::Tekst(taalOffset, 4270) + " (<= " +
                                   std::to_string(m.AantalKnopen) + ")");
  }
  return std::nullopt;
}
