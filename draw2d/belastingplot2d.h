#pragma once
// The load plots of the 2D loads and results window: the working set of the loads of every
// case the window can show (all base cases, or all combinations with each base case's
// loads times its factor), the member-load plot (self weight, point forces, moments,
// triangular, block, arbitrary and distributed loads as arrows on one load scale, and the
// temperature loads as coloured lines along the bars) and the node-load plot (forces in X
// and Y as arrows from the nodes, moments as circles, each component on its own scale).
//
// Painting reads only: the model and the working set stay as they are. The model's Y axis
// points down the screen, so "up" below means a smaller Y. World lengths are in the
// model's length unit L, load values in its units (F, F/L, F·L).

#include <array>
#include <string>
#include <vector>

#include "bardiagrams/staafbelastingen2d.h"
#include "draw2d/modeltekening2d.h"
#include "geometry/staafgeometrie.h"
#include "model/modelbelastingen.h"

class Model;

/// One segment of an arbitrary (polyline) load of a bar in a shown case, as realised: from
/// x1 to x2 [L] with ordinates q1 and q2 [F/L], times the factor, at angle `hoek` [deg].
struct WillekeurigeLast2D {
  double x1 = 0, x2 = 0;
  double q1 = 0, q2 = 0;
  double hoek = 0;
  bool Globaal = false;
};

/// The loads of one shown case (a base case or a combination). Member loads are listed
/// load by load (a combination's in the order of its base cases, each case's in list
/// order, values times the factor); node loads are one summed value per node and
/// component. The moment records keep their plastic-moment flag.
struct PlotBelastingRij2D {
  std::vector<double> Knoop;  ///< Fx, Fy, M of node n at 3(n − 1), +1, +2 (3 × AantalKnopen)
  TStaafVerdeeldeBelasting Verdeeld;
  TStaafBlokBelasting Blok;
  TStaafDriehoekBelasting Driehoek;
  TStaafPuntBelasting Punt;
  TStaafMomentBelasting Moment;
  std::vector<int> TempStaaf;                          ///< bar of each temperature load
  std::vector<std::array<double, 3>> TempGrootte;      ///< mean change, gradient, coefficient
  std::vector<std::vector<WillekeurigeLast2D>> Willekeurig;  ///< [bar − 1][segment]
};

/// The working set: one row per base case (base view) or per combination.
struct PlotWerkSet2D {
  bool Basis = true;
  std::vector<PlotBelastingRij2D> Rijen;
};

/// Gathers the loads for the base view (`basis`) or the combination view. In the base view
/// the node and temperature loads are gathered for the shown row `getoond` (from 0) only,
/// so that a common scale of node loads there is the scale of the shown case; the member
/// loads of every base case are gathered. The member loads are those of the realised
/// record (`barloads/staaflasten2d.h`: a load on a bar that is not in the frame or has no
/// length, a block of no length or an arbitrary segment shorter than L/10000, is not
/// there), the arbitrary loads as the segments of that record.
PlotWerkSet2D VerzamelPlotBelastingen(const Model& m, bool basis, int getoond);

/// The settings and window state that a load plot reads.
struct BelastingPlotOpties2D {
  int plotType = 1;         ///< 1 member loads, 2 node loads
  bool basis = true;        ///< base view (else combinations)
  int getoond = 0;          ///< shown row, from 0
  bool waardenPlotten = true;
  bool emacht = false;      ///< values in scientific format
  bool schalenOverGevallen = false;  ///< one scale for all cases of the view
  bool gezoemd = false;     ///< the window is zoomed to a rectangle
  int fontGrootte = 10;     ///< AlgemeneFontGrootte [pt]
  int taalOffset = 20000;
};

/// The sizes of one member-load plot (world lengths [L]; S and SB in L per load unit).
struct StaafBelastingSchaal2D {
  double LX = 0, LY = 0;
  double L0 = 0;   ///< arrow length of the largest load
  double s = 0;    ///< arrowhead stroke
  double t = 0;    ///< moment arrowhead stroke
  double e = 0;    ///< distance of the temperature lines from the axis
  double Lmax = 1;
  double S = 0;    ///< load scale L0 / Lmax
  double V = 0;    ///< largest block value of the shown case (its own scale L0 / V)
};

/// The self weight of bar `staaf` as the member-load plot draws it for the shown case:
/// `EigenGewichtPerLengte2D` in the base view (drawn only for base case 1); in the
/// combination view times the factors of base case 1 in the shown combination (0 when
/// the combination does not hold it). Zero when self weight is off.
EigenGewicht2D EigenGewichtPlot2D(const Model& m, const BelastingPlotOpties2D& o, int staaf);

/// The scale of the member-load plot for the extents of `plot`.
StaafBelastingSchaal2D BepaalStaafBelastingSchaal2D(const Model& m, const PlotWerkSet2D& w, const PlotToestand2D& plot,
                                                    const BelastingPlotOpties2D& o);

/// The direction [rad] of a load at `hoek` degrees: global, or measured from the bar axis
/// I → J of `einden` (a vertical bar with J below I has the bar angle +π/2).
double LastRichting2D(double hoek, bool globaal, const StaafEinden2D& einden);

/// A load value as the plots write it: |v| with the mask " 0.00E+00;-0.00E+00" in
/// scientific format, else 3 decimals in 8 positions; at most 15 characters. Empty when
/// |v| ≤ 1e-10.
std::string BelastingWaardeTekst(double v, bool emacht);

/// The sizes of one node-load plot: arrow lengths of the largest Fx and Fy, the moment
/// reference size, the arrowhead stroke [L], and the largest absolute values.
struct KnoopBelastingSchaal2D {
  double LX = 0, LY = 0, L0 = 0, s = 0;
  double FxMax = 0, FyMax = 0, MMax = 0;
};
KnoopBelastingSchaal2D BepaalKnoopBelastingSchaal2D(const PlotWerkSet2D& w, const PlotToestand2D& plot,
                                                    const BelastingPlotOpties2D& o);

/// The member-load plot over a drawn frame (`PlotStaafBelastingen2D`).
void PlotStaafBelastingen2D(const Model& m, const PlotWerkSet2D& w, Tekenaar2D& t, const BelastingPlotOpties2D& o);
/// The node-load plot over a drawn frame (`PlotKnoopBelastingen2D`).
void PlotKnoopBelastingen2D(const Model& m, const PlotWerkSet2D& w, Tekenaar2D& t, const BelastingPlotOpties2D& o);

/// The load plot of the window (`PlotBelastingen2D`): gathers the working set, draws the
/// frame (`frame`: the drawing options of the window; its title is set here to text 2059
/// or 2060) and the member- or node-load plot of `o.plotType`. Other plot types draw
/// nothing.
TekenUitkomst2D PlotBelastingen2D(const Model& m, Tekenaar2D& t, TekenOpties2D frame, const BelastingPlotOpties2D& o);
