#pragma once
// The result tables of a 3D static run, appended to the output report (".k3u") after the
// input echo: per base load case and per load combination the node displacements in the
// global axes, the member end forces in the member axes and the support reactions in the
// global axes with their totals; the envelopes of the support reactions over the base
// cases and over the combinations; and the end line.
//
// Units: the model's force F and length L; rotations in degrees. The tables are labelled
// with the model's unit pair.

#include <array>
#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

class Model;
class Resultaten3D;
struct AardbevingResultaten;
struct TweedeOrdeEinde3D;
class Shell;
struct Instellingen;
struct RekenOpties;

/// The frame of one calculation run as the result report sees it.
struct RapportRun3D {
  std::string UitvoerFile;     ///< the report, with the input echo already in it
  /// When the run started; the elapsed time is measured on a monotonic clock.
  std::chrono::steady_clock::time_point Begin = std::chrono::steady_clock::now();
  double VerstrekenTijd = 0;   ///< set by SchrijfResultaten3D [s]
};

/// The support reactions as the report shows them, [slot][node − 1], global axes
/// (Fx, Fy, Fz [F], Mx, My, Mz [F·L]): the run's reactions, where in a base case a
/// component whose member-force sum is below 1e-5 in magnitude counts as 0 before the
/// node load is taken off. Zero at nodes without support or spring.
std::vector<std::vector<std::array<double, 6>>> RapportOplegReacties3D(const Model& m, const Resultaten3D& r);

/// The result tables of run `r` of model `m` as report text (rich or plain by
/// `instellingen`). With `rapportAfsluiten` the report ends with the end line (and the
/// closing brace of rich text); without it more output may follow. With `aardbeving`
/// (the earthquake road) the earthquake case follows the base cases, and a combination
/// that names it shows, with extended earthquake output, its tables with the earthquake
/// share as combined and reversed.
std::string Resultaten3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                              bool rapportAfsluiten = true, const AardbevingResultaten* aardbeving = nullptr);
/// The same text written into `uit` (UTF-8) as it is made.
void Resultaten3DTekst(std::ostream& uit, const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                       bool rapportAfsluiten = true, const AardbevingResultaten* aardbeving = nullptr);

/// The lines at the end of a second-order run, in the language `taal` and the model's
/// length unit. After an ultimate-load search first how it ended (texts 9531 … 9542): what
/// broke down in the run one step above the last stable factor (or that none did), and
/// the largest translation, rotation and member twist at that factor with their node or
/// member and direction. Then, for every run, where they apply: that it ended at the
/// elastic critical state, that the largest rotation (of a node, a member's twist, or the
/// axis or twist inside a member) passed the range of the theory, and the members whose
/// stresses pass their allowable stresses at the factor of a search
/// (reportlines/tweedeordegrens.h). None for a run without a search within the range.
/// That no state is shown is the caller's line (GeenToestandRegel): the report writes it
/// in place of the tables.
std::vector<std::string> TweedeOrdeEindeRegels3D(const Model& m, const TweedeOrdeEinde3D& e, int taal);

/// Appends the result tables to `run.UitvoerFile`; then reports the end of the
/// calculation in the progress window (texts 2477, 554 with the time of day, 555 with the
/// elapsed time, which is also left in `run.VerstrekenTijd`).
///
/// Returns false, with nothing written and no end-of-calculation lines, when another
/// program holds the report (the user is told so). Throws FileError when the report is
/// missing or cannot be written; the report then stays as the echo left it, and no
/// end-of-calculation lines are written either.
bool SchrijfResultaten3D(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                         const RekenOpties& opties, RapportRun3D& run, Shell& shell,
                         bool rapportAfsluiten = true);
