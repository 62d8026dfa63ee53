#pragma once
// The division points that a table of the numeric result reports prints, the one rule of
// every table of the 2D and the 3D report and their envelopes: point 0, every k-th point
// counted from the previous printed point, and point n, with k = n / (points asked)
// rounded to the nearest integer (a half to the even one).
// With n = 200 and 10 points asked: 0, 20, …, 200; with 3 asked (k = 67): 0, 67, 134,
// 200; with 16 asked (k = 12): 0, 12, …, 192, 200.

#include <vector>

/// The number of points printed per bar: the count asked, at least 3 and at most the
/// number of divisions `aantalPuntenUitvoer`.
int AantalPuntenAfdruk(int gevraagd, int aantalPuntenUitvoer);

/// The printed points of a bar with n divisions (n ≥ 1) when `aantalAfdruk` (≥ 1) are
/// asked, in increasing order.
std::vector<int> AfdrukPunten(int n, int aantalAfdruk);
