#pragma once
// The internal forces along one 3D bar for one base load case or load combination
// (`KrachtsverdelingStaaf3D`): normal force, the two shear forces, the torsion moment and
// the two bending moments at the n + 1 division points of the bar, with their extremes
// over those points and the special places between them (where a load bends a moment
// line, where a shear force changes sign): the peak under a point load between two points
// is its own value. Every 3D result along a bar starts here: the point evaluation, the shape codes of the
// moment lines, the displacement line, the warping torsion and the numeric report.
//
// Input: the model (its member loads, sections and bedding) and the results of the run
// that calculated it (the member end forces, the bar geometry between the offset ends).
// Nothing is kept between calls; every call forms the distributions anew.
//
// Sign convention: the value at x is that of the free body between x and node J, i.e. the
// node-J end force carried to x plus every member load between x and node J (a point load
// exactly at x counts; so does one within 1e-9·L of a division point, which is taken at
// that point). With a the distance from x to a load beyond x and Fx, Fy, Fz, T its local
// components and torque:
//   N  = N_J + ΣFx            (tension positive)
//   Vy = Vy_J + ΣFy           Vz = Vz_J + ΣFz
//   Mx = Mx_J + ΣT
//   My = My_J − (L − x)·Vz_J − Σa·Fz
//   Mz = Mz_J + (L − x)·Vy_J + Σa·Fy
// so that dMz/dx = −Vy and dMy/dx = Vz, and point 0 holds minus the node-I end forces.
// Distributed and polyline loads are integrated exactly. The member loads are the records
// of the bar-load realisation (barloads/staaflasten3d.h) that the solver reads: local or
// global direction, the load factor of the run, the torque e·|u⊥|·q of a load at a
// distance e from the shear centre (none for a load along the bar axis), self weight in
// base case 1 only.
//
// A bending plane on elastic bedding (k > 0) is solved exactly: the bar's end
// displacements in that plane follow from its end forces and loads through the stiffness
// of the beam on Winkler bedding, and a chain of n exact bedded elements between the
// division points gives the shear force, the moment and the deflection at every point.
// Every small system is solved with pivoting; when one cannot be solved the bar's
// distribution is marked not valid (`Geldig` false) and holds no numbers.
//
// A bar of a second-order run (`Resultaten3D::TweedeOrdeNormaalKracht`) bends in each plane
// as the beam-column under the normal force N that formed its stiffness
// (numerics/balkkolom.h), in every case and combination of the run alike: its deflection
// δ(x) inside it follows from its end displacements (a released end rotation from its end
// moment) and its loads, and the moment gains the moment of N on that deflection,
//   Mz += N·(v(x) − v_J)        My −= N·(w(x) − w_J),
// the second-order moment inside the bar (AISC's P-δ). The shear forces stay the
// transverse forces of the free body in the bar's axes. On bedding the beam-column on
// bedding gives the shear force, the moment and the deflection. A bar that the pass
// divided inside (`Resultaten3D::TweedeOrdeDelen`) takes every place from the element it
// lies in, by the same rules on that element: its end forces and end displacements, its
// part of the loads, its own normal force, its twist with its bubble; at an inner node
// the element before it counts. Its lines so hold the moments of the coupling with the
// twist and N·δ of every element, and its elements' end forces at every node.
//
// Units: the model's force F and length L; forces [F], moments [F·L], deflections [L].

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"
#include "solver3d/staafgeometrie3d.h"
#include "texts/foutbox.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;

/// Which results are evaluated: a base load case or a load combination, by its number
/// (1-based) as the user numbers it.
struct BelastingKeuze3D {
  bool BasisBelastingGekozen = true;
  int Nummer = 1;

  static BelastingKeuze3D Basis(int geval) { return {true, geval}; }
  static BelastingKeuze3D Combinatie(int combinatie) { return {false, combinatie}; }
};

/// A bar, case or division count that the results cannot answer for: a number outside
/// the results, fewer than one division, or a model whose counts of bars, base cases or
/// combinations differ from those of the calculation (the model was changed since).
class OngeldigeResultaatVraag3D : public EKalvoFout {
 public:
  explicit OngeldigeResultaatVraag3D(const std::string& boodschap) : EKalvoFout(boodschap, "OngeldigeResultaatVraag3D") {}
};

/// The twelve extremes of the six distributions. A minimum starts at +1e28 and a maximum
/// at −1e28; a reader that still finds one of these knows that no point was scanned.
struct Extremen3D {
  double MinNormaalKracht = 1e28, MaxNormaalKracht = -1e28;
  double MinDwarsKrachtY = 1e28, MaxDwarsKrachtY = -1e28;
  double MinDwarsKrachtZ = 1e28, MaxDwarsKrachtZ = -1e28;
  double MinMomentX = 1e28, MaxMomentX = -1e28;
  double MinMomentY = 1e28, MaxMomentY = -1e28;
  double MinMomentZ = 1e28, MaxMomentZ = -1e28;
};

/// Why a distribution holds no numbers.
enum class OngeldigeVerdeling3D {
  Geen,              ///< the distribution is valid
  GeenLengte,        ///< the bar's ends coincide: it took no part in the calculation
  BeddingOnoplosbaar ///< the bedded bending plane could not be solved
};

/// The six internal forces of one bar at its division points, point 0 at end I and point
/// n at end J (`AantalPuntenPerStaaf` = n divisions, n + 1 points; x_i = i·StapLengte).
struct Krachtsverdeling3D {
  int Staaf = 0;                  ///< the bar, 1-based
  BelastingKeuze3D Keuze;         ///< the case or combination
  int AantalPuntenPerStaaf = 0;   ///< n
  StaafGeometrie3D Geometrie;     ///< ends (with offsets), length and local axes
  double StaafLengte = 0;         ///< L between the offset ends [L]
  double StapLengte = 0;          ///< L / n [L]
  bool Geldig = false;            ///< the distributions hold the bar's forces
  OngeldigeVerdeling3D Reden = OngeldigeVerdeling3D::Geen;
  bool OpBedding = false;         ///< some bending plane lies on elastic bedding
  /// The bar belongs to a second-order run: its moments hold N·δ inside the bar and
  /// `StaafVerplaatsingen` its deflections in both planes.
  bool TweedeOrde = false;

  TKrachtsverdeling NormaalKrachtVerdeling;  ///< N [F], tension positive
  TKrachtsverdeling DwarsKrachtYVerdeling;   ///< Vy [F]
  TKrachtsverdeling DwarsKrachtZVerdeling;   ///< Vz [F]
  TKrachtsverdeling MomentVerdeling;         ///< Mx, torsion [F·L]
  TKrachtsverdeling MomentYVerdeling;        ///< My [F·L]
  TKrachtsverdeling MomentZVerdeling;        ///< Mz [F·L]
  /// Per point: element 1 the deflection along local y, element 2 along local z of a
  /// plane on elastic bedding, or of every plane of a bar of a second-order run [L] (0
  /// otherwise); element 0 the twist about the bar axis of a bar of a second-order run
  /// [rad] (linear between its ends, or of a bar divided inside the pass its elements'
  /// twist with their bubbles; 0 otherwise).
  std::vector<std::array<double, 3>> StaafVerplaatsingen;
  /// The part of Vy and Vz at point i that comes from point loads acting exactly at x_i
  /// (Vy[i] counts them, as every point counts the loads at and beyond it): just after
  /// x_i the shear is Vy[i] − SprongDwarsKrachtY[i] (the jumps of the diagram).
  TKrachtsverdeling SprongDwarsKrachtY, SprongDwarsKrachtZ;

  /// A place strictly between two division points where a member load bends the moment
  /// lines (a point load, or the start or end of a distributed or polyline load), or
  /// where a shear force changes sign between two samples (the peak of a moment line,
  /// interpolated linearly between them), with the forces there: the displacement line
  /// integrates exactly through it, the extremes take it and the section checks are made
  /// there too. N, the shear forces and the torsion moment just before the place
  /// (counting a point load there), as at a division point.
  struct TussenPunt {
    double x = 0;                      ///< [L]
    double My = 0, Mz = 0, Vy = 0, Vz = 0;
    double SprongVy = 0, SprongVz = 0;  ///< point loads at x: the shear just after is V − Sprong
    double N = 0, Mx = 0;               ///< [F], [F·L]
    double SprongN = 0, SprongMx = 0;   ///< point loads and torques at x: just after, N − SprongN
  };
  /// Ordered by x; empty for a bar with a bending plane on elastic bedding.
  std::vector<TussenPunt> TussenPunten;

  Extremen3D Extremen;
};

/// The distributions of bar `staaf` for a base case or combination, with n = `n`
/// divisions, from the model `m` that run `r` calculated. A combination is the
/// factor-weighted sum of its base cases (the members `LastCombinaties` lists), point by
/// point, with the extremes of the sum. Throws OngeldigeResultaatVraag3D for a bar, case
/// or combination the results do not hold, n < 1, or a model whose counts differ from
/// those of the run. A bar without length or an unsolvable bedded plane gives a
/// distribution that is not valid (no exception).
///
/// The earthquake case (base case AantalBasisBelastingen + 1 while earthquake loading is
/// on) has straight lines between its combined end forces (magnitudes, from the CQC/SRSS
/// combination of `aardbeving`) and no member loads; a combination that names it adds
/// its factor times these lines. Both need `aardbeving`, the earthquake results of the
/// same run: without them, or with results of another model, they throw
/// OngeldigeResultaatVraag3D.
Krachtsverdeling3D KrachtsverdelingStaaf3D(const Model& m, const Resultaten3D& r, int staaf,
                                           BelastingKeuze3D keuze, int n,
                                           const AardbevingResultaten* aardbeving = nullptr);

/// The distributions of bar `staaf` in base case `geval` (1-based; not the earthquake
/// case) with n = `n` divisions and exactly the special places `plaatsen` [L] (ascending,
/// strictly inside the bar), each with its forces in this case; none of its own are added
/// (`KrachtsverdelingOpPlaatsen3D`). So a combination checked base case by base case reads
/// every case at the combination's special places. A bar with a bending plane on elastic
/// bedding has none. Throws as KrachtsverdelingStaaf3D.
Krachtsverdeling3D KrachtsverdelingOpPlaatsen3D(const Model& m, const Resultaten3D& r, int staaf, int geval, int n,
                                                const std::vector<double>& plaatsen);

/// Base case `geval` (1-based) is the earthquake case: earthquake loading is on and it is
/// the case after the entered ones.
bool IsAardbevingsGeval(const Model& m, int geval);

/// The sum of the factors with which combination `combinatie` names the earthquake case
/// (0 when it does not, or earthquake loading is off).
double AardbevingsFactor(const Model& m, int combinatie);

/// Combination `combinatie` names the earthquake case (earthquake loading on).
bool BevatAardbeving(const Model& m, int combinatie);

/// `a` holds earthquake results for the bars of `r`.
bool PastBijAardbeving(const Resultaten3D& r, const AardbevingResultaten* a);

/// Adds `factor` times the straight lines of the earthquake case between the combined
/// end forces at node I and node J (`AardbevingsVerdelingLineair3D`) to the six
/// distributions of `verdeling` (sized, bar set) and to its special places.
void AardbevingsVerdelingLineair3D(const AardbevingResultaten& a, double factor, Krachtsverdeling3D& verdeling);

/// The forces N, Vy, Vz, Mx, My, Mz at point `i` of `n` of bar `staaf` in mode `mode`
/// (1-based) of the earthquake in direction `richting` (0 X, 1 Y, 2 Z)
/// (`LineaireModaleKrachtsverdeling`): the straight line from minus the mode's node-I end
/// force to its node-J end force, negated when `behouden` is false.
std::array<double, 6> LineaireModaleKrachten3D(const AardbevingResultaten& a, int staaf, int i, int n, int mode,
                                               int richting, bool behouden);

/// Adds `factor` times the distributions of base case `geval` (1-based) of bar
/// `verdeling.Staaf` to `verdeling` (sized to n + 1 points, geometry set). The extremes are
/// not touched. Marks the distribution not valid when the case cannot be formed.
void KrachtsverdelingGeval3D(const Model& m, const Resultaten3D& r, int geval, double factor,
                             Krachtsverdeling3D& verdeling);

/// Resets the twelve extremes and scans the six distributions over every point, the shear
/// forces also just after a point load there, and Vy, Vz, My, Mz at the special places
/// (`TussenPunten`, before and after a point load).
void BepaalExtremen3D(Krachtsverdeling3D& verdeling);

/// The division points x_i = i·L/n, i = 0..n [L].
std::vector<double> DelingsPunten(double L, int n);
