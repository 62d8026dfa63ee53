#pragma once
// The input checks of a 3D model before it is calculated: combinations, bedding with
// buckling checks, coincident nodes, zero bar lengths and too small warping constants, a
// single base load case with combinations, unconnected nodes, bar end nodes, bedding
// entries that name no bar or a bar twice, section values, the no-support question,
// counts, loads on bedded bars, buckling length ratios, springs on nodes the model does not
// have or in prescribed directions, the unit system, bars free to turn about their own
// axis, and the chains of reinforced bars whose moment line is shifted. The rules that are
// the same in 2D are one code with the 2D check (checks/controleinvoerhulp.h). Findings are lines of the input-error window (MeldingInvoerFout); errors
// stop the calculation, the one warning (chains in opposite directions) does not.

#include "checks/controleinvoer2d.h"  // InvoerControle

class Model;
class Shell;
struct Instellingen;

/// The length of 3D bar `index` + 1 into `lengte` [L], as StaafLengte3D gives it (ends
/// moved by the bar's offsets whenever the model has eccentric connections). Returns true,
/// with `lengte` 0, when the bar is invalid: an end node 0, negative or above AantalKnopen.
bool StaafLengteControle3D(const Model& m, int index, double& lengte);

/// Checks a 3D model. Never throws for bad model values: every one is a finding line.
/// The check ends early, with Fout set, when the user does not answer OK to the
/// no-support question; OK waives only that finding, errors reported before it still stop
/// the calculation. Bars whose end nodes are not nodes of the model are reported and kept
/// out of every length and support test.
///
/// The model is only read (a short table reads as freshly sized rows: free supports, zero
/// section values and loads). The chains of reinforced bars come back in the result
/// (MomentShiftedCombStaaf), and GeenMomentVerschuiving is set where the model's
/// MomentVerschuiving3D would have been switched off: chains in opposite directions.
InvoerControle ControleInvoer3D(const Model& m, const Instellingen& instellingen, Shell& shell);

/// The same, giving only the error result.
void ControleInvoer3D(const Model& m, bool& Fout, const Instellingen& instellingen, Shell& shell);
