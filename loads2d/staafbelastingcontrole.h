#pragma once
// The checks of the 2D bar-load tables at OK, without a window: for every load of every
// base case, the kind's own rule on where the load sits on its bar (block, triangular,
// point and moment loads), the temperature loads' one load per bar and expansion
// coefficient, and the arbitrary loads' pairs. The messages are the tables' own texts,
// preceded by the base case they are in, so that a load of a case not on screen is found
// too. Bar numbers are checked before these (ZoekStaafNummerFout): a load here is on a bar
// of the model.
//
// Places and lengths are in the model's length unit [L]; the length of a bar is the one the
// static calculation uses (eccentric ends included).

#include <string>
#include <vector>

#include "loads2d/staafbelastinglijst.h"

class Model;

/// The refusal of load p of case `geval` by its kind's rule ("" when it passes), without
/// the case: the block load's Xi ≥ 0, Xj ≥ 0, Xi < L, Xj ≤ 1.001 L and Xj > Xi (texts 416,
/// 417, 491 to 498); the triangular load's 0 < Xtop < L (536 to 539); the point load's and
/// the moment's 0 ≤ X ≤ L (2294, 2295, 2297, 538, 539; 1606 to 1608); the temperature
/// load's bar not loaded at an earlier position (2636, 2637) and expansion coefficient not
/// 0 (2638, 656). The first failing rule of the load is named.
std::string StaafBelastingFout(const Model& m, const StaafBelastingLijst& lijst, int geval, int p, int taal);

/// The first refusal over every base case and position in order.
struct StaafBelastingWeigering {
  int geval = 0;  // 0: none
  int positie = 0;
  std::string tekst;  // with the base case: "Base load case 2: At beam 3..."
};
StaafBelastingWeigering ZoekStaafBelastingFout(const Model& m, const StaafBelastingLijst& lijst, int taal);

/// The tension-only bars that carry a load of case `geval`, each once, in the order of the
/// loads; the calculation does not take these loads into account (warning 2961, 2962).
std::vector<int> DraadStavenMetBelasting(const Model& m, const StaafBelastingLijst& lijst, int geval);
/// The warning of one such bar.
std::string DraadStaafWaarschuwing(int taal, int staaf);

/// The refusal of the arbitrary load of bar `staaf` in case `geval` ("" when it passes),
/// without the case: a place below 0 (3004, 3005) or beyond 1.000001 L (3006, 3007); a
/// pair out of use before a pair in use; one pair alone in use (3008); places that go back
/// (3009); equal places (a jump of the load) pass. `emacht`: the length in the scientific
/// number format (UitvoerEmachtFormaat).
std::string WillekeurigeBelastingFout(const Model& m, int geval, int staaf, int taal, bool emacht);

/// Whether place `x` of an arbitrary load lies beyond the end of a bar of length `L` (beyond
/// 1.000001 L: the rule of WillekeurigeBelastingFout). A value that is no number lies beyond.
bool WillekeurigVoorbijStaafEinde(double x, double L);

/// The bars of `naar` (in its order, up to the first number below 1; the source and numbers
/// above the bars passed over) that are too short for the arbitrary load of bar `van` in
/// case `geval`: a place of it in use lies beyond their end. A copy leaves these bars out.
std::vector<int> StavenTeKortVoorWillekeurigeBelasting(const Model& m, int geval, int van, const std::vector<int>& naar);

/// The first refusal over every base case and bar, with its case.
struct WillekeurigeWeigering {
  int geval = 0;  // 0: none
  int staaf = 0;
  std::string tekst;
};
WillekeurigeWeigering ZoekWillekeurigeBelastingFout(const Model& m, int taal, bool emacht);

/// "Base load case g: " in the language of `taal`.
std::string GevalVoorvoegsel(int taal, int geval);
