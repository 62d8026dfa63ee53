#pragma once
// The bending moment along one 2D bar as a function of the place, for finding where the
// moment line peaks (the plastic-hinge search): the node-J end terms of a solve and the
// bar's transverse loads, with the signs of the force distribution
// (bardiagrams/krachtsverdeling2d.h):
//   M(x) = M_J + (L − x)·V_J + Σ (transverse load beyond x) × (its distance from x)
//          + couples beyond x,     V(x) = V_J + transverse loads beyond x,  dM/dx = −V.
// A force or couple at node J (a = L) counts at every place, as in the distribution.
// Units: the model's force F and length L.

#include <vector>

struct MomentVerloop2D {
  struct Punt {
    double a = 0, P = 0;  ///< place [L], transverse force [F]
  };
  struct Koppel {
    double a = 0, M = 0;  ///< place [L], couple [F·L] counter-clockwise
  };
  struct Lijn {
    double x1 = 0, x2 = 0, t1 = 0, t2 = 0;  ///< from x1 to x2 [L], t1 to t2 [F/L]
  };
  double L = 0;             ///< bar length [L]
  double VJ = 0, MJ = 0;    ///< end terms at node J [F], [F·L]
  std::vector<Punt> Punten;
  std::vector<Koppel> Koppels;
  std::vector<Lijn> Lijnen;

  /// M(x) [F·L]; at a couple the value beyond it (node-J side), or before it with `ervoor`.
  double M(double x, bool ervoor = false) const;
  /// V(x) [F] just beyond x (node-J side of a force at x).
  double V(double x) const;
  /// The places strictly inside the bar where |M| can peak, in order: the forces and
  /// couples, the ends of line loads, and every place of zero shear (exactly, from the
  /// loads) in the stretches between them. With `helling` ≠ 0 [F] also the places where
  /// V = ±helling (where |M| − a linearly varying capacity peaks).
  std::vector<double> PiekPlaatsen(double helling = 0) const;
};
