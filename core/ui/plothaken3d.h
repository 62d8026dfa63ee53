#pragma once
// The 3D plot window as the input tables use it to show the bar of a chosen row. The window
// belongs to the plot subsystem, which sets the hook when it exists; until then a call does
// nothing.

#include <functional>

struct PlotHaken3D {
  /// Draws bar `staaf` (1-based) in red in the open 3D plot window, unless the window serves
  /// a 3D portal or frame generation at that moment.
  static std::function<void(int staaf)> MarkeerStaaf;
};

/// The hook, called only when set.
void MarkeerStaafInPlot3D(int staaf);
