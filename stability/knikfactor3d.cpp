#include "stability/knikfactor3d.h"

#include <Eigen/Core>
#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/bandmatrix.h"
#include "numerics/eigenoplosser.h"
#include "numerics/eigenstelsel.h"
#include "numerics/ijlematrix.h"
#include "numerics/machine.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/rekenmodel3d.h"
#include "stability/twistbubbels3d.h"

/// A member as the geometric stiffness needs it (outside the anonymous namespace, as
/// KnikAnalyse3D::Staat holds it).
struct KnikStaaf {
  bool geldig = false;
  StaafGegevens3D s;
  double Ip = 0;
};

namespace {

/// Relative shift of the Sturm checks around the factor found.
constexpr double kSturmMarge = 1e-6;

/// The most further factors of a margin (KnikOpties::marge).
constexpr std::size_t kMargeParen = 12;

/// The vectors of a block of the Lanczos that starts from shapes given: the four that the
/// sparse factor substitutes at once (numerics/cholmodfactor.h), or a multiple of them for
/// as many pairs as are sought.
constexpr std::size_t kKnikBlok = 4;
/// The width, relative to its top, to which the interval below a factor known to lie above
/// the lowest (KnikStart::boven) is halved to find σ, and the most halvings. On a frame whose
/// members buckle alike the factors above the lowest lie within 10⁻⁵ of it (in groups of as
/// many as the frame has like bays): at 2 % below them the Lanczos needed hundreds of steps
/// and a block of four did not converge in its basis, at 10⁻⁴ a block of four converged in
/// 11 to 17 steps (18 k equations).
constexpr double kKnikVenster = 1e-4;
/// The width at which the halvings stop where a count finds no more factors below the top
/// than a block holds (kKnikBlok): the next factors then lie above the interval, far
/// enough from σ for the block (on the frames of 600 and 2 400 equations, whose next
/// factors lie 3 % above the lowest four, the halvings to 10⁻⁴ cost more than they saved).
constexpr double kKnikVensterAlleen = 1.0 / 64;
constexpr int kKnikHalveringenMax = 16;
/// The steps down from a factor near the lowest (KnikStart::boven without `onder`, a
/// coarser division's) before the halvings: 1/1024 below it, then eight times as far each
/// time, until a count finds no factor below (the factor of one element a member lay
/// 6·10⁻⁴ above that of the next division at 18 k equations: one step and four halvings
/// instead of fourteen halvings from 0).
constexpr double kKnikEersteStap = 1.0 / 1024;
constexpr double kKnikStapOmlaag = 8;

/// The steps of the power method over whose shapes the Rayleigh–Ritz bound of a case of
/// which nothing is known yet is taken (RayleighBoven).
constexpr int kRayleighStappen = 12;

/// A factor at or above the lowest of −Kg·x = μ·K·x (`K` factorised, `product` x ↦ −Kg·x
/// over its `N` equations), for the halvings of a case that nothing is known of (the
/// model as entered): the least factor of the Rayleigh–Ritz step over the shapes of a few
/// steps of the power method y = K⁻¹·(−Kg)·x (the quotient yᵀ·K·y / yᵀ·(−Kg)·y of every
/// shape of that space lies at or above the lowest factor). The power method's own
/// quotients came 18–28 % above the lowest on regular frames whose next factors lie a few
/// per cent further; the best combination of its twelve shapes came 0.1–0.5 % above, so
/// that the halvings start with steps down from it. 0: none (no shape
/// that −Kg loads positively). `vorm`: the shape of that factor (a start for the Lanczos;
/// left empty with 0). `van`: the shape the power method starts from (a coarser
/// division's mode carried over; null or of another length: a fixed smooth one).
double RayleighBoven(const StelselMatrix& K, const MassaProduct& product, std::size_t N, std::vector<double>& vorm,
                     const std::vector<double>* van = nullptr) {
  const Eigen::Index n = static_cast<Eigen::Index>(N), m = kRayleighStappen;
  // Y the shapes, G = −Kg·Y; K·y of a shape is the −Kg of the one before (K·y = g), over
  // the scale of its step.
  Eigen::MatrixXd Y(n, m), G(n, m);
  Eigen::VectorXd g0(n), schaal(m);
  const bool gegeven = van && van->size() == N;
  for (Eigen::Index i = 0; i < n; ++i) {
    const double x = gegeven ? (*van)[static_cast<std::size_t>(i)]
                             : 1 + 0.5 * std::sin(1.0 + 0.7548776662 * static_cast<double>(i));
    Y(i, 0) = x;
  }
  product(Y.col(0).data(), g0.data());
  std::vector<double> y(N);
  Eigen::Index k = 0;
  for (; k < m; ++k) {
    const double* g = k == 0 ? g0.data() : G.col(k - 1).data();
    std::copy(g, g + n, y.begin());
    K.Substitueer(y);  // K·y = g
    double groot = 0;
    for (double v : y) groot = std::max(groot, std::fabs(v));
    if (!(groot > 0) || !std::isfinite(groot)) break;
    schaal(k) = 1 / groot;
    for (Eigen::Index i = 0; i < n; ++i) Y(i, k) = y[static_cast<std::size_t>(i)] / groot;
    product(Y.col(k).data(), G.col(k).data());
  }
  if (k == 0) return 0;
  auto kY = [&](Eigen::Index j) -> Eigen::VectorXd { return schaal(j) * (j == 0 ? g0 : G.col(j - 1)); };
  // The projections, A = Yᵀ·K·Y and B = Yᵀ·(−Kg)·Y; the shapes of the power method turn
  // towards one another, so A is taken over its well-conditioned part alone.
  Eigen::MatrixXd A(k, k);
  for (Eigen::Index j = 0; j < k; ++j) A.col(j) = Y.leftCols(k).transpose() * kY(j);
  const Eigen::MatrixXd B0 = Y.leftCols(k).transpose() * G.leftCols(k);
  A = (0.5 * (A + A.transpose())).eval();
  const Eigen::MatrixXd B = 0.5 * (B0 + B0.transpose());
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> ea(A);
  if (ea.info() != Eigen::Success) return 0;
  const double top = ea.eigenvalues().maxCoeff();
  if (!(top > 0)) return 0;
  std::vector<Eigen::Index> goed;
  for (Eigen::Index i = 0; i < k; ++i)
    if (ea.eigenvalues()(i) > 1e-10 * top) goed.push_back(i);
  Eigen::MatrixXd T(k, static_cast<Eigen::Index>(goed.size()));
  for (std::size_t c = 0; c < goed.size(); ++c) {
    const Eigen::Index i = goed[c];
    T.col(static_cast<Eigen::Index>(c)) = ea.eigenvectors().col(i) / std::sqrt(ea.eigenvalues()(i));
  }
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eb(T.transpose() * B * T);
  if (eb.info() != Eigen::Success) return 0;
  const Eigen::Index laatste = eb.eigenvalues().size() - 1;
  if (!(eb.eigenvalues()(laatste) > 0)) return 0;  // the largest μ: the lowest factor of the space
  const Eigen::VectorXd c = T * eb.eigenvectors().col(laatste);
  // Its quotient from the shape itself (at or above the lowest factor to rounding).
  const Eigen::VectorXd z = Y.leftCols(k) * c;
  Eigen::VectorXd kz = Eigen::VectorXd::Zero(n);
  for (Eigen::Index j = 0; j < k; ++j) kz += c(j) * kY(j);
  vorm.assign(z.data(), z.data() + n);
  std::vector<double> gz(N);
  product(vorm.data(), gz.data());
  const double teller = z.dot(kz), noemer = Eigen::Map<const Eigen::VectorXd>(gz.data(), n).dot(z);
  if (!(teller > 0) || !(noemer > 0)) {
    vorm.clear();
    return 0;
  }
  return teller / noemer;
}

/// The most blocks of its basis (a frame of 18 k equations, σ within 10⁻⁴ below the factor:
/// 17 blocks for the factor, 20 for the twelve of its margin).
constexpr std::size_t kKnikBlokken = 24;

/// The static results' system is taken over and given back by one analysis at a time.
std::mutex bewaardSlot;

}  // namespace

struct KnikAnalyse3D::Staat {
  Staat(int knopen, RekenMeldingen md, KnikOpties ko) : aantalKnopen(knopen), meld(std::move(md)), opties(ko) {}
  int aantalKnopen = 0;  // of the analysed model
  RekenMeldingen meld;
  KnikOpties opties;
  std::unique_ptr<StijfheidsStelsel> stelsel;
  VrijeVergelijkingen v;
  BandMatrix U;  // the Cholesky factor of K
  std::vector<KnikStaaf> staven;  // [member − 1]
  std::vector<long> bubbel;       // [member − 1] the element of its twist bubble (−1 none; empty: no bubbles)
  // The geometric stiffness of the case at hand, in the pattern of the members (made
  // once), K in the same pattern (for xᵀ·K·x of a mode; on the band path only), and the
  // band that every Sturm check assembles K + σ·Kg into (allocated once).
  IjleSymmetrischeMatrix G;
  IjleSymmetrischeMatrix K;
  BandMatrix werk;
  // The sparse path: K factorised over all equations (supports held) in its system, the
  // values of K (the start of every shifted matrix of a check), the equation of every
  // free index, and the holder of the static results the factor came from (it goes back
  // there at the end).
  bool ijl = false;
  std::unique_ptr<LineairStelsel> ls;
  std::vector<double> waardenK;
  std::vector<std::size_t> alle;  // [free index] its equation
  std::shared_ptr<StelselHergebruik> bewaard;
  bool overgenomen = false;
  bool gefactoriseerd = false;  // ls holds K's factor
  // The σ of the factor that ls holds, that of K + σ·Kg (0: K's; NaN: none whole).
  double verschoven = 0;

  ~Staat() {
    // A shifted factor is not K's: its holder factorises afresh.
    if (!ls || !bewaard || !gefactoriseerd || verschoven != 0) return;
    const std::lock_guard<std::mutex> l(bewaardSlot);
    ls->GeefAanHergebruik();
  }
  bool Dicht() const { return v.n <= opties.dichtTot || v.n < 30; }
  /// The negative pivots of K + σ·Kg (sparse, over all equations) on the order and the
  /// supernodes of K's factor, the inertia of K + σ·Kg (a held equation is a unit row, a
  /// positive pivot); empty at the stop request. Throws InstabielStelsel when σ lies on an
  /// eigenvalue of a leading part.
  std::optional<std::size_t> Traagheid(double sigma) const;
  /// Makes the factor that ls holds that of K + σ·Kg (the geometric stiffness G of the
  /// case at hand); false when that is not positive definite, and the factor is K's
  /// again. Throws KnikFout (5194) when K's own fails, EigenAfgebroken at the stop request.
  bool Verschuif(double sigma);
  /// Whether xᵀ·(K + σ·Kg)·x < 0 for the mode x (over the equations of the solver) beyond
  /// the rounding of that sum: then K + σ·Kg is not positive definite.
  bool NietPositief(const std::vector<double>& x, double sigma) const;
  struct Bepaling;
};

std::optional<std::size_t> KnikAnalyse3D::Staat::Traagheid(double sigma) const {
  const auto& Ki = static_cast<const IjleMatrix&>(*ls->Matrix());
  std::vector<double> x = waardenK;
  G.VoorElkeTerm([&](std::size_t i, std::size_t j, double g) {
    const std::ptrdiff_t p = Ki.Plaats(alle[i], alle[j]);
    if (p < 0) throw std::logic_error("geometric stiffness outside the stiffness pattern");
    x[static_cast<std::size_t>(p)] += sigma * g;
  });
  return Ki.NegatieveSpillen(x, 1e-12, meld.afbreken);
}

bool KnikAnalyse3D::Staat::Verschuif(double sigma) {
  auto& Ki = static_cast<IjleMatrix&>(*ls->MatrixBewerken());
  auto zet = [&](double sg) {
    std::vector<double> x = waardenK;
    if (sg != 0)
      G.VoorElkeTerm([&](std::size_t i, std::size_t j, double g) {
        const std::ptrdiff_t p = Ki.Plaats(alle[i], alle[j]);
        if (p < 0) throw std::logic_error("geometric stiffness outside the stiffness pattern");
        x[static_cast<std::size_t>(p)] += sg * g;
      });
    Ki.ZetWaarden(std::move(x));
    verschoven = std::numeric_limits<double>::quiet_NaN();
    if (!Ki.Factoriseer(1e-12, 0, meld.afbreken)) throw EigenAfgebroken();
    verschoven = sg;
  };
  try {
    zet(sigma);
    return true;
  } catch (const InstabielStelsel&) {
  } catch (const std::logic_error&) {
  }
  try {
    zet(0);
  } catch (const InstabielStelsel&) {
    throw KnikFout(meld.T(5194));
  }
  return false;
}

bool KnikAnalyse3D::Staat::NietPositief(const std::vector<double>& x, double sigma) const {
  std::vector<double> vrij;
  KwadratischeVorm k;
  if (ijl) {
    vrij.resize(v.n);
    for (std::size_t i = 0; i < v.n; ++i) vrij[i] = x[alle[i]];
    // K as assembled over all equations, in its pattern; the held ones left out.
    const IjlPatroon& p = static_cast<const IjleMatrix&>(*ls->Matrix()).Patroon();
    for (std::size_t r = 0; r < p.n(); ++r) {
      if (v.vrij[r] < 0) continue;
      for (auto t = p.begin[r]; t < p.begin[r + 1]; ++t) {
        const auto c = static_cast<std::size_t>(p.rijen[static_cast<std::size_t>(t)]);
        if (v.vrij[c] >= 0) k.Tel(waardenK[static_cast<std::size_t>(t)], x[r], x[c], c == r);
      }
    }
  } else {
    k = K.Vorm(x.data());
  }
  const double* xv = ijl ? vrij.data() : x.data();
  const KwadratischeVorm g = G.Vorm(xv);
  // σ·g in long double adds at most 2ε of |σ|·Σ|g| to the two sums' own rounding.
  const long double sg = sigma;
  const long double waarde = k.waarde + sg * g.waarde;
  const long double eps = std::numeric_limits<long double>::epsilon();
  const long double afronding = k.Afronding() + std::fabs(sg) * g.Afronding() +
                                2 * eps * (std::fabs(k.waarde) + std::fabs(sg) * (g.grootte + std::fabs(g.waarde)));
  return waarde + afronding < 0;
}

KnikAnalyse3D::KnikAnalyse3D(const Model& m, const RekenOpties& opties, Shell& shell, KnikOpties ko,
                             const Resultaten3D* statisch)
    : KnikAnalyse3D(RekenModel3D(m), m, opties, shell, ko, statisch) {}

KnikAnalyse3D::KnikAnalyse3D(const RekenModel3D& a, const Model& m, const RekenOpties& opties, Shell& shell,
                             KnikOpties ko, const Resultaten3D* statisch)
    : s_(std::make_unique<Staat>(a.AantalKnopen(), RekenMeldingen::Voor(shell, opties), ko)) {
  Staat& s = *s_;
  const RekenMeldingen& meld = s.meld;
  try {
    // 1. The stiffness system of the static run: members, renumbering, supports, springs.
    if (ko.twistBubbels) {
      TwistBubbelStelsel3D b = BouwTwistBubbelStelsel3D(a, m, opties, shell);
      s.stelsel = std::move(b.stelsel);
      s.bubbel = std::move(b.element);
      statisch = nullptr;  // its system has no bubbles
    } else {
      s.stelsel = BouwStijfheidsStelsel3D(a, m, opties, shell);
    }
    if (!s.stelsel) throw KnikFout(meld.T(5192));
    s.v = NummerVrij(*s.stelsel);
    const std::size_t n = s.v.n, W = s.v.W;
    // 2. Memory: the factor of K and the band of the Sturm checks, Kg sparse, and the
    //    solver's work (dense about 3·n², Lanczos about 3·40·n). Lanczos works on the
    //    sparse factor when that is the cheaper one of the two that fit (as in a static
    //    run): K's factor and the fronts of the checks (at most as large) instead of the
    //    bands. The static results' system is taken over when it fits (its memory is in
    //    use already), and with it the factor when the values of K are those it holds.
    s.G = IjleSymmetrischeMatrix(*s.stelsel, s.v);
    const std::uint64_t ijleParen = 2 * s.G.Bytes();
    const std::uint64_t band = std::uint64_t{8} * n * W;
    const std::uint64_t werk = s.Dicht() ? std::uint64_t{24} * n * n : std::uint64_t{24} * 40 * n;
    const auto vrij = VrijGeheugen();
    if (!s.Dicht() && ko.opslag != StelselOpslag::Band) {
      std::vector<Randvoorwaarde> rv = s.stelsel->randvoorwaarden;
      for (Randvoorwaarde& r : rv)
        if (r.voorgeschreven) r.waarde = 0;
      s.ls = std::make_unique<LineairStelsel>(s.stelsel->vrijheden, s.stelsel->positie, s.stelsel->Elementen(),
                                              meld.afbreken);
      LineairStelsel& ls = *s.ls;
      StelselOpties o;
      o.opslag = ko.opslag;
      o.eerst = EerstTeElimineren(*s.stelsel);
      if (vrij) o.vrijGeheugen = *vrij > ijleParen + werk ? (*vrij - ijleParen - werk) / 2 : 0;
      StelselUitkomst keuze;
      {
        const std::lock_guard<std::mutex> l(bewaardSlot);
        if (statisch && statisch->Stelsel && statisch->Stelsel->Gevuld() && ko.opslag != StelselOpslag::Band) {
          s.bewaard = statisch->Stelsel;
          o.hergebruik = s.bewaard.get();
        }
        keuze = ls.KiesOpslag(BandBreedteAlle(*s.stelsel), o);
      }
      if (keuze.soort == StelselUitkomst::Soort::TeGroot && ko.opslag) throw KnikFout(meld.T(563));
      if (keuze.Klaar() && ls.Opslag() == StelselOpslag::Ijl) {
        // 3. K over all equations, factorised once (or the static run's factor of it).
        s.ijl = true;
        if (!ls.Assembleer().Klaar()) throw KnikFout(meld.T(5192));
        ls.Ondersteun(std::move(rv), {});
        auto& Ki = static_cast<IjleMatrix&>(*ls.MatrixBewerken());
        s.overgenomen = ls.FactorOvergenomen();
        if (s.overgenomen) {
          s.waardenK = Ki.NeemWaarden();
        } else {
          s.waardenK = Ki.Waarden();
          const StelselUitkomst f = ls.Factoriseer();
          if (f.soort == StelselUitkomst::Soort::Afgebroken) throw KnikFout(meld.T(5192));
          if (!f.Klaar()) throw KnikFout(meld.T(5194));
        }
        s.gefactoriseerd = true;
        for (std::size_t q = 0; q < s.v.vrij.size(); ++q)
          if (s.v.vrij[q] >= 0) s.alle.push_back(q);
      } else {
        s.ls.reset();
      }
    }
    if (!s.ijl && vrij && !PastInGeheugen(2 * band + ijleParen + werk, *vrij))
      throw KnikFout(meld.T(563));
    if (!s.ijl) {
      s.K = s.G;
      BouwStijfheid(s.K, *s.stelsel, s.v, 1.0);
    }
    // 3. K over the free degrees of freedom, factorised once.
    if (!s.ijl) {
      s.U = BandMatrix(n, W);
      BouwStijfheid(s.U, *s.stelsel, s.v, 1.0);
      try {
        if (n > 0 && !s.U.Factoriseer(1e-12, 0, meld.afbreken)) throw KnikFout(meld.T(5192));
      } catch (const InstabielStelsel&) {
        throw KnikFout(meld.T(5194));
      }
    }
    // 4. The elements for the geometric stiffness.
    s.staven.resize(static_cast<std::size_t>(a.AantalElementen()));
    for (std::size_t e = 0; e < s.staven.size(); ++e) {
      const RekenElement3D& r = a.Elementen()[e];
      KnikStaaf& k = s.staven[e];
      k.geldig = s.stelsel->Elementen().DoetMee(e) && r.geldig;
      k.s = r.s;
      k.Ip = PolairMoment3D(r.Ip, k.s.doorsnede.Iy, k.s.doorsnede.Iz);
    }
  } catch (const std::bad_alloc&) {
    throw KnikFout(meld.T(563));
  }
}

KnikAnalyse3D::~KnikAnalyse3D() = default;

std::size_t KnikAnalyse3D::AantalVrij() const { return s_->v.n; }

bool KnikAnalyse3D::FactorOvergenomen() const { return s_->overgenomen; }

KnikFactor3D KnikAnalyse3D::Bepaal(const Resultaten3D& r, int slot) const {
  return Bepaal([&r, slot](int staaf) { return r.EindKrachtenLokaal(slot, staaf); });
}

/// One call of Bepaal in its steps, each keeping for the next what it made: the geometric
/// stiffness of the case, the product −Kg·x the solver multiplies by, the shapes it starts
/// from, the shift σ of the factor it works on and the factor found. The factor and its
/// mode go into `uit`.
struct KnikAnalyse3D::Staat::Bepaling {
  Bepaling(Staat& staat, const KnikStart& start, KnikFactor3D& resultaat)
      : s(staat), meld(staat.meld), begin(start), uit(resultaat), knopen(staat.aantalKnopen), n(staat.v.n),
        W(staat.v.W), dicht(staat.Dicht()) {
    em.stap = [this](const char* t) { meld.Regel(t); };
    em.iteratie = [this](long i) { meld.Regel(meld.T(4347) + std::to_string(i)); };
    em.afbreken = meld.afbreken;
    // On the sparse factor the solver works over all equations: a held one has no Kg.
    if (s.ijl) xv.resize(n), yv.resize(n);
    product = [this](const double* x, double* y) {
      if (!s.ijl) {
        s.G.Vermenigvuldig(x, y);
        for (std::size_t i = 0; i < n; ++i) y[i] = -y[i];
        return;
      }
      for (std::size_t i = 0; i < n; ++i) xv[i] = x[s.alle[i]];
      s.G.Vermenigvuldig(xv.data(), yv.data());
      std::fill(y, y + s.v.vrij.size(), 0.0);
      for (std::size_t i = 0; i < n; ++i) y[s.alle[i]] = -yv[i];
    };
  }

  /// 1–2. Kg over the free degrees of freedom from the member forces of the case: all of
  /// them make the geometric stiffness, the bending moments, shears and torsion as well as
  /// the normal force (a beam that carries bending and no compression buckles laterally).
  /// False where no member force acts, or every one on supported components: no factor.
  bool BouwKg(const std::function<Vec12(int staaf)>& eindKrachten, const std::function<VeldMomenten3D(int staaf)>& veld) {
    std::vector<GeometrischeKrachten3D> krachten(s.staven.size());
    for (std::size_t e = 0; e < s.staven.size(); ++e) {
      if (!s.staven[e].geldig) continue;
      krachten[e] = GeometrischeKrachtenUitEindkrachten3D(eindKrachten(static_cast<int>(e) + 1));
      if (veld) krachten[e].veld = veld(static_cast<int>(e) + 1);
    }
    IjleSymmetrischeMatrix& G = s.G;
    G.Nul();
    for (std::size_t e = 0; e < s.staven.size(); ++e) {
      if (!s.staven[e].geldig) continue;
      Mat12 g;
      try {
        g = GlobaleGeometrischeStijfheid3D(s.staven[e].s, s.staven[e].Ip, krachten[e]);
      } catch (const StaafZonderLengte3D&) {
        throw KnikFout(meld.T(5193));
      }
      double plat[144];
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) plat[12 * i + j] = g[i][j];
      TelOp(G, ElementIndices(*s.stelsel, s.v, e), plat, 1.0);
      if (e < s.bubbel.size() && s.bubbel[e] >= 0) {
        double IB[144], BJ[144];
        TwistBubbelGeometrisch3D(TwistBubbelTermen3D(s.staven[e].s, s.staven[e].Ip, krachten[e]), IB, BJ);
        const std::size_t be = static_cast<std::size_t>(s.bubbel[e]);
        TelOp(G, ElementIndices(*s.stelsel, s.v, be), IB, 1.0);
        TelOp(G, ElementIndices(*s.stelsel, s.v, be + 1), BJ, 1.0);
      }
    }
    return G.Grootste() > 1e-28;
  }

  /// 3. The shapes given, over the equations of the solver (K's factor's), and on the
  /// sparse factor the shift σ from a factor expected below the lowest: the factor of
  /// K + σ·Kg, whose pairs give α = σ + 1/μ (that of K again for a case without one).
  void KiesVerschuiving() {
    if (!dicht) {
      const std::size_t N = s.ijl ? s.v.vrij.size() : n;
      for (const std::vector<double>& k : begin.vormen) {
        if (k.size() != 6 * static_cast<std::size_t>(std::max(knopen, 0))) continue;
        std::vector<double>& x = start.emplace_back(N, 0.0);
        for (int knoop = 1; knoop <= knopen; ++knoop)
          for (int c = 0; c < 6; ++c) {
            const std::size_t q = s.stelsel->Vergelijking(knoop, c);
            const long f = s.v.vrij[q];
            if (f >= 0) x[s.ijl ? q : static_cast<std::size_t>(f)] = k[6 * static_cast<std::size_t>(knoop - 1) + static_cast<std::size_t>(c)];
          }
      }
    }
    double onder = std::max(begin.onder, 0.0);
    double bovenGrens = begin.boven;
    // Nothing known of the case (the model as entered, a peer's one analysis): a factor
    // just above the lowest from the Rayleigh–Ritz step over a few steps of the power
    // method (RayleighBoven), for steps down and halvings from it. Not on a static run's
    // factor taken over, which stays K's to be given back. A further case of the same
    // analysis, whose factor the case before shifted, makes K's own factor again for it.
    // The shape of that factor starts the Lanczos where no shapes were given.
    std::vector<double> ritzVorm;
    bool ritzBoven = false;
    if (s.ijl && !dicht && !(onder > 0) && !(bovenGrens > 0) && !s.overgenomen) {
      if (s.verschoven != 0) s.Verschuif(0);
      if (s.verschoven == 0) bovenGrens = RayleighBoven(*s.ls->Matrix(), product, s.v.vrij.size(), ritzVorm);
      ritzBoven = bovenGrens > 0;
    }
    // A coarser division's factor without a factor below the lowest (its estimate too
    // rough to say how far the factor falls): the same bound from its mode carried over,
    // which lies much nearer the lowest than that factor (a regular frame of 600
    // equations: 10.68 on one element a member, 7.28 on the next division), where it is
    // the lower of the two; the steps down then start from it, and the Lanczos from its
    // shape (at 5 424 equations 24 steps where the mode carried over took 32).
    if (s.ijl && !dicht && !(onder > 0) && bovenGrens > 0 && !ritzBoven && !start.empty() && !s.overgenomen &&
        s.verschoven == 0) {
      std::vector<double> vorm;
      const double ritz = RayleighBoven(*s.ls->Matrix(), product, s.v.vrij.size(), vorm, &start.front());
      if (ritz > 0 && ritz < bovenGrens) bovenGrens = ritz, start.front() = std::move(vorm);
    }
    if (start.empty() && !ritzVorm.empty()) start.push_back(std::move(ritzVorm));
    if (s.ijl && !dicht && bovenGrens > onder) onder = Halveer(onder, bovenGrens, begin.boven > 0 || ritzBoven);
    if (s.ijl && !dicht && (onder > 0 || s.verschoven != 0)) {
      bool definiet = s.Verschuif(onder);
      // A factor expected below the lowest that is not (an estimate that fell short): the
      // interval below it halved from 0, and the factor of K only where that finds no σ.
      if (!definiet && onder > 0) {
        onder = Halveer(0, onder, false);
        definiet = onder > 0 && s.Verschuif(onder);
      }
      sigma = definiet ? onder : 0.0;
    }
  }

  /// 4. The lowest factor: Lanczos asks for the one pair wanted, the check below K + σ·Kg
  /// finds a smaller factor that it missed, and then more pairs are searched (on a regular
  /// frame, whose modes lie close together, about half the steps of three pairs asked at
  /// once); then its mode and the margin.
  void Zoek() {
    std::size_t zoek = 1;
    for (int poging = 0;; ++poging) {
      EigenParen paren;
      if (dicht) {
        paren = DichteEigenParen(s.U, product, 1, em);
      } else {
        zoek = std::min(zoek, n / 2 - 10);
        std::optional<EigenParen> b = Blokken(zoek, start);
        paren = b ? std::move(*b)
                  : LanczosEigenParen(Factor(), product, zoek, std::min(n, std::max(2 * zoek + 1, zoek + 20)), em);
      }
      uit.dicht = dicht;
      uit.ijl = s.ijl && !dicht;
      uit.iteraties = paren.iteraties;
      std::size_t beste = 0;
      for (std::size_t p = 1; p < paren.mu.size(); ++p)
        if (paren.mu[p] > paren.mu[beste]) beste = p;
      if (paren.mu.empty() || !(paren.mu[beste] > 0)) return;  // no positive factor
      const double alfa = FactorVan(paren.mu[beste]);
      // Above the factor K + σ·Kg must have lost its definiteness (a factor of rounding
      // alone, in a structure in tension, does not); below it no factor may lie. The mode
      // itself shows the loss when xᵀ·(K + σ·Kg)·x < 0 beyond the rounding of that sum;
      // only when it does not is K + σ·Kg factorised.
      const std::vector<double>& x = paren.x[beste];
      const double boven = alfa * (1 + kSturmMarge);
      if (!s.NietPositief(x, boven)) {
        const auto telling = Sturm(boven, 1);
        if (telling && *telling == 0) return;
      }
      const auto onder = Sturm(alfa * (1 - kSturmMarge), -1);
      if (!onder) throw KnikFout(meld.T(5194));
      uit.sturmAantal = *onder;
      if (*onder > 0) {
        // A smaller factor was missed (Lanczos): search more pairs.
        if (dicht || poging >= 3 || zoek >= n / 2 - 10) throw KnikFout(meld.T(5194));
        zoek += *onder + 3;
        continue;
      }
      uit.factor = alfa;
      // The mode over the free components, node by node, largest component +1 (of the
      // nodes that make `vorm`; of all when none of those moves).
      uit.knopen = NaarKnopen(x, &uit.vorm);
      double ref = 0;
      for (double a : uit.vorm)
        if (std::fabs(a) > std::fabs(ref)) ref = a;
      if (ref == 0.0)
        for (double a : uit.knopen)
          if (std::fabs(a) > std::fabs(ref)) ref = a;
      if (ref != 0.0) {
        for (double& a : uit.vorm) a /= ref;
        for (double& a : uit.knopen) a /= ref;
      }
      Marge(alfa, x);
      return;
    }
  }

  /// 5. Asked: the further factors up to (1 + marge)·α, as many as the count of K + σ·Kg
  /// there says, kMargeParen at most (a row of equal members buckling alike gives as many
  /// equal factors; the first stand for the rest), the pairs the solver finds of them (a
  /// margin it cannot fill stays short).
  void Marge(double alfa, const std::vector<double>& x) {
    if (!(s.opties.marge > 0) || !begin.marge) return;
    const double grens = alfa * (1 + s.opties.marge);
    const auto telling = Sturm(grens, 1);
    if (!telling || *telling <= 1) return;
    const std::size_t c = std::min(*telling, kMargeParen + 1);
    EigenParen meer;
    if (dicht) {
      meer = DichteEigenParen(s.U, product, c, em);
    } else if (n > 20 && c + 1 < n / 2 - 10) {
      // From the mode found and the further shapes given.
      std::vector<std::vector<double>> van{x};
      for (std::size_t i = 1; i < start.size() && van.size() < c + 1; ++i) van.push_back(start[i]);
      std::optional<EigenParen> b = Blokken(c, van);
      meer = b ? std::move(*b) : LanczosEigenParen(Factor(), product, c + 1, std::min(n, 2 * c + 21), em);
    }
    std::vector<std::size_t> volgorde(meer.mu.size());
    for (std::size_t p = 0; p < volgorde.size(); ++p) volgorde[p] = p;
    std::sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) { return meer.mu[a] > meer.mu[b]; });
    for (std::size_t i = 1; i < volgorde.size() && uit.marge.size() + 1 < c; ++i) {
      const double mu = meer.mu[volgorde[i]];
      if (!(mu > 0) || FactorVan(mu) > grens) break;
      uit.marge.push_back({FactorVan(mu), NaarKnopen(meer.x[volgorde[i]], nullptr)});
    }
  }

  Staat& s;
  const RekenMeldingen& meld;
  const KnikStart& begin;
  KnikFactor3D& uit;
  const int knopen;
  const std::size_t n, W;
  const bool dicht;
  EigenMeldingen em;
  std::vector<double> xv, yv;
  MassaProduct product;
  std::vector<std::vector<double>> start;  // the shapes given, over the equations of the solver
  double sigma = 0;                         // the shift of the factor the solver works on

 private:
  const StelselMatrix& Factor() const {
    return s.ijl ? *s.ls->Matrix() : static_cast<const StelselMatrix&>(s.U);
  }
  double FactorVan(double mu) const { return sigma + 1.0 / mu; }

  /// Negative pivots of K + σ·Kg (on the fronts of K's sparse factor, or on a band); empty
  /// when σ lay too near an eigenvalue of a leading part (four nearby shifts tried, in the
  /// direction `richting`).
  std::optional<std::size_t> Sturm(double sg0, double richting) {
    ++uit.checks;
    for (int poging = 0; poging < 4; ++poging) {
      const double sg = poging == 0 ? sg0 : sg0 * (1 + richting * 1e-7 * std::pow(10.0, poging));
      try {
        std::optional<std::size_t> a;
        if (s.ijl) {
          try {
            a = s.Traagheid(sg);
          } catch (const std::logic_error&) {
            throw KnikFout(meld.T(5194));  // the fronts of the factor have not the shape they need
          }
        } else {
          if (s.werk.n() != n || s.werk.W() != W) s.werk = BandMatrix(n, W);
          s.werk.Nul();
          BouwStijfheid(s.werk, *s.stelsel, s.v, 1.0);
          s.G.TelOpBand(s.werk, sg);
          a = SturmAantal(s.werk, meld.afbreken);
        }
        if (!a) throw EigenAfgebroken();
        return a;
      } catch (const InstabielStelsel&) {
      }
    }
    return std::nullopt;
  }

  /// The factors below σ for the halvings; empty where the fronts have not the shape they
  /// need.
  std::optional<std::size_t> TelNegatief(double sg) const {
    std::optional<std::size_t> telling;
    try {
      telling = s.Traagheid(sg);
    } catch (const InstabielStelsel&) {
      telling = kKnikBlok + 1;  // on an eigenvalue of a leading part: taken as above, not alone
    } catch (const std::logic_error&) {
      return std::nullopt;
    }
    if (!telling) throw EigenAfgebroken();
    return telling;
  }

  /// A factor above the lowest known: the interval from the factor below it (0 without)
  /// halved by counts of K + σ·Kg to kKnikVenster of its top (the highest σ without a
  /// negative pivot is below the lowest factor), to kKnikVensterAlleen only where the count
  /// at the top finds no more factors below it than a block holds (between a factor below
  /// the lowest and one above, that count first, unless a step made it). From a factor
  /// near the lowest (`dichtbij`: a coarser division's, or the Rayleigh–Ritz bound) without
  /// one below, first steps down from it (kKnikEersteStap, each kKnikStapOmlaag times as
  /// far), so that the halvings start from a narrow interval.
  double Halveer(double laag, double hoog, bool dichtbij) const {
    int tellingen = 0;
    std::size_t onderHoog = static_cast<std::size_t>(-1);  // the factors below hoog (unknown)
    auto stap = [&](double sg) {
      const std::optional<std::size_t> t = TelNegatief(sg);
      if (!t) return false;
      if (*t == 0) {
        laag = sg;
      } else {
        hoog = sg, onderHoog = *t;
      }
      return true;
    };
    for (double d = kKnikEersteStap; dichtbij && laag == 0 && d < 0.5 && tellingen < kKnikHalveringenMax;
         d *= kKnikStapOmlaag, ++tellingen)
      if (!stap(hoog * (1 - d))) return laag;
    // Between a factor below the lowest and one above: first the count at the top.
    if (laag > 0 && hoog - laag <= kKnikVensterAlleen * hoog && onderHoog == static_cast<std::size_t>(-1) && !stap(hoog))
      return laag;
    for (; tellingen < kKnikHalveringenMax && hoog - laag > kKnikVenster * hoog; ++tellingen) {
      if (onderHoog <= kKnikBlok && hoog - laag <= kKnikVensterAlleen * hoog) break;
      if (!stap(0.5 * (laag + hoog))) break;
    }
    return laag;
  }

  /// On the shifted factor, blocks of kKnikBlok vectors (or as many more as pairs are
  /// sought) from the shapes `van` (random ones beside them, or alone without); empty when
  /// the basis filled up first, and on K's factor, where the pairs near the factor lie
  /// close together: there a block of four did not converge in a basis of 48 or of 96
  /// vectors where the one-vector method (which then takes over) took 165 steps (2 400
  /// equations, 16 elements a member).
  std::optional<EigenParen> Blokken(std::size_t aantal, const std::vector<std::vector<double>>& van) const {
    if (!(sigma > 0)) return std::nullopt;
    const StelselMatrix& U = *s.ls->Matrix();
    const std::size_t gegeven = std::max<std::size_t>(1, std::min(aantal, van.size()));
    const std::size_t blok = kKnikBlok * ((gegeven + kKnikBlok - 1) / kKnikBlok);
    return BlokLanczos(U, product, aantal, blok, std::min(n / 2, std::max(4 * aantal + 40, kKnikBlokken * blok)), em, van);
  }

  /// A shape over the equations of the solver at every node (6 components each, 0 where
  /// held), and its components at the nodes that make `vorm` appended there.
  std::vector<double> NaarKnopen(const std::vector<double>& y, std::vector<double>* vorm) const {
    const int vormKnopen = s.opties.vormKnopen > 0 ? std::min(s.opties.vormKnopen, knopen) : knopen;
    std::vector<double> k(6 * static_cast<std::size_t>(std::max(knopen, 0)), 0.0);
    for (int knoop = 1; knoop <= knopen; ++knoop)
      for (int c = 0; c < 6; ++c) {
        const std::size_t q = s.stelsel->Vergelijking(knoop, c);
        const long f = s.v.vrij[q];
        if (f < 0) continue;
        const double w = y[s.ijl ? q : static_cast<std::size_t>(f)];
        k[6 * static_cast<std::size_t>(knoop - 1) + static_cast<std::size_t>(c)] = w;
        if (vorm && knoop <= vormKnopen) vorm->push_back(w);
      }
    return k;
  }
};

KnikFactor3D KnikAnalyse3D::Bepaal(const std::function<Vec12(int staaf)>& eindKrachten,
                                   const std::function<VeldMomenten3D(int staaf)>& veld,
                                   const KnikStart& begin) const {
  Staat& s = *s_;
  const RekenMeldingen& meld = s.meld;
  KnikFactor3D uit;
  meld.Regel(meld.T(4346));
  try {
    Staat::Bepaling b(s, begin, uit);
    if (!b.BouwKg(eindKrachten, veld)) return uit;
    // 3. −Kg·x = μ·K·x, largest μ first (μ = 1/α), on the factor of K + σ·Kg; then the
    //    Sturm checks.
    b.KiesVerschuiving();
    // A factor that this analysis found and checked before: its margin alone.
    if (begin.bekend > 0 && !b.start.empty()) {
      uit.factor = begin.bekend;
      b.Marge(begin.bekend, b.start.front());
      return uit;
    }
    b.Zoek();
    return uit;
  } catch (const EigenNietConvergent&) {
    throw KnikFout(meld.T(5194));
  } catch (const std::bad_alloc&) {
    throw KnikFout(meld.T(563));
  }
}

EigenVormTabel VulKnikvormPlotData3D(const Model& m, const AlgemeneMethode& a, bool basis) {
  const auto& factoren = basis ? a.AlfaCr : a.AlfaCrComb;
  const auto& vormen = basis ? a.EtaCr : a.EtaCrComb;
  const auto& binnen = basis ? a.EtaCrBinnen : a.EtaCrCombBinnen;
  const int n = std::max(m.AantalKnopen, 0);
  // The inner points' nodes follow the model's.
  int binnenKnopen = 0;
  for (const StaafDeling& d : a.Delingen)
    for (int k : d.knopen) binnenKnopen = std::max(binnenKnopen, k - n);
  const std::size_t alle = static_cast<std::size_t>(n + binnenKnopen);
  EigenVormTabel uit(factoren.size() + 1, std::vector<std::array<double, 7>>(alle + 1, std::array<double, 7>{}));
  uit.Delingen = a.Delingen;
  for (std::size_t k = 0; k < factoren.size(); ++k) {
    if (factoren[k] == -1.0 || k >= vormen.size()) continue;
    const std::vector<double>& v = vormen[k];
    std::size_t i = 0;
    for (int knoop = 1; knoop <= n; ++knoop)
      for (int c = 0; c < 6; ++c) {
        if (IsVoorgeschreven(Oplegging(m, knoop, c))) continue;
        uit[k + 1][static_cast<std::size_t>(knoop)][static_cast<std::size_t>(c + 1)] = i < v.size() ? v[i] : 0.0;
        ++i;
      }
    if (k >= binnen.size()) continue;
    const std::vector<double>& w = binnen[k];
    for (std::size_t j = 0; j < static_cast<std::size_t>(binnenKnopen) && 6 * j + 5 < w.size(); ++j)
      for (std::size_t c = 0; c < 6; ++c) uit[k + 1][static_cast<std::size_t>(n) + 1 + j][c + 1] = w[6 * j + c];
  }
  return uit;
}
