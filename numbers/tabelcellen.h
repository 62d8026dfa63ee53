#pragma once
// What every input table does with the text of a cell: the filter of typed characters,
// reading a number (a comma is the decimal point), and the refusal that names the entry
// when a cell cannot be taken.

#include <string>
#include <string_view>

/// The text without the characters outside `tekens` (one of the character sets of
/// model/modeltypes.h). In a set that holds the decimal point a comma is taken as the decimal
/// point first, so "1,5" stays 1.5 and is never turned into 15. An empty set keeps all.
std::string GefilterdeCel(std::string_view tekst, std::string_view tekens);

/// The value of a number cell: blanks around it ignored, one comma read as the decimal
/// point (ParseCellReal). False for an empty cell or a text that is no number.
bool LeesGetalCel(std::string_view tekst, double& waarde);

/// The shortest text that LeesGetalCel reads back as exactly `x` ("10", "1.25e-05").
std::string ExacteGetalTekst(double x);

/// The value of a node or bar number cell: digits with blanks around them. False for an
/// empty cell or a text that is no whole number.
bool LeesNummerCel(std::string_view tekst, int& waarde);

/// The cell holds nothing but blanks.
bool IsLegeCel(std::string_view tekst);

/// What is wrong with a cell.
enum class CelFoutSoort {
  GeenGetal,    ///< a number cell whose text is no number
  Leeg,         ///< a cell that must hold a value is empty
  GeenNummer,   ///< a node or bar number cell whose text is no whole number
  BuitenBereik, ///< a node or bar number outside 1 to `hoogste`
};

/// The refusal of a cell, in the language of `taalOffset`: the entry ("Node 3", "Beam 2"),
/// the column's heading, what is wrong, and that the table was not accepted. `knoop` says
/// whether the entry is a node (else a bar); `hoogste` is the largest number allowed (for
/// BuitenBereik).
std::string CelFoutTekst(int taalOffset, bool knoop, int nummer, const std::string& kolom,
                         const std::string& tekst, CelFoutSoort soort, int hoogste = 0);

/// The same refusal in a table whose rows are positions (springs, bedded bars), not nodes or
/// bars: the row is named ("Line 3, X-direction [kN/m]: ...").
std::string RegelCelFoutTekst(int taalOffset, int regel, const std::string& kolom, const std::string& tekst,
                              CelFoutSoort soort, int hoogste = 0);
