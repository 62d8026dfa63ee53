#include "input2d/regelcel.h"

#include "core/algemeen.h"

std::string RegelCelFoutTekst(int taalOffset, int regel, const std::string& kolom, const std::string& tekst,
                              CelFoutSoort soort, int hoogste) {
  // CelFoutTekst names a node; the same text with the row in its place.
  const std::string knoop = EigenTekst(taalOffset, "Knoop ", "Node ", "Knoten ");
  std::string s = CelFoutTekst(taalOffset, true, regel, kolom, tekst, soort, hoogste);
  return EigenTekst(taalOffset, "Regel ", "Line ", "Zeile ") + s.substr(knoop.size());
}
