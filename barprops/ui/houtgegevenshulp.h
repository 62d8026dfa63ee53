#pragma once
// What the windows of the timber data share (Eurocode5GegevensVenster for the bars,
// HoutOntwerpGegevensVenster for the design list): their grids with one or two heading
// rows, the bold titles, and the reading of a text cell with the refusal that names its
// row and column. Internal to those windows; everything lives in namespace houtgegevens.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/algemeen.h"

class GegevensGrid;
class QLabel;
class QWidget;
class StringGrid;

namespace houtgegevens {

/// The program's own text in the language of `to` (10000 Dutch, 30000 German, else English).
inline std::string E(int to, const char* nl, const char* en, const char* de) { return EigenTekst(to, nl, en, de); }

/// The index of bar (or list entry) `staaf`, from 1, in the per-bar arrays.
inline std::size_t I(int staaf) { return static_cast<std::size_t>(staaf - 1); }

/// A grid named `naam` with `vasteRijen` heading rows, the number column and `kolommen`
/// columns in all.
StringGrid* MaakGrid(QWidget* ouder, const char* naam, int vasteRijen, int kolommen);

/// The headings of `g`: per column its first line and, with two heading rows, its second.
void Koppen(StringGrid* g, const std::vector<std::array<std::string, 2>>& koppen);

/// A bold title.
QLabel* Vet(const std::string& tekst, QWidget* ouder);

/// Reads column `kol` of the row of bar `nummer` (with `lijst`: of design-list entry
/// `nummer`, text 1271) into `x`. The refusal of a cell that is empty or no number, naming
/// the row and the column, with that cell made current; "" when read. With `leegIsNul` an
/// edited cell left empty reads as 0 (a value the user may leave out).
std::string LeesCel(GegevensGrid* g, int kol, int nummer, double& x, bool lijst = false, bool leegIsNul = false);

}  // namespace houtgegevens
