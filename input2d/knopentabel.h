#pragma once
// What the node coordinate table does with the model, without a window: the text of a
// coordinate cell and reading it back, the node count, the check for nodes with the same
// coordinates, and the reversal of the Y-coordinates. Insertion, removal and the merge of
// nodes go through core/nummering.h.

#include <string>
#include <utility>
#include <vector>

class Model;

/// The grid columns of the node table.
enum KnopenKolom : int { KolomX = 1, KolomY = 2 };

/// The text of a coordinate cell: " 0.00000E+00;-0.00000E+00".
std::string CoordinaatTekst(double x);

/// Prepares the model for the table: a model without nodes gets two at the origin; the
/// support, roll and node-load tables get rows for every node (new rows free, unloaded),
/// rows already there keep their values.
void OpenKnopenTabel(Model& m);

/// Writes the text typed into column `kolom` of node `knoop` as its X (KolomX) or Y
/// (KolomY) when it reads as a number (a comma is the decimal point); false, and the model
/// unchanged, otherwise.
bool SchrijfCoordinaatCel(Model& m, int knoop, int kolom, const std::string& tekst);

/// The refusal of a coordinate cell's text ("" when it reads as a number): the node, the
/// column's heading `kop`, what is wrong.
std::string CoordinaatCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst);

/// Sets the node count to `n` (at least 1): new nodes are free, unloaded and at the origin;
/// the last nodes go with every reference to them (core/nummering.h). Returns 0, or the
/// first node that a bar still uses, in which case nodes from there on are kept.
int ZetAantalKnopen(Model& m, int n);

/// Every pair of nodes k < l with exactly the same coordinates, in the order k ascending,
/// then l ascending.
std::vector<std::pair<int, int>> GelijkeKnopen(const Model& m);

/// The sign of every Y-coordinate reversed.
void KeerYOm(Model& m);

/// Node `knoop` is node I or node J of some bar.
bool KnoopAanStaaf(const Model& m, int knoop);
