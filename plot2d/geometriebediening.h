#pragma once
// The arithmetic behind the 2D geometry window's controls, apart from the window (the zoom
// steps of the buttons and the wheel are plot2d/zoomstand.h): the lattice and snap size derived from the nodes,
// the check of a typed lattice and snap size, the node under the pointer, and the texts of
// the coordinate readouts.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "draw2d/raster2d.h"
#include "plot2d/zoomstand.h"

class Model;

/// The lattice and snap size derived from the node extents (more than one node): the
/// extreme coordinates times 1.15 (a zero one −0.1 or 0.1 times the other), a flat
/// direction taking the other's range; steps of a twentieth of the ranges; the snap size
/// the mean step / 7.5. Nothing when the model has fewer than two nodes.
std::optional<std::pair<Raster2D, double>> RasterUitKnopen(const Model& m);

/// Checks a typed lattice and snap size: every step and the snap size must be above 0.
/// Returns the refusal naming the row (with the row's label from `labels`, in the order
/// MinX, MaxX, MinY, MaxY, StepX, StepY, snap), or "" when all can be taken.
std::string ControleerRaster(const Raster2D& r, double snap, const std::array<std::string, 7>& labels,
                             int taalOffset);

/// The lowest-numbered node whose pixel (clamped into the image) lies within 4 pixels of
/// (x, y); 0 when none, when x or y is negative, or without nodes. `posities[n]` is node n.
int KnoopOnderAanwijzer(const std::vector<Punt>& posities, int x, int y, int breedte, int hoogte);

/// A coordinate pair as the readouts show it: "(" x "," y ")", each with the mask
/// " 0.00E+00;-0.00E+00" in scientific format, else 3 decimals in 8 positions.
std::string CoordinaatPaar(double x, double y, bool emacht);

/// The length unit after a value: " [m]", " [mm]", " [in]", " [ft]" or "".
std::string LengteEenheid(const std::array<unsigned char, 2>& eenheden);
