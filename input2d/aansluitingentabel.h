#pragma once
// What the table of bar-end connections does with a 2D model, without a window: the texts
// of a bar's row, reading an edited cell back, the checks of its OK, "all connections
// fixed", the copy of a row, and the generator that writes one stiffness into a list of
// bars.
//
// A stiffness (AanSluitStijfheid: flexural at I, axial at I, flexural at J, axial at J) is
// rigid (VrijeWaarde), hinged (0, flexural only) or a spring of the given value: force ×
// length per radian for flexural, force per length for axial. The table shows a rigid end
// as the fixed marker (text 1858) exactly when the calculation takes it as rigid
// (IsVrijeWaarde), a flexural 0 as the hinge marker (text 2156), any other value with the
// mask " 0.00000E+00;-0.00000E+00". Typing the fixed letter (text 2587) makes the end
// rigid and clears its plastic-hinge flag; the hinge letter (text 2586) is 0; anything else
// must read as a number (an empty cell is refused, never taken as a hinge).

#include <string>
#include <vector>

class Model;

/// The grid columns of the connection table; bar b is grid row b + 1.
enum AansluitingKolom : int {
  KolomAansluitKnoopI = 1,
  KolomBuigI = 2,
  KolomAxiaalI = 3,
  KolomAansluitKnoopJ = 4,
  KolomBuigJ = 5,
  KolomAxiaalJ = 6,
};

/// The stiffness a generator or a column writes: its index in AanSluitStijfheid.
enum class AansluitGrootheid : int { BuigI = 0, AxiaalI = 1, BuigJ = 2, AxiaalJ = 3 };

/// The stiffness of a stiffness column (2, 3, 5 or 6).
AansluitGrootheid GrootheidVanKolom(int kolom);

/// The unit of a stiffness in the model's units, as the table's heading and the generator
/// show it: "kN.m/rad" (flexural) and "kN/m" (axial) for kN and m.
std::string AansluitEenheid(const Model& m, AansluitGrootheid g);

/// Prepares the model for the table: a connection row for every bar (new rows rigid at
/// both ends); rows already there keep their values.
void OpenAansluitingenTabel(Model& m);

/// The text of a stiffness cell (columns 2, 3, 5, 6) of bar `staaf`.
std::string AansluitingCelTekst(const Model& m, int staaf, int kolom, int taalOffset);

/// Writes an edited stiffness cell of bar `staaf` when its text can be taken; false, and
/// the model unchanged, otherwise.
bool SchrijfAansluitingCel(Model& m, int staaf, int kolom, const std::string& tekst, int taalOffset);

/// The refusal of an edited stiffness cell's text ("" when it can be taken). `kop` is the
/// column's heading.
std::string AansluitingCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst);

/// The messages of the table's OK, in their order: per bar a negative flexural or a
/// non-positive axial stiffness (texts 2594/1452/2595/1454); per node a hinge at the only
/// bar end there (1458-1460), or every bar end there hinged while discs are not calculated
/// (1461-1464 with 2597 when the rotation is prescribed, 1466 otherwise; a node without bars
/// counts as all hinged with a count of 0). Empty when the connections pass.
std::vector<std::string> ControleerAansluitingen(const Model& m, int taalOffset);

/// "All connections fixed": every stiffness rigid, every plastic-hinge flag cleared.
void AlleAansluitingenVast(Model& m);

/// The four stiffnesses of bar `bron` given exactly to bar `doel` (the plastic-hinge flags
/// of an end that becomes rigid are cleared).
void KopieerAansluitingRij(Model& m, int bron, int doel);

/// The generator: `waarde` (the fixed letter, the hinge letter or a number) written as
/// stiffness `g` of every bar in `staven` (numbers from 1). Nothing is written and the
/// refusal returned when the value is empty (text 1237), the hinge letter for an axial
/// stiffness (1238), or no number (a message of our own); "" when written.
std::string GenereerAansluitingen(Model& m, const std::vector<int>& staven, AansluitGrootheid g,
                                  const std::string& waarde, int taalOffset);
