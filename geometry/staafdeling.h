#pragma once
// What splitting a bar in two has in common in 2D and 3D: the cut of a piecewise-linear
// (arbitrary) bar load at the place of the split, and the place of a point along a bar.
//
// Places are distances from the bar's node I [L].

#include <cstddef>
#include <vector>

/// One point of an arbitrary bar load: place [L] and value [F/L].
struct LastPunt {
  double x = 0;
  double q = 0;
};

/// An arbitrary load cut at a split: the points left on the first part and the points of
/// the second part, measured from the new node.
struct GeknipteLast {
  std::vector<LastPunt> eerste;
  std::vector<LastPunt> tweede;
};

/// Cuts the load with the points `punten` (in their stored order, places rising) at `L1`.
/// A load that lies wholly before L1 stays whole on the first part; one that starts at or
/// beyond L1 moves whole to the second part; any other gets a point at L1 with the
/// interpolated value, which ends the first part and starts the second. Points of value 0
/// are kept; no point is dropped or merged, so both parts together carry the load before
/// the cut.
inline GeknipteLast KnipLast(const std::vector<LastPunt>& punten, double L1) {
  GeknipteLast g;
  if (punten.empty()) return g;
  // The first point beyond the split.
  std::size_t k = 0;
  while (k < punten.size() && !(punten[k].x > L1)) ++k;
  if (k == punten.size()) {
    g.eerste = punten;
    return g;
  }
  if (punten[0].x >= L1) {
    for (const LastPunt& p : punten) g.tweede.push_back({p.x - L1, p.q});
    return g;
  }
  const LastPunt& u = punten[k - 1];
  const LastPunt& w = punten[k];
  const double q = u.x == L1 ? u.q : u.q + (w.q - u.q) * (L1 - u.x) / (w.x - u.x);
  g.eerste.assign(punten.begin(), punten.begin() + static_cast<std::ptrdiff_t>(k));
  if (u.x != L1) g.eerste.push_back({L1, q});
  g.tweede.push_back({0.0, q});
  for (std::size_t i = k; i < punten.size(); ++i) g.tweede.push_back({punten[i].x - L1, punten[i].q});
  return g;
}
