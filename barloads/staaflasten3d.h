#pragma once
// The bar loads of a 3D model realised once: every load of the load tables (self weight,
// distributed, temperature, point and arbitrary loads) as a record on its bar, with its
// entered values, the factor they take and the direction of each part as a unit vector in
// the bar's local axes. The solver's load terms, the force distribution along the bars and
// the deflection lines read this record instead of the tables; the guards of the tables (a
// count beyond its list, a short table, a bar number outside the frame, a bar of no
// length) are applied here and nowhere else.
//
// Local axes x, y, z as the reader's geometry gives them (x from end I to end J, y and z
// turned by the section's angle β). A load along the local axis of its direction's name
// has that axis as its unit vector; a global load along global axis d has the local
// components of that axis, (x_d, y_d, z_d). Lengths in L, forces in F.
//
// A new load kind: a value of `StaafLastSoort3D` (model/staaflastsoort3d.h), its reading in
// `RealiseerStaafLasten3D` (staaflasten3d.cpp) and its case in the readers that switch on the kind.

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "model/staaflastsoort3d.h"
#include "numbers/eenheden.h"
#include "numerics/matrix3d.h"

class Model;

/// Distributed load of one member in one load case, all three directions.
struct VerdeeldeLast3D {
  bool globaal = false;  ///< false: local x, y, z; true: global X, Y, Z
  Vec3 qI, qJ;           ///< values at end I and end J per direction [F/L]
  Vec3 afstandDC;        ///< distance of each direction's load from the shear centre [L]
};

/// A point load on a member.
struct PuntLast3D {
  int richting = 0;      ///< 0 X, 1 Y, 2 Z
  bool globaal = false;  ///< local axis or global axis of that name
  double P = 0;          ///< [F]
  double a = 0;          ///< distance from end I [L]
  double e = 0;          ///< distance from the shear centre [L]
};

/// One point of an arbitrary (polyline) load.
struct PolyPunt3D {
  double x = 0;  ///< distance from end I [L]
  double q = 0;  ///< value [F/L]
};

/// An arbitrary load: a polyline in one direction, straight between its points.
struct WillekeurigeLast3D {
  int richting = 0;
  bool globaal = false;
  std::vector<PolyPunt3D> punten;
  double e = 0;  ///< distance from the shear centre [L]
};

/// Temperature load of a member: mean change T0 and gradients Ty, Tz (degrees, degrees per
/// length) and expansion coefficient α [1/degree].
struct TemperatuurLast3D {
  double T0 = 0, Ty = 0, Tz = 0, alfa = 0;
};

/// The points of the stored polyline record (point k at entries 2k and 2k + 1, k = 0..9):
/// the first two always, then up to the last point whose position or value is not 0
/// (unused trailing points are all 0). Multiplies the values by `factor`.
std::vector<PolyPunt3D> PolylijnUitBelasting3D(const std::array<double, 21>& belasting,
                                               double factor = 1.0);

/// The global axis (0 X, 1 Y, 2 Z) of gravity letter `richting` ('X', 'Y', 'Z', either case);
/// −1 for any other letter, which carries no self weight.
int ZwaartekrachtAs3D(char richting);

/// Self weight per unit length of member as a global vector [F/L]: A [L²] × ρ (kg/m³, or
/// lb/in³) × g × `EigenGewichtFactor` of the model's units `eenheden` (an unknown pair: no
/// self weight), along global axis `richting` ('X', 'Y', 'Z', either case; any other:
/// none), in the negative direction unless `positief`.
Vec3 EigenGewichtPerLengte3D(double A, double rho, double g, const TEenheden& eenheden,
                             char richting, bool positief);
/// The same of bar `staaf` (from 1) of `m`: its area and density, the model's gravity
/// (`ZwaartekrachtVersnelling`, `ZwaartekrachtRichting`, `ZwaartekrachtPositief`) and units,
/// whether self weight is on or not (the readers ask `EigenGewichtBerekenen`).
Vec3 EigenGewichtPerLengte3D(const Model& m, int staaf);

/// Length [L] and local axes of a bar as the reader takes it; a bar whose length is not
/// above 0 (nodes missing, ends that coincide) carries no loads.
struct StaafLigging3D {
  double L = 0;
  Vec3 x, y, z;
};

/// The unit direction in the local axes of a load along direction d (0 X, 1 Y, 2 Z): the
/// local axis of that name, or for a global load the global axis of that name.
Vec3 LokaleLastRichting3D(const StaafLigging3D& ligging, int d, bool globaal);

/// One realised load on one bar. Its values are as entered (the self weight: as
/// `EigenGewichtPerLengte3D` gives it); the reader multiplies them by `f`.
struct StaafLast3D {
  StaafLastSoort3D soort = StaafLastSoort3D::Verdeeld;
  int staaf = 0;  ///< from 1
  int rij = 0;    ///< a point load: its row in its direction's list (from 0); else the bar's row
  /// The factor of the entered values: the load factor λ times the combination factor.
  double f = 1;
  /// The distributed load; the self weight as a global load, qI = qJ = the weight per length.
  VerdeeldeLast3D verdeeld;
  PuntLast3D punt;
  WillekeurigeLast3D willekeurig;
  TemperatuurLast3D temperatuur;
  /// Self weight: the size of the weight per length [F/L], along unit direction u[0].
  double gewicht = 0;
  /// The unit direction in the local axes: of the distributed load along X, Y, Z; of the
  /// point or arbitrary load in u[richting]; of the self weight in u[0].
  std::array<Vec3, 3> u{};
};

/// Which loads to realise: of one bar (from 1, 0 every bar) in one base case (from 0, −1
/// every base case).
struct StaafLastKeuze3D {
  int staaf = 0;
  int geval = -1;
};

/// The record: the loads of each base case (from 0) in the order of `kStaafLastSoorten3D`;
/// the distributed, temperature and arbitrary loads in bar order (the arbitrary ones of a
/// bar in the order X, Y, Z), the point loads by direction X, Y, Z, each in its list order.
struct GerealiseerdeLasten3D {
  std::vector<std::vector<StaafLast3D>> Gevallen;
};

/// Realises the bar loads of `m` with load factor `lambda`. `ligging` gives length and axes
/// of a bar (from 1); it is asked only for bars 1 … AantalStaven. Left out: loads on a bar
/// outside the frame or of no length, a count beyond its list or below 0, a distributed load
/// whose six values are 0, a temperature load whose three values are 0, an arbitrary load
/// whose values are all 0 (a point load of 0 stays: its place is still checked), and the
/// self weight of a bar whose weight is 0. Self weight: base case 1, with
/// `EigenGewichtBerekenen`; temperature and arbitrary loads with their model flags. Every
/// base case of the model has its list (empty when not chosen by `keuze`).
GerealiseerdeLasten3D RealiseerStaafLasten3D(const Model& m, const std::function<StaafLigging3D(int)>& ligging,
                                     double lambda, StaafLastKeuze3D keuze = {});

/// The loads of a combination (or one base case, one member of factor 1): the records of its
/// base cases (`leden`: base case from 0, factor) in that order, each f times the factor.
/// A member that the record does not hold is passed over.
std::vector<StaafLast3D> CombineerStaafLasten3D(const GerealiseerdeLasten3D& lasten,
                                                const std::vector<std::pair<int, double>>& leden);
