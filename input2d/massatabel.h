#pragma once
// What the table of concentrated masses does with a 2D model, without a window: the texts
// of a node's row, reading an edited cell back, the checks of OK and the copy of a row.
//
// Per node (KnoopMassas[node − 1]) a concentrated mass and its mass moment of inertia about
// the axis normal to the frame, in the model's mass units ([kg] with [kg.m2] or [kg.mm2];
// [lb] with [lb.in2] or [lb.ft2]). 0 is no mass; a negative value is refused by OK; a cell
// that is empty or no number is refused.

#include <string>

class Model;

enum MassaKolom : int { KolomMassa = 1, KolomTraagheid = 2 };

/// Sizes KnoopMassas to the node count + 1 rows of two (new rows 0); rows there keep their
/// values.
void OpenMassaTabel(Model& m);

/// The units of the two columns: "kg" and "kg.m2" for SI with metres.
std::string MassaEenheid(const Model& m);
std::string TraagheidEenheid(const Model& m);

/// The text of cell `kol` of node `knoop`.
std::string MassaCelTekst(const Model& m, int knoop, int kol);

/// Writes an edited cell of node `knoop` when its text is a number; false, and the model
/// unchanged, otherwise.
bool SchrijfMassaCel(Model& m, int knoop, int kol, const std::string& tekst);

/// The refusal of an edited cell's text ("" when it can be taken).
std::string MassaCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst);

/// The check of OK: the first node with a negative mass (1592) or, failing that, a negative
/// inertia (1593), in node order; "" when the masses pass.
std::string ControleerMassas(const Model& m, int taalOffset);

/// Both values of node `bron` given exactly to node `doel`.
void KopieerMassaRij(Model& m, int bron, int doel);
/// One value copied exactly.
void KopieerMassaWaarde(Model& m, int kol, int bron, int doel);
