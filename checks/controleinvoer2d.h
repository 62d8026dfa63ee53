#pragma once
// The input checks of a 2D model before it is calculated. Every finding is one line of the
// input-error window (MeldingInvoerFout; the window numbers them). An error stops the
// calculation; a warning (tension-only bars carrying loads, chains of reinforced bars in
// opposite directions) does not. Two kinds of questions go through the shell: a Yes/No box
// when no support holds the frame in X (or in Y) and there is neither bedding nor a
// spring, and an OK/Cancel box when nothing is supported at all.
//
// The checks run in a fixed order: coincident nodes; bedding with buckling checks; the
// two direction questions; zero bar lengths; for a static calculation, end stiffnesses,
// bedding entries that name no bar or a bar twice, bedded tension-only bars and fully
// hinged nodes; bar end nodes; inclined roll supports outside a static calculation; the
// load cases, combinations and bar loads (static, no influence lines); unconnected nodes;
// springs on nodes the model does not have or in prescribed directions; the geometric
// non-linear and design options; bar properties; the no-support question; counts;
// densities; influence lines; tied nodes; the non-linear base case; plastic springs; the
// design list; the unit system; node loads on inclined roll supports; and last the chains
// of reinforced bars whose moment line is shifted. The rules that are the same in 3D are
// one code with the 3D check (checks/controleinvoerhulp.h).
//
// The checks only read the model: a table shorter than its count reads as if the missing
// rows were freshly sized (free supports, rigid connections, zero section values and loads).

#include <vector>

class Model;
class Shell;
struct Instellingen;

/// What a run of the checks tells its caller.
struct InvoerControle {
  /// Errors were reported, or the user chose to stop: the calculation must not start.
  bool Fout = false;
  /// The main window should enable its load-combinations menu item (a single base load
  /// case with combinations was reported, so the user can remove them).
  bool BelastingCombinatiesInschakelen = false;

  // What the checks work out for the reinforcement evaluation, which is left to store or
  // use it (the checks only read the model). Both hold what the model's working fields
  // StEig.MomentShiftedCombStaaf and StEig.GeenMomentVerschuiving would hold after the
  // checks, starting from their reset values (empty, false).

  /// The chains of reinforced bars in one line, one entry per bar (entry b − 1): b for a
  /// bar of a chain, −1 otherwise. AantalStaven zeros when the chains were not searched
  /// (2D: errors found before, or no reinforced bars listed); empty when the moment-shift
  /// step did not run (2D: WapeningsBerekening2D off; 3D: Wapening3DAanwezig or
  /// MomentVerschuiving3D off).
  std::vector<int> MomentShiftedCombStaaf;
  /// The moment lines must not be shifted: the bars of a chain run in opposite directions
  /// (warning 4899), or, in 2D with the reinforcement calculation on, MomentVerschuiving2D
  /// is off. In 3D this takes the place of switching MomentVerschuiving3D off.
  bool GeenMomentVerschuiving = false;
};

/// Checks a 2D model. Never throws for bad model values: every one is a finding line.
///
/// The check ends early, with Fout set, when the user answers No to a direction question
/// or does not answer OK to the no-support question. OK to the no-support question waives
/// only that finding: errors reported before it still stop the calculation.
///
/// Bars whose end nodes are not nodes of the model (0, negative or above AantalKnopen) are
/// reported and kept out of every length, coordinate and load-position test.
///
/// The model is only read; the chains of reinforced bars and the moment-shift switch come
/// back in the result (MomentShiftedCombStaaf, GeenMomentVerschuiving).
InvoerControle ControleInvoer2D(const Model& m, const Instellingen& instellingen, Shell& shell);

/// The same, giving only the error result.
void ControleInvoer2D(const Model& m, bool& Fout, const Instellingen& instellingen, Shell& shell);
