#include "nonlinear/nietlineair2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/shell.h"
#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "nonlinear/normaalkrachttest.h"
#include "nonlinear/plastischescharnieren2d.h"
#include "nonlinear/scharnierinstaaf2d.h"
#include "texts/localizer.h"

namespace {

double LangsteStaaf(const Model& m) {
  const Excentriciteit ex = Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder;
  double langste = -1e35;
  for (int b = 1; b <= m.AantalStaven; ++b) langste = std::max(langste, StaafEindenEnLengte2D(m, b, ex).Lengte);
  return langste;
}

/// The run: the model, its solver, the switches it was started with and the last solve.
struct Iteratie {
  Iteratie(Model& m_, PassRekenaar2D& r_, const RekenMeldingen& meld_, NietLineairStaat2D& s_)
      : m(m_), rekenaar(r_), meld(meld_), s(s_) {}
  Model& m;
  PassRekenaar2D& rekenaar;
  const RekenMeldingen& meld;
  NietLineairStaat2D& s;
  bool geometrisch = false, plastisch = false, veren = false, draad = false, zoeken = false;
  bool geometrischOorspronkelijk = false;
  bool eersteSolve = true;
  std::vector<double> veerLasten;   // [3n] limits of yielded springs (case NL)
  int huidig = 0;                   // the slot the closing checks look at
  PassUitkomst2D laatste;
  IteratieAfloop fout = IteratieAfloop::Fout;

  /// Builds the pass's unscaled node loads of case NL.
  void ZetExtraLasten() {
    s.ExtraKnoopLasten.assign(m.AantalBasisBelastingen, {});
    auto& e = s.ExtraKnoopLasten[s.NL];
    e.assign(3 * static_cast<std::size_t>(m.AantalKnopen), 0.0);
    for (std::size_t k = 0; k < e.size(); ++k)
      e[k] = (k < veerLasten.size() ? veerLasten[k] : 0.0) +
             (k < s.BinnenKnoopMomenten.size() ? s.BinnenKnoopMomenten[k] : 0.0);
  }

  /// After bars were split at hinges inside them: the pass's node loads as its hinge
  /// update left them (the opposite moments of the hinges at bar ends among them), and the
  /// hinge moments on the nodes just added.
  void GroeiExtraLasten() {
    auto& e = s.ExtraKnoopLasten[s.NL];
    const std::size_t oud = e.size();
    e.resize(3 * static_cast<std::size_t>(m.AantalKnopen), 0.0);
    for (std::size_t k = oud; k < e.size(); ++k) e[k] = s.BinnenKnoopMomenten[k];
  }

  /// One solve; `geval` the slot whose slack bars are left out. False when it failed: the
  /// diagnosis has been shown (outside the search) and `fout` says how the run ends.
  bool Los(int geval) {
    PassVraag2D v;
    if (m.GeometrischNietLineair2D) v.NormNieuw = s.NormNieuw, v.MzNieuw = s.MzNieuw;
    if (draad) v.StaafUit = s.StaafNietAanwezig[geval];
    v.ExtraKnoopLasten = s.ExtraKnoopLasten;
    v.Knikken = KnikVraag();
    v.Regels = eersteSolve;
    eersteSolve = false;
    laatste = PassUitkomst2D{};
    if (rekenaar.Los(m, v, laatste)) return true;
    if (!laatste.Instabiel) {
      fout = IteratieAfloop::Fout;
      return false;
    }
    if (zoeken) {
      s.BezwijkenBereikt = true;
      // Code "4": the solve met the system but its solution was out of equilibrium.
      s.Bezwijking = laatste.Code == "4" ? NietLineairStaat2D::BezwijkSoort::Onnauwkeurig
                                         : NietLineairStaat2D::BezwijkSoort::Instabiel;
      fout = IteratieAfloop::Bezweken;
      return false;
    }
    MeldInstabiliteit();
    fout = IteratieAfloop::Fout;
    return false;
  }

  /// The locked rotations of the closed hinges for a solve: case NL only; none when no
  /// hinge has closed.
  std::vector<std::vector<std::array<double, 2>>> KnikVraag() const {
    std::vector<std::vector<std::array<double, 2>>> k;
    if (s.Knikken.empty()) return k;
    k.resize(static_cast<std::size_t>(m.AantalBasisBelastingen));
    k[static_cast<std::size_t>(s.NL)] = s.Knikken;
    k[static_cast<std::size_t>(s.NL)].resize(static_cast<std::size_t>(m.AantalStaven), {0.0, 0.0});
    return k;
  }

  // --- The run followed event by event ------------------------------------------------

  /// One solve of the event-to-event run at load factor `f`, as the events need it: the
  /// displacements and end forces of case NL, the plastic rotations of the open hinges
  /// and the moment lines of the bars.
  struct Opname {
    double f = 0;
    std::vector<std::array<double, 3>> U;                  // [node − 1]
    std::vector<std::array<double, 6>> F;                  // [bar − 1]
    std::vector<std::array<double, 2>> theta;              // [bar − 1][end]
    std::vector<std::optional<MomentVerloop2D>> verloop;   // [bar − 1]
  };

  /// How the event-to-event run ended.
  enum class Gebeurtenissen {
    Niet,     ///< it does not apply, or it could not reach the factor: the iteration runs
    Genomen,  ///< its last solve is the run's result
    Fout,     ///< a solve failed with its own message, or the user stopped
  };

  /// The kind of hinge at end `e` of bar `b` after the hinge state was built: 1 in the
  /// connection, 2 moved into the support, 0 none.
  int ScharnierSoort(int b, int e) const {
    const auto& h = s.ScharnierToestand[b - 1];
    if (!(e == 0 ? h.LKnoop : h.RKnoop)) return 0;
    if (m.StaafAansluitingen[b - 1].PlastischScharnier[e]) return 1;
    const int n = m.StaafKnopen[b - 1][e];
    if (static_cast<std::size_t>(n) < s.OpleggingenOrigineel.size() && IsVoorgeschreven(Elem(s.OpleggingenOrigineel[n], 2)) &&
        !IsVoorgeschreven(Oplegging(m, n, 2)))
      return 2;
    return 0;
  }

  /// The solve at factor `f` (quiet: a singular system is left to the iteration); false
  /// when it failed, `instabiel` telling whether the system was singular.
  bool LosGebeurtenis(double f, Opname& o, bool& instabiel) {
    m.VermenigvuldigingsfactorNietLineair = f;
    PassVraag2D v;
    v.ExtraKnoopLasten = s.ExtraKnoopLasten;
    v.Knikken = KnikVraag();
    laatste = PassUitkomst2D{};
    if (!rekenaar.Los(m, v, laatste)) {
      instabiel = laatste.Instabiel;
      return false;
    }
    ++s.IteratieTeller;
    o.f = f;
    o.U = laatste.U[s.NL];
    o.F = laatste.F[s.NL];
    const int S = m.AantalStaven;
    o.theta.assign(static_cast<std::size_t>(S), {0.0, 0.0});
    o.verloop.assign(static_cast<std::size_t>(S), std::nullopt);
    for (int b = 1; b <= S; ++b) {
      std::optional<std::array<double, 2>> eind;
      for (int e = 0; e < 2; ++e) {
        const int soort = ScharnierSoort(b, e);
        const int n = m.StaafKnopen[b - 1][e];
        if (soort == 0) continue;
        const double phi = o.U[static_cast<std::size_t>(n - 1)][2];
        if (soort == 2) {
          o.theta[b - 1][e] = Elem(s.OpleggingenOrigineel[n], 2) - phi;
          continue;
        }
        if (!eind) eind = rekenaar.EindRotaties(m, b, s.NL);
        o.theta[b - 1][e] = phi - (*eind)[e];
      }
      if (!m.AlleenPlastischeAansluitingen) o.verloop[b - 1] = rekenaar.MomentVerloop(m, b, s.NL);
    }
    return true;
  }

  /// The hinge state of case NL into the model, as an update leaves it.
  void BouwGebeurtenis() {
    m.AantalMomentBelastingen[s.NL] = s.AantalMomentBelastingenStart;
    ZetExtraLasten();
    BouwScharnierLasten2D(m, s);
  }

  /// The places strictly inside a bar where its moment line has a corner or a jump: the
  /// forces, the couples and the ends of line loads.
  static std::vector<double> VastePlaatsen(const MomentVerloop2D& v) {
    std::vector<double> x;
    for (const auto& p : v.Punten) x.push_back(p.a);
    for (const auto& c : v.Koppels) x.push_back(c.a);
    for (const auto& q : v.Lijnen) x.push_back(q.x1), x.push_back(q.x2);
    std::vector<double> binnen;
    for (double a : x)
      if (a > 1e-9 * v.L && a < v.L * (1 - 1e-9)) binnen.push_back(a);
    return binnen;
  }

  /// The plastic moment of bar b at x [L] of its length L (linear between its ends).
  double MpOp(int b, double x, double L) const {
    const auto& p = m.StEig.PlastischeScharnieren2D[static_cast<std::size_t>(b - 1)];
    return std::fabs(p.MPI + (p.MPJ - p.MPI) * x / L);
  }

  /// The largest relative excess of the peaks of the moment lines away from the fixed
  /// places (|M|/Mp − 1, less kPiekMarge for a peak that moves on from a yielded place),
  /// with the bar, the place, the moment and the bar's length; for a moving peak also the
  /// open hinge it moves away from (bar, end; bar 0 when none).
  struct GladdePiek {
    double over = -std::numeric_limits<double>::infinity();
    int staaf = 0;
    double x = 0, M = 0, L = 0;
    std::array<int, 2> verlaten{0, 0};
  };
  static constexpr double kPiekMarge = 1e-4;

  /// The open hinge at node n of the hinge state (bar, end), {0, 0} when there is none.
  std::array<int, 2> OpenScharnierBij(int n) const {
    for (int b = 1; b <= m.AantalStaven; ++b)
      for (int e = 0; e < 2; ++e)
        if (m.StaafKnopen[b - 1][e] == n && ScharnierSoort(b, e) != 0) return {b, e};
    return {0, 0};
  }

  /// GladdePiek at factor `lambda`, the moment lines linear between the solves B and A.
  GladdePiek GladdePiekBij(const Opname& A, const Opname& B, double lambda) const {
    GladdePiek beste;
    const double w = (lambda - B.f) / (A.f - B.f);
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const auto& oA = A.verloop[b - 1];
      const auto& oB = B.verloop[b - 1];
      if (!oA || !oB || !(oB->L > 0)) continue;
      const MomentVerloop2D& vA = *oA;
      const MomentVerloop2D& vB = *oB;
      MomentVerloop2D v;
      v.L = vB.L, v.VJ = vB.VJ + w * (vA.VJ - vB.VJ), v.MJ = vB.MJ + w * (vA.MJ - vB.MJ);
      for (const auto* bron : {&vB, &vA}) {
        const double f = bron == &vA ? w : 1 - w;
        for (auto p : bron->Punten) p.P *= f, v.Punten.push_back(p);
        for (auto c : bron->Koppels) c.M *= f, v.Koppels.push_back(c);
        for (auto q : bron->Lijnen) q.t1 *= f, q.t2 *= f, v.Lijnen.push_back(q);
      }
      const auto& p = m.StEig.PlastischeScharnieren2D[static_cast<std::size_t>(b - 1)];
      const auto vast = VastePlaatsen(vB);
      for (const double x : v.PiekPlaatsen((p.MPJ - p.MPI) / v.L)) {
        if (!(x > 1e-6 * v.L && x < v.L * (1 - 1e-6))) continue;
        if (std::any_of(vast.begin(), vast.end(), [&](double a) { return std::fabs(a - x) <= 1e-6 * v.L; })) continue;
        const double Mp = MpOp(b, x, v.L), M = v.M(x);
        if (!(Mp > 0)) continue;
        // The smooth stretch of x: between the nearest fixed places or bar ends.
        double van = 0, tot = v.L;
        for (double a : vast) {
          if (a < x) van = std::max(van, a);
          if (a > x) tot = std::min(tot, a);
        }
        std::array<int, 2> verlaten{0, 0};
        for (int e = 0; e < 2 && verlaten[0] == 0; ++e) {
          if (e == 0 ? van > 0 : tot < v.L) continue;
          const double xe = e == 0 ? 0.0 : v.L, Me = v.M(xe);
          if ((Me > 0) != (M > 0) || std::fabs(Me) < MpOp(b, xe, v.L) * (1 - 1e-6)) continue;
          verlaten = OpenScharnierBij(m.StaafKnopen[b - 1][e]);
        }
        const double over = std::fabs(M) / Mp - 1 - (verlaten[0] > 0 ? kPiekMarge : 0.0);
        if (over > beste.over) beste = {over, b, x, M, v.L, verlaten};
      }
    }
    return beste;
  }

  /// The run can follow the load event by event: plastic hinges alone (first order,
  /// plastic moments that do not depend on the normal force, no springs, tension-only bars
  /// or bedded bars) and a load factor above 0.
  bool GebeurtenissenMogelijk() const {
    return plastisch && !geometrisch && !veren && !draad && !m.NormaalkrachtAfhankelijkeScharnieren &&
           m.AantalBeddingStaven == 0 && BelastingFactor(m) > 0;
  }

  /// The run followed from load factor 0 to its own, event by event (see
  /// GebeurtenissenMogelijk). Between two events the structure with its hinges is linear
  /// in the factor: two solves give its state and its growth. The next event is the first
  /// factor at which a rigid bar end, the moment under a force or at a couple inside a
  /// bar, or a peak of a moment line where the shear is zero (under a distributed load)
  /// reaches its plastic moment; a hinge forms there (inside a bar, the bar is split). A
  /// peak that moves on from a hinge takes it along in steps (GladdePiekBij). In the state
  /// after every event, each open hinge whose plastic rotation runs against its plastic
  /// moment closes, however many do at once: the end is rigid again with the rotation it
  /// had gathered locked in (`Knikken`), and it may yield again later; a hinge just closed
  /// whose moment would still grow beyond its plastic moment opens again. Its last solve
  /// is the run's result. A run that meets a mechanism on the way, a node at which every
  /// bar end has hinged, or a moment line the solver cannot give, is left to the
  /// iteration.
  Gebeurtenissen VolgGebeurtenissen() {
    const double doel = BelastingFactor(m);
    if (!GebeurtenissenMogelijk()) return Gebeurtenissen::Niet;
    constexpr double kNul = 1e-9;   // relative: a rate or a margin of rounding
    constexpr double kStijf = 1e28;
    s.Knikken.assign(static_cast<std::size_t>(m.AantalStaven), {0.0, 0.0});
    s.StijfGemaakt.assign(static_cast<std::size_t>(m.AantalStaven), {false, false});
    double lk = 0;
    bool naGebeurtenis = false;
    std::vector<std::array<int, 2>> netGesloten;  // (bar, end) closed in this event
    std::vector<double> netGeslotenMoment;
    // Every event adds at most one bar (a hinge inside a bar splits it); a hinge that
    // follows a moving peak adds one at every step.
    const int maxStaven = m.AantalStaven + 200 + 20 * m.AantalStaven;
    int rondes = 0;
    bool klaar = false;
    for (int stap = 0; stap < 40 + 12 * m.AantalStaven && m.AantalStaven <= maxStaven; ++stap) {
      BouwGebeurtenis();
      for (char k : s.KnoopGemarkeerd)
        if (k) return Gebeurtenissen::Niet;
      // The state at lk and its growth: a solve there (below the factor when lk is 0) and
      // one at the run's factor, the last solve.
      Opname B, A;
      bool instabiel = false;
      if (!LosGebeurtenis(lk > 0 ? lk : doel / 2, B, instabiel) || !LosGebeurtenis(doel, A, instabiel))
        return instabiel ? Gebeurtenissen::Niet : Gebeurtenissen::Fout;
      const double dl = A.f - B.f;
      auto bij = [&](double a, double b, double lambda) { return b + (lambda - B.f) / dl * (a - b); };
      auto groei = [&](double a, double b) { return (a - b) / dl; };
      const int S = m.AantalStaven;
      double schaalR = 0, schaalM = 0;
      for (std::size_t n = 0; n < A.U.size(); ++n) schaalR = std::max(schaalR, std::fabs(groei(A.U[n][2], B.U[n][2])));
      for (int b = 1; b <= S; ++b)
        for (int e = 0; e < 2; ++e) {
          schaalR = std::max(schaalR, std::fabs(groei(A.theta[b - 1][e], B.theta[b - 1][e])));
          schaalM = std::max(schaalM, std::fabs(groei(A.F[b - 1][2 + 3 * e], B.F[b - 1][2 + 3 * e])));
        }

      // Closings in the state after an event: every open hinge that runs back; one just
      // closed that its moment would carry beyond the plastic moment opens again.
      if (naGebeurtenis) {
        bool veranderd = false;
        std::vector<std::array<int, 2>> terug;
        std::vector<double> thetaTerug;
        for (int b = 1; b <= S; ++b)
          for (int e = 0; e < 2; ++e) {
            if (ScharnierSoort(b, e) == 0) continue;
            const double Mp = e == 0 ? s.PlastischMomentI[b - 1] : s.PlastischMomentJ[b - 1];
            const double dt = groei(A.theta[b - 1][e], B.theta[b - 1][e]);
            if (Mp != 0 && dt * (Mp > 0 ? 1 : -1) < -kNul * schaalR)
              terug.push_back({b, e}), thetaTerug.push_back(bij(A.theta[b - 1][e], B.theta[b - 1][e], lk));
          }
        std::vector<std::array<int, 2>> blijft;
        std::vector<double> blijftMoment;
        for (std::size_t i = 0; i < netGesloten.size(); ++i) {
          const auto [b, e] = netGesloten[i];
          const double M = netGeslotenMoment[i];
          if (groei(A.F[b - 1][2 + 3 * e], B.F[b - 1][2 + 3 * e]) * M <= kNul * schaalM) {
            blijft.push_back(netGesloten[i]), blijftMoment.push_back(M);
            continue;
          }
          auto& h = s.ScharnierToestand[b - 1];
          (e == 0 ? h.LKnoop : h.RKnoop) = true;
          h.KnoopMomentAanbrengen[e] = true;
          (e == 0 ? s.PlastischMomentI : s.PlastischMomentJ)[b - 1] = M;
          s.Knikken[b - 1][e] = 0;
          --s.GeslotenScharnieren;
          veranderd = true;
        }
        netGesloten = std::move(blijft);
        netGeslotenMoment = std::move(blijftMoment);
        for (std::size_t i = 0; i < terug.size(); ++i) {
          const auto [b, e] = terug[i];
          const double M = e == 0 ? s.PlastischMomentI[b - 1] : s.PlastischMomentJ[b - 1];
          if (!SluitScharnier2D(m, s, b, e)) return Gebeurtenissen::Niet;
          s.Knikken[b - 1][e] = thetaTerug[i];
          netGesloten.push_back({b, e});
          netGeslotenMoment.push_back(M);
          ++s.GeslotenScharnieren;
          veranderd = true;
        }
        if (veranderd) {
          if (++rondes > 4 * S + 4) return Gebeurtenissen::Niet;
          continue;
        }
      }

      // The next event: the first factor beyond lk at which an end or a place inside a bar
      // reaches its plastic moment.
      double tau = std::numeric_limits<double>::infinity();
      int staaf = 0, einde = -1;
      double plaats = 0, moment = 0;
      std::array<int, 2> verlaten{0, 0};  // the hinge a moving peak leaves behind (bar, end)
      auto overweeg = [&](double Mk, double dM, double Mp, bool netDicht, int b, int e, double x) {
        if (!(Mp > 0) || std::fabs(dM) <= kNul * schaalM) return;
        if (netDicht && dM * Mk >= 0) return;
        const double t = std::max(0.0, (std::copysign(Mp, dM) - Mk) / dM);
        if (t < tau) tau = t, staaf = b, einde = e, plaats = x, moment = std::copysign(Mp, dM), verlaten = {0, 0};
      };
      for (int b = 1; b <= S; ++b)
        for (int e = 0; e < 2; ++e) {
          if (s.AansluitStijfhedenOrigineel[b - 1][2 * e] < kStijf || ScharnierSoort(b, e) != 0 ||
              (e == 0 ? s.ScharnierToestand[b - 1].LKnoop : s.ScharnierToestand[b - 1].RKnoop) ||
              s.StijfGemaakt[b - 1][e])
            continue;
          const bool netDicht = std::find(netGesloten.begin(), netGesloten.end(), std::array<int, 2>{b, e}) !=
                                netGesloten.end();
          const double Mk = bij(A.F[b - 1][2 + 3 * e], B.F[b - 1][2 + 3 * e], lk);
          overweeg(Mk, groei(A.F[b - 1][2 + 3 * e], B.F[b - 1][2 + 3 * e]),
                   PlastischMomentEinde(m, b, e == 1, 0), netDicht, b, e, 0);
        }
      // Inside the bars: under the forces and at the couples, where the peaks stay put.
      for (int b = 1; b <= S && !m.AlleenPlastischeAansluitingen; ++b) {
        const auto& vA = A.verloop[b - 1];
        const auto& vB = B.verloop[b - 1];
        if (!vA || !vB) return Gebeurtenissen::Niet;
        for (const double x : VastePlaatsen(*vB))
          for (const bool ervoor : {false, true}) {
            const double MA = vA->M(x, ervoor), MB = vB->M(x, ervoor);
            overweeg(bij(MA, MB, lk), groei(MA, MB), MpOp(b, x, vB->L), false, b, 2, x);
          }
      }
      // Peaks of the moment lines between the forces and couples, where the shear is zero
      // (under a distributed load): the first factor at which one reaches its plastic
      // moment. The moment at every place is linear in the factor, so the largest excess
      // over the bars is convex in it: a peak below its plastic moment at lk and at the
      // next event has stayed below it in between, and the first crossing lies by halving.
      // A peak beside a yielded place of the same sense, on one smooth stretch of the line
      // (a hinge that formed where the shear was zero, or a hinged bar end), moves on as
      // the load grows: the hinge follows it, in steps. When the peak exceeds its plastic
      // moment by kPiekMarge the hinge forms there and the one it leaves behind closes
      // with the rotation it gathered locked in; the rotation of a moving hinge thus stays
      // along the stretch it went over, and no moment exceeds its capacity by more than
      // the margin.
      if (!m.AlleenPlastischeAansluitingen) {
        const double le0 = std::min(lk + tau, doel);
        if (const GladdePiek hoog = GladdePiekBij(A, B, le0); hoog.over > 0) {
          double lo = lk, hi = le0;
          for (int i = 0; i < 64 && hi - lo > 1e-13 * hi; ++i) {
            const double mid = (lo + hi) / 2;
            (GladdePiekBij(A, B, mid).over > 0 ? hi : lo) = mid;
          }
          const GladdePiek p = GladdePiekBij(A, B, hi);
          if (p.staaf > 0) {
            tau = std::max(0.0, hi - lk), staaf = p.staaf, einde = 2, plaats = p.x;
            moment = std::copysign(MpOp(p.staaf, p.x, p.L), p.M);
            verlaten = p.verlaten;
          }
        }
      }
      const double le = std::min(lk + tau, doel);
      if (!(lk + tau < doel)) {  // no event before the run's factor: its solve is the result
        klaar = true;
        break;
      }
      // The hinge forms.
      if (einde < 2) {
        auto& h = s.ScharnierToestand[staaf - 1];
        (einde == 0 ? h.LKnoop : h.RKnoop) = true;
        h.KnoopMomentAanbrengen[einde] = true;
        (einde == 0 ? s.PlastischMomentI : s.PlastischMomentJ)[staaf - 1] = moment;
        s.Knikken[staaf - 1][einde] = 0;
      } else {
        // A moving peak: the hinge it leaves behind closes first, its rotation locked in.
        std::optional<std::pair<std::array<int, 2>, double>> achter;
        if (const auto [vb, ve] = verlaten; vb > 0) {
          const double M = ve == 0 ? s.PlastischMomentI[vb - 1] : s.PlastischMomentJ[vb - 1];
          const double theta = bij(A.theta[vb - 1][ve], B.theta[vb - 1][ve], le);
          if (!SluitScharnier2D(m, s, vb, ve)) return Gebeurtenissen::Niet;
          s.Knikken[vb - 1][ve] = theta;
          ++s.GeslotenScharnieren;
          achter = {{vb, ve}, M};
        }
        s.ExtraScharnieren = {ExtraPScharnier{staaf, plaats, moment}};
        SplitsenStavenBijScharnieren2D(m, s);
        s.ToegevoegdeEindMomenten += 1;
        veerLasten.resize(3 * static_cast<std::size_t>(m.AantalKnopen), 0.0);
        netGesloten.clear();
        netGeslotenMoment.clear();
        if (achter) {
          // The split moves an end J of the split bar to the new bar.
          auto [x, M] = *achter;
          if (x[0] == staaf && x[1] == 1) x[0] = m.AantalStaven;
          netGesloten.push_back(x), netGeslotenMoment.push_back(M);
        }
      }
      if (einde < 2) netGesloten.clear(), netGeslotenMoment.clear();
      lk = le;
      naGebeurtenis = true;
      rondes = 0;
    }
    if (!klaar) return Gebeurtenissen::Niet;
    m.VermenigvuldigingsfactorNietLineair = doel;
    // The result's state for the report and the plots.
    const auto& F = laatste.F[s.NL];
    s.StaafWaarden.assign(static_cast<std::size_t>(m.AantalStaven), {0, 0, 0, 0, 0});
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const StaafEinden2D e = StaafEindenEnLengte2D(m, b, Excentriciteit::Zonder);
      const double c = e.Lengte > 0 ? e.Cos() : 1, sn = e.Lengte > 0 ? e.Sin() : 0;
      const auto& f = F[b - 1];
      s.StaafWaarden[b - 1] = {-(f[0] * c + f[1] * sn), f[3] * c + f[4] * sn, -f[3] * sn + f[4] * c, f[2], f[5]};
    }
    meld.shell.Voortgang(meld.T(2443) + std::to_string(s.IteratieTeller));
    // For the report: the solves made; the state between the events is exact, so nothing
    // is left to change.
    s.Verslag.grootheid = IteratieVerslag::Grootheid::Verplaatsingen;
    s.Verslag.verandering = 0;
    s.Verslag.geconvergeerd = true;
    return Gebeurtenissen::Genomen;
  }

  /// Texts 2403 to 2406 after at least one iteration of a non-linear run, else 2407.
  void MeldInstabiliteit() {
    meld.Piep(Geluid::Sterretje);
    const bool nietLineair = geometrischOorspronkelijk || plastisch || veren;
    if (nietLineair && s.IteratieTeller >= 1) {
      if (geometrischOorspronkelijk) {
        char f[32];
        std::snprintf(f, sizeof f, "%9.4f", m.VermenigvuldigingsfactorNietLineair);
        meld.shell.Fout(meld.T(2403) + " (" + meld.T(3865) + " < " + f + "); " + meld.T(5239) +
                        std::to_string(s.NL + 1));
      }
      if (plastisch) meld.shell.Fout(meld.T(2404));
      if (geometrischOorspronkelijk && plastisch) meld.shell.Fout(meld.T(2405));
      if (veren) meld.shell.Fout(meld.T(2406));
    } else {
      meld.shell.Fout(meld.T(2407) + " (" + laatste.Code + ")");
    }
  }

  /// The normal forces and end moments of case NL into NormNieuw and MzNieuw.
  void VulNormNieuw() {
    const auto& F = laatste.F[s.NL];
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const StaafEinden2D e = StaafEindenEnLengte2D(m, b, Excentriciteit::Zonder);
      const double c = e.Lengte > 0 ? e.Cos() : 1, sn = e.Lengte > 0 ? e.Sin() : 0;
      const auto& f = F[b - 1];
      s.NormNieuw[b - 1] = {-(f[0] * c + f[1] * sn), f[3] * c + f[4] * sn};
      s.MzNieuw[b - 1] = {f[2], f[5]};
    }
  }

  /// The normal-force test of case NL.
  bool NormaalkrachtTest() {
    VulNormNieuw();
    const bool geconvergeerd = NormaalkrachtenGeconvergeerd(s.NormNieuw, s.NormVorig, m.AfbreekCriterium, -1);
    s.Verslag.verandering = NormaalkrachtVerandering(s.NormNieuw, s.NormVorig, m.AfbreekCriterium, -1);
    s.Verslag.grootheid = IteratieVerslag::Grootheid::Normaalkrachten;
    s.NormVorig = s.NormNieuw;
    return geconvergeerd;
  }

  /// How the set of active tension-only bars of a case came out of DraadTest.
  enum class DraadSet { Gelijk, Gewijzigd, Onrustig };

  /// The sets of active tension-only bars one case has met, for the guard against
  /// switching round in circles: after a set comes back, one bar at a time is switched
  /// (the worst first), and a set that comes back then does not settle.
  struct DraadSchakeling {
    std::vector<std::vector<char>> gezien;
    bool eenPerKeer = false;
    std::vector<int> wisselend;  ///< when it did not settle: the bars that would switch
  };

  /// The axial stiffness EA/L of bar b [F/L] (a tapered bar: its mean section).
  double AxialeStijfheid(int b, double L) const {
    const double A = IsPrismatisch(m, b) ? SE(m, b, SE2D::A)
                                         : SE(m, b, SE2D::Breedte) * (SE(m, b, SE2D::HoogteI) + SE(m, b, SE2D::HoogteJ)) / 2;
    return L > 0 ? SE(m, b, SE2D::E) * A / L : 0.0;
  }

  /// Brings the active tension-only bars of slot `geval` in line with the last solve: an
  /// active one in compression (its normal force at node J) is switched off, a switched-off
  /// one that the displacements stretch (its elongation, offsets included) is switched on
  /// again. Both are weighed as a force, the elongation times EA/L, against the break-off
  /// error times the largest normal force of the case, so that rounding switches nothing.
  DraadSet DraadTest(int geval, DraadSchakeling& w) {
    const auto& F = laatste.F[geval];
    const auto& U = laatste.U[geval];
    auto& uit = s.StaafNietAanwezig[geval];
    if (w.gezien.empty()) w.gezien.push_back(uit);
    const bool exc = Excentriciteiten2DAanwezig(m);
    double schaal = 0;
    std::vector<double> te(uit.size(), 0.0);  // [bar − 1] how far the bar is off its state [F]
    for (int b = 1; b <= m.AantalStaven && static_cast<std::size_t>(b - 1) < uit.size(); ++b) {
      const StaafEinden2D e = StaafEindenEnLengte2D(m, b, Excentriciteit::Zonder);
      const double c = e.Lengte > 0 ? e.Cos() : 1, sn = e.Lengte > 0 ? e.Sin() : 0;
      const auto& f = F[b - 1];
      const double NJ = f[3] * c + f[4] * sn;
      schaal = std::max({schaal, std::fabs(f[0] * c + f[1] * sn), std::fabs(NJ)});
      if (!m.StEig.Draad[static_cast<std::size_t>(b - 1)].DraadVormigeStaaf || e.Lengte <= 0) continue;
      if (!uit[b - 1]) {
        te[b - 1] = -NJ;
        continue;
      }
      // The ends of the bar move with their nodes; an offset end also with the rotation.
      const std::array<double, 4> o = exc ? Excentriciteit2D(m, b) : std::array<double, 4>{};
      const auto& uI = U[e.KnoopI - 1];
      const auto& uJ = U[e.KnoopJ - 1];
      const double exI = o[0], eyI = o[1], exJ = o[2], eyJ = o[3];
      const StaafEinden2D g = StaafEindenEnLengte2D(m, b, exc ? Excentriciteit::Met : Excentriciteit::Zonder);
      if (!(g.Lengte > 0)) continue;
      const double dx = (uJ[0] - uJ[2] * eyJ) - (uI[0] - uI[2] * eyI);
      const double dy = (uJ[1] + uJ[2] * exJ) - (uI[1] + uI[2] * exI);
      te[b - 1] = AxialeStijfheid(b, g.Lengte) * (dx * g.Cos() + dy * g.Sin());
    }
    const double grens = std::max(m.AfbreekCriterium, 1e-12) * schaal;
    auto omzetten = [&](bool alleenErgste) {
      std::vector<char> nieuw = uit;
      std::size_t ergste = te.size();
      for (std::size_t i = 0; i < te.size(); ++i) {
        if (!(te[i] > grens)) continue;
        if (!alleenErgste) nieuw[i] = !nieuw[i];
        if (ergste == te.size() || te[i] > te[ergste]) ergste = i;
      }
      if (alleenErgste && ergste < te.size()) nieuw[ergste] = !nieuw[ergste];
      return nieuw;
    };
    std::vector<char> nieuw = omzetten(w.eenPerKeer);
    if (nieuw == uit) return DraadSet::Gelijk;
    auto gezien = [&] { return std::find(w.gezien.begin(), w.gezien.end(), nieuw) != w.gezien.end(); };
    if (gezien()) {
      if (w.eenPerKeer) {
        for (std::size_t i = 0; i < te.size(); ++i)
          if (te[i] > grens) w.wisselend.push_back(static_cast<int>(i) + 1);
        return DraadSet::Onrustig;
      }
      w.eenPerKeer = true;
      w.gezien.assign(1, uit);
      nieuw = omzetten(true);
    }
    w.gezien.push_back(nieuw);
    uit = std::move(nieuw);
    return DraadSet::Gewijzigd;
  }

  /// A set of active tension-only bars that does not settle in slot `geval`: texts 9020
  /// and 9021 with the bars that keep switching; no results. In the ultimate-load search
  /// the run breaks down without a message.
  bool MeldOnrustigeDraden(int geval, const DraadSchakeling& w) {
    if (zoeken) {
      s.BezwijkenBereikt = true;
      s.Bezwijking = NietLineairStaat2D::BezwijkSoort::Draden;
      fout = IteratieAfloop::Bezweken;
      return false;
    }
    meld.Piep(Geluid::Sterretje);
    std::string tekst = meld.T(9020) + std::to_string(geval + 1) + meld.T(9021);
    for (int b : w.wisselend) tekst += std::to_string(b) + " ";
    meld.shell.Waarschuwing(tekst);
    fout = IteratieAfloop::Fout;
    return false;
  }

  /// The update steps at the top of a pass after the first (loops A and B).
  void Bijwerken() {
    const auto& F = laatste.F[s.NL];
    if (veren) {
      PlastischeKnoopveren2D(m, s, F, veerLasten);
      ZetExtraLasten();
    }
    if (!plastisch) return;
    s.PlastischeRotaties = PlastischeRotaties2D(m, s, laatste.U[s.NL], rekenaar);
    const std::size_t S = static_cast<std::size_t>(m.AantalStaven);
    s.StaafWaarden.assign(S, {0, 0, 0, 0, 0});
    s.PlastischMomentI.resize(S, 0.0);
    s.PlastischMomentJ.resize(S, 0.0);
    m.AantalMomentBelastingen[s.NL] = s.AantalMomentBelastingenStart;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const StaafEinden2D e = StaafEindenEnLengte2D(m, b, Excentriciteit::Zonder);
      const double c = e.Lengte > 0 ? e.Cos() : 1, sn = e.Lengte > 0 ? e.Sin() : 0;
      const auto& f = F[b - 1];
      s.StaafWaarden[b - 1] = {-(f[0] * c + f[1] * sn), f[3] * c + f[4] * sn, -f[3] * sn + f[4] * c, f[2], f[5]};
    }
    ZetExtraLasten();
    PlastischeScharnierenEinden2D(m, s);
  }

  /// The displacement test of slot `geval` against the previous row.
  bool VerplaatsingTest(int geval, std::vector<std::array<double, 3>>& vorig, bool gelijkTelt) {
    const bool ok = VerplaatsingenGeconvergeerd(laatste.U[geval], vorig, m.AfbreekCriterium, gelijkTelt);
    s.Verslag.verandering = VerplaatsingVerandering(laatste.U[geval], vorig);
    s.Verslag.grootheid = IteratieVerslag::Grootheid::Verplaatsingen;
    vorig = laatste.U[geval];
    return ok;
  }

  /// Loops A (no tension-only bars) and B (tension-only bars with another effect).
  bool LusAB(bool lusB, bool nietLineair) {
    const int limiet = lusB ? kMaxPassenBC : kMaxPassenA;
    bool geconvergeerd = !nietLineair, klaar = false;
    bool geometrischeTest = m.GeometrischNietLineair2D && !lusB;
    bool geometrischeFaseWacht = geometrisch && plastisch && !m.GeometrischNietLineair2D;
    std::vector<std::array<double, 3>> vorig(m.AantalKnopen, {0, 0, 0});
    DraadSchakeling schakeling;
    do {
      if (s.IteratieTeller > 0) Bijwerken();
      if (!s.MechanismeGevonden) {
        if (!Los(s.NL)) return false;
        ++s.IteratieTeller;
        if (m.GeometrischNietLineair2D) {
          if (!geometrischeTest) VulNormNieuw();  // loop B: the forces still feed the terms
        }
        if (draad) {
          const DraadSet d = DraadTest(s.NL, schakeling);
          if (d == DraadSet::Onrustig) return MeldOnrustigeDraden(s.NL, schakeling);
          if (d == DraadSet::Gewijzigd) geconvergeerd = klaar = false;
        }
        if (!nietLineair) {
          klaar = true;
        } else {
          meld.shell.Voortgang(meld.T(2443) + std::to_string(s.IteratieTeller));
          if (geconvergeerd) {
            // The closing pass: its update may still have changed the state (a hinge, a
            // yielded spring); then the loop goes on.
            if (geometrischeTest || VerplaatsingTest(s.NL, vorig, false)) klaar = true;
            else geconvergeerd = false;
          } else if (geometrischeTest) {
            geconvergeerd = NormaalkrachtTest();
          } else {
            geconvergeerd = VerplaatsingTest(s.NL, vorig, false);
            if (geconvergeerd && plastisch && s.IteratieTeller > 1 && !m.AlleenPlastischeAansluitingen) {
              const int toegevoegd = PlastischeScharnierenInStaven2D(m, s, rekenaar);
              if (s.MechanismeGevonden) {
                if (zoeken) {
                  s.Bezwijking = NietLineairStaat2D::BezwijkSoort::Mechanisme;
                  fout = IteratieAfloop::Bezweken;
                  return false;
                }
                MeldMechanisme();
                fout = IteratieAfloop::Fout;
                return false;
              }
              if (toegevoegd > 0) {
                veerLasten.resize(3 * static_cast<std::size_t>(m.AantalKnopen), 0.0);
                vorig.resize(m.AantalKnopen, {0, 0, 0});
                if (draad)
                  for (auto& r : s.StaafNietAanwezig) r.resize(m.AantalStaven, 0);
                GroeiExtraLasten();
                if (!Los(s.NL)) return false;
                geconvergeerd = false;
                vorig = laatste.U[s.NL];
              }
            }
          }
        }
      }
      if (geconvergeerd && geometrischeFaseWacht) {
        geometrischeFaseWacht = false;
        m.GeometrischNietLineair2D = true;
        geometrischeTest = !lusB;
        geconvergeerd = false;
        s.NormNieuw.assign(m.AantalStaven, {0, 0});
        s.NormVorig = s.NormNieuw;
        s.MzNieuw = s.NormNieuw;
      }
    } while (!((geconvergeerd && klaar) || s.IteratieTeller >= limiet || s.MechanismeGevonden));
    if (!lusB && nietLineair && !(geconvergeerd && klaar)) s.NietGeconvergeerd = true;
    s.Verslag.geconvergeerd = geconvergeerd && klaar;
    return true;
  }

  /// Loop C: tension-only bars alone, every base case on its own.
  bool LusC() {
    int hoogste = 0;
    IteratieVerslag verslag;  // over the cases: the largest change, converged when every case did
    for (int p = 0; p < m.AantalBasisBelastingen; ++p) {
      s.IteratieTeller = 0;
      bool geconvergeerd = false, klaar = false;
      std::vector<std::array<double, 3>> vorig(m.AantalKnopen, {0, 0, 0});
      DraadSchakeling schakeling;
      do {
        if (s.IteratieTeller > 0) {
          const DraadSet d = DraadTest(p, schakeling);
          if (d == DraadSet::Onrustig) return MeldOnrustigeDraden(p, schakeling);
          if (d == DraadSet::Gewijzigd) geconvergeerd = false;
        }
        if (!Los(p)) return false;
        ++s.IteratieTeller;
        meld.shell.Voortgang(meld.T(2444) + std::to_string(s.IteratieTeller));
        const bool gelijk = VerplaatsingTest(p, vorig, true);
        if (geconvergeerd && gelijk) klaar = true;
        else geconvergeerd = gelijk;
      } while (!((geconvergeerd && klaar) || s.IteratieTeller >= kMaxPassenBC));
      rekenaar.BewaarGeval(p);
      hoogste = std::max(hoogste, s.IteratieTeller);
      if (std::isnan(s.Verslag.verandering) || s.Verslag.verandering > verslag.verandering)
        verslag.verandering = s.Verslag.verandering;
      verslag.geconvergeerd = verslag.geconvergeerd && geconvergeerd && klaar;
      huidig = p;  // the closing checks look at the case solved last
    }
    s.IteratieTeller = hoogste;
    verslag.grootheid = IteratieVerslag::Grootheid::Verplaatsingen;
    s.Verslag = verslag;
    return true;
  }

  /// Texts 2439 to 2441 and 2408: a bar would carry three plastic hinges.
  void MeldMechanisme() {
    meld.Piep(Geluid::Sterretje);
    const std::string b = std::to_string(s.MechanismeStaaf);
    meld.shell.Fout(meld.T(2439) + b + meld.T(2440) + b + meld.T(2441));
    meld.shell.Informatie(meld.T(2408));
  }
};

}  // namespace

bool VerplaatsingenGeconvergeerd(const std::vector<std::array<double, 3>>& nu,
                                 const std::vector<std::array<double, 3>>& vorig,
                                 double criterium, bool gelijkTelt) {
  // Translations by the change of their lengths; rotations too, so that a structure whose
  // nodes only turn (a beam between supports) is not judged by zeros alone.
  double grootste = 0, verandering = 0, grootsteRot = 0, veranderingRot = 0;
  for (std::size_t n = 0; n < nu.size(); ++n) {
    const double t = std::hypot(nu[n][0], nu[n][1]);
    grootste = std::max(grootste, t);
    const double tv = n < vorig.size() ? std::hypot(vorig[n][0], vorig[n][1]) : 0.0;
    verandering = std::max(verandering, std::fabs(t - tv));
    grootsteRot = std::max(grootsteRot, std::fabs(nu[n][2]));
    veranderingRot = std::max(veranderingRot, std::fabs(nu[n][2] - (n < vorig.size() ? vorig[n][2] : 0.0)));
  }
  auto binnen = [&](double dv, double tol) { return gelijkTelt || dv == 0 ? dv <= tol : dv < tol; };
  return binnen(verandering, criterium * grootste) && binnen(veranderingRot, criterium * grootsteRot);
}

double VerplaatsingVerandering(const std::vector<std::array<double, 3>>& nu,
                               const std::vector<std::array<double, 3>>& vorig) {
  // The measures of VerplaatsingenGeconvergeerd, each change against its largest value.
  double grootste = 0, verandering = 0, grootsteRot = 0, veranderingRot = 0;
  for (std::size_t n = 0; n < nu.size(); ++n) {
    const double t = std::hypot(nu[n][0], nu[n][1]);
    const double tv = n < vorig.size() ? std::hypot(vorig[n][0], vorig[n][1]) : 0.0;
    const double dr = std::fabs(nu[n][2] - (n < vorig.size() ? vorig[n][2] : 0.0));
    if (std::isnan(t) || std::isnan(tv) || std::isnan(dr)) return std::numeric_limits<double>::quiet_NaN();
    grootste = std::max(grootste, t);
    verandering = std::max(verandering, std::fabs(t - tv));
    grootsteRot = std::max(grootsteRot, std::fabs(nu[n][2]));
    veranderingRot = std::max(veranderingRot, dr);
  }
  auto deel = [](double dv, double groot) {
    return dv == 0 ? 0.0 : groot > 0 ? dv / groot : std::numeric_limits<double>::infinity();
  };
  return std::max(deel(verandering, grootste), deel(veranderingRot, grootsteRot));
}

bool BovenKwartLengte(const std::vector<std::array<double, 3>>& u, double langste) {
  double grootste = -1e35;
  for (const auto& x : u) grootste = std::max(grootste, std::hypot(x[0], x[1]));
  return grootste > 0.25 * langste;
}

IteratieAfloop BerekenIteratief2D(Model& m, PassRekenaar2D& rekenaar, const RekenMeldingen& meld,
                                  NietLineairStaat2D& s) {
  Iteratie it(m, rekenaar, meld, s);
  const int B = m.AantalBasisBelastingen, S = m.AantalStaven, N = m.AantalKnopen;
  // 1. The run's switches; the plastic phase goes before the geometric phase.
  s = NietLineairStaat2D{};
  s.NL = std::clamp(m.NietLineairBasisBelastingGeval, 1, std::max(B, 1)) - 1;
  s.OorspronkelijkAantalKnopen = N;
  s.OorspronkelijkAantalStaven = S;
  it.zoeken = m.BezwijkBerekeningNietLineair;
  it.geometrisch = it.geometrischOorspronkelijk = m.GeometrischNietLineair2D;
  it.plastisch = m.PlastischeScharnierenBerekenen;
  it.veren = m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren;
  it.draad = DraadStavenAanwezig(m);
  if (it.geometrisch && it.plastisch) m.GeometrischNietLineair2D = false;
  const bool nietLineair = it.geometrisch || it.plastisch || it.veren;
  if (B == 0) {
    meld.shell.Fout(meld.T(2407) + " (0)");
    return IteratieAfloop::Fout;
  }

  // 2. Tension-only bars all active; the saved loads, springs and supports.
  m.StEig.Draad.resize(S);
  for (auto& d : m.StEig.Draad) d.StaafNietAanwezig.assign(B, false);
  s.StaafNietAanwezig.assign(B, std::vector<char>(S, 0));
  s.NormNieuw.assign(S, {0, 0});
  s.NormVorig = s.MzNieuw = s.NormNieuw;
  if (m.KnoopBelastingen.size() <= static_cast<std::size_t>(s.NL)) m.KnoopBelastingen.resize(s.NL + 1);
  m.KnoopBelastingen[s.NL].resize(3 * static_cast<std::size_t>(N) + 1, 0.0);
  s.KnoopBelastingenOrigineel = m.KnoopBelastingen[s.NL];
  s.VeerstijfhedenOrigineel = m.VerendeKnopen.Veerstijfh;
  it.veerLasten.assign(3 * static_cast<std::size_t>(N), 0.0);
  s.BinnenKnoopMomenten = it.veerLasten;
  it.ZetExtraLasten();
  if (it.plastisch) {
    s.ScharnierToestand.assign(S, {});
    s.PlastischMomentI.assign(S, 0.0);
    s.PlastischMomentJ.assign(S, 0.0);
    s.AansluitStijfhedenOrigineel.resize(S);
    m.StaafAansluitingen.resize(S);
    for (int b = 1; b <= S; ++b) {
      auto& a = m.StaafAansluitingen[b - 1];
      s.AansluitStijfhedenOrigineel[b - 1] = a.AanSluitStijfheid;
      a.PlastischScharnier = {false, false};
      a.TochPlastischScharnierTekenen = {false, false};
    }
    s.OpleggingenOrigineel = m.Opleggingen;
    s.KnoopGemarkeerd.assign(N, 0);
    if (m.AantalMomentBelastingen.size() <= static_cast<std::size_t>(s.NL))
      m.AantalMomentBelastingen.resize(s.NL + 1, 0);
    s.AantalMomentBelastingenStart = m.AantalMomentBelastingen[s.NL];
  }

  // 3. A plastic run follows the load event by event where it can; else the loop: A, B
  //    or C.
  bool gebeurtenissen = false;
  if (it.GebeurtenissenMogelijk()) {
    const Model bewaard = m;
    const NietLineairStaat2D staatBewaard = s;
    const std::vector<double> veerLastenBewaard = it.veerLasten;
    switch (it.VolgGebeurtenissen()) {
      case Iteratie::Gebeurtenissen::Fout:
        return it.fout;
      case Iteratie::Gebeurtenissen::Niet:
        m = bewaard;
        s = staatBewaard;
        it.veerLasten = veerLastenBewaard;
        it.laatste = PassUitkomst2D{};
        break;
      case Iteratie::Gebeurtenissen::Genomen:
        gebeurtenissen = true;
        break;
    }
  }
  bool gelukt = true;
  if (gebeurtenissen) gelukt = true;
  else if (!it.draad) gelukt = it.LusAB(false, nietLineair);
  else if (nietLineair) gelukt = it.LusAB(true, true);
  else gelukt = it.LusC();
  if (!gelukt) return it.fout;
  if (!(it.draad && !nietLineair)) it.huidig = s.NL;
  s.Verslag.iteraties = s.IteratieTeller;
  s.Verslag.criterium = m.AfbreekCriterium;

  // 4. Closing checks.
  const double langste = LangsteStaaf(m);
  m.StEig.Draad.resize(m.AantalStaven);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& d = m.StEig.Draad[b - 1].StaafNietAanwezig;
    d.assign(B, false);
    for (int c = 0; c < B; ++c)
      d[c] = b <= S && static_cast<std::size_t>(b - 1) < s.StaafNietAanwezig[c].size() && s.StaafNietAanwezig[c][b - 1];
  }
  IteratieAfloop afloop = IteratieAfloop::Klaar;
  const bool groot = BovenKwartLengte(it.laatste.U[it.huidig], langste);
  if (groot && s.Bezwijking == NietLineairStaat2D::BezwijkSoort::Geen)
    s.Bezwijking = NietLineairStaat2D::BezwijkSoort::Verplaatsing;
  if (it.plastisch || it.veren || it.draad) {
    if (groot) s.BezwijkenBereikt = true;
    if (s.BezwijkenBereikt && !it.zoeken) {
      meld.Piep(Geluid::Sterretje);
      if (it.plastisch) meld.shell.Waarschuwing(meld.T(2445));
      if (it.veren) meld.shell.Waarschuwing(meld.T(2446));
      meld.Piep(Geluid::Fout);
      meld.shell.Waarschuwing(meld.T(2447));
    }
  } else if (groot && it.zoeken && it.geometrisch) {
    s.BezwijkenBereikt = true;  // in the search a breakdown like any other: no message
  } else if (groot) {
    meld.Piep(Geluid::Fout);
    if (it.geometrisch) {
      meld.shell.Waarschuwing(meld.T(5233));
      afloop = IteratieAfloop::Fout;
    } else {
      meld.shell.Waarschuwing(meld.T(2447));
    }
  }
  if (s.IteratieTeller >= kMaxPassenBC && !it.zoeken && !gebeurtenissen) {
    afloop = IteratieAfloop::Fout;
    meld.Piep(Geluid::Sterretje);
    std::string tekst = meld.T(2448);
    if (it.draad) {
      tekst += " " + meld.T(2449);
      for (int b = 1; b <= m.AantalStaven; ++b)
        if (m.StEig.Draad[b - 1].StaafNietAanwezig[it.huidig]) tekst += std::to_string(b) + " ";
    }
    meld.shell.Waarschuwing(tekst);
  } else if (s.NietGeconvergeerd && !it.zoeken) {
    meld.Piep(Geluid::Sterretje);
    meld.shell.Waarschuwing(NietGeconvergeerdTekst(meld.TaalOffset));
  }
  if (it.veren) {
    // The yielded directions, before the stiffnesses are put back: each carries its limit.
    const auto& V = m.VerendeKnopen;
    for (int j = 1; j <= m.AantalVerendeKnopen && static_cast<std::size_t>(j) < s.VeerstijfhedenOrigineel.size(); ++j) {
      const int n = V.KnNr[static_cast<std::size_t>(j)];
      if (n < 1 || n > m.AantalKnopen) continue;
      for (int c = 0; c < 3; ++c) {
        if (s.VeerstijfhedenOrigineel[j][c + 1] == 0 || V.Veerstijfh[j][c + 1] != 0) continue;
        const std::size_t k = 3 * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(c);
        s.VeerGevloeid.resize(3 * static_cast<std::size_t>(m.AantalKnopen), 0);
        s.VeerGrensLasten.resize(3 * static_cast<std::size_t>(m.AantalKnopen), 0.0);
        s.VeerGevloeid[k] = 1;
        s.VeerGrensLasten[k] = Elem(it.veerLasten, k);
      }
    }
    m.VerendeKnopen.Veerstijfh = s.VeerstijfhedenOrigineel;
    m.KnoopBelastingen[s.NL].assign(s.KnoopBelastingenOrigineel.begin(), s.KnoopBelastingenOrigineel.end());
    m.KnoopBelastingen[s.NL].resize(3 * static_cast<std::size_t>(m.AantalKnopen) + 1, 0.0);
  }
  return afloop;
}

std::string NietGeconvergeerdTekst(int taalOffset) { return TResourceLocalizer::Tekst(taalOffset, 9006); }
