#include "input3d/knopentabel3d.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/nummering.h"
#include "numbers/format.h"
#include "texts/localizer.h"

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

std::vector<std::pair<int, int>> Samenvallende3DKnopen(const Model& m) { return SamenvallendeKnoopParen(m); }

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
