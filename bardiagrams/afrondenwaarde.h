#pragma once
// The rounding of a value for the labels of diagrams and envelopes.

/// Rounds `v` away from zero to the step of its size (`AfrondenWaarde`): steps of 0.001
/// below 0.01 in magnitude, 0.01 below 0.1, 0.1 below 1, else 1; v·scale ± 0.49 is
/// rounded to the nearest integer with halves to even (so 2.004 gives 2, 2.02 gives 3 and
/// −2.02 gives −3). A value too large for a 64-bit integer after scaling, or NaN, gives 0.
double AfrondenWaarde(double v);
