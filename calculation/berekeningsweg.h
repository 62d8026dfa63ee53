#pragma once
// The road of one calculation, from the confirmed start dialog to the finished output
// report: the choice of the road by the model's calculation switches, the input echo,
// the solver run, the result tables and the result arrays left for the result windows.
//
// The road works on a copy of the model taken when it starts: the user's model is never
// changed by a calculation, and a failed or stopped calculation leaves it exactly as it
// was. The windows around it (the start dialog, the progress window, the report editor)
// are in solver2d/ui; everything the road says goes through the Shell, so that a test
// runs it headless with an OpnameShell.

#include <memory>
#include <string>

class Model;
class Resultaten2D;
class Resultaten3D;
class Shell;
struct Instellingen;

/// The roads a calculation can take, chosen from the model's switches.
enum class RekenWeg {
  LineairStatisch2D,
  NietLineairStatisch2D,   ///< geometric non-linear or plastic hinges (2D)
  Eigenfrequenties2D,
  LineairStatisch3D,
  NietLineairStatisch3D,   ///< geometric non-linear (3D)
  Eigenfrequenties3D,
  Aardbeving3D,            ///< response-spectrum earthquake case (3D)
};

/// The road the model's switches ask for: in 2D ("Kalvo2D") static or natural
/// frequencies, linear unless geometric non-linearity or plastic hinges are on; in 3D
/// the earthquake road when the earthquake case is on, else static or natural
/// frequencies, linear unless geometric non-linearity is on.
RekenWeg KiesRekenWeg(const Model& m);

/// Why the road cannot be taken by this program: "" when it can, else the complete
/// message for the user, naming the calculation kind or the model feature whose
/// calculation is not available (non-linear and natural-frequency roads, the earthquake
/// road, tied nodes and influence lines, discs, elasto-plastic springs, the design
/// optimisation).
std::string NietBeschikbaarMelding(const Model& m, int taalOffset);

/// The output report's name: the model path with the extension of its file name replaced
/// by ".kvu" (2D) or ".k3u" (3D), or with it added when the name has none. A dot in a
/// folder name is not an extension. "" for an empty path.
std::string UitvoerBestandsNaam(const std::string& modelPad, bool tweeD);

/// Thrown by a progress hook (the progress window's abort button) to stop a running
/// calculation. Deliberately not derived from std::exception: it is a request of the
/// user, not an error, and the solvers' handlers of unexpected errors must let it pass
/// to the road, which discards everything the run made.
struct BerekeningAfgebrokenSignaal {};

/// What the road is asked to do.
struct BerekeningsOpdracht {
  std::string UitvoerFile;                ///< the output report (replaced)
  bool KnoopHernummeringGewenst = true;   ///< the start dialog's renumbering box
  std::string Tijdstip;                   ///< date and time in the report head; "" now
};

enum class BerekeningsAfloop {
  Gereed,        ///< report written, results in memory
  Geweigerd,     ///< the road is not available; the user was told, nothing was written
  Mislukt,       ///< echo, solver or report failed; the reason was shown; no results
  Afgebroken,    ///< the user stopped it; no results
};

/// The result arrays of the last calculation, for the result windows and plots; both
/// empty while no static result is in memory.
struct RekenResultaten {
  std::shared_ptr<const Resultaten2D> Statisch2D;
  std::shared_ptr<const Resultaten3D> Statisch3D;
  void Wis() { Statisch2D.reset(); Statisch3D.reset(); }
};

/// The program's results of the last calculation (windows; the road fills it).
RekenResultaten& rekenResultaten();

struct BerekeningsUitkomst {
  BerekeningsAfloop Afloop = BerekeningsAfloop::Mislukt;
  RekenResultaten Resultaten;   ///< filled only when Gereed
};

/// Runs the linear static road of the model's mode on a copy of `m`:
///  1. refuses (message box, nothing written) a road that is not available;
///  2. writes the input echo to the report;
///  3. progress lines "START calculation at: " + time, " ", "Initialization of the
///     memory.", "Start of the calculation.";
///  4. one static run (BerekenConstructie2D or BerekenConstructie3D);
///  5. appends the result tables.
/// A progress hook that throws BerekeningAfgebrokenSignaal ends the road as Afgebroken.
/// Other exceptions (a report that cannot be written: FileError) pass to the caller,
/// who stores the safety copy; the model is unchanged in every case.
BerekeningsUitkomst VoerBerekeningUit(const Model& m, const BerekeningsOpdracht& opdracht,
                                      const Instellingen& instellingen, Shell& shell);
