#include "numerics/lineairstelsel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/format.h"
#include "core/rekenmeldingen.h"

namespace {

/// Elements between two looks at the stop request.
constexpr std::size_t kKijkInterval = 4096;

/// The refusal of a solution that is out of equilibrium (%1 the load case, %2 its
/// relative residual, %3 the limit).
constexpr const char* kSlechtGeconditioneerd =
    "The structure is ill-conditioned: the solution of load case %1 is not in equilibrium "
    "(relative residual %2, at most %3 allowed). Its results are not given.";

StelselUitkomst Uitkomst(StelselUitkomst::Soort s, std::string code = {}) {
  StelselUitkomst u;
  u.soort = s;
  u.code = std::move(code);
  return u;
}

std::string Vervang(std::string s, const std::string& wat, const std::string& door) {
  const std::size_t p = s.find(wat);
  if (p != std::string::npos) s.replace(p, wat.size(), door);
  return s;
}

}  // namespace

LineairStelsel::LineairStelsel(int vrijheden, std::vector<int> positie,
                               const StelselElementen& elementen, const AfbreekVlag* afbreken)
    : d_(vrijheden), n_(2 * static_cast<std::size_t>(vrijheden)), nE_(0),
      positie_(std::move(positie)), elementen_(elementen), afbreken_(afbreken) {
  if (d_ < 1 || d_ > 6)
    throw std::invalid_argument("linear system: 1 to 6 degrees of freedom per node");
  const std::size_t knopen = positie_.empty() ? 0 : positie_.size() - 1;
  nE_ = static_cast<std::size_t>(d_) * knopen;
}

bool LineairStelsel::Stop(std::size_t i) const {
  return i % kKijkInterval == 0 && afbreken_ && afbreken_->Gezet();
}

std::array<std::size_t, 12> LineairStelsel::ElementVergelijkingen(std::size_t e) const {
  const auto k = elementen_.Knopen(e);
  std::array<std::size_t, 12> q{};
  for (int c = 0; c < d_; ++c) q[c] = Vergelijking(k[0], c), q[d_ + c] = Vergelijking(k[1], c);
  return q;
}

StelselUitkomst LineairStelsel::Assembleer(std::size_t W) {
  K_ = BandMatrix(nE_, std::min(W, std::max<std::size_t>(nE_, 1)));
  std::vector<double> K(n_ * n_);
  for (std::size_t e = 0; e < elementen_.Aantal(); ++e) {
    if (Stop(e)) return Uitkomst(StelselUitkomst::Soort::Afgebroken);
    if (!elementen_.DoetMee(e)) continue;
    elementen_.Matrices(e, K.data(), nullptr);
    const auto q = ElementVergelijkingen(e);
    for (std::size_t i = 0; i < n_; ++i)
      for (std::size_t j = 0; j < n_; ++j)
        if (q[i] < q[j] || i == j) K_(q[i], q[j]) += K[n_ * i + j];
  }
  return {};
}

void LineairStelsel::Ondersteun(std::vector<Randvoorwaarde> randvoorwaarden, GevalVectoren lasten) {
  rv_ = std::move(randvoorwaarden);
  rv_.resize(nE_);
  f_ = std::move(lasten);
  // The load vectors are kept for the equilibrium check; the solve works on copies.
  u_ = f_;
  const int N = static_cast<int>(positie_.size()) - 1;
  for (int n = 1; n <= N; ++n)
    for (int c = 0; c < d_; ++c) {
      const std::size_t r = Vergelijking(n, c);
      const Randvoorwaarde& v = rv_[r];
      if (v.voorgeschreven)
        K_.Voorschrijven(r, v.waarde, u_);
      else if (v.veer != 0)
        K_.VoegVeerToe(r, v.veer);
    }
}

StelselUitkomst LineairStelsel::Factoriseer() {
  try {
    if (!K_.Factoriseer(1e-12, 0, afbreken_)) return Uitkomst(StelselUitkomst::Soort::Afgebroken);
  } catch (const InstabielStelsel& e) {
    return Uitkomst(StelselUitkomst::Soort::Instabiel, e.code());
  }
  return {};
}

StelselUitkomst LineairStelsel::Substitueer() {
  for (auto& b : u_) {
    if (afbreken_ && afbreken_->Gezet()) return Uitkomst(StelselUitkomst::Soort::Afgebroken);
    K_.Substitueer(b);
    for (double x : b)
      if (!std::isfinite(x)) return Uitkomst(StelselUitkomst::Soort::Instabiel, "4");
  }
  K_ = BandMatrix{};
  return {};
}

bool LineairStelsel::Residuen(const GevalVectoren& u, std::vector<double>& rho) const {
  const std::size_t B = std::min(u.size(), f_.size());
  // 1. K·u element by element: the free rows into the residual, every row (the forces the
  //    elements exert on their nodes) into the force scale.
  GevalVectoren r(B, std::vector<double>(nE_, 0.0));
  std::vector<double> krachten2(B, 0.0);
  std::vector<double> K(n_ * n_);
  for (std::size_t e = 0; e < elementen_.Aantal(); ++e) {
    if (Stop(e)) return false;
    if (!elementen_.DoetMee(e)) continue;
    elementen_.Matrices(e, K.data(), nullptr);
    const auto q = ElementVergelijkingen(e);
    for (std::size_t c = 0; c < B; ++c)
      for (std::size_t i = 0; i < n_; ++i) {
        double s = 0;
        for (std::size_t j = 0; j < n_; ++j) s += K[n_ * i + j] * u[c][q[j]];
        krachten2[c] += s * s;
        if (!rv_[q[i]].voorgeschreven) r[c][q[i]] += s;
      }
  }
  // 2. Springs and loads; the norms over the free equations.
  rho.assign(B, 0.0);
  for (std::size_t c = 0; c < B; ++c) {
    double rest2 = 0, lasten2 = 0;
    for (std::size_t q = 0; q < nE_; ++q) {
      const double veer = rv_[q].veer * u[c][q];
      krachten2[c] += veer * veer;
      if (rv_[q].voorgeschreven) continue;
      const double x = r[c][q] + veer - f_[c][q];
      rest2 += x * x;
      lasten2 += f_[c][q] * f_[c][q];
    }
    const double rest = std::sqrt(rest2);
    rho[c] = rest == 0 ? 0.0 : rest / std::sqrt(std::max(lasten2, krachten2[c]));
  }
  return true;
}

StelselUitkomst LineairStelsel::ControleerEvenwicht(double grens) const {
  std::vector<double> rho;
  if (!Residuen(u_, rho)) return Uitkomst(StelselUitkomst::Soort::Afgebroken);
  for (std::size_t c = 0; c < rho.size(); ++c)
    if (!(rho[c] <= grens)) {
      StelselUitkomst u = Uitkomst(StelselUitkomst::Soort::Onnauwkeurig);
      u.geval = static_cast<int>(c);
      u.residu = rho[c];
      return u;
    }
  return {};
}

StelselUitkomst LineairStelsel::EindKrachten(const GevalVectoren& last1, const GevalVectoren* last2,
                                             GevalVectoren& F1, GevalVectoren* F2) const {
  const std::size_t B = u_.size(), lengte = n_ * elementen_.Aantal();
  F1.assign(B, std::vector<double>(lengte, 0.0));
  if (F2) F2->assign(B, std::vector<double>(lengte, 0.0));
  std::vector<double> K(n_ * n_), KE(n_ * n_);
  for (std::size_t e = 0; e < elementen_.Aantal(); ++e) {
    if (Stop(e)) return Uitkomst(StelselUitkomst::Soort::Afgebroken);
    if (!elementen_.DoetMee(e)) continue;
    elementen_.Matrices(e, K.data(), F2 ? KE.data() : nullptr);
    const auto q = ElementVergelijkingen(e);
    const std::size_t o = n_ * e;
    for (std::size_t c = 0; c < B; ++c) {
      const auto& u = u_[c];
      for (std::size_t i = 0; i < n_; ++i) {
        double f1 = -last1[c][o + i];
        for (std::size_t j = 0; j < n_; ++j) f1 += K[n_ * i + j] * u[q[j]];
        F1[c][o + i] = f1;
        if (F2) {
          double f2 = -(*last2)[c][o + i];
          for (std::size_t j = 0; j < n_; ++j) f2 += KE[n_ * i + j] * u[q[j]];
          (*F2)[c][o + i] = f2;
        }
      }
    }
  }
  return {};
}

std::vector<double> LineairStelsel::KnoopSommen(const std::vector<double>& F,
                                                const std::vector<bool>& gesteund) const {
  const std::size_t d = static_cast<std::size_t>(d_);
  std::vector<double> R(nE_, 0.0);
  for (std::size_t e = 0; e < elementen_.Aantal(); ++e) {
    if (!elementen_.DoetMee(e)) continue;
    const auto k = elementen_.Knopen(e);
    for (std::size_t einde = 0; einde < 2; ++einde) {
      const int n = k[einde];
      if (!gesteund[static_cast<std::size_t>(n)]) continue;
      for (std::size_t c = 0; c < d; ++c)
        R[d * static_cast<std::size_t>(n - 1) + c] += F[n_ * e + d * einde + c];
    }
  }
  return R;
}

void VoegCombinatiesToe(GevalVectoren& slots, int aantalBasis, std::size_t lengte,
                        const std::vector<CombinatieLeden>& combinaties) {
  for (const auto& leden : combinaties) {
    std::vector<double> s(lengte, 0.0);
    for (const auto& [k, f] : leden) {
      if (k < 0 || k >= aantalBasis) continue;
      const auto& basis = slots[static_cast<std::size_t>(k)];
      for (std::size_t i = 0; i < lengte; ++i) s[i] += f * basis[i];
    }
    slots.push_back(std::move(s));
  }
}

bool KwartLengteOverschreden(const GevalVectoren& u, int aantalGevallen, int d, int translaties,
                             double langste) {
  const std::size_t stap = static_cast<std::size_t>(d);
  double grootste = 0;
  for (int c = 0; c < aantalGevallen; ++c) {
    const auto& v = u[static_cast<std::size_t>(c)];
    for (std::size_t p = 0; p + stap <= v.size(); p += stap) {
      double s = 0;
      for (int t = 0; t < translaties; ++t) s += v[p + t] * v[p + t];
      grootste = std::max(grootste, std::sqrt(s));
    }
  }
  return grootste > 0.25 * langste;
}

std::string SlechtGeconditioneerdMelding(int geval, double residu) {
  std::string s = Vervang(kSlechtGeconditioneerd, "%1", std::to_string(geval));
  s = Vervang(s, "%2", FormatFloat("0.0E+00", residu));
  return Vervang(s, "%3", FormatFloat("0E+00", kEvenwichtsGrens));
}
