/*
 * Turns points, segments and hole seeds into a triangle mesh with CGAL, and finds a point inside a
 * polygon. Trianguleer reads a switch string, builds a constrained Delaunay triangulation, refines
 * it, and copies the domain into index lists: corners, then mid-side points, then constrained
 * edges. The copy has to follow the refinement, because points are numbered by vertex address and
 * the later lists build on the corner numbers. PuntInVeelhoek works on an unrefined triangulation
 * with its own inside test. In both, a CGAL exception becomes a return value.
 */
#include "geometry/triangulatie.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

using Kern = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Delaunay_mesh_vertex_base_2<Kern>;
using Fb = CGAL::Delaunay_mesh_face_base_2<Kern>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
// Crossing constraints are refused rather than intersected: the callers give none.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kern, Tds, CGAL::No_constraint_intersection_tag>;
using Criteria = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;
using Mesher = CGAL::Delaunay_mesher_2<Cdt, Criteria>;
using Punt = Kern::Point_2;

/// The switches that matter here.
struct Schakelaars {
  double oppervlakte = 0;  // 0: no area bound
  bool kwaliteit = false;
  bool tweedeOrde = false;
};

// Scans letter by letter and skips what it does not know: "pq30a0.5o2" gives kwaliteit,
// oppervlakte 0.5 and tweedeOrde. An 'a' without a positive number leaves the area unbounded.
Schakelaars LeesSchakelaars(const std::string& s) {
  Schakelaars k;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i++];
    auto getal = [&] {
      const char* begin = s.c_str() + i;
      char* eind = nullptr;
      const double v = std::strtod(begin, &eind);
      if (eind == begin) return -1.0;
      i += static_cast<std::size_t>(eind - begin);
      return v;
    };
    if (c == 'a') {
      const double a = getal();
      if (a > 0) k.oppervlakte = a;
    } else if (c == 'q') {
      k.kwaliteit = true;
      // Moves past a number after 'q'; its value is not used, so "q" and "q30" ask for the same
      // quality.
      getal();
    } else if (c == 'o') {
      if (i < s.size() && s[i] == '2') k.tweedeOrde = true, ++i;
    }
  }
  return k;
}

/// Faces inside constraints reached from the infinite face by crossing an odd number of
/// constrained edges.
std::vector<Cdt::Face_handle> BinnenVlakken(const Cdt& t) {
  std::map<Cdt::Face_handle, int> niveau;
  std::deque<Cdt::Face_handle> rij{t.infinite_face()};
  niveau[t.infinite_face()] = 0;
  std::deque<Cdt::Face_handle> volgende;
  std::vector<Cdt::Face_handle> binnen;
  for (int n = 0; !rij.empty(); ++n) {
    while (!rij.empty()) {
      const auto f = rij.front();
      rij.pop_front();
      if (n % 2 == 1 && !t.is_infinite(f)) binnen.push_back(f);
      for (int i = 0; i < 3; ++i) {
        const auto g = f->neighbor(i);
        if (niveau.count(g)) continue;
        if (t.is_constrained({f, i})) {
          volgende.push_back(g);
        } else {
          niveau[g] = n;
          rij.push_back(g);
        }
      }
    }
    // A face behind a constrained edge may also have been reached at level n by another route, or
    // be queued twice, so its level is checked again here. With a square inside a square, the
    // outside is 0, the ring 1 (inside) and the inner square 2 (not inside).
    for (const auto& g : volgende)
      if (!niveau.count(g)) niveau[g] = n + 1, rij.push_back(g);
    volgende.clear();
  }
  return binnen;
}

// Signed area, positive when a, b, c turn left: (0,0), (1,0), (0,1) gives 0.5.
double Oppervlakte(const Punt& a, const Punt& b, const Punt& c) {
  return 0.5 * ((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y()));
}

}  // namespace

// Takes the centroid of the largest inside triangle, which also works for a concave polygon, where
// the mean of the corners can fall outside. Without a triangle that has area, the result is false.
bool PuntInVeelhoek(const std::vector<std::array<double, 2>>& hoeken, std::array<double, 2>& punt) {
  if (hoeken.size() < 3) return false;
  try {
    Cdt t;
    std::vector<Cdt::Vertex_handle> v;
    for (const auto& h : hoeken) v.push_back(t.insert(Punt(h[0], h[1])));
    for (std::size_t i = 0; i < v.size(); ++i) {
      const auto& a = v[i];
      const auto& b = v[(i + 1) % v.size()];
      // Equal corners share one vertex, so a repeated corner gives an edge of no length, which is
      // skipped.
      if (a != b) t.insert_constraint(a, b);
    }
    double grootste = 0;
    for (const auto& f : BinnenVlakken(t)) {
      const auto &a = f->vertex(0)->point(), &b = f->vertex(1)->point(), &c = f->vertex(2)->point();
      const double A = std::fabs(Oppervlakte(a, b, c));
      if (A > grootste) {
        grootste = A;
        punt = {(a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3};
      }
    }
    return grootste > 0;
  } catch (const std::exception&) {
    return false;
  }
}

// Returns 0 on success, 1 for unusable input, 2 when refinement passes maxPunten, a triangle does
// not turn left or an exception occurs, and 3 when no triangle lies in the domain.
int Trianguleer(const std::string& schakelaars, const TriangulatieInvoer& in, TriangulatieUitvoer& uit,
                std::size_t maxPunten) {
  uit = TriangulatieUitvoer{};
  const Schakelaars k = LeesSchakelaars(schakelaars);
  // 1. The input.
  if (in.punten.size() < 3) return 1;
  for (const auto& p : in.punten)
    if (!std::isfinite(p[0]) || !std::isfinite(p[1])) return 1;
  for (const auto& s : in.segmenten)
    for (int e : s)
      if (e < 0 || static_cast<std::size_t>(e) >= in.punten.size()) return 1;
  try {
    // 2. The constrained triangulation.
    Cdt t;
    std::vector<Cdt::Vertex_handle> v;
    v.reserve(in.punten.size());
    for (const auto& p : in.punten) v.push_back(t.insert(Punt(p[0], p[1])));
    for (const auto& s : in.segmenten)
      if (v[s[0]] != v[s[1]]) t.insert_constraint(v[s[0]], v[s[1]]);
    // 3. The refinement: the holes' seeds mark the regions not meshed, the area bound is
    //    an edge bound of the equilateral triangle of that area.
    const double rand = k.oppervlakte > 0 ? std::sqrt(4.0 * k.oppervlakte / std::sqrt(3.0)) : 0.0;
    // The bound is the squared sine of the smallest angle: 0.125 is about 20.7 degrees. A bound of
    // 0 switches the criterion off, as it does for the edge length.
    const double vorm = k.kwaliteit ? 0.125 : 0.0;
    std::vector<Punt> zaden;
    for (const auto& g : in.gaten) zaden.emplace_back(g[0], g[1]);
    Mesher mesher(t, Criteria(vorm, rand));
    // Seeds must be set before init, which uses them to mark the domain.
    mesher.set_seeds(zaden.begin(), zaden.end(), false);
    mesher.init();
    while (!mesher.is_refinement_done()) {
      // Counts all vertices, also those in holes, and stops only while work remains: a mesh that
      // is finished just above maxPunten is still accepted.
      if (t.number_of_vertices() > maxPunten) return 2;
      mesher.step_by_step_refine_mesh();
    }
    // 4. The points of the triangles in the domain, corners counter-clockwise.
    std::unordered_map<const void*, int> nummer;
    // Numbers vertices from 0 in the order the domain triangles meet them. Output numbers
    // therefore differ from input indices, and a point used by no domain triangle is left out.
    auto puntNummer = [&](Cdt::Vertex_handle h) {
      const auto [it, nieuw] = nummer.try_emplace(&*h, static_cast<int>(uit.punten.size()));
      if (nieuw) uit.punten.push_back({h->point().x(), h->point().y()});
      return it->second;
    };
    std::map<std::pair<int, int>, int> midden;
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
      if (!f->is_in_domain()) continue;
      std::array<int, 6> d{-1, -1, -1, -1, -1, -1};
      for (int i = 0; i < 3; ++i) d[i] = puntNummer(f->vertex(i));
      const auto &a = f->vertex(0)->point(), &b = f->vertex(1)->point(), &c = f->vertex(2)->point();
      if (!(Oppervlakte(a, b, c) > 0)) return 2;  // the check of "C": every triangle turns left
      uit.driehoeken.push_back(d);
    }
    if (uit.driehoeken.empty()) {
      uit = TriangulatieUitvoer{};
      return 3;
    }
    // 5. Mid-side points after all corners, one per edge, in triangle order.
    if (k.tweedeOrde) {
      uit.hoeken = 6;
      for (auto& d : uit.driehoeken)
        for (int r = 0; r < 3; ++r) {
          const int p = d[r], q = d[(r + 1) % 3];
          // The sorted pair lets both triangles on an edge find the same point: 4-7 and 7-4 share
          // key (4, 7). For corners 4, 7, 9, entries 3 to 5 lie on 4-7, 7-9 and 9-4. minmax
          // returns references, so p and q must stay named variables.
          const auto sleutel = std::minmax(p, q);
          const auto [it, nieuw] = midden.try_emplace({sleutel.first, sleutel.second}, static_cast<int>(uit.punten.size()));
          if (nieuw)
            uit.punten.push_back({(uit.punten[p][0] + uit.punten[q][0]) / 2, (uit.punten[p][1] + uit.punten[q][1]) / 2});
          d[3 + r] = it->second;
        }
    }
    // 6. Boundary edges: constrained edges of a domain face; the marker names the input
    //    segment that holds the edge's middle.
    auto opSegment = [&](double x, double y) {
      for (std::size_t i = 0; i < in.segmenten.size(); ++i) {
        const auto& A = in.punten[in.segmenten[i][0]];
        const auto& B = in.punten[in.segmenten[i][1]];
        const double dx = B[0] - A[0], dy = B[1] - A[1], L2 = dx * dx + dy * dy;
        if (L2 == 0) continue;
        const double u = ((x - A[0]) * dx + (y - A[1]) * dy) / L2;
        const double px = A[0] + u * dx - x, py = A[1] + u * dy - y;
        // The tolerance is about 1e-9 of the segment length, because refinement points are rounded
        // and may lie slightly off the segment. For (0,0)-(10,0) and the point (5,0), u is 0.5 and
        // the distance 0. The first match wins; 0 means no segment.
        if (u >= -1e-9 && u <= 1 + 1e-9 && px * px + py * py <= 1e-18 * L2 + 1e-24) return static_cast<int>(i) + 1;
      }
      return 0;
    };
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
      if (!f->is_in_domain()) continue;
      for (int i = 0; i < 3; ++i) {
        if (!t.is_constrained({f, i})) continue;
        const auto g = f->neighbor(i);
        // An edge between two domain faces is listed once, from the face with the lower address.
        if (!t.is_infinite(g) && g->is_in_domain() && &*g < &*f) continue;
        // Edge i lies opposite corner i; going from ccw(i) to cw(i) keeps this face on the left.
        const auto p = f->vertex(Cdt::ccw(i)), q = f->vertex(Cdt::cw(i));
        const int a = nummer.at(&*p), b = nummer.at(&*q);
        uit.segmenten.push_back({a, b});
        uit.segmentMarkers.push_back(opSegment((p->point().x() + q->point().x()) / 2, (p->point().y() + q->point().y()) / 2));
      }
    }
    return 0;
  } catch (const std::exception&) {
    uit = TriangulatieUitvoer{};
    return 2;
  }
}
