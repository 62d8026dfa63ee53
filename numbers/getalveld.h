#pragma once
// The one reader of a number typed into a field of a window or generator, and the one refusal
// of a field whose text is no number. Every generator, popup and option window reads its
// number fields here; windows/ui/getalveldinvoer.h shows the refusal and puts the focus back on
// the field. A grid of an input table reads its cells through numbers/tabelcellen.h instead,
// whose refusal names the row.
//
// A field is read as it stands: blanks around the text are ignored and a comma is the decimal
// point ("1,5" is 1.5), as in the tables. Nothing is dropped to make a text read: "1,2,3",
// "12 kN" and "abc" are no number, and neither are "inf", "nan" or a value beyond the range
// of a double, so a field never writes a non-finite number into the model.

#include <string>
#include <string_view>

/// What an empty field (nothing but blanks) means.
enum class LeegVeld {
  Nul,       ///< the value 0 (the generators' fields)
  GeenGetal, ///< no number: refused as any other text that is none
};

/// A real field: a number, the comma as the decimal point (ParseCellReal), finite. False,
/// `waarde` unchanged, for anything else.
bool LeesGetalVeld(std::string_view tekst, double& waarde, LeegVeld leeg = LeegVeld::Nul);

/// A position or bar field: digits with blanks around them. False, `waarde` unchanged, for
/// a sign, a range ("1-5"), a fraction or any other character.
bool LeesGeheelVeld(std::string_view tekst, int& waarde, LeegVeld leeg = LeegVeld::Nul);

/// The refusal of a field whose text cannot be read, in the language of `taalOffset`: the
/// field's caption `veld` (as its label shows it, blanks around it left out) and the text
/// typed, as `Not a number in the field "Load [kN]": "abc"`; `geheel` for a whole-number
/// field ("Not a whole number in the field ...").
std::string VeldFoutTekst(int taalOffset, const std::string& veld, const std::string& tekst, bool geheel = false);
