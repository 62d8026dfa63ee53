#pragma once
// The plan of an element division from estimated errors: how many elements each bar (or
// member) needs so that the errors left add up to at most an aim. The natural-frequency and
// the buckling analyses divide their bars by it.

#include <vector>

/// The elements per bar that bring the estimated errors `fout` [bar − 1] of a division with
/// `delen` elements per bar to at most `doel` in all, the error of a bar taken to fall with
/// the element length to the power `macht`; the fewest elements that do, at most `maxDelen`
/// a bar.
std::vector<int> PlanDeling(const std::vector<double>& fout, const std::vector<int>& delen, double doel, double macht,
                            int maxDelen);

/// The error left of estimated errors `fout` [bar − 1] of a division with `delen` elements
/// per bar once it has `nieuw` (each bar's error taken to fall with the element length to
/// the power `macht`; a bar with no more elements keeps its error).
double RestNaDeling(const std::vector<double>& fout, const std::vector<int>& delen, const std::vector<int>& nieuw,
                    double macht);
