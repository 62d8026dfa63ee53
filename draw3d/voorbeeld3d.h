#pragma once
// The preview picture of a saved 3D model: the geometry plot with the automatic (neutral)
// view, without node and bar numbers and local axes, as an SVG picture in the program's
// preview folder (VoorbeeldMap, core/svgcanvas.h; never beside the model file), which the
// file-open dialog shows. The window's own view and
// the plot settings are not touched.

#include <string>

#include "draw3d/tekening3d.h"

class Model;

/// Whether a model gets a preview picture: at least two nodes or one bar.
bool HeeftVoorbeeld3D(const Model& m);

/// Draws the geometry plot on a picture of `breedte` × `hoogte` px with a fresh camera and
/// writes it to VoorbeeldBestand3D(`modelPad`) (its folder made when missing), replacing an
/// older one atomically.
/// Returns the path written. Throws FileError when the picture cannot be written (the
/// model file is not affected).
std::string SchrijfVoorbeeld3D(const Model& m, const std::string& modelPad, TekenOpties3D opties, int breedte,
                               int hoogte);
