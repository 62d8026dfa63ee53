#pragma once
// What the table of eccentric bar connections does with the model, without a window, for a
// plane and a space frame: the columns of each (ExcentriciteitKolommen), the text of an
// offset cell, reading an edited cell back, "all eccentricities zero", the copy of a row,
// the generator that writes one offset into a list of bars, and the earthquake warning of
// the 3D table's OK.
//
// Per bar the offsets of the bar ends from their nodes in the global axes [L]
// (Excentriciteiten[bar − 1]): in 2D X and Y at node I, then at node J (a row of 4), in 3D
// X, Y and Z at node I, then at node J (a row of 6). 0 is no offset; a model has eccentric
// connections as soon as one offset is not 0 (Excentriciteiten2DAanwezig,
// Excentriciteiten3DAanwezig). An offset shows with the mask " 0.000E+00;-0.000E+00"; a
// cell that was not edited keeps its stored double. An empty cell is 0 (no offset); a text
// that is no number is refused.
//
// The grid (StaafEindKolommen): the bar number, node I, the offsets at I, node J, the
// offsets at J; bar b is grid row b + 1.

#include <string>
#include <vector>

#include "tables/tweelingtabel.h"

class Model;

/// The columns and the rules of the eccentricity table of one dimension: the offsets are
/// the values at the bar ends.
struct ExcentriciteitKolommen : StaafEindKolommen {
  const char* vormNaam;       // the settings section of the window
  const char* objectNaam;     // the window's form name
  const char* hulpKnop;       // the objectName of the Help button
  const char* generatieKnop;  // the objectName of the generation button
  const char* globaalLabel;   // the objectName of the note on global axes
  int extraRijen;     // rows of Excentriciteiten kept beyond the bars (2D: one)
  int knoopBreedte;   // the width of a node column
  int offsetBreedte;  // the width of an offset column
  int nummerKop;      // the text of the number column's heading
  bool aardbeving;    // OK warns of offsets with the earthquake calculation (3D)
};

/// The columns of the eccentricity table of dimension `d`.
const ExcentriciteitKolommen& ExcentriciteitKolommenVan(Dimensie d);

/// The grid columns of the 2D eccentricity table.
enum ExcentriciteitKolom : int {
  KolomExcKnoopI = 1,
  KolomExcXI = 2,
  KolomExcYI = 3,
  KolomExcKnoopJ = 4,
  KolomExcXJ = 5,
  KolomExcYJ = 6,
};

/// The offset of grid column `kolom`: its index in a row of Excentriciteiten (in 2D 0 X at
/// I, 1 Y at I, 2 X at J, 3 Y at J; in 3D X, Y, Z at I, then at J); -1 for a node or number
/// column.
int ExcentriciteitIndex(Dimensie d, int kolom);

/// Prepares the model for the table: a row of offsets for every bar (new rows 0); rows
/// already there keep their values.
void OpenExcentriciteitenTabel(Model& m, Dimensie d);

/// The text of offset `index` of bar `staaf`.
std::string ExcentriciteitTekst(const Model& m, int staaf, int index);

/// Writes an edited offset cell of bar `staaf` when its text can be taken (a number, or an
/// empty cell for 0); false, and the model unchanged, otherwise.
bool SchrijfExcentriciteitCel(Model& m, Dimensie d, int staaf, int kolom, const std::string& tekst);

/// The refusal of an edited offset cell's text ("" when it can be taken). `kop` is the
/// column's heading.
std::string ExcentriciteitCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst);

/// "All eccentricities zero".
void AlleExcentriciteitenNul(Model& m, Dimensie d);

/// The offsets of bar `bron` given exactly to bar `doel`.
void KopieerExcentriciteitRij(Model& m, Dimensie d, int bron, int doel);

/// The generator: the number in `waarde` (a comma is the decimal point) written as offset
/// `index` of every bar in `staven` (numbers from 1). Nothing is written and the refusal
/// returned when the value is empty (text 1153) or no number (a message of our own); ""
/// when written. `aantal` gets the number of bars written.
std::string GenereerExcentriciteiten(Model& m, Dimensie d, const std::vector<int>& staven, int index,
                                     const std::string& waarde, int taalOffset, int& aantal);

/// Offsets together with the multi-modal earthquake calculation (the warning 4802 of the
/// 3D table).
bool ExcentriciteitenMetAardbeving(const Model& m);
