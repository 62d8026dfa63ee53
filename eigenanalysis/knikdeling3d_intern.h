#pragma once
// What the files of the buckling division (eigenanalysis/knikdeling3d*.cpp) share, for them
// only: one division with the member forces along it, the modes to estimate and the
// estimate of their error.

#include <cstddef>
#include <memory>
#include <vector>

#include "dynamics/eigenfrequenties.h"
#include "numerics/matrix3d.h"
#include "solver3d/geometrischestijfheid3d.h"

class Model;
class RekenModel3D;
class Resultaten3D;
struct KnikDeling3D;
struct RekenOpties;

/// One division and the member forces along it: its analysis model (the frame as entered
/// or divided) and that of the frame as entered, its elements per user member and its
/// inner points, and per slot asked the end forces of every element [slot index][element −
/// 1] (local axes).
struct KnikVerdeling {
  const RekenModel3D* reken = nullptr;
  const RekenModel3D* ingevoerd = nullptr;
  std::vector<std::vector<int>> elementen;
  std::vector<StaafDeling> punten;
  std::vector<std::vector<Vec12>> krachten;
  /// Per slot asked the moments of every element's span loads [slot index][element − 1].
  std::vector<std::vector<VeldMomenten3D>> veld;
};

/// The moments of the span loads of every element of a division of the members of `m`
/// (`elementen`, `punten` as KnikDeling3D holds them) per slot asked, as the geometric
/// stiffness takes them [slot index][element − 1]: each element under its member's loads on
/// its part (VeldMomentenVanDelen3D), so that the division needs no loads of its own.
std::vector<std::vector<VeldMomenten3D>> KnikVeldMomenten(const Model& m, const std::vector<std::vector<int>>& elementen,
                                                          const std::vector<StaafDeling>& punten,
                                                          const std::vector<int>& slots, int basisGevallen);

/// The geometric forces of element `e` (from 0) of slot index q: its end forces and its
/// span loads' moments.
GeometrischeKrachten3D KnikElementKrachten(const std::vector<std::vector<Vec12>>& krachten,
                                           const std::vector<std::vector<VeldMomenten3D>>& veld, std::size_t q,
                                           std::size_t e);

/// The end forces of every element of the division `d` of `m` for slot `slot`: those of
/// the copy's static run `rd`, with the difference from the static results `r` at each
/// end of a user member spread linearly along it (a member of one element takes `r`'s).
std::vector<Vec12> KrachtenLangsStaven(const Model& m, const Resultaten3D& r, const KnikDeling3D& d,
                                       const Resultaten3D& rd, int slot);

/// The length of member b between its end points as a split measures it.
double KnikDeelLengte(const Model& m, int b);

/// A mode to estimate: its factor, its shape over every node of the division (global
/// axes, [6·(node − 1) + component]) and the slot index whose forces make it.
struct KnikModus {
  double alfa = 0;
  const std::vector<double>* x = nullptr;
  std::size_t slot = 0;
};

/// The estimate of step 2 for the modes `f` on the division `d`: per mode the relative
/// error of its factor and per user member the part of it [mode][member − 1] (+∞ when an
/// element buckles on its own below it).
///
/// St-Venant torsion under a normal force that changes along a member (its own weight)
/// buckles where the force is largest: the twist of the most compressed element alone,
/// its bubble, at G·It·A/(Ip·N) with the element's mean N, which approaches the limit at
/// the member's end only as the element length (the first power). Such an element is not
/// an element that buckles on its own at any length: its error is known from its halves.
/// The fall of the mode's factor to that limit (the largest over the elements, not a
/// sum: the mode moves to the one element) is in `fout`, not in `perStaaf`; `twist`
/// [mode][member − 1] holds each such member's own error of its twist, which falls with
/// its element length.
struct KnikSchatting {
  std::vector<double> fout;
  std::vector<std::vector<double>> perStaaf;
  std::vector<std::vector<double>> twist;
};

/// What the estimates of one division keep for the next estimate of the same division (the
/// margin's modes beside the factors estimated before): its doubled division and the
/// terms of every mode estimated (a mode is the same when its factor, its slot and its
/// shape are). Empty at first; cleared when the division changes.
class KnikSchattingVoorraad {
 public:
  KnikSchattingVoorraad();
  ~KnikSchattingVoorraad();
  KnikSchattingVoorraad(const KnikSchattingVoorraad&) = delete;
  KnikSchattingVoorraad& operator=(const KnikSchattingVoorraad&) = delete;
  void Leeg();
  struct Staat;
  std::unique_ptr<Staat> staat;
};

/// The estimate for the modes `f` of the division `d` of `m`, whose forces are those of the
/// static results `r` of the slots `slots` (by slot index). The forces of the halves are
/// those along the doubled division, so that a moment that is not linear along an element
/// (a beam under its load) is in them: by equilibrium from the members' end forces
/// (KrachtenUitEvenwicht3D), or from a static run of the doubled division where
/// equilibrium alone cannot give them. `restFactor`: the factor on what the splits take off
/// (DelingsDoelen::restFactor). Null when the doubled division cannot be formed or its
/// static run fails; throws EigenAfgebroken at the stop request. `voorraad` (null: none)
/// keeps what a later estimate of the same division takes over.
std::unique_ptr<KnikSchatting> SchatKnikFout(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                             const KnikVerdeling& d, const std::vector<KnikModus>& f,
                                             const RekenOpties& opties, double restFactor,
                                             KnikSchattingVoorraad* voorraad = nullptr);
