#pragma once
// What the table of eccentric bar connections does with a 2D model, without a window: the
// texts of a bar's offsets, reading an edited cell back, "all eccentricities zero", the copy
// of a row, and the generator that writes one offset into a list of bars.
//
// Per bar four offsets of the bar end from its node in the global axes [L]: X at node I,
// Y at I, X at J, Y at J (Excentriciteiten, a row of 4 per bar). 0 is no offset; a model has
// eccentric connections as soon as one offset is not 0 (Excentriciteiten2DAanwezig). The
// table shows an offset with the mask " 0.000E+00;-0.000E+00"; a cell that was not edited
// keeps its stored double. An empty cell is 0 (no offset); a text that is no number is
// refused.

#include <string>
#include <vector>

class Model;

/// The grid columns of the eccentricity table; bar b is grid row b + 1. Columns 1 and 4
/// show the bar's nodes.
enum ExcentriciteitKolom : int {
  KolomExcKnoopI = 1,
  KolomExcXI = 2,
  KolomExcYI = 3,
  KolomExcKnoopJ = 4,
  KolomExcXJ = 5,
  KolomExcYJ = 6,
};

/// The offset of an offset column (2, 3, 5 or 6): its index in a row of Excentriciteiten
/// (0 X at I, 1 Y at I, 2 X at J, 3 Y at J); -1 for another column.
int ExcentriciteitIndex(int kolom);

/// Prepares the model for the table: a row of four offsets for every bar (new rows 0);
/// rows already there keep their values.
void OpenExcentriciteitenTabel(Model& m);

/// The text of an offset cell of bar `staaf`.
std::string ExcentriciteitCelTekst(const Model& m, int staaf, int kolom);

/// Writes an edited offset cell of bar `staaf` when its text can be taken (a number, or an
/// empty cell for 0); false, and the model unchanged, otherwise.
bool SchrijfExcentriciteitCel(Model& m, int staaf, int kolom, const std::string& tekst);

/// The refusal of an edited offset cell's text ("" when it can be taken). `kop` is the
/// column's heading.
std::string ExcentriciteitCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst);

/// "All eccentricities zero".
void AlleExcentriciteitenNul(Model& m);

/// The four offsets of bar `bron` given exactly to bar `doel`.
void KopieerExcentriciteitRij(Model& m, int bron, int doel);

/// The generator: the number `waarde` written as offset `index` (0 to 3) of every bar in
/// `staven` (numbers from 1). Nothing is written and the refusal returned when the value is
/// empty (text 1153) or no number (a message of our own); "" when written.
std::string GenereerExcentriciteiten(Model& m, const std::vector<int>& staven, int index, const std::string& waarde,
                                     int taalOffset);
