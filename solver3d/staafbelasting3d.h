#pragma once
// Load terms of 3D members: what a loaded member, held at its ends as its end connections
// allow, exerts on its two end nodes. Distributed (trapezoidal), point, arbitrary
// (polyline), self-weight and temperature loads, local or global, with a distance from
// the shear centre; exact on members with Winkler bedding too.
//
// Twelve terms in local axes, in the order Fx, Fy, Fz, Mx, My, Mz at end I, then at end J
// [F, F·L]. A term is positive along the positive local axis (moments by the right-hand
// rule). They are the equivalent node loads: a uniform load q along local y on a member
// fixed at both ends gives Fy = qL/2 at both ends, Mz = +qL²/12 at I and −qL²/12 at J;
// along local z, My = −qL²/12 at I and +qL²/12 at J. End forces after the solution are
// K·u minus these terms.
//
// Every load is first held at both ends (both rotations fixed), then the released end
// rotations of the member are condensed away with the member's own bending stiffness
// (the plain beam, or the beam on bedding in a bedded plane), so that hinge codes act on
// every load kind alike, torsion included. The terms of the plain beam are those of a
// prismatic member with the shear deformation its stiffness takes (Φ of each plane,
// DwarskrachtParameter3D): the classical ones with the symmetric part of the end moments
// divided by 1 + Φ, released with the carry-over (2 − Φ)/(4 + Φ). A bedded plane takes
// no shear deformation, as its stiffness.
//
// Torque: a load along a unit direction u (local components) at distance e from the shear
// centre passes the member axis on the side u⊥ × x (u⊥ the part of u across the member),
// so its torque about the member axis is e·|u⊥| times the load: e·q for a load along
// local y or z, nothing for a load along the member axis.

#include <array>
#include <vector>

#include "barloads/staaflasten3d.h"
#include "numerics/matrix3d.h"
#include "numerics/winkler.h"
#include "solver3d/staafgeometrie3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "texts/foutbox.h"

/// What the load realisation needs of one member.
struct StaafLastGegevens3D {
  double L = 0;          ///< length between the member ends [L]
  LokaleAssen3D assen;   ///< local axes
  Vrijheden3D vrij;      ///< released end rotations (hinge codes)
  double EA = 0;         ///< [F] (temperature loads)
  double EIy = 0;        ///< E·Iy [F·L²] (temperature loads, bedding along local z)
  double EIz = 0;        ///< E·Iz [F·L²] (temperature loads, bedding along local y)
  double ky = 0;         ///< bedding along local y [F/L²]; ≤ 0: none
  double kz = 0;         ///< bedding along local z [F/L²]; ≤ 0: none
  double PhiY = 0;       ///< shear parameter Φ of the x-z plane (with Iy); 0: none
  double PhiZ = 0;       ///< shear parameter Φ of the x-y plane (with Iz); 0: none
};

/// A load that cannot be realised. The caller adds member, load case and direction.
class OngeldigeStaafLast3D : public EKalvoFout {
 public:
  enum class Reden {
    NietOplopend,    ///< the positions of a polyline decrease
    BuitenStaaf,     ///< a position lies before end I or beyond end J
    TeWeinigPunten,  ///< a loaded polyline without length (fewer than two distinct positions)
  };
  OngeldigeStaafLast3D(Reden r, int punt);
  Reden reden() const { return reden_; }
  /// 1-based point of the polyline; 0 for a point load.
  int punt() const { return punt_; }

 private:
  Reden reden_;
  int punt_;
};

/// The loads of one member gathered per local channel (along x, y, z and torque); their
/// terms are formed at the end. Loads added in any order and any number add up.
class StaafLasten3D {
 public:
  /// A load per unit length along unit direction u (local components), varying linearly
  /// from qa at xa to qb at xb [F/L], at distance e [L] from the shear centre.
  void VoegLijnlastToe(Vec3 u, double xa, double xb, double qa, double qb, double e);
  /// A force P [F] along unit direction u (local components) at distance a [L] from end I,
  /// at distance e [L] from the shear centre.
  void VoegPuntlastToe(Vec3 u, double a, double P, double e);
  /// Terms of a member held at both ends (before releases), added as they are.
  void VoegVastVastTermenToe(const Vec12& t);
  /// The twelve local terms with the member's releases applied.
  /// Precondition: m.L > 0; positions are clamped to 0..L.
  Vec12 Termen(const StaafLastGegevens3D& m) const;

 private:
  std::array<std::vector<LijnSegment>, 4> lijn_;  // x, y, z, torque
  std::array<std::vector<PuntKracht>, 4> punt_;
  Vec12 vastVast_{};
};

/// The unit direction (local components) of load list d (0 X, 1 Y, 2 Z): the local axis
/// of that name, or for a global load the global axis of that name.
Vec3 LastRichting3D(const LokaleAssen3D& assen, int d, bool globaal);

/// Length and axes of a member as the load realisation takes them.
inline StaafLigging3D StaafLigging(const StaafGeometrie3D& g) { return {g.L, g.assen.x, g.assen.y, g.assen.z}; }

/// The terms of the load records (barloads/staaflasten3d.h), their values times the factor
/// they take.
Vec12 VerdeeldeLastTermen3D(const StaafLastGegevens3D& m, const VerdeeldeLast3D& q);

/// Throws OngeldigeStaafLast3D(BuitenStaaf, 0) when a lies more than 1e-3·L outside the
/// member (within that it is taken at the nearest end).
Vec12 PuntLastTermen3D(const StaafLastGegevens3D& m, const PuntLast3D& p);

/// A polyline whose values are all 0 adds nothing. Otherwise the positions must not
/// decrease (equal neighbours make a step) and must lie within the member (1e-3·L
/// tolerance), and the last must lie beyond the first; else OngeldigeStaafLast3D with the
/// 1-based number of the offending point.
Vec12 WillekeurigeLastTermen3D(const StaafLastGegevens3D& m, const WillekeurigeLast3D& w);

/// A uniform global load along the member (self weight).
Vec12 EigenGewichtTermen3D(const StaafLastGegevens3D& m, Vec3 gewichtPerLengte);

/// Temperature load of a member (T0, Ty, Tz times their factor). Held at both ends:
/// Fx = ∓E·A·α·T0 (the member pushes its nodes apart when warmed), My = ∓E·Iy·α·Tz and
/// Mz = ∓E·Iz·α·Ty at I and J; releases then act as for every load (a hinge at one end
/// gives 1 + (2 − Φ)/(4 + Φ) times the moment at the other, 1.5 without shear
/// deformation, and the balancing end forces).
Vec12 TemperatuurTermen3D(const StaafLastGegevens3D& m, const TemperatuurLast3D& t);

/// Local terms turned into global components for the node load vectors.
struct GlobaleLastTermen3D {
  Vec12 knoop;  ///< on the nodes: forces F, moments M + e × F of the rigid offsets
  Vec12 eind;   ///< at the member ends: F and M without the offsets
};
GlobaleLastTermen3D LastTermenNaarGlobaal3D(const Vec12& lokaal, const LokaleAssen3D& assen,
                                           Vec3 eI = {}, Vec3 eJ = {});
