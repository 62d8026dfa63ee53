#pragma once
// Typed access to the model tables that many parts of the program read: the section row
// of a bar by named column, the support values of a node, the roll flag and the end
// connections of a 2D bar. Every accessor reads a table that is shorter than the model's
// counts as the empty value of a freshly sized row (0, or free for supports and
// connections), so that a model still being built never reads outside its tables.
// Bars and nodes are numbered from 1, as the user sees them.

#include <array>
#include <utility>
#include <vector>

#include "model/modeltypes.h"

class Model;

/// The columns of a 2D section row `StEig.SE[bar − 1]` (12 columns).
enum class SE2D : int {
  E = 0,            ///< modulus of elasticity [F/L²]
  A = 1,            ///< area of a prismatic bar [L²]
  HoogteI = 1,      ///< non-prismatic bar: section height at node I [L]
  I = 2,            ///< moment of inertia of a prismatic bar [L⁴]
  HoogteJ = 2,      ///< non-prismatic bar: section height at node J [L]
  Dichtheid = 3,    ///< density [kg/m³ or lb/in³]
  WBoven = 4,       ///< section modulus at the top fibre [L³]
  WOnder = 5,       ///< section modulus at the bottom fibre [L³]
  Vormfactor = 6,   ///< shear shape factor; 0 leaves shear deformation out
  Poisson = 7,      ///< Poisson's ratio
  MaxTrek = 8,      ///< allowable tension stress [N/mm²]
  MaxDruk = 9,      ///< allowable compression stress [N/mm²]
  Breedte = 10,     ///< width of the section [L]
  WpWe = 11,        ///< ratio of plastic to elastic section modulus
};
inline constexpr int AantalKolommenSE2D = 12;

/// The columns of a 3D section row `StEig.SE[bar − 1]` (14 columns).
enum class SE3D : int {
  E = 0,            ///< modulus of elasticity [F/L²]
  G = 1,            ///< shear modulus [F/L²]
  A = 2,            ///< area [L²]
  It = 3,           ///< torsion constant [L⁴]
  Iy = 4,           ///< moment of inertia about the local y-axis [L⁴]
  Iz = 5,           ///< moment of inertia about the local z-axis [L⁴]
  Beta = 6,         ///< rotation angle of the section about the bar axis [rad]
  Dichtheid = 7,    ///< density [kg/m³ or lb/in³]
  KappaY = 8,       ///< shear shape factor for the y-axis
  KappaZ = 9,       ///< shear shape factor for the z-axis
  Iw = 10,          ///< warping constant [L⁶]; 0 when not given
  WpWeY = 11,       ///< ratio of plastic to elastic section modulus about y
  WpWeZ = 12,       ///< ratio of plastic to elastic section modulus about z
  Ipolar = 13,      ///< polar moment of inertia [L⁴]
};
inline constexpr int AantalKolommenSE3D = 14;

/// `staaf` is the number of one of the model's bars (1 … AantalStaven). A bar number that a
/// caller, a result or a table's contents hands in is checked with it before it indexes a
/// table of the bars.
bool StaafInModel(const Model& m, int staaf);

/// Column `k` of the section row of bar `staaf`; 0 when the table has no such value.
double SE(const Model& m, int staaf, SE2D k);
double SE(const Model& m, int staaf, SE3D k);

/// The support value of node `knoop` in direction `richting` (2D: 0 X, 1 Y, 2 rotation;
/// 3D: 0..5 X, Y, Z, rX, rY, rZ): a prescribed displacement [L or rad] (0 fixed), or
/// VrijeWaarde when free or when the table has no such value. Test it with
/// IsVoorgeschreven.
double Oplegging(const Model& m, int knoop, int richting);

/// Node `knoop` of a 2D model is a roll support.
bool IsRolOplegging(const Model& m, int knoop);

/// The four end-connection stiffnesses of 2D bar `staaf`: flexural at I, axial at I,
/// flexural at J, axial at J. VrijeWaarde (rigid) when the table has no row for it.
std::array<double, 4> Aansluiting2D(const Model& m, int staaf);

/// The eccentric connection of 2D bar `staaf` in global axes [L]: X and Y at node I, X and
/// Y at node J (`Excentriciteiten[staaf − 1]`); 0 where the table has no value.
std::array<double, 4> Excentriciteit2D(const Model& m, int staaf);

/// The eccentric connection of 3D bar `staaf` in global axes [L]: X, Y, Z at node I, then
/// at node J; 0 where the table has no value.
std::array<double, 6> Excentriciteit3D(const Model& m, int staaf);

/// The end nodes (I, J) of bar `staaf`; {0, 0} when the table has no row for it.
std::array<int, 2> StaafKnopenVan(const Model& m, int staaf);

/// One member of a load combination as the table holds it.
struct CombinatieLid {
  int geval = 0;        ///< the base case, from 1 (need not exist)
  double factor = 0;
};

/// The members of combination `comb` (from 1) in their order: as many as
/// AantalBasisBelastingenInCombinatie says and the table holds; a missing factor reads as
/// 0. Empty for a combination the tables do not hold.
std::vector<CombinatieLid> CombinatieLedenVan(const Model& m, int comb);

/// The members of every combination 1 … AantalCombinaties as a calculation forms them:
/// (base case from 0, factor), in their order; a member that names no base case of the
/// model is left out.
std::vector<std::vector<std::pair<int, double>>> LastCombinaties(const Model& m);

/// The plane frame is calculated non-linearly: second order, plastic hinges or elasto-plastic
/// springs (tension-only bars alone are not: their run takes the loads as entered).
bool NietLineair2D(const Model& m);

/// The model's calculation is non-linear in its own mode (`NietLineair2D` in 2D, second order
/// in 3D): the only runs that multiply the loads by a factor.
bool NietLineaireBerekening(const Model& m);

/// The factor every load of a static run is multiplied by: for a non-linear calculation the
/// load factor `VermenigvuldigingsfactorNietLineair` (1 when it is 0, not given); for every
/// other run 1, whatever factor an earlier non-linear run or file left in the model.
double BelastingFactor(const Model& m);

/// Bar `staaf` is prismatic (its flag; a bar the table does not hold counts as prismatic).
bool IsPrismatisch(const Model& m, int staaf);
