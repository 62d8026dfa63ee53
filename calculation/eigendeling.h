#pragma once
// Natural frequencies that converge with the division of the bars into elements. A bar
// taken as one cubic element vibrates too stiffly once it is no longer short beside the
// bending wavelength of the mode: a simply supported beam as one element is 11 % too high
// with consistent mass (the frequency error of an element of length h is about
// (k·h)⁴/1440, k the bending wave number (ω²·ρA/EI)^¼; lumped mass errs as much the
// other way once divided). The frequency roads and the earthquake road therefore solve
// a copy of the model whose bars are divided into equal elements, each bar as finely as
// the highest frequency asked needs:
//
// 1. The model as entered (one element per bar) gives a first highest frequency ω.
// 2. Each bar gets n = ⌈k·L/κ⌉ elements, κ = (1440·ε)^¼ with ε = 5·10⁻⁵ (the bending wave
//    number of its weaker plane at ω); a bar with k·L ≤ κ stays one element. The analysis
//    runs on that division, and again while the ω found asks for more elements.
// 3. The doubling check: the Sturm count of K − ω²·M on the division with every bar that
//    is not short (k·L > κ/4) doubled proves that its highest frequency asked lies within
//    a relative 5·10⁻⁵ of the ω found (and that no mode was missed below it), so that the
//    ω found lies within about 10⁻⁴ of the converged one. When it does not, those bars are
//    doubled and the analysis runs again (at most four times).
//
// A model whose entered nodes carry no mass on their free components (lumped mass on a
// beam pinned at every node) has no mode to start from: its bars with mass are first
// divided in two.
//
// The user's model is never changed: the division splits bars on a copy (the user's nodes
// and bars keep their numbers; the inner nodes and the other elements follow them), and
// the results keep the user's nodes first with the inner points after them
// (dynamics/eigenfrequenties.h: `RekenKnopen`, `EigenVormen.Delingen`).

#include <memory>
#include <vector>

#include "calculation/rekenweg.h"
#include "core/model.h"
#include "dynamics/eigenfrequenties.h"

/// The relative change of the highest frequency asked that the doubling check allows:
/// half the accuracy sought (10⁻⁴), as an element's error falls by 16 when it is halved
/// but more slowly while it is still coarse.
inline constexpr double kEigenDelingTolerantie = 5e-5;

/// A copy of the model with its bars divided into elements.
struct EigenDeling {
  Model model;  ///< the divided copy; loads left out
  /// [user bar − 1]: the elements of the bar from its node I to its node J (bar numbers
  /// of the copy; the first is the bar's own number).
  std::vector<std::vector<int>> elementen;
  /// [user bar − 1]: its inner points (their places and nodes).
  std::vector<StaafDeling> punten;
  int AantalKnopen = 0, AantalStaven = 0;  ///< of the user's model
};

/// `m` with bar b divided into `delen[b − 1]` equal elements (1: as it is), measured
/// between the bar's end points as a split measures them (offsets included). Loads take
/// no part in the copy.
EigenDeling DeelStavenEigen(const Model& m, const std::vector<int>& delen);

/// The elements per bar that the frequency `omega` [rad/s] needs by the estimate of step 2
/// (at least 1, at most 256), and per bar whether it is short (k·L ≤ κ/4).
struct DelingSchatting {
  std::vector<int> delen;
  std::vector<bool> kort;
};
DelingSchatting SchatDeling(const Model& m, double omega);

/// The natural frequencies of `m` (the stiffness model of the road: timber with its mean
/// modulus) on the division of steps 1 to 3, whose highest of the lowest `convergeer`
/// modes with mass converges (`opdracht.aantal` are computed). The results are those of
/// the divided copy with the user's node count, the inner points, the most elements of a
/// bar and whether the check passed, and the modes scaled at the user's nodes. `deling`
/// (not null) receives the division used. Null when stopped or when the renumbering
/// refused the model (message shown); throws EigenFout as BerekenEigenfrequenties does.
std::unique_ptr<EigenResultaten> BerekenEigenfrequentiesVerdeeld(const Model& m, const EigenOpdracht& opdracht,
                                                                 int convergeer, const RekenOpties& opties,
                                                                 Shell& shell, EigenDeling* deling = nullptr);
