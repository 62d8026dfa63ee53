#include "dynamics/eigenfrequenties.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/bandmatrix.h"
#include "numerics/eigenoplosser.h"
#include "numerics/eigenstelsel.h"
#include "numerics/ijlematrix.h"
#include "numerics/lineairstelsel.h"
#include "numerics/machine.h"
#include "numerics/stelselmatrix.h"

namespace {

/// A 2d × 2d matrix, row-major.
using BlokEigenfrequenties = std::vector<double>;

/// The mass of one bar in its own axes (per end the translations along x, y (, z) and the
/// rotations, as StaafMassaGegevens::T gives them) [mass units with lengths L].
BlokEigenfrequenties LokaleMassa(const StaafMassaGegevens& g, int d, bool geconcentreerd, double schaal) {
  const int n = 2 * d;
  BlokEigenfrequenties m(static_cast<std::size_t>(n * n), 0.0);
  auto M = [&](int i, int j) -> double& { return m[static_cast<std::size_t>(n * i + j)]; };
  auto Sym = [&](int i, int j, double v) { M(i, j) += v; if (i != j) M(j, i) += v; };
  const double L = g.L;
  const double mt = g.rho * L * 0.5 * (g.AI + g.AJ) * schaal;  // the whole bar
  if (!(mt > 0)) return m;
  const int J = d;  // offset of end J
  if (geconcentreerd) {
    // The bar's weight as a linearly varying line load, lumped statically at its ends.
    const double mI = g.rho * L * (2 * g.AI + g.AJ) / 6 * schaal;
    const double mJ = g.rho * L * (g.AI + 2 * g.AJ) / 6 * schaal;
    const int translaties = d == 3 ? 2 : 3;
    for (int c = 0; c < translaties; ++c) M(c, c) = mI, M(J + c, J + c) = mJ;
    return m;
  }
  // Axial: linear shape functions.
  Sym(0, 0, mt / 3), Sym(J, J, mt / 3), Sym(0, J, mt / 6);
  // Bending: cubic (Hermite) shape functions; v with the slope θ = dv/dx.
  const double f = mt / 420;
  auto Buiging = [&](int v, int t, double s) {  // s = +1: θ = dv/dx; −1: θ = −dw/dx
    Sym(v, v, 156 * f), Sym(J + v, J + v, 156 * f), Sym(v, J + v, 54 * f);
    Sym(t, t, 4 * L * L * f), Sym(J + t, J + t, 4 * L * L * f), Sym(t, J + t, -3 * L * L * f);
    Sym(v, t, s * 22 * L * f), Sym(v, J + t, -s * 13 * L * f);
    Sym(t, J + v, s * 13 * L * f), Sym(J + v, J + t, -s * 22 * L * f);
  };
  if (d == 3) {
    Buiging(1, 2, 1);
  } else {
    Buiging(1, 5, 1);   // x-y plane: v, θz
    Buiging(2, 4, -1);  // x-z plane: w, θy = −dw/dx
    // Torsion: the polar moment turns with the twist, linear along the bar.
    const double It = g.rho * g.Ip * L * schaal;
    if (It > 0) Sym(3, 3, It / 3), Sym(J + 3, J + 3, It / 3), Sym(3, J + 3, It / 6);
  }
  return m;
}

/// Tᵀ·m·T for square matrices of order n.
BlokEigenfrequenties Congruent(const BlokEigenfrequenties& m, const std::vector<double>& T, int n) {
  BlokEigenfrequenties mt(static_cast<std::size_t>(n * n), 0.0), r(static_cast<std::size_t>(n * n), 0.0);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const double a = m[static_cast<std::size_t>(n * i + k)];
      if (a == 0.0) continue;
      for (int j = 0; j < n; ++j) mt[static_cast<std::size_t>(n * i + j)] += a * T[static_cast<std::size_t>(n * k + j)];
    }
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < n; ++i) {
      const double t = T[static_cast<std::size_t>(n * k + i)];
      if (t == 0.0) continue;
      for (int j = 0; j < n; ++j) r[static_cast<std::size_t>(n * i + j)] += t * mt[static_cast<std::size_t>(n * k + j)];
    }
  return r;
}

/// The mass of the free equations, sparse: per row the terms on and right of the diagonal
/// (a consistent mass fills only the node pairs of the bars, a small part of the band).
class SymMassa {
 public:
  explicit SymMassa(std::size_t n) : rijen_(n) {}
  std::size_t n() const { return rijen_.size(); }
  /// Adds x at (i, j), i ≤ j.
  void Tel(std::size_t i, std::size_t j, double x) {
    for (auto& [k, v] : rijen_[i])
      if (k == j) {
        v += x;
        return;
      }
    rijen_[i].push_back({j, x});
  }
  double Diagonaal(std::size_t i) const {
    for (const auto& [k, v] : rijen_[i])
      if (k == i) return v;
    return 0.0;
  }
  const std::vector<std::pair<std::size_t, double>>& Rij(std::size_t i) const { return rijen_[i]; }

 private:
  std::vector<std::vector<std::pair<std::size_t, double>>> rijen_;
};

/// The mass as the Lanczos methods multiply by it: the rows of a SymMassa (the upper
/// triangle) packed one after the other, at the equations `plaats` of each free index
/// (all equations on the sparse path, the free index itself on the band), over `n`
/// equations. One pass over packed terms, where the rows of SymMassa lie apart and the
/// sparse path gathered and scattered its vectors around them (a sixth of the ten modes
/// at 55 k equations).
class GepakteMassa {
 public:
  GepakteMassa(const SymMassa& M, const std::vector<std::size_t>* plaats, std::size_t n) : n_(n) {
    begin_.reserve(M.n() + 1);
    begin_.push_back(0);
    rij_.reserve(M.n());
    for (std::size_t i = 0; i < M.n(); ++i) {
      for (const auto& [j, v] : M.Rij(i))
        if (v != 0.0) kolom_.push_back(plaats ? (*plaats)[j] : j), waarde_.push_back(v);
      begin_.push_back(kolom_.size());
      rij_.push_back(plaats ? (*plaats)[i] : i);
    }
  }
  /// y = M·x over the n equations (y is overwritten; 0 at an equation without mass).
  void Product(const double* x, double* y) const {
    std::fill(y, y + n_, 0.0);
    for (std::size_t r = 0; r < rij_.size(); ++r) {
      // Row by row, each term at once into both of its rows.
      const std::size_t i = rij_[r];
      const double xi = x[i];
      for (std::size_t t = begin_[r]; t < begin_[r + 1]; ++t) {
        const std::size_t j = kolom_[t];
        const double v = waarde_[t];
        y[i] += v * x[j];
        if (j != i) y[j] += v * xi;
      }
    }
  }

 private:
  std::size_t n_;
  std::vector<std::size_t> begin_, rij_, kolom_;
  std::vector<double> waarde_;
};

/// The stiffness of the elements times `schaal` (the model's units to those of ω²), for K
/// over all equations on the sparse path; the band path scales as it assembles.
class GeschaaldeStijfheid : public StelselElementen {
 public:
  /// `d` degrees of freedom per node (element matrices of 2d × 2d).
  GeschaaldeStijfheid(const StelselElementen& K, int d, double schaal)
      : K_(K), termen_(4 * static_cast<std::size_t>(d) * static_cast<std::size_t>(d)), schaal_(schaal) {}
  std::size_t Aantal() const override { return K_.Aantal(); }
  bool DoetMee(std::size_t e) const override { return K_.DoetMee(e); }
  std::array<int, 2> Knopen(std::size_t e) const override { return K_.Knopen(e); }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    K_.Matrices(e, K, KE);
    for (std::size_t i = 0; i < termen_; ++i) K[i] *= schaal_;
    if (KE)
      for (std::size_t i = 0; i < termen_; ++i) KE[i] *= schaal_;
  }

 private:
  const StelselElementen& K_;
  std::size_t termen_;
  double schaal_;
};

/// M over the free equations: the bars, then the node masses.
void BouwMassa(SymMassa& M, const Model& m, const StijfheidsStelsel& s, const VrijeVergelijkingen& v,
               bool geconcentreerd, const DynamicaEenheden& eh) {
  const EigenElementen& el = s.Elementen();
  const int d = s.vrijheden;
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    const std::vector<double> mg = ElementMassa(s, e, geconcentreerd, eh);
    TelOp(M, ElementIndices(s, v, e), mg.data(), 1.0);
  }
  if (!MassasAanwezig(m)) return;
  // The nodes of the model that hold masses: the system's beyond them (the inner points of
  // a division of its analysis model) carry none of their own.
  for (int n = 1; n <= std::min(s.aantalKnopen, m.AantalKnopen); ++n) {
    if (static_cast<std::size_t>(n - 1) >= m.KnoopMassas.size()) break;
    const std::vector<double>& rij = m.KnoopMassas[static_cast<std::size_t>(n - 1)];
    auto waarde = [&](std::size_t k) { return k < rij.size() && rij[k] > 0 ? rij[k] / eh.massaDeler : 0.0; };
    // Plane: (mass, inertia) on X, Y and φ; space: (mass, Jx, Jy, Jz) on X, Y, Z and φX, φY, φZ.
    const int translaties = d == 3 ? 2 : 3;
    for (int c = 0; c < d; ++c) {
      const double x = c < translaties ? waarde(0) : waarde(static_cast<std::size_t>(c - translaties + 1));
      const long f = v.vrij[s.Vergelijking(n, c)];
      if (f >= 0 && x != 0.0) M.Tel(static_cast<std::size_t>(f), static_cast<std::size_t>(f), x);
    }
  }
}

}  // namespace

std::vector<double> ElementMassa(const StijfheidsStelsel& s, std::size_t e, bool geconcentreerd,
                                 const DynamicaEenheden& eh, bool torsieMassa) {
  const double schaal = eh.lengte * eh.lengte * eh.lengte / eh.massaDeler;  // ρ·A·L → mass
  StaafMassaGegevens g = s.Elementen().Massa(e);
  if (!torsieMassa) g.Ip = 0;
  return Congruent(LokaleMassa(g, s.vrijheden, geconcentreerd, schaal), g.T, 2 * s.vrijheden);
}

double EigenResultaten::Omega(int mode) const {
  const double l = EigenWaarden[static_cast<std::size_t>(mode - 1)];
  return l > 0 ? std::sqrt(1.0 / l) : 0.0;
}

void EigenResultaten::SchaalVormen() {
  const std::size_t eigen = static_cast<std::size_t>(vrijheden) * static_cast<std::size_t>(AantalKnopen);
  for (std::vector<double>& x : Vormen) {
    // The first component of largest magnitude; components equal to it up to rounding
    // count as equal (the two end rotations of a symmetric mode), so that the first of
    // them scales whatever the rounding of the analysis.
    auto grootsteVan = [&](std::size_t tot) {
      const std::size_t t = std::min(tot, x.size());
      double grootste = 0;
      for (std::size_t i = 0; i < t; ++i) grootste = std::max(grootste, std::fabs(x[i]));
      for (std::size_t i = 0; i < t; ++i)
        if (grootste > 0 && std::fabs(x[i]) >= grootste * (1 - 1e-9)) return x[i];
      return 0.0;
    };
    double grootste = grootsteVan(eigen);
    if (grootste == 0.0) grootste = grootsteVan(x.size());
    if (grootste != 0.0)
      for (double& a : x) a /= grootste;
  }
}

void EigenResultaten::VulEigenVormen() {
  const std::size_t modes = EigenWaarden.size(), knopen = static_cast<std::size_t>(std::max(RekenKnopen, AantalKnopen));
  const std::size_t d = static_cast<std::size_t>(vrijheden);
  EigenVormen.assign(modes + 1, std::vector<std::array<double, 7>>(knopen + 1));
  for (std::size_t k = 1; k <= modes && k <= Vormen.size(); ++k) {
    if (EigenWaarden[k - 1] == 0) continue;
    const std::vector<double>& x = Vormen[k - 1];
    for (std::size_t n = 1; n <= knopen; ++n)
      for (std::size_t c = 0; c < d; ++c) {
        const std::size_t i = d * (n - 1) + c;
        EigenVormen[k][n][c + 1] = i < x.size() && !(i < Vast.size() && Vast[i]) ? x[i] : 0.0;
      }
  }
}

namespace {

/// The factor of K of a division taken from the factor of K as entered (DelingsFactor),
/// over all equations of the division: L = [Lii 0; Cᵀ Ls] with, per bar, Lii the
/// Cholesky factor of the band of its inner equations (along the bar, from end I) and
/// C = Lii⁻¹·Kie (its inner equations against the equations of its two end nodes), Ls the
/// factor as entered at the equations of the entered nodes. Only the substitutions are
/// made; nothing is assembled into it. Up to four columns go through a bar together.
class DelingsFactorMatrix : public StelselMatrix {
 public:
  /// No equation: an end component that is held (its column of Kie is 0).
  static constexpr std::size_t kGeen = static_cast<std::size_t>(-1);
  struct Staaf {
    std::vector<std::size_t> binnen;  ///< the inner equations, along the bar
    std::vector<std::size_t> einden;  ///< 2d: the equations of end I, then J (kGeen: held)
    std::size_t w = 0;                ///< the band of Lii below its diagonal
    std::vector<double> L;            ///< Lii, row i from i·(w + 1), column j at j + w − i
    /// C at end I (binnen × d, row-major), and at end J, which only the last inner node
    /// reaches (its d rows: Lii is lower triangular), d × d.
    std::vector<double> CI, CJ;
  };

  DelingsFactorMatrix(const StelselMatrix& Ls, std::vector<std::size_t> naar, std::vector<Staaf> staven,
                      std::size_t n, std::size_t d)
      : Ls_(Ls), naar_(std::move(naar)), staven_(std::move(staven)), n_(n), d_(d) {}

  std::size_t n() const override { return n_; }
  void TelElement(const std::size_t*, const double*, std::size_t, std::size_t, std::size_t) override {
    throw std::logic_error("a factor taken over is not assembled");
  }
  void Voorschrijven(std::size_t, double, std::vector<std::vector<double>>&) override {
    throw std::logic_error("a factor taken over is not assembled");
  }
  void VoegVeerToe(std::size_t, double) override { throw std::logic_error("a factor taken over is not assembled"); }
  bool Factoriseer(double, unsigned, const AfbreekVlag*) override { return true; }
  void Substitueer(std::vector<double>& b) const override {
    SubstitueerVoorwaarts(b.data());
    SubstitueerTerug(b.data());
  }
  void SubstitueerVoorwaarts(double* b) const override { Voorwaarts(b, 1, 1); }
  void SubstitueerTerug(double* b) const override { Terug(b, 1, 1); }
  void SubstitueerVoorwaartsBlok(double* b, std::size_t kolommen, unsigned draden) const override {
    Voorwaarts(b, kolommen, draden);
  }
  void SubstitueerTerugBlok(double* b, std::size_t kolommen, unsigned draden) const override {
    Terug(b, kolommen, draden);
  }
  std::size_t KolomDelen(std::size_t kolommen) const override { return Ls_.KolomDelen(kolommen); }
  std::uint64_t FactorBytes() const override {
    std::uint64_t bytes = 8 * naar_.size();
    for (const Staaf& s : staven_)
      bytes += 8 * (s.binnen.size() + s.einden.size() + s.L.size() + s.CI.size() + s.CJ.size());
    return bytes;
  }
  void Nul() override {}

 private:
  /// One bar on K columns of b (n values each): forward, b_i ← Lii⁻¹·b_i and
  /// b_e ← b_e − Cᵀ·b_i; back, b_i ← Lii⁻ᵀ·(b_i − C·b_e).
  template <std::size_t K>
  void Staaf1(const Staaf& s, double* b, bool voorwaarts, double* Y) const {
    const std::size_t m = s.binnen.size(), w = s.w, D = d_;
    const double* L = s.L.data();
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t c = 0; c < K; ++c) Y[i * K + c] = b[c * n_ + s.binnen[i]];
    const std::size_t laatste = m - D;  // the first row of the last inner node
    if (voorwaarts) {
      for (std::size_t i = 0; i < m; ++i) {
        double t[K];
        for (std::size_t c = 0; c < K; ++c) t[c] = Y[i * K + c];
        const double* Li = L + i * (w + 1) + w - i;
        for (std::size_t j = i > w ? i - w : 0; j < i; ++j)
          for (std::size_t c = 0; c < K; ++c) t[c] -= Li[j] * Y[j * K + c];
        const double p = 1.0 / Li[i];
        for (std::size_t c = 0; c < K; ++c) Y[i * K + c] = t[c] * p;
      }
      for (std::size_t j = 0; j < 2 * D; ++j) {
        const std::size_t q = s.einden[j];
        if (q == kGeen) continue;
        double t[K] = {};
        if (j < D) {
          for (std::size_t i = 0; i < m; ++i)
            for (std::size_t c = 0; c < K; ++c) t[c] += s.CI[i * D + j] * Y[i * K + c];
        } else {
          for (std::size_t r = 0; r < D; ++r)
            for (std::size_t c = 0; c < K; ++c) t[c] += s.CJ[r * D + j - D] * Y[(laatste + r) * K + c];
        }
        for (std::size_t c = 0; c < K; ++c) b[c * n_ + q] -= t[c];
      }
    } else {
      double xe[12 * K] = {};
      for (std::size_t j = 0; j < 2 * D; ++j)
        if (s.einden[j] != kGeen)
          for (std::size_t c = 0; c < K; ++c) xe[j * K + c] = b[c * n_ + s.einden[j]];
      for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < D; ++j)
          for (std::size_t c = 0; c < K; ++c) Y[i * K + c] -= s.CI[i * D + j] * xe[j * K + c];
      for (std::size_t r = 0; r < D; ++r)
        for (std::size_t j = 0; j < D; ++j)
          for (std::size_t c = 0; c < K; ++c) Y[(laatste + r) * K + c] -= s.CJ[r * D + j] * xe[(D + j) * K + c];
      for (std::size_t i = m; i-- > 0;) {
        double t[K];
        for (std::size_t c = 0; c < K; ++c) t[c] = Y[i * K + c];
        for (std::size_t k = i + 1; k < m && k <= i + w; ++k) {
          const double l = L[k * (w + 1) + i + w - k];
          for (std::size_t c = 0; c < K; ++c) t[c] -= l * Y[k * K + c];
        }
        const double p = 1.0 / L[i * (w + 1) + w];
        for (std::size_t c = 0; c < K; ++c) Y[i * K + c] = t[c] * p;
      }
    }
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t c = 0; c < K; ++c) b[c * n_ + s.binnen[i]] = Y[i * K + c];
  }
  /// Every bar on the columns of b, four at a time.
  void Staven(double* b, std::size_t kolommen, bool voorwaarts) const {
    std::size_t langste = 0;
    for (const Staaf& s : staven_) langste = std::max(langste, s.binnen.size());
    std::vector<double> Y(4 * langste);
    for (std::size_t k = 0; k < kolommen; k += 4) {
      double* x = b + k * n_;
      const std::size_t K = std::min<std::size_t>(4, kolommen - k);
      for (const Staaf& s : staven_) {
        switch (K) {
          case 4: Staaf1<4>(s, x, voorwaarts, Y.data()); break;
          case 3: Staaf1<3>(s, x, voorwaarts, Y.data()); break;
          case 2: Staaf1<2>(s, x, voorwaarts, Y.data()); break;
          default: Staaf1<1>(s, x, voorwaarts, Y.data()); break;
        }
      }
    }
  }
  void Voorwaarts(double* b, std::size_t kolommen, unsigned draden) const {
    Staven(b, kolommen, true);
    Ingevoerd(b, kolommen, draden, true);
  }
  void Terug(double* b, std::size_t kolommen, unsigned draden) const {
    Ingevoerd(b, kolommen, draden, false);
    Staven(b, kolommen, false);
  }
  /// The equations of the entered nodes through the factor as entered.
  void Ingevoerd(double* b, std::size_t kolommen, unsigned draden, bool voorwaarts) const {
    const std::size_t nE = naar_.size();
    std::vector<double> z(nE * kolommen);
    for (std::size_t k = 0; k < kolommen; ++k)
      for (std::size_t q = 0; q < nE; ++q) z[k * nE + q] = b[k * n_ + naar_[q]];
    if (voorwaarts)
      Ls_.SubstitueerVoorwaartsBlok(z.data(), kolommen, draden);
    else
      Ls_.SubstitueerTerugBlok(z.data(), kolommen, draden);
    for (std::size_t k = 0; k < kolommen; ++k)
      for (std::size_t q = 0; q < nE; ++q) b[k * n_ + naar_[q]] = z[k * nE + q];
  }

  const StelselMatrix& Ls_;
  std::vector<std::size_t> naar_;  // [equation as entered] the equation of the division
  std::vector<Staaf> staven_;
  std::size_t n_, d_;
};

/// The relative difference up to which a bar's divided elements condensed onto its ends
/// count as its stiffness as entered (against the geometric mean of the two diagonal terms).
constexpr double kCondensatieTolerantie = 1e-9;

/// The factor of K of the division `s` from the factor kept of the frame as entered (`h`),
/// or null where that would not be K's own: a bar whose condensed stiffness differs from
/// what the frame as entered assembled for it (bedding, a taper), an entered node held or
/// sprung otherwise, an inner node held or without stiffness, or a solve with the factor
/// made that does not give back K of the division (`K`, its values over all equations with
/// the supports held, `waarden`). `kSchaal` the units of ω² of both stiffnesses.
std::unique_ptr<StelselMatrix> BouwDelingsFactor(const DelingsFactor& h, const StijfheidsStelsel& s,
                                                 const IjleMatrix& K, const std::vector<double>& waarden,
                                                 double kSchaal) {
  if (!h.ingevoerd || !h.factor || !*h.factor || !h.elementen || !h.punten) return nullptr;
  const StijfheidsStelsel& e = *h.ingevoerd;
  const StelselMatrix& Ls = **h.factor;
  const std::size_t D = static_cast<std::size_t>(s.vrijheden), D2 = 2 * D;
  const int NE = e.aantalKnopen;
  const std::size_t n = K.n();
  if (e.vrijheden != s.vrijheden || NE > s.aantalKnopen || Ls.n() != D * static_cast<std::size_t>(NE) ||
      n != D * static_cast<std::size_t>(s.aantalKnopen) || waarden.size() != K.Patroon().rijen.size())
    return nullptr;
  const EigenElementen &elE = e.Elementen(), &elD = s.Elementen();
  const std::size_t S = h.elementen->size();
  if (S != elE.Aantal() || h.punten->size() < S) return nullptr;
  auto rv = [](const StijfheidsStelsel& t, std::size_t q) {
    return q < t.randvoorwaarden.size() ? t.randvoorwaarden[q] : Randvoorwaarde{};
  };
  // 1. The entered nodes: the same equations held and sprung alike in both.
  std::vector<std::size_t> naar(D * static_cast<std::size_t>(NE));
  std::vector<int> gedekt(n, 0);
  for (int k = 1; k <= NE; ++k)
    for (int c = 0; c < s.vrijheden; ++c) {
      const std::size_t qE = e.Vergelijking(k, c), qD = s.Vergelijking(k, c);
      if (qE >= naar.size() || qD >= n) return nullptr;
      naar[qE] = qD;
      ++gedekt[qD];
      const Randvoorwaarde a = rv(e, qE), b = rv(s, qD);
      if (a.voorgeschreven != b.voorgeschreven || (!a.voorgeschreven && a.veer != b.veer)) return nullptr;
    }
  // 2. Per bar its elements along it, condensed onto its ends.
  std::vector<DelingsFactorMatrix::Staaf> staven;
  std::vector<char> gebruikt(elD.Aantal(), 0);
  std::vector<double> Ke(D2 * D2), KI(D2 * D2), Kie, Kee(D2 * D2);
  for (std::size_t b = 0; b < S; ++b) {
    const std::vector<int>& keten = (*h.elementen)[b];
    const std::vector<int>& binnen = (*h.punten)[b].knopen;
    if (keten.size() != binnen.size() + 1) return nullptr;
    for (int slot : keten)
      if (slot < 1 || static_cast<std::size_t>(slot) > elD.Aantal() || gebruikt[static_cast<std::size_t>(slot - 1)]++)
        return nullptr;
    if (!elE.DoetMee(b)) {
      // A bar without length adds nothing, as entered and divided.
      if (keten.size() != 1 || elD.DoetMee(static_cast<std::size_t>(keten[0] - 1))) return nullptr;
      continue;
    }
    const std::array<int, 2> kE = elE.Knopen(b);
    if (kE[0] == kE[1] || kE[0] < 1 || kE[1] < 1 || kE[0] > NE || kE[1] > NE) return nullptr;
    const std::size_t delen = keten.size(), m = D * (delen - 1);
    // The place along the bar: 0 end I, 1 … delen − 1 the inner nodes, delen end J.
    auto plaats = [&](int knoop) -> std::size_t {
      if (knoop == kE[0]) return 0;
      if (knoop == kE[1]) return delen;
      for (std::size_t j = 0; j < binnen.size(); ++j)
        if (binnen[j] == knoop) return j + 1;
      return static_cast<std::size_t>(-1);
    };
    DelingsFactorMatrix::Staaf st;
    st.w = m > 0 ? std::min(D2 - 1, m - 1) : 0;
    const std::size_t w = st.w;
    st.L.assign(m * (w + 1), 0.0);
    Kie.assign(m * D2, 0.0);
    std::fill(Kee.begin(), Kee.end(), 0.0);
    for (std::size_t t = 0; t < delen; ++t) {
      const std::size_t slot = static_cast<std::size_t>(keten[t] - 1);
      if (!elD.DoetMee(slot)) return nullptr;
      const std::array<int, 2> kn = elD.Knopen(slot);
      const std::size_t p[2] = {plaats(kn[0]), plaats(kn[1])};
      if (!((p[0] == t && p[1] == t + 1) || (p[0] == t + 1 && p[1] == t))) return nullptr;
      elD.Matrices(slot, Ke.data(), nullptr);
      for (std::size_t a = 0; a < D2; ++a)
        for (std::size_t c = 0; c < D2; ++c) {
          const double v = kSchaal * Ke[a * D2 + c];
          if (v == 0.0) continue;
          const std::size_t P = p[a / D], Q = p[c / D];
          const bool pBinnen = P > 0 && P < delen, qBinnen = Q > 0 && Q < delen;
          if (pBinnen && qBinnen) {
            const std::size_t i = D * (P - 1) + a % D, j = D * (Q - 1) + c % D;
            if (j <= i) st.L[i * (w + 1) + j + w - i] += v;
          } else if (pBinnen) {
            Kie[(D * (P - 1) + a % D) * D2 + (Q == 0 ? 0 : D) + c % D] += v;
          } else if (!qBinnen) {
            Kee[((P == 0 ? 0 : D) + a % D) * D2 + (Q == 0 ? 0 : D) + c % D] += v;
          }
        }
    }
    // Lii by the band Cholesky (a pivot within 10⁻¹² of its diagonal term: an inner node
    // without stiffness, which K's own factor reports), then C = Lii⁻¹·Kie.
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = i > w ? i - w : 0; j <= i; ++j) {
        double t = st.L[i * (w + 1) + j + w - i];
        const double diagonaal = t;
        for (std::size_t k = std::max(i > w ? i - w : 0, j > w ? j - w : 0); k < j; ++k)
          t -= st.L[i * (w + 1) + k + w - i] * st.L[j * (w + 1) + k + w - j];
        if (j == i) {
          if (!(t > 1e-12 * diagonaal)) return nullptr;
          st.L[i * (w + 1) + w] = std::sqrt(t);
        } else {
          st.L[i * (w + 1) + j + w - i] = t / st.L[j * (w + 1) + w];
        }
      }
    std::vector<double> C(m * D2, 0.0);
    std::vector<double> kolom(m);
    for (std::size_t c = 0; c < D2 && m > 0; ++c) {
      for (std::size_t i = 0; i < m; ++i) kolom[i] = Kie[i * D2 + c];
      for (std::size_t i = 0; i < m; ++i) {
        double t = kolom[i];
        for (std::size_t j = i > w ? i - w : 0; j < i; ++j) t -= st.L[i * (w + 1) + j + w - i] * kolom[j];
        kolom[i] = t / st.L[i * (w + 1) + w];
      }
      for (std::size_t i = 0; i < m; ++i) C[i * D2 + c] = kolom[i];
    }
    // The condensed stiffness Kee − Cᵀ·C against the bar's matrix as entered.
    elE.Matrices(b, KI.data(), nullptr);
    double grootste = 0;
    for (double& v : KI) v *= kSchaal, grootste = std::max(grootste, std::fabs(v));
    std::vector<double> Sc(Kee);
    for (std::size_t a = 0; a < D2; ++a)
      for (std::size_t c = 0; c < D2; ++c)
        for (std::size_t i = 0; i < m; ++i) Sc[a * D2 + c] -= C[i * D2 + a] * C[i * D2 + c];
    for (std::size_t a = 0; a < D2; ++a)
      for (std::size_t c = 0; c < D2; ++c) {
        const double sa = std::sqrt(std::max(std::fabs(KI[a * D2 + a]), std::fabs(Sc[a * D2 + a])));
        const double sc = std::sqrt(std::max(std::fabs(KI[c * D2 + c]), std::fabs(Sc[c * D2 + c])));
        if (!(std::fabs(Sc[a * D2 + c] - KI[a * D2 + c]) <= kCondensatieTolerantie * sa * sc + 1e-14 * grootste))
          return nullptr;
      }
    if (m == 0) continue;
    // C at end I, and at end J its last d rows (the rows above are 0).
    st.CI.resize(m * D);
    st.CJ.resize(D * D);
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t c = 0; c < D; ++c) {
        st.CI[i * D + c] = C[i * D2 + c];
        if (i >= m - D)
          st.CJ[(i - m + D) * D + c] = C[i * D2 + D + c];
        else if (C[i * D2 + D + c] != 0.0)
          return nullptr;
      }
    // Its equations: the inner ones free and without a spring, a held end without a column.
    for (std::size_t j = 0; j < binnen.size(); ++j)
      for (int c = 0; c < s.vrijheden; ++c) {
        const std::size_t q = s.Vergelijking(binnen[j], c);
        const Randvoorwaarde r = rv(s, q);
        if (q >= n || r.voorgeschreven || r.veer != 0) return nullptr;
        st.binnen.push_back(q);
        ++gedekt[q];
      }
    for (int einde = 0; einde < 2; ++einde)
      for (int c = 0; c < s.vrijheden; ++c) {
        const std::size_t q = s.Vergelijking(kE[static_cast<std::size_t>(einde)], c);
        st.einden.push_back(rv(s, q).voorgeschreven ? DelingsFactorMatrix::kGeen : q);
      }
    staven.push_back(std::move(st));
  }
  // 3. Every element of the division along one bar, every equation once.
  for (char g : gebruikt)
    if (g != 1) return nullptr;
  for (int g : gedekt)
    if (g != 1) return nullptr;
  auto factor = std::make_unique<DelingsFactorMatrix>(Ls, std::move(naar), std::move(staven), n, D);
  // 4. One solve against K of the division: K·x − b within 10⁻⁹ of |K|·|x|.
  std::vector<double> rhs(n), x(n);
  std::uint64_t toestand = 0x9E3779B97F4A7C15ull;
  for (double& v : rhs) {
    toestand = toestand * 6364136223846793005ull + 1442695040888963407ull;
    v = static_cast<double>(toestand >> 11) / 9007199254740992.0 - 0.5;
  }
  x = rhs;
  factor->Substitueer(x);
  std::vector<double> Kx(n, 0.0), KxAbs(n, 0.0);
  const IjlPatroon& p = K.Patroon();
  for (std::size_t j = 0; j < n; ++j)
    for (auto t = p.begin[j]; t < p.begin[j + 1]; ++t) {
      const std::size_t i = static_cast<std::size_t>(p.rijen[static_cast<std::size_t>(t)]);
      const double v = waarden[static_cast<std::size_t>(t)];
      Kx[i] += v * x[j], KxAbs[i] += std::fabs(v * x[j]);
      if (i != j) Kx[j] += v * x[i], KxAbs[j] += std::fabs(v * x[i]);
    }
  double rest = 0, schaal = 0;
  for (std::size_t i = 0; i < n; ++i) rest = std::max(rest, std::fabs(Kx[i] - rhs[i])), schaal = std::max(schaal, KxAbs[i]);
  if (!(rest <= 1e-9 * schaal)) return nullptr;
  return factor;
}

/// Beside the sparse factor of K over `N` equations: the Lanczos basis for `k` modes
/// (2k + 40 vectors), the mass twice (SymMassa and EigenResultaten::Massa: per term its
/// pair of 16 bytes and a half again for the rows' growth, per row two vectors) and once
/// packed for the products (GepakteMassa: 16 bytes a term, 16 a row; the terms
/// of a consistent mass are a d × d block per element and the upper triangle of every
/// node's own block) and K's values (those of the mass's pattern) [bytes]. Measured on 3D
/// frames of 8 k to 106 k equations, the peak above what the process held came to 0.85 to
/// 0.88 of this with the factor's bytes (bench/eigenfrequenties_bench, EigenGeheugen3D;
/// 0.86 to 0.97 before the packed mass, when the vectors were gathered around it instead).
std::uint64_t IjlWerkGeheugen(const StijfheidsStelsel& s, std::size_t k, std::size_t N) {
  const std::uint64_t d = static_cast<std::uint64_t>(s.vrijheden);
  const std::uint64_t termen =
      d * d * s.Elementen().Aantal() + d * (d + 1) / 2 * static_cast<std::uint64_t>(s.aantalKnopen);
  const std::uint64_t massa = 2 * (24 * termen + 48 * N) + 16 * termen + 16 * N;
  return std::uint64_t{8} * (2 * k + 40) * N + massa + 8 * termen;
}

// The Sturm count of K − σ·M, its negative pivots: on the fronts of the sparse factor `Ki`
// over all equations (`waardenK` the values of K, `alle` the place of each free equation; a
// held equation is a unit row, a positive pivot) when there is one and the mass lies in its
// pattern, else on a band built again. None when stopped; InstabielStelsel when σ lies on
// an eigenvalue of a leading part.
std::optional<std::size_t> SturmTelling(double sigma, const IjleMatrix* Ki, const std::vector<double>& waardenK,
                                        const std::vector<std::size_t>& alle, const SymMassa& M,
                                        const StijfheidsStelsel& s, const VrijeVergelijkingen& v, double kSchaal,
                                        const AfbreekVlag* afbreken) {
  const std::size_t n = v.n;
  if (Ki) {
    try {
      std::vector<double> x = waardenK;
      for (std::size_t i = 0; i < n; ++i)
        for (const auto& [j, mij] : M.Rij(i)) {
          const std::ptrdiff_t p = Ki->Plaats(std::min(alle[i], alle[j]), std::max(alle[i], alle[j]));
          if (p < 0) throw std::logic_error("mass outside the stiffness pattern");
          x[static_cast<std::size_t>(p)] -= sigma * mij;
        }
      return Ki->NegatieveSpillen(x, 1e-12, afbreken);
    } catch (const std::logic_error&) {
      // the band counts
    }
  }
  BandMatrix B(n, v.W);
  BouwStijfheid(B, s, v, kSchaal);
  for (std::size_t i = 0; i < n; ++i)
    for (const auto& [j, mij] : M.Rij(i)) B(i, j) -= sigma * mij;
  return SturmAantal(B, afbreken);
}

}  // namespace

std::optional<std::vector<std::size_t>> AantallenOnder(const Model& m, const StijfheidsStelsel& s,
                                                       bool geconcentreerd, const std::vector<double>& omega,
                                                       const RekenMeldingen& meld, GehoudenFactor gehouden) {
  const DynamicaEenheden eh = DynamicaEenhedenVan(m);
  const int d = s.vrijheden;
  try {
    // 1. The free equations, the mass, and the storage of K as the analysis chooses it.
    const VrijeVergelijkingen v = NummerVrij(s);
    const std::size_t n = v.n, W = v.W;
    const double kSchaal = eh.Stijfheid();
    SymMassa M(n);
    BouwMassa(M, m, s, v, geconcentreerd, eh);
    const std::uint64_t band = std::uint64_t{8} * n * W;
    const auto vrij = VrijGeheugen();
    const GeschaaldeStijfheid kElementen(s.Elementen(), d, kSchaal);
    const auto* eigen = dynamic_cast<const IjleMatrix*>(gehouden.factor);
    if (!gehouden.waarden || (eigen && eigen->n() != static_cast<std::size_t>(d) * static_cast<std::size_t>(s.aantalKnopen)))
      eigen = nullptr;
    std::unique_ptr<LineairStelsel> ls;
    if (n > EigenOpdracht{}.dichtTot && !eigen) {
      ls = std::make_unique<LineairStelsel>(d, s.positie, kElementen, meld.afbreken);
      StelselOpties o;
      o.eerst = EerstTeElimineren(s);
      const std::uint64_t naast = IjlWerkGeheugen(s, 0, ls->AantalVergelijkingen());
      if (vrij) o.vrijGeheugen = *vrij > naast ? *vrij - naast : 0;
      const StelselUitkomst keuze = ls->KiesOpslag(BandBreedteAlle(s), o);
      if (!keuze.Klaar() || ls->Opslag() != StelselOpslag::Ijl) ls.reset();
    }
    if (!ls && !eigen && vrij && !PastInGeheugen(2 * band, *vrij)) throw EigenFout(meld.T(563));

    // 2. On the sparse path: K over all equations with the supports held, factorised once
    //    for the analysis of its fronts; a held equation is a unit row (a positive pivot).
    std::unique_ptr<StelselMatrix> factor;
    std::vector<double> waardenK;
    std::vector<std::size_t> alle;
    if (ls) {
      if (!ls->Assembleer().Klaar()) return std::nullopt;
      std::vector<Randvoorwaarde> rv = s.randvoorwaarden;
      for (Randvoorwaarde& r : rv) r.veer *= kSchaal;
      ls->Ondersteun(std::move(rv), {});
      waardenK = static_cast<const IjleMatrix&>(*ls->Matrix()).Waarden();
      const StelselUitkomst f = ls->Factoriseer();
      if (f.soort == StelselUitkomst::Soort::Afgebroken) return std::nullopt;
      if (!f.Klaar()) throw EigenFout(meld.T(4343));
      factor = ls->NeemMatrix();
      ls.reset();
      static_cast<IjleMatrix&>(*factor).GeefFactorVrij();
    }
    if (factor || eigen)
      for (std::size_t q = 0; q < v.vrij.size(); ++q)
        if (v.vrij[q] >= 0) alle.push_back(q);

    // 3. Per ω the negative pivots of K − ω²·M; a shift on an eigenvalue of a leading part
    //    moves up a little.
    std::vector<std::size_t> aantallen;
    for (const double w : omega) {
      double sigma = w * w;
      std::optional<std::size_t> telling;
      for (int poging = 0; poging < 4 && !telling; ++poging) {
        if (poging > 0) sigma *= 1 + 1e-9 * std::pow(100.0, poging);
        try {
          const IjleMatrix* Ki = factor ? static_cast<const IjleMatrix*>(factor.get()) : eigen;
          telling = SturmTelling(sigma, Ki, eigen ? *gehouden.waarden : waardenK, alle, M, s, v, kSchaal, meld.afbreken);
          if (!telling) return std::nullopt;
        } catch (const InstabielStelsel&) {
          // σ lies on an eigenvalue of a leading part: a little higher.
        }
      }
      if (!telling) throw EigenFout("The eigen solution did not converge; the calculation could not be performed.");
      aantallen.push_back(*telling);
    }
    return aantallen;
  } catch (const EigenAfgebroken&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    throw EigenFout(meld.T(563));
  }
}

std::unique_ptr<Model> StijfheidsModelEigenfrequenties(const Model& m) {
  if (!m.SpanningsControleEC5) return nullptr;
  auto gemiddeld = std::make_unique<Model>(m);
  gemiddeld->SpanningsControleEC5 = false;
  return gemiddeld;
}

DynamicaEenheden DynamicaEenhedenVan(const Model& m) {
  DynamicaEenheden eh;
  if (m.Eenheden[0] == 0) {  // imperial: pounds, inches; weights become masses
    eh.kracht = 1;
    eh.lengte = m.Eenheden[1] == 2 ? 12.0 : 1.0;
    eh.massaDeler = kZwaartekrachtInch;
    return eh;
  }
  switch (m.Eenheden[1]) {
    case 2: eh.kracht = 1000, eh.lengte = 0.001; break;
    case 3: eh.kracht = 1, eh.lengte = 1; break;
    case 4: eh.kracht = 1, eh.lengte = 0.001; break;
    default: eh.kracht = 1000, eh.lengte = 1; break;
  }
  return eh;
}

int NEMaxfreq(const Model& m, bool geconcentreerd) {
  const int n = m.AantalKnopen;
  auto vast = [&](int k, int c) { return IsVoorgeschreven(Oplegging(m, k, c)); };
  int aantal = 0;
  if (m.ProgrammaModus == "Kalvo2D") {
    for (int k = 1; k <= n; ++k) {
      if (geconcentreerd) {
        aantal += (vast(k, 0) ? 0 : 1) + (vast(k, 1) ? 0 : 1);
      } else {
        for (int c = 0; c < 3; ++c) aantal += vast(k, c) ? 0 : 1;
      }
    }
    return aantal;
  }
  for (int k = 1; k <= n; ++k)
    for (int c = 0; c < (geconcentreerd ? 3 : 6); ++c) aantal += vast(k, c) ? 0 : 1;
  return aantal;
}

void VormNaarKnoopAssen(std::vector<double>& x, const StijfheidsStelsel& s) {
  const std::size_t d = static_cast<std::size_t>(s.vrijheden);
  for (std::size_t k = 1; k < s.knoopAsHoek.size(); ++k) {
    const double a = s.knoopAsHoek[k];
    if (a == 0.0 || d * k > x.size()) continue;
    const double X = x[d * (k - 1)], Y = x[d * (k - 1) + 1], c = std::cos(a), si = std::sin(a);
    x[d * (k - 1)] = c * X + si * Y;
    x[d * (k - 1) + 1] = -si * X + c * Y;
  }
}

namespace {

/// One analysis of BerekenEigenfrequenties in its steps, each keeping for the next what it
/// made: the free equations, the storage of K and its factor, the mass, the pairs found and
/// the Sturm check. The results go into `uit`.
class FrequentieStappen {
 public:
  FrequentieStappen(const Model& m, const StijfheidsStelsel& s, const EigenOpdracht& opdracht,
                    const RekenMeldingen& meld, EigenResultaten& uit)
      : m_(m), s_(s), o_(opdracht), meld_(meld), uit_(uit), eh_(DynamicaEenhedenVan(m)), d_(s.vrijheden),
        nAlle_(static_cast<std::size_t>(d_) * static_cast<std::size_t>(s.aantalKnopen)), kSchaal_(eh_.Stijfheid()),
        kElementen_(s.Elementen(), d_, kSchaal_) {}

  /// 1–2. The free equations and their band, and the memory: the factor of K and K − σ·M
  /// (bands), the mass (sparse, at most a band), and the work of the solver (dense: about
  /// 3·n² values; Lanczos: about 3·(2k + 20)·n). Lanczos works on the sparse factor of K
  /// over all equations when that is the cheaper one of the two that fit in what the rest
  /// leaves (as in a static run). On that path no band is made: beside the factor there are
  /// the Lanczos work, the mass twice (the free equations' and the result's copy) and K's
  /// values (kept for a second factorisation); the Sturm count runs on the fronts of the
  /// factor's own analysis after its numbers are given back (GeefFactorVrij).
  void KiesOpslag() {
    meld_.Regel(meld_.T(545));
    v_ = NummerVrij(s_);
    const std::size_t n = v_.n, W = v_.W;
    k0_ = std::min<std::size_t>(static_cast<std::size_t>(std::max(o_.aantal, 0)), n);
    dicht_ = n <= o_.dichtTot || 2 * k0_ + 20 >= n;
    const std::uint64_t band = std::uint64_t{8} * n * W;  // U, K − σ·M, and the mass at most
    const std::uint64_t werk = dicht_ ? std::uint64_t{24} * n * n : std::uint64_t{24} * (2 * k0_ + 40) * n;
    // The factor kept of the frame as entered is taken over or let go before K is
    // factorised: its memory counts as free.
    bewaard_ = o_.deling && o_.deling->factor && *o_.deling->factor ? o_.deling->factor : nullptr;
    auto vrij = VrijGeheugen();
    if (const auto* kept = bewaard_ ? dynamic_cast<const IjleMatrix*>(bewaard_->get()) : nullptr; vrij && kept)
      *vrij += 8 * kept->FactorTermen();
    if (!dicht_ && o_.opslag != StelselOpslag::Band) {
      ls_ = std::make_unique<LineairStelsel>(d_, s_.positie, kElementen_, meld_.afbreken);
      const std::uint64_t naast = IjlWerkGeheugen(s_, k0_, ls_->AantalVergelijkingen());
      StelselOpties so;
      so.opslag = o_.opslag;
      so.eerst = EerstTeElimineren(s_);
      if (vrij) so.vrijGeheugen = *vrij > naast ? *vrij - naast : 0;
      const StelselUitkomst keuze = ls_->KiesOpslag(BandBreedteAlle(s_), so);
      if (keuze.soort == StelselUitkomst::Soort::TeGroot && o_.opslag) throw EigenFout(meld_.T(563));
      if (!keuze.Klaar() || ls_->Opslag() != StelselOpslag::Ijl) ls_.reset();
      if (ls_) uit_.geschatGeheugen = naast + ls_->FactorBytes();
    }
    ijl_ = ls_ != nullptr;
    if (!ijl_) uit_.geschatGeheugen = 3 * band + werk;
    if (!ijl_ && vrij && !PastInGeheugen(3 * band + werk, *vrij)) throw EigenFout(meld_.T(563));
  }

  /// 3. Stiffness and mass: K on the band of the free equations, or sparse over all
  /// equations with the supports held (a settlement only moves load terms, and there are
  /// none; the springs in the units of ω²); M of the free equations, and its copy in the
  /// index of the modes for the earthquake response. False at the stop request.
  bool BouwMatrices() {
    const std::size_t n = v_.n;
    if (ijl_) {
      if (!ls_->Assembleer().Klaar()) return false;
      std::vector<Randvoorwaarde> rv = s_.randvoorwaarden;
      for (Randvoorwaarde& r : rv) r.veer *= kSchaal_;
      ls_->Ondersteun(std::move(rv), {});
      waardenK_ = static_cast<const IjleMatrix&>(*ls_->Matrix()).Waarden();
    }
    // A division of the frame whose factor was kept: that factor with its bars' inner
    // nodes, where it is exact; else it is let go.
    if (bewaard_ && ijl_ && o_.deling->punten) {
      // Only where K's own factor costs more than the substitutions through the bars add.
      const IjleMatrix& Kd = static_cast<const IjleMatrix&>(*ls_->Matrix());
      double extra = 0;
      for (const StaafDeling& p : *o_.deling->punten)
        if (!p.knopen.empty()) extra += static_cast<double>(d_ * p.knopen.size()) * (3 * d_) + d_ * d_;
      if (Kd.FactorFlops() > o_.overnameVanaf * extra)
        overgenomen_ = BouwDelingsFactor(*o_.deling, s_, Kd, waardenK_, kSchaal_);
    }
    if (bewaard_ && !overgenomen_) bewaard_->reset();
    if (!ijl_) {
      U_ = BandMatrix(n, v_.W);
      BouwStijfheid(U_, s_, v_, kSchaal_);
    }
    M_ = SymMassa(n);
    BouwMassa(M_, m_, s_, v_, o_.geconcentreerd, eh_);
    if (meld_.Afgebroken()) return false;

    // The mass for the earthquake response, in the index of the modes.
    std::vector<long> systeem(n);  // free index → component index
    for (int k = 1; k <= s_.aantalKnopen; ++k)
      for (int c = 0; c < d_; ++c) {
        const long f = v_.vrij[s_.Vergelijking(k, c)];
        if (f >= 0) systeem[static_cast<std::size_t>(f)] = static_cast<long>(d_) * (k - 1) + c;
      }
    uit_.Massa.assign(nAlle_, {});
    double mMax = 0;
    metMassa_ = 0;
    for (std::size_t i = 0; i < n; ++i) mMax = std::max(mMax, std::fabs(M_.Diagonaal(i)));
    for (std::size_t i = 0; i < n; ++i) {
      metMassa_ += M_.Diagonaal(i) > 1e-14 * mMax ? 1 : 0;
      for (const auto& [j, x] : M_.Rij(i))
        if (x != 0.0) {
          long a = systeem[i], b = systeem[j];
          if (a > b) std::swap(a, b);
          uit_.Massa[static_cast<std::size_t>(a)].push_back({static_cast<int>(b), x});
        }
    }
    return true;
  }

  /// 4. K = UᵀU: a mechanism or a free node without stiffness fails here (text 4343). False
  /// at the stop request.
  bool Factoriseer() {
    meld_.Regel(meld_.T(4346));
    if (overgenomen_) {
      // K is not factorised: its analysis stays for the Sturm count.
      factor_ = ls_->NeemMatrix();
      ls_.reset();
      static_cast<IjleMatrix&>(*factor_).NeemWaarden();
      uit_.factorOvergenomen = true;
    } else if (ijl_) {
      const StelselUitkomst f = ls_->Factoriseer();
      if (f.soort == StelselUitkomst::Soort::Afgebroken) return false;
      if (!f.Klaar()) {
        meld_.Piep(Geluid::Fout);
        throw EigenFout(meld_.T(4343));
      }
      factor_ = ls_->NeemMatrix();
      ls_.reset();
    } else {
      try {
        if (!U_.Factoriseer(1e-12, 0, meld_.afbreken)) return false;
      } catch (const InstabielStelsel&) {
        meld_.Piep(Geluid::Fout);
        throw EigenFout(meld_.T(4343));
      }
    }
    Kijl_ = ijl_ ? static_cast<IjleMatrix*>(factor_.get()) : nullptr;
    // On the sparse factor the solver works over all equations: the equation of every free
    // index; a held equation has no mass.
    if (ijl_) {
      alle_.reserve(v_.n);
      for (std::size_t q = 0; q < v_.vrij.size(); ++q)
        if (v_.vrij[q] >= 0) alle_.push_back(q);
    }
    return true;
  }

  /// 5. The largest μ of M·x = μ·K·x (μ = 1/ω²), checked by the Sturm count of K − σ·M just
  /// above the highest ω² found: every eigenvalue below must have been found; when some
  /// were missed (Lanczos), more are computed. False at the stop request.
  bool Zoek() {
    const StelselMatrix& K = Factor();
    const std::size_t n = v_.n;
    EigenMeldingen em;
    em.stap = [this](const char* t) { meld_.Regel(t); };
    em.iteratie = [this](long i) { meld_.Regel(meld_.T(4347) + std::to_string(i)); };
    em.afbreken = meld_.afbreken;
    const GepakteMassa gepakt(M_, ijl_ ? &alle_ : nullptr, K.n());
    const MassaProduct product = [&gepakt](const double* x, double* y) { gepakt.Product(x, y); };
    gevraagd_ = std::min(k0_, metMassa_);
    // With a margin the search takes half as many modes more at once (or a few more than
    // the caller expects below the check): those of the margin are looked for, and a
    // second search (a factorisation, a Lanczos run and a count again) costs far more than
    // they do (18 k equations, ten modes: 18 pairs took 0.49 s of Lanczos against 0.42 s
    // for 12, where 13 lay within the margin).
    metMarge_ = o_.marge > 0 && gevraagd_ == k0_;
    std::size_t zoek = metMarge_ ? std::min(metMassa_, std::max(gevraagd_ + std::max<std::size_t>(2, gevraagd_ / 2),
                                                                 o_.verwacht + 3))
                                 : gevraagd_;
    // On the sparse path the factor's numbers are given back before the count (its fronts
    // then take memory the process already has) and computed again should a larger search
    // need them.
    bool factorVrij = false;
    // With a margin, the pairs sought beyond those that can lie below the check shift need
    // not converge (a few more are sought so that the count seldom asks for a second
    // search; the innermost pairs of a Lanczos search converge last); all pairs converge
    // once one that did not lies below the shift after all.
    LanczosDoel doel;
    if (metMarge_) doel = {gevraagd_, 1.0 / ((1 + o_.marge) * (1 + o_.marge) * 1.01)};
    auto onzeker = [this](double sigma) {
      for (std::size_t p = paren_.geconvergeerd; p < paren_.mu.size(); ++p)
        if (paren_.mu[p] > 0 && 1.0 / paren_.mu[p] < sigma) return true;
      return false;
    };
    const std::vector<std::vector<double>> start = StartVormen(K);
    for (int poging = 0;; ++poging) {
      if (zoek == 0) break;
      if (factorVrij) {
        Kijl_->ZetWaarden(waardenK_);
        if (!Kijl_->Factoriseer(1e-12, 0, meld_.afbreken)) return false;
        factorVrij = false;
      }
      if (dicht_ || 2 * zoek + 20 >= n) {
        paren_ = DichteEigenParen(K, product, n, em);
      } else {
        const std::size_t ncv = std::min(n, std::max(2 * zoek + 1, zoek + 20));
        paren_ = LanczosEigenParen(K, product, zoek, ncv, em, doel, start);
      }
      const double muMax = paren_.mu.empty() ? 0.0 : paren_.mu.front();
      for (double& mu : paren_.mu)
        if (!(mu > 1e-12 * muMax)) mu = 0;
      // The check shift: just above the highest ω² of the modes asked that have mass.
      std::size_t metWaarde = 0;
      for (std::size_t j = 0; j < std::min(gevraagd_, paren_.mu.size()); ++j) metWaarde += paren_.mu[j] > 0 ? 1 : 0;
      if (metWaarde == 0) break;
      double sigma = 1.0 / paren_.mu[metWaarde - 1] * (metMarge_ ? (1 + o_.marge) * (1 + o_.marge) : 1.0);
      sigma = std::max(sigma, o_.controleVanaf);
      if (!o_.sturmControle) {
        // Unchecked: the modes found below the shift of the first check.
        sigma *= 1 + 1e-7;
        if (onzeker(sigma) && poging < 4) {
          doel = {};
          continue;
        }
        uit_.sturmAantal = Onder(sigma);
        uit_.gecontroleerd = false;
        controle_ = sigma;
        break;
      }
      if (Kijl_ && !overgenomen_) {
        Kijl_->GeefFactorVrij();
        factorVrij = true;
      }
      const std::optional<std::size_t> sturm = Telling(sigma);
      if (!sturm) return false;
      if (onzeker(sigma) && poging < 4) {
        doel = {};
        continue;
      }
      const std::size_t onder = Onder(sigma);
      uit_.sturmAantal = *sturm;
      controle_ = sigma;
      if (*sturm == onder) break;
      if (*sturm < onder || dicht_ || poging >= 4 || zoek >= metMassa_) throw EigenNietConvergent();
      zoek = std::min(metMassa_, *sturm + 5);  // missed modes: a larger search
    }
    uit_.controleOmega = std::sqrt(controle_);
    if (o_.bewaarFactor && ijl_ && !overgenomen_ && !factorVrij) {
      *o_.bewaarFactor = std::move(factor_);
      if (o_.bewaarWaarden) *o_.bewaarWaarden = std::move(waardenK_);
    }
    uit_.dicht = dicht_;
    uit_.ijl = ijl_;
    uit_.iteraties = paren_.iteraties;
    return true;
  }

  /// 6–7. The modes from the lowest frequency up (the largest μ first; a mode without mass
  /// last), over every component in global axes, divided by the first component of
  /// largest magnitude; those of the margin after those asked, every further one below the
  /// check shift.
  void Vormen() {
    meld_.Regel(meld_.T(4344));
    std::vector<std::size_t> volgorde(paren_.mu.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](std::size_t a, std::size_t b) { return paren_.mu[a] > paren_.mu[b]; });
    meld_.Regel(meld_.T(4345));
    uit_.Vast.assign(nAlle_, false);
    for (int k = 1; k <= s_.aantalKnopen; ++k)
      for (int c = 0; c < d_; ++c) {
        const bool gedraaid = !s_.knoopAsHoek.empty() && s_.knoopAsHoek[static_cast<std::size_t>(k)] != 0.0 && c < 2;
        uit_.Vast[static_cast<std::size_t>(d_ * (k - 1) + c)] = v_.vrij[s_.Vergelijking(k, c)] < 0 && !gedraaid;
      }
    std::size_t binnen = gevraagd_;
    while (metMarge_ && binnen < volgorde.size() && paren_.mu[volgorde[binnen]] > 0 &&
           1.0 / paren_.mu[volgorde[binnen]] < controle_)
      ++binnen;
    const int aantal = std::max(o_.aantal, 0) + static_cast<int>(binnen - gevraagd_);
    uit_.EigenWaarden.assign(static_cast<std::size_t>(aantal), 0.0);
    uit_.Vormen.assign(static_cast<std::size_t>(aantal), std::vector<double>(nAlle_, 0.0));
    for (std::size_t j = 0; j < std::min<std::size_t>(binnen, volgorde.size()); ++j) {
      const std::size_t p = volgorde[j];
      if (!(paren_.mu[p] > 0)) continue;
      uit_.EigenWaarden[j] = paren_.mu[p];  // K is in the units of ω² already
      std::vector<double>& x = uit_.Vormen[j];
      for (int k = 1; k <= s_.aantalKnopen; ++k) {
        double w[6] = {};
        for (int c = 0; c < d_; ++c) {
          const std::size_t q = s_.Vergelijking(k, c);
          const long f = v_.vrij[q];
          if (f >= 0) w[c] = paren_.x[p][ijl_ ? q : static_cast<std::size_t>(f)];
        }
        if (!s_.knoopAsHoek.empty() && s_.knoopAsHoek[static_cast<std::size_t>(k)] != 0.0) {
          const double a = s_.knoopAsHoek[static_cast<std::size_t>(k)], ca = std::cos(a), sa = std::sin(a);
          const double X = ca * w[0] - sa * w[1], Y = sa * w[0] + ca * w[1];
          w[0] = X, w[1] = Y;
        }
        for (int c = 0; c < d_; ++c) x[static_cast<std::size_t>(d_ * (k - 1) + c)] = w[c];
      }
    }
    uit_.SchaalVormen();
  }

 private:
  const StelselMatrix& Factor() const {
    return overgenomen_ ? *overgenomen_ : ijl_ ? *factor_ : static_cast<const StelselMatrix&>(U_);
  }

  /// The shapes given (EigenOpdracht::begin), in the nodes' axes over the equations of the
  /// solver `K`.
  std::vector<std::vector<double>> StartVormen(const StelselMatrix& K) const {
    std::vector<std::vector<double>> start;
    if (!o_.begin || dicht_) return start;
    const std::size_t nv = static_cast<std::size_t>(d_) * static_cast<std::size_t>(std::max(s_.aantalKnopen, 0));
    for (std::vector<double> vorm : *o_.begin) {
      if (vorm.size() != nv) continue;
      VormNaarKnoopAssen(vorm, s_);
      std::vector<double>& x = start.emplace_back(K.n(), 0.0);
      for (int k = 1; k <= s_.aantalKnopen; ++k)
        for (int c = 0; c < d_; ++c) {
          const std::size_t q = s_.Vergelijking(k, c);
          const long f = v_.vrij[q];
          const std::size_t i = ijl_ ? q : static_cast<std::size_t>(f);
          if (f >= 0 && i < x.size()) x[i] = vorm[static_cast<std::size_t>(d_ * (k - 1) + c)];
        }
    }
    return start;
  }

  /// The pairs found below the shift σ.
  std::size_t Onder(double sigma) const {
    std::size_t onder = 0;
    for (double mu : paren_.mu) onder += mu > 0 && 1.0 / mu < sigma ? 1 : 0;
    return onder;
  }

  /// The Sturm count of K − σ·M, σ raised a little where it lies on an eigenvalue of a
  /// leading part (σ is left at the shift counted); empty at the stop request. Throws
  /// EigenNietConvergent where no shift near σ counts.
  std::optional<std::size_t> Telling(double& sigma) const {
    for (int s2 = 0; s2 < 4; ++s2) {
      sigma *= 1 + 1e-7 * std::pow(100.0, s2);
      try {
        // K − σ·M over all equations, on the fronts of the factor's analysis; should the
        // analysis not have the shape the fronts need, the band counts.
        const std::optional<std::size_t> t =
            SturmTelling(sigma, Kijl_, waardenK_, alle_, M_, s_, v_, kSchaal_, meld_.afbreken);
        if (!t) return std::nullopt;
        return t;
      } catch (const InstabielStelsel&) {
        // σ lies on an eigenvalue of a leading part: a little higher.
      }
    }
    throw EigenNietConvergent();
  }

  const Model& m_;
  const StijfheidsStelsel& s_;
  const EigenOpdracht& o_;
  const RekenMeldingen& meld_;
  EigenResultaten& uit_;
  const DynamicaEenheden eh_;
  const int d_;
  const std::size_t nAlle_;
  const double kSchaal_;
  const GeschaaldeStijfheid kElementen_;
  VrijeVergelijkingen v_;
  std::size_t k0_ = 0, metMassa_ = 0, gevraagd_ = 0;
  bool dicht_ = false, ijl_ = false, metMarge_ = false;
  std::unique_ptr<StelselMatrix>* bewaard_ = nullptr;  // the factor kept of the frame as entered
  std::unique_ptr<LineairStelsel> ls_;                 // K over all equations, when sparse
  std::vector<double> waardenK_;  // K over all equations, for the Sturm count, when sparse
  std::unique_ptr<StelselMatrix> overgenomen_;  // the factor of a division taken over
  BandMatrix U_;
  SymMassa M_{0};
  std::unique_ptr<StelselMatrix> factor_;  // the sparse factor of K, over all equations
  IjleMatrix* Kijl_ = nullptr;
  std::vector<std::size_t> alle_;
  EigenParen paren_;
  double controle_ = 0;  // the shift of the Sturm check [ω² units]
};

}  // namespace

std::unique_ptr<EigenResultaten> BerekenEigenfrequenties(const Model& m, const StijfheidsStelsel& s,
                                                         const EigenOpdracht& opdracht,
                                                         const RekenMeldingen& meld) {
  auto resultaat = std::make_unique<EigenResultaten>();
  EigenResultaten& uit = *resultaat;
  uit.vrijheden = s.vrijheden;
  uit.AantalKnopen = uit.RekenKnopen = s.aantalKnopen;
  uit.geconcentreerd = opdracht.geconcentreerd;
  try {
    FrequentieStappen stappen(m, s, opdracht, meld, uit);
    stappen.KiesOpslag();
    if (!stappen.BouwMatrices() || !stappen.Factoriseer() || !stappen.Zoek()) return nullptr;
    stappen.Vormen();
    return resultaat;
  } catch (const EigenAfgebroken&) {
    return nullptr;
  } catch (const EigenNietConvergent&) {
    throw EigenFout("The eigen solution did not converge; the calculation could not be performed.");
  } catch (const std::bad_alloc&) {
    throw EigenFout(meld.T(563));
  }
}
