/*
 * Filters and reads the texts of table cells, words the refusal of a cell, and writes a double as
 * text. The two readers refuse an empty cell and report only success or failure, so the caller
 * chooses the CelFoutSoort that the message functions turn into a sentence.
 */
#include "numbers/tabelcellen.h"

#include <charconv>

#include "core/algemeen.h"
#include "numbers/format.h"

std::string GefilterdeCel(std::string_view tekst, std::string_view tekens) {
  if (tekens.empty()) return std::string(tekst);
  const bool decimaal = tekens.find('.') != std::string_view::npos;
  std::string s;
  for (char c : tekst) {
    // The comma is replaced before the test against `tekens`: with digits and '.' allowed, "1,5"
    // becomes "1.5", but with digits alone the comma is dropped and "15" is left.
    if (c == ',' && decimaal) c = '.';
    if (tekens.find(c) != std::string_view::npos) s += c;
  }
  return s;
}

bool IsLegeCel(std::string_view tekst) {
  return tekst.find_first_not_of(" \t") == std::string_view::npos;
}

bool LeesGetalCel(std::string_view tekst, double& waarde) {
  if (IsLegeCel(tekst)) return false;
  return ParseCellReal(tekst, waarde);
}

bool LeesNummerCel(std::string_view tekst, int& waarde) {
  if (IsLegeCel(tekst)) return false;
  int n = 0;
  // Parsed into a local, because "+5" passes here and is refused only by the sign test below;
  // `waarde` must still be unchanged then. A 0 is accepted, so the range is for the caller to
  // check.
  if (!ParseInteger(tekst, n)) return false;
  // A sign is no part of a node or bar number.
  if (tekst.find_first_of("+-") != std::string_view::npos) return false;
  waarde = n;
  return true;
}

std::string CelFoutTekst(int taalOffset, bool knoop, int nummer, const std::string& kolom,
                         const std::string& tekst, CelFoutSoort soort, int hoogste) {
  const std::string n = std::to_string(nummer);
  std::string s = knoop ? EigenTekst(taalOffset, "Knoop ", "Node ", "Knoten ")
                        : EigenTekst(taalOffset, "Staaf ", "Beam ", "Balken ");
  s += n + ", " + Bijgesneden(kolom) + ": ";
  const std::string q = "\"" + Bijgesneden(tekst) + "\"";
  switch (soort) {
    case CelFoutSoort::GeenGetal:
      s += q + EigenTekst(taalOffset, " is geen getal", " is not a number", " ist keine Zahl");
      break;
    case CelFoutSoort::Leeg:
      s += EigenTekst(taalOffset, "de cel is leeg; vul een waarde in", "the cell is empty; enter a value",
                      "die Zelle ist leer; geben Sie einen Wert ein");
      break;
    case CelFoutSoort::GeenNummer:
      s += q + EigenTekst(taalOffset, " is geen knoopnummer", " is not a node number", " ist keine Knotennummer");
      break;
    case CelFoutSoort::BuitenBereik:
      s += q + EigenTekst(taalOffset, " ligt niet tussen 1 en ", " is not between 1 and ", " liegt nicht zwischen 1 und ") +
           std::to_string(hoogste);
      break;
  }
  s += EigenTekst(taalOffset, ". De invoer is niet aangenomen.", ". The input has not been accepted.",
                  ". Die Eingabe wurde nicht übernommen.");
  return s;
}

std::string RegelCelFoutTekst(int taalOffset, int regel, const std::string& kolom, const std::string& tekst,
                              CelFoutSoort soort, int hoogste) {
  // The node's text with the row in the node's place.
  const std::string knoop = EigenTekst(taalOffset, "Knoop ", "Node ", "Knoten ");
  const std::string s = CelFoutTekst(taalOffset, true, regel, kolom, tekst, soort, hoogste);
  return EigenTekst(taalOffset, "Regel ", "Line ", "Zeile ") + s.substr(knoop.size());
}

std::string ExacteGetalTekst(double x) {
  char tekst[40];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, 0.1
  // as "0.1". That takes at most 24 characters, so the buffer suffices; no terminating null is
  // written, hence the end pointer.
  const auto einde = std::to_chars(tekst, tekst + sizeof tekst, x).ptr;
  return std::string(tekst, einde);
}
