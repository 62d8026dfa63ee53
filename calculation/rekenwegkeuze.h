#pragma once
// The choice of the road: the calculation kind the model's switches ask for, the road
// object that calculates it (the dispatch), and the refusal of a kind or a model feature
// that this program cannot calculate.

#include <memory>
#include <string>

#include "calculation/rekenweg.h"

class Model;

/// The calculation kinds, chosen from the model's switches.
enum class RekenSoort {
  LineairStatisch2D,
  NietLineairStatisch2D,   ///< geometric non-linear, plastic hinges or springs, tension-only bars (2D)
  Eigenfrequenties2D,
  LineairStatisch3D,
  NietLineairStatisch3D,   ///< geometric non-linear (3D)
  Eigenfrequenties3D,
  Aardbeving3D,            ///< response-spectrum earthquake case (3D)
};

/// The kind the model's switches ask for: in 2D ("Kalvo2D") static or natural
/// frequencies, linear unless geometric non-linearity, plastic hinges or elasto-plastic
/// springs are on or a bar is tension-only; in 3D
/// the earthquake kind when the earthquake case is on, else static or natural
/// frequencies, linear unless geometric non-linearity is on.
RekenSoort KiesRekenSoort(const Model& m);

/// Whether the run of the model's kind checks its members and so takes their buckling
/// length ratios: the static kinds (linear, non-linear, earthquake) without influence
/// lines; not natural frequencies. Only such a run names the ratios taken by default.
bool RunToetstStaven(const Model& m);

/// The dispatch: a new road object for the model's kind, or null when this program has
/// no road for that kind. The object holds no model yet (its first step takes the copy).
/// A road may still lack a feature of the model: see NietBeschikbaarMelding.
std::unique_ptr<RekenWeg> KiesRekenWeg(const Model& m);

/// Why the calculation of `m` cannot be started by this program: "" when it can, else
/// the complete message for the user, naming the calculation kind that has no road
/// (non-linear, natural frequencies, earthquake) or the model feature that the kind's road
/// does not calculate (tied nodes, influence lines, discs, elasto-plastic springs, the
/// design optimisation with them); or texts 4668 and 4669 for a 3D model with the
/// earthquake case and the design option both on.
std::string NietBeschikbaarMelding(const Model& m, int taalOffset);
