#pragma once
// The result tables of a 2D static run, appended to the output report after the input
// echo: per base load case and per load combination the node displacements, the end
// forces in the bar axes, the support forces and the equilibrium check of the nodal
// forces, then the envelopes of the support forces and the end line.
//
// Units: the model's force F and length L; rotations in degrees. The tables are labelled
// with the model's unit pair.

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

class Model;
class Resultaten2D;
class Shell;
struct Instellingen;
struct RekenOpties;
struct TweedeOrdeEinde2D;

/// The frame of one calculation run as the result report sees it.
struct RapportRun2D {
  std::string UitvoerFile;     ///< the report, with the input echo already in it
  /// The recalculation with adjusted bars at the end of a design optimisation: no results
  /// heading, and the self-weight table of base case 1 is repeated.
  bool AangepasteStavenRun = false;
  /// When the run started; the elapsed time is measured on a monotonic clock.
  std::chrono::steady_clock::time_point Begin = std::chrono::steady_clock::now();
  double VerstrekenTijd = 0;   ///< set by SchrijfResultaten2D [s]
};

/// The result tables of run `r` of model `m` as report text (rich or plain by
/// `instellingen`), ending with the end line (and the closing brace of rich text) unless
/// the design optimisation continues the report. Throws std::invalid_argument when `r`
/// holds no complete results (a run that failed).
std::string Resultaten2DTekst(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                              bool aangepasteStavenRun = false);
/// The same text written into `uit` (UTF-8) as it is made.
void Resultaten2DTekst(std::ostream& uit, const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                       bool aangepasteStavenRun = false);

/// The lines of the end of a second-order run (text in the language of `taal`), for the
/// report's head and the closing notice; none when it has nothing to say. When a search
/// gave the factor, how it ended (texts 9531 to 9534, 9537, 6150 to 6152); then that it ended at
/// the elastic critical state, that the largest rotation passed the range of the theory,
/// and the bars whose stresses pass their allowable stresses at the factor
/// (reportlines/tweedeordegrens.h). That no state is shown is the caller's line
/// (GeenToestandRegel): the report writes it in place of the tables.
std::vector<std::string> TweedeOrdeEindeRegels2D(const Model& m, const TweedeOrdeEinde2D& e, int taal);

/// Appends the result tables to `run.UitvoerFile` and reports the end of the calculation
/// in the progress window (texts 2477, 554 with the time of day, 555 with the elapsed
/// time, which is also left in `run.VerstrekenTijd`).
///
/// Returns false, with nothing written and no end-of-calculation lines, when another
/// program holds the report (the user is told so). Throws FileError when the report is
/// missing or cannot be written; the report then stays as the echo left it.
bool SchrijfResultaten2D(const Model& m, const Resultaten2D& r, const Instellingen& instellingen,
                         const RekenOpties& opties, RapportRun2D& run, Shell& shell);
