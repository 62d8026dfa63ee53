#pragma once
// What the table of bar-end connections does with the model, without a window, for a plane
// and a space frame: the columns of each (AansluitingKolommen), the text of a cell, reading
// an edited cell back, "all connections fixed", the copy of a row, the checks of the 2D
// table's OK, and the generators that write one value into a list of bars.
//
// A plane frame holds stiffnesses (StaafAansluitingen): per bar the flexural and the axial
// stiffness at node I and at node J (AanSluitStijfheid: flexural at I, axial at I, flexural
// at J, axial at J). A stiffness is rigid (VrijeWaarde), hinged (0, flexural only) or a
// spring of the given value: force × length per radian for flexural, force per length for
// axial. The table shows a rigid end as the fixed marker (text 1858) exactly when the
// calculation takes it as rigid (IsVrijeWaarde), a flexural 0 as the hinge marker (text
// 2156), any other value with the mask " 0.00000E+00;-0.00000E+00". Typing the fixed letter
// (text 2587) makes the end rigid and clears its plastic-hinge flag; the hinge letter (text
// 2586) is 0; anything else must read as a number (an empty cell is refused, never taken as
// a hinge).
//
// A space frame holds hinge codes (Scharniercodes3D): per bar end one code, '1' to '7'
// releasing rotations about the bar's local axes ('1' X, '2' Y, '3' Z, '4' X and Y, '5' X
// and Z, '6' Y and Z, '7' all three, a ball hinge); 'V' is rigid, and so is any other stored
// character, as the calculation takes it. The table shows '1' to '7' as the digit and every
// rigid end as the fixed letter (text 2587). Typing the fixed letter, or F or V in either
// case, stores 'V'; a digit 1 to 7 stores itself. An empty cell or more than one code is
// refused, never taken as rigid.
//
// The grid (StaafEindKolommen): the bar number, node I, the values at I, node J, the values
// at J; below the fixed rows (heading and unit in 2D, the heading in 3D) one row a bar.

#include <array>
#include <string>
#include <vector>

#include "tables/tweelingtabel.h"

class Model;

/// The columns and the rules of the connection table of one dimension.
struct AansluitingKolommen : StaafEindKolommen {
  const char* vormNaam;          // the settings section of the window
  const char* objectNaam;        // the window's form name
  const char* hulpKnop;          // the objectName of the Help button
  const char* generatieKnop;     // the objectName of the generation button
  int vasteRijen;                // the heading rows: 2 (heading and unit) or 1
  int waardeBreedte;             // the width of a value column
  std::array<int, 2> waardeKop;  // the texts of the value headings at one end
  int nummerKop;                 // the text of the number column's heading
  int nummerCijfers;             // the width of a bar number
  int titel, hint, tabelHint, allesVast;  // the texts of the window
  bool codes;                    // hinge codes (3D), with their legend
};

/// The columns of the connection table of dimension `d`.
const AansluitingKolommen& AansluitingKolommenVan(Dimensie d);

/// The grid columns of the 2D connection table; bar b is grid row b + 1.
enum AansluitingKolom : int {
  KolomAansluitKnoopI = 1,
  KolomBuigI = 2,
  KolomAxiaalI = 3,
  KolomAansluitKnoopJ = 4,
  KolomBuigJ = 5,
  KolomAxiaalJ = 6,
};

/// The grid columns of the 3D connection table; bar b is grid row b.
enum Aansluiting3DKolom : int { Kolom3DKnoopI = 1, Kolom3DCodeI = 2, Kolom3DKnoopJ = 3, Kolom3DCodeJ = 4 };

/// Prepares the model for the table: a connection row for every bar (new rows rigid at
/// both ends); rows already there keep their values.
void OpenAansluitingenTabel(Model& m, Dimensie d);

/// The text of a value cell (a stiffness or a code) of bar `staaf`.
std::string AansluitingCelTekst(const Model& m, Dimensie d, int staaf, int kolom, int taalOffset);

/// Writes an edited value cell of bar `staaf` when its text can be taken; false, and the
/// model unchanged, otherwise.
bool SchrijfAansluitingCel(Model& m, Dimensie d, int staaf, int kolom, const std::string& tekst, int taalOffset);

/// The refusal of an edited value cell's text ("" when it can be taken); it names the bar.
/// `kop` is the column's heading.
std::string AansluitingCelFout(Dimensie d, int taalOffset, int staaf, const std::string& kop, const std::string& tekst);

/// "All connections fixed": every end rigid (in 2D every plastic-hinge flag cleared).
void AlleAansluitingenVast(Model& m, Dimensie d);

/// The connections of bar `bron` given exactly to bar `doel` (in 2D the plastic-hinge flags
/// of an end that becomes rigid are cleared).
void KopieerAansluitingRij(Model& m, Dimensie d, int bron, int doel);

// ---- The plane frame's stiffnesses

/// The stiffness a generator or a column writes: its index in AanSluitStijfheid.
enum class AansluitGrootheid : int { BuigI = 0, AxiaalI = 1, BuigJ = 2, AxiaalJ = 3 };

/// The stiffness of a stiffness column (2, 3, 5 or 6).
AansluitGrootheid GrootheidVanKolom(int kolom);

/// The unit of a stiffness in the model's units, as the table's heading and the generator
/// show it: "kN.m/rad" (flexural) and "kN/m" (axial) for kN and m.
std::string AansluitEenheid(const Model& m, AansluitGrootheid g);

/// The messages of the 2D table's OK, in their order: per bar a negative flexural or a
/// non-positive axial stiffness (texts 2594/1452/2595/1454); per node a hinge at the only
/// bar end there (1458-1460), or every bar end there hinged while discs are not calculated
/// (1461-1464 with 2597 when the rotation is prescribed, 1466 otherwise; a node without bars
/// counts as all hinged with a count of 0). Empty when the connections pass.
std::vector<std::string> ControleerAansluitingen(const Model& m, int taalOffset);

/// The 2D generator: `waarde` (the fixed letter, the hinge letter or a number) written as
/// stiffness `g` of every bar in `staven` (numbers from 1). Nothing is written and the
/// refusal returned when the value is empty (text 1237), the hinge letter for an axial
/// stiffness (1238), or no number (a message of our own); "" when written.
std::string GenereerAansluitingen(Model& m, const std::vector<int>& staven, AansluitGrootheid g,
                                  const std::string& waarde, int taalOffset);

// ---- The space frame's hinge codes

/// The rigid code.
inline constexpr char StijveCode = 'V';

/// The code a cell's text gives: '1' to '7' or 'V'; '\0' when the text is empty, holds more
/// than one code or a character that is no code.
char CodeVanTekst(const std::string& tekst);

/// The 3D generator: `code` ('1' to '7' or 'V') at end J (`eindJ`) or I of every bar in
/// `staven` (numbers from 1; numbers outside the bars are skipped). Returns how many bars
/// got it.
int GenereerCodes3D(Model& m, const std::vector<int>& staven, bool eindJ, char code);
