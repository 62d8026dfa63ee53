/*
 * Looks up a bar's two node numbers and turns them into end points, adding the bar's own offsets
 * when the model has them.
 */
#include "core/staafeindcoordinaten2d.h"

#include <cstddef>
#include <vector>

#include "core/model.h"

namespace {

double Waarde(const std::vector<std::vector<double>>& tabel, long long rij, std::size_t kolom) {
  // Node number 0 arrives here as row -1, so the sign is tested before the cast, which would turn
  // it into a huge index.
  if (rij < 0 || static_cast<std::size_t>(rij) >= tabel.size()) return 0.0;
  const auto& r = tabel[static_cast<std::size_t>(rij)];
  return kolom < r.size() ? r[kolom] : 0.0;
}

}  // namespace

void StaafEindCoordinaten2D(const Model& m, int staaf, int& NodeI, int& NodeJ, double& XI,
                            double& YI, double& XJ, double& YJ) {
  NodeI = NodeJ = 0;
  XI = YI = XJ = YJ = 0.0;
  if (staaf < 1 || staaf > m.AantalStaven || static_cast<std::size_t>(staaf) > m.StaafKnopen.size())
    return;
  // Bar 3 reads row 2 of both StaafKnopen and Excentriciteiten: the offsets belong to the bar, not
  // to its nodes.
  const auto b = static_cast<long long>(staaf) - 1;
  NodeI = m.StaafKnopen[static_cast<std::size_t>(b)][0];
  NodeJ = m.StaafKnopen[static_cast<std::size_t>(b)][1];
  XI = Waarde(m.KnoopCoordinaten, static_cast<long long>(NodeI) - 1, 0);
  YI = Waarde(m.KnoopCoordinaten, static_cast<long long>(NodeI) - 1, 1);
  XJ = Waarde(m.KnoopCoordinaten, static_cast<long long>(NodeJ) - 1, 0);
  YJ = Waarde(m.KnoopCoordinaten, static_cast<long long>(NodeJ) - 1, 1);
  if (Excentriciteiten2DAanwezig(m)) {
    XI += Waarde(m.Excentriciteiten, b, 0);
    YI += Waarde(m.Excentriciteiten, b, 1);
    XJ += Waarde(m.Excentriciteiten, b, 2);
    YJ += Waarde(m.Excentriciteiten, b, 3);
  }
}
