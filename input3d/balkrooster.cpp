#include "input3d/balkrooster.h"

#include <algorithm>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/modelaantallen.h"
#include "model/modeltypes.h"

void ZetBalkroosterAantallen(Model& m, int nx, int ny) {
  nx = std::max(nx, 1);
  ny = std::max(ny, 1);
  ZetModelAantallen(m, (nx + 1) * (ny + 1), (nx + 1) * ny + (ny + 1) * nx);
}

void BouwBalkrooster(Model& m, Instellingen& s, const std::vector<double>& lx, const std::vector<double>& ly) {
  const int nx = std::max(static_cast<int>(lx.size()), 1), ny = std::max(static_cast<int>(ly.size()), 1);
  auto lengte = [](const std::vector<double>& l, int k) { return k < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(k)] : 0.0; };
  ZetBalkroosterAantallen(m, nx, ny);
  auto knoop = [nx](int r, int c) { return (r - 1) * (nx + 1) + c; };
  // 1. The nodes row by row; the boundary held in Z.
  double y = 0.0;
  for (int r = 1; r <= ny + 1; ++r) {
    double x = 0.0;
    for (int c = 1; c <= nx + 1; ++c) {
      const int k = knoop(r, c);
      m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)] = {x, y, 0.0};
      auto& o = m.Opleggingen[static_cast<std::size_t>(k)];
      o.assign(6, VrijeWaarde);
      if (r == 1 || r == ny + 1 || c == 1 || c == nx + 1) o[2] = 0.0;
      x += lengte(lx, c - 1);
    }
    y += lengte(ly, r - 1);
  }
  // 2. Three corners held horizontally.
  m.Opleggingen[1][0] = m.Opleggingen[1][1] = 0.0;
  m.Opleggingen[static_cast<std::size_t>(nx + 1)][1] = 0.0;
  m.Opleggingen[static_cast<std::size_t>(m.AantalKnopen)][0] = 0.0;
  // 3. The beams along X row by row, then along Y column by column.
  int b = 0;
  for (int r = 1; r <= ny + 1; ++r)
    for (int j = 1; j <= nx; ++j) m.StaafKnopen[static_cast<std::size_t>(b++)] = {knoop(r, j), knoop(r, j + 1)};
  for (int c = 1; c <= nx + 1; ++c)
    for (int r = 1; r <= ny; ++r) m.StaafKnopen[static_cast<std::size_t>(b++)] = {knoop(r, c), knoop(r + 1, c)};
  // 4. Z drawn downwards.
  s.NormaleRichtingAssen[2] = false;
}
