#pragma once
// What the table of initial deviations (geometric non-linear calculation) does with a
// model, without a window: the texts of a node's deviations, reading an edited cell back,
// the generator along a straight line, and the deviated copy the plot draws.
//
// Per node (Imperfecties[node − 1]) the deviation in X and Y (and Z in 3D) [L] that the
// calculation adds to the node's coordinates when ImperfectieAangegeven is set. The model's
// own coordinates never change here: the plot draws a copy.

#include <string>

class Model;

/// The deviation columns: 1 X, 2 Y, 3 Z (3D); node k is grid row k + 1.
int AfwijkingRichtingen(const Model& m);

/// Sizes Imperfecties to the node count, rows of 2 (2D) or 3 (3D); values there stay.
void OpenAfwijkingenTabel(Model& m);

/// The text of deviation `kol` of node `knoop`: 5 decimals in 8 characters.
std::string AfwijkingCelTekst(const Model& m, int knoop, int kol);

/// Writes an edited cell when its text is a number; false, and the model unchanged,
/// otherwise.
bool SchrijfAfwijkingCel(Model& m, int knoop, int kol, const std::string& tekst);

/// The generator: the deviation in X (`inX`) or Y of every node from the straight line
/// through (d1 at coordinate s1) and (d2 at s2), the coordinate being the node's Y for a
/// deviation in X and its X for one in Y; d1 everywhere when d2 equals d1. The other
/// direction keeps its values.
void GenereerAfwijkingen(Model& m, bool inX, double d1, double s1, double d2, double s2);

/// The model with every node moved by its deviation: what the plot of deviations shows.
Model AfgewekenModel(const Model& m);
