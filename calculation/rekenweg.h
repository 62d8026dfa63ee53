#pragma once
// The road of one calculation kind: the steps that the driver (Berekeningsweg in
// calculation/berekeningsweg.h) calls in order, and what they work with.
//
//  1. Voorbereiden: the road takes the model, prepares it for the run and opens the report
//     with the input echo;
//  2. Bereken: the solver run;
//  3. SchrijfRapport: the result tables appended to the report.
//
// The user's model is never changed: a road gets it only as a const reference and changes
// only a copy of its own (calculation/wegmodel.h: a road that only reads works on the
// user's model itself, which stays as it is for the whole call of the driver). The driver
// writes the progress lines between the steps, looks at the stop request after each of
// them and decides how the calculation ended; a road only says whether its step succeeded.
//
// A new calculation kind is one new file with a class derived from RekenWeg plus one line
// in the dispatch KiesRekenWeg (calculation/rekenwegkeuze.h).

#include <functional>
#include <memory>
#include <string>

#include "texts/rekenmeldingen.h"

class AfbreekVlag;
struct EigenResultaten;
struct AardbevingResultaten;
struct InvloedslijnResultaten2D;
class Model;
class Resultaten2D;
class Resultaten3D;
class Shell;
struct Instellingen;

/// What the road is asked to do.
struct BerekeningsOpdracht {
  std::string UitvoerFile;                ///< the output report (replaced)
  bool KnoopHernummeringGewenst = true;   ///< the start dialog's renumbering box
  std::string Tijdstip;                   ///< date and time in the report head; "" now
  /// The pass limit of the design optimisation with recalculation (start dialog).
  int MaxIteratiesOntwerp = 1000;
  /// Called after each pass of the design optimisation with its number (the progress
  /// window shows it); may be empty.
  std::function<void(int pas)> NaOntwerpPas;
};

/// The result arrays of a calculation, for the result windows and plots; all empty while
/// no result is in memory.
struct RekenResultaten {
  std::shared_ptr<const Resultaten2D> Statisch2D;
  std::shared_ptr<const Resultaten3D> Statisch3D;
  /// Natural frequencies and mode shapes (2D or 3D), with the mass for the earthquake
  /// response.
  std::shared_ptr<const EigenResultaten> Eigen;
  /// The calculation's model and the ordinates of 2D influence lines.
  std::shared_ptr<const InvloedslijnResultaten2D> Invloedslijnen2D;
  /// The earthquake case of a 3D run: modal and combined member forces, displacements.
  std::shared_ptr<const AardbevingResultaten> Aardbeving;
  /// Lines for the closing notice of the calculation (how an ultimate-load search ended);
  /// empty: none.
  std::string SlotMelding;
  void Wis() {
    Statisch2D.reset(), Statisch3D.reset(), Eigen.reset(), Invloedslijnen2D.reset(), Aardbeving.reset();
    SlotMelding.clear();
  }
};

/// What every step of a road works with besides the model: the job, the user's settings,
/// the shell for everything the user sees, and the user's stop request (to be handed to
/// the solver, which ends quietly when it is set).
struct RekenKader {
  const BerekeningsOpdracht& opdracht;
  const Instellingen& instellingen;
  Shell& shell;
  const AfbreekVlag& afbreken;
};

/// The solver options of a calculation: the renumbering box of the start dialog, the
/// user's sound and language settings, the stop request.
RekenOpties OptiesVoor(const RekenKader& k);

/// One calculation kind. An object serves one calculation: the driver creates it through
/// KiesRekenWeg, calls the steps in order and stops at the first that fails.
class RekenWeg {
 public:
  virtual ~RekenWeg() = default;

  /// What this road cannot calculate in `m`, as the refusal names it ("the calculation of
  /// influence lines") in the language of `taalOffset`; "" when it can calculate `m`.
  virtual std::string NietBeschikbaar(const Model& m, int taalOffset) const = 0;

  /// 1. Takes `m` and prepares it for the run (a road that adds nodes, splits bars or
  /// frees supports does so here, on a copy of its own; `m` stays as it is and alive until
  /// the last step has run); the input echo of the model as the user entered it replaces
  /// the report `k.opdracht.UitvoerFile`. False
  /// when the echo was not written (the user was told why). Throws FileError when the
  /// report cannot be written.
  virtual bool Voorbereiden(const Model& m, const RekenKader& k) = 0;

  /// 2. The solver run, with `k.afbreken` as its stop request. False when the
  /// run failed (the reason was shown) or stopped at the user's request (quietly).
  virtual bool Bereken(const RekenKader& k) = 0;

  /// 3. Appends the result tables to the report and writes the end-of-calculation
  /// progress lines. False when another program holds the report (the user was told);
  /// throws FileError when it cannot be written.
  virtual bool SchrijfRapport(const RekenKader& k) = 0;

  /// The result arrays of the run; meaningful once step 3 succeeded.
  virtual RekenResultaten Resultaten() const = 0;

  /// The numbers of the run as step 2 left them, for the driver's check that every one is
  /// finite before the report is written; by default the result arrays.
  virtual RekenResultaten RekenUitkomst() const { return Resultaten(); }

  /// The calculation's model with the sections the design optimisation chose, when it
  /// ran and ended well; null otherwise.
  virtual std::shared_ptr<const Model> AangepastModel() const { return nullptr; }
};
