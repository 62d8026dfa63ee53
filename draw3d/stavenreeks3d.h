#pragma once
// The diagrams of a series of 3D bars laid end to end along one axis (`TekenStavenreeks3D`):
// the bars of a list such as "3,4,7-10,2", in that order, each span as long as its bar,
// for one base case or combination and the quantity of the per-bar window's tab: the three
// moments, the three forces, the largest and smallest stresses, the unity checks, or the
// bending reinforcement of the four faces and the shear reinforcement of a concrete model.
//
// Two passes: the first evaluates every bar (the distributions, the checks and the
// reinforcement of draw3d/staafdiagram3d.h) and gathers one range per quantity over the
// whole series; the second draws every bar's spans in the panels so scaled. The ranges come
// from the very lines the second pass draws, also for a combination (its summed lines), so
// no curve leaves its panel. A bar whose distribution could not be formed keeps its span
// empty and the page names it.
//
// Positions are fractions of the picture's width W and height H, rounded half to even.

#include <string>
#include <vector>

#include "draw3d/staafdiagram3d.h"

/// What the series page leaves for the tests.
struct StavenreeksUitkomst3D {
  StaafPagina3D pagina = StaafPagina3D::Momenten;
  double totaleLengte = 0;                 ///< the sum of the bars' lengths [L]
  std::vector<double> begin;               ///< the start of each bar's span [L]
  /// The range of each panel, top to bottom (minimum, maximum).
  std::vector<std::pair<double, double>> bereik;
  std::vector<int> ongeldig;               ///< bars without a distribution (text 2023)
  std::vector<std::string> fouten;
};

/// Draws the series `staven` (bar numbers in order; `tekst` the list as typed) for the
/// case and tab of `o` on `t`. Throws what the distribution throws for a bar or case the
/// results do not hold.
StavenreeksUitkomst3D TekenStavenreeks3D(const StaafDiagramBron3D& bron, const std::vector<int>& staven,
                                        const std::string& tekst, const StaafDiagramOpties2D& o, Tekenaar2D& t);
