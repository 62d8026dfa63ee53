#pragma once
// The calculation road of the program, from the confirmed start dialog to the finished
// output report: the road of the model's kind (calculation/rekenwegkeuze.h) runs its steps
// (calculation/rekenweg.h) under one driver, which writes the progress lines between them,
// honours the user's stop request and keeps the result arrays for the result windows.
//
// The road changes only a copy of its own: the user's model is never changed by a
// calculation, and a failed or stopped calculation leaves it exactly as it was. The model
// given to VoerUit must stay as it is until VoerUit returns (a road that only reads it
// reads it in place). The
// windows around it (the start dialog, the progress window, the report editor) are in
// calculation/ui; everything the road says goes through the Shell, so that a test runs it
// headless with an OpnameShell.

#include <string>
#include <utility>

#include "calculation/rekenweg.h"
#include "texts/rekenmeldingen.h"

class Model;
class Shell;
struct Instellingen;

/// The output report's name: the model path with the extension of its file name replaced
/// by ".kvu" (2D) or ".k3u" (3D), or with it added when the name has none. A dot in a
/// folder name is not an extension. "" for an empty path.
std::string UitvoerBestandsNaam(const std::string& modelPad, bool tweeD);

enum class BerekeningsAfloop {
  Gereed,        ///< report written, results in memory
  Geweigerd,     ///< the road is not available; the user was told, nothing was written
  Mislukt,       ///< echo, solver or report failed; the reason was shown; no results
  Afgebroken,    ///< the user stopped it; no results
};

struct BerekeningsUitkomst {
  BerekeningsAfloop Afloop = BerekeningsAfloop::Mislukt;
  RekenResultaten Resultaten;   ///< filled only when Gereed
  /// When Gereed after a design optimisation: the calculation's model with the sections
  /// it chose, for the caller to take into the user's model (NeemOntwerpSectiesOver of
  /// calculation/ontwerpoptie.h); null otherwise.
  std::shared_ptr<const Model> AangepastModel;
};

/// The program's calculation road: runs one calculation at a time and keeps what the
/// windows need of it: whether a calculation runs, the user's stop request, and the
/// results of the last calculation. The main window owns the one instance and hands it to
/// the start command and the start dialog; a test constructs its own.
class Berekeningsweg {
 public:
  /// A calculation is running (the start command and the start dialog refuse another).
  bool Bezig() const { return bezig_; }

  /// The result arrays of the last calculation that ended Gereed; empty before any, and
  /// from the start of every calculation that was not refused.
  const RekenResultaten& Resultaten() const { return resultaten_; }
  /// Results calculated outside the road (through the solvers directly) take the place of
  /// the last ones.
  void ZetResultaten(RekenResultaten r) { resultaten_ = std::move(r); }

  /// Asks the running calculation to stop (the progress window's abort button): the
  /// solver ends quietly and the road ends as Afgebroken at its next look, without
  /// results. The request stays until the next calculation starts.
  void Afbreken() { afbreken_.Zet(); }
  /// A stop was asked since the last calculation started.
  bool AfbrekenGevraagd() const { return afbreken_.Gezet(); }

  /// Runs the calculation of `m` through the road of its kind:
  ///  1. refuses (message box, nothing written, results kept) a kind or model feature
  ///     that is not available (NietBeschikbaarMelding);
  ///  2. forgets the previous results and stop request;
  ///  3. the road takes its copy of `m` and writes the input echo to the report;
  ///  4. progress lines "START calculation at: " + time, " ", "Initialization of the
  ///     memory.", "Start of the calculation.";
  ///  5. the solver run; a run whose numbers are not all finite ends as Mislukt with a
  ///     message naming the case (calculation/eindigeuitkomst.h);
  ///  6. the result tables;
  ///  7. keeps the results.
  /// After steps 3 to 6 it looks at the stop request: once set, the calculation ends as
  /// Afgebroken without results, also when the step itself succeeded. Exceptions (a
  /// report that cannot be written: FileError) pass to the caller, who stores the safety
  /// copy; the model is unchanged in every case. Throws std::logic_error when called
  /// while a calculation runs.
  BerekeningsUitkomst VoerUit(const Model& m, const BerekeningsOpdracht& opdracht,
                              const Instellingen& instellingen, Shell& shell);

 private:
  bool bezig_ = false;
  AfbreekVlag afbreken_;
  RekenResultaten resultaten_;
};
