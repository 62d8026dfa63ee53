#pragma once
// The buckling length ratios that the member checks use, and which of them the engineer
// did not enter. The buckling windows fill in 0.5 (both ends fixed) where a bar has no
// ratio and mark it (`KnikInVlakStandaard`, `KnikUitVlakStandaard`); an edited cell clears
// the mark. The plane-frame checks take a ratio of 0 as 1 (pinned ends). The input echo and
// the check reports print the ratio used and say where it was taken by default.

#include <cstddef>
#include <vector>

class Model;

/// The ratio the buckling windows fill in where none was entered.
inline constexpr double KnikVerhoudingStandaardWaarde = 0.5;

/// A ratio as a check uses it [-]; `standaard`: not entered, taken by default.
struct GebruikteKnikVerhouding {
  double waarde = 0;
  bool standaard = false;
};

/// The in-plane (local Y) ratio of bar `staaf` (from 1), or with `uitVlak` the out-of-plane
/// (local Z) one: a marked ratio that still is 0.5 is a default; in a plane frame a ratio
/// of 0 is taken as 1, by default. Other values as entered (a 3D ratio of 0 stays 0: the
/// input check refuses it).
GebruikteKnikVerhouding KnikVerhoudingGebruikt(const Model& m, int staaf, bool uitVlak);

/// Fills the default 0.5 into element `i` of `verhouding` and marks it in `standaard`
/// (both sized to at least i + 1) when the ratio is 0, or with `nietPositief` when it is
/// not above 0.
void VulStandaardKnikVerhouding(std::vector<double>& verhouding, std::vector<bool>& standaard, std::size_t i,
                                bool nietPositief);
