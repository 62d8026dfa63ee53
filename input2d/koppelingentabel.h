#pragma once
// What the table of tied nodes does with a 2D model, without a window: the count of
// tyings, the texts and reading of the node pairs and of one tying's relation (the 3 × 3
// matrix T and the vector C), and the checks of OK.
//
// Tying k (from 1; GekoppeldeKnopen[k], element 0 unused) ties dependent node AfhKnoop to
// independent node OnAfhKnoop through T and C (C[row][0]). Pair table columns: 0 the
// independent node, 1 the dependent node; tying k is grid row k. Relation grid: columns 0-2
// the columns of T, column 3 the vector C; rows 1-3.

#include <string>
#include <vector>

class Model;

enum KoppelKolom : int { KolomOnafhankelijk = 0, KolomAfhankelijk = 1 };

/// Sizes GekoppeldeKnopen to the count + 2 (new tyings all zero); a negative count is 0.
void OpenKoppelingenTabel(Model& m);
/// Sets the count to `n` (0 or more) and sizes the table.
void ZetAantalKoppelingen(Model& m, int n);

/// The text of pair cell `kol` of tying `k`.
std::string KoppelCelTekst(const Model& m, int k, int kol);
/// Writes a pair cell when its text is a whole number (the checks of OK judge it); false,
/// and the model unchanged, otherwise.
bool SchrijfKoppelCel(Model& m, int k, int kol, const std::string& tekst);
/// The refusal of a pair cell's text ("" when it can be taken); `kop` is the heading.
std::string KoppelCelFout(int taalOffset, int k, const std::string& kop, const std::string& tekst);

/// The text of relation cell (kol, rij) of tying `k`: "0.000" when there is no such tying.
std::string RelatieCelTekst(const Model& m, int k, int kol, int rij);
/// Writes a relation cell of tying `k` when its text is a number; false otherwise.
bool SchrijfRelatieCel(Model& m, int k, int kol, int rij, const std::string& tekst);

/// The checks of OK, every tying in order, the first failing test of each: equal nodes
/// (1182/1183), an independent (1184/1185) or dependent (1186/1185) node not above 0, an
/// independent (1184/1187) or dependent (1186/1187) node above the node count. Empty when
/// the tyings pass.
std::vector<std::string> ControleerKoppelingen(const Model& m, int taalOffset);
