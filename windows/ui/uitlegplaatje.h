#pragma once
// The explanatory pictures of the input windows: the axes beside the node tables, the local
// bar axis beside the bar table, supports, connections, springs, masses and each kind of
// load with its positive direction. Each is a drawing of the data folder
// (pictures/<name>.svg), with Dutch labels in <name>.nl.svg for a Dutch report language
// and German ones in <name>.de.svg where the drawing has them (UitlegPlaatje,
// files/datamap.h). The picture is `Image1` in Dutch and `Image2` otherwise, as the windows
// had them.

#include <string>

class QBoxLayout;
class QLabel;
class QWidget;

/// The picture of a window by its objectName; "" when it has none.
std::string UitlegPlaatjeVan(const std::string& vormNaam);

/// A label showing the drawing `naam` in the language of `TaalKeuzeNr`, named `objectNaam`,
/// with the drawing's path as its property "plaatje"; null when the drawing is missing.
QLabel* MaakUitlegLabel(QWidget* ouder, const std::string& naam, int TaalKeuzeNr, const char* objectNaam);

/// Adds the window's picture to `plek` (nothing when it has none or the drawing is missing).
/// The label carries the drawing's path as its property "plaatje"; where the window is too
/// low for all of `plek` it shrinks (to a third at most, its proportions kept) rather than
/// make the column scroll. Returns the label, or null.
QLabel* PlaatsUitlegPlaatje(QWidget* venster, QBoxLayout* plek, int TaalKeuzeNr);
