#pragma once
// The road of one calculation, from the confirmed start dialog to the finished output
// report: the choice of the road by the model's calculation switches, the input echo,
// the solver run, the result tables and the result arrays left for the result windows.
//
// The road works on a copy of the model taken when it starts: the user's model is never
// changed by a calculation, and a failed or stopped calculation leaves it exactly as it
// was. The windows around it (the start dialog, the progress window, the report editor)
// are in calculation/ui; everything the road says goes through the Shell, so that a test
// runs it headless with an OpnameShell.

#include <string>

#include "calculation/rekenweg.h"
#include "calculation/rekenwegkeuze.h"

class Model;
class Shell;
struct Instellingen;

/// The output report's name: the model path with the extension of its file name replaced
/// by ".kvu" (2D) or ".k3u" (3D), or with it added when the name has none. A dot in a
/// folder name is not an extension. "" for an empty path.
std::string UitvoerBestandsNaam(const std::string& modelPad, bool tweeD);

/// Thrown by a progress hook (the progress window's abort button) to stop a running
/// calculation. Deliberately not derived from std::exception: it is a request of the
/// user, not an error, and the solvers' handlers of unexpected errors must let it pass
/// to the road, which discards everything the run made.
struct BerekeningAfgebrokenSignaal {};

enum class BerekeningsAfloop {
  Gereed,        ///< report written, results in memory
  Geweigerd,     ///< the road is not available; the user was told, nothing was written
  Mislukt,       ///< echo, solver or report failed; the reason was shown; no results
  Afgebroken,    ///< the user stopped it; no results
};

/// The program's results of the last calculation (windows; the road fills it).
RekenResultaten& rekenResultaten();

struct BerekeningsUitkomst {
  BerekeningsAfloop Afloop = BerekeningsAfloop::Mislukt;
  RekenResultaten Resultaten;   ///< filled only when Gereed
};

/// Runs the calculation of `m` through the road of its kind (calculation/rekenweg.h):
///  1. refuses (message box, nothing written) a kind or feature that is not available;
///  2. the road takes its copy of `m` and writes the input echo to the report;
///  3. progress lines "START calculation at: " + time, " ", "Initialization of the
///     memory.", "Start of the calculation.";
///  4. the solver run;
///  5. appends the result tables.
/// A progress hook that throws BerekeningAfgebrokenSignaal ends the road as Afgebroken.
/// Other exceptions (a report that cannot be written: FileError) pass to the caller,
/// who stores the safety copy; the model is unchanged in every case.
BerekeningsUitkomst VoerBerekeningUit(const Model& m, const BerekeningsOpdracht& opdracht,
                                      const Instellingen& instellingen, Shell& shell);
