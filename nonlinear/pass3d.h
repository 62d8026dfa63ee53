#pragma once
// One solve (pass) of the 3D non-linear iteration as the iteration sees it: the iteration
// (nonlinear/nietlineair3d.h) passes the member forces of the previous solve, and a
// PassRekenaar3D, supplied by the calculation road, solves the structure with the
// geometric stiffness of those forces.
//
// Units: the model's force F and length L.

#include <array>
#include <string>
#include <vector>

class Model;

/// What a solve adds to the model: per member [member − 1] the values of the previous
/// solve at end I and end J, as the iteration keeps them (tension positive; moments on
/// the member with the end-I sign reversed). Empty: no geometric terms.
struct PassVraag3D {
  std::vector<std::array<double, 2>> NormNieuw;  ///< normal force [F]
  std::vector<std::array<double, 2>> MxNieuw;    ///< torsion moment [F·L]
  std::vector<std::array<double, 2>> MyNieuw;    ///< moment about local y [F·L]
  std::vector<std::array<double, 2>> MzNieuw;    ///< moment about local z [F·L]
  std::vector<std::array<double, 2>> PhiNieuw;   ///< the member's own twist [rad]
  /// Write the solver's detailed progress lines.
  bool Regels = false;
};

/// What a solve gives back for the non-linear base case.
struct PassUitkomst3D {
  /// [member − 1]: end forces on the member in its local axes, x·F, y·F, z·F, x·M, y·M,
  /// z·M at end I then at end J (the flat end-force list); 0 for a member of no length.
  std::vector<std::array<double, 12>> F;
  /// [member − 1]: the member's own rotation about its axis at end I and end J [rad].
  std::vector<std::array<double, 2>> Phi;
  /// The end forces (as `F`) of every element of the members the solver divided inside
  /// the solve, member by member, each from its end I: the iteration weighs them too.
  std::vector<std::array<double, 12>> Delen;
  double GrootsteVerplaatsing = 0;  ///< the largest node translation [L]
  int GrootsteVerplaatsingKnoop = 0;      ///< its node (1-based)
  int GrootsteVerplaatsingRichting = -1;  ///< its largest part: 0 X, 1 Y, 2 Z
  double LangsteStaaf = 0;          ///< the longest member [L]
  /// The system was singular or not positive (nothing was shown); `Code` the place:
  /// "5" a solution out of equilibrium; at a failed pivot its node (1-based, 0 unknown)
  /// and direction (0 … 5: X, Y, Z, rotation about X, Y, Z; −1 unknown).
  bool Instabiel = false;
  std::string Code;
  int InstabielKnoop = 0, InstabielRichting = -1;
};

/// Why a run of the ultimate-load search broke down.
struct Bezwijking3D {
  enum class Soort {
    Geen,
    Instabiel,     ///< singular or not positive system: `knoop`, `richting` when known
    Onnauwkeurig,  ///< a solution out of equilibrium (ill-conditioned)
    Verplaatsing,  ///< translation `waarde` at `knoop` (largest part `richting`) beyond `grens`
  };
  Soort soort = Soort::Geen;
  int knoop = 0, richting = -1;
  double waarde = 0, grens = 0;  ///< [L]
};

/// The solver behind the iteration.
class PassRekenaar3D {
 public:
  virtual ~PassRekenaar3D() = default;
  /// Solves `m` with the geometric terms of `vraag`. False when the solve failed: with
  /// `uit.Instabiel` set for a singular system, else after a message of its own or the
  /// user's stop request.
  virtual bool Los(const Model& m, const PassVraag3D& vraag, PassUitkomst3D& uit) = 0;
  /// Asked when the iteration has settled: whether the solver divides its members more
  /// finely inside the solves (then the iteration goes on: true) or its results have
  /// converged on its division, or it stopped at its limit (false).
  virtual bool VerfijnDeling(const Model&) { return false; }
};
