#pragma once
// The 3D geometric non-linear (second-order, P-delta) iteration (the loop of
// `BerekenConstructie3D` with `GeometrischNietLineair3D`): the base case
// `NietLineairBasisBelastingGeval` times the load factor is solved again and again, each
// solve with the geometric stiffness of the member forces of the solve before (the first
// without), until every force of the geometric stiffness settles (normal forces, torsion
// and end moments, each to the break-off error `AfbreekCriterium`, the members and the
// elements of the members the solver divides inside, PassUitkomst3D::Delen) or 50 solves
// are made. Once settled, the solver may divide its members more finely
// (PassRekenaar3D::VerfijnDeling): the iteration then goes on from there, with 50 solves
// more at most.
// Every solve goes through a PassRekenaar3D.
//
// Units: the model's force F and length L.

#include <array>
#include <vector>

#include "nonlinear/nietlineair2d.h"
#include "nonlinear/pass3d.h"
#include "reportlines/rekenverslag.h"
#include "texts/rekenmeldingen.h"

class Model;

/// The iteration state (`TNietLinear`): per member [member − 1] the values at end I and
/// end J of the last solve (`…Nieuw`) and of the solve before (`…Vorig`).
struct NietLineairStaat3D {
  std::vector<std::array<double, 2>> NormNieuw, NormVorig, MxNieuw, MyNieuw, MzNieuw;
  std::vector<std::array<double, 2>> MxVorig, MyVorig, MzVorig;
  /// The members' own twists of the last solve [rad] (they turn the sections of the next).
  std::vector<std::array<double, 2>> PhiNieuw;
  /// The same values of the elements of the members divided inside the solves
  /// (PassUitkomst3D::Delen), at their ends I and J.
  std::vector<std::array<double, 2>> DeelNormNieuw, DeelMxNieuw, DeelMyNieuw, DeelMzNieuw;
  std::vector<std::array<double, 2>> DeelNormVorig, DeelMxVorig, DeelMyVorig, DeelMzVorig;
  int IteratieTeller = 0;            ///< solves made
  bool Geconvergeerd = false;
  bool BezwijkenBereikt = false;     ///< in the search: unstable, or beyond a quarter member
  Bezwijking3D Bezwijking;           ///< with BezwijkenBereikt: what broke down
  /// For the report: the solves, the break-off error and the largest relative change of
  /// the normal forces, torsion and end moments at the last test.
  IteratieVerslag Verslag;
};

/// The loop limit.
inline constexpr int kMaxPassen3D = 50;

/// The iteration for one run of `m`. Progress lines " " and text 2443 with the pass number
/// after each solve go to the shell. Ends:
/// - Klaar: converged; also, in the ultimate-load search (`BezwijkBerekeningNietLineair`),
///   a run that is still moving after 50 solves (its results stand);
/// - Bezweken (search only, no message): a singular or not positive system, or a largest
///   translation beyond a quarter of the longest member;
/// - Fout: outside the search a singular system (text 5233, the loads too large), a run
///   not converged after 50 solves (text 2448: no results are shown), or a failure the
///   solver has reported itself.
IteratieAfloop BerekenIteratief3D(const Model& m, PassRekenaar3D& rekenaar, const RekenMeldingen& meld,
                                  NietLineairStaat3D& staat);
