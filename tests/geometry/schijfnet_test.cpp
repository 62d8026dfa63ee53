// The disc mesher (`MeshSchijf` on the CGAL triangulator): properties of the mesh on walls
// of several shapes, the switch text, and the refusals of bad outlines.
#include "geometry/schijfnet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/triangulatie.h"
#include "model/model.h"

namespace {

using Punten = std::vector<std::array<double, 2>>;

/// A model whose nodes are `punten` and whose disc 1 has the outline `rand` (node numbers,
/// closed by repeating the first) and the holes `gaten`.
Model Schijf(const Punten& punten, std::vector<int> rand, std::vector<std::vector<int>> gaten = {}, int fijnheid = 6) {
  Model m;
  for (const auto& p : punten) m.KnoopCoordinaten.push_back({p[0], p[1]});
  m.AantalKnopen = static_cast<int>(punten.size());
  m.AantalSchijven = 1;
  rand.push_back(rand.front());
  // The count includes the repeated corner: an outline of four nodes is stored as five numbers.
  // The holes below follow the same rule.
  m.SchijfKnopen = {{static_cast<int>(rand.size()), rand}};
  m.SchijfGaten.resize(1);
  for (auto g : gaten) {
    g.push_back(g.front());
    m.SchijfGaten[0].push_back({static_cast<int>(g.size()), g});
  }
  m.SchijfNetten.resize(1);
  m.SchijfNetten[0].NumberOfHoles = static_cast<int>(gaten.size());
  // The tests look for this row after a mesh that succeeds and after one that is refused; both
  // must leave it in place.
  m.SchijfNetten[0].BorderConditions = {{1, 2}};
  m.SchijfNetFijnheid = {fijnheid};
  return m;
}

// Signed area: positive when a, b, c run counter-clockwise, negative when clockwise. (0,0), (1,0),
// (0,1) gives 0.5.
double Opp(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
  return 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
}

// Smallest angle of the triangle in degrees. At each corner the angle follows from the dot product
// of the two edges that leave it, divided by their lengths, so the three corners must differ.
double KleinsteHoek(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
  const std::array<std::array<double, 2>, 3> p{a, b, c};
  double h = 180;
  for (int i = 0; i < 3; ++i) {
    const auto &o = p[i], &u = p[(i + 1) % 3], &v = p[(i + 2) % 3];
    const double x1 = u[0] - o[0], y1 = u[1] - o[1], x2 = v[0] - o[0], y2 = v[1] - o[1];
    h = std::min(h, std::acos((x1 * x2 + y1 * y2) / std::hypot(x1, y1) / std::hypot(x2, y2)) * 180 / std::numbers::pi);
  }
  return h;
}

// Even-odd rule: a ray from p towards +X flips the answer at each edge it crosses. The corners are
// given without repeating the first, since j starts at the last corner and so closes the polygon.
bool InVeelhoek(const Punten& v, const std::array<double, 2>& p) {
  bool in = false;
  // The first half of the condition holds only when the two ends of the edge lie on different
  // sides of the height of p. Horizontal edges drop out there, which keeps the division in the
  // second half from dividing by zero.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i][1] > p[1]) != (v[j][1] > p[1]) &&
        p[0] < (v[j][0] - v[i][0]) * (p[1] - v[i][1]) / (v[j][1] - v[i][1]) + v[i][0])
      in = !in;
  return in;
}

// Both rand and gaten hold node numbers that count from 1 into punten. They are left open here;
// Schijf closes them.
struct SchijfVorm {
  const char* naam;
  Punten punten;
  std::vector<int> rand;
  std::vector<std::vector<int>> gaten;
};

class SchijfNetVorm : public ::testing::TestWithParam<SchijfVorm> {};

TEST_P(SchijfNetVorm, NetVoldoetAanDeEisen) {
  const SchijfVorm& v = GetParam();
  // The area bound divides by r * r / 10, so these values give divisors of 0.1, 3.6 and 12.1: from
  // a very coarse to a fine mesh.
  for (int r : {1, 6, 11}) {
    Model m = Schijf(v.punten, v.rand, v.gaten, r);
    ASSERT_EQ(MeshSchijf(m, 1), 0) << v.naam << " r " << r;
    const auto& net = m.SchijfNetten[0];
    EXPECT_EQ(net.NumberOfCorners, 6);
    EXPECT_EQ(net.BorderConditions.size(), 1u);  // the edge conditions are not the mesher's
    Punten rand;
    for (int n : v.rand) rand.push_back(v.punten[n - 1]);
    std::vector<Punten> gaten;
    // Starts as the area of the full outline, because the bound on the triangle area is taken from
    // that; the holes come off only afterwards. For the wall of 6 by 3 with r = 6 the bound is 18
    // / 100 / 3.6 = 0.05, while the triangles must add up to 17.
    double verwacht = std::fabs(VeelhoekOppervlakte(rand));
    // The bound as the switch text writes it (four decimals).
    const double Amax = std::stod(SchijfNetSchakelaars(verwacht / 100 / (r * r / 10.0)).substr(1));
    for (const auto& g : v.gaten) {
      gaten.emplace_back();
      for (int n : g) gaten.back().push_back(v.punten[n - 1]);
      verwacht -= std::fabs(VeelhoekOppervlakte(gaten.back()));
    }
    double som = 0, kleinste = 180;
    ASSERT_EQ(net.NumberOfTriangles, static_cast<int>(net.PuntNummersHoekenDriehoeken.size()));
    // Each triangle has six point numbers, counted from 0: three corners, then three mid-side
    // points.
    for (const auto& d : net.PuntNummersHoekenDriehoeken) {
      const auto &a = net.PuntCoordinaten[d[0]], &b = net.PuntCoordinaten[d[1]], &c = net.PuntCoordinaten[d[2]];
      const double A = Opp(a, b, c);
      EXPECT_GT(A, 0) << "corners counter-clockwise";
      EXPECT_LE(A, Amax * (1 + 1e-9));
      som += A;
      kleinste = std::min(kleinste, KleinsteHoek(a, b, c));
      // Mid-side points at the middles of edges 1-2, 2-3, 3-1.
      const std::array<int, 3> p{d[0], d[1], d[2]};
      // Point 3 + k belongs to the edge from corner k to the next one, so the last of them lies
      // between corners 3 and 1.
      for (int k = 0; k < 3; ++k) {
        const auto &u = net.PuntCoordinaten[p[k]], &w = net.PuntCoordinaten[p[(k + 1) % 3]];
        EXPECT_DOUBLE_EQ(net.PuntCoordinaten[d[3 + k]][0], (u[0] + w[0]) / 2);
        EXPECT_DOUBLE_EQ(net.PuntCoordinaten[d[3 + k]][1], (u[1] + w[1]) / 2);
      }
      // The centroid lies strictly inside its triangle, so it can be tested against outline and
      // holes without the doubt that a corner on the boundary would give.
      const std::array<double, 2> z{(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3};
      EXPECT_TRUE(InVeelhoek(rand, z));
      for (const auto& g : gaten) EXPECT_FALSE(InVeelhoek(g, z)) << "no triangle in a hole";
    }
    EXPECT_NEAR(som, verwacht, 1e-9 * verwacht) << "outline less holes";
    // Every input corner is at least 60°, so the angle bound holds everywhere.
    EXPECT_GE(kleinste, kKleinsteHoekGraden - 0.1);
    // The boundary edges cover every input segment exactly.
    std::vector<double> lengte(rand.size() + 4 * gaten.size(), 0.0);
    // A marker is the number of an input segment, counted from 1 with the outline first. The
    // mesher may split a segment into several edges, so their lengths are added per marker and the
    // total is compared with the input.
    for (std::size_t s = 0; s < net.SegmentenLijstPunten.size(); ++s) {
      const int mk = net.SegmentenMarkers[s];
      ASSERT_GE(mk, 1);
      const auto &a = net.PuntCoordinaten[net.SegmentenLijstPunten[s][0]],
                 &b = net.PuntCoordinaten[net.SegmentenLijstPunten[s][1]];
      if (static_cast<std::size_t>(mk) <= lengte.size()) lengte[mk - 1] += std::hypot(b[0] - a[0], b[1] - a[1]);
    }
    for (std::size_t i = 0; i < rand.size(); ++i) {
      const auto &a = rand[i], &b = rand[(i + 1) % rand.size()];
      EXPECT_NEAR(lengte[i], std::hypot(b[0] - a[0], b[1] - a[1]), 1e-9) << "outline segment " << i + 1;
    }
  }
}

// The last argument makes naam part of the test name. GoogleTest wants such names unique and
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Vormen, SchijfNetVorm,
    ::testing::Values(
        SchijfVorm{"RechthoekMetGat", {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {2, 1}, {3, 1}, {3, 2}, {2, 2}}, {1, 2, 3, 4}, {{5, 6, 7, 8}}},
        SchijfVorm{"LVorm", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 5}, {0, 5}}, {1, 2, 3, 4, 5, 6}, {}},
        // Across X = 0, given clockwise: the Part's |x1 + x2| area rule fails here.
        SchijfVorm{"OverXNul", {{-3, 0}, {-3, 2}, {3, 2}, {3, 0}}, {1, 2, 3, 4}, {}}),
    [](const auto& i) { return std::string(i.param.naam); });

TEST(SchijfNet, NietConvexGatWordtUitgespaard) {
  // A U-shaped hole: its centroid lies outside it, inside the wall.
  const Punten p{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {8, 2}, {8, 8}, {6, 8}, {6, 4}, {4, 4}, {4, 8}, {2, 8}};
  // The centroid of this hole is at about (5, 4.71), in the slot between the legs, which is wall.
  // A mesher that marks a hole by its centroid would clear the wrong region.
  Model m = Schijf(p, {1, 2, 3, 4}, {{5, 6, 7, 8, 9, 10, 11, 12}});
  ASSERT_EQ(MeshSchijf(m, 1), 0);
  double som = 0;
  for (const auto& d : m.SchijfNetten[0].PuntNummersHoekenDriehoeken)
    som += Opp(m.SchijfNetten[0].PuntCoordinaten[d[0]], m.SchijfNetten[0].PuntCoordinaten[d[1]],
               m.SchijfNetten[0].PuntCoordinaten[d[2]]);
  // The hole is a square of 6 by 6 less a slot of 2 by 4, so 28, and 72 of the wall remains.
  EXPECT_NEAR(som, 100 - (36 - 8), 1e-9);
}

TEST(SchijfNet, Schakelaars) {
  EXPECT_EQ(SchijfNetSchakelaars(0.4), "a0.4000pq30zo2C");
  // A disc of area 40 with fineness 6: 0.4 / 3.6 = 0.1111.
  EXPECT_EQ(SchijfNetSchakelaars(40.0 / 100 / (36.0 / 10)), "a0.1111pq30zo2C");
  // With four decimals this bound would read 0.0000, so a small value is written with an exponent.
  EXPECT_EQ(SchijfNetSchakelaars(2.5e-6), "a2.5e-06pq30zo2C");  // not a bound of 0
}

// A fineness of 0 would make the divisor of the area bound zero. MeshSchijf puts 6 in its place
// and stores that in the model.
TEST(SchijfNet, FijnheidNulWordtZes) {
  Model m = Schijf({{0, 0}, {6, 0}, {6, 6}, {0, 6}}, {1, 2, 3, 4}, {}, 0);
  ASSERT_EQ(MeshSchijf(m, 1), 0);
  EXPECT_EQ(m.SchijfNetFijnheid[0], 6);
}

// The mirrored disc runs clockwise, so its signed area has the other sign; the result must be 4
// for both.
TEST(SchijfNet, SchijfOppervlakteIsGespiegeldGelijk) {
  const Model m = Schijf({{1, 0}, {3, 0}, {3, 2}, {1, 2}}, {1, 2, 3, 4});
  const Model s = Schijf({{-1, 0}, {-3, 0}, {-3, 2}, {-1, 2}}, {1, 2, 3, 4});
  EXPECT_DOUBLE_EQ(SchijfOppervlakte(m, 1), 4);
  EXPECT_DOUBLE_EQ(SchijfOppervlakte(s, 1), 4);
}

TEST(SchijfNet, SlechteOmtrekWordtGeweigerdEnNetGewist) {
  // Nodes 1 to 4 are the wall, 5 to 8 a square inside it and 9 to 11 a triangle outside it. There
  // are eleven nodes, so 12 is the first number past the table.
  const Punten vier{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {5, 5}, {6, 5}, {6, 6}};
  struct Geval {
    const char* naam;
    std::vector<int> rand;
    std::vector<std::vector<int>> gaten;
    int code;
  };
  // In "vlinder" the edges 1-3 and 2-4 are the diagonals and cross at (2, 2). A hole that lies
  // outside, one that crosses the outline and one that only touches it at a corner give the same
  // code.
  const Geval gevallen[] = {
      {"knoop 0", {1, 2, 0, 4}, {}, kSchijfGeenKnoop},
      {"knoop voorbij de tabel", {1, 2, 3, 12}, {}, kSchijfGeenKnoop},
      {"twee hoeken", {1, 2}, {}, kSchijfTeWeinigHoeken},
      {"hoek dubbel", {1, 2, 3, 2, 4}, {}, kSchijfTeWeinigHoeken},
      {"vlinder", {1, 3, 2, 4}, {}, kSchijfZelfSnijdend},
      {"gat buiten", {1, 2, 3, 4}, {{9, 10, 11}}, kSchijfGatBuiten},
      {"gat door de rand", {1, 2, 3, 4}, {{5, 10, 11}}, kSchijfGatBuiten},
      {"gat op een hoek", {1, 2, 3, 4}, {{3, 6, 7}}, kSchijfGatBuiten},
  };
  for (const auto& g : gevallen) {
    Model m = Schijf(vier, {1, 2, 3, 4});
    // A good mesh comes first, so that the checks below show that a refusal clears an existing
    // mesh and not just that none was made.
    ASSERT_EQ(MeshSchijf(m, 1), 0);
    m.SchijfKnopen[0].PolynoomPunten = g.rand;
    m.SchijfKnopen[0].PolynoomPunten.push_back(g.rand.front());
    m.SchijfKnopen[0].AantalPolynoomPunten = static_cast<int>(g.rand.size() + 1);
    m.SchijfGaten[0].clear();
    for (auto h : g.gaten) {
      h.push_back(h.front());
      m.SchijfGaten[0].push_back({static_cast<int>(h.size()), h});
    }
    m.SchijfNetten[0].NumberOfHoles = static_cast<int>(g.gaten.size());
    EXPECT_EQ(MeshSchijf(m, 1), g.code) << g.naam;
    EXPECT_EQ(m.SchijfNetten[0].NumberOfTriangles, 0) << g.naam;
    EXPECT_TRUE(m.SchijfNetten[0].PuntCoordinaten.empty()) << g.naam;
    EXPECT_EQ(m.SchijfNetten[0].BorderConditions.size(), 1u) << g.naam;
  }
}

TEST(SchijfNet, Melding) {
  // The code is right-aligned over three places, hence the two spaces before the 5.
  EXPECT_EQ(SchijfNetMelding("Triangulation of mesh does not succeed", 5), "Triangulation of mesh does not succeed (  5)");
}

}  // namespace
