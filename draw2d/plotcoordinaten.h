#pragma once
// The plot state of the 2D model drawings and the mapping of model (world) coordinates to
// pixels: drawing surface, margins, world extents, scales, the model area, the fit of the
// scale to the window and the rubber-band zoom. The model's Y axis points down the screen:
// a larger Y is drawn lower, so the mapping has no sign change.
//
// A world point (X, Y) is drawn at x = round((X − WereldMinX) × SchaalX),
// y = round((Y − WereldMinY) × SchaalY) relative to the model area's top-left corner;
// rounding is to the nearest integer, halves to even.

#include <array>
#include <optional>

#include "core/canvas.h"

class Model;

/// A rectangle in image pixels (left, top, right, bottom).
struct Rechthoek {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// The shared plot state of one drawing. Pixels are device pixels of the target.
struct PlotToestand2D {
  int BeeldBreedte = 0, BeeldHoogte = 0;      ///< drawing surface [px]
  int PrinterMargeX = 0, PrinterMargeY = 0;   ///< offset of the plot on a printer page [px]
  double WereldMinX = 0, WereldMaxX = 0, WereldMinY = 0, WereldMaxY = 0;  ///< extents [L]
  double SchaalX = 1, SchaalY = 1;            ///< [px/L]
  int MargeZijkant = 0, MargeBoven = 0, MargeOnder = 0;  ///< [px]
  int TekenGebiedLinks = 0, TekenGebiedRechts = 0, TekenGebiedBoven = 0, TekenGebiedOnder = 0;
  double SchaalCorrectieX = 1, SchaalCorrectieY = 1;
  double ZoomBasisMinX = 0, ZoomBasisMaxX = 0, ZoomBasisMinY = 0, ZoomBasisMaxY = 0;
  double ZoomSchaalFactor = 1;
  double VorigeSchaalX = 1, VorigeSchaalY = 1;
  /// Recompute the extents from the model at the next fit.
  bool PlotHerschalen = true;
};

/// What the fit of the scale needs to know besides the model.
struct SchaalKeuze {
  /// The plot fills the model area in both directions (X and Y at different scales).
  bool Beeldvullend = false;
  /// A rubber band to apply now, within the current extents; the window passes it once,
  /// at the first paint after the mouse was released, so that a later repaint of the
  /// zoomed view keeps its extents instead of zooming further in.
  std::optional<Rechthoek> NieuweZoom;
  /// The loads and results window (its zoom sets ZoomSchaalFactor).
  bool ResultaatVenster = false;
  /// The lattice is shown: its rectangle widens the extents.
  bool Raster = false;
  double RasterMinX = 0, RasterMaxX = 0, RasterMinY = 0, RasterMaxY = 0;
};

/// Rounds to the nearest integer, halves to even, kept within ±1e9 so that a point far
/// outside a zoomed view still maps to a pixel (it is clipped, never wrapped).
int RondPixel(double v);

/// The drawing surface of a target: its size, no printer margins. A printer page uses
/// PrinterTekenGebied instead.
void KiesTekenGebied(PlotToestand2D& p, int breedte, int hoogte);

/// The printer plot area of a page of `breedte` × `hoogte` device pixels: landscape 85 %
/// by 80 %, portrait 80 % by 40 % (the upper part of the page); margins 10 % of each side.
void PrinterTekenGebied(PlotToestand2D& p, int breedte, int hoogte, bool liggend);

/// The extents of the 2D model (only when PlotHerschalen is set): every node and every bar
/// end (shifted by its eccentricities), degenerate extents widened, the lattice when shown;
/// MargeZijkant from the surface width.
void BepaalExtenten2D(const Model& m, PlotToestand2D& p, const SchaalKeuze& k);

/// Recomputes the extents when PlotHerschalen is set, applies a pending rubber band and
/// fits the scales to the model area (MargeBoven and MargeOnder must be set).
void BepaalSchaal2D(const Model& m, PlotToestand2D& p, const SchaalKeuze& k);

/// Applies the rubber-band rectangle `r` (image pixels) to the extents: the extents become
/// the part of the current view inside the rectangle and the base of the next zoom.
void ZoomRechthoek2D(PlotToestand2D& p, const Rechthoek& r);

/// The pixel of world point (X, Y) relative to the model area's corner.
Punt WereldNaarScherm(const PlotToestand2D& p, double X, double Y);

/// The world point of image pixel (x, y) (absolute pixels), for the pointer; nothing while
/// a scale is 0.
std::optional<std::array<double, 2>> SchermNaarWereld(const PlotToestand2D& p, int x, int y);

/// A model value snapped to the snap grid: round(v / snap) × snap, halves to even. A snap
/// size that is not above 0 leaves the value as it is.
double SnapWaarde(double v, double snap);
