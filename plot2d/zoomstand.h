#pragma once
// The zoom of a 2D plot window's image, shared by the geometry window and the loads and
// results window: its factor, the factor of one step (1.25, or 1.05 once the mouse wheel
// has been turned), one step in or out, and the zoom text beside the picture.

#include <string>

/// The zoom of the window's image: its factor and the factor of one step.
struct ZoomStand {
  double ZoomFactor = 1;
  double ZoemStap = 1.25;
};

/// One step in. Refused (false, nothing changed) when the factor is 15 or more; since the
/// test comes before the step, the factor can end one step above 15.
bool ZoomIn(ZoomStand& z);
/// One step out, never below 1.
void ZoomUit(ZoomStand& z);
/// The zoom text: text `tekst` (2151 in the geometry window) and the factor with 3
/// decimals in 6 positions, or "" at 1.
std::string ZoomTekst(double factor, int taalOffset, int tekst = 2151);
