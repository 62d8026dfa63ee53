/*
 * Multiplies or divides a zoom factor by its step; from 1.1, a step out by 1.25 would give 0.88
 * and becomes 1.
 */
#include "plot2d/zoomstand.h"

#include <algorithm>

#include "numbers/format.h"
#include "texts/localizer.h"

bool ZoomIn(ZoomStand& z) {
  if (z.ZoomFactor >= 15) return false;
  z.ZoomFactor *= z.ZoemStap;
  return true;
}

void ZoomUit(ZoomStand& z) { z.ZoomFactor = std::max(1.0, z.ZoomFactor / z.ZoemStap); }

std::string ZoomTekst(double factor, int taalOffset, int tekst) {
  if (!(factor > 1)) return {};
  return TResourceLocalizer::Tekst(taalOffset, tekst) + StrFixed(factor, 6, 3);
}
