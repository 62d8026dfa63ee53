#pragma once
// The beam grillage that its wizard builds from two span lists, without a window: a
// rectangular grid of beams in the X-Y plane, supported vertically along its whole boundary
// and held horizontally at three corners.
//
// Numbering: node (r − 1)(nx + 1) + c for grid row r = 1..ny + 1 and column c = 1..nx + 1;
// first the beams along X row by row, then the beams along Y column by column. Units: the
// model's L.

#include <vector>

class Model;
struct Instellingen;

/// The node count (nx + 1)(ny + 1) and the bar count (nx + 1)ny + (ny + 1)nx of a grillage of
/// nx by ny spans, with every table sized to them (the wizard sets them at every change of
/// a number of spans; BouwBalkrooster writes the grid).
void ZetBalkroosterAantallen(Model& m, int nx, int ny);

/// Builds the grillage of the spans `lx` along X and `ly` along Y: the grid on Z = 0, every
/// support free but the Z translation at every boundary node, X and Y at node 1, Y at node
/// nx + 1 and X at the last node; the Z axis drawn reversed in the 3D plots.
void BouwBalkrooster(Model& m, Instellingen& s, const std::vector<double>& lx, const std::vector<double>& ly);
