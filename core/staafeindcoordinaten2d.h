#pragma once
// The end points of a 2D bar as the result evaluation uses them: its two node numbers and
// the points where the bar's axis really starts and ends (the nodes moved by the bar's
// eccentric connection offsets, when the model has them).

class Model;

/// Node numbers (from StaafKnopen) and end coordinates [L] of 2D bar `staaf` (1-based).
/// The offsets of Excentriciteiten (X and Y at node I, X and Y at node J) are added when
/// Excentriciteiten2DAanwezig is set. A node or offset missing from its table counts as 0;
/// a bar outside 1..AantalStaven gives node numbers 0 and all coordinates 0. Never throws.
void StaafEindCoordinaten2D(const Model& m, int staaf, int& NodeI, int& NodeJ, double& XI,
                            double& YI, double& XJ, double& YJ);
