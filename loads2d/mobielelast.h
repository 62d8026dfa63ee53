#pragma once
// Moving loads: a train of point loads that moves along chosen bars becomes base load
// cases, one per position of the train on a bar, appended after the cases that existed.
// In 2D the cases hold point loads on bars at an angle to the global axes, in 3D point
// loads in one global direction. The window of the moving loads edits the input and
// calls the check and the generation.
//
// Bars are numbered from 1; places along a bar are distances from its node I [L].

#include <string>

#include "model/modelbelastingen.h"

class Model;

/// The input sized to the model's bars: every bar unticked with 10 positions, one point
/// load of value 0 at place 0 when the train is empty.
void MaatMobieleLastInvoer(const Model& m, MobieleLastInvoer& in);

/// The length of a bar between its end points (offsets added when the model has them).
double MobieleStaafLengte(const Model& m, int staaf);

/// The number of base load cases after a generation: `gelezen` (the cases before it) plus
/// the positions of every ticked bar.
int TelBasisBelastingen(const MobieleLastInvoer& in, int gelezen);

/// The functions below take `in` sized to `m` (MaatMobieleLastInvoer, as the model's own
/// set-up is).
/// The first fault of the input in the language of `taalOffset`, "" when there is none:
/// no bar ticked (4076), no point load (4050), more than 10 (4051, 4052), a value 0 (4055,
/// 4054), two equal places (4056, 4057), a negative place (4072, 4073), a ticked bar with
/// fewer than 2 positions (9180).
std::string ControleerMobieleLast(const Model& m, const MobieleLastInvoer& in, int taalOffset);

/// Appends the cases of every position of the train on every ticked bar, in bar order,
/// through the shared insertion of base cases (every per-case table sized, the earthquake
/// case and the combinations naming it follow). A point closer than 0.001 L to a bar end
/// is put at that distance. A point beyond a bar's end runs on, with
/// `OverAansluitendeStaven`, over the first ticked bar that starts (forward) or ends
/// (reverse) at that node, each further such bar giving one more case; otherwise, or
/// beyond the bar it ran on to, it is left out. A bar that continues the ticked bar before
/// it leaves out its position at node I (the previous bar's last). Points left out give no
/// load, and a position without any point gives no case. Case texts: 4071 and the bar, or
/// 4069, the bar, 4070 and the bar it ran on to. Returns the number of cases made. The
/// caller checks the input first.
int GenereerMobieleLast(Model& m, const MobieleLastInvoer& in, bool drieD, int taalOffset);
