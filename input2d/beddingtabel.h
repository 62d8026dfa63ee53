#pragma once
// What the table of bars on elastic bedding does with a 2D model, without a window: the
// count of rows, inserting and removing a row, the texts of a row, reading an edited cell
// back, the checks of OK, and the generator that appends a list of bars.
//
// Row r (from 1) names a bar (Bedding.BeddingStaafNr[r − 1]) and its bedding constant
// (Bedding.BeddingGrootte[r − 1][1]): the force per unit of bar length per unit of
// deflection [F/L²]. A bar number that is no bar of the model, a constant of 0 or less, a
// bar that is not prismatic or is tension-only, and a bar named twice are refused by OK;
// nothing is ever rewritten to some other value.

#include <string>
#include <vector>

class Model;

enum BeddingKolom : int { KolomBedStaaf = 1, KolomBedConstante = 2 };

/// Sizes the two row tables to the count + 1 (new rows bar 0, constant 0).
void OpenBeddingTabel(Model& m);

/// Sets the count to `n` (0 or more) and sizes the tables.
void ZetAantalBedding(Model& m, int n);

/// A new row at position `k` (1 to the count + 1): bar 0, constant 0; the rows from `k`
/// move one down. False for another position.
bool BeddingRijInvoegen(Model& m, int k);
/// Removes the row at position `k` (1 to the count). False for another position.
bool BeddingRijVerwijderen(Model& m, int k);

/// The text of cell `kol` of row `rij`.
std::string BeddingCelTekst(const Model& m, int rij, int kol);

/// Writes an edited cell of row `rij` when its text can be taken (a bar of the model; a
/// number); false, and the model unchanged, otherwise.
bool SchrijfBeddingCel(Model& m, int rij, int kol, const std::string& tekst);

/// The refusal of an edited cell's text ("" when it can be taken); `kop` is the column's
/// heading.
std::string BeddingCelFout(const Model& m, int rij, int kol, const std::string& kop, const std::string& tekst,
                           int taalOffset);

/// The checks of OK, in their order. Per row: a bar number below 1 (410/411) or above the
/// bar count (410/412); for a bar of the model then a bar that is not prismatic
/// (347/413/414/415), a constant not above 0 (416-419) and a tension-only bar (347/420).
/// The rows after the first row with a refusal are not tested. When every row passed, the
/// first bar named twice (347/421/422). Empty when the bedding passes.
std::vector<std::string> ControleerBedding(const Model& m, int taalOffset);

/// The constant of row `bron` given exactly to row `doel` (its bar stays).
void KopieerBeddingConstante(Model& m, int bron, int doel);
/// The value of a cell of `kol` copied exactly from row `bron` to row `doel`.
void KopieerBeddingWaarde(Model& m, int kol, int bron, int doel);

/// The generator: a row appended for every bar of `staven` (numbers from 1, in their
/// order) with the constant `waarde`. Nothing is written and the refusal returned when the
/// value is empty or no number (messages of our own); "" when written.
std::string GenereerBedding(Model& m, const std::vector<int>& staven, const std::string& waarde, int taalOffset);
