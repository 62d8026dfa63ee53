#pragma once
// The design optimisation of a plane frame: after a linear static calculation with the
// stress calculation on, every prismatic bar marked for it (`AanTePassenBijOntwerpoptie`)
// gets the section of the model's design list (`OntwerpOptie`) that brings its largest
// unity check to 1 or just below (calculation/ontwerpkeuze.h). Without recalculation
// (`AanpassenStaven2D`) the bars are adjusted once against the forces of the first
// calculation and the structure is calculated once more; with recalculation
// (`OptimaliseerStaven2D`) passes of adjustment and calculation repeat until no bar
// changes or the pass limit is passed (warning 2492/2493).
//
// Everything happens on the calculation's copy of the model: the sections are given there,
// and the caller hands them to the user's model (NeemOntwerpSectiesOver) only when the
// optimisation ended well.
//
// The unity check of a bar is the check the 2D reports use: the elastic check with
// buckling (results2d/knikcontrole2d.h) when the elastic or the timber check is on, else
// the Eurocode 3 check (results2d/unitycheckeurocode3.h). The criterion of the choice is
// the area when the governing check at the point of the largest unity check is pure
// tension or compression (code 1 or 2; in the elastic check a point with normal force and
// no moment), else the section modulus above.

#include <memory>
#include <optional>

#include "calculation/ontwerpoptie.h"

class Model;
class Resultaten2D;

/// The largest unity check of a bar and the governing-check code where it occurs.
struct StaafUnity {
  std::optional<double> U;  ///< empty when no point of any case could be checked
  int Code = 3;             ///< 1 tension, 2 compression, 3 and above bending or combined
};

/// `MaxUnityCheckAlleGevallen2D`: the largest unity check of prismatic bar `staaf` over
/// all base cases and combinations of `r`, each with 200 divisions. Points whose check
/// cannot be formed do not count; a bar whose forces cannot be formed has no value.
StaafUnity MaxUnityCheckAlleGevallen2D(const Model& m, const Resultaten2D& r, int staaf);

/// What an optimisation leaves.
struct OntwerpUitkomst2D {
  OntwerpAfloop Afloop = OntwerpAfloop::Gereed;
  OntwerpVerslag Verslag;
  /// The results of the last calculation, with the new sections; null when no bar
  /// changed (the first calculation's results stay valid) or the optimisation did not
  /// end well.
  std::shared_ptr<Resultaten2D> Laatste;
};

/// One adjustment against the first results `eerste`, then one calculation when a bar
/// changed.
OntwerpUitkomst2D AanpassenStaven2D(Model& m, const Resultaten2D& eerste, const OntwerpKader& k);

/// Passes of adjustment and calculation. After each pass the progress lines "******" and
/// text 2494 with the pass number; when the stop request is then set: text 2495 and the
/// optimisation ends as Afgebroken.
OntwerpUitkomst2D OptimaliseerStaven2D(Model& m, const Resultaten2D& eerste, const OntwerpKader& k);
