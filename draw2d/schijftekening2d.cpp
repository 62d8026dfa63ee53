/*
 * Draws the discs by walking them in order: outline, then holes, then the triangles of each mesh
 * with their points. Coordinates come from the frame nodes for outlines and holes, and for
 * triangles from the coupled node table or the mesh's own points. The lookups return false for a
 * number that has no point, and the caller then leaves out that line or cross and goes on. Running
 * totals of triangles and points pass from disc to disc, so the order of the discs fixes the
 * numbers written.
 */
#include "draw2d/schijftekening2d.h"

#include <cmath>
#include <string>

#include "model/model.h"

namespace {

using XY = std::array<double, 2>;

// Node numbers run from 1. Both the model's count and the stored rows bound them, so a count ahead
// of the table cannot index past its end; on false, p is left unchanged.
bool SchijfKnoopXY(const Model& m, int knoop, XY& p) {
  if (knoop < 1 || knoop > m.AantalKnopen || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return false;
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  if (r.size() < 2) return false;
  p = {r[0], r[1]};
  return true;
}

// A node of the coupled model by its node-table index (node − 1): a frame node or a disc node.
bool GekoppeldXY(const Model& m, int index, XY& p) {
  // Disc nodes fill the tail of the table and frame nodes come before them. With 120 nodes of
  // which 100 are disc nodes, N0 is 20: index 19 is the last frame node and index 20 reads disc
  // coordinate 0.
  const int D = static_cast<int>(m.SchijfKnoopCoordinaten.size());
  const int N0 = m.AantalSchijfKnopen - D;
  if (index < 0 || index >= m.AantalSchijfKnopen) return false;
  if (index >= N0) {
    p = m.SchijfKnoopCoordinaten[static_cast<std::size_t>(index - N0)];
    return true;
  }
  if (index >= static_cast<int>(m.KnoopCoordinaten.size()) || m.KnoopCoordinaten[static_cast<std::size_t>(index)].size() < 2)
    return false;
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(index)];
  p = {r[0], r[1]};
  return true;
}

// The polygon through the nodes of `v`: a line for each pair of consecutive entries that
// are both nodes; with `nummers` the edge k labelled "(k)" at its middle.
void TekenVeelhoek(const Model& m, Tekenaar2D& t, const TypeKnopenSchijven& v, bool nummers) {
  // A list of n entries gives n − 1 edges, so the outline closes only if its first node is
  // repeated at the end. An entry that is no node drops the edges on both sides but k still
  // counts: 4, 5, 0, 6, 7 draws edges 1 and 4.
  const int n = std::min(v.AantalPolynoomPunten, static_cast<int>(v.PolynoomPunten.size()));
  for (int k = 1; k < n; ++k) {
    XY a, b;
    if (!SchijfKnoopXY(m, v.PolynoomPunten[static_cast<std::size_t>(k - 1)], a) ||
        !SchijfKnoopXY(m, v.PolynoomPunten[static_cast<std::size_t>(k)], b))
      continue;
    t.TekenLijnWereld(a[0], a[1], b[0], b[1]);
    if (nummers) t.SchrijfTekstWereld("(" + std::to_string(k) + ")", 0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]));
  }
}

}  // namespace

Kleur SchijfKleur2D(int schijf) {
  using namespace kleuren;
  static constexpr Kleur k[] = {Rood, Marine, Zwart, Blauw, Fuchsia, Olijf, Paars, Groenblauw, Kastanje, Limoen};
  return schijf >= 1 && schijf <= 10 ? k[schijf - 1] : Rood;
}

std::array<double, 2> ElementMiddelpunt2D(const XY& a, const XY& b, const XY& c) {
  return {(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3};
}

void TekenSchijven2D(const Model& m, Tekenaar2D& t, const SchijfTekenOpties2D& o) {
  if (!m.SchijvenBerekenen || m.AantalSchijven < 1) return;
  const PlotToestand2D& p = t.plot();
  // Half the arm length of the point crosses, as a fraction of the visible world: an extent of 15
  // gives arms of 0.1 to each side.
  const double dx = std::abs(p.WereldMaxX - p.WereldMinX) / 150, dy = std::abs(p.WereldMaxY - p.WereldMinY) / 150;
  const bool gekoppeld = m.AantalSchijfKnopen > 0;
  const int F = t.FontGrootte();
  t.ModelGebied(false);
  int voorgaandeDriehoeken = 0, voorgaandePunten = 0;
  for (int d = 1; d <= m.AantalSchijven; ++d) {
    const auto i = static_cast<std::size_t>(d - 1);
    // 1.-2. The outline, its segments numbered while the edge conditions are edited.
    const bool vet = o.randvoorwaardenOpen && d == o.gekozenSchijf;
    // TekenVeelhoek sets no pen or font itself, so both must be set before it is called.
    t.ZetPen(kleuren::Rood, vet ? PenStijl::Doorgetrokken : PenStijl::Stippel, vet ? 3 : 1);
    t.ZetLettertype(F - 3, kleuren::Rood);
    if (!gekoppeld && i < m.SchijfKnopen.size()) TekenVeelhoek(m, t, m.SchijfKnopen[i], o.randvoorwaardenOpen);
    // The hole count is held by the mesh, so without a mesh entry the holes are left out too.
    if (i >= m.SchijfNetten.size()) continue;
    const TypePlotDriehoekenMesh& net = m.SchijfNetten[i];
    // 3. The holes.
    t.ZetPen(kleuren::Rood, PenStijl::Stippel, 1);
    if (i < m.SchijfGaten.size())
      for (int g = 0; g < net.NumberOfHoles && g < static_cast<int>(m.SchijfGaten[i].size()); ++g)
        TekenVeelhoek(m, t, m.SchijfGaten[i][static_cast<std::size_t>(g)], false);
    const int driehoeken = std::min(net.NumberOfTriangles, static_cast<int>(net.PuntNummersHoekenDriehoeken.size()));
    // A coupled model's meshes are those the calculation used, whatever its bar splits
    // marked.
    if (o.randvoorwaardenOpen || !(m.SchijfNetGegenereerd || gekoppeld) || driehoeken < 1) {
      // A disc without drawn triangles still advances the totals, so its points keep their numbers
      // and the next disc continues after them.
      voorgaandeDriehoeken += std::max(net.NumberOfTriangles, 0);
      voorgaandePunten += std::max(net.NumberOfPoints, 0);
      continue;
    }
    // The six points of triangle e: the coupled node table, else the mesh's own points.
    const auto punt = [&](int e, int k, XY& q, int& nummer) {
      // The triangle loop is bounded by the mesh's own table, so the coupled table needs its own
      // check on e. Its indices already run over the whole model and take no offset per disc.
      if (gekoppeld) {
        if (i >= m.SchijfKnopenTotaal.size() || e >= static_cast<int>(m.SchijfKnopenTotaal[i].KnoopPunten.size()))
          return false;
        const int index = m.SchijfKnopenTotaal[i].KnoopPunten[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)];
        nummer = index + 1;
        return GekoppeldXY(m, index, q);
      }
      const int pt = net.PuntNummersHoekenDriehoeken[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)];
      if (pt < 0 || pt >= static_cast<int>(net.PuntCoordinaten.size())) return false;
      q = net.PuntCoordinaten[static_cast<std::size_t>(pt)];
      // With 50 points in the discs before, point 0 of this mesh is written as 51.
      nummer = pt + 1 + voorgaandePunten;
      return true;
    };
    // Keeps k within the three corners at least and the six points at most, whatever the mesh
    // states.
    const int hoeken = std::min(std::max(net.NumberOfCorners, 3), 6);
    for (int e = 0; e < driehoeken; ++e) {
      // 4.-5. The triangle by its corners.
      XY c[3];
      int nr = 0;
      bool heel = true;
      // The lookup stands before heel so that it runs for every corner; one missing corner leaves
      // out the triangle's lines and number.
      for (int k = 0; k < 3; ++k) heel = punt(e, k, c[k], nr) && heel;
      // Set again for each triangle, because the crosses below leave the pen solid grey.
      if (o.grijs) t.ZetPen(kleuren::Grijs, PenStijl::Stippel, 1);
      else t.ZetPen(SchijfKleur2D(d), PenStijl::Doorgetrokken, 1);
      if (heel) {
        for (int k = 0; k < 3; ++k) t.TekenLijnWereld(c[k][0], c[k][1], c[(k + 1) % 3][0], c[(k + 1) % 3][1]);
        // 6. The element number.
        if (o.elementNummers) {
          t.ZetLettertype(F - 3, kleuren::Blauw);
          const XY z = ElementMiddelpunt2D(c[0], c[1], c[2]);
          t.SchrijfTekstWereld("(" + std::to_string(e + 1 + voorgaandeDriehoeken) + ")", z[0], z[1]);
        }
      }
      // 7. A small grey cross at every point, with its number on request.
      t.ZetPen(kleuren::Grijs, PenStijl::Doorgetrokken, 1);
      t.ZetLettertype(F - 3, kleuren::Grijs);
      for (int k = 0; k < hoeken; ++k) {
        XY q;
        if (!punt(e, k, q, nr)) continue;
        t.TekenLijnWereld(q[0] - dx, q[1], q[0] + dx, q[1]);
        t.TekenLijnWereld(q[0], q[1] - dy, q[0], q[1] + dy);
        if (o.knoopNummers) t.SchrijfTekstWereld(std::to_string(nr), q[0], gekoppeld ? q[1] : q[1] + 0.6 * dy);
      }
    }
    voorgaandeDriehoeken += std::max(net.NumberOfTriangles, 0);
    voorgaandePunten += std::max(net.NumberOfPoints, 0);
  }
}
