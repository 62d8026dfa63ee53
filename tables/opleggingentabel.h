#pragma once
// What the table of supports and prescribed displacements does with the model, without a
// window, for a plane and a space frame: the columns of each (OpleggingKolommen), the texts
// of a node's row and reading an edited cell back, the node choosers (fixed, pinned, free,
// and in 2D the inclined roller), "all nodes free", the copy of a row and the checks of OK.
//
// Per node one column a direction (Opleggingen[node]): in 2D the displacements along X and
// Y and the rotation, in 3D the displacements along global X, Y and Z and the rotations
// about them; displacements in the model's length unit, rotations stored in radians and
// shown in degrees. A direction is free (VrijeWaarde) or prescribed (0 is fixed). The table
// shows the free letter (text 1858, "    F") exactly when the calculation takes the
// direction as free, so a large prescribed value such as 1e21 stays a number. Typing the
// free letter (text 2587, either case, blanks around it) or leaving the cell empty frees
// the direction; a number prescribes it; any other text is refused.
//
// The inclined roller (2D, a static calculation's) shows texts 1859 and 1860 and its
// angle in degrees ("  ???" while none is given); it is stored as X fixed, Y and rotation
// free, its angle in RolHoek. OK refuses a roller without an angle. In 3D OK asks before
// every direction of every node is prescribed.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tables/tweelingtabel.h"

class Model;

/// The columns and the rules of the support table of one dimension. The direction
/// columns are grid columns 1 to `aantal`; node n is grid row n + 1.
struct OpleggingKolommen {
  const char* vormNaam;               // the settings section of the window
  const char* objectNaam;             // the window's form name
  int aantal;                         // 3 (X, Y, rotation) or 6
  int eersteRotatie;                  // the first column of a rotation (degrees)
  int breedte;                        // a direction column's width
  std::array<const char*, 6> koppen;  // the headings, row 0
  int rotatieEenheid;                 // the text of the rotations' unit, row 1
  bool rol;                           // the inclined roller and its angle (2D)
  bool vraagBijAllesVast;             // OK asks when every direction is held (3D)
};

/// The columns of the support table of dimension `d`.
const OpleggingKolommen& OpleggingKolommenVan(Dimensie d);

/// The grid columns of the 2D support table.
enum OpleggingKolom : int { KolomDeltaX = 1, KolomDeltaY = 2, KolomDeltaPhi = 3 };

/// What a node chooser does with a node (Rol: 2D only).
enum class OplegKeuze { Vast, Scharnier, Vrij, Rol };

/// Prepares the model for the table: a row of every direction for every node (new rows
/// free) and, in 2D, the roll flag and angle rows (no roll support); rows already there
/// keep their values.
void OpenOpleggingenTabel(Model& m, Dimensie d);

/// The unit row's text of direction column `kolom`, in the language of `taalOffset`.
std::string OpleggingEenheid(const Model& m, Dimensie d, int kolom, int taalOffset);

/// The heading of column `kolom` as a refusal names it, from the texts of its two
/// heading rows.
std::string OpleggingFoutKop(Dimensie d, const std::string& kop, const std::string& eenheid);

/// The cell texts of node `knoop`'s row (one a direction), in the language of `taalOffset`.
std::vector<std::string> OpleggingRijTeksten(const Model& m, Dimensie d, int knoop, int taalOffset);

/// Writes an edited cell of node `knoop` into the model when its text can be taken; false,
/// and the model unchanged, otherwise. `rijVeranderd` becomes true when the other cells of
/// the row no longer show the model (a roll support ended by typing in column 1 or 2, which
/// then reads as an ordinary row).
bool SchrijfOpleggingCel(Model& m, Dimensie d, int knoop, int kolom, const std::string& tekst, int taalOffset,
                         bool& rijVeranderd);

/// The refusal of an edited cell's text ("" when it can be taken). `kop` is the column's
/// heading.
std::string OpleggingCelFout(const Model& m, Dimensie d, int knoop, int kolom, const std::string& kop,
                             const std::string& tekst, int taalOffset);

/// The first inclined roller whose angle has not been given; nothing when every roller has
/// one.
std::optional<int> RolZonderHoek(const Model& m);
/// The refusal of a roller without an angle.
std::string RolZonderHoekTekst(int taalOffset, int knoop);

/// A node chooser: fixed (every direction 0), pinned (displacements 0, rotations free),
/// free (every direction free), each ending a roll support; inclined roller (2D: X fixed,
/// Y and rotation free, the roll flag set, its angle kept). Nothing happens for a node
/// outside 1 to AantalKnopen.
void ZetOplegging(Model& m, Dimensie d, int knoop, OplegKeuze keuze);

/// Every direction of every node free, no roll supports.
void AlleKnopenVrij(Model& m, Dimensie d);

/// The supports (in 2D also the roll flag and angle) of node `bron` given exactly to node
/// `doel`.
void KopieerOpleggingRij(Model& m, Dimensie d, int bron, int doel);

/// Every direction of every node is prescribed (the question 4370 of the 3D table's OK).
bool AllesVoorgeschreven(const Model& m, Dimensie d);
