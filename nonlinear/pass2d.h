#pragma once
// One solve (pass) of the 2D non-linear iteration as the iteration sees it. The iteration
// (nonlinear/nietlineair2d.h) changes its copy of the model between solves and asks a
// PassRekenaar2D to solve it; the calculation road supplies the solver behind it, so that
// the iteration stays free of the solver's own types.
//
// Units: the model's force F and length L; rotations in radians.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "nonlinear/momentverloop2d.h"

class Model;

/// What a solve adds to the model as it stands.
struct PassVraag2D {
  /// Geometric terms: per bar [bar − 1] the normal forces N_I, N_J [F] (tension positive)
  /// and the end moments M_I, M_J [F·L] of the previous solve; empty: none.
  std::vector<std::array<double, 2>> NormNieuw, MzNieuw;
  /// Bars left out [bar − 1] (tension-only bars gone slack; their self weight hangs from
  /// their nodes); empty: all take part. A node that no bar of the solve reaches has its
  /// unloaded free directions held.
  std::vector<char> StaafUit;
  /// Node loads added without the load factor [case][3(node − 1) + c]; empty: none.
  std::vector<std::vector<double>> ExtraKnoopLasten;
  /// Locked plastic rotations of closed hinges [case][bar − 1][end] [rad], θ = φ_node −
  /// φ_end: the bar end's section stays turned by −θ against its node. Empty: none.
  std::vector<std::vector<std::array<double, 2>>> Knikken;
  /// Write the solver's detailed progress lines (the first solve of a run).
  bool Regels = false;
};

/// What a solve gives back, per base case (slot from 0).
struct PassUitkomst2D {
  /// [case][node − 1]: Ux, Uy [L] in global axes, φ [rad].
  std::vector<std::vector<std::array<double, 3>>> U;
  /// [case][bar − 1]: end forces on the bar in global axes, Fx, Fy [F], M [F·L] at node I
  /// then at node J (`StaafkrachtenUitVerplaatsingen2D`); for a bar left out only what
  /// holds its self weight.
  std::vector<std::vector<std::array<double, 6>>> F;
  /// The system was singular or not positive (nothing was shown); `Code` the place.
  bool Instabiel = false;
  std::string Code;
};

/// The solver behind the iteration.
class PassRekenaar2D {
 public:
  virtual ~PassRekenaar2D() = default;
  /// Solves `m` with the additions of `vraag`. False when the solve failed: with
  /// `uit.Instabiel` set for a singular system, else after a message of its own or the
  /// user's stop request.
  virtual bool Los(const Model& m, const PassVraag2D& vraag, PassUitkomst2D& uit) = 0;
  /// The last successful solve's case `geval` (from 0) is that case's final result
  /// (tension-only bars alone solve every case on its own).
  virtual void BewaarGeval(int geval) = 0;
  /// The bending moment [F·L] at the 201 division points of bar `staaf` (1-based) in
  /// case `geval` (from 0) of the last successful solve, node I to node J.
  virtual std::vector<double> MomentLijn(const Model& m, int staaf, int geval) = 0;
  /// The bending moment of bar `staaf` in case `geval` of the last successful solve as a
  /// function of the place (end terms and loads), for finding where it peaks between the
  /// division points. Empty when the solver cannot give it (a bar on elastic bedding, or
  /// a solver that knows the moment only at the division points): the hinge search then
  /// works from MomentLijn.
  virtual std::optional<MomentVerloop2D> MomentVerloop(const Model& m, int staaf, int geval) {
    (void)m, (void)staaf, (void)geval;
    return std::nullopt;
  }
  /// The rotations [rad] of the end sections of bar `staaf` (1-based) at node I and at
  /// node J in case `geval` (from 0) of the last successful solve: at a rigid end its
  /// node's rotation, behind a hinge the bar's own.
  virtual std::array<double, 2> EindRotaties(const Model& m, int staaf, int geval) = 0;
};
