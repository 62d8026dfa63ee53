#pragma once
// The plane triangulator behind the disc meshing: a constrained Delaunay triangulation of
// points and segments with holes, refined to an area and angle bound (CGAL's 2D
// triangulation and Delaunay refinement), in the shape of the classic `triangulate` call:
// a switch text, an input record and an output record.
//
// Units: those of the coordinates given ([L]; areas [L²]).

#include <array>
#include <string>
#include <vector>

/// What the triangulator meshes: a planar straight-line graph.
struct TriangulatieInvoer {
  std::vector<std::array<double, 2>> punten;   ///< X, Y [L]
  std::vector<std::array<int, 2>> segmenten;   ///< constrained segments, point numbers from 0
  std::vector<std::array<double, 2>> gaten;    ///< per hole a point certainly inside it
};

/// The mesh. Triangles have their corners counter-clockwise; with second order (switch
/// "o2") every triangle row holds the three corners and then the mid-side points of the
/// edges 1-2, 2-3 and 3-1, each mid-side point shared by the two triangles of its edge.
/// Points that lie in no triangle are not in the list.
struct TriangulatieUitvoer {
  std::vector<std::array<double, 2>> punten;
  int hoeken = 3;                               ///< 3, or 6 with "o2"
  std::vector<std::array<int, 6>> driehoeken;   ///< unused columns −1 with 3 corners
  std::vector<std::array<int, 2>> segmenten;    ///< boundary edges of the mesh (corner points)
  std::vector<int> segmentMarkers;              ///< per boundary edge: input segment number + 1
};

/// The smallest angle the refinement can promise away from sharper input corners [°]:
/// CGAL's shape bound 0.125 = sin²(20.7°). A switch "q" asking for more gets this.
inline constexpr double kKleinsteHoekGraden = 20.7;

/// Meshes `in` by `schakelaars`, whose letters follow the classic switches: "a" with a
/// number, the largest triangle area [L²] (met by bounding every edge by s with
/// (√3/4)·s² = area, so that no triangle is larger); "p", a planar straight-line graph;
/// "q" with an optional angle, a quality mesh (shape bound 0.125, see above); "o2", six
/// nodes per triangle; "z" and "C" are accepted (numbering from 0 is the only numbering;
/// the result is checked in any case). Returns 0 when meshed, otherwise a code > 0 and
/// `uit` empty: 1 input not usable (too few points, a segment naming no point, a point not
/// finite), 2 the triangulation failed (crossing segments, the refinement stopped at
/// `maxPunten` points), 3 no triangle left (the holes take the whole region).
int Trianguleer(const std::string& schakelaars, const TriangulatieInvoer& in, TriangulatieUitvoer& uit,
                std::size_t maxPunten = 400000);

/// A point certainly inside the simple polygon `hoeken` (corners in order, not closed):
/// the centroid of the largest triangle of the polygon's own constrained triangulation.
/// For a hole, which may be non-convex, where its centroid can lie outside. False when
/// the polygon has no inner triangle.
bool PuntInVeelhoek(const std::vector<std::array<double, 2>>& hoeken, std::array<double, 2>& punt);
