/*
 * Presents six-node disc triangles to a frame solver as two-node elements with three freedoms per
 * node, so that bars and discs pass through one element interface. The constructor computes one
 * 12×12 stiffness per triangle and lists its node pairs; PaarMatrix later cuts the 6×6 part of one
 * pair out of it and turns it into the node axes. Adding up all pairs gives each triangle's
 * stiffness exactly once. The model must have been coupled first, since the triangles are read
 * from the coupled node table.
 */
#include "solver2d/schijven2d.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/model.h"

bool SchijvenDoenMee(const Model& m) { return m.SchijvenBerekenen && m.AantalSchijven > 0; }

// Returns the first disc that fails, 1-based, or 0. The mesh is tested before the properties, so a
// disc lacking both gives reason 1.
int SchijfNietTeBerekenen(const Model& m, int& reden) {
  for (int d = 1; d <= m.AantalSchijven; ++d) {
    const std::size_t i = static_cast<std::size_t>(d - 1);
    if (i >= m.SchijfNetten.size() || m.SchijfNetten[i].NumberOfTriangles <= 0 ||
        m.SchijfNetten[i].NumberOfCorners != 6 || m.SchijfNetten[i].PuntNummersHoekenDriehoeken.empty()) {
      reden = 1;
      return d;
    }
    const bool ok = i < m.SchijfEigenschappen.size() && m.SchijfEigenschappen[i].Dikte > 0 &&
                    m.SchijfEigenschappen[i].EMod > 0 && m.SchijfEigenschappen[i].Poisson >= 0 &&
                    m.SchijfEigenschappen[i].Poisson < 0.5;
    if (!ok) {
      reden = 2;
      return d;
    }
  }
  reden = 0;
  return 0;
}

SchijfElementen2D::SchijfElementen2D(const Model& m, int frameKnopen, const std::vector<double>& knoopAsHoek)
    : N_(frameKnopen), m_(m), beta_(knoopAsHoek) {
  D_ = static_cast<int>(m.SchijfKnoopCoordinaten.size());
  N0_ = m.AantalSchijfKnopen - D_;
  inSchijf_.assign(static_cast<std::size_t>(N_) + 1, 0);
  // Disc nodes have no turned axes, so the angles are extended with zeros up to the last run node;
  // entry 0 is unused.
  beta_.resize(static_cast<std::size_t>(N_ + D_) + 1, 0.0);
  const int S = std::min<int>(m.AantalSchijven, static_cast<int>(m.SchijfKnopenTotaal.size()));
  for (int d = 0; d < S; ++d) {
    const auto& e = d < static_cast<int>(m.SchijfEigenschappen.size()) ? m.SchijfEigenschappen[d] : TypeSchijfEigenschappen{};
    for (const auto& r : m.SchijfKnopenTotaal[d].KnoopPunten) {
      // Run node numbers: frame nodes keep theirs, disc node j follows all frame nodes.
      std::array<int, 6> t{};
      // The run may count more frame nodes than the coupling did: with N0_ = 10 and N_ = 12, index
      // 9 becomes node 10 and index 10 becomes node 13.
      for (int k = 0; k < 6; ++k) t[k] = r[k] < N0_ ? r[k] + 1 : N_ + 1 + (r[k] - N0_);
      bool dubbel = false;
      for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) dubbel = dubbel || t[a] == t[b];
      if (dubbel) continue;  // two nodes in one place: no area
      Driehoek6Punten p;
      for (int k = 0; k < 6; ++k) p[k] = Punt(t[k]);
      // tri_ and K_ grow together, and only for kept triangles, so one index serves both.
      tri_.push_back(t);
      K_.push_back(StijfheidsmatrixDriehoek6(p, m.SchijvenVlakspanning, e.Dikte, e.EMod, e.Poisson));
      for (int k = 0; k < 6; ++k)
        if (t[k] <= N_) inSchijf_[t[k]] = 1;
    }
  }
  // Pairs: every pair of the six nodes; the diagonal block of node a on pair (a, a + 1),
  // of node 6 on pair (5, 6).
  paar_.reserve(15 * tri_.size());
  for (std::size_t t = 0; t < tri_.size(); ++t)
    for (std::uint8_t a = 0; a < 6; ++a)
      for (std::uint8_t b = a + 1; b < 6; ++b)
        paar_.push_back({static_cast<std::uint32_t>(t), a, b, b == a + 1, a == 4 && b == 5});
}

std::array<double, 2> SchijfElementen2D::Punt(int n) const {
  if (n > N_) return m_.SchijfKnoopCoordinaten[static_cast<std::size_t>(n - N_ - 1)];
  const auto& k = m_.KnoopCoordinaten[static_cast<std::size_t>(n - 1)];
  return {k[0], k[1]};
}

// Counted in node positions, not equations: a triangle on positions 3, 4, 5, 9, 10 and 12 gives 9.
// Without triangles it is 0.
int SchijfElementen2D::HalveBandBreedte(const std::vector<int>& positie) const {
  int b = 0;
  for (const auto& t : tri_) {
    const auto [lo, hi] = std::minmax_element(t.begin(), t.end(), [&](int x, int y) { return positie[x] < positie[y]; });
    b = std::max(b, positie[*hi] - positie[*lo]);
  }
  return b;
}

std::array<int, 2> SchijfElementen2D::PaarKnopen(std::size_t e) const {
  const auto& p = paar_[e];
  return {tri_[p.t][p.a], tri_[p.t][p.b]};
}

void SchijfElementen2D::PaarMatrix(std::size_t e, double* K) const {
  const auto& p = paar_[e];
  const Mat12& k = K_[p.t];
  // Disc nodes have only two translations, so the rotation rows and columns, 2 and 5, stay zero.
  std::fill(K, K + 36, 0.0);
  const int a = 2 * p.a, b = 2 * p.b;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      K[6 * i + 3 + j] = k[a + i][b + j];
      K[6 * (3 + i) + j] = k[b + i][a + j];
      // The diagonal blocks are written for the flagged pair only; on every pair they would be
      // added five times.
      if (p.diagA) K[6 * i + j] = k[a + i][a + j];
      if (p.diagB) K[6 * (3 + i) + 3 + j] = k[b + i][b + j];
    }
  // A roll-supported frame node has turned axes: u_global = R·u_node, K := Rᵀ·K·R.
  const auto n = PaarKnopen(e);
  // Each end is turned separately, so the block between the ends gets both rotations. At 90° the
  // first new column is the old second one and the second is minus the old first.
  for (int einde = 0; einde < 2; ++einde) {
    const double beta = beta_[static_cast<std::size_t>(n[einde])];
    if (beta == 0) continue;
    const double c = std::cos(beta), s = std::sin(beta);
    const int o = 3 * einde;
    for (int r = 0; r < 6; ++r) {  // K·R on the columns of this end
      const double x = K[6 * r + o], y = K[6 * r + o + 1];
      K[6 * r + o] = c * x + s * y;
      K[6 * r + o + 1] = -s * x + c * y;
    }
    for (int col = 0; col < 6; ++col) {  // Rᵀ·K on its rows
      const double x = K[6 * o + col], y = K[6 * (o + 1) + col];
      K[6 * o + col] = c * x + s * y;
      K[6 * (o + 1) + col] = -s * x + c * y;
    }
  }
}

void StavenEnSchijven2D::Matrices(std::size_t e, double* K, double* KE) const {
  // Bars come first: with 8 bars, element 10 is disc pair 2.
  if (e < staven_.Aantal()) return staven_.Matrices(e, K, KE);
  schijven_.PaarMatrix(e - staven_.Aantal(), K);
  // A pair has no offsets or end springs, so its end forces follow from the same matrix.
  if (KE) std::copy(K, K + 36, KE);
}
