#pragma once
// Dividing one bar in two at a distance from its node I, as the split window does it (2D and
// 3D, by the model's mode), without a window. The division itself: SplitsStaaf2D and
// SplitsStaaf3D (the J-end data go to the new bar, loads are divided in every kind of
// calculation, every per-node table grows).

#include <string>

class Model;

/// The length [L] of bar `staaf` (from 1) between its end points, offsets added when the
/// model has eccentric connections; 0 for a number that is no bar.
double LengteTeVerdelenStaaf(const Model& m, int staaf);

/// The length as the split window shows it: " 0.000E+00;-0.000E+00" with `emacht`, else
/// 3 decimals in 7 characters.
std::string StaafDelenLengteTekst(double lengte, bool emacht);

/// The refusal of a division (empty `Tekst`: none). `Waarschuwing`: a warning box (the
/// distance is missing), else an error box.
struct StaafDelenFout {
  std::string Tekst;
  bool Waarschuwing = false;
};

/// Reads the distance `afstand` [L] (a comma is the decimal point) and checks it against
/// bar `staaf`: not read 4488 (warning), not above 0 4486, not below the bar's length 4487
/// with " (< ", the length, ")". A bar number that is no bar: 4494 (warning). Nothing is
/// changed.
StaafDelenFout ControleerStaafDelen(const Model& m, int staaf, const std::string& afstand, int taalOffset, bool emacht,
                                    double& a);

/// Divides bar `staaf` at distance `a` from node I (2D or 3D by ProgrammaModus): the new
/// node and the new bar are the last ones. False, nothing changed, when the division was
/// refused.
bool DeelStaaf(Model& m, int staaf, double a);
