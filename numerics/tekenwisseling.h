#pragma once
// Where a line sampled along a bar changes sign: the places between its samples where a
// shear force passes through zero, which are the peaks of the moment line of its plane
// (bardiagrams/krachtsverdeling2d.h, results3d/krachtsverdeling3d.h take them as special
// places of a bar's distribution).
//
// Units: places as the samples give them (the model's length L); values any.

#include <vector>

/// One sample of a line: its place x [L] and its value there.
struct LijnMonster {
  double x = 0, waarde = 0;
};

/// The places strictly between two consecutive samples (`monsters` in any order; sorted
/// stably by x, so that several samples at one place, such as the value before and after
/// a point load, keep their order) where the value goes from one sign to the other beyond
/// 1e-9 of the largest size of all samples, interpolated linearly between the two; none
/// within `tol` [L] of a sample, and none between two samples closer than `tol`.
std::vector<double> TekenWisselPlaatsen(std::vector<LijnMonster> monsters, double tol);
