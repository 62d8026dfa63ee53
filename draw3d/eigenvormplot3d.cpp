/*
 * Turns the mode data of a vibration or buckling mode into points and axes that the plot can draw.
 * EvGeometrie checks a bar, reads its end nodes and builds its local axes; EigenvormLijn3D then
 * brings the nodal translations and rotations into those axes and lays a curve through them.
 * KnikvormAssen3D works on a line made that way, so it has to run after it and with the same bar,
 * mode and angle unit. AnimatieFrames3D stands apart and supplies only the part of the amplitude
 * for each tick.
 */
#include "draw3d/eigenvormplot3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "dynamics/eigenfrequenties.h"
#include "model/model.h"

int EigenvormVerdelingen3D(int aantalStaven) {
  if (aantalStaven <= 50) return 60;
  if (aantalStaven <= 100) return 40;
  if (aantalStaven <= 150) return 25;
  if (aantalStaven <= 250) return 12;
  return 10;
}

// Steps first and then pulls an overshoot back, which is why an extreme shows twice: from 20 the
// step gives 21, which becomes 20 again with the direction reversed. The tests are on equality, so
// frame has to start between -aantal and aantal.
void AnimatieFrames3D::Volgende() {
  frame += terug ? -1 : 1;
  if (frame == aantal + 1) {
    terug = true;
    frame = aantal;
  } else if (frame == -aantal - 1) {
    terug = false;
    frame = -aantal;
  }
}

namespace {

// The rows of R are the bar's local x, y and z axes in global components. While geldig is false
// the other fields must not be used.
struct EvStaaf {
  bool geldig = false;
  Vector3 I, J;
  double L = 0;
  std::array<std::array<double, 3>, 3> R{};
  double beta = 0;
};

Vector3 EvKnoop(const Model& m, int knoop) {
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  return {r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0};
}

// A bar without a row, or with a row too short to hold the angle, gets 0. The result is in
// radians: with betaInGraden an entry of 90 becomes 1.5708.
double EvBeta(const Model& m, int staaf, bool betaInGraden) {
  double beta = 0;
  if (staaf < static_cast<int>(m.StEig.SE.size()) && m.StEig.SE[static_cast<std::size_t>(staaf)].size() > 6)
    beta = m.StEig.SE[static_cast<std::size_t>(staaf)][6];
  return betaInGraden ? beta * std::numbers::pi / 180 : beta;
}

// The direction-cosine matrix of the line from a to b with section angle beta.
bool EvMatrix(const Vector3& a, const Vector3& b, double beta, std::array<std::array<double, 3>, 3>& R) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (L == 0) return false;
  // A bar counts as vertical when both horizontal differences stay below this part of its length.
  // It then keeps sa = 0 and ca = 1, since dividing by an lxy of 0 would give no direction.
  const double h = L * 1e-5;
  double sa = 0, ca = 1;
  const double lxy = std::sqrt(dx * dx + dy * dy);
  if (std::fabs(dy) >= h || std::fabs(dx) >= h) sa = dy / lxy, ca = dx / lxy;
  // The slope goes in as sine and cosine with the sine negated: for a bar over (3, 0, 4), L is 5
  // and lxy is 3, so the arguments are sa = 0, ca = 1, -0.8 and 0.6.
  R = RichtingscosinusMatrix3D(sa, ca, -dz / L, lxy / L, std::sin(beta), std::cos(beta));
  return true;
}

// The bar between its node centres (eccentric connections play no part in the mode line).
EvStaaf EvGeometrie(const Model& m, int staaf, bool betaInGraden) {
  EvStaaf s;
  if (staaf < 0 || staaf >= m.AantalStaven || staaf >= static_cast<int>(m.StaafKnopen.size())) return s;
  const auto& sk = m.StaafKnopen[static_cast<std::size_t>(staaf)];
  // The smaller of the count and the table size is the limit, so a node number that passes the
  // next test can be looked up without a further check.
  const int n = std::min(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  if (sk[0] < 1 || sk[0] > n || sk[1] < 1 || sk[1] > n) return s;
  s.I = EvKnoop(m, sk[0]), s.J = EvKnoop(m, sk[1]);
  s.L = VectorLengte(VectorVerschil(s.J, s.I));
  s.beta = EvBeta(m, staaf, betaInGraden);
  s.geldig = EvMatrix(s.I, s.J, s.beta, s.R);
  return s;
}

// Components 1..3 (from = 1) or 4..6 (from = 4) of node `knoop` in mode `mode`.
Vector3 EvWaarden(const EigenVormen3D& v, int mode, int knoop, int van) {
  // A mode or node outside the table gives a zero vector, so that node stays in its place and the
  // rest of the line is still drawn.
  if (mode < 0 || mode >= static_cast<int>(v.size())) return {};
  const auto& rij = v[static_cast<std::size_t>(mode)];
  if (knoop < 0 || knoop >= static_cast<int>(rij.size())) return {};
  const auto& w = rij[static_cast<std::size_t>(knoop)];
  return {w[static_cast<std::size_t>(van)], w[static_cast<std::size_t>(van + 1)], w[static_cast<std::size_t>(van + 2)]};
}

Vector3 EvLokaal(const std::array<std::array<double, 3>, 3>& R, const Vector3& g) {
  return {R[0][0] * g.x + R[0][1] * g.y + R[0][2] * g.z, R[1][0] * g.x + R[1][1] * g.y + R[1][2] * g.z,
          R[2][0] * g.x + R[2][1] * g.y + R[2][2] * g.z};
}

// The cubic through v0 and vL with end slopes d0 and dL, at distance s.
double EvKubisch(double v0, double vL, double d0, double dL, double L, double s) {
  // L must not be 0. With v0 = 0, vL = 1, both slopes 0 and L = 2, a is -0.25 and b is 0.75, which
  // gives 0.5 at s = 1 and 1 at s = 2.
  const double a = 2 * (v0 - vL) / (L * L * L) + (d0 + dL) / (L * L);
  const double b = (dL - d0) / (2 * L) - 3 * a * L / 2;
  return ((a * s + b) * s + d0) * s + v0;
}

}  // namespace

std::vector<Vector3> EigenvormLijn3D(const Model& m, const EigenVormen3D& vormen, int mode, int staaf, int n,
                                     double schaal, bool betaInGraden) {
  std::vector<Vector3> punten;
  const EvStaaf s = EvGeometrie(m, staaf, betaInGraden);
  if (!s.geldig || n < 1) return punten;
  const auto& sk = m.StaafKnopen[static_cast<std::size_t>(staaf)];
  const double f = DynamicaEenhedenVan(m).lengte;
  const Vector3 X{s.R[0][0], s.R[0][1], s.R[0][2]}, Y{s.R[1][0], s.R[1][1], s.R[1][2]}, Z{s.R[2][0], s.R[2][1], s.R[2][2]};
  const double L = s.L;
  // The points the line runs through: the two nodes and the inner points of a bar the
  // analysis divided, each with its place along the bar.
  std::vector<std::pair<double, int>> door{{0.0, sk[0]}};
  if (const StaafDeling* d = vormen.Deling(staaf))
    for (std::size_t i = 0; i < d->knopen.size() && i < d->plaats.size(); ++i) door.push_back({d->plaats[i], d->knopen[i]});
  door.push_back({1.0, sk[1]});
  const int stukken = static_cast<int>(door.size()) - 1;
  // The divisions are shared equally by the parts and rounded, so the number of points can differ
  // from n + 1: 60 divisions over 7 parts give 9 each, 63 in all and 64 points.
  const int stappen = std::max(1, static_cast<int>(std::lround(static_cast<double>(n) / stukken)));
  punten.reserve(static_cast<std::size_t>(stukken * stappen + 1));
  for (int k = 0; k < stukken; ++k) {
    const auto [a0, knoopA] = door[static_cast<std::size_t>(k)];
    const auto [a1, knoopB] = door[static_cast<std::size_t>(k + 1)];
    const Vector3 tA = EvLokaal(s.R, EvWaarden(vormen, mode, knoopA, 1)), tB = EvLokaal(s.R, EvWaarden(vormen, mode, knoopB, 1));
    const Vector3 rA = EvLokaal(s.R, EvWaarden(vormen, mode, knoopA, 4)), rB = EvLokaal(s.R, EvWaarden(vormen, mode, knoopB, 4));
    const double l = (a1 - a0) * L;
    // Later parts start at 1 because their first point is the last one of the part before;
    // starting at 0 would put it in the line twice.
    for (int i = k == 0 ? 0 : 1; i <= stappen; ++i) {
      // u runs over the part and t over the whole bar: halfway a part from 0.25 to 0.5, u is 0.5
      // and t is 0.375. The cubic needs the distance from the start of the part.
      const double u = static_cast<double>(i) / stappen, t = a0 + u * (a1 - a0), afstand = u * l;
      const double ux = f * ((1 - u) * tA.x + u * tB.x);
      // Local y: slope = rotation about local z; local z: slope = −rotation about local y.
      const double uy = i == 0 ? f * tA.y : i == stappen ? f * tB.y : EvKubisch(f * tA.y, f * tB.y, rA.z, rB.z, l, afstand);
      const double uz = i == 0 ? f * tA.z : i == stappen ? f * tB.z : EvKubisch(f * tA.z, f * tB.z, -rA.y, -rB.y, l, afstand);
      const double a = schaal;
      punten.push_back({s.I.x + t * (s.J.x - s.I.x) + a * (ux * X.x + uy * Y.x + uz * Z.x),
                        s.I.y + t * (s.J.y - s.I.y) + a * (ux * X.y + uy * Y.y + uz * Z.y),
                        s.I.z + t * (s.J.z - s.I.z) + a * (ux * X.z + uy * Y.z + uz * Z.z)});
    }
  }
  return punten;
}

KnikAssen3D KnikvormAssen3D(const Model& m, const EigenVormen3D& vormen, int mode, int staaf,
                            const std::vector<Vector3>& lijn, bool betaInGraden) {
  KnikAssen3D k;
  const int n = static_cast<int>(lijn.size()) - 1;
  const EvStaaf s = EvGeometrie(m, staaf, betaInGraden);
  if (n < 1 || !s.geldig) return k;
  // The middle division lies between points i - 1 and i: 60 divisions give points 29 and 30, and 5
  // give i = 2, so points 1 and 2. The max calls keep a line of one division on points 0 and 1.
  const int i = static_cast<int>(std::nearbyint(n / 2.0));  // halves to even
  const Vector3 P1 = lijn[static_cast<std::size_t>(std::max(0, i - 1))], P2 = lijn[static_cast<std::size_t>(std::max(1, i))];
  const auto& sk = m.StaafKnopen[static_cast<std::size_t>(staaf)];
  const Vector3 rI = EvWaarden(vormen, mode, sk[0], 4), rJ = EvWaarden(vormen, mode, sk[1], 4);
  // The twist about the deformed segment, and about the undeformed bar for the label.
  std::array<std::array<double, 3>, 3> R{};
  if (!EvMatrix(P1, P2, s.beta, R)) return k;
  const double twist = (EvLokaal(R, rI).x + EvLokaal(R, rJ).x) / 2;
  // The matrix is built twice: the first one, with the section angle alone, serves to measure the
  // twist about the segment, and this one adds that twist to the angle.
  if (!EvMatrix(P1, P2, s.beta + twist, R)) return k;
  k.O = {(P1.x + P2.x) / 2, (P1.y + P2.y) / 2, (P1.z + P2.z) / 2};
  for (int r = 0; r < 3; ++r)
    k.assen[static_cast<std::size_t>(r)] = {R[r][0], R[r][1], R[r][2]};
  k.twist = (EvLokaal(s.R, rI).x + EvLokaal(s.R, rJ).x) / 2;
  k.geldig = true;
  return k;
}
