#pragma once
// What an analysis tells its reports about how it came to its results, so that the
// engineer reads in the report what the program did where he entered one bar per member:
// how finely the natural-frequency or the buckling analysis divided the bars into elements,
// in how many analyses, and whether its results converged on that division or the
// division stopped at a limit (eigenanalysis/eigendeling.h, eigenanalysis/knikdeling3d.h); and
// how many iterations a non-linear run took and how far its last convergence test came
// below the relative break-off error (nonlinear/nietlineair2d.h, nietlineair3d.h). The
// analyses fill the records; the output report and the numeric reports write the lines
// below, each a line of text in the language of the report.

#include <string>
#include <vector>

/// The division of the bars into elements that a divided analysis made.
struct DelingVerslag {
  int grootsteDeling = 1;     ///< the most elements of one bar (1: no bar was divided)
  int analyses = 0;           ///< analyses made for the division; 0: no divided analysis ran
  bool geconvergeerd = true;  ///< false: the division stopped at a limit before its results converged
};

/// What was divided for: the natural frequencies, the buckling factors, or the results of
/// the 3D second-order analysis (its members divided inside its passes; `analyses` the
/// divisions the iteration settled on).
enum class DelingDoel { Eigenfrequenties, Knikfactoren, TweedeOrde };

/// The lines of `d` (none when no analysis ran): converged, the most elements of a bar
/// (text 9040, 9322 or 6000) or that one element per bar sufficed (9860, 9861, 6001); stopped at a
/// limit, the finest division (9863), the warning that the results may be too high
/// (9041, 9323) being the report's own; then the analyses made (9862).
std::vector<std::string> DelingRegels(const DelingVerslag& d, DelingDoel doel, int taalOffset);

/// The iteration of a non-linear run.
struct IteratieVerslag {
  /// What the last convergence test weighed.
  enum class Grootheid {
    Normaalkrachten,  ///< the normal forces of the bars (2D second order)
    Staafkrachten,    ///< the normal forces, torsion and end moments of the members (3D second order)
    Verplaatsingen,   ///< the node displacements and rotations (plastic hinges, springs, tension-only bars)
  };
  int iteraties = 0;        ///< solves made; 0: no iteration ran
  double criterium = 0;     ///< the relative break-off error tested against
  /// The largest relative change that the last test weighed (the run has converged when
  /// it lies below `criterium`); 0 when nothing changed or the values lay below the
  /// break-off error themselves.
  double verandering = 0;
  Grootheid grootheid = Grootheid::Normaalkrachten;
  bool geconvergeerd = true;  ///< false: the run stopped at its limit of iterations
};

/// The lines of `v` (none when no iteration ran): the iterations (text 2488), the relative
/// break-off error (3880), the largest relative change of the last test (9864 to 9866)
/// and, when it converged, that it did (9867). The warning of a run that did not
/// converge is the report's own (9006, 9868).
std::vector<std::string> IteratieRegels(const IteratieVerslag& v, int taalOffset);
