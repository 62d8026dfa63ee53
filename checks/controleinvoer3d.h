#pragma once
// The checks of a 3D model before it is calculated: combinations, bedding with buckling
// checks, coincident nodes, zero bar lengths and too small warping constants, a single
// base load case with combinations, unconnected nodes, bar end nodes, bars listed more
// than once on elastic bedding, section values, the no-support question, loads on bedded
// bars, buckling length ratios, springs in prescribed directions, the unit system, bars
// free to turn about their own axis, and the chains of reinforced bars whose moment line
// is shifted. Findings are lines of the input-error window (MeldingInvoerFout); errors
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
/// Tables are sized as the calculation expects them afterwards, never shortened
/// (StEig.WelvingZijde, StaafKnopen, StEig.SE to 14 columns, Opleggingen to six
/// directions with missing values free, the 3D temperature, point and arbitrary load
/// tables, the buckling ratio tables). Also fills
/// StEig.MomentShiftedCombStaaf for the reinforcement evaluation, and switches
/// MomentVerschuiving3D off when chains of reinforced bars run in opposite directions.
InvoerControle ControleInvoer3D(Model& m, const Instellingen& instellingen, Shell& shell);

/// The same, giving only the error result.
void ControleInvoer3D(Model& m, bool& Fout, const Instellingen& instellingen, Shell& shell);
