#pragma once
// A number field of a window that is refused: the one reader of core/getalveld.h, its one
// refusal in an error box (with the warning sound when warning sounds are on) and the focus
// back on the field, its text selected, so the user types the number again at once.

#include <string>

#include "core/getalveld.h"

class QLineEdit;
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
