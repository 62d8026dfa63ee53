#pragma once
// The six-node triangle of a disc (the linear-strain triangle, isoparametric, in plane
// stress or plane strain, translations only) and its stiffness.
//
// Node order: corners 1-3 counter-clockwise, then the mid-side nodes of edges 1-2, 2-3 and
// 3-1. Degrees of freedom: X then Y of node 1, node 2, …, node 6.
// Units: coordinates [L], E [F/L²], thickness [L]; the stiffness [F/L].

#include <array>

using Mat12 = std::array<std::array<double, 12>, 12>;
using Driehoek6Punten = std::array<std::array<double, 2>, 6>;

/// The material matrix D (rows and columns εx, εy, γxy) of E and ν in plane stress
/// (`vlakspanning`) or plane strain.
std::array<std::array<double, 3>, 3> MateriaalMatrix(bool vlakspanning, double E, double nu);

/// J = ∂(x, y)/∂(ζ-coordinates) at area coordinates (ζ1, ζ2, ζ3): twice the area for
/// straight sides with mid-side nodes at the middles; negative for clockwise corners.
double Jacobiaan6(const Driehoek6Punten& p, double z1, double z2, double z3);

/// `StijfheidsmatrixDriehoek6`: K = Σ over the three mid-edge points (weight 1/3) of
/// (J·t/2)/3 · Bᵀ·D·B, which integrates the quadratic strain field of straight sides exactly.
Mat12 StijfheidsmatrixDriehoek6(const Driehoek6Punten& p, bool vlakspanning, double dikte, double E, double nu);

/// The strains (εx, εy, γxy) at area coordinates (ζ1, ζ2, ζ3) from the twelve
/// displacements `u` (for the results and the tests).
std::array<double, 3> Rekken6(const Driehoek6Punten& p, const std::array<double, 12>& u, double z1, double z2,
                              double z3);
