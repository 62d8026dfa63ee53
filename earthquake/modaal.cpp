/*
 * Turns mode shapes, eigenvalues and mass into the combined response to an earthquake, in two
 * stages. BerekenModaleRespons fills the modal values, the correlation matrix and the combined
 * displacements. The caller then adds the member count and the member forces per mode, after which
 * CombineerStaafkrachten can run. Both stages use CombinatieGewichten and CombineerModaal, so
 * displacements and forces are combined with the same weights.
 */
#include "earthquake/modaal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDemping = 0.05;

/// y = M·x with M stored as its upper rows.
std::vector<double> MassaMaal(const std::vector<std::vector<std::pair<int, double>>>& M, const std::vector<double>& x) {
  std::vector<double> y(x.size(), 0.0);
  for (std::size_t i = 0; i < M.size() && i < x.size(); ++i)
    for (const auto& [j, m] : M[i]) {
      const std::size_t k = static_cast<std::size_t>(j);
      if (k >= x.size()) continue;
      y[i] += m * x[k];
      // An entry off the diagonal stands for two, so it also works on the mirrored row; the test
      // keeps the diagonal from counting twice. With rows (2, 1) and (3) and x = (1, 2), y becomes
      // (4, 7).
      if (k != i) y[k] += m * x[i];
    }
  return y;
}

}  // namespace

// `mode` and `knoop` count from 1 but `d` from 0, and none of them is checked against the sizes.
double AardbevingResultaten::UModaal(int mode, int knoop, int d) const {
  const std::size_t j = static_cast<std::size_t>(mode - 1);
  return Factor[j][static_cast<std::size_t>(d)] * Vormen[j][6 * static_cast<std::size_t>(knoop - 1) + static_cast<std::size_t>(d)];
}

std::array<double, 12> AardbevingResultaten::StaafKr(int d, int mode, int staaf) const {
  const std::size_t j = static_cast<std::size_t>(mode - 1);
  // The forces are stored once per mode for the unscaled shape; as they are linear in the shape,
  // the displacement factor of the direction turns them into earthquake forces.
  const double f = Factor[j][static_cast<std::size_t>(d)];
  std::array<double, 12> k{};
  for (std::size_t c = 0; c < 12; ++c) k[c] = f * ModeKrachten[j][12 * static_cast<std::size_t>(staaf - 1) + c];
  return k;
}

std::array<double, 12> AardbevingResultaten::GevalKrachten(int staaf) const {
  std::array<double, 12> k = StaafKrCQC_SRSS[static_cast<std::size_t>(staaf - 1)];
  // The combined values come from a square root and carry no sign, so the signs of the load case
  // are set here. CombineerStaafkrachten must have run before.
  for (std::size_t c = 0; c < 6; ++c) k[c] = -k[c];
  return k;
}

// The three pointers of `in` must be set, as they are followed without a test.
AardbevingResultaten BerekenModaleRespons(const TAardbeving& a, const ModaleInvoer& in) {
  AardbevingResultaten r;
  const std::vector<double>& lambda = *in.EigenWaarden;
  const auto& vormen = *in.Vormen;
  const auto& M = *in.Massa;
  const int nM = static_cast<int>(std::min(lambda.size(), vormen.size()));
  const std::size_t n6 = 6 * static_cast<std::size_t>(in.AantalKnopen);
  r.AantalKnopen = in.AantalKnopen;
  r.AantalModes = nM;
  r.EigenWaarden.assign(lambda.begin(), lambda.begin() + nM);
  r.Vormen.assign(vormen.begin(), vormen.begin() + nM);
  r.Perioden.assign(static_cast<std::size_t>(nM), 0.0);
  r.Gamma.assign(static_cast<std::size_t>(nM), {});
  // Copies the zeros of Gamma into the other tables, so a mode skipped below counts as zero in
  // every sum.
  r.Meff = r.Sa = r.F = r.Factor = r.Gamma;

  // 1. The mass that moves with a unit translation of every node in each direction.
  std::array<std::vector<double>, 3> invloed;
  for (std::size_t d = 0; d < 3; ++d) {
    invloed[d].assign(n6, 0.0);
    // Supported nodes get the unit translation too. Mass that M holds there counts in the total,
    // while the shapes are 0 at those components, so the percentage reached can stay below 100.
    for (std::size_t k = 0; k < static_cast<std::size_t>(in.AantalKnopen); ++k) invloed[d][6 * k + d] = 1.0;
    const std::vector<double> Mr = MassaMaal(M, invloed[d]);
    for (std::size_t i = 0; i < n6; ++i) r.TotaleMassa[d] += Mr[i] * invloed[d][i];
  }

  // 2. Per mode: period, generalized mass, and per direction Γ, Meff, Sa, F and the
  //    displacement factor.
  std::vector<bool> actief(static_cast<std::size_t>(nM), false);
  for (int j = 0; j < nM; ++j) {
    const std::size_t jj = static_cast<std::size_t>(j);
    // λ is 1/ω², so λ = 0.01 gives ω² = 100 and a period of about 0.628 s. A zero or NaN skips the
    // mode, leaving its period at 0.
    const double l = std::fabs(lambda[jj]);
    if (!(l > 0)) continue;
    const double omega2 = 1.0 / l;
    r.Perioden[jj] = 2 * std::numbers::pi * std::sqrt(l);
    std::vector<double> phi = vormen[jj];
    phi.resize(n6, 0.0);
    const std::vector<double> Mp = MassaMaal(M, phi);
    double mster = 0;
    for (std::size_t i = 0; i < n6; ++i) mster += phi[i] * Mp[i];
    if (!(mster > 0)) continue;
    // Set only once both the period and the generalized mass are known to be positive; the
    // correlation step relies on this.
    actief[jj] = true;
    for (std::size_t d = 0; d < 3; ++d) {
      double Ld = 0;
      // As M is symmetric, the product with the shape made for the generalized mass serves all
      // three directions.
      for (std::size_t i = 0; i < n6; ++i) Ld += Mp[i] * invloed[d][i];
      r.Gamma[jj][d] = Ld / mster;
      // Independent of the scale of the shape: doubling it doubles Ld and makes `mster` four times
      // as large. Gamma halves instead, which cancels out when multiplied by the shape.
      r.Meff[jj][d] = Ld * Ld / mster;
      r.Sa[jj][d] = SpectraleVersnelling(a, d == 2, r.Perioden[jj]);
      r.F[jj][d] = r.Sa[jj][d] * r.Meff[jj][d];
      r.Factor[jj][d] = r.Gamma[jj][d] * r.Sa[jj][d] / omega2;
    }
  }

  // 3. The effective masses reached, and the modes needed for 90 % in every direction.
  std::array<double, 3> som{};
  for (int j = 0; j < nM; ++j) {
    for (std::size_t d = 0; d < 3; ++d) som[d] += r.Meff[static_cast<std::size_t>(j)][d];
    // The test on 0 keeps the first count that suffices. With a total of 100 and modes adding 60,
    // 25 and 10, the sums are 60, 85 and 95, so the answer is 3. A direction without mass meets
    // its condition at once.
    bool genoeg = r.NegentigPercent == 0;
    for (std::size_t d = 0; d < 3; ++d) genoeg = genoeg && som[d] >= 0.9 * r.TotaleMassa[d];
    if (genoeg) r.NegentigPercent = j + 1;
  }
  r.SomMeff = som;
  for (std::size_t d = 0; d < 3; ++d) r.Percentage[d] = r.TotaleMassa[d] > 0 ? 100 * som[d] / r.TotaleMassa[d] : 0.0;

  // 4. CQC correlation of the modes with mass.
  const std::vector<double> nulRij(static_cast<std::size_t>(nM), 0.0);
  // Modes without mass keep zero rows and columns, which also keeps a period of 0 out of the
  // division in CQCCorrelatie.
  r.RhoMod.assign(nulRij.size(), nulRij);
  for (int i = 0; i < nM; ++i)
    for (int j = 0; j < nM; ++j)
      if (actief[static_cast<std::size_t>(i)] && actief[static_cast<std::size_t>(j)])
        r.RhoMod[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
            CQCCorrelatie(r.Perioden[static_cast<std::size_t>(i)], r.Perioden[static_cast<std::size_t>(j)], kDemping, kDemping);

  // 5. CQC base forces per direction.
  for (std::size_t d = 0; d < 3; ++d) {
    std::vector<double> f(static_cast<std::size_t>(nM));
    for (int j = 0; j < nM; ++j) f[static_cast<std::size_t>(j)] = r.F[static_cast<std::size_t>(j)][d];
    r.V[d] = KwadratischeVormNorm(nM, f, r.RhoMod);
  }

  // 6. Combined displacements over all six components of every node.
  const std::vector<double> u = CombineerModaal(CombinatieGewichten(r), r.Vormen);
  r.UTotAardbeving.assign(static_cast<std::size_t>(in.AantalKnopen), {});
  for (std::size_t k = 0; k < static_cast<std::size_t>(in.AantalKnopen); ++k)
    for (std::size_t c = 0; c < 6; ++c) r.UTotAardbeving[k][c] = 6 * k + c < u.size() ? u[6 * k + c] : 0.0;
  return r;
}

VierkanteMatrix CombinatieGewichten(const AardbevingResultaten& r) {
  const std::size_t nM = static_cast<std::size_t>(r.AantalModes);
  VierkanteMatrix W(nM, std::vector<double>(nM, 0.0));
  for (std::size_t i = 0; i < nM; ++i)
    for (std::size_t j = 0; j < nM; ++j)
      for (std::size_t d = 0; d < 3; ++d) W[i][j] += r.RhoMod[i][j] * r.Factor[i][d] * r.Factor[j][d];
  return W;
}

std::vector<double> CombineerModaal(const VierkanteMatrix& W, const std::vector<std::vector<double>>& a) {
  const std::size_t nM = std::min(W.size(), a.size());
  // The first vector sets the length for all; the loops read the others through bare pointers and
  // need them just as long.
  const std::size_t K = a.empty() ? 0 : a.front().size();
  std::vector<double> som(K, 0.0);
  // Σ_i a_i·(Σ_j W_ij a_j): the diagonal once, each pair i < j twice (W is symmetric).
  for (std::size_t i = 0; i < nM; ++i) {
    const double* ai = a[i].data();
    const double wii = W[i][i];
    if (wii != 0.0)
      for (std::size_t k = 0; k < K; ++k) som[k] += wii * ai[k] * ai[k];
    for (std::size_t j = i + 1; j < nM; ++j) {
      const double w = W[i][j] + W[j][i];
      if (w == 0.0) continue;
      const double* aj = a[j].data();
      for (std::size_t k = 0; k < K; ++k) som[k] += w * ai[k] * aj[k];
    }
  }
  // Rounding can leave a sum slightly below zero, whose root would be NaN.
  for (double& s : som) s = s > 0 ? std::sqrt(s) : 0.0;
  return som;
}

void CombineerStaafkrachten(AardbevingResultaten& r) {
  // BerekenModaleRespons leaves AantalStaven at 0, so the caller has to set it; otherwise the
  // result lists stay empty.
  const std::size_t S = static_cast<std::size_t>(r.AantalStaven);
  const std::vector<double> c = CombineerModaal(CombinatieGewichten(r), r.ModeKrachten);
  r.StaafKrCQC_SRSS.assign(S, {});
  r.MaxNormaalKracht.assign(S, 0.0);
  for (std::size_t b = 0; b < S; ++b) {
    for (std::size_t k = 0; k < 12; ++k) r.StaafKrCQC_SRSS[b][k] = 12 * b + k < c.size() ? c[12 * b + k] : 0.0;
    double grootste = 0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(r.AantalModes) && j < r.ModeKrachten.size(); ++j)
      for (std::size_t d = 0; d < 3; ++d)
        grootste = std::max(grootste, std::fabs(r.Factor[j][d] * r.ModeKrachten[j][12 * b + 6]));
    r.MaxNormaalKracht[b] = 1000 * grootste;
  }
}
