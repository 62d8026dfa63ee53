#pragma once
// The buckling length ratios that the member checks use, and which of them the engineer
// did not enter. The buckling windows fill in 1.0 (the length between the nodes) where a
// bar has no ratio and mark it (`KnikInVlakStandaard`, `KnikUitVlakStandaard`); an edited
// cell clears the mark. Models of earlier versions hold 0.5 (both ends fixed) as their
// marked default: the model readers make it 1.0, the default of today, since it was never
// entered (a marked 0.5 that reaches the checks otherwise still counts as a default, so
// the echo, the check reports and the calculation's notice name it). The plane-frame
// checks take a ratio of 0 as 1 (pinned ends).

#include <cstddef>
#include <string>
#include <vector>

#include "model/modeleigenschappen.h"

class Model;

// The ratio filled in by default (`KnikVerhoudingStandaardWaarde`) and that of earlier
// versions (`KnikVerhoudingStandaardWaardeOud`) are in model/modeleigenschappen.h.

/// A ratio as a check uses it [-]; `standaard`: not entered, taken by default.
struct GebruikteKnikVerhouding {
  double waarde = 0;
  bool standaard = false;
};

/// The in-plane (local Y) ratio of bar `staaf` (from 1), or with `uitVlak` the out-of-plane
/// (local Z) one: a marked ratio that still is a default value (1.0, or 0.5 of an earlier
/// version) is a default; in a plane frame a ratio
/// of 0 is taken as 1, by default. Other values as entered (a 3D ratio of 0 stays 0: the
/// input check refuses it).
GebruikteKnikVerhouding KnikVerhoudingGebruikt(const Model& m, int staaf, bool uitVlak);

/// Fills the default 1.0 into element `i` of `verhouding` and marks it in `standaard`
/// (both sized to at least i + 1) when the ratio is 0, or with `nietPositief` when it is
/// not above 0.
void VulStandaardKnikVerhouding(std::vector<double>& verhouding, std::vector<bool>& standaard, std::size_t i,
                                bool nietPositief);

/// The bars (from 1) whose buckling length ratio, in the plane or out of it, a member check
/// of this run takes by default (a ratio the program computes, or one no check of the run
/// takes, is none); empty when no buckling check is on or the buckling is found from the
/// eigenvalues of the structure.
std::vector<int> StavenMetStandaardKnikVerhouding(const Model& m);

/// The notice of a calculation start that names the default ratio taken and those bars
/// ("" when there are none), in the language of `taalOffset`.
std::string StandaardKnikVerhoudingMelding(const Model& m, int taalOffset);
