/*
 * Builds a complete beam model from a list of spans. Both builders first call LiggerGeometrie,
 * which sets the counts, nodes, bars and end connections, and only then write the supports, since
 * these loop over the new node count. The beam on subgrade also replaces the bedding tables, one
 * entry per bar.
 */
#include "input2d/liggerwizard.h"

#include <algorithm>

#include "model/model.h"
#include "model/modelaantallen.h"
#include "model/modeltypes.h"

namespace {

// The nodes on the X-axis at the running sum of the lengths, one prismatic bar per span
// with rigid ends.
void LiggerGeometrie(Model& m, const std::vector<double>& lengten) {
  // An empty list still gives one bar, of length 0, with both nodes at the origin.
  const int n = std::max(static_cast<int>(lengten.size()), 1);
  // Has to come first: the writes below index the node and bar tables without checking their size.
  ZetModelAantallen(m, n + 1, n);
  double x = 0.0;
  m.KnoopCoordinaten[0] = {0.0, 0.0};
  for (int k = 1; k <= n; ++k) {
    // Lengths 3 and 4 put the nodes at X = 0, 3 and 7.
    x += k <= static_cast<int>(lengten.size()) ? lengten[static_cast<std::size_t>(k - 1)] : 0.0;
    m.KnoopCoordinaten[static_cast<std::size_t>(k)] = {x, 0.0};
    m.StaafKnopen[static_cast<std::size_t>(k - 1)] = {k, k + 1};
    auto& a = m.StaafAansluitingen[static_cast<std::size_t>(k - 1)];
    // VrijeWaarde stands for a rigid connection here, whereas in Opleggingen it marks a free
    // direction.
    a.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    a.PlastischScharnier = {false, false};
  }
  auto& p = m.StEig.PrismatischeStaaf;
  // This table is indexed by bar number from 1, hence n + 1 elements.
  if (static_cast<int>(p.size()) < n + 1) p.resize(static_cast<std::size_t>(n + 1), true);
  for (int k = 1; k <= n; ++k) p[static_cast<std::size_t>(k)] = true;
  if (m.RolOplegging.size() < static_cast<std::size_t>(n + 1)) m.RolOplegging.resize(static_cast<std::size_t>(n + 1), false);
  std::fill(m.RolOplegging.begin(), m.RolOplegging.end(), false);
}

}  // namespace

void BouwDoorgaandeLigger(Model& m, const std::vector<double>& lengten) {
  LiggerGeometrie(m, lengten);
  // Opleggingen is indexed by node number, so row 0 is left alone. Only node 1 holds X, which
  // stops the beam sliding without restraining its length.
  for (int k = 1; k <= m.AantalKnopen; ++k)
    m.Opleggingen[static_cast<std::size_t>(k)] = {k == 1 ? 0.0 : VrijeWaarde, 0.0, VrijeWaarde};
}

void BouwVerendeLigger(Model& m, const Overspanningen& o) {
  LiggerGeometrie(m, o.Lengte);
  for (int k = 1; k <= m.AantalKnopen; ++k)
    m.Opleggingen[static_cast<std::size_t>(k)] = {k == 1 ? 0.0 : VrijeWaarde, VrijeWaarde, VrijeWaarde};
  const int n = m.AantalStaven;
  m.AantalBeddingStaven = n;
  // Assigning instead of resizing drops the bedding of an earlier model.
  m.Bedding.BeddingStaafNr.assign(static_cast<std::size_t>(n), 0);
  m.Bedding.BeddingGrootte.assign(static_cast<std::size_t>(n), std::vector<double>(2, 0.0));
  for (int k = 1; k <= n; ++k) {
    m.Bedding.BeddingStaafNr[static_cast<std::size_t>(k - 1)] = k;
    // A span without a stiffness in the list keeps 0. The stiffness goes in the second element;
    // the first stays 0.
    if (k <= static_cast<int>(o.Stijfheid.size()))
      m.Bedding.BeddingGrootte[static_cast<std::size_t>(k - 1)][1] = o.Stijfheid[static_cast<std::size_t>(k - 1)];
  }
}
