#pragma once
// The preview picture of a saved 2D model: the geometry drawing as an SVG picture in the
// program's preview folder (VoorbeeldMap, core/svgcanvas.h; never beside the model file),
// which the file-open dialog shows.

#include <string>

#include "draw2d/modeltekening2d.h"

class Model;

/// Whether a model gets a preview picture: at least two nodes or one bar.
bool HeeftVoorbeeld2D(const Model& m);

/// Draws the whole model (unzoomed) on a picture of `breedte` × `hoogte` px and writes it
/// to VoorbeeldBestand2D(`modelPad`) (its folder made when missing), replacing an older one
/// atomically. Returns the path
/// written. Throws FileError when the picture cannot be written (the model file is not
/// affected).
std::string SchrijfVoorbeeld2D(const Model& m, const std::string& modelPad, TekenOpties2D opties, int breedte,
                               int hoogte);
