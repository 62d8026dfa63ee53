#pragma once
// A number field of a window that is refused: the one reader of numbers/getalveld.h, its one
// refusal in an error box (with the warning sound when warning sounds are on) and the focus
// back on the field, its text selected, so the user types the number again at once. A cell
// of a small grid in a popup or dialog (not an input table, whose cells numbers/tabelcellen.h
// reads) is a field as well: it is read and refused the same way, made the grid's current
// cell first.

#include <string>

#include "numbers/getalveld.h"

class QLineEdit;
class QTableWidget;
class QWidget;
class Shell;

/// Shows the refusal of the field `veld` captioned `kop` whose text `tekst` is no number
/// (VeldFoutTekst; `geheel` for a whole-number field) and puts the focus back on it. A grid
/// whose cell is refused is passed as `veld` after that cell was made its current one.
void WeigerGetalVeld(QWidget& veld, const std::string& kop, const std::string& tekst, Shell& shell,
                     bool geheel = false);

/// Puts the focus on `veld` (its text selected), its window raised and active again after an
/// error box: for a window that reports several refusals first and then returns to the first.
void GeefVeldDeFocus(QWidget& veld);

/// Reads the text of `veld` (LeesGetalVeld). When it is no number: refused by
/// WeigerGetalVeld, false, `waarde` unchanged.
bool LeesGetalInVeld(QLineEdit& veld, const std::string& kop, double& waarde, LeegVeld leeg, Shell& shell);

/// Reads the text of cell (`kol`, `rij`) of `grid` (LeesGetalVeld) as LeesGetalInVeld reads
/// a field: columns and rows numbered as a StringGrid numbers them (its fixed rows and
/// columns counted; a plain table widget from its first data cell). When it is no number:
/// the cell made current, refused by WeigerGetalVeld with the caption `kop`, false, `waarde`
/// unchanged. A cell without an item is empty.
bool LeesGetalInCel(QTableWidget& grid, int kol, int rij, const std::string& kop, double& waarde, LeegVeld leeg,
                    Shell& shell);
