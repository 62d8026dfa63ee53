#pragma once
// The checks of a 2D model before it is calculated. Every finding is one line of the
// input-error window (MeldingInvoerFout; the window numbers them). An error stops the
// calculation; a warning (tension-only bars carrying loads, chains of reinforced bars in
// opposite directions) does not. Two kinds of questions go through the shell: a Yes/No box
// when no support holds the frame in X (or in Y) and there is neither bedding nor a
// spring, and an OK/Cancel box when nothing is supported at all.
//
// The checks run in a fixed order: coincident nodes; bedding with buckling checks; the
// two direction questions; zero bar lengths; for a static calculation, end stiffnesses,
// bedded tension-only bars and fully hinged nodes; bar end nodes; inclined roll supports
// outside a static calculation; the load cases, combinations and bar loads (static, no
// influence lines); unconnected nodes; springs in prescribed directions; the geometric
// non-linear and design options; bar properties; the no-support question; counts;
// densities; influence lines; tied nodes; the non-linear base case; plastic springs; the
// design list; the unit system; node loads on inclined roll supports; and last the chains
// of reinforced bars whose moment line is shifted.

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
/// Tables are sized as the calculation expects them afterwards, never shortened: the
/// support table to AantalKnopen + 1 rows of three (missing values free), the per-case
/// bar-load tables and their bar-number lists to the counts, the tied-node, influence-line
/// and design-list tables to their counts + 1, and StEig.MomentShifted /
/// MomentShiftedCombStaaf to AantalStaven. Also sets StEig.MomentShiftedCombStaaf (−1 or the bar's own number)
/// and StEig.GeenMomentVerschuiving for the reinforcement evaluation.
InvoerControle ControleInvoer2D(Model& m, const Instellingen& instellingen, Shell& shell);

/// The same, giving only the error result.
void ControleInvoer2D(Model& m, bool& Fout, const Instellingen& instellingen, Shell& shell);
