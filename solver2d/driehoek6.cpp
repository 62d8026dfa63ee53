/*
 * Builds the stiffness of a six-node triangle and recovers its strains. Both go through one helper
 * that maps area coordinates to the Jacobian and the strain matrix B; the stiffness sums its
 * products with the material matrix over three points. Nothing is kept between calls, so node
 * order and displacement order must agree across them.
 */
#include "solver2d/driehoek6.h"

namespace {

/// Jacobian terms and the strain matrix B (3 × 12) at one point; returns J.
double BMatrix(const Driehoek6Punten& p, double z1, double z2, double z3, double B[3][12]) {
  const double x1 = p[0][0], x2 = p[1][0], x3 = p[2][0], y1 = p[0][1], y2 = p[1][1], y3 = p[2][1];
  // Offsets of the mid-side nodes from the middles of their edges. With straight, evenly divided
  // sides they are zero and J is constant: corners (0,0), (1,0), (0,1) give J = 1·1 − 0·0 = 1.
  const double dx4 = p[3][0] - (x1 + x2) / 2, dx5 = p[4][0] - (x2 + x3) / 2, dx6 = p[5][0] - (x3 + x1) / 2;
  const double dy4 = p[3][1] - (y1 + y2) / 2, dy5 = p[4][1] - (y2 + y3) / 2, dy6 = p[5][1] - (y3 + y1) / 2;
  const double Jx21 = x2 - x1 + 4 * (dx4 * (z1 - z2) + (dx5 - dx6) * z3);
  const double Jx32 = x3 - x2 + 4 * (dx5 * (z2 - z3) + (dx6 - dx4) * z1);
  const double Jx13 = x1 - x3 + 4 * (dx6 * (z3 - z1) + (dx4 - dx5) * z2);
  const double Jy12 = y1 - y2 + 4 * (dy4 * (z2 - z1) + (dy6 - dy5) * z3);
  const double Jy23 = y2 - y3 + 4 * (dy5 * (z3 - z2) + (dy4 - dy6) * z1);
  const double Jy31 = y3 - y1 + 4 * (dy6 * (z1 - z3) + (dy5 - dy4) * z2);
  const double J = Jx21 * Jy31 - Jy12 * Jx13;
  // Without B the return comes before the division by J, so a degenerate triangle can still be
  // measured.
  if (!B) return J;
  // Shape function derivatives still multiplied by J; the loop divides, which needs J ≠ 0.
  const double dNx[6] = {(4 * z1 - 1) * Jy23, (4 * z2 - 1) * Jy31, (4 * z3 - 1) * Jy12,
                         4 * (z2 * Jy23 + z1 * Jy31), 4 * (z3 * Jy31 + z2 * Jy12), 4 * (z1 * Jy12 + z3 * Jy23)};
  const double dNy[6] = {(4 * z1 - 1) * Jx32, (4 * z2 - 1) * Jx13, (4 * z3 - 1) * Jx21,
                         4 * (z2 * Jx32 + z1 * Jx13), 4 * (z3 * Jx13 + z2 * Jx21), 4 * (z1 * Jx21 + z3 * Jx32)};
  for (int i = 0; i < 6; ++i) {
    const double a = dNx[i] / J, b = dNy[i] / J;
    B[0][2 * i] = a, B[0][2 * i + 1] = 0;
    B[1][2 * i] = 0, B[1][2 * i + 1] = b;
    B[2][2 * i] = b, B[2][2 * i + 1] = a;
  }
  return J;
}

constexpr double kPuntenDriehoek6[3][3] = {{0, 0.5, 0.5}, {0.5, 0, 0.5}, {0.5, 0.5, 0}};

}  // namespace

std::array<std::array<double, 3>, 3> MateriaalMatrix(bool vlakspanning, double E, double nu) {
  if (vlakspanning) {
    const double d = E / (1 - nu * nu);
    return {{{d, nu * d, 0}, {nu * d, d, 0}, {0, 0, (1 - nu) * d / 2}}};
  }
  // Needs ν < 0.5, where the denominator reaches zero. The shear term equals E/(2(1 + ν)) in both
  // states: E = 1, ν = 0.25 gives 0.4 either way.
  const double d = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
  const double c = nu * d / (1 - nu);
  return {{{d, c, 0}, {c, d, 0}, {0, 0, (1 - 2 * nu) * d / 2 / (1 - nu)}}};
}

double Jacobiaan6(const Driehoek6Punten& p, double z1, double z2, double z3) {
  return BMatrix(p, z1, z2, z3, nullptr);
}

Mat12 StijfheidsmatrixDriehoek6(const Driehoek6Punten& p, bool vlakspanning, double dikte, double E, double nu) {
  Mat12 K{};
  const auto D = MateriaalMatrix(vlakspanning, E, nu);
  for (const auto& z : kPuntenDriehoek6) {
    double B[3][12];
    const double J = BMatrix(p, z[0], z[1], z[2], B);
    // With J = 1 and thickness 0.3 each point weighs 0.05, together area 0.5 × 0.3.
    const double c = J * dikte / 2 / 3;
    // c·Bᵀ·D (12 × 3), then times B.
    double BD[12][3];
    for (int i = 0; i < 12; ++i)
      for (int k = 0; k < 3; ++k) BD[i][k] = c * (B[0][i] * D[0][k] + B[1][i] * D[1][k] + B[2][i] * D[2][k]);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) K[i][j] += BD[i][0] * B[0][j] + BD[i][1] * B[1][j] + BD[i][2] * B[2][j];
  }
  return K;
}

std::array<double, 3> Rekken6(const Driehoek6Punten& p, const std::array<double, 12>& u, double z1, double z2,
                              double z3) {
  double B[3][12];
  BMatrix(p, z1, z2, z3, B);
  // Must start at zero, since the loop accumulates B·u.
  std::array<double, 3> e{};
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < 12; ++j) e[r] += B[r][j] * u[j];
  return e;
}
