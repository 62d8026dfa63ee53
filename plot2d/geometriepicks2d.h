#pragma once
// Picking in the 2D geometry window's model coordinates: the node within the snap size of
// a point, the bar under a point with the foot point and the place along it, the end of a
// bar a hinge goes to, and the lattice point a node click takes; and the bar under the
// pointer in a plot's pixels.
//
// Units: the model's L. Nodes and bars are numbered from 1; 0 means none.

#include <array>
#include <optional>

#include "draw2d/raster2d.h"
#include "texts/foutbox.h"

class Model;
struct PlotToestand2D;

/// The node whose distance from (x, y) is at most `straal` [L]: the lowest-numbered one, or
/// with `hoogste` the highest-numbered one (a node grabbed for dragging). 0 when none. A
/// radius of 0 or less finds only a node exactly at the point.
int KnoopBijPunt2D(const Model& m, double x, double y, double straal, bool hoogste = false);

/// What the bar test found.
struct StaafTreffer2D {
  int staaf = 0;         ///< the bar (from 1), 0 none
  double lengte = 0;     ///< its length between its (offset) end points [L]
  double fractie = 0;    ///< the foot point's place from node I as a part of the length, below 1 (0.99 at most)
  double voetX = 0, voetY = 0;  ///< the foot point of (x, y) on the bar's line [L]
};

/// The first bar (lowest number) whose line passes within `straal` of (x, y) with the foot
/// point inside the bar (end points included). The end points are the nodes moved by the
/// bar's offsets when the model has eccentric connections. The search ends, not found, at
/// the first bar with a node that is not in the model (a bar still being typed).
StaafTreffer2D ZoekStaaf2D(const Model& m, double x, double y, double straal);

/// The bar drawn nearest to image pixel (x, y) in plot state `p` (the window's last
/// paint): of the bars whose segment between their (offset) end points, in pixels, passes
/// within `tolerantie` pixels of the point, the nearest; the lower number on a tie; 0 when
/// none or before the first paint (a scale of 0). A result plot's diagrams do not count:
/// the pointer finds a bar under a filled envelope as well.
int StaafOnderMuis2D(const Model& m, const PlotToestand2D& p, int x, int y, double tolerantie);

/// The end of a bar of length `lengte` that a hinge clicked at `afstand` from node I goes
/// to: 1 (node I) when the click lies before the middle, else 2 (node J).
int ScharnierEinde2D(double lengte, double afstand);

/// A lattice with more points than the window walks.
class RasterTeGroot : public EKalvoFout {
 public:
  RasterTeGroot() : EKalvoFout("lattice over 100000 points", "RasterTeGroot") {}
};

/// The number of points of the lattice (0 when a step is not above 0 or a minimum lies
/// above its maximum).
double AantalRasterPunten(const Raster2D& r);

/// The lattice point a node click at (x, y) takes: of the points within `straal`, the last
/// in the walk (X ascending, then Y ascending); none when no point lies that near. Throws
/// RasterTeGroot for a lattice of more than 10⁵ points; a step not above 0 gives no point.
std::optional<std::array<double, 2>> KiesRasterPunt2D(const Raster2D& r, double x, double y, double straal);
