#pragma once
// The calculation model of 2D influence lines: at every influence-line section the bar is
// cut and its two faces become a pair of coincident nodes tied to each other (T the
// identity), so that a unit jump across the cut, axial, transverse or rotational, is a
// load case of the solver with tied nodes (solver2d/koppelingen2d.h). Everything happens
// on a copy: the user's model keeps its bars, nodes and places.
//
// Signs: the offset c of a tying is the jump of the face after the section (towards node J
// of the bar) against the face before it: +x (axial), −y (transverse, the bar's local y
// axis) and −1 rad (rotation). The deflection w (along local y) of the unit case is then
// the influence line of the section force for a unit load acting along the local y axis
// of the loaded bar (the direction of gravity on a bar from left to right, the model's Y
// axis pointing down; the ordinates turn it downwards on a bar drawn from right to left,
// influencelines/invloedsordinaten2d.h): N positive in tension (as the report gives it at node J of the part
// before the section); V and M as the part before the section acts on the part after it,
// M positive when the bar sags (its local y side in tension). At a section at node J the
// dependent node is the face before the section and c changes sign.

#include <string>
#include <vector>

#include "model/model.h"
#include "texts/foutbox.h"

/// An influence-line model that cannot be made (a bar or place out of range, two sections
/// of a bar falling on one place). The text names the line(s) and the bar.
class InvloedslijnFout : public EKalvoFout {
 public:
  explicit InvloedslijnFout(const std::string& boodschap) : EKalvoFout(boodschap, "InvloedslijnFout") {}
};

/// The model of an influence-line calculation.
struct InvloedslijnModel2D {
  /// The model as the user entered it (lines sorted and without repeats).
  Model origineel;
  /// The calculation's model: the bars cut, two nodes and one tying per line, three unit
  /// base cases per line (3k − 3, 3k − 2, 3k − 1 for line k: N, V, M), no other loads,
  /// no self weight, no combinations, every prescribed support displacement 0; the places
  /// used (`Invloedslijnen.Plaats`: 0 or L at an end).
  Model uitgebreid;
  /// [entered bar − 1]: the bars of `uitgebreid` that make up the entered bar, from its
  /// node I to its node J (the entered bar's own number first).
  std::vector<std::vector<int>> segmenten;
};

/// Sorts the lines by bar and, within a bar, by place, and removes each line that repeats
/// its predecessor exactly (`VerwijderDubbeleInvloedslijnen`). Returns how many went
/// (the caller warns with text 1310 per line).
int VerwijderDubbeleInvloedslijnen(Model& m);

/// Sorts the load train by place (`SorteerLastStelsel`).
void SorteerLastStelsel(Model& m);

/// `VoegInvloedslijnKnopenToe`: the calculation's model for the influence lines of `m`
/// (AantalInvloedslijnen > 0). A place within 1 % of the bar length from an end lies at
/// that end: the section is the bar's end face, cut from its node, also where the node
/// holds a support (whose reaction stays with the node: the lines are those of the bar's
/// end force, e.g. the support moment of a continuous beam). The cut is well posed wherever
/// the uncut frame is, since the tying keeps all three directions of the end bound to the
/// node. Bars keep their numbers for their first segment; new nodes and bars follow the
/// existing ones in line order. A cut bar's section data, prismatic flag, bedding and
/// tension-only data go to its segments (tapered heights interpolated); its node-I offsets
/// and end connection stay with its first segment, its node-J ones go to its last.
/// Throws InvloedslijnFout.
InvloedslijnModel2D VoegInvloedslijnKnopenToe(const Model& m);
