#pragma once
// What the table of supports and prescribed displacements does with the model, without a
// window: the texts of a node's row and reading an edited cell back, the node choosers
// (fixed, pinned, free, inclined roller), "all nodes free" and the copy of a row.
//
// A direction is free (VrijeWaarde) or prescribed (0 is fixed). The table shows a free
// direction as the localized free letter (text 1858, "    F"); typing that letter (text
// 2587, either case, blanks around it) or leaving the cell empty makes the direction free,
// a number prescribes it: columns 1 and 2 in the model's length unit, column 3 in degrees
// (stored in radians). An inclined roller shows texts 1859 and 1860 and its angle in
// degrees ("  ???" while none is given); it is stored as X fixed, Y and rotation free, its
// angle in RolHoek.

#include <array>
#include <optional>
#include <string>

class Model;

/// The grid columns of the support table; node n is grid row n + 1.
enum OpleggingKolom : int { KolomDeltaX = 1, KolomDeltaY = 2, KolomDeltaPhi = 3 };

/// What a node chooser does with a node.
enum class OplegKeuze { Vast, Scharnier, Vrij, Rol };

/// Prepares the model for the table: support, roll and angle rows for every node (new rows
/// free, no roll support); rows already there keep their values.
void OpenOpleggingenTabel(Model& m);

/// The three cell texts of node `knoop`'s row, in the language of `taalOffset`.
std::array<std::string, 3> OpleggingRijTeksten(const Model& m, int knoop, int taalOffset);

/// Writes an edited cell of node `knoop` into the model when its text can be taken; false,
/// and the model unchanged, otherwise. `rijVeranderd` becomes true when the other cells of
/// the row no longer show the model (a roll support ended by typing in column 1 or 2, which
/// then reads as an ordinary row).
bool SchrijfOpleggingCel(Model& m, int knoop, int kolom, const std::string& tekst, int taalOffset,
                         bool& rijVeranderd);

/// The refusal of an edited cell's text ("" when it can be taken). `kop` is the column's
/// heading.
std::string OpleggingCelFout(const Model& m, int knoop, int kolom, const std::string& kop,
                             const std::string& tekst, int taalOffset);

/// The first inclined roller whose angle has not been given; nothing when every roller has
/// one.
std::optional<int> RolZonderHoek(const Model& m);
/// The refusal of a roller without an angle.
std::string RolZonderHoekTekst(int taalOffset, int knoop);

/// A node chooser: fixed (0, 0, 0), pinned (0, 0, free), free (free, free, free), each
/// ending a roll support; inclined roller (X fixed, Y and rotation free, the roll flag set,
/// its angle kept). Nothing happens for a node outside 1 to AantalKnopen.
void ZetOplegging(Model& m, int knoop, OplegKeuze keuze);

/// Every direction of every node free, no roll supports.
void AlleKnopenVrij(Model& m);

/// The supports, roll flag and roll angle of node `bron` given exactly to node `doel`.
void KopieerOpleggingRij(Model& m, int bron, int doel);
