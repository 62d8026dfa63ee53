#include "eigenanalysis/knikdeling3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <optional>
#include <string>

#include "barloads/staaflasten3d.h"
#include "core/shell.h"
#include "design/hout/houtfactor.h"
#include "dynamics/vormopdeling.h"
#include "eigenanalysis/knikdeling3d_intern.h"
#include "eigenanalysis/rekenmodeldeling.h"
#include "geometry/staafgeometrie.h"
#include "model/modelgeometrie.h"
#include "model/modeltabellen.h"
#include "numerics/delingsplan.h"
#include "numerics/eigenoplosser.h"
#include "numerics/eigenstelsel.h"
#include "numerics/kleinstelsel.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/lastkanalen3d.h"
#include "solver3d/rekenmodel3d.h"
#include "solver3d/staafbelasting3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "stability/veldmomenten3d.h"

namespace {

/// The most elements into which one member is divided (with its twist bubble an element's
/// error falls with the fourth power of its length in bending and twist alike).
constexpr int kMaxKnikDelen = 64;

/// The most half-waves of a member's own lateral-torsional mode that its division is
/// planned for (step 3).
constexpr double kKipHalveGolven = 3;

/// The least fraction below a coarser division's factor from which the Lanczos of a finer
/// one starts (KnikStart::onder; the analysis halves from there up to that factor, and from
/// 0 should a factor lie below it).
constexpr double kKnikOnderMin = 2e-3;
/// The fraction below a factor found at which its margin is searched: no factor lies
/// below the factor's own check, 10⁻⁶ below it, so K + σ·Kg is positive definite there.
/// 2 % below, the margin search of a regular frame whose factors lie in groups within
/// 10⁻⁵ took 938 Lanczos steps; 10⁻⁵ below, runs of several cases whose factors lie apart
/// took longer than at 2 %; 10⁻⁴ below is quicker than both in either kind of frame.
constexpr double kKnikMargeOnder = 1e-4;
/// The largest estimate from which it does so.
constexpr double kKnikOnderMax = 0.25;

/// The modulus of member b that its stiffness takes (E after the timber rule).
double RekenModulusStaaf(const Model& m, int b) { return RekenModulusHout(m, b, SE(m, b, SE3D::E)); }

/// The factor by which member b's warping raises its St-Venant stiffness over its length L,
/// of the same E as the member's stiffness.
double WelvingsFactorStaaf(const Model& m, int b, double L) {
  const std::size_t i = static_cast<std::size_t>(b - 1);
  const char zijde = i < m.StEig.WelvingZijde.size() ? m.StEig.WelvingZijde[i] : '\0';
  return WelvingsFactor3D(RekenModulusStaaf(m, b), SE(m, b, SE3D::G), SE(m, b, SE3D::It), SE(m, b, SE3D::Iw), L, zijde);
}

/// The shell of the analyses of a divided copy: the progress lines go to the user's shell,
/// a message box is answered with its default button unseen (the analysis of the model as
/// entered has shown it already: the renumbering's warning of separate parts, say).
class KopieShell : public StilleShell {
 public:
  explicit KopieShell(Shell& shell) : shell_(shell) {}
  void Voortgang(const std::string& regel) override { shell_.Voortgang(regel); }
  void BezigCursor(bool aan) override { shell_.BezigCursor(aan); }

 private:
  Shell& shell_;
};

}  // namespace

double KnikDeelLengte(const Model& m, int b) { return StaafEindenEnLengte3D(m, b, Excentriciteit::Met).Lengte; }

std::vector<std::vector<VeldMomenten3D>> KnikVeldMomenten(const Model& m, const std::vector<std::vector<int>>& elementen,
                                                          const std::vector<StaafDeling>& punten,
                                                          const std::vector<int>& slots, int basisGevallen) {
  std::vector<std::vector<double>> plaats(elementen.size());
  std::size_t aantal = 0;
  for (std::size_t b = 0; b < elementen.size(); ++b) {
    if (b < punten.size()) plaats[b] = punten[b].plaats;
    for (int e : elementen[b]) aantal = std::max(aantal, static_cast<std::size_t>(std::max(e, 0)));
  }
  const std::vector<std::vector<std::vector<VeldMomentStaaf3D>>> v =
      VeldMomentenVanDelen3D(m, plaats, slots, basisGevallen);
  std::vector<std::vector<VeldMomenten3D>> uit(v.size(), std::vector<VeldMomenten3D>(aantal));
  for (std::size_t q = 0; q < v.size(); ++q)
    for (std::size_t b = 0; b < v[q].size() && b < elementen.size(); ++b)
      for (std::size_t j = 0; j < v[q][b].size() && j < elementen[b].size(); ++j)
        if (elementen[b][j] >= 1) uit[q][static_cast<std::size_t>(elementen[b][j] - 1)] = v[q][b][j].momenten;
  return uit;
}

GeometrischeKrachten3D KnikElementKrachten(const std::vector<std::vector<Vec12>>& krachten,
                                           const std::vector<std::vector<VeldMomenten3D>>& veld, std::size_t q,
                                           std::size_t e) {
  GeometrischeKrachten3D k = GeometrischeKrachtenUitEindkrachten3D(krachten[q][e]);
  if (q < veld.size() && e < veld[q].size()) k.veld = veld[q][e];
  return k;
}

std::vector<Vec12> KrachtenLangsStaven(const Model& m, const Resultaten3D& r, const KnikDeling3D& d,
                                       const Resultaten3D& rd, int slot) {
  std::vector<Vec12> uit(static_cast<std::size_t>(std::max(d.RekenElementen(), 0)), Vec12{});
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::vector<int>& el = d.elementen[static_cast<std::size_t>(b - 1)];
    const std::vector<double>& plaats = d.punten[static_cast<std::size_t>(b - 1)].plaats;
    const Vec12 lr = r.EindKrachtenLokaal(slot, b);
    if (el.size() < 2) {
      uit[static_cast<std::size_t>(b - 1)] = lr;
      continue;
    }
    const Vec12 l0 = rd.EindKrachtenLokaal(slot, el.front()), ln = rd.EindKrachtenLokaal(slot, el.back());
    double dI[6], dJ[6];
    for (std::size_t c = 0; c < 6; ++c) dI[c] = l0[c] - lr[c], dJ[c] = lr[6 + c] - ln[6 + c];
    for (std::size_t j = 0; j < el.size(); ++j) {
      const double a = j == 0 ? 0.0 : plaats[j - 1], z = j + 1 == el.size() ? 1.0 : plaats[j];
      Vec12 l = rd.EindKrachtenLokaal(slot, el[j]);
      for (std::size_t c = 0; c < 6; ++c) {
        l[c] -= (1 - a) * dI[c] + a * dJ[c];
        l[6 + c] += (1 - z) * dI[c] + z * dJ[c];
      }
      uit[static_cast<std::size_t>(el[j] - 1)] = l;
    }
  }
  return uit;
}


namespace {

/// The resultant of the loads of one member on its part from end I to x [L] and its
/// moment about the point x of the axis (local axes), for the forces on the part beyond x
/// (KrachtenUitEvenwicht3D): a point load at x counts (a split leaves it on the first part).
struct DeelLast {
  Vec3 kracht, moment;
};

DeelLast LastTot(const LastKanalen3D& k, double x, double L) {
  DeelLast u;
  const double tol = 1e-9 * L;
  for (std::size_t c = 0; c < 4; ++c) {
    double F = 0, M = 0;  // ∫ q over [0, x] and ∫ (s − x)·q
    for (const LijnSegment& s : k[c].lijn) {
      const double s0 = s.xa, s1 = std::min(s.xb, x);
      if (!(s1 > s0) || !(s.xb > s.xa)) continue;
      auto q = [&s](double t) { return s.qa + (s.qb - s.qa) * (t - s.xa) / (s.xb - s.xa); };
      const double h = s1 - s0, sm = (s0 + s1) / 2, q0 = q(s0), qm = q(sm), q1 = q(s1);
      F += h * (q0 + q1) / 2;
      M += h / 6 * ((s0 - x) * q0 + 4 * (sm - x) * qm + (s1 - x) * q1);  // exact: quadratic
    }
    for (const PuntKracht& p : k[c].punt)
      if (p.a <= x + tol) F += p.P, M += (p.a - x) * p.P;
    switch (c) {
      case KanaalX: u.kracht.x += F; break;
      case KanaalY: u.kracht.y += F, u.moment.z += M; break;  // (a − x)·eₓ × F
      case KanaalZ: u.kracht.z += F, u.moment.y -= M; break;
      default: u.moment.x += F; break;  // torque
    }
  }
  return u;
}

}  // namespace

bool KrachtenUitEvenwicht3D(const Model& m, const Resultaten3D& r, const KnikDeling3D& d, const std::vector<int>& slots,
                            std::vector<std::vector<Vec12>>& uit) {
  // A second-order result bends its members under N: its end forces are no linear
  // equilibrium with the loads.
  if (!r.TweedeOrdeNormaalKracht.empty() || r.BezwijkenBereikt) return false;
  if (m.AantalStaven > r.AantalStaven || r.Geometrie.size() < static_cast<std::size_t>(std::max(m.AantalStaven, 0)))
    return false;
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  // A bedded member carries part of its load on the bedding along it.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (d.elementen[static_cast<std::size_t>(b - 1)].size() < 2) continue;
    const std::optional<StaafGegevens3D> g = StaafGegevensVan3D(m, r, b);
    if (!g || g->opties.ky > 0 || g->opties.kz > 0) return false;
  }
  const GerealiseerdeLasten3D lasten = RealiseerStaafLasten3D(
      m, [&r](int b) { return StaafLigging(r.Geometrie[static_cast<std::size_t>(b - 1)]); }, BelastingFactor(m));
  const std::vector<std::vector<std::pair<int, double>>> combinaties = LastCombinaties(m);
  std::vector<std::vector<Vec12>> krachten(slots.size(),
                                           std::vector<Vec12>(static_cast<std::size_t>(std::max(d.RekenElementen(), 0))));
  for (std::size_t q = 0; q < slots.size(); ++q) {
    const int s = slots[q];
    // The slot's loads: a base case of the model or a combination of them (the earthquake
    // case is no static equilibrium of loads).
    std::vector<std::pair<int, double>> gevallen;
    if (s < 0) return false;
    if (s < r.AantalBasisBelastingen) {
      if (s >= m.AantalBasisBelastingen) return false;
      gevallen.push_back({s, 1.0});
    } else {
      const std::size_t c = static_cast<std::size_t>(s - r.AantalBasisBelastingen);
      if (c >= combinaties.size()) return false;
      gevallen = combinaties[c];
      for (const auto& [geval, factor] : gevallen)
        if (geval < 0 || geval >= m.AantalBasisBelastingen) return false;
    }
    std::vector<std::vector<StaafLast3D>> perStaaf(S);
    for (const StaafLast3D& l : CombineerStaafLasten3D(lasten, gevallen))
      if (l.staaf >= 1 && static_cast<std::size_t>(l.staaf) <= S) perStaaf[static_cast<std::size_t>(l.staaf - 1)].push_back(l);
    // The scale of the forces of the slot, for the check of members whose own are small.
    double schaalAlles = 0;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const Vec12 l = r.EindKrachtenLokaal(s, b);
      const double L = r.Geometrie[static_cast<std::size_t>(b - 1)].L;
      for (std::size_t c = 0; c < 12; ++c) schaalAlles = std::max(schaalAlles, std::fabs(l[c]) / (c % 6 < 3 || !(L > 0) ? 1 : L));
    }
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const std::size_t bi = static_cast<std::size_t>(b - 1);
      const std::vector<int>& el = d.elementen[bi];
      const Vec12 lr = r.EindKrachtenLokaal(s, b);
      if (el.size() < 2) {
        krachten[q][static_cast<std::size_t>(el.front() - 1)] = lr;
        continue;
      }
      const double L = r.Geometrie[bi].L;
      if (!(L > 0) || d.punten[bi].plaats.size() + 1 != el.size()) return false;
      const LastKanalen3D k = VerdeelOverKanalen3D(perStaaf[bi], L);
      // The forces on the part beyond x, from those on the member at I: F_I plus the loads
      // before x, their moments about x.
      auto snede = [&](double x) {
        const DeelLast a = LastTot(k, x, L);
        Vec12 u{};
        u[0] = lr[0] + a.kracht.x, u[1] = lr[1] + a.kracht.y, u[2] = lr[2] + a.kracht.z;
        u[3] = lr[3] + a.moment.x;
        u[4] = lr[4] + x * lr[2] + a.moment.y;
        u[5] = lr[5] - x * lr[1] + a.moment.z;
        return u;
      };
      // At J the member's own end forces must follow (−the cut at L): else its forces are
      // not those of a linear copy, which the static run then gives.
      const Vec12 eind = snede(L);
      double schaal = 0, rest = 0;
      double dJ[6];
      for (std::size_t c = 0; c < 6; ++c) {
        const double w = c < 3 ? 1 : 1 / L;
        dJ[c] = lr[6 + c] + eind[c];
        schaal = std::max({schaal, w * std::fabs(lr[c]), w * std::fabs(lr[6 + c])});
        rest = std::max(rest, w * std::fabs(dJ[c]));
      }
      if (rest > 1e-7 * schaal + 1e-10 * schaalAlles) return false;
      // The element forces, the rest at J spread linearly along the member (as a static run
      // of the copy is set to the member's end forces).
      const std::vector<double>& plaats = d.punten[bi].plaats;
      Vec12 begin = lr;
      for (std::size_t j = 0; j < el.size(); ++j) {
        const double z = j + 1 == el.size() ? 1.0 : plaats[j];
        Vec12 l{};
        for (std::size_t c = 0; c < 6; ++c) l[c] = begin[c];
        if (j + 1 == el.size()) {
          for (std::size_t c = 0; c < 6; ++c) l[6 + c] = lr[6 + c];
        } else {
          const Vec12 v = snede(z * L);
          for (std::size_t c = 0; c < 6; ++c) {
            l[6 + c] = -v[c] + z * dJ[c];
            begin[c] = v[c] - z * dJ[c];
          }
        }
        krachten[q][static_cast<std::size_t>(el[j] - 1)] = l;
      }
    }
  }
  uit = std::move(krachten);
  return true;
}

int KnikDeling3D::RekenKnopen() const { return reken ? reken->AantalKnopen() : model.AantalKnopen; }

int KnikDeling3D::RekenElementen() const { return reken ? reken->AantalElementen() : model.AantalStaven; }

KnikDeling3D DeelRekenModelKnik3D(const RekenModel3D& ingevoerd, const std::vector<int>& delen) {
  KnikDeling3D d;
  d.reken = DeelRekenModel3D(ingevoerd, delen, d.elementen, d.punten);
  return d;
}

std::vector<int> MinsteKnikDeling3D(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                    const std::vector<double>& alfa) {
  std::vector<int> delen(static_cast<std::size_t>(std::max(m.AantalStaven, 0)), 1);
  const double marge = KnikDelingDoelen().marge;
  // The largest k·h of an element: (k·h)⁴/800 within the margin. Under a moment M,
  // k = M/√(E·I⊥·G·It) (π/L at the lateral-torsional buckling of a beam in uniform bending
  // on fork supports): with its twist bubble the element errs in that mode by about
  // (k·h)⁴/1000 (10 % at k·h = π, 0.75 % at π/2), as in bending, so the same bound.
  const double grootsteKh = std::pow(800 * marge, 0.25), grootsteKhKip = grootsteKh;
  const std::vector<std::vector<VeldMomentStaaf3D>> veld = VeldMomentenVanStaven3D(m, slots, r.AantalBasisBelastingen, r.Rekenmodel.get());
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const std::size_t bi = static_cast<std::size_t>(b - 1);
    const double E = RekenModulusStaaf(m, b), Iy = SE(m, b, SE3D::Iy), Iz = SE(m, b, SE3D::Iz), L = KnikDeelLengte(m, b);
    const double I = std::min(Iy, Iz);
    if (!(E > 0) || !(I > 0) || !(L > 0) || b > r.AantalStaven) continue;
    // St-Venant torsion with the member's warping, as its elements take it.
    const double GIt = SE(m, b, SE3D::G) * SE(m, b, SE3D::It) * WelvingsFactorStaaf(m, b, L);
    double druk = 0;  // the largest α·(1 + margin)·compression over the slots
    double kip = 0;   // the largest α·(1 + margin)·|M|/√(E·I⊥·G·It) over the slots and the member
    for (std::size_t q = 0; q < slots.size() && q < alfa.size(); ++q) {
      if (!(alfa[q] > 0)) continue;
      const Vec12 l = r.EindKrachtenLokaal(slots[q], b);
      const double a = alfa[q] * (1 + marge);
      druk = std::max(druk, a * std::max({0.0, l[0], -l[6]}));
      if (!(GIt > 0)) continue;
      // The moment about y bends the member out of its plane about z as it twists
      // (lateral-torsional buckling), the moment about z about y.
      const VeldMomentStaaf3D* v = q < veld.size() && bi < veld[q].size() ? &veld[q][bi] : nullptr;
      double My = 0, Mz = 0;
      for (int p = 0; p <= kVeldMomentPunten; ++p) {
        const double xi = static_cast<double>(p) / kVeldMomentPunten;
        const std::size_t pi = static_cast<std::size_t>(p);
        My = std::max(My, std::fabs(-l[RY] * (1 - xi) + l[6 + RY] * xi + (v ? v->My[pi] : 0.0)));
        Mz = std::max(Mz, std::fabs(-l[RZ] * (1 - xi) + l[6 + RZ] * xi + (v ? v->Mz[pi] : 0.0)));
      }
      if (Iz > 0) kip = std::max(kip, a * My / std::sqrt(E * Iz * GIt));
      if (Iy > 0) kip = std::max(kip, a * Mz / std::sqrt(E * Iy * GIt));
    }
    // A member whose own lateral-torsional mode lies far below the factor (a beam whose
    // normal force is small) needs no more than a few half-waves of it: under its largest
    // moment throughout and on fork supports it buckles at k·L = π.
    kip = std::min(kip, kKipHalveGolven * std::numbers::pi * (1 + marge) / L);
    const double n = std::max(L * std::sqrt(druk / (E * I)) / grootsteKh, L * kip / grootsteKhKip);
    if (n > 1) delen[bi] = static_cast<int>(std::min<double>(kMaxKnikDelen, std::ceil(n)));
  }
  return delen;
}

namespace {

/// The critical load factors on a division of the members, as the adaptive loop drives them
/// (eigenanalysis/adaptievedeling.h): the pencil (K, Kg) of each division with the member
/// forces along it, the estimate of SchatKnikFout, the elements short enough of
/// MinsteKnikDeling3D, the margin searched on the division that would be final, and the
/// shift from which the next division's Lanczos starts. A group of modes per slot asked:
/// its factor and the factors of its margin.
class KnikDelingProbleem : public DelingsProbleem {
 public:
  KnikDelingProbleem(const Model& m, const Resultaten3D& r, const std::vector<int>& slots, const RekenOpties& opties,
                     Shell& shell, KnikOpties ko, const DelingsDoelen& doelen)
      : m_(m), r_(r), slots_(slots), opties_(opties), shell_(shell), ko_(ko), doelen_(doelen),
        meld_(RekenMeldingen::Voor(shell, opties)), S_(static_cast<std::size_t>(std::max(m.AantalStaven, 0))),
        Q_(slots.size()), delen_(S_, 1), onder_(Q_, 0.0), hadFactor_(Q_, false) {
    ko_.vormKnopen = m.AantalKnopen;
    ko_.marge = doelen.marge;
    ko_.twistBubbels = true;
    ingevoerd_ = std::make_unique<RekenModel3D>(m);
  }

  DelingsStap Begin(std::vector<int>& delen) override {
    f_ = Analyse();
    delen = delen_;
    return DelingsStap::Gelukt;
  }

  DelingsStap Los(const std::vector<int>& delen, bool gepland) override {
    // A division that does not fit in memory leaves the last one standing, unconverged.
    std::vector<int> vorigeDelen = delen_;
    std::unique_ptr<KnikDeling3D> vorigeDeling = std::move(deling_);
    KnikVerdeling vorige = std::move(huidig_);
    const int vorigeGrootste = uit_.grootsteDeling;
    std::vector<bool> hadFactor(Q_);
    for (std::size_t q = 0; q < Q_; ++q) hadFactor[q] = f_[q].factor > 0;
    delen_ = delen;
    bool tekort = false;
    try {
      f_ = Analyse(&vorige, &f_);
    } catch (const KnikFout& e) {
      if (std::string(e.what()) != meld_.T(563)) throw;
      tekort = true;
    } catch (const std::bad_alloc&) {
      tekort = true;
    }
    if (tekort) {
      delen_ = std::move(vorigeDelen);
      deling_ = std::move(vorigeDeling);
      huidig_ = std::move(vorige);
      uit_.grootsteDeling = vorigeGrootste;
      return DelingsStap::TeGroot;
    }
    // The slots that had a factor then: a slot that has one now only is estimated.
    gepland_ = gepland;
    hadFactor_ = std::move(hadFactor);
    return DelingsStap::Gelukt;
  }

  std::vector<int> Heeft() const override {
    std::vector<int> heeft(S_);
    for (std::size_t b = 0; b < S_; ++b) heeft[b] = static_cast<int>(huidig_.elementen[b].size());
    return heeft;
  }

  std::vector<DelingsModus> Modes() const override {
    std::vector<DelingsModus> modes;
    for (const KnikModus& k : KnikModes()) modes.push_back({k.alfa, k.slot, modes.empty() || modes.back().groep != k.slot});
    return modes;
  }
  std::size_t Groepen() const override { return Q_; }

  DelingsStap Schat(const std::vector<DelingsModus>& /*modes*/, DelingsSchatting& uit) override {
    ++uit_.schattingen;
    std::unique_ptr<KnikSchatting> s;
    try {
      s = SchatKnikFout(m_, r_, slots_, huidig_, KnikModes(), opties_, doelen_.restFactor, &voorraad_);
    } catch (const std::bad_alloc&) {
    }
    // The doubled division does not fit (its static run failed): the division stands.
    if (!s) return DelingsStap::TeGroot;
    uit.fout = std::move(s->fout);
    uit.perStaaf = std::move(s->perStaaf);
    uit.eersteMacht = std::move(s->twist);
    return DelingsStap::Gelukt;
  }

  std::vector<int> MinsteDeling(const std::vector<double>& waarde, bool verhoogd) const override {
    std::vector<double> alfa = waarde;
    if (verhoogd)
      for (double& a : alfa) a *= 1 + doelen_.marge;
    return MinsteKnikDeling3D(m_, r_, slots_, alfa);
  }

  bool MargeGezocht() const override { return margeGezocht_; }

  /// The margin of the division solved last, on its analysis, from each factor's mode and
  /// on the factor of K + σ·Kg just below it (K's own where the analysis holds a static
  /// run's factor, which it gives back unshifted); the factor and its mode stay as found; a
  /// margin that the solver cannot fill stays short.
  void ZoekMarge() override {
    for (std::size_t q = 0; q < Q_; ++q) {
      if (!(f_[q].factor > 0)) continue;
      const std::vector<Vec12>& k = huidig_.krachten[q];
      const std::vector<VeldMomenten3D>& v = huidig_.veld[q];
      KnikStart begin;
      begin.vormen.push_back(f_[q].knopen);
      begin.bekend = f_[q].factor;
      if (!levend_->FactorOvergenomen()) begin.onder = f_[q].factor * (1 - kKnikMargeOnder);
      KnikFactor3D g = levend_->Bepaal([&k](int staaf) { return k[static_cast<std::size_t>(staaf - 1)]; },
                                       [&v](int staaf) { return v[static_cast<std::size_t>(staaf - 1)]; }, begin);
      f_[q].marge = std::move(g.marge);
    }
    margeGezocht_ = true;
  }

  /// The lowest factor that the estimates allow on a finer division: every mode of the
  /// slot less twice its estimate (at least kKnikOnderMin); none where an estimate is a
  /// quarter or more (the error then need not fall as estimated: the one element of a
  /// member may not show its mode at all).
  void Verschuif(const std::vector<DelingsModus>& modes, const DelingsSchatting& schatting) override {
    std::vector<bool> ruw(Q_, false);
    for (std::size_t q = 0; q < Q_; ++q) onder_[q] = 0;
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const std::size_t q = modes[i].groep;
      const double fout = schatting.fout[i];
      if (!(fout < kKnikOnderMax)) ruw[q] = true;
      const double a = modes[i].waarde * (1 - std::max(2 * fout, kKnikOnderMin));
      onder_[q] = onder_[q] > 0 ? std::min(onder_[q], a) : a;
    }
    for (std::size_t q = 0; q < Q_; ++q)
      if (ruw[q] || !(onder_[q] > 0)) onder_[q] = 0;
  }

  bool StaatZonderSchatting() override {
    if (!gepland_) return false;
    for (std::size_t q = 0; q < Q_; ++q)
      if ((f_[q].factor > 0) != hadFactor_[q]) return false;
    return true;
  }

  int Analyses() const override { return uit_.analyses; }

  /// The factors of the division solved last, the modes at the user's nodes (`vorm`,
  /// scaled there) and at the inner points; notice 9323 when it stopped short.
  VerdeeldeKnik3D Resultaat(const DelingsVerloop& v) {
    uit_.geconvergeerd = v.geconvergeerd;
    if (!v.geconvergeerd) meld_.Regel(meld_.T(9323));
    const std::size_t eigen = 6 * static_cast<std::size_t>(std::max(m_.AantalKnopen, 0));
    for (KnikFactor3D& k : f_) {
      k.marge.clear();
      if (k.knopen.size() > eigen) {
        k.knopen.erase(k.knopen.begin(), k.knopen.begin() + static_cast<std::ptrdiff_t>(eigen));
      } else {
        k.knopen.clear();
      }
    }
    uit_.factoren = std::move(f_);
    uit_.punten = std::move(huidig_.punten);
    return std::move(uit_);
  }

 private:
  /// The modes to estimate: per slot with a factor that factor, then the factors of its
  /// margin.
  std::vector<KnikModus> KnikModes() const {
    std::vector<KnikModus> modes;
    for (std::size_t q = 0; q < Q_; ++q) {
      if (!(f_[q].factor > 0)) continue;
      modes.push_back({f_[q].factor, &f_[q].knopen, q});
      for (const auto& [a, x] : f_[q].marge) modes.push_back({a, &x, q});
    }
    return modes;
  }

  /// The factor of slot index q on the division `huidig_`: its element forces and the
  /// moments of its elements' span loads. The Lanczos of a finer division starts from the
  /// modes of the one before (its factor's and its margin's), carried over to its nodes,
  /// and from the lowest factor that their estimates allow on it (`onder_`). Each analysis
  /// finds the factors alone; the margin of a division is searched only when every
  /// factor's own estimate lies within the tolerance on it (ZoekMarge).
  KnikFactor3D FactorVan(const KnikAnalyse3D& a, std::size_t q, const KnikVerdeling* oud, const KnikFactor3D* oudF,
                         const KnikDeling3D* nieuw) const {
    const std::vector<Vec12>& k = huidig_.krachten[q];
    const std::vector<VeldMomenten3D>& v = huidig_.veld[q];
    KnikStart begin;
    begin.marge = false;
    if (oud && oudF && nieuw && oudF->factor > 0) {
      begin.vormen.push_back(VormOpDeling(m_, oud->punten, oudF->knopen, nieuw->punten, nieuw->RekenKnopen(), 6));
      for (const auto& [alfa, x] : oudF->marge)
        begin.vormen.push_back(VormOpDeling(m_, oud->punten, x, nieuw->punten, nieuw->RekenKnopen(), 6));
      begin.onder = onder_[q];
      begin.boven = oudF->factor;
    }
    return a.Bepaal([&k](int staaf) { return k[static_cast<std::size_t>(staaf - 1)]; },
                    [&v](int staaf) { return v[static_cast<std::size_t>(staaf - 1)]; }, begin);
  }

  /// The analysis of the division `delen_` (the model as entered where every member has one
  /// element); `oud`, `oudF`: the division solved before and its factors (none: no start).
  std::vector<KnikFactor3D> Analyse(const KnikVerdeling* oud = nullptr, const std::vector<KnikFactor3D>* oudF = nullptr) {
    levend_.reset();
    levendStatisch_.reset();
    voorraad_.Leeg();
    levendShell_.reset();
    margeGezocht_ = false;
    huidig_ = KnikVerdeling{};
    const int grootste = delen_.empty() ? 1 : *std::max_element(delen_.begin(), delen_.end());
    uit_.grootsteDeling = grootste;
    ++uit_.analyses;
    std::vector<KnikFactor3D> f(Q_);
    huidig_.ingevoerd = ingevoerd_.get();
    if (grootste <= 1) {
      deling_.reset();
      huidig_.reken = ingevoerd_.get();
      huidig_.elementen.resize(S_);
      for (std::size_t b = 0; b < S_; ++b) huidig_.elementen[b] = {static_cast<int>(b) + 1};
      huidig_.punten.resize(S_);
      levend_ = std::make_unique<KnikAnalyse3D>(*ingevoerd_, m_, opties_, shell_, ko_, &r_);
      huidig_.veld = KnikVeldMomenten(m_, huidig_.elementen, huidig_.punten, slots_, r_.AantalBasisBelastingen);
      for (std::size_t q = 0; q < Q_; ++q) {
        huidig_.krachten.push_back(std::vector<Vec12>(S_));
        for (int b = 1; b <= m_.AantalStaven; ++b)
          huidig_.krachten[q][static_cast<std::size_t>(b - 1)] = r_.EindKrachtenLokaal(slots_[q], b);
        f[q] = FactorVan(*levend_, q, nullptr, nullptr, nullptr);
      }
      return f;
    }
    meld_.Regel(meld_.T(9322) + std::to_string(grootste));
    // The division is one of the analysis model. The forces along the members by
    // equilibrium from the static results given, or where those cannot give them (bedding,
    // a second-order run) from a quiet static run of the divided analysis model, each
    // member's loads cut onto its elements.
    deling_ = std::make_unique<KnikDeling3D>(DeelRekenModelKnik3D(*ingevoerd_, delen_));
    levendStatisch_ = std::make_unique<Resultaten3D>();
    Resultaten3D& rd = *levendStatisch_;
    const bool evenwicht = KrachtenUitEvenwicht3D(m_, r_, *deling_, slots_, huidig_.krachten);
    if (!evenwicht) {
      RekenOpties stil = opties_;
      stil.Form42Tonen = false;
      stil.GeluidBoodschap = false;
      StilleShell stilleShell;
      if (!BerekenConstructie3D(m_, deling_->reken, stil, stilleShell, rd)) {
        // The model's own run went through: the division's fails for its size.
        if (meld_.Afgebroken()) throw EigenAfgebroken();
        throw KnikFout(meld_.T(563));
      }
      for (std::size_t q = 0; q < Q_; ++q) huidig_.krachten.push_back(KrachtenLangsStaven(m_, r_, *deling_, rd, slots_[q]));
    }
    huidig_.reken = deling_->reken.get();
    huidig_.elementen = deling_->elementen;
    huidig_.punten = deling_->punten;
    levendShell_ = std::make_unique<KopieShell>(shell_);
    levend_ = std::make_unique<KnikAnalyse3D>(*deling_->reken, m_, opties_, *levendShell_, ko_, evenwicht ? nullptr : &rd);
    huidig_.veld = KnikVeldMomenten(m_, huidig_.elementen, huidig_.punten, slots_, r_.AantalBasisBelastingen);
    for (std::size_t q = 0; q < Q_; ++q)
      f[q] = FactorVan(*levend_, q, oud, oudF && q < oudF->size() ? &(*oudF)[q] : nullptr, deling_.get());
    return f;
  }

  const Model& m_;
  const Resultaten3D& r_;
  const std::vector<int>& slots_;
  const RekenOpties& opties_;
  Shell& shell_;
  KnikOpties ko_;
  const DelingsDoelen doelen_;
  const RekenMeldingen meld_;
  const std::size_t S_, Q_;
  VerdeeldeKnik3D uit_;
  std::vector<int> delen_;
  std::unique_ptr<const RekenModel3D> ingevoerd_;  // the analysis model of the frame as entered
  // The division solved last (none: the model as entered), the static results of its copy
  // where it needed them, the forces along it, its analysis and the factors.
  std::unique_ptr<KnikDeling3D> deling_;
  KnikVerdeling huidig_;
  std::vector<double> onder_;  // [slot index] the shift of the next division's Lanczos
  KnikSchattingVoorraad voorraad_;  // what the estimates of the division solved last keep
  std::unique_ptr<KopieShell> levendShell_;
  std::unique_ptr<Resultaten3D> levendStatisch_;
  std::unique_ptr<KnikAnalyse3D> levend_;
  std::vector<KnikFactor3D> f_;
  bool margeGezocht_ = false;
  bool gepland_ = false;
  std::vector<bool> hadFactor_;  // [slot index] the slots with a factor on the division a plan came from
};

}  // namespace

DelingsDoelen KnikDelingDoelen() {
  DelingsDoelen d;
  // Each factor within 10⁻⁴ of its converged value: the estimate, 4/3 of what halving the
  // elements takes off, covers the error wherever the error falls at least fourfold (from
  // one element a member the regular frames' factors fell 4.1 times, then 13 and 17). With
  // half of it the grid frames of 600 and 2 400 equations (bench/raamwerken.h, Rooster3D)
  // took a third analysis where the second was 7.8·10⁻⁵ and 10.0·10⁻⁵ off, and came out
  // at 2·10⁻⁵.
  d.tolerantie = 1e-4;
  d.planFractie = 0.5;
  d.marge = 0.05;
  // With its twist bubble an element's error falls with the fourth power of its length in
  // bending and twist alike.
  d.maxDelen = kMaxKnikDelen;
  d.maxAnalyses = 6;
  // Bending and, with the twist bubble, twist fall with the fourth power. (With the third
  // the plan from one element a member overshot: members whose estimate was a third got
  // 64 elements where 8 brought them within 10⁻⁹; the estimate of the division planned
  // still decides, so a mode that falls slower gets another round.)
  d.planMacht = 4;
  d.planMachtNabij = 4;
  // A member of one element errs far more than its estimate's fourth power says of two:
  // from one element a member to two the lowest factors of the grid frames of 600, 2 400
  // and 18 k equations (bench/raamwerken.h, Rooster3D) fell 4.1, 3.6 and 3.1 times (then
  // 13, 14 and 4.6 from two to three), so that a plan from one element with the fourth
  // power alone left them 2·10⁻⁴, 2.7·10⁻⁴ and 1.0·10⁻⁴ off where it aimed at 5·10⁻⁵, and
  // they took a third analysis. The first halving is taken to fall threefold.
  d.eersteHalvering = 3;
  // The largest part of each member over the factors, summed: planned mode by mode, five
  // cases of a frame of 7 260 equations took 41.4–41.9 s against 30.0–33.7 s, the division
  // planned nearer the aim bringing another round.
  d.planPerMode = false;
  // A division planned stands without an estimate of its own where every factor's estimate
  // (its members' parts added without their signs) lies within 10⁻³ and even the third
  // power, as the plan takes it for the divisions on which the fourth power's fall has not
  // settled, brings it within the tolerance.
  d.voorspellen = true;
  d.voorspelling = {{1e-3, 1}};
  d.traagsteMacht = 3;
  d.voorspelMacht = 3;
  // At least a fourfold fall leaves a third of the step (the sixteenfold fall of an element
  // with its twist bubble a fifteenth; the third stays as a margin for the coarse
  // divisions on which the fall has not settled).
  d.restFactor = 4.0 / 3.0;
  return d;
}

VerdeeldeKnik3D BepaalKnikfactorenVerdeeld3D(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                             const RekenOpties& opties, Shell& shell, KnikOpties ko) {
  const DelingsDoelen doelen = KnikDelingDoelen();
  KnikDelingProbleem p(m, r, slots, opties, shell, ko, doelen);
  const DelingsVerloop v = VerdeelAdaptief(p, doelen);
  return p.Resultaat(v);
}
