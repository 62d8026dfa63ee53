#pragma once
// What the table of spring-supported nodes does with the model, without a window: the
// description of its columns for a dimension, the count of rows, the texts of a row, reading
// an edited cell back, the checks of OK, the copy of a row and the spreadsheet sheet.
//
// A row names a node (VerendeKnopen.KnNr[i]) and gives its spring stiffnesses
// (Veerstijfh[i][1..]): in a plane frame X and Y [F/L] and the rotation [F·L/rad], with the
// largest and smallest force or moment of each for plastic springs (PlastischX, PlastischY,
// PlastischRot); in a space frame along global X, Y, Z [F/L] and about them [F·L/rad], linear
// (the plastic limits are not touched). A stiffness of 0 is no spring; the fixed letter
// (text 2587, either case) is a rigid spring (VrijeWaarde), shown as text 2936 exactly when
// the calculation takes it as rigid, so a large spring such as 1e20 stays a number. A cell
// that is empty or no number is refused with its line; so is a node number that is no node
// of the model.
//
// Grid columns: 1 the node, from 2 the stiffnesses; in a plane frame 5-10 the limits
// (largest and smallest in X, in Y, of the rotation). Spring row i is grid row i + 1.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tweelingtabel.h"
#include "workbooks/werkboekuitwisseling.h"

class Model;

enum VeerKolom : int {
  KolomVeerKnoop = 1,
  KolomVeerX = 2,  // the first stiffness
  KolomVeerY = 3,
  KolomVeerRot = 4,  // the rotation in a plane frame
  KolomMaxX = 5,     // the limits of a plane frame
  KolomMinX = 6,
  KolomMaxY = 7,
  KolomMinY = 8,
  KolomMaxRot = 9,
  KolomMinRot = 10,
};

/// The default limits of a plastic spring whose limits were never given (both 0).
inline constexpr double StandaardMaximum = 1e10;
inline constexpr double StandaardMinimum = -1e10;

/// The columns and the rules of the spring table of one dimension.
struct VerenKolommen {
  Dimensie dimensie;
  const char* vormNaam;    // the settings section of the window
  const char* objectNaam;  // the window's form name
  int stijfheden;               // stiffness columns: 3 or 6
  bool plastisch;               // the limit columns of plastic springs follow
  std::array<int, 6> koppen;    // the headings of the stiffness columns
  std::string_view formaat;     // of a stiffness cell
  int breedteKnoop;             // column widths
  int breedteWaarde;
  const char* eenheidInsprong;  // before a unit under a heading
  bool knoopFoutStopt;          // a node refusal of OK leaves the row's stiffnesses unchecked
  bool waarschuwtZonderVeer;    // warning 2943 for any prescribed direction of a spring's node
  int LaatsteStijfheid() const { return KolomVeerX + stijfheden - 1; }
  /// The grid's column count.
  int Kolommen() const { return (plastisch ? KolomMinRot : LaatsteStijfheid()) + 1; }
};

const VerenKolommen& VerenKolommenVan(Dimensie d);

/// Sizes the rows to the count + 1 (new rows 0); rows there keep their values.
void OpenVerenTabel(Model& m, Dimensie d);

/// Sets the count to `n`, limited to 0 and the number of nodes, and sizes the rows (the
/// plastic rows of a space frame only when it has them, so that every spring table keeps the
/// same length). Returns the count set.
int ZetAantalVeren(Model& m, Dimensie d, int n);

/// The text of cell `kol` of spring row `rij` (from 1).
std::string VeerCelTekst(const Model& m, Dimensie d, int rij, int kol, int taalOffset);

/// Writes an edited cell of spring row `rij` when its text can be taken; false, and the
/// model unchanged, otherwise.
bool SchrijfVeerCel(Model& m, Dimensie d, int rij, int kol, const std::string& tekst, int taalOffset);

/// The refusal of an edited cell's text ("" when it can be taken); `kop` is the column's
/// heading.
std::string VeerCelFout(const Model& m, Dimensie d, int rij, int kol, const std::string& kop,
                        const std::string& tekst, int taalOffset);

/// Plastic springs (a plane frame): every row whose largest and smallest value of a
/// direction are both 0 gets the defaults. Nothing happens without plastic springs.
void StandaardGrenzen(Model& m);

/// A refusal of OK and the limit column it concerns (0 when none; the window turns to it).
struct VeerFout {
  std::string tekst;
  int kolom = 0;
};

/// The checks of OK, in their order: per row a node number out of range (2937/2938), then a
/// negative stiffness per column (2937/2939/2940; in a plane frame not after a node
/// refusal), then with plastic springs, for an elastic spring (not 0, not rigid) in X, Y and
/// rotation, a largest value equal to (1467/2941) or below (1467/2942) the smallest. The rows
/// after the first row with a refusal are not tested. Empty when the springs pass.
std::vector<VeerFout> ControleerVeren(const Model& m, Dimensie d, int taalOffset);

/// A spring acts in a direction in which its node has a prescribed displacement (the
/// warning 2943 after an OK that passed); in space any prescribed direction of a spring's
/// node counts.
bool VeerOpVoorgeschrevenRichting(const Model& m, Dimensie d);

/// The stiffnesses and limits of row `bron` given exactly to row `doel` (its node stays).
void KopieerVeerRij(Model& m, Dimensie d, int bron, int doel);

/// The value of a cell of `kol` copied exactly from row `bron` to row `doel`.
void KopieerVeerWaarde(Model& m, Dimensie d, int kol, int bron, int doel);

/// The spreadsheet sheet of the table (title 1399, one sheet): A the node, then the
/// stiffnesses (a rigid spring goes out as 1.1e28; the fixed letter is taken back as rigid).
/// The plastic limits stay with their row.
WerkboekTabel VerenWerkboekVan(Dimensie d);
