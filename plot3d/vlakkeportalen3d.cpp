/*
 * Reads a plane frame out of a 2D model, places it in a 3D model and keeps track of the nodes and
 * bars each placement added. RaamwerkVan takes the frame, VoegToe3D appends it through PlaatsPunt,
 * and the class remembers per generation the frame, its placement and its first node and bar.
 * Moving, removing and comparing all rest on a generation's nodes and bars being numbered
 * consecutively from those first numbers. Verwijder therefore has to shift the first numbers of
 * the later generations whenever it takes something out.
 */
#include "plot3d/vlakkeportalen3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/nummering.h"

std::array<double, 3> PlaatsPunt(const Plaatsing3D& p, double x, double y) {
  const double a = p.Alpha * std::numbers::pi / 180, b = p.Beta * std::numbers::pi / 180,
               c = p.Gamma * std::numbers::pi / 180;
  // About X, then Y, then Z, then the translation.
  double X = x, Y = y * std::cos(a), Z = y * std::sin(a);
  // Both new values need the old X and Z, so neither may be overwritten before the other is known.
  const double X1 = X * std::cos(b) + Z * std::sin(b), Z1 = -X * std::sin(b) + Z * std::cos(b);
  X = X1, Z = Z1;
  const double X2 = X * std::cos(c) - Y * std::sin(c), Y2 = X * std::sin(c) + Y * std::cos(c);
  return {X2 + p.DeltaX, Y2 + p.DeltaY, Z + p.DeltaZ};
}

std::vector<std::array<double, 2>> GetekendeKnopen(const Model& m) {
  const int n = std::max(m.AantalKnopen, 0);
  std::vector<std::array<double, 2>> knopen;
  knopen.reserve(static_cast<std::size_t>(n));
  double laagste = 0;  // the largest Y: the lowest node on the screen
  for (int k = 1; k <= n; ++k) {
    const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    knopen.push_back({c[0], c[1]});
    // The first node sets the start value, since all Y may be negative. Nodes at Y = -5 and -2
    // give -2 as the lowest and heights 3 and 0; starting from 0 would lift the whole frame by 2.
    laagste = k == 1 ? knopen.back()[1] : std::max(laagste, knopen.back()[1]);
  }
  for (auto& k : knopen) k[1] = laagste - k[1];
  return knopen;
}

Raamwerk2D RaamwerkVan(const Model& m) {
  Raamwerk2D p;
  p.Knopen = GetekendeKnopen(m);
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    p.Opleggingen.push_back({Oplegging(m, k, 0), Oplegging(m, k, 1), Oplegging(m, k, 2)});
  }
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const auto i = static_cast<std::size_t>(s - 1);
    p.Staven.push_back(m.StaafKnopen[i]);
    std::vector<double> se = m.StEig.SE[i];
    // Brings every bar to eleven values: a longer row is cut off, a shorter one filled with zeros.
    se.resize(11, 0.0);
    p.SE.push_back(se);
    p.Typen.push_back(m.StEig.STAAFTYPE[i]);
  }
  return p;
}

namespace {

/// Adds the nodes and bars of `g` at the end of the model; sets its first node and bar.
void VoegToe3D(Model& m, PortaalGeneratie3D& g) {
  // Taken before the first insertion, because the counts move on with every node and bar added
  // below.
  g.BeginKnoop = m.AantalKnopen + 1;
  g.BeginStaaf = m.AantalStaven + 1;
  const Raamwerk2D& p = g.Portaal;
  for (std::size_t i = 0; i < p.Knopen.size(); ++i) {
    const int k = m.AantalKnopen + 1;
    TussenVoegenKnoop(m, k);
    const std::size_t n = static_cast<std::size_t>(k);
    if (m.KnoopCoordinaten.size() < n) m.KnoopCoordinaten.resize(n);
    const auto q = PlaatsPunt(g.Plaatsing, p.Knopen[i][0], p.Knopen[i][1]);
    m.KnoopCoordinaten[n - 1] = {q[0], q[1], q[2]};
    // Supports are stored at the node number itself, coordinates at the number less one; hence the
    // size n + 1 here against n above.
    if (m.Opleggingen.size() <= n) m.Opleggingen.resize(n + 1, std::vector<double>(6, VrijeWaarde));
    const auto& o = p.Opleggingen[i];
    std::vector<double> r(6, VrijeWaarde);
    // A roller, fixed in one translation only, fails this test and leaves the 3D node free, even
    // if its rotation is fixed.
    if (o[0] == 0 && o[1] == 0) {
      r[0] = r[1] = r[2] = 0;
      if (o[2] == 0) r[3] = r[4] = r[5] = 0;
    }
    m.Opleggingen[n] = r;
  }
  for (std::size_t s = 0; s < p.Staven.size(); ++s) {
    const int b = m.AantalStaven + 1;
    TussenVoegenStaaf(m, b);
    const std::size_t i = static_cast<std::size_t>(b - 1);
    if (m.StaafKnopen.size() <= i) m.StaafKnopen.resize(i + 1);
    // Frame numbers start at 1, so with BeginKnoop = 9 a bar from node 1 to 2 runs from 9 to 10.
    // The nodes must have been added first for these numbers to exist.
    m.StaafKnopen[i] = {p.Staven[s][0] + g.BeginKnoop - 1, p.Staven[s][1] + g.BeginKnoop - 1};
    if (m.StEig.SE.size() <= i) m.StEig.SE.resize(i + 1);
    std::vector<double> se = p.SE[s];
    se.resize(14, 0.0);
    m.StEig.SE[i] = se;
    if (m.StEig.STAAFTYPE.size() <= i) m.StEig.STAAFTYPE.resize(i + 1);
    m.StEig.STAAFTYPE[i] = p.Typen[s];
  }
}

}  // namespace

int PortaalGeneraties3D::Plaats(Model& m, const Raamwerk2D& portaal, const Plaatsing3D& plaatsing) {
  PortaalGeneratie3D g;
  // The frame is copied before the push_back below: Kopieer passes a reference into generaties_
  // itself, which becomes invalid when the vector grows.
  g.Portaal = portaal;
  g.Plaatsing = plaatsing;
  VoegToe3D(m, g);
  generaties_.push_back(std::move(g));
  return Aantal();
}

int PortaalGeneraties3D::Kopieer(Model& m, const Plaatsing3D& plaatsing) {
  if (generaties_.empty() || generaties_.back().Plaatsing == plaatsing) return 0;
  return Plaats(m, generaties_.back().Portaal, plaatsing);
}

bool PortaalGeneraties3D::Verplaats(Model& m, int g, const Plaatsing3D& plaatsing) {
  if (g < 1 || g > Aantal()) return false;
  PortaalGeneratie3D& gen = generaties_[static_cast<std::size_t>(g - 1)];
  gen.Plaatsing = plaatsing;
  // The places are worked out from the flat frame, not from the present coordinates, so repeated
  // moves do not pile up rounding. Bars need no change, as they refer to nodes by number.
  for (std::size_t i = 0; i < gen.Portaal.Knopen.size(); ++i) {
    const std::size_t k = static_cast<std::size_t>(gen.BeginKnoop - 1) + i;
    if (k >= m.KnoopCoordinaten.size()) break;
    const auto q = PlaatsPunt(plaatsing, gen.Portaal.Knopen[i][0], gen.Portaal.Knopen[i][1]);
    m.KnoopCoordinaten[k] = {q[0], q[1], q[2]};
  }
  return true;
}

bool PortaalGeneraties3D::Verwijder(Model& m, int g) {
  if (g < 1 || g > Aantal()) return false;
  const PortaalGeneratie3D& gen = generaties_[static_cast<std::size_t>(g - 1)];
  const int S = static_cast<int>(gen.Portaal.Staven.size()), K = static_cast<int>(gen.Portaal.Knopen.size());
  // Bars go before nodes, because a node still used by a bar is refused. Counting down keeps the
  // lower numbers of this generation valid while the higher ones disappear.
  for (int b = gen.BeginStaaf + S - 1; b >= gen.BeginStaaf; --b)
    if (b <= m.AantalStaven) VerwijderenStaaf(m, b);
  int weg = 0;
  for (int k = gen.BeginKnoop + K - 1; k >= gen.BeginKnoop; --k) {
    if (k > m.AantalKnopen) continue;
    try {
      VerwijderenKnoop(m, k);
      ++weg;
    } catch (const std::invalid_argument&) {
      // A bar drawn since then uses the node: it stays.
    }
  }
  // Index g is the generation after the one removed. Its first node drops by the nodes really
  // taken out: with 10 nodes of which one stays in use, by 9.
  for (std::size_t j = static_cast<std::size_t>(g); j < generaties_.size(); ++j) {
    generaties_[j].BeginStaaf -= S;
    generaties_[j].BeginKnoop -= weg;
  }
  generaties_.erase(generaties_.begin() + (g - 1));
  return true;
}

std::vector<std::pair<int, int>> PortaalGeneraties3D::SamenvallendeKnopen(const Model& m, int g) const {
  std::vector<std::pair<int, int>> paren;
  if (g < 1 || g > Aantal()) return paren;
  const int n = m.AantalKnopen;
  std::array<double, 3> lo{}, hi{}, tol{};
  for (int a = 0; a < 3; ++a) {
    lo[a] = hi[a] = n > 0 ? m.KnoopCoordinaten[0][static_cast<std::size_t>(a)] : 0.0;
    for (int k = 0; k < n; ++k) {
      const double x = m.KnoopCoordinaten[static_cast<std::size_t>(k)][static_cast<std::size_t>(a)];
      lo[a] = std::min(lo[a], x), hi[a] = std::max(hi[a], x);
    }
    // An axis along which all nodes share one coordinate gets tolerance 0 and asks for equality;
    // an extent of 20 gives 0.02.
    tol[a] = (hi[a] - lo[a]) / 1000;
  }
  const PortaalGeneratie3D& gen = generaties_[static_cast<std::size_t>(g - 1)];
  const int eerste = gen.BeginKnoop, laatste = std::min(n, gen.BeginKnoop + static_cast<int>(gen.Portaal.Knopen.size()) - 1);
  for (int i = eerste; i <= laatste; ++i)
    for (int j = 1; j <= n; ++j) {
      // A pair inside the generation would be met twice, as (i, j) and as (j, i); the second
      // meeting is skipped. Nodes outside the generation are compared whether their number is
      // lower or higher.
      if (j == i || (j >= eerste && j <= laatste && j < i)) continue;
      bool samen = true;
      for (int a = 0; a < 3 && samen; ++a)
        samen = std::fabs(m.KnoopCoordinaten[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(a)] -
                          m.KnoopCoordinaten[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(a)]) <= tol[a];
      if (samen) paren.push_back({std::min(i, j), std::max(i, j)});
    }
  std::sort(paren.begin(), paren.end());
  paren.erase(std::unique(paren.begin(), paren.end()), paren.end());
  return paren;
}
