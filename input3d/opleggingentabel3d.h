#pragma once
// What the support table of a space frame does with the model, without a window: the texts
// of a node's row, reading an edited cell back, the node choosers (fixed, pinned, free),
// "all nodes free", the copy of a row and the question of OK.
//
// Per node six directions (Opleggingen[node]): the displacements along global X, Y and Z
// in the model's length unit and the rotations about them, stored in radians and shown in
// degrees. A direction is free (VrijeWaarde) or prescribed (0 is fixed). The table shows
// a direction as the free letter (text 1858, "    F") exactly when the calculation takes
// it as free, so a large prescribed value such as 1e21 stays a number. Typing the free
// letter (text 2587, either case, blanks around it) or leaving the cell empty frees the
// direction, as in the 2D support table; a number prescribes it. A text that is no number
// is refused: an empty cell never turns a direction fixed.

#include <array>
#include <string>

class Model;

/// The grid columns of the 3D support table: 1-3 the displacements, 4-6 the rotations;
/// node n is grid row n + 1.
enum Opleggingen3DKolom : int { Kolom3DuX = 1, Kolom3DuZ = 3, Kolom3DphiX = 4, Kolom3DphiZ = 6 };

/// What a node chooser does with a node.
enum class Oplegging3DKeuze { Vast, Scharnier, Vrij };

/// Sizes Opleggingen to a row of six for every node (new rows free); rows there keep
/// their values.
void OpenOpleggingenTabel3D(Model& m);

/// The six cell texts of node `knoop`'s row, in the language of `taalOffset`.
std::array<std::string, 6> Oplegging3DRijTeksten(const Model& m, int knoop, int taalOffset);

/// Writes an edited cell (column 1 to 6) of node `knoop` when its text can be taken;
/// false, and the model unchanged, otherwise.
bool SchrijfOplegging3DCel(Model& m, int knoop, int kolom, const std::string& tekst, int taalOffset);

/// The refusal of an edited cell's text ("" when it can be taken); `kop` is the column's
/// heading.
std::string Oplegging3DCelFout(int knoop, const std::string& kop, const std::string& tekst, int taalOffset);

/// A node chooser: fixed (all six 0), pinned (translations 0, rotations free), free (all
/// six free). Nothing happens for a node outside 1 to AantalKnopen.
void ZetOplegging3D(Model& m, int knoop, Oplegging3DKeuze keuze);

/// Every direction of every node free.
void AlleKnopenVrij3D(Model& m);

/// The six values of node `bron` given exactly to node `doel`.
void KopieerOplegging3DRij(Model& m, int bron, int doel);

/// Every direction of every node is prescribed (the question 4370 of OK).
bool AllesVoorgeschreven3D(const Model& m);
