/*
 * Forwards a bar number, without a range check, to one replaceable hook.
 */
#include "core/ui/plothaken3d.h"

std::function<void(int)> PlotHaken3D::MarkeerStaaf;

void MarkeerStaafInPlot3D(int staaf) {
  if (PlotHaken3D::MarkeerStaaf) PlotHaken3D::MarkeerStaaf(staaf);
}
