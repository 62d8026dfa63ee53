/*
 * Counts the supports of a plane frame node by node and lists its hinged bars; apart from that, it
 * brings the support, connection and node-load tables up to the size the model's counts ask for.
 * The counting reads a constant model and returns its result, while the sizing changes the tables
 * themselves and recounts the loads per case.
 */
#include "geometry/opleggingen2d.h"

#include <algorithm>

#include "model/model.h"
#include "model/modeltabellen.h"

int ScharnierCode2D(double kI, double kJ) { return (kI == 0 ? 1 : 0) + (kJ == 0 ? 2 : 0); }

OpleggingsGegevens2D TelOpleggingen2D(const Model& m) {
  OpleggingsGegevens2D o;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto a = Aansluiting2D(m, b);
    if (const int code = ScharnierCode2D(a[0], a[2])) o.ScharnierStaven.push_back({b, code});
  }
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const double dX = Oplegging(m, n, 0), dY = Oplegging(m, n, 1), dR = Oplegging(m, n, 2);
    if (dX == 0 && dY == 0 && dR == 0) {
      ++o.AantalInklemmingen;
    } else if (dX == 0 && dY == 0 && IsVrijeWaarde(dR)) {
      ++o.AantalScharnierendeOpleggingen;
    } else {
      // This sums components, not nodes, and leaves out the rotation of a node that IsRolOplegging
      // accepts.
      o.AantalOverigeOpleggingen += IsVoorgeschreven(dX) + IsVoorgeschreven(dY) + (IsVoorgeschreven(dR) && !IsRolOplegging(m, n));
    }
  }
  // Two clamped nodes, one pinned node and one other component give 1 + 3·2 + 2·1 = 9.
  o.AantalVastgehoudenVrijheidsgraden = o.AantalOverigeOpleggingen + 3 * o.AantalInklemmingen +
                                        2 * o.AantalScharnierendeOpleggingen;
  return o;
}

void TellenOpleggingen(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  if (m.StaafAansluitingen.size() < static_cast<std::size_t>(m.AantalStaven) + 1) {
    TStaafAansluitingen star;
    star.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.resize(m.AantalStaven + 1, star);
  }
  if (m.Opleggingen.size() < n + 1) m.Opleggingen.resize(n + 1, std::vector<double>(3, VrijeWaarde));
  for (auto& rij : m.Opleggingen)
    if (rij.size() < 3) rij.resize(3, VrijeWaarde);
  const std::size_t B = static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0));
  if (m.KnoopBelastingen.size() < B + 1) m.KnoopBelastingen.resize(B + 1);
  for (auto& rij : m.KnoopBelastingen)
    if (rij.size() < 3 * n + 1) rij.resize(3 * n + 1, 0.0);
  // The count starts again from zero on every call, so repeating it does not add up.
  m.AantalKnoopBelastingen.assign(B + 1, 0);
  for (std::size_t c = 0; c < B; ++c)
    for (std::size_t k = 0; k < 3 * n; ++k)
      if (m.KnoopBelastingen[c][k] != 0) ++m.AantalKnoopBelastingen[c];
}

