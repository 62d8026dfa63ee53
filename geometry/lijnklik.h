#pragma once
// The click of a bar line at a node, for the graphical inputs of the plane and the space
// frame alike: the first click begins the line (clicking its node again keeps it), the
// second ends it with a bar from the first node, unless the tape measure is on (it only
// names the two nodes) or a bar joins them already. A click where nothing snaps ends the
// line unfinished.

#include "geometry/knoopcoordinaten.h"

/// Click at node `k` (0: nothing to snap to) with the line's first node `eersteKnoop` (0:
/// no line yet), filling the outcome `u` (its `snapMislukt`, `lijnBezig`, `meetKnoopI`,
/// `meetKnoopJ` and `dubbel`); `begin(k)` marks where the line begins. Returns the first
/// node of the bar to add from there to `k`, or 0 when the click adds none.
template <class Uitkomst, class Begin>
int LijnKlik(const Model& m, int& eersteKnoop, int k, bool meetlint, Uitkomst& u, Begin&& begin) {
  if (!k) {
    eersteKnoop = 0;
    u.snapMislukt = true;
    return 0;
  }
  if (eersteKnoop == 0 || k == eersteKnoop) {
    // The first point (clicking it again keeps it).
    eersteKnoop = k;
    u.lijnBezig = true;
    begin(k);
    if (meetlint) u.meetKnoopI = k;
    return 0;
  }
  const int ki = eersteKnoop;
  eersteKnoop = 0;
  if (meetlint) {
    u.meetKnoopI = ki, u.meetKnoopJ = k;
    return 0;
  }
  if (StaafTussenKnopen(m, ki, k)) {
    u.dubbel = true;
    return 0;
  }
  return ki;
}
