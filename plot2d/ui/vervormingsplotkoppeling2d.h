#pragma once
// What the 2D loads and results window hands to the deformation, mode-shape and
// influence-line plots (plot types 4 and 5): the results of the last calculation of each
// kind, set by the main window; none without.

#include <functional>
#include <memory>

struct EigenResultaten;
struct InvloedslijnResultaten2D;

/// The natural frequencies and mode shapes of the last 2D natural-frequency calculation.
extern std::function<std::shared_ptr<const EigenResultaten>()> EigenResultatenVoorPlot2D;
/// The calculation's model and the ordinates of the last influence-line calculation.
extern std::function<std::shared_ptr<const InvloedslijnResultaten2D>()> InvloedslijnenVoorPlot2D;
