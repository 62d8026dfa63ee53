#pragma once
// The range generators without their windows: one set of values written to the bars from a
// first to a last number, for one tab of the 2D bar-property window (section moduli and
// limit stresses, shear deformation, reinforced-concrete data) and for the limit stresses
// of a 3D model.
//
// The 2D generators take a first bar below 1 as bar 1 and a bar above the number of bars as
// the last bar; each value is checked by itself: a refused one is reported and not written,
// the accepted ones are written into the range. The 3D limit stresses check every value and
// both bar numbers first, and with any refusal write nothing: the first bar must lie in 1 to
// the number of bars, the last in the first to the number of bars (texts 3158–3162).

#include <array>
#include <set>
#include <string>
#include <vector>

#include "numbers/eenheden.h"

class Model;

/// The three 2D range generators: TForm73 (SE 4, 5, 8, 9), TForm78 (SE 6, 7), TForm92
/// (StaafGewapendbeton 1–4 of the bars that are not prismatic).
enum class BereikSoort { Spanningen, Dwarskracht, Wapening };

/// The field texts of a range generator; `waarden` in the order of the window's fields
/// (two for Dwarskracht, the others four).
struct BereikInvoer {
  std::string eerste, laatste;
  std::array<std::string, 4> waarden;
};

/// The refusals of the bar numbers, in order (3158–3162); empty when both can be taken.
std::vector<std::string> ControleerBereik(const std::string& eerste, const std::string& laatste, int aantalStaven,
                                          int taalOffset, int& van, int& tot);

/// The range of a 2D generator from its field texts: an empty field is 0, a first bar below 1
/// is bar 1, a last bar below 0 bar 1 and of 0 none, either above `aantalStaven` the last bar
/// (`van` greater than `tot`: no bar). A text that is no whole number is refused (its field
/// named by the caption of the shear window's fields with `dwarskracht`, else the others').
std::vector<std::string> BereikVanStaven2D(const std::string& eerste, const std::string& laatste, int aantalStaven,
                                           int taalOffset, bool dwarskracht, int& van, int& tot);

/// Writes the values of `in` into bars first to last (BereikVanStaven2D), each value that
/// passes its check; a refused value is not written (an unreadable bar number writes
/// nothing). Returns the refusals in the order of the fields; `aantal` the number of bars
/// that got a value, `staven`, when given, gets those bars.
std::vector<std::string> GenereerBereik2D(Model& m, BereikSoort soort, const BereikInvoer& in, int taalOffset,
                                          int& aantal, std::set<int>* staven = nullptr);

/// The fields of a range generator when it opens, from bar 1 as its tab shows it; the
/// concrete data of a prismatic bar 1 are the defaults 35, 500 and covers of 50 mm in the
/// model's length unit.
std::array<std::string, 4> BereikStandaard(const Model& m, BereikSoort soort, int taalOffset);

/// A concrete cover of 50 mm in the model's length unit.
double StandaardDekking(const TEenheden& e);

/// The 3D limit stresses (TGenMaxMinSpanningen3D): tension ≥ 0 (3163), compression ≤ 0
/// (3164), written into MaxMinSpanningen3D of bars first to last; a stress left empty
/// leaves each bar its own. Returns the refusals; `staven`, when given, gets the bars.
std::vector<std::string> GenereerSpanningen3D(Model& m, const std::string& eerste, const std::string& laatste,
                                              const std::string& trek, const std::string& druk, int taalOffset,
                                              int& aantal, std::set<int>* staven = nullptr);
