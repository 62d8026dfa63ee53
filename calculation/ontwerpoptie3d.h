#pragma once
// The design optimisation of a space frame: after a linear static calculation every member
// marked for it (`AanTePassenBijOntwerpoptie`) gets the section of the model's 3D design
// list (`OntwerpOptie.Eigenschappen3D`) that brings its largest unity check to 1 or just
// below (calculation/ontwerpkeuze.h). Without recalculation (`AanpassenStaven3D`) once
// against the forces of the first calculation, then one more calculation; with
// recalculation (`OptimaliseerStaven3D`) cycles of adjustment and calculation until no
// member changes or the cycle limit is passed (warning 2492/2493).
//
// The unity check is that of the point evaluator (results3d/puntevaluatie3d.h) with the
// check the model asks for: the elastic or timber check (ElastischeControle3D) when
// `SpanningsControleElastisch` or `SpanningsControleEC5` is on, else the Eurocode 3 member
// check. The criterion of the choice is the area when the governing check at the point of
// the largest unity check is the normal force (the elastic check's pure tension or
// compression, the Eurocode 3 check's cause 2), else W_y above when the member's largest
// |M_y| exceeds its largest |M_z| over all cases, else W_z above.
//
// Everything happens on the calculation's copy of the model (see ontwerpoptie2d.h).

#include <functional>
#include <memory>
#include <optional>

#include "calculation/ontwerpoptie.h"
#include "results3d/puntevaluatie3d.h"

class Model;
class Resultaten3D;

/// Makes the point check for the results `r` of model `m`; null when the model's check
/// is not available.
using PuntControleMaker3D = std::function<std::unique_ptr<PuntControle3D>(const Model& m, const Resultaten3D& r)>;

/// The check the optimisation uses by default: the elastic or timber check
/// (ElastischeControle3D), or the Eurocode 3 member check (Eurocode3Controle3D); both
/// without critical load factors of the cases (the general method is then not available).
std::unique_ptr<PuntControle3D> StandaardPuntControle3D(const Model& m, const Resultaten3D& r);

/// The kind of check that `m` asks for.
PuntControleSoort ControleSoort3D(const Model& m);

/// The largest unity check of a member, its governing code and its largest moments.
struct StaafUnity3D {
  std::optional<double> U;  ///< empty when no point of any case could be checked
  int Code = 0;             ///< 1 tension, 2 compression (or axial force); else bending or combined
  double MaxMy = 0, MaxMz = 0;  ///< largest |M_y|, |M_z| over all cases [F·L]
};

/// `MaxUnityStaaf3D` over all base cases and then all combinations of `r`, 200 divisions,
/// with the check `controle` of kind `soort`.
StaafUnity3D MaxUnityStaaf3D(const Model& m, const Resultaten3D& r, int staaf, PuntControleSoort soort,
                             const PuntControle3D& controle);

struct OntwerpUitkomst3D {
  OntwerpAfloop Afloop = OntwerpAfloop::Gereed;
  OntwerpVerslag Verslag;
  /// The results of the last calculation with the new sections; null when no member
  /// changed or the optimisation did not end well.
  std::shared_ptr<Resultaten3D> Laatste;
};

/// One adjustment against `eerste`, then one calculation when a member changed.
/// `controle`: the check maker (StandaardPuntControle3D when empty). A check that is not
/// available ends the optimisation as Mislukt with a message.
OntwerpUitkomst3D AanpassenStaven3D(Model& m, const Resultaten3D& eerste, const OntwerpKader& k,
                                    const PuntControleMaker3D& controle = {});

/// Cycles of adjustment and calculation (progress lines and stop as in 2D).
OntwerpUitkomst3D OptimaliseerStaven3D(Model& m, const Resultaten3D& eerste, const OntwerpKader& k,
                                       const PuntControleMaker3D& controle = {});
