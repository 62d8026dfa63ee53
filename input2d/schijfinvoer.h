#pragma once
// What the three disc windows check and show, apart from the windows: the polygon check of
// the outline window, the reading and showing of an edge condition, and the check of the
// disc properties. Texts in the language of `taalOffset`.

#include <string>
#include <vector>

#include "model/modelgeometrie.h"
#include "model/modelschijven.h"

class Model;

/// The polygon check of one outline (or hole): two of entries 1 … N − 1 the same node
/// (`dubbel`), and entry N not entry 1 (`einden`).
struct VeelhoekFouten {
  bool dubbel = false, einden = false;
};
VeelhoekFouten ControleerSchijfVeelhoek(const TypeKnopenSchijven& k);
/// Message 3677, the disc number right-aligned in three characters, 3678.
std::string DubbeleKnopenMelding(int taalOffset, int schijf);
/// Message 3679, the disc number right-aligned in three characters, 3680.
std::string EindenMelding(int taalOffset, int schijf);

/// The value of an edge-condition cell: free (1.1e28) when it holds F, V, f or v anywhere,
/// otherwise the number it holds [L]. False for text that is neither (refused).
bool LeesRandWaarde(const std::string& tekst, double& waarde);
/// An edge condition as the table shows it: message 2524 " F" when free (magnitude 1e28
/// or more), otherwise four decimals in six characters.
std::string RandWaardeTekst(int taalOffset, double waarde);
/// The unit row of the displacement columns: "  [m]", "  [mm]", "  [in]" or "  [ft]".
std::string RandEenheidTekst(const ModelGeometrie& m);
/// Every disc's edge-condition list sized to its outline count − 1 (values kept, added
/// pairs 0).
void MaakRandvoorwaardenPassend(Model& m);

/// The check of the disc properties window's OK: the first refusal, "" when all pass. In
/// order per disc: thickness not above 0 (2513 … 656), E not above 0 (2514 … 656), Poisson's
/// ratio negative (2515 … 2516), Poisson's ratio 0.5 or more (no material matrix in plane
/// strain, none at 1 in plane stress), a negative density.
std::string ControleerSchijfEigenschappen(int taalOffset, const std::vector<TypeSchijfEigenschappen>& e);
/// The cells of the properties table: thickness (6.3), E (13.0, scientific in 13 at most
/// 1e-8), Poisson (5.3), density (8.3).
std::string SchijfEigenschapTekst(int kolom, double waarde);
/// The unit row of the properties table, column 1 to 4.
std::string SchijfEigenschapEenheid(const ModelGeometrie& m, int kolom);
