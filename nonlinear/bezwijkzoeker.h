#pragma once
// The ultimate-load (collapse) search shared by the 2D and 3D non-linear roads: runs the
// structure at increasing load factors between a lower and an upper limit, goes back to the
// last stable factor and halves the step whenever a run breaks down, and ends with a final
// run at the last stable factor. The run itself is the caller's: a function of the factor.

#include <functional>

/// How one run at one load factor ended.
enum class RunAfloop {
  Stabiel,    ///< results (the structure carried the loads)
  Bezweken,   ///< breakdown: singular system, mechanism or extreme displacements
  Fout,       ///< the run failed with its own message, or was stopped
};

/// The search's constants.
inline constexpr int kAantalBezwijkStappen = 10;   ///< first division of the range
inline constexpr int kAantalVerfijningen = 20;     ///< highest refinement count
inline constexpr double kKleinsteStap = 1e-4;      ///< the search ends below this step
inline constexpr double kBovengrensMarge = 1.0001;  ///< the upper limit may be passed by this

struct BezwijkZoekUitkomst {
  enum class Soort {
    Klaar,                   ///< the final run was made at `factor`
    InstabielBijOndergrens,  ///< the first run at the lower limit broke down
    Fout,                    ///< a run failed (its message shown): the search ended there
  } soort = Soort::Fout;
  double factor = 0;   ///< the last stable factor (the final run's)
  int runs = 0;        ///< runs made, the final one included
};

/// The search from `onder` to `boven`. `run(factor, eindRun)` makes one run; `eindRun` is
/// set for the final run at the last stable factor, which writes the full results.
/// The first run is the stability check at the lower limit; then the loop runs from the
/// lower limit in steps of (boven − onder)/10, and after a breakdown goes back to the
/// factor one step below the breakdown with half the step. The loop ends when the factor
/// has passed the upper limit (by the margin 1.0001), the step falls below 1e-4, or the
/// step was halved 18 times.
BezwijkZoekUitkomst ZoekBezwijkLast(double onder, double boven,
                                    const std::function<RunAfloop(double factor, bool eindRun)>& run);
