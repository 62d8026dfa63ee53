#pragma once
// The plan of an element division from estimated errors: how many elements each bar (or
// member) needs so that the errors left add up to at most an aim. The natural-frequency and
// the buckling analyses divide their bars by it.

#include <vector>

/// The elements per bar that bring the estimated errors `fout` [bar − 1] of a division with
/// `delen` elements per bar to at most `doel` in all, the error of a bar taken to fall with
/// the element length to the power `macht`; the fewest elements that do, at most `maxDelen`
/// a bar.
/// `eersteVal` (0: none): how much the error of a bar of one element falls when that element
/// is halved, where that first step falls slower than `macht` says and the steps after it
/// as `macht` says: such a bar divided into n ≥ 2 keeps fout · 2^macht / eersteVal / nᵐᵃᶜʰᵗ.
std::vector<int> PlanDeling(const std::vector<double>& fout, const std::vector<int>& delen, double doel, double macht,
                            int maxDelen, double eersteVal = 0);

/// The elements per bar that bring the estimated errors of every mode, `fouten`
/// [mode][bar − 1] of a division with `delen` elements per bar, to at most `doel` each (each
/// bar's error taken to fall with the element length to the power `macht`; at most
/// `maxDelen` a bar). The modes are held to the aim one by one: where they live in
/// different bars (the sways of the two directions, a twist) a bar need not be divided as
/// finely as the sum of the largest error of each bar over the modes would ask. From the
/// division of the largest threshold that meets the aim, the bars whose elements do least
/// for the errors give back the elements that every mode can spare.
std::vector<int> PlanDelingPerMode(const std::vector<std::vector<double>>& fouten, const std::vector<int>& delen,
                                   double doel, double macht, int maxDelen);

/// The error left of estimated errors `fout` [bar − 1] of a division with `delen` elements
/// per bar once it has `nieuw` (each bar's error taken to fall with the element length to
/// the power `macht`; a bar with no more elements keeps its error).
double RestNaDeling(const std::vector<double>& fout, const std::vector<int>& delen, const std::vector<int>& nieuw,
                    double macht);
