#pragma once
// What the windows of the elastic (Euler) buckling data share (KnikGegevensVenster2D,
// KnikGegevensVenster3D, KnikOntwerpGegevensVenster): their grids with two heading rows,
// the bold titles, and the reading of a text cell with the refusal that names its row and
// column. Internal to those windows; everything lives in namespace knikgegevens.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "barprops/ui/gegevenshulp.h"
#include "core/algemeen.h"
#include "numbers/format.h"

class GegevensGrid;
class QLabel;
class QWidget;
class StringGrid;

namespace knikgegevens {

// The own text, the bar index and the bold title: barprops/ui/gegevenshulp.h.
using gegevenshulp::E;
using gegevenshulp::I;
using gegevenshulp::Vet;

/// A buckling length ratio as the grids show it.
inline std::string Ratio(double x) { return StrFixed(x, 6, 4); }


/// A grid named `naam` with two heading rows and the bar number column; `koppen` holds the
/// two heading lines of each of its `kolommen` columns.
StringGrid* MaakGrid(QWidget* ouder, const char* naam, int kolommen, const std::vector<std::array<std::string, 2>>& koppen);


/// Reads column `kol` of the row of bar `staaf` (grid row `staaf` + 1) into `x`. A cell that
/// is empty or no number is made current and refused through `fout`, with a text that names
/// the bar and the column (with `lijst`: the design-list entry, text 720); false then.
bool LeesCel(GegevensGrid* g, int kol, int staaf, double& x, const std::function<void(const std::string&)>& fout,
             bool lijst = false);

}  // namespace knikgegevens
