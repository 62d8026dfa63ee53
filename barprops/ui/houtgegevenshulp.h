#pragma once
// What the windows of the timber data share (Eurocode5GegevensVenster for the bars,
// HoutOntwerpGegevensVenster for the design list): their grids with one or two heading
// rows, the bold titles, and the reading of a text cell with the refusal that names its
// row and column. Internal to those windows; everything lives in namespace houtgegevens.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "barprops/ui/gegevenshulp.h"
#include "core/algemeen.h"

class GegevensGrid;
class QLabel;
class QWidget;
class StringGrid;

namespace houtgegevens {

// The own text, the bar index and the bold title: barprops/ui/gegevenshulp.h.
using gegevenshulp::E;
using gegevenshulp::I;
using gegevenshulp::Vet;


/// A grid named `naam` with `vasteRijen` heading rows, the number column and `kolommen`
/// columns in all.
StringGrid* MaakGrid(QWidget* ouder, const char* naam, int vasteRijen, int kolommen);

/// The headings of `g`: per column its first line and, with two heading rows, its second.
void Koppen(StringGrid* g, const std::vector<std::array<std::string, 2>>& koppen);


/// Reads column `kol` of the row of bar `nummer` (with `lijst`: of design-list entry
/// `nummer`, text 1271) into `x`. The refusal of a cell that is empty or no number, naming
/// the row and the column, with that cell made current; "" when read. With `leegIsNul` an
/// edited cell left empty reads as 0 (a value the user may leave out).
std::string LeesCel(GegevensGrid* g, int kol, int nummer, double& x, bool lijst = false, bool leegIsNul = false);

}  // namespace houtgegevens
