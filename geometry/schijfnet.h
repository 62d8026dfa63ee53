#pragma once
// The meshing of a disc (an in-plane wall of a 2D frame) into six-node triangles, as the
// model file reader, the node tables and the disc window call it.

#include <array>
#include <string>
#include <vector>

class Model;

/// The signed area of the closed polygon `hoeken` (corners in order, not closed) by the
/// shoelace rule [L²]: positive counter-clockwise. True for a wall across X = 0 too.
double VeelhoekOppervlakte(const std::vector<std::array<double, 2>>& hoeken);

/// The area inside the outline of disc `schijf` (from 1), holes not taken off [L²]: the
/// base of the largest triangle area. 0 when an entry is no node.
double SchijfOppervlakte(const Model& model, int schijf);

/// The switch text of the mesher for a largest triangle area `a` [L²]: "a", the area with
/// four decimals, "pq30zo2C". An area that four decimals would write as 0 (a small disc in
/// a large unit) is written with four significant digits instead.
std::string SchijfNetSchakelaars(double a);

/// Failure codes of MeshSchijf beyond those of the triangulator (geometry/triangulatie.h: 1
/// unusable input, 2 the triangulation failed, 3 no triangle left).
enum SchijfNetFout : int {
  kSchijfGeenKnoop = 10,      ///< an outline or hole entry is no node of the model
  kSchijfTeWeinigHoeken = 11, ///< fewer than three corners, a corner twice, or no area
  kSchijfZelfSnijdend = 12,   ///< the outline or a hole crosses itself
  kSchijfGatBuiten = 13,      ///< a hole not wholly inside the outline, or crossing another hole
};

/// Makes the mesh of disc `schijf` (from 1) from its outline `SchijfKnopen`, its
/// `NumberOfHoles` holes `SchijfGaten` and its refinement `SchijfNetFijnheid` (0 becomes
/// 6) into its `SchijfNetten` record: largest triangle area A/(10 r²) with A the outline's
/// area, smallest angle the triangulator's bound, corners counter-clockwise, then the
/// mid-side points of edges 1-2, 2-3, 3-1. The outline and holes are checked against the
/// node table first. Returns 0, or a failure code (above) with the disc's mesh cleared
/// (its edge conditions and hole count kept): the calculation then refuses the disc.
int MeshSchijf(Model& model, int schijf);

/// Message 3681 as the failure shows it: the text, " (", the code right-aligned in three
/// characters, ")" and, for a code of the polygon checks, the reason in English.
std::string SchijfNetMelding(const std::string& tekst3681, int code);
