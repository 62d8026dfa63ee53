/*
 * Turns a disc's outline and holes into a triangle mesh stored in the model. The node lists become
 * coordinate polygons; each polygon is checked on its own, the holes also against the outline and
 * each other, and what passes goes to the triangulator as points, segments and one seed point per
 * hole. The old mesh is emptied before these checks, so a failure leaves no stale triangles
 * behind. The geometric tests compare exactly, without a tolerance.
 */
#include "geometry/schijfnet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geometry/triangulatie.h"
#include "model/model.h"

namespace {

using Veelhoek = std::vector<std::array<double, 2>>;

/// The corners of a closed node list (the closing repeat left out; a list that does not
/// repeat its first entry is closed all the same), as node numbers.
std::vector<int> Hoeken(const TypeKnopenSchijven& k) {
  // The stated count may exceed the list or be negative, so it is bounded on both sides before the
  // iterators are formed.
  const int n = std::min<int>(k.AantalPolynoomPunten, static_cast<int>(k.PolynoomPunten.size()));
  std::vector<int> h(k.PolynoomPunten.begin(), k.PolynoomPunten.begin() + std::max(n, 0));
  // The list 1, 2, 3, 1 becomes 1, 2, 3.
  if (h.size() >= 2 && h.front() == h.back()) h.pop_back();
  return h;
}

/// The corners as coordinates; false when an entry is no node of the model.
bool Coordinaten(const Model& m, const std::vector<int>& knopen, Veelhoek& v) {
  v.clear();
  for (int n : knopen) {
    if (n < 1 || n > m.AantalKnopen || static_cast<std::size_t>(n - 1) >= m.KnoopCoordinaten.size() ||
        m.KnoopCoordinaten[n - 1].size() < 2)
      return false;
    v.push_back({m.KnoopCoordinaten[n - 1][0], m.KnoopCoordinaten[n - 1][1]});
  }
  return true;
}

// Twice the signed area of triangle o, a, b: positive with b to the left of the line from o to a,
// zero with b on it. For (0,0), (1,0), (0,1) it is 1.
double Kruis(const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

/// The closed segments pq and rs have a point in common.
bool Snijden(const std::array<double, 2>& p, const std::array<double, 2>& q, const std::array<double, 2>& r,
             const std::array<double, 2>& s) {
  const double d1 = Kruis(r, s, p), d2 = Kruis(r, s, q), d3 = Kruis(p, q, r), d4 = Kruis(p, q, s);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto op = [](const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
    return std::min(a[0], b[0]) <= c[0] && c[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= c[1] &&
           c[1] <= std::max(a[1], b[1]);
  };
  // A zero puts an end point on the other segment's line, and the box test then tells whether it
  // lies within that segment. This catches touching ends and overlap along one line, which the
  // strict signs above miss.
  return (d1 == 0 && op(r, s, p)) || (d2 == 0 && op(r, s, q)) || (d3 == 0 && op(p, q, r)) || (d4 == 0 && op(p, q, s));
}

/// Two edges of the polygon that are not neighbours meet, or neighbours overlap.
bool ZelfSnijdend(const Veelhoek& v) {
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      // The last edge ends in corner 0, where the first begins, so these two are neighbours as
      // well.
      const bool buren = j == i + 1 || (i == 0 && j == n - 1);
      const auto &a = v[i], &b = v[(i + 1) % n], &c = v[j], &d = v[(j + 1) % n];
      if (!buren) {
        if (Snijden(a, b, c, d)) return true;
        continue;
      }
      // Neighbours share one corner; they overlap when they run back along each other.
      const auto& gedeeld = j == i + 1 ? b : a;
      const auto& x = j == i + 1 ? a : b;
      const auto& y = j == i + 1 ? d : c;
      // A zero cross product means the edges are in line; a positive dot product means they leave
      // the shared corner the same way. Going (0,0), (1,0), (2,0) gives -1 and is allowed, going
      // (0,0), (2,0), (1,0) gives 2 and is an overlap.
      if (Kruis(gedeeld, x, y) == 0 &&
          (x[0] - gedeeld[0]) * (y[0] - gedeeld[0]) + (x[1] - gedeeld[1]) * (y[1] - gedeeld[1]) > 0)
        return true;
    }
  return false;
}

/// Point strictly inside the polygon (even-odd rule); a point on its boundary is not.
bool Binnen(const Veelhoek& v, const std::array<double, 2>& p) {
  bool binnen = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const auto &a = v[i], &b = v[j];
    if (Kruis(a, b, p) == 0 && std::min(a[0], b[0]) <= p[0] && p[0] <= std::max(a[0], b[0]) &&
        std::min(a[1], b[1]) <= p[1] && p[1] <= std::max(a[1], b[1]))
      return false;
    // An edge counts at its lower end but not at its upper one, so a ray through a corner is not
    // counted twice where the outline merely passes it. A horizontal edge fails the first test,
    // which keeps the division away from zero.
    if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0])
      binnen = !binnen;
  }
  return binnen;
}

// Touching counts as crossing. Polygons of which one lies wholly within the other give false, so
// nesting needs Binnen besides.
bool RandenSnijden(const Veelhoek& a, const Veelhoek& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      if (Snijden(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  return false;
}

/// The checks of one polygon: nodes, corners, area, crossing.
int ControleerVeelhoek(const Model& m, const TypeKnopenSchijven& k, Veelhoek& v) {
  const std::vector<int> h = Hoeken(k);
  if (!Coordinaten(m, h, v)) return kSchijfGeenKnoop;
  if (v.size() < 3) return kSchijfTeWeinigHoeken;
  // Sorting brings a node that is used twice next to itself; the loop after it finds different
  // nodes at the same place.
  std::vector<int> gesorteerd = h;
  std::sort(gesorteerd.begin(), gesorteerd.end());
  if (std::adjacent_find(gesorteerd.begin(), gesorteerd.end()) != gesorteerd.end()) return kSchijfTeWeinigHoeken;
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (v[i] == v[j]) return kSchijfTeWeinigHoeken;
  // Follows the search for double corners, so that a repeated corner is reported as such and not
  // as a crossing.
  if (ZelfSnijdend(v)) return kSchijfZelfSnijdend;
  if (VeelhoekOppervlakte(v) == 0) return kSchijfTeWeinigHoeken;
  return 0;
}

// NumberOfHoles stays, because MeshSchijf reads it as input on the next call too.
void LeegNet(TypePlotDriehoekenMesh& net) {
  net.NumberOfPoints = net.NumberOfTriangles = net.NumberOfCorners = net.NumberOfSegments = 0;
  net.PuntCoordinaten.clear();
  net.PuntNummersHoekenDriehoeken.clear();
  net.SegmentenLijstPunten.clear();
  net.SegmentenMarkers.clear();
}

}  // namespace

// The corners (0,0), (1,0), (1,1), (0,1) give the terms 0, 1, 1, 0, so the area is 2/2 = 1; in
// reverse order it is -1.
double VeelhoekOppervlakte(const Veelhoek& v) {
  double a = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto &p = v[i], &q = v[(i + 1) % v.size()];
    a += p[0] * q[1] - q[0] * p[1];
  }
  return a / 2;
}

double SchijfOppervlakte(const Model& m, int schijf) {
  if (schijf < 1 || static_cast<std::size_t>(schijf) > m.SchijfKnopen.size()) return 0;
  Veelhoek v;
  if (!Coordinaten(m, Hoeken(m.SchijfKnopen[schijf - 1]), v)) return 0;
  return std::fabs(VeelhoekOppervlakte(v));
}

std::string SchijfNetSchakelaars(double a) {
  char t[64];
  std::snprintf(t, sizeof t, "%.4f", a);
  // An area of 0.00001 first reads 0.0000 and is then written as 1e-05.
  if (a > 0 && std::atof(t) == 0) std::snprintf(t, sizeof t, "%.4g", a);
  std::string s = t;
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return "a" + s + "pq30zo2C";
}

std::string SchijfNetMelding(const std::string& tekst3681, int code) {
  char t[16];
  std::snprintf(t, sizeof t, "%3d", code);
  std::string s = tekst3681 + " (" + t + ")";
  // A code without a case here keeps just the text and its number.
  switch (code) {
    case kSchijfGeenKnoop: return s + ": an outline or hole entry is no node of the model";
    case kSchijfTeWeinigHoeken: return s + ": an outline or hole needs three different corners around an area";
    case kSchijfZelfSnijdend: return s + ": an outline or hole crosses itself";
    case kSchijfGatBuiten: return s + ": a hole lies not wholly inside the outline or crosses another hole";
    case 3: return s + ": the holes leave no part of the wall";
  }
  return s;
}

int MeshSchijf(Model& m, int schijf) {
  if (schijf < 1 || schijf > m.AantalSchijven) return kSchijfGeenKnoop;
  const std::size_t d = static_cast<std::size_t>(schijf - 1);
  // 1. The per-disc lists hold every disc.
  const std::size_t S = static_cast<std::size_t>(m.AantalSchijven);
  if (m.SchijfNetten.size() < S) m.SchijfNetten.resize(S);
  if (m.SchijfKnopen.size() < S) m.SchijfKnopen.resize(S);
  if (m.SchijfNetFijnheid.size() < S) m.SchijfNetFijnheid.resize(S, 0);
  // Taken after the resize above, which may move the records and would leave an earlier reference
  // dangling.
  auto& net = m.SchijfNetten[d];
  const int H = std::max(net.NumberOfHoles, 0);
  if (H > 0) {
    if (m.SchijfGaten.size() < S) m.SchijfGaten.resize(S);
    if (m.SchijfGaten[d].size() < static_cast<std::size_t>(H)) m.SchijfGaten[d].resize(H);
  }
  LeegNet(net);
  // The default is stored in the model before the checks, so it stays there even when the mesh
  // fails.
  if (m.SchijfNetFijnheid[d] == 0) m.SchijfNetFijnheid[d] = 6;

  // 2. The outline and the holes, checked against the node table and each other.
  Veelhoek rand;
  if (const int f = ControleerVeelhoek(m, m.SchijfKnopen[d], rand)) return f;
  std::vector<Veelhoek> gaten(H);
  for (int h = 0; h < H; ++h) {
    if (const int f = ControleerVeelhoek(m, m.SchijfGaten[d][h], gaten[h])) return f;
    for (const auto& p : gaten[h])
      if (!Binnen(rand, p)) return kSchijfGatBuiten;
    // Corners inside are not enough: a notch in the outline can still cut through an edge of the
    // hole.
    if (RandenSnijden(rand, gaten[h])) return kSchijfGatBuiten;
    // Holes whose edges do not meet are either apart or nested, so one corner of each is enough to
    // find nesting.
    for (int g = 0; g < h; ++g)
      if (RandenSnijden(gaten[g], gaten[h]) || Binnen(gaten[g], gaten[h][0]) || Binnen(gaten[h], gaten[g][0]))
        return kSchijfGatBuiten;
  }

  // 3. The input: the outline's corners, then every hole's; a segment per edge; per hole
  //    a point certainly inside it.
  TriangulatieInvoer in;
  // Segments hold point indices from 0, shifted by the points already present: a three-cornered
  // hole after a four-cornered outline gets 4-5, 5-6 and 6-4.
  auto voegToe = [&](const Veelhoek& v) {
    const int o = static_cast<int>(in.punten.size()), n = static_cast<int>(v.size());
    in.punten.insert(in.punten.end(), v.begin(), v.end());
    for (int k = 0; k < n; ++k) in.segmenten.push_back({o + k, o + (k + 1) % n});
  };
  voegToe(rand);
  for (const auto& g : gaten) {
    voegToe(g);
    std::array<double, 2> zaad{};
    if (!PuntInVeelhoek(g, zaad)) return kSchijfTeWeinigHoeken;
    in.gaten.push_back(zaad);
  }

  // 4. The largest triangle area A/(10 r²), the switches, the mesh.
  const double r = m.SchijfNetFijnheid[d];
  const double A = std::fabs(VeelhoekOppervlakte(rand));
  TriangulatieUitvoer uit;
  // With A = 36 and r = 6 the largest area is 36/100/3.6 = 0.1. On failure the record is still
  // empty from LeegNet.
  if (const int f = Trianguleer(SchijfNetSchakelaars(A / 100 / (r * r / 10)), in, uit)) return f;

  // 5. Into the disc's record.
  net.NumberOfPoints = static_cast<int>(uit.punten.size());
  // Each count is read before its list is moved out, since a moved-from vector no longer tells its
  // size.
  net.PuntCoordinaten = std::move(uit.punten);
  net.NumberOfTriangles = static_cast<int>(uit.driehoeken.size());
  net.NumberOfCorners = uit.hoeken;
  net.PuntNummersHoekenDriehoeken = std::move(uit.driehoeken);
  net.NumberOfSegments = static_cast<int>(uit.segmenten.size());
  net.SegmentenLijstPunten = std::move(uit.segmenten);
  net.SegmentenMarkers = std::move(uit.segmentMarkers);
  return 0;
}
