#pragma once
// The load plots of the 3D plot window: the bar loads of one base case or combination
// (self weight, point loads, distributed, polyline and temperature loads) and the node
// forces and moments. Each plot hands its arrows and lines, in model coordinates, to the
// segment drawing of the 3D plot (draw3d/tekening3d.h) one by one, with the kind code that
// selects the drawing style, the element number under which the window finds the value
// again and the value written at the arrow tip.
//
// Bar loads share one scale: the largest magnitude is drawn at 7.5 % of the space
// diagonal of the model. Node forces and node moments each have their own scale. In a
// combination the bar loads of every base case are drawn separately, times their factor;
// node loads are summed.
//
// The point, distributed, polyline and temperature loads are those of the realised record
// (barloads/staaflasten3d.h) with load factor 1, on the bars as the plot draws them: a load
// the solver leaves out (a bar outside the frame or of no length, a count beyond its list)
// is not drawn, and a polyline has the points the solver reads.
//
// Painting is read-only: a table that is shorter than the counts say reads as no load.

#include <functional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "draw3d/camera3d.h"

class Model;

/// One arrow or line of a load plot, in model coordinates [L].
struct LastSegment3D {
  Vector3 p1, p2;
  int nummer = 0;  ///< element number: the window finds the value again under it
  Kleur kleur;
  std::string code;  ///< kind code ("QZI", "PX", "CP", "KX", "G", ...)
  bool pijl = false;
  double waarde = 0;
  bool dik = false;  ///< the bar line of a temperature load: solid 2 px
};

using LastSegmentOntvanger3D = std::function<void(const LastSegment3D&)>;

/// What the window shows.
struct LastKeuze3D {
  bool tabsZichtbaar = true;
  int tab = 0;       ///< the raw index of the case tab
  bool basis = true; ///< base cases (else combinations)
  int richting = 2;  ///< 0 X, 1 Y, 2 Z, 3 all directions
  bool schalenOverGevallen = false;  ///< `SchalenBelastingenOverBelastinggevallen3D`
  bool uitvoer = false;              ///< the window shows results (`Uitvoer3DPlotten`)
  bool betaInGraden = false;
  /// Per bar (0-based) whether it is shown; shorter than the bar count: the rest shown.
  std::vector<bool> stavenTekenen;
  double diagonaal = 0;  ///< space diagonal of the extents box [L]; 0 counts as 10
};

/// What a load plot leaves.
struct LastPlotUitkomst3D {
  int geval = 0;            ///< the case shown, 0-based (`HuidigBasisBelastingGeval`)
  bool aardbeving = false;  ///< the earthquake case: no loads, text 4826 instead
  double schaal = 0;        ///< bar loads and node forces: length per load unit
  double momentSchaal = 0;  ///< node moments
  /// Point loads of the shown case (shown directions) whose bar number lies outside the
  /// model: not drawn.
  int puntlastenBuiten = 0;
  /// Self weight per bar as drawn [F/L] (`QEGew`).
  std::vector<double> eigenGewicht;
};

/// The self weight of bar `staaf` (0-based): area × density × g × `EigenGewichtFactor`, negative
/// unless gravity points along the positive axis; 0 for a bar without properties or a gravity
/// letter that names no axis (`EigenGewichtPerLengte3D`, as the solver loads it).
double EigenGewichtStaaf3D(const Model& m, int staaf);

/// Plot type 1: the bar loads.
LastPlotUitkomst3D StaafBelastingen3D(const Model& m, const LastKeuze3D& k, const LastSegmentOntvanger3D& uit);

/// Plot type 2: the node loads.
LastPlotUitkomst3D KnoopBelastingen3D(const Model& m, const LastKeuze3D& k, const LastSegmentOntvanger3D& uit);
