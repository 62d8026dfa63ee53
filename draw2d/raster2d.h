#pragma once
// The lattice of the 2D geometry window's node input: grey points joined by silver lines
// over the lattice rectangle, a larger blue point where a node lies exactly on it.

#include "draw2d/tekenaar2d.h"

class Model;

/// The lattice rectangle and steps [L] (the model's MinXCoordRaster … StepYRaster).
struct Raster2D {
  double MinX = 0, MaxX = 10, MinY = 0, MaxY = 10, StapX = 1, StapY = 1;
};

/// The lattice of a model as stored with it.
Raster2D RasterVan(const Model& m);

/// Draws the lattice in the model area. A step that is not above 0 is drawn as 1.0 (the
/// model keeps its value); a minimum above the maximum draws nothing. The values are
/// accumulated by repeated addition, so the last row and column are those reached before
/// the running value passes the maximum.
void TekenRaster(const Model& m, Tekenaar2D& t, const Raster2D& r);
