#pragma once
// What the generators of the geometry tables (input2d/knoopgeneratoren.h,
// input3d/knoopgeneratoren3d.h) give back, and the fields of the step scheme that the node
// generators of plane and space frames share.

#include <string>
#include <vector>

/// The outcome of a generation: the refusals (empty when it was written) and how many
/// nodes, bars or rows got values.
struct GeneratieUitkomst {
  std::vector<std::string> Fouten;
  int Aantal = 0;
  bool Gelukt() const { return Fouten.empty(); }
};

/// The outcome of a generator that returns its refusal as a text ("" when it wrote) and
/// made `aantal` items.
inline GeneratieUitkomst GeneratieUitkomstVan(const std::string& fout, int aantal) {
  GeneratieUitkomst u;
  if (fout.empty()) u.Aantal = aantal;
  else u.Fouten.push_back(fout);
  return u;
}

/// The fields of the step scheme: begin and end node, start coordinate, step.
struct StapVelden {
  std::string Begin, Eind, Start, Stap;
  int Richting = 0;  ///< 0 X, 1 Y, 2 Z (space frames only)
};
