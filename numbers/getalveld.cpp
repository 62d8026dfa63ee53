/*
 * Turns the text of a number field into a value and words the refusal of one that cannot be read,
 * on top of the table cell readers; `waarde` is written only on success.
 */
#include "numbers/getalveld.h"

#include <cmath>

#include "core/algemeen.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

bool LeesGetalVeld(std::string_view tekst, double& waarde, LeegVeld leeg) {
  // Settled first, because the cell readers refuse an empty text: with LeegVeld::Nul a blank field
  // gives 0.
  if (IsLegeCel(tekst)) {
    if (leeg == LeegVeld::GeenGetal) return false;
    waarde = 0;
    return true;
  }
  double x = 0;
  if (!LeesGetalCel(tekst, x) || !std::isfinite(x)) return false;
  waarde = x;
  return true;
}

bool LeesGeheelVeld(std::string_view tekst, int& waarde, LeegVeld leeg) {
  if (IsLegeCel(tekst)) {
    if (leeg == LeegVeld::GeenGetal) return false;
    waarde = 0;
    return true;
  }
  // LeesNummerCel refuses a sign; a range or any other character is no whole number.
  return LeesNummerCel(tekst, waarde);
}

std::string VeldFoutTekst(int taalOffset, const std::string& veld, const std::string& tekst, bool geheel) {
  return TResourceLocalizer::Tekst(taalOffset, geheel ? 9221 : 9222) + "\"" + Bijgesneden(veld) + "\": \"" +
         Bijgesneden(tekst) + "\"";
}
