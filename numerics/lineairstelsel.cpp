#include "numerics/lineairstelsel.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "numbers/format.h"
#include "numerics/bandmatrix.h"
#include "numerics/grootgeheugen.h"
#include "numerics/ijlematrix.h"
#include "numerics/machine.h"
#include "texts/rekenmeldingen.h"

namespace {

/// Elements between two looks at the stop request.
constexpr std::size_t kKijkInterval = 4096;
/// Elements whose matrices are formed together before they are added (the parallel
/// assembly); a multiple of the look interval.
constexpr std::size_t kElementenPerRonde = kKijkInterval;
/// Equations per thread of the assembly, at least: below it the threads cost more than
/// they save.
constexpr std::size_t kVergelijkingenPerDraad = 20000;

/// The refusal of a solution that is out of equilibrium (%1 the load case, %2 its
/// relative residual, %3 the limit).
constexpr const char* kSlechtGeconditioneerd =
    "The structure is ill-conditioned: the solution of load case %1 is not in equilibrium "
    "(relative residual %2, at most %3 allowed). Its results are not given.";

/// Adds the seconds since its start to `doel` when it goes out of scope.
class Klok {
 public:
  explicit Klok(double& doel) : doel_(doel), begin_(std::chrono::steady_clock::now()) {}
  ~Klok() {
    doel_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
  }
  Klok(const Klok&) = delete;
  Klok& operator=(const Klok&) = delete;

 private:
  double& doel_;
  std::chrono::steady_clock::time_point begin_;
};

StelselUitkomst UitkomstLineairstelsel(StelselUitkomst::Soort s, std::string code = {}) {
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

std::vector<std::vector<std::size_t>> LineairStelsel::KnoopKoppelingen() const {
  const std::size_t N = positie_.empty() ? 0 : positie_.size() - 1;
  std::vector<std::vector<std::size_t>> buren(N);
  for (std::size_t e = 0; e < elementen_.Aantal(); ++e) {
    if (!elementen_.DoetMee(e)) continue;
    const auto k = elementen_.Knopen(e);
    const std::size_t a = static_cast<std::size_t>(positie_[k[0]] - 1);
    const std::size_t b = static_cast<std::size_t>(positie_[k[1]] - 1);
    if (a == b) continue;
    buren[a].push_back(b);
    buren[b].push_back(a);
  }
  for (auto& b : buren) {
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
  }
  return buren;
}

double BandWerk(std::size_t n, std::size_t W) {
  const double N = static_cast<double>(n), B = static_cast<double>(std::min(W, n));
  // Pivots that reach a full row of W terms, then the last triangle.
  return (N - B) * B * (B - 1) / 2 + (B * B * B - B) / 6;
}

double SchattingBandEliminatie(std::size_t n, std::size_t W, unsigned draden) {
  using C = OpslagKosten;
  const double N = static_cast<double>(n), B = static_cast<double>(std::min(W, n));
  const double versnelling = 1 + C::bandPerDraad * (std::max(draden, 1u) - 1.0);
  // The blocks' own rows: each pivot of a block of b reaches the rest of the block's
  // rows, full length; the rest of the work is the update of the rows behind the block.
  const double werk = BandWerk(n, W);
  const double blok = std::min(werk, N * std::min(B, static_cast<double>(kBandBlok)) * B / 2);
  return C::bandPerTerm * ((werk - blok) / versnelling + C::bandBlokFactor * blok);
}

double SchattingBand(std::size_t n, std::size_t W, unsigned draden) {
  const double N = static_cast<double>(n), B = static_cast<double>(std::min(W, n));
  return SchattingBandEliminatie(n, W, draden) + OpslagKosten::bandPerByte * 8.0 * N * B;
}

double SchattingIjl(std::size_t n, double flops, std::uint64_t bytes, unsigned draden) {
  using C = OpslagKosten;
  const double versnelling = 1 + C::ijlPerDraad * (std::max(draden, 1u) - 1.0);
  return C::ijlPerFlop * flops / versnelling + C::ijlPerByte * static_cast<double>(bytes) +
         C::ijlPerVergelijking * static_cast<double>(n);
}

PadKeuze KiesPad(const PadGegevens& g) {
  PadKeuze k;
  const std::size_t W = std::min(g.W, std::max<std::size_t>(g.n, 1));
  const std::uint64_t band = std::uint64_t{8} * g.n * W;
  k.schattingBand = SchattingBand(g.n, W, g.bandDraden);
  if (g.ijlFlops) k.schattingIjl = SchattingIjl(g.n, *g.ijlFlops, g.ijlBytes, g.ijlDraden);
  auto past = [&](std::uint64_t nodig) { return !g.vrij || PastInGeheugen(nodig, *g.vrij); };
  const bool bandPast = past(band), ijlPast = g.ijlFlops && past(g.ijlBytes);
  if (bandPast && (!ijlPast || k.schattingBand <= k.schattingIjl))
    k.opslag = StelselOpslag::Band;
  else if (ijlPast)
    k.opslag = StelselOpslag::Ijl;
  else
    k.nodig = g.ijlFlops ? std::min(band, g.ijlBytes) : band;
  return k;
}

namespace {

/// A fingerprint of the values of a sparse matrix as assembled (the bits of every value,
/// mixed in their order); empty for a band, whose factor overwrites its values.
std::optional<std::uint64_t> WaardenAfdruk(const StelselMatrix* K) {
  const auto* ijl = dynamic_cast<const IjleMatrix*>(K);
  if (!ijl || ijl->Waarden().empty()) return std::nullopt;
  std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ ijl->Waarden().size();
  for (double x : ijl->Waarden()) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    h = (h ^ b) * 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
  }
  return h;
}

}  // namespace

StelselHergebruik::StelselHergebruik() = default;
StelselHergebruik::~StelselHergebruik() = default;

void StelselHergebruik::Leeg() {
  matrix_.reset();
  positie_.clear();
  koppelingen_.clear();
  factorVan_.reset();
}

void StelselHergebruik::GeefFactorVrij() {
  if (auto* ijl = dynamic_cast<IjleMatrix*>(matrix_.get()); ijl && factorVan_) ijl->GeefFactorVrij();
  factorVan_.reset();
}

StelselUitkomst LineairStelsel::KiesOpslag(std::size_t W, const StelselOpties& opties) {
  const Klok klok(tijden_.reserveren);
  W_ = std::min(W, std::max<std::size_t>(nE_, 1));
  draden_ = opties.draden;
  K_.reset();
  koppelingen_.clear();
  factorVan_.reset();
  overgenomenFactor_.reset();
  hergebruik_ = opties.hergebruik;
  using C = OpslagKosten;
  const std::uint64_t band = std::uint64_t{8} * nE_ * W_;
  tijden_.werkBand = BandWerk(nE_, W_);
  tijden_.werkIjl = 0;
  tijden_.dradenBand = tijden_.dradenIjl = 1;
  tijden_.schattingBand = SchattingBand(nE_, W_, 1);
  tijden_.schattingIjl = 0;
  // 0. The matrix of the run before, when it fits this system: its terms set to 0 and
  //    assembled again. What does not fit is let go before anything new is allocated.
  if (StelselHergebruik* h = hergebruik_; h && h->matrix_) {
    bool gelijk = h->d_ == d_ && h->positie_ == positie_ && h->W_ == W_ &&
                (!opties.opslag || *opties.opslag == h->opslag_);
    if (gelijk && h->opslag_ == StelselOpslag::Ijl) {
      koppelingen_ = KnoopKoppelingen();
      gelijk = koppelingen_ == h->koppelingen_;
    }
    if (gelijk) {
      K_ = std::move(h->matrix_);
      K_->Nul();
      opslag_ = h->opslag_;
      factorBytes_ = h->factorBytes_;
      tijden_.schattingIjl = h->schattingIjl_;
      overgenomenFactor_ = h->factorVan_;
      ++h->keer_;
      h->Leeg();
      return {};
    }
    h->Leeg();  // the couplings found stay: they are this system's
  }
  const std::optional<std::uint64_t> vrij = opties.vrijGeheugen ? opties.vrijGeheugen : VrijGeheugen();
  auto past = [&](std::uint64_t nodig) { return !vrij || PastInGeheugen(nodig, *vrij); };
  auto teGroot = [&](std::uint64_t nodig) {
    StelselUitkomst u = UitkomstLineairstelsel(StelselUitkomst::Soort::TeGroot);
    u.nodig = nodig;
    u.vrij = vrij.value_or(0);
    return u;
  };
  auto kiesBand = [&] {
    koppelingen_.clear();
    opslag_ = StelselOpslag::Band;
    factorBytes_ = band;
    return StelselUitkomst{};
  };
  if (opties.opslag == StelselOpslag::Band) {
    if (!past(band)) return teGroot(band);
    // The estimate of a forced band on the threads its factorisation will take (the
    // reading of the free processors is then the factorisation's own).
    tijden_.dradenBand = BandDraden(W_, draden_);
    tijden_.schattingBand = SchattingBand(nE_, W_, tijden_.dradenBand);
    return kiesBand();
  }
  // 1. A band that fits and costs less than two sparse analyses stays a band without one.
  //    The analysis's cost from the terms of the pattern: d² per element and the
  //    triangles of the nodes' own d × d blocks.
  if (!opties.opslag && past(band)) {
    double elementen = 0;
    for (std::size_t e = 0; e < elementen_.Aantal(); ++e) elementen += elementen_.DoetMee(e) ? 1 : 0;
    const double d = d_, N = static_cast<double>(positie_.empty() ? 0 : positie_.size() - 1);
    const double termen = d * d * elementen + d * (d + 1) / 2 * N;
    if (C::analyseAandeel * tijden_.schattingBand <= C::analysePerTerm * termen) return kiesBand();
  }
  // 2. The sparse factorisation's work and memory from its symbolic analysis; the cheaper
  //    of the two that fit, each on the threads it would take (the load is read only
  //    for a path that fits and whose work is worth more than one thread).
  if (koppelingen_.empty()) koppelingen_ = KnoopKoppelingen();
  auto ijl = std::make_unique<IjleMatrix>(d_, koppelingen_, opties.eerst);
  const std::uint64_t ijlBytes = ijl->FactorBytes();
  PadGegevens g;
  g.n = nE_;
  g.W = W_;
  g.ijlFlops = ijl->FactorFlops();
  g.ijlBytes = ijlBytes;
  g.vrij = vrij;
  // A forced sparse factor is checked below on its own; the estimates are still made.
  if (opties.opslag == StelselOpslag::Ijl) g.vrij = 0;
  // A path's threads are read from the load only where they can decide the choice: a
  // path that loses on as many threads as its work is worth (of the processors the
  // process may use) to the other path on one thread is estimated on one, without the
  // reading (50 ms where none was made just before: a tenth of a small frame's run).
  const bool bandMee = !opties.opslag && past(band), ijlMee = past(ijlBytes);
  const unsigned hoogstens = draden_ ? draden_ : BeschikbareProcessors();
  const bool bandVerliest = bandMee && ijlMee &&
      SchattingBand(nE_, W_, BandDraden(W_, hoogstens)) > SchattingIjl(nE_, *g.ijlFlops, ijlBytes, 1);
  const bool ijlVerliest = bandMee && ijlMee &&
      SchattingIjl(nE_, *g.ijlFlops, ijlBytes, FactorDraden(*g.ijlFlops, hoogstens)) > SchattingBand(nE_, W_, 1);
  if (bandMee && !bandVerliest) g.bandDraden = BandDraden(W_, draden_);
  if (ijlMee && !ijlVerliest) g.ijlDraden = FactorDraden(*g.ijlFlops, draden_);
  const PadKeuze keuze = KiesPad(g);
  tijden_.werkIjl = *g.ijlFlops;
  tijden_.dradenBand = g.bandDraden;
  tijden_.dradenIjl = g.ijlDraden;
  tijden_.schattingBand = keuze.schattingBand;
  tijden_.schattingIjl = keuze.schattingIjl;
  if (opties.opslag == StelselOpslag::Ijl) {
    if (!past(ijlBytes)) return teGroot(ijlBytes);
  } else if (keuze.opslag == StelselOpslag::Band) {
    return kiesBand();
  } else if (!keuze.opslag) {
    return teGroot(keuze.nodig);
  }
  opslag_ = StelselOpslag::Ijl;
  factorBytes_ = ijlBytes;
  K_ = std::move(ijl);
  if (!hergebruik_) koppelingen_.clear();
  return {};
}

StelselUitkomst LineairStelsel::Assembleer(std::size_t W) {
  StelselOpties o;
  o.opslag = StelselOpslag::Band;
  o.vrijGeheugen = std::numeric_limits<std::uint64_t>::max();
  KiesOpslag(W, o);
  return Assembleer();
}

StelselUitkomst LineairStelsel::Assembleer() {
  {
    const Klok klok(tijden_.reserveren);
    if (!K_) K_ = std::make_unique<BandMatrix>(nE_, W_);
  }
  const Klok klok(tijden_.assembleren);
  const std::size_t S = elementen_.Aantal(), m = n_;
  // 1. Threads: one per kVergelijkingenPerDraad equations at most; each owns a range of
  //    rows, which it alone fills (and so touches first: the pages of a large band are
  //    zeroed by the processors that will use them).
  const std::size_t nuttig = std::min<std::size_t>(nE_ / kVergelijkingenPerDraad, S / 256 + 1);
  //    A thread the system does not give leaves its rows to the others (OpDraden): the
  //    ranges and the barrier are made for the threads that run.
  const std::size_t T = DradenVoorWerk(nuttig, draden_);
  std::size_t D = 1;  // the threads that run
  std::vector<std::size_t> grens(T + 1);
  std::optional<std::barrier<>> sync;
  std::once_flag opzet;
  // 2. Round after round: the matrices of a round's elements (shared out over the
  //    threads), then each thread adds them to its rows in element order.
  const std::size_t R = std::min(S, kElementenPerRonde);
  std::vector<double, VolToewijzer<double>> Ks(R * m * m);
  std::vector<std::array<std::size_t, 12>> qs(R);
  std::vector<char> mee(R);
  std::atomic<bool> gestopt{false}, mislukt{false};
  std::mutex slot;
  std::size_t foutElement = S;
  std::exception_ptr fout;
  auto werk = [&](std::size_t t) {
    for (std::size_t e0 = 0; e0 < S; e0 += R) {
      if (t == 0 && Stop(e0)) gestopt = true;
      sync->arrive_and_wait();
      if (gestopt || mislukt) return;
      const std::size_t e1 = std::min(S, e0 + R);
      for (std::size_t e = e0 + t; e < e1; e += D) {
        try {
          mee[e - e0] = elementen_.DoetMee(e);
          if (!mee[e - e0]) continue;
          elementen_.Matrices(e, &Ks[(e - e0) * m * m], nullptr);
          qs[e - e0] = ElementVergelijkingen(e);
        } catch (...) {
          const std::lock_guard<std::mutex> l(slot);
          if (e < foutElement) foutElement = e, fout = std::current_exception();
          mislukt = true;
          break;
        }
      }
      sync->arrive_and_wait();
      if (mislukt) return;
      for (std::size_t e = e0; e < e1; ++e)
        if (mee[e - e0]) K_->TelElement(qs[e - e0].data(), &Ks[(e - e0) * m * m], m, grens[t], grens[t + 1]);
    }
  };
  OpDraden(static_cast<unsigned>(T), [&](unsigned t, unsigned delen) {
    std::call_once(opzet, [&] {
      D = delen;
      for (std::size_t k = 0; k <= D; ++k) grens[k] = nE_ * k / D;
      try {
        sync.emplace(static_cast<std::ptrdiff_t>(D));
      } catch (...) {
        fout = std::current_exception();  // no part runs
      }
    });
    if (sync) werk(t);
  });
  if (fout) std::rethrow_exception(fout);
  if (gestopt) return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
  return {};
}

void LineairStelsel::Ondersteun(std::vector<Randvoorwaarde> randvoorwaarden, GevalVectoren lasten) {
  rv_ = std::move(randvoorwaarden);
  rv_.resize(nE_);
  f_ = std::move(lasten);
  // The load vectors are kept for the equilibrium check; the solve works on copies.
  u_ = f_;
  fout_.clear();
  rho_.clear();
  const int N = static_cast<int>(positie_.size()) - 1;
  for (int n = 1; n <= N; ++n)
    for (int c = 0; c < d_; ++c) {
      const std::size_t r = Vergelijking(n, c);
      const Randvoorwaarde& v = rv_[r];
      if (v.voorgeschreven)
        K_->Voorschrijven(r, v.waarde, u_);
      else if (v.veer != 0)
        K_->VoegVeerToe(r, v.veer);
    }
}

bool LineairStelsel::FactorOvergenomen() {
  if (!overgenomenFactor_ || WaardenAfdruk(K_.get()) != overgenomenFactor_) return false;
  factorVan_ = overgenomenFactor_;
  return true;
}

StelselUitkomst LineairStelsel::Factoriseer() {
  const Klok klok(tijden_.factoriseren);
  factorVan_.reset();
  overgenomenFactor_.reset();
  const std::optional<std::uint64_t> afdruk = WaardenAfdruk(K_.get());
  try {
    if (!K_->Factoriseer(1e-12, draden_, afbreken_))
      return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
    factorVan_ = afdruk;
  } catch (const InstabielStelsel& e) {
    StelselUitkomst u = UitkomstLineairstelsel(StelselUitkomst::Soort::Instabiel, e.code());
    const std::size_t d = static_cast<std::size_t>(d_), p = e.vergelijking() / d + 1;
    for (std::size_t n = 1; n < positie_.size(); ++n)
      if (static_cast<std::size_t>(positie_[n]) == p) u.knoop = static_cast<int>(n);
    if (u.knoop > 0) u.richting = static_cast<int>(e.vergelijking() % d);
    return u;
  }
  return {};
}

StelselUitkomst LineairStelsel::Substitueer() {
  const Klok klok(tijden_.substitueren);
  fout_.clear();
  rho_.clear();
  if (afbreken_ && afbreken_->Gezet()) return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
  K_->SubstitueerAlle(u_);
  for (const auto& b : u_)
    for (double x : b)
      if (!std::isfinite(x)) return UitkomstLineairstelsel(StelselUitkomst::Soort::Instabiel, "4");
  const StelselUitkomst verfijnd = Verfijn();
  if (!verfijnd.Klaar()) return verfijnd;
  GeefAanHergebruik();
  return {};
}

StelselUitkomst LineairStelsel::Verfijn() {
  const std::size_t B = u_.size();
  std::vector<char> mee(B, 1);  // the cases still refined
  std::vector<double> vorige(B, 0.0);
  std::vector<std::vector<long double>> r;
  std::vector<double> D;
  GevalVectoren du;
  fout_.assign(B, 0.0);
  rho_.assign(B, 0.0);
  // Per case: a correction that is negligible, or no longer shrinks (to half the one
  // before), or the last one allowed, is not taken; its size is the estimate of the error.
  // One that is taken makes the next one smaller by about its own ratio to what it
  // corrects (the first: the forward error of the solve itself, which the conditioning
  // sets); when that next one would be negligible, it is the estimate, and no residual
  // follows.
  auto corrigeer = [&](std::size_t c, const double* d, int stap) {
    double grootte = 0, schaal = 0;
    for (std::size_t q = 0; q < nE_; ++q) {
      const double x = D[q] * std::fabs(d[q]);
      if (!(x <= grootte)) grootte = x;  // a NaN stays
      schaal = std::max(schaal, D[q] * std::fabs(u_[c][q]));
    }
    if (!std::isfinite(grootte)) grootte = std::numeric_limits<double>::infinity();
    const double relatief = grootte == 0 ? 0.0 : grootte / schaal;
    fout_[c] = relatief;
    mee[c] = 0;
    if (!(relatief > kVerfijnVerwaarloosbaar) || !std::isfinite(relatief) || stap == kVerfijnStappen ||
        (stap > 1 && !(grootte < 0.5 * vorige[c])))
      return;
    for (std::size_t q = 0; q < nE_; ++q) u_[c][q] += d[q];
    const double verhouding = stap == 1 ? relatief : grootte / vorige[c];
    if (verhouding * relatief <= kVerfijnVerwaarloosbaar) {
      fout_[c] = verhouding * relatief;
      return;
    }
    mee[c] = 1;
    vorige[c] = grootte;
  };
  for (int stap = 1;; ++stap) {
    // 1. The residual of every case still refined, and its relative residual; the first
    //    pass gives the scaling D.
    if (!ResiduPass(u_, mee, r, stap == 1 ? &D : nullptr)) return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
    if (stap == 1)
      for (double& x : D) x = x > 0 ? std::sqrt(x) : 1.0;
    std::vector<std::size_t> gevallen;
    for (std::size_t c = 0; c < B; ++c)
      if (mee[c]) gevallen.push_back(c), rho_[c] = RelatiefResidu(c, u_[c], r[c], D);
    // 2. Their corrections on the factor, each taken or not (the residuals in extended
    //    precision are let go as they are rounded: the memory of a run grows by less).
    du.resize(gevallen.size());
    for (std::size_t i = 0; i < gevallen.size(); ++i) {
      std::vector<long double>& ri = r[gevallen[i]];
      du[i].resize(nE_);
      for (std::size_t q = 0; q < nE_; ++q) du[i][q] = static_cast<double>(ri[q]);
      std::vector<long double>().swap(ri);
    }
    K_->SubstitueerAlle(du);
    for (std::size_t i = 0; i < gevallen.size(); ++i) corrigeer(gevallen[i], du[i].data(), stap);
    if (std::find(mee.begin(), mee.end(), 1) == mee.end()) return {};
  }
}

void LineairStelsel::GeefAanHergebruik() {
  if (StelselHergebruik* h = hergebruik_; h && K_) {
    h->matrix_ = std::move(K_);
    h->opslag_ = opslag_;
    h->d_ = d_;
    h->positie_ = positie_;
    h->W_ = W_;
    h->factorBytes_ = factorBytes_;
    h->schattingIjl_ = tijden_.schattingIjl;
    h->koppelingen_ = std::move(koppelingen_);
    h->factorVan_ = factorVan_;
  }
  K_.reset();
  factorVan_.reset();
}

bool LineairStelsel::ResiduPass(const GevalVectoren& u, const std::vector<char>& mee,
                                std::vector<std::vector<long double>>& r, std::vector<double>* diag) const {
  const std::size_t B = std::min({u.size(), f_.size(), mee.size()});
  // 1. The loads of the free equations (a prescribed equation carries a reaction; its
  //    residual in the factorised system, its value less u, is 0).
  r.resize(B);
  for (std::size_t c = 0; c < B; ++c) {
    if (!mee[c]) continue;
    r[c].assign(nE_, 0.0L);
    for (std::size_t q = 0; q < nE_; ++q)
      if (!rv_[q].voorgeschreven) r[c][q] = f_[c][q];
  }
  // 2. Less K·u element by element over the free rows, each element's share of a row
  //    summed in extended precision first (the large terms of a bar's rigid motion cancel
  //    in it), and the diagonal of K over every row. One thread: the pass is a small part
  //    of a run, and threads that wait for each other at every round cost more than they
  //    save on a busy machine.
  if (diag) diag->assign(nE_, 0.0);
  std::vector<double> K(n_ * n_);
  std::array<std::size_t, 12> rijen;  // the element's free rows
  for (std::size_t e = 0; e < elementen_.Aantal(); ++e) {
    if (Stop(e)) return false;
    if (!elementen_.DoetMee(e)) continue;
    elementen_.Matrices(e, K.data(), nullptr);
    const auto q = ElementVergelijkingen(e);
    std::size_t aantal = 0;
    for (std::size_t i = 0; i < n_; ++i) {
      if (diag) (*diag)[q[i]] += K[n_ * i + i];
      if (!rv_[q[i]].voorgeschreven) rijen[aantal++] = i;
    }
    for (std::size_t c = 0; c < B; ++c) {
      if (!mee[c] || aantal == 0) continue;
      // The element's displacements once, in extended precision.
      long double ue[12];
      for (std::size_t j = 0; j < n_; ++j) ue[j] = u[c][q[j]];
      for (std::size_t k = 0; k < aantal; ++k) {
        const double* rijK = K.data() + n_ * rijen[k];
        long double s = 0;
        for (std::size_t j = 0; j < n_; ++j) s += rijK[j] * ue[j];
        r[c][q[rijen[k]]] -= s;
      }
    }
  }
  // 3. Less the springs.
  for (std::size_t q = 0; q < nE_; ++q) {
    const Randvoorwaarde& v = rv_[q];
    if (v.voorgeschreven) continue;
    if (diag) (*diag)[q] += v.veer;
    if (v.veer == 0) continue;
    for (std::size_t c = 0; c < B; ++c)
      if (mee[c]) r[c][q] -= static_cast<long double>(v.veer) * u[c][q];
  }
  return true;
}

double LineairStelsel::RelatiefResidu(std::size_t geval, const std::vector<double>& u,
                                      const std::vector<long double>& r, const std::vector<double>& D) const {
  // The residual D⁻¹(f − K·u) against the scaled displacements D·u (the prescribed ones
  // included: a settlement moves the structure too) and the scaled loads D⁻¹f.
  double rest = 0, schaal = 0;
  for (std::size_t q = 0; q < nE_; ++q) {
    schaal = std::max(schaal, D[q] * std::fabs(u[q]));
    if (rv_[q].voorgeschreven) continue;
    schaal = std::max(schaal, std::fabs(f_[geval][q]) / D[q]);
    const double x = static_cast<double>(std::fabs(r[q])) / D[q];
    if (std::isnan(x) || x > rest) rest = x;  // a NaN stays
  }
  return rest == 0 ? 0.0 : rest / schaal;
}

bool LineairStelsel::Residuen(const GevalVectoren& u, std::vector<double>& rho) const {
  const std::size_t B = std::min(u.size(), f_.size());
  // The system scaled by D = √diag(K), which gives every direction the same unit
  // (translations and rotations alike) and leaves a factorisation's rounding as it is.
  std::vector<std::vector<long double>> r;
  std::vector<double> D;
  if (!ResiduPass(u, std::vector<char>(B, 1), r, &D)) return false;
  for (double& x : D) x = x > 0 ? std::sqrt(x) : 1.0;
  rho.assign(B, 0.0);
  for (std::size_t c = 0; c < B; ++c) rho[c] = RelatiefResidu(c, u[c], r[c], D);
  return true;
}

StelselUitkomst LineairStelsel::ControleerEvenwicht(double grens) const {
  const Klok klok(tijden_.substitueren);
  if (afbreken_ && afbreken_->Gezet()) return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
  std::vector<double> rho = rho_;
  if (rho.size() != u_.size() && !Residuen(u_, rho))
    return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
  for (std::size_t c = 0; c < rho.size(); ++c)
    if (!(rho[c] <= grens)) {
      StelselUitkomst u = UitkomstLineairstelsel(StelselUitkomst::Soort::Onnauwkeurig);
      u.geval = static_cast<int>(c);
      u.residu = rho[c];
      return u;
    }
  return {};
}

StelselUitkomst LineairStelsel::EindKrachten(const GevalVectoren& last1, const GevalVectoren* last2,
                                             GevalVectoren& F1, GevalVectoren* F2) const {
  const Klok klok(tijden_.eindkrachten);
  return EindKrachtenVanElementen(elementen_, d_, positie_, u_, last1, last2, F1, F2, afbreken_);
}

std::vector<double> LineairStelsel::KnoopSommen(const std::vector<double>& F,
                                                const std::vector<bool>& gesteund) const {
  return KnoopSommenVanElementen(elementen_, d_, nE_ / static_cast<std::size_t>(d_), F, gesteund);
}

StelselUitkomst EindKrachtenVanElementen(const StelselElementen& elementen, int vrijheden,
                                         const std::vector<int>& positie, const GevalVectoren& u,
                                         const GevalVectoren& last1, const GevalVectoren* last2,
                                         GevalVectoren& F1, GevalVectoren* F2, const AfbreekVlag* afbreken) {
  const std::size_t d = static_cast<std::size_t>(vrijheden), n = 2 * d;
  const std::size_t B = u.size(), lengte = n * elementen.Aantal();
  F1.assign(B, std::vector<double>(lengte, 0.0));
  if (F2) F2->assign(B, std::vector<double>(lengte, 0.0));
  std::vector<double> K(n * n), KE(n * n);
  for (std::size_t e = 0; e < elementen.Aantal(); ++e) {
    if (e % kKijkInterval == 0 && afbreken && afbreken->Gezet())
      return UitkomstLineairstelsel(StelselUitkomst::Soort::Afgebroken);
    if (!elementen.DoetMee(e)) continue;
    elementen.Matrices(e, K.data(), F2 ? KE.data() : nullptr);
    const auto k = elementen.Knopen(e);
    std::array<std::size_t, 12> q{};
    for (std::size_t c = 0; c < d; ++c) {
      q[c] = d * static_cast<std::size_t>(positie[k[0]] - 1) + c;
      q[d + c] = d * static_cast<std::size_t>(positie[k[1]] - 1) + c;
    }
    const std::size_t o = n * e;
    for (std::size_t c = 0; c < B; ++c) {
      const auto& uc = u[c];
      for (std::size_t i = 0; i < n; ++i) {
        double f1 = -last1[c][o + i];
        for (std::size_t j = 0; j < n; ++j) f1 += K[n * i + j] * uc[q[j]];
        F1[c][o + i] = f1;
        if (F2) {
          double f2 = -(*last2)[c][o + i];
          for (std::size_t j = 0; j < n; ++j) f2 += KE[n * i + j] * uc[q[j]];
          (*F2)[c][o + i] = f2;
        }
      }
    }
  }
  return {};
}

std::vector<double> KnoopSommenVanElementen(const StelselElementen& elementen, int vrijheden, std::size_t knopen,
                                            const std::vector<double>& F, const std::vector<bool>& gesteund) {
  const std::size_t d = static_cast<std::size_t>(vrijheden), n = 2 * d;
  std::vector<double> R(d * knopen, 0.0);
  for (std::size_t e = 0; e < elementen.Aantal(); ++e) {
    if (!elementen.DoetMee(e)) continue;
    const auto k = elementen.Knopen(e);
    for (std::size_t einde = 0; einde < 2; ++einde) {
      const int knoop = k[einde];
      if (!gesteund[static_cast<std::size_t>(knoop)]) continue;
      for (std::size_t c = 0; c < d; ++c)
        R[d * static_cast<std::size_t>(knoop - 1) + c] += F[n * e + d * einde + c];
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
                             double maat) {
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
  return grootste > 0.25 * maat;
}

void OmvangConstructie::Voeg(double x, double y, double z) {
  const std::array<double, 3> p = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    laag_[i] = leeg_ ? p[i] : std::min(laag_[i], p[i]);
    hoog_[i] = leeg_ ? p[i] : std::max(hoog_[i], p[i]);
  }
  leeg_ = false;
}

double OmvangConstructie::Diagonaal() const {
  double s = 0;
  for (int i = 0; i < 3; ++i) s += (hoog_[i] - laag_[i]) * (hoog_[i] - laag_[i]);
  return std::sqrt(s);
}

std::string SlechtGeconditioneerdMelding(int geval, double residu) {
  std::string s = Vervang(kSlechtGeconditioneerd, "%1", std::to_string(geval));
  s = Vervang(s, "%2", FormatFloat("0.0E+00", residu));
  return Vervang(s, "%3", FormatFloat("0E+00", kEvenwichtsGrens));
}

std::string GeheugenMelding(std::uint64_t nodig, std::uint64_t vrij) {
  constexpr double MB = 1024.0 * 1024.0;
  // The need as the memory check counts it: the factorisation with its margin.
  const double metMarge = static_cast<double>(nodig) * 1.25;
  return "The calculation needs about " + FormatFloat("0", std::ceil(metMarge / MB)) +
         " MB of memory; " + FormatFloat("0", std::floor(static_cast<double>(vrij) / MB)) +
         " MB are free.";
}

std::string InstabielePlaatsMelding(int knoop, int richting, int vrijheden) {
  if (knoop < 1 || richting < 0 || richting >= vrijheden) return {};
  static const char* const vlak[] = {"X", "Y", "rotation"};
  static const char* const ruimte[] = {"X", "Y", "Z", "rotation about X", "rotation about Y",
                                       "rotation about Z"};
  const char* r = vrijheden == 3 ? vlak[richting] : vrijheden == 6 ? ruimte[richting] : nullptr;
  std::string s = "Node " + std::to_string(knoop);
  if (r) s += ", direction " + std::string(r);
  return s + ".";
}
