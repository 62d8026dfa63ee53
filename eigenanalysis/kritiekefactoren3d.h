#pragma once
// The critical load factors that the program reports for a space frame: one base case or
// combination (the numeric output's single case), or every base case and combination at
// once (the member checks, the plots and the report), each on the division of the members
// into elements that makes its factor converge (eigenanalysis/knikdeling3d.h), with the
// messages and notices of the run. The analysis of one division is KnikAnalyse3D
// (stability/knikfactor3d.h); the results are kept in AlgemeneMethode there.

#include <functional>

#include "stability/knikfactor3d.h"

class Model;
class Resultaten3D;
class Shell;
struct RekenOpties;

/// `BepaalKnikfactor3D`: base case `geval` (0-based) when `basis`, else combination
/// `geval` (0-based), of model `m` with static results `r`, on the division of the bars
/// into elements that makes the factor converge (eigenanalysis/knikdeling3d.h; the mode at the
/// inner points in `uit.knopen`). Failures are shown through the shell (error beep, the
/// text of KnikFout) and return false with `uit` untouched. A factor whose division
/// reached its limit before it converged comes with the notice of text 9323 after its
/// progress line; a case without a factor (−1) with the notice of text 9325 that names it.
bool BepaalKnikfactor3D(const Model& m, const Resultaten3D& r, int geval, bool basis,
                        const RekenOpties& opties, Shell& shell, KnikFactor3D& uit);

/// `BepaalAlfaCrAlleGevallen`: when AlfaCrGevraagd, the factor and mode of every base case,
/// then of every combination, into `a`, on one division of the bars into elements for all
/// of them that makes every factor converge (eigenanalysis/knikdeling3d.h); K is formed once
/// per division. When that division reached its limit before every factor converged,
/// `a.Deling.geconvergeerd` is cleared and the notice of text 9323 follows its progress line.
/// The cases without a factor (−1) are named in a notice of text 9325 (one notice with
/// 9323 on a line of its own when both apply).
/// `voortgang(positie)` (may be
/// empty) gets the progress position Round(maximum × counter / total) before each base
/// case and after each combination (round half to even). Returns true on a failure (shown
/// through the shell): the analysis stops there, the factors so far stay, the combination
/// arrays keep their size when the failure lies in a base case, and `AlphaCrBerekend`
/// stays clear. Returns false (and changes nothing) when the factors are not asked for.
bool BepaalAlfaCrAlleGevallen(const Model& m, const Resultaten3D& r, const RekenOpties& opties,
                              Shell& shell, AlgemeneMethode& a,
                              const std::function<void(int positie)>& voortgang = {},
                              int maximum = 100, KnikOpties ko = {});

