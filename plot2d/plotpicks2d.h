#pragma once
// Picking nodes and bars of a 2D model under the mouse, in world coordinates (the model's
// length unit): the mouse point (XC, YC) and the pick radius `snap` (SnapGrootte).

class Model;

/// The node within `snap` of (XC, YC); of several in reach the highest number wins.
/// Returns the node number (from 1), 0 when none.
int PakKnoop2D(const Model& m, double XC, double YC, double snap);

/// The bar whose axis (between its end points, shifted by the end offsets when the model
/// has them) passes within `snap` of (XC, YC) with the foot of the perpendicular on the
/// bar; of several in reach the lowest number wins. A point beyond a bar's end picks
/// nothing of that bar. Returns the bar number (from 1), 0 when none.
int PakStaaf2D(const Model& m, double XC, double YC, double snap);
