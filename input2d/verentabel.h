#pragma once
// What the table of spring-supported nodes does with a 2D model, without a window: the count
// of rows, the texts of a row, reading an edited cell back, the checks of OK and the copy of
// a row.
//
// A row names a node (KnNr) and gives three spring stiffnesses (Veerstijfh[1..3]: X and Y
// [F/L], rotation [F·L/rad]) and, for plastic springs, the largest and smallest force or
// moment of each (PlastischX, PlastischY, PlastischRot). A stiffness of 0 is no spring; the
// fixed letter (text 2587) is a rigid spring (VrijeWaarde), shown as text 2936 exactly when
// the calculation takes it as rigid, so a large spring such as 1e20 stays a number. A
// stiffness or limit cell that is empty or no number is refused; so is a node number that is
// no node of the model.
//
// Grid columns: 1 the node, 2-4 the stiffnesses, 5-10 the limits (largest and smallest in
// X, in Y, of the rotation); spring row i is grid row i + 1.

#include <string>
#include <vector>

class Model;

enum VeerKolom : int {
  KolomVeerKnoop = 1,
  KolomVeerX = 2,
  KolomVeerY = 3,
  KolomVeerRot = 4,
  KolomMaxX = 5,
  KolomMinX = 6,
  KolomMaxY = 7,
  KolomMinY = 8,
  KolomMaxRot = 9,
  KolomMinRot = 10,
  VeerKolommen = 11,
};

/// The default limits of a plastic spring whose limits were never given (both 0).
inline constexpr double StandaardMaximum = 1e10;
inline constexpr double StandaardMinimum = -1e10;

/// Sizes the five row tables to the count + 1 (new rows 0); rows there keep their values.
void OpenVerenTabel(Model& m);

/// Sets the count to `n`, limited to 0 and the number of nodes, and sizes the tables.
/// Returns the count set.
int ZetAantalVeren(Model& m, int n);

/// The text of cell `kol` of spring row `rij` (from 1).
std::string VeerCelTekst(const Model& m, int rij, int kol, int taalOffset);

/// Writes an edited cell of spring row `rij` when its text can be taken; false, and the
/// model unchanged, otherwise.
bool SchrijfVeerCel(Model& m, int rij, int kol, const std::string& tekst, int taalOffset);

/// The refusal of an edited cell's text ("" when it can be taken); `kop` is the column's
/// heading.
std::string VeerCelFout(const Model& m, int rij, int kol, const std::string& kop, const std::string& tekst,
                        int taalOffset);

/// Plastic springs: every row whose largest and smallest value of a direction are both 0
/// gets the defaults. Nothing happens without plastic springs.
void StandaardGrenzen(Model& m);

/// A refusal of OK and the limit column it concerns (0 when none; the window turns to it).
struct VeerFout {
  std::string tekst;
  int kolom = 0;
};

/// The checks of OK, in their order: per row a node number out of range (2937/2938), then a
/// negative stiffness per column (2937/2939/2940), then with plastic springs, for an elastic
/// spring (not 0, not rigid) in X, Y and rotation, a largest value equal to (1467/2941) or
/// below (1467/2942) the smallest. The rows after the first row with a refusal are not
/// tested. Empty when the springs pass.
std::vector<VeerFout> ControleerVeren(const Model& m, int taalOffset);

/// A spring acts in a direction in which its node has a prescribed displacement (the
/// warning 2943 after an OK that passed).
bool VeerOpVoorgeschrevenRichting(const Model& m);

/// The stiffnesses and limits of row `bron` given exactly to row `doel` (its node stays).
void KopieerVeerRij(Model& m, int bron, int doel);

/// The value of a cell of `kol` copied exactly from row `bron` to row `doel`.
void KopieerVeerWaarde(Model& m, int kol, int bron, int doel);
