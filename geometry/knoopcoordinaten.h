#pragma once
// What the node coordinate tables of a plane and of a space frame share, without a window:
// the text of a coordinate cell and reading a typed one back, the node count, and whether a
// bar still uses a node. Insertion, removal and the merge of nodes go through
// model/nummering.h, so that supports, loads, springs and masses follow their node.

#include <string>

class Model;

/// The text of a coordinate cell: " 0.00000E+00;-0.00000E+00".
std::string CoordinaatTekst(double x);

/// Writes the text typed into column `kolom` (1 X, 2 Y, 3 Z; at most `assen`, 2 in a plane
/// and 3 in a space frame) of node `knoop` when it reads as a number (a comma is the
/// decimal point); false, and the model unchanged, otherwise. A short coordinate row is
/// first lengthened to `assen` with zeros.
bool SchrijfCoordinaatCel(Model& m, int knoop, int kolom, int assen, const std::string& tekst);

/// The refusal of a coordinate cell's text ("" when it reads as a number): the node, the
/// column's heading `kop`, what is wrong.
std::string CoordinaatCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst);

/// Node `knoop` is node I or node J of some bar.
bool KnoopAanStaaf(const Model& m, int knoop);
/// Whether a bar of the model joins nodes `a` and `b` (either way round).
bool StaafTussenKnopen(const Model& m, int a, int b);

/// Sets the node count to `n` (at least 1): new nodes are free, unloaded and at the origin;
/// the last nodes go with every reference to them (model/nummering.h). Returns 0, or the
/// first node that a bar still uses, in which case the nodes from there on are kept.
int ZetAantalKnopen(Model& m, int n);
