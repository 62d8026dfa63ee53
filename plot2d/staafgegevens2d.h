#pragma once
// The values of one 2D bar as the bar popup of the geometry window shows and writes them:
// the section values, section moduli, shear values, allowable stresses, width and
// reinforcement, and the prismatic switch; the copy of a bar's section to a list of bars;
// the unit labels of the popup.
//
// Units: the model's (E [F/L²], area [L²], inertia [L⁴], heights and width [L], section
// moduli [L³]); densities [kg/m³ or lb/in³]; allowable stresses [N/mm² or lb/in²]; covers
// [L]. Bars are numbered from 1.

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"

class Model;

/// One bar's values in the popup's order.
struct StaafGegevens2D {
  /// Section row columns 0..3: E; area (prismatic) or height at node I; moment of inertia
  /// (prismatic) or height at node J; density.
  std::array<double, 4> algemeen{};
  double WBoven = 0, WOnder = 0;      ///< section moduli (columns 4, 5)
  double Vormfactor = 0, Poisson = 0; ///< shear values (columns 6, 7)
  double MaxTrek = 0, MaxDruk = 0;    ///< allowable stresses (columns 8, 9)
  double Breedte = 0;                 ///< width of a rectangular bar (column 10)
  /// Reinforcement row entries 1..4: concrete grade, steel grade, cover above, cover under.
  std::array<double, 4> wapening{};
  bool prismatisch = true;
};

/// The stored values of bar `staaf`; a table shorter than the bar reads as 0 (and a
/// missing prismatic flag as prismatic).
StaafGegevens2D LeesStaafGegevens2D(const Model& m, int staaf);

/// Writes the popup's values into bar `staaf`: section columns 0..3, the prismatic flag
/// with the section moduli (prismatic) or the width (rectangular), the shear values, the
/// allowable stresses and reinforcement entries 1..4. Rows too short are grown to the
/// table's width. Throws std::out_of_range for a number outside 1..AantalStaven.
void SchrijfStaafGegevens2D(Model& m, int staaf, const StaafGegevens2D& g);

/// Gives every listed bar other than `bron` the section of bar `bron`: its twelve section
/// values, its section name, its prismatic flag, reinforcement entries 1..4 (grades and
/// covers) and its Eurocode 3 section data. Numbers outside the model are skipped.
/// Returns how many bars were given the section.
int KopieerStaafDoorsnede2D(Model& m, int bron, const std::vector<int>& doelen);

/// Unit labels of the popup by the model's unit system (`Eenheden`: system 1 SI, 0
/// imperial; then the pair): stress "[kN/m2]".."[N/mm2]", "[lb/in2]", "[lb/ft2]"; area
/// "[m2]", "[mm2]", "[in2]", "[ft2]"; inertia "[m4]".. ; volume " [m3]"..; "" for an
/// unknown pair.
std::string SpanningsEenheid2D(const std::array<unsigned char, 2>& e);
std::string OppervlakteEenheid2D(const std::array<unsigned char, 2>& e);
std::string TraagheidEenheid2D(const std::array<unsigned char, 2>& e);
std::string InhoudEenheid2D(const std::array<unsigned char, 2>& e);
