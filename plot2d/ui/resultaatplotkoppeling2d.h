#pragma once
// What the 2D loads and results window hands to the whole-frame result plots (plot type
// 3): the results of the last static calculation of its document, the quantity of the
// result choice window (TForm49), the envelope choice of the session and the plot
// settings, gathered into the view state of draw2d/resultaatplot2d.h. Nothing here writes the model, the
// session or the settings.

#include "draw2d/resultaatplot2d.h"

class BelastingPlotVenster2D;

/// The view state of the window's whole-frame result plot.
ResultaatPlotOpties2D ResultaatPlotOptiesVan(const BelastingPlotVenster2D& venster, int fontGrootte);

/// Draws the whole-frame result plot of the window on `t` with the frame options `o`.
ResultaatPlotUitkomst2D TekenResultaatPlotVenster2D(const BelastingPlotVenster2D& venster, Tekenaar2D& t,
                                                    const TekenOpties2D& o);
