#include "solver2d/berekening2d.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <numbers>
#include <optional>

#include "barloads/staaflasten2d.h"
#include "core/shell.h"
#include "design/hout/houtfactor.h"
#include "geometry/draadstaaf.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/lineairstelsel.h"
#include "numerics/stelseldiagnose.h"
#include "numerics/winkler.h"
#include "solver2d/geometrischestijfheid2d.h"
#include "solver2d/koppelingen2d.h"
#include "solver2d/rekenmodel2d.h"
#include "solver2d/runstappen2d.h"
#include "solver2d/schijven2d.h"
#include "texts/rekenmeldingen.h"

StaafDoorsnede2D DoorsnedeBerekening2d(const Model& m, int b) {
  StaafDoorsnede2D d;
  d.E = RekenModulus2D(m, b);
  d.prismatisch = IsPrismatisch(m, b);
  d.A = d.hI = SE(m, b, SE2D::A);
  d.I = d.hJ = SE(m, b, SE2D::I);
  d.rho = SE(m, b, SE2D::Dichtheid);
  d.vormfactor = SE(m, b, SE2D::Vormfactor);
  d.nu = SE(m, b, SE2D::Poisson);
  d.w = SE(m, b, SE2D::Breedte);
  return d;
}

namespace {

constexpr double kPiBerekening2d = std::numbers::pi;
constexpr double kGraadBerekening2d = kPiBerekening2d / 180.0;
/// Elements between two looks at the stop request in the long loops.
constexpr int kKijkIntervalBerekening2d = 4096;

// --- Reading the model defensively (tables may be shorter than the counts) -------------

bool Draadvormig(const Model& m, int b) { return DraadStaaf2D(m, b); }

/// The second-order terms of bar b in a pass: its basic stiffness with rigid ends (axial
/// springs included; a bedded bar's axial part only), its geometric stiffness in its own
/// axes with the exact bending terms of the beam-column, the springs behind which its end
/// rotations lie (RotatieVeren; a bedded bar's releases as its bedded element makes them)
/// and the beam-column itself for its loads, with the transfers it formed for its
/// stiffness (its loads reuse them). Empty when the bar takes none (TweedeOrdeN). The
/// element in node axes that these make (TweedeOrdeMetEindVeren2D), formed once; empty
/// when that refuses the bar, so that the assembly meets the refusal where it would.
struct TweedeOrdeStaaf2D {
  /// Not zeroed first: every way of BerekenTweedeOrdeTermen forms KG.
  TweedeOrdeStaaf2D() {}
  BasisStijfheid2D k;
  Mat6 KG;
  RotatieVeren2D veren;
  BalkKolom bk;
  mutable BalkKolomVoorraad voorraad;
  std::optional<Mat6> element;
};

/// The run's working state.
struct Run {
  Run(const Model& m_, const RekenMeldingen& meld_, Resultaten2D& r_)
      : m(m_), meld(meld_), r(r_) {}
  const Model& m;
  const RekenMeldingen& meld;
  Resultaten2D& r;
  int N = 0, S = 0, B = 0;
  std::size_t nE = 0;
  double lambda = 1.0;
  bool lineair = true;
  std::vector<std::vector<double>> rhs;     // [case][equation]
  std::vector<std::vector<double>> last1, last2;  // [case][6(bar−1)+c] end-load stores
  const NietLineairePass2D* pass = nullptr;  // a pass of the non-linear iteration
  std::vector<std::optional<TweedeOrdeStaaf2D>> tweedeOrde;  // [bar − 1] its terms in the pass
  /// [bar − 1] once the loads are realised and the terms let go (LaatTermenGaan): whether
  /// the bar has second-order terms, and their element.
  std::vector<char> metTweedeOrde;
  std::vector<Mat6> tweedeOrdeElement;
  StaafLasten2D lasten;                      // the bar loads, realised on the run's bars
  RekenModel2D reken;                        // the bars as the analysis model reads them once

  /// The data of bar b (1-based) as the analysis model holds them.
  const RekenElement2D& Staaf(int b) const { return reken.Elementen()[static_cast<std::size_t>(b - 1)]; }

  /// The bar is left out of this pass.
  bool Uit(int b) const {
    return pass && static_cast<std::size_t>(b - 1) < pass->StaafUit.size() && pass->StaafUit[b - 1];
  }
  /// Node-load component k of case c as applied: λ·P plus the pass's unscaled load.
  double KnoopLast(int c, std::size_t k, double P) const {
    double extra = 0;
    if (pass && static_cast<std::size_t>(c) < pass->ExtraKnoopLasten.size() &&
        k < pass->ExtraKnoopLasten[c].size())
      extra = pass->ExtraKnoopLasten[c][k];
    return lambda * P + extra;
  }

  std::size_t Eq(int knoop, int c) const {
    return 3 * static_cast<std::size_t>(r.Nummering.Positie[knoop] - 1) + c;
  }
  /// The user asked to stop; looked at when `i` (a 0-based loop count) is a multiple of
  /// the look interval.
  bool Stop(int i) const { return i % kKijkIntervalBerekening2d == 0 && meld.Afgebroken(); }
};

// --- Geometry -------------------------------------------------------------------------

/// The normal force N [F] (tension positive, the mean of the bar's two ends in the previous
/// pass) with which bar b takes second-order terms in a pass; empty outside a pass, for a
/// bar without normal force or length.
std::optional<double> TweedeOrdeN(const Run& run, int b) {
  const auto* p = run.pass;
  if (!p || static_cast<std::size_t>(b - 1) >= p->NormNieuw.size()) return std::nullopt;
  const double N = (p->NormNieuw[b - 1][0] + p->NormNieuw[b - 1][1]) / 2;
  if (N == 0 || run.Staaf(b).g.L == 0) return std::nullopt;
  return N;
}

/// The second-order terms of bar b in a pass (BerekenTweedeOrdeTermen), formed in `uit`
/// (left empty for a bar that takes none).
void BerekenTweedeOrdeTermen(const Run& run, int b, std::optional<TweedeOrdeStaaf2D>& uit);

/// The second-order terms of bar b in this pass, formed once per bar when the run starts.
const std::optional<TweedeOrdeStaaf2D>& TweedeOrdeTermen(const Run& run, int b) {
  static const std::optional<TweedeOrdeStaaf2D> geen;
  const std::size_t i = static_cast<std::size_t>(b - 1);
  return i < run.tweedeOrde.size() ? run.tweedeOrde[i] : geen;
}

void BerekenTweedeOrdeTermen(const Run& run, int b, std::optional<TweedeOrdeStaaf2D>& uit) {
  const std::optional<double> N = TweedeOrdeN(run, b);
  if (!N) {
    uit.reset();
    return;
  }
  const auto& g = run.Staaf(b).g;
  const StaafDoorsnede2D& d = run.Staaf(b).doorsnede;
  const EindAansluiting2D& a = run.Staaf(b).aansluiting;
  const double kb = run.Staaf(b).bedding;
  TweedeOrdeStaaf2D& t = uit.emplace();
  t.bk = BalkKolom2D(d, g.L, *N, kb >= 0 ? kb : 0.0);
  EindAansluiting2D star = a;
  star.kI = star.kJ = VrijeWaarde;
  if (kb >= 0) {
    // On bedding: the whole bending of the bedded beam-column; the ends released as the
    // bedded element releases them (hinge codes in any calculation, end springs as they
    // are, a hinge beside a spring).
    t.k.kNN = (d.prismatisch ? AxialeFactor(d.E * d.A, g.L, a) : 1.0) * d.E * d.A / g.L;
    t.KG = GeometrischeStijfheidExactLokaal2D(*N, g.L, BalkKolomStijfheid(t.bk, &t.voorraad));
    const int code = run.Staaf(b).scharnierCode;
    const bool losI = (code == 1 && IsVrijeWaarde(a.kJ)) || code == 3;
    const bool losJ = (code == 2 && IsVrijeWaarde(a.kI)) || code == 3;
    const bool veer = (a.kI > 0 && a.kI < StijfGrens) || (a.kJ > 0 && a.kJ < StijfGrens);
    if (losI) t.veren.I = 0.0;
    else if (veer && a.kI < StijfGrens) t.veren.I = a.kI;
    if (losJ) t.veren.J = 0.0;
    else if (veer && a.kJ < StijfGrens) t.veren.J = a.kJ;
    return;
  }
  // The geometric terms act on the bar's own end rotations: behind a hinge or an end
  // spring they are condensed with the bar's stiffness, so that a hinge stays a hinge.
  t.k = d.prismatisch ? PrismatischeBasisStijfheid(d, g.L, star, 0, run.lineair) : TapseBasisStijfheid(d, g.L, star);
  // The exact beam-column less the bar's basic bending stiffness with rigid ends (the
  // same beam-column without N: for a prismatic bar its closed form, the basic stiffness
  // itself; for a tapered bar the integrated one, so that the terms vanish with N):
  // everything else of the element stays.
  Mat4 buiging = BalkKolomStijfheid(t.bk, &t.voorraad);
  Mat4 basis;
  if (d.prismatisch) {
    const double L = g.L, a = t.k.kII, c = t.k.kIJ, e = t.k.kJJ;
    const double r1 = (a + c) / L, r2 = (c + e) / L, tt = (a + 2 * c + e) / (L * L);
    basis = {{{tt, r1, -tt, r2}, {r1, a, -r1, c}, {-tt, -r1, tt, -r2}, {r2, c, -r2, e}}};
  } else {
    BalkKolom zonder = t.bk;
    zonder.N = 0;
    basis = BalkKolomStijfheid(zonder);
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) buiging[i][j] -= basis[i][j];
  t.KG = GeometrischeStijfheidExactLokaal2D(*N, g.L, buiging);
  t.veren = RotatieVeren(d, g.L, a, run.lineair);
}

/// A bedded bar that takes second-order terms in this pass: its element and its loads are
/// those of the beam-column (TweedeOrdeTermen), not of the bedded element.
bool BeddingTweedeOrde(const Run& run, int b) { return run.Staaf(b).bedding >= 0 && TweedeOrdeN(run, b).has_value(); }

BelasteStaaf2D Belast(const Run& run, int b) {
  BelasteStaaf2D s;
  s.L = run.Staaf(b).g.L;
  s.d = run.Staaf(b).doorsnede;
  s.a = run.Staaf(b).aansluiting;
  s.scharnierCode = run.Staaf(b).scharnierCode;
  return s;
}

/// Adds a bar's local equivalent loads to the load vector of a case and to the bar's
/// end-load stores (`RolOpleggingDraaiing2D`, `NaarGlobaleAssen2D`, `TelStaafBelastingOp2D`).
void TelOp(Run& run, int b, int geval, const EindKrachten2D& k) {
  const auto& g = run.Staaf(b).g;
  const auto& e = run.Staaf(b).exc;
  const double FXI = k.NI * g.r.cI - k.VI * g.r.sI, FYI = k.NI * g.r.sI + k.VI * g.r.cI;
  const double FXJ = k.NJ * g.r.cJ - k.VJ * g.r.sJ, FYJ = k.NJ * g.r.sJ + k.VJ * g.r.cJ;
  const double MI = k.MI + FYI * e[0] - FXI * e[1];
  const double MJ = k.MJ + FYJ * e[2] - FXJ * e[3];
  const auto& sk = run.m.StaafKnopen[b - 1];
  auto& f = run.rhs[geval];
  const std::size_t qI = run.Eq(sk[0], 0), qJ = run.Eq(sk[1], 0);
  f[qI] += FXI, f[qI + 1] += FYI, f[qI + 2] += MI;
  f[qJ] += FXJ, f[qJ + 1] += FYJ, f[qJ + 2] += MJ;
  double* s1 = &run.last1[geval][6 * static_cast<std::size_t>(b - 1)];
  double* s2 = &run.last2[geval][6 * static_cast<std::size_t>(b - 1)];
  const double v1[6] = {FXI, FYI, MI, FXJ, FYJ, MJ};
  const double v2[6] = {FXI, FYI, k.MI, FXJ, FYJ, k.MJ};
  for (int i = 0; i < 6; ++i) s1[i] += v1[i], s2[i] += v2[i];
}

bool GeldigeStaafBerekening2d(const Run& run, int b) {
  return b >= 1 && b <= run.S && run.Staaf(b).g.L > 0;
}

/// The self weight q_I → q_J [F/L] at `hoekGraden` (global) of a bar left out of the pass
/// (a slack tension-only bar): it cannot bend, so it hangs from its two ends, each taking
/// its simply supported share L(2q_I + q_J)/6 and L(q_I + 2q_J)/6 along the load, without
/// moments at the bar ends. Added to case 1 like any bar load, so that the bar's end forces
/// (minus the stored terms, as it has no stiffness) hold its weight at its nodes.
void HangEigenGewicht(Run& run, int b, double qI, double qJ, double hoekGraden) {
  const auto& g = run.Staaf(b).g;
  const double L = g.L, cg = std::cos(hoekGraden * kGraadBerekening2d), sg = std::sin(hoekGraden * kGraadBerekening2d);
  const double RI = L * (2 * qI + qJ) / 6, RJ = L * (qI + 2 * qJ) / 6;
  // The forces in the bar axes, then as TelOp turns them into the axes of the end nodes.
  const double c = g.cosA, sn = g.sinA;
  EindKrachten2D k;
  k.NI = RI * (cg * c + sg * sn), k.VI = RI * (-cg * sn + sg * c);
  k.NJ = RJ * (cg * c + sg * sn), k.VJ = RJ * (-cg * sn + sg * c);
  TelOp(run, b, 0, k);
}

// --- Load realisation -------------------------------------------------------------------

/// Adds the equivalent nodal loads of one realised bar load (`barloads/staaflasten2d.h`) of
/// case `geval`: a line load part by part. A bar with geometric terms and a released or
/// sprung end takes the loads with both end rotations held, condensed like its element
/// with K + K_G: a released end then acts as a node rotation that this bar alone reaches.
void TelOpLast(Run& run, int geval, const StaafLast2D& l) {
  BelasteStaaf2D s = Belast(run, l.staaf);
  const std::optional<TweedeOrdeStaaf2D>& t = TweedeOrdeTermen(run, l.staaf);
  if (t) {
    // Second order: the axial terms of the bar held at both ends as for any bar, the
    // bending terms those of the beam-column held at both ends (its normal force, its
    // shear and bedding), condensed like its element behind released or sprung ends.
    s.a.kI = s.a.kJ = VrijeWaarde;
    s.scharnierCode = 0;
    auto telOp2 = [&](EindKrachten2D k, const BalkKolomLasten& bl) {
      const Vec4 f = BalkKolomVastVast(t->bk, bl, &t->voorraad);
      k.VI = f[0], k.MI = f[1], k.VJ = f[2], k.MJ = f[3];
      TelOp(run, l.staaf, geval,
            t->veren.Star() ? k : TweedeOrdeLastMetEindVeren2D(t->k, t->KG, s.L, t->veren.I, t->veren.J, k));
    };
    BalkKolomLasten bl;
    switch (l.soort) {
      case StaafLastSoort2D::Temperatuur:
        bl.kromming = l.Kromming();
        return telOp2(TemperatuurLast(s, l.Rek(), l.Kromming()), bl);
      case StaafLastSoort2D::Punt:
        bl.punten.push_back({l.x1, l.t1()});
        return telOp2(PuntLast(s, l.x1, l.a1(), l.t1()), bl);
      case StaafLastSoort2D::Moment:
        bl.koppels.push_back({l.x1, l.M()});
        return telOp2(MomentLast(s, l.x1, l.M()), bl);
      case StaafLastSoort2D::EigenGewicht:
      case StaafLastSoort2D::Verdeeld:
      case StaafLastSoort2D::Blok:
      case StaafLastSoort2D::Driehoek:
      case StaafLastSoort2D::Willekeurig:
        for (const LijnLast2D& d : LijnDelen(l)) {
          BalkKolomLasten deel;
          deel.lijnen.push_back({d.x1, d.x2, d.t1, d.t2});
          telOp2(LineaireLast(s, d.x1, d.x2, d.t1, d.t2, d.a1, d.a2), deel);
        }
        return;
    }
    return;
  }
  auto telOp = [&](const EindKrachten2D& k) { TelOp(run, l.staaf, geval, k); };
  // On bedding the bending terms are those of the bedded bar held at both ends, released
  // as its element; the axial terms are those of any bar.
  const double kb = run.Staaf(l.staaf).bedding;
  auto opBedding = [&](EindKrachten2D k, const Vec4& vast) {
    if (kb < 0) return k;
    const Vec4 v = BeddingLastVrijmaking(vast, s.d.E, s.d.I, s.L, kb, s.scharnierCode, s.a);
    k.VI = v[0], k.MI = v[1], k.VJ = v[2], k.MJ = v[3];
    return k;
  };
  const double EI = s.d.E * s.d.I;
  switch (l.soort) {
    case StaafLastSoort2D::Temperatuur: {
      BelasteStaaf2D vast = s;
      vast.a.kI = vast.a.kJ = VrijeWaarde;
      vast.scharnierCode = 0;
      const EindKrachten2D v = TemperatuurLast(vast, l.Rek(), l.Kromming());
      return telOp(opBedding(TemperatuurLast(s, l.Rek(), l.Kromming()), {v.VI, v.MI, v.VJ, v.MJ}));
    }
    case StaafLastSoort2D::Punt:
      return telOp(opBedding(PuntLast(s, l.x1, l.a1(), l.t1()),
                             kb < 0 ? Vec4{} : WinklerVastVastTermen(EI, kb, s.L, {}, {{l.x1, l.t1()}})));
    case StaafLastSoort2D::Moment: return telOp(MomentLast(s, l.x1, l.M()));
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Verdeeld:
    case StaafLastSoort2D::Blok:
    case StaafLastSoort2D::Driehoek:
    case StaafLastSoort2D::Willekeurig:
      for (const LijnLast2D& d : LijnDelen(l))
        telOp(opBedding(LineaireLast(s, d.x1, d.x2, d.t1, d.t2, d.a1, d.a2),
                        kb < 0 ? Vec4{}
                               : WinklerVastVastTermen(EI, kb, s.L, {{d.x1, d.x2, d.t1, d.t2}}, {})));
  }
}

/// The loads of every base case into the load vectors and the end-load stores. False when
/// the user asked to stop.
bool RealiseerStaafbelastingen2D(Run& run) {
  const Model& m = run.m;
  // 1. The bar loads of the model, realised once on the bars as the run takes them.
  if (run.B > 0)
    run.lasten = RealiseerStaafLasten2D(
        m, [&run](int b) { return StaafLigging2D{run.Staaf(b).g.L, run.Staaf(b).g.hoek}; },
        run.lambda);
  // 2. Influence lines or no base case: nothing is realised.
  if (m.AantalInvloedslijnen >= 1 || run.B == 0) return true;
  // 3. Node loads, turned into the axes of roll-supported nodes.
  for (int c = 0; c < run.B; ++c) {
    if (run.Stop(0)) return false;
    const auto& kb = m.KnoopBelastingen[c];
    for (int n = 1; n <= run.N; ++n) {
      const std::size_t k = 3 * static_cast<std::size_t>(n - 1);
      double Fx = run.KnoopLast(c, k, kb[k]), Fy = run.KnoopLast(c, k + 1, kb[k + 1]);
      const double M = run.KnoopLast(c, k + 2, kb[k + 2]);
      const double beta = run.r.knoopAsHoek_[n];
      if (beta != 0) {
        const double cb = std::cos(beta), sb = std::sin(beta);
        const double a = cb * Fx + sb * Fy, bb = -sb * Fx + cb * Fy;
        Fx = a, Fy = bb;
      }
      const std::size_t q = run.Eq(n, 0);
      run.rhs[c][q] = Fx, run.rhs[c][q + 1] = Fy, run.rhs[c][q + 2] = M;
    }
  }
  // 4. Self weight in base case 1, bars on bedding excepted (their element takes it).
  const auto& geval1 = run.lasten.Gevallen[0];
  if (m.EigenGewichtBerekenen) {
    run.meld.Regel(run.meld.T(2203));
    for (std::size_t i = 0; i < geval1.size() && geval1[i].soort == StaafLastSoort2D::EigenGewicht; ++i) {
      const StaafLast2D& l = geval1[i];
      if (run.Stop(static_cast<int>(i))) return false;
      if (run.Staaf(l.staaf).bedding >= 0 && !BeddingTweedeOrde(run, l.staaf)) continue;
      if (run.Uit(l.staaf)) HangEigenGewicht(run, l.staaf, l.q1, l.q2, l.hoek);
      else TelOpLast(run, 0, l);
    }
  }
  run.meld.Regel(run.meld.T(2204));
  // 5. Per base case, each kind in its list order; tension-only bars get no loads, bars on
  //    bedding take their distributed loads with their element.
  for (int c = 0; c < run.B; ++c) {
    if (run.Stop(0)) return false;
    const auto& lasten = run.lasten.Gevallen[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < lasten.size(); ++i) {
      const StaafLast2D& l = lasten[i];
      if (run.Stop(static_cast<int>(i))) return false;
      if (l.soort == StaafLastSoort2D::EigenGewicht || Draadvormig(m, l.staaf)) continue;
      if (l.soort == StaafLastSoort2D::Verdeeld && run.Staaf(l.staaf).bedding >= 0 && !BeddingTweedeOrde(run, l.staaf))
        continue;
      TelOpLast(run, c, l);
    }
  }
  return true;
}

// --- Element matrices ------------------------------------------------------------------

struct ElementBerekening2d {
  Mat6 K0;   // node axes at the bar ends (no eccentric offsets)
  Mat6 K;    // node axes, eccentric ends included
  Mat6 KE;   // bar-end forces from node displacements (K of the bar times E)
  Mat4 K4{};  // bedded bars: bending stiffness in bar axes
  bool bed = false;
};

ElementBerekening2d BouwStaafStijfheid2D(const Run& run, int b) {
  ElementBerekening2d el;
  const auto& g = run.Staaf(b).g;
  Mat6 K;
  // A bar with second-order terms (bedded or not) has its element from them, formed when
  // the run started and kept alone once the loads are realised (LaatTermenGaan): its
  // section and ends are not read again.
  const std::size_t i = static_cast<std::size_t>(b - 1);
  if (const auto& t = TweedeOrdeTermen(run, b)) {
    K = t->element ? *t->element : TweedeOrdeMetEindVeren2D(t->k, t->KG, g.L, t->veren.I, t->veren.J, g.r);
  } else if (i < run.metTweedeOrde.size() && run.metTweedeOrde[i]) {
    K = run.tweedeOrdeElement[i];
  } else {
    el.bed = run.Staaf(b).bedding >= 0;
    const RekenElement2D& s = run.Staaf(b);
    K = EersteOrdeStaafStijfheid2D(s.doorsnede, s.aansluiting, run.Staaf(b).scharnierCode, run.Staaf(b).bedding, g.L, g.r,
                                   run.lineair, &el.K4);
  }
  el.K0 = K;
  ElementMetExcentriciteiten2D(K, run.Staaf(b).exc, el.K, el.KE);
  return el;
}

/// Once the loads are realised the second-order terms of the bars serve only their elements
/// (the assembly, the end forces, the check of the solve): those are kept, the rest is let
/// go before the system takes its memory. Where an element refused its bar the terms stay,
/// so that the assembly meets the refusal where it would.
void LaatTermenGaan(Run& run) {
  if (run.tweedeOrde.empty()) return;
  for (const auto& t : run.tweedeOrde)
    if (t && !t->element) return;
  run.metTweedeOrde.assign(run.tweedeOrde.size(), 0);
  run.tweedeOrdeElement.assign(run.tweedeOrde.size(), Mat6{});
  for (std::size_t i = 0; i < run.tweedeOrde.size(); ++i)
    if (const auto& t = run.tweedeOrde[i]) run.metTweedeOrde[i] = 1, run.tweedeOrdeElement[i] = *t->element;
  std::vector<std::optional<TweedeOrdeStaaf2D>>().swap(run.tweedeOrde);
}

/// `BeddingBelastingTermen2D`: a linearly varying load q_I → q_J [F/L] in the direction of
/// `l` on a bedded bar.
void BeddingBelastingTermen2D(Run& run, int b, int geval, const ElementBerekening2d& el, double qI,
                              double qJ, const StaafLast2D& l) {
  const auto& g = run.Staaf(b).g;
  const double kb = run.Staaf(b).bedding, L = g.L;
  const double t = l.t, c = l.a;
  EindKrachten2D k;
  k.NI = (qI / 3 + qJ / 6) * L * c;
  k.NJ = (qI / 6 + qJ / 3) * L * c;
  const double v[4] = {t * qI / kb, t * (qJ - qI) / (kb * L), t * qJ / kb, t * (qJ - qI) / (kb * L)};
  double f[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) f[i] += el.K4[i][j] * v[j];
  k.VI = f[0], k.MI = f[1], k.VJ = f[2], k.MJ = f[3];
  TelOp(run, b, geval, k);
}

/// The self weight and the distributed loads of bedded bar `b` (the realised record of the
/// run, `RealiseerStaafbelastingen2D`); with influence lines the self weight only.
void BeddingLasten(Run& run, int b, const ElementBerekening2d& el) {
  const Model& m = run.m;
  for (int c = 0; c < static_cast<int>(run.lasten.Gevallen.size()); ++c)
    for (const StaafLast2D& l : run.lasten.Gevallen[static_cast<std::size_t>(c)]) {
      if (l.staaf != b) continue;
      if (l.soort == StaafLastSoort2D::EigenGewicht)
        BeddingBelastingTermen2D(run, b, c, el, l.f * l.q1, l.f * l.q2, l);
      else if (l.soort == StaafLastSoort2D::Verdeeld && m.AantalInvloedslijnen < 1 && !Draadvormig(m, b))
        BeddingBelastingTermen2D(run, b, c, el, l.f * l.q1, l.f * l.q2, l);
    }
}

/// The bars as elements of the linear system: slot e is bar e + 1.
class StaafElementen2D : public StelselElementen {
 public:
  explicit StaafElementen2D(const Run& run) : run_(run) {}
  std::size_t Aantal() const override { return static_cast<std::size_t>(run_.S); }
  bool DoetMee(std::size_t e) const override {
    const int b = static_cast<int>(e) + 1;
    return GeldigeStaafBerekening2d(run_, b) && !run_.Uit(b);
  }
  std::array<int, 2> Knopen(std::size_t e) const override { return run_.m.StaafKnopen[e]; }
  void Matrices(std::size_t e, double* K, double* KE) const override {
    const ElementBerekening2d el = BouwStaafStijfheid2D(run_, static_cast<int>(e) + 1);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        K[6 * i + j] = el.K[i][j];
        if (KE) KE[6 * i + j] = el.KE[i][j];
      }
  }

 private:
  const Run& run_;
};

// --- Preparation -----------------------------------------------------------------------

/// The locked plastic rotations of bar `b` in a pass (NietLineairePass2D::Knikken) as
/// equivalent loads of each case: the bar-end forces K0·δ of its end sections turned by
/// δ = −θ against their nodes, in the bar axes, negated (the end forces K·u − loads then
/// hold them).
void KnikLasten(Run& run, int b, const ElementBerekening2d& el) {
  if (!run.pass || run.Uit(b)) return;
  const auto& g = run.Staaf(b).g;
  for (int c = 0; c < run.B && static_cast<std::size_t>(c) < run.pass->Knikken.size(); ++c) {
    const auto& knik = run.pass->Knikken[static_cast<std::size_t>(c)];
    if (static_cast<std::size_t>(b - 1) >= knik.size()) continue;
    const auto& th = knik[static_cast<std::size_t>(b - 1)];
    if (th[0] == 0 && th[1] == 0) continue;
    double f[6];
    for (int i = 0; i < 6; ++i) f[i] = -el.K0[i][2] * th[0] - el.K0[i][5] * th[1];
    EindKrachten2D k;
    k.NI = -(f[0] * g.r.cI + f[1] * g.r.sI), k.VI = -(-f[0] * g.r.sI + f[1] * g.r.cI), k.MI = -f[2];
    k.NJ = -(f[3] * g.r.cJ + f[4] * g.r.sJ), k.VJ = -(-f[3] * g.r.sJ + f[4] * g.r.cJ), k.MJ = -f[5];
    TelOp(run, b, c, k);
  }
}

/// Steps 1 to 3 of a run: support data, hinge codes and bedding, node axes, the node
/// renumbering, the bar geometry with the offsets in node axes. False when the
/// renumbering refused the model or the stop request was seen.
bool BereidRunVoor(Run& run, const RekenOpties& opties, double& maat, double& hernummeren) {
  const Model& m = run.m;
  Resultaten2D& uit = run.r;
  const RekenMeldingen& meld = run.meld;
  // 1. Support data; the bars read once into the analysis model (sections, end springs,
  //    hinge codes, bedding, geometry).
  uit.Opleggingen = TelOpleggingen2D(m);
  run.reken = RekenModel2D(m);
  uit.knoopAsHoek_.assign(run.N + 1, 0.0);
  for (int n = 1; n <= run.N; ++n) uit.knoopAsHoek_[n] = KnoopAsHoek(m, n);

  // 2. Node renumbering.
  std::vector<std::array<int, 2>> staven(m.StaafKnopen.begin(), m.StaafKnopen.begin() + run.S);
  const auto hernummerBegin = std::chrono::steady_clock::now();
  uit.Nummering = OptimaliseerBandbreedte(run.N, staven, opties.KnoopHernummeringGewenst,
                                          m.GekoppeldeKnopenBerekenen, meld);
  hernummeren =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - hernummerBegin).count();
  if (uit.Nummering.BerekeningOnoplosbaar || uit.Nummering.Afgebroken || meld.Afgebroken())
    return false;

  // 3. Bar geometry: the analysis model's (the results take their copy once the factor is
  //    gone, KopieerGeometrie2D).
  OmvangConstructie omvang;
  for (int b = 1; b <= run.S; ++b) {
    const auto& g = run.Staaf(b).g;
    omvang.Voeg(g.xI, g.yI);
    omvang.Voeg(g.xJ, g.yJ);
  }
  maat = omvang.Diagonaal();
  return true;
}

/// The bars' geometry into the results, from the analysis model: after the solve, so that
/// the copy (128 bytes a bar) does not add to the memory of the factorisation.
void KopieerGeometrie2D(const Run& run) {
  run.r.Geometrie.resize(static_cast<std::size_t>(run.S));
  for (int b = 1; b <= run.S; ++b) run.r.Geometrie[static_cast<std::size_t>(b - 1)] = run.Staaf(b).g;
}

/// Step 7 of a run: how every equation is held. A support value that IsVoorgeschreven is
/// prescribed (the rotation of a roll support never is); elsewhere the spring of the node
/// (the last entry of a node counts).
std::vector<Randvoorwaarde> Randvoorwaarden2D(const Run& run) {
  std::vector<Randvoorwaarde> steun(run.nE);
  for (int n = 1; n <= run.N; ++n)
    for (int c = 0; c < 3; ++c) steun[run.Eq(n, c)] = KnoopRandvoorwaarde2D(run.m, n, c);
  return steun;
}

// --- Discs ---------------------------------------------------------------------------------

/// Terms of a band above which a run with discs is solved sparse.
constexpr std::size_t kSchijfBandTermen = 4000000;

/// The rotations that nothing holds once discs take part: those of the disc nodes and of
/// the frame nodes that only discs touch (no bar of the run at them), unless a support or
/// spring holds them already.
void HoudSchijfRotatiesVast(const Run& run, const SchijfElementen2D& schijven, std::vector<Randvoorwaarde>& steun) {
  std::vector<char> opStaaf(static_cast<std::size_t>(run.N) + 1, 0);
  for (int b = 1; b <= run.S; ++b)
    if (GeldigeStaafBerekening2d(run, b) && !run.Uit(b))
      for (int n : run.m.StaafKnopen[b - 1]) opStaaf[n] = 1;
  for (int n = 1; n <= run.N + schijven.AantalKnopen(); ++n) {
    if (n <= run.N && (!schijven.FrameKnoopInSchijf()[n] || opStaaf[n])) continue;
    Randvoorwaarde& r = steun[run.Eq(n, 2)];
    if (!r.voorgeschreven && r.veer == 0) r.voorgeschreven = true, r.waarde = 0;
  }
}

// --- Nodes that no bar of a pass reaches -------------------------------------------------

/// In a pass of the non-linear iteration whose slack tension-only bars leave a node without
/// any bar (a guy's anchor, say), nothing holds that node's free directions. Those that no
/// load of any case acts on are held, as nothing is attached that could follow them; a
/// loaded one stays free, and the system is then singular there. Nodes of a disc are held
/// by it. Returns the nodes held, in order.
std::vector<int> HoudOnbereikteKnopenVast(const Run& run, const SchijfElementen2D* schijven,
                                          std::vector<Randvoorwaarde>& steun) {
  std::vector<int> vast;
  if (!run.pass || run.pass->StaafUit.empty()) return vast;
  std::vector<char> bereikt(static_cast<std::size_t>(run.N) + 1, 0);
  for (int b = 1; b <= run.S; ++b)
    if (GeldigeStaafBerekening2d(run, b) && !run.Uit(b))
      for (int n : run.m.StaafKnopen[b - 1]) bereikt[n] = 1;
  for (int n = 1; n <= run.N; ++n) {
    if (bereikt[n] || (schijven && schijven->FrameKnoopInSchijf()[n])) continue;
    bool gehouden = false;
    for (int c = 0; c < 3; ++c) {
      const std::size_t q = run.Eq(n, c);
      Randvoorwaarde& r = steun[q];
      if (r.voorgeschreven || r.veer != 0) continue;
      bool belast = false;
      for (const auto& f : run.rhs) belast = belast || f[q] != 0;
      if (belast) continue;
      r.voorgeschreven = true, r.waarde = 0;
      gehouden = true;
    }
    if (gehouden) vast.push_back(n);
  }
  return vast;
}

// --- Instability message ------------------------------------------------------------------

/// Text 2407 with the place code and, when a pivot failed, the node and direction. With
/// the system whose factorisation or solution failed, a cause that is no instability (an
/// arithmetic overflow, an ill-conditioned structure) is named instead.
void MeldInstabiliteit2D(const RekenMeldingen& meld, const std::string& code, int knoop = 0,
                         int richting = -1, const LineairStelsel* stelsel = nullptr,
                         std::size_t staven = 0) {
  meld.Piep(Geluid::Sterretje);
  if (stelsel) {
    StelselUitkomst stap;
    stap.code = code, stap.knoop = knoop, stap.richting = richting;
    const std::string oorzaak = StelselDiagnoseMelding(DiagnoseerStelsel(*stelsel, stap), staven, knoop, richting, 3);
    if (!oorzaak.empty()) return meld.shell.Fout(oorzaak);
  }
  const std::string plaats = InstabielePlaatsMelding(knoop, richting, 3);
  meld.shell.Fout(meld.T(2407) + " (" + code + ")" + (plaats.empty() ? "" : " " + plaats));
}

}  // namespace

// --- Public helpers -------------------------------------------------------------------------

double KnoopAsHoek(const Model& m, int n) {
  if (n > m.AantalKnopen || !IsRolOplegging(m, n)) return 0.0;  // n may come from a bar's nodes
  return m.RolHoek[static_cast<std::size_t>(n)] + kPiBerekening2d / 2;
}

StaafGeometrie2D StaafGeometrieRekenen2D(const Model& m, int b, bool excentrisch) {
  const StaafEinden2D e =
      StaafEindenEnLengte2D(m, b, excentrisch ? Excentriciteit::Met : Excentriciteit::Zonder);
  const std::array<double, 4> o = excentrisch ? Excentriciteit2D(m, b) : std::array<double, 4>{};
  return StaafGeometrieRekenen2D(e, o, KnoopAsHoek(m, e.KnoopI), KnoopAsHoek(m, e.KnoopJ));
}

StaafGeometrie2D StaafGeometrieRekenen2D(const StaafEinden2D& e, const std::array<double, 4>& o, double bI,
                                         double bJ) {
  StaafGeometrie2D g;
  g.xI = e.X1, g.yI = e.Y1, g.xJ = e.X2, g.yJ = e.Y2;
  g.exI = o[0], g.eyI = o[1], g.exJ = o[2], g.eyJ = o[3];
  g.L = e.Lengte;
  if (g.L > 0) g.cosA = e.Cos(), g.sinA = e.Sin();
  g.hoek = g.cosA == 0 ? (e.Y2 >= e.Y1 ? kPiBerekening2d / 2 : -kPiBerekening2d / 2) : std::atan2(g.sinA, g.cosA);
  g.r = {std::cos(g.hoek - bI), std::sin(g.hoek - bI), std::cos(g.hoek - bJ), std::sin(g.hoek - bJ)};
  if (bI == 0) g.r.cI = g.cosA, g.r.sI = g.sinA;
  if (bJ == 0) g.r.cJ = g.cosA, g.r.sJ = g.sinA;
  return g;
}

void VormCombinaties2D(const Model& m, Resultaten2D& r) {
  const auto combinaties = LastCombinaties(m);
  const int B = r.AantalBasisBelastingen;
  for (auto* t : {&r.KnoopVerplaatsingen, &r.Staafkrachten, &r.Staafkrachten2}) {
    if (t->size() < static_cast<std::size_t>(B) || B == 0) continue;
    t->resize(static_cast<std::size_t>(B));
    VoegCombinatiesToe(*t, B, (*t)[0].size(), combinaties);
  }
  r.OplegReacties2DCombinaties.assign(combinaties.size(), std::vector<std::array<double, 3>>(r.AantalKnopen, {0, 0, 0}));
  for (std::size_t c = 0; c < combinaties.size(); ++c)
    for (const auto& [k, f] : combinaties[c])
      for (int n = 0; n < r.AantalKnopen && static_cast<std::size_t>(k) < r.OplegReacties2D.size(); ++n)
        for (int i = 0; i < 3; ++i) r.OplegReacties2DCombinaties[c][n][i] += f * r.OplegReacties2D[k][n][i];
}

std::vector<double> ResultaatVectorStaafkrachten2D(const Resultaten2D& r) {
  std::vector<double> v;
  v.reserve(6 * static_cast<std::size_t>(r.AantalStaven) * r.AantalBasisBelastingen);
  for (int s = 0; s < r.AantalBasisBelastingen; ++s)
    for (int b = 1; b <= r.AantalStaven; ++b) {
      const auto k = r.EindKrachtenLokaal(s, b);
      v.insert(v.end(), {k.NI, k.VI, k.MI, k.NJ, k.VJ, k.MJ});
    }
  return v;
}

std::array<double, 3> Resultaten2D::Verplaatsing(int slot, int knoop) const {
  const std::size_t q = 3 * static_cast<std::size_t>(Nummering.Positie[knoop] - 1);
  const auto& u = KnoopVerplaatsingen[slot];
  const double a = knoopAsHoek_[knoop];
  if (a == 0) return {u[q], u[q + 1], u[q + 2]};
  const double c = std::cos(a), s = std::sin(a);
  return {c * u[q] - s * u[q + 1], s * u[q] + c * u[q + 1], u[q + 2]};
}

EindKrachten2D Resultaten2D::EindKrachtenLokaal(int slot, int staaf) const {
  const double* F = &Staafkrachten2[slot][6 * static_cast<std::size_t>(staaf - 1)];
  const auto& r = Geometrie[staaf - 1].r;
  EindKrachten2D k;
  k.NI = F[0] * r.cI + F[1] * r.sI, k.VI = -F[0] * r.sI + F[1] * r.cI, k.MI = F[2];
  k.NJ = F[3] * r.cJ + F[4] * r.sJ, k.VJ = -F[3] * r.sJ + F[4] * r.cJ, k.MJ = F[5];
  return k;
}

std::array<double, 3> Resultaten2D::OplegReactie(int slot, int knoop) const {
  if (slot < AantalBasisBelastingen) return OplegReacties2D[slot][knoop - 1];
  return OplegReacties2DCombinaties[slot - AantalBasisBelastingen][knoop - 1];
}


std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel2D(const Model& m, const RekenOpties& opties,
                                                          Shell& shell) {
  return BouwStijfheidsStelsel2D(RekenModel2D(m), m, opties, shell);
}

// --- The run ------------------------------------------------------------------------------

bool BerekenConstructie2D(const Model& m, const RekenOpties& opties, Shell& shell,
                          Resultaten2D& uit, const StelselOpties& stelselOpties,
                          NietLineairePass2D* pass, Beperking2D beperking) {
  uit = Resultaten2D{};
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  const bool koppel = beperking == Beperking2D::Koppelingen;
  // The run ends without a result: quietly when stopped, else after its message.
  auto zonderResultaat = [&] {
    uit = Resultaten2D{};
    return false;
  };
  try {
    // 0. The tyings, chains composed: one that cannot be calculated is refused first.
    std::vector<Koppeling2D> koppelingen;
    if (koppel && (m.GekoppeldeKnopenBerekenen || m.AantalInvloedslijnen > 0)) {
      try {
        koppelingen = KoppelingenVanModel(m);
      } catch (const KoppelingFout& f) {
        meld.Piep(Geluid::Fout);
        shell.Fout(f.what());
        return zonderResultaat();
      }
    }
    Run run{m, meld, uit};
    run.pass = pass;
    if (pass) pass->Instabiel = false, pass->InstabielCode.clear();
    // A pass of the non-linear iteration reports no instability: the iteration does. The
    // run with tied nodes names the place without diagnosing the system.
    auto instabiel = [&](const std::string& code, int knoop = 0, int richting = -1,
                         const LineairStelsel* stelsel = nullptr) {
      if (!pass)
        return MeldInstabiliteit2D(meld, code, knoop, richting, koppel ? nullptr : stelsel,
                                   static_cast<std::size_t>(run.S));
      pass->Instabiel = true;
      pass->InstabielCode = code;
    };
    // The plain run sets its solve apart in the progress by blank lines.
    auto witregel = [&] {
      if (!koppel) meld.Regel(" ");
    };
    run.N = uit.AantalKnopen = m.AantalKnopen;
    run.S = uit.AantalStaven = m.AantalStaven;
    run.B = uit.AantalBasisBelastingen = m.AantalBasisBelastingen;
    uit.AantalCombinaties = m.AantalCombinaties;
    run.nE = 3 * static_cast<std::size_t>(run.N);
    run.lambda = BelastingFactor(m);
    run.lineair = !m.GeometrischNietLineair2D && !m.PlastischeScharnierenBerekenen &&
                  !(m.AantalVerendeKnopen >= 1 && m.VerendeKnopen.PlastischeVeren);
    // A pass of the non-linear iteration and the run with tied nodes take hinges as hinges,
    // not as the minimum spring of a non-linear element: a mechanism of plastic hinges is
    // then a singular system.
    if (pass || koppel) run.lineair = true;

    // 1. - 3. Support data, node renumbering, bar geometry with offsets in node axes.
    double maat = 0, hernummeren = 0;
    if (!BereidRunVoor(run, opties, maat, hernummeren)) return zonderResultaat();
    // Discs (coupled by the calculation road): their nodes after the frame nodes.
    std::unique_ptr<SchijfElementen2D> schijven;
    if (SchijvenDoenMee(m) && m.AantalSchijfKnopen > 0) {
      const int D = static_cast<int>(m.SchijfKnoopCoordinaten.size());
      for (int j = 1; j <= D; ++j) uit.Nummering.KnoopNummering.push_back(run.N + j), uit.Nummering.Positie.push_back(run.N + j);
      uit.knoopAsHoek_.resize(static_cast<std::size_t>(run.N + D) + 1, 0.0);
      schijven = std::make_unique<SchijfElementen2D>(m, run.N, uit.knoopAsHoek_);
      run.nE = 3 * static_cast<std::size_t>(run.N + D);
      uit.AantalSchijfKnopen = D;
    }

    // 4. The second-order terms of every bar in a pass (once: the loads, the element and its
    //    end forces take them), then the load realisation.
    if (pass) {
      run.tweedeOrde.resize(static_cast<std::size_t>(run.S));
      try {
        for (int b = 1; b <= run.S; ++b)
          if (GeldigeStaafBerekening2d(run, b)) {
            auto& t = run.tweedeOrde[b - 1];
            BerekenTweedeOrdeTermen(run, b, t);
            const auto& g = run.Staaf(b).g;
            if (t) {
              try {
                t->element.emplace(TweedeOrdeMetEindVeren2D(t->k, t->KG, g.L, t->veren.I, t->veren.J, g.r));
              } catch (const InstabielStelsel&) {
                // Refused again by the element itself, where the run meets it.
              }
            }
          }
      } catch (const InstabielStelsel&) {
        instabiel("1");
        return zonderResultaat();
      }
    }
    run.rhs.assign(run.B, std::vector<double>(run.nE, 0.0));
    run.last1.assign(run.B, std::vector<double>(6 * static_cast<std::size_t>(run.S), 0.0));
    run.last2 = run.last1;
    if (!RealiseerStaafbelastingen2D(run) || meld.Afgebroken()) return zonderResultaat();

    // 5. Band size, and the storage of the system: a job whose factor does not fit in the
    //    memory the machine has free is refused with the memory it would need. The run's
    //    own elements (bars, disc pairs) give the end forces; the system takes them as the
    //    constraint step leaves them.
    const StaafElementen2D staafElementen(run);
    std::unique_ptr<StavenEnSchijven2D> metSchijven;
    if (schijven) metSchijven = std::make_unique<StavenEnSchijven2D>(staafElementen, *schijven);
    const StelselElementen& elementen = metSchijven ? static_cast<const StelselElementen&>(*metSchijven) : staafElementen;
    std::unique_ptr<KoppelingEliminatie2D> eliminatie;
    if (koppel) {
      eliminatie = std::make_unique<KoppelingEliminatie2D>(elementen, std::move(koppelingen), uit.Nummering.Positie,
                                                           uit.knoopAsHoek_);
      uit.HalveBandBreedte = eliminatie->HalveBandBreedte();
    } else {
      const std::vector<std::array<int, 2>> staven(m.StaafKnopen.begin(), m.StaafKnopen.begin() + run.S);
      uit.HalveBandBreedte = HalveBandBreedte(uit.Nummering, staven);
      if (schijven) uit.HalveBandBreedte = std::max(uit.HalveBandBreedte, schijven->HalveBandBreedte(uit.Nummering.Positie));
    }
    const std::size_t W = 3 * static_cast<std::size_t>(uit.HalveBandBreedte + 1);
    LineairStelsel stelsel(3, uit.Nummering.Positie, eliminatie ? eliminatie->Elementen() : elementen,
                           opties.afbreken);
    StelselOpties opslag = stelselOpties;
    // A disc's nodes couple far in any node order: a large band goes sparse.
    if (schijven && !opslag.opslag && W * run.nE > kSchijfBandTermen) opslag.opslag = StelselOpslag::Ijl;
    if (!KiesOpslag2D(stelsel, W, run.nE, opslag, meld, shell, uit)) return zonderResultaat();

    // 6. Assembly, after the load terms of bedded bars (they follow from the bar's element)
    //    and the elimination of the loads.
    meld.Regel(meld.T(2442));
    try {
      for (int b = 1; b <= run.S; ++b) {
        if (run.Stop(b - 1)) return zonderResultaat();
        if (!GeldigeStaafBerekening2d(run, b)) continue;
        const bool bedding = run.Staaf(b).bedding >= 0 && !BeddingTweedeOrde(run, b);
        const bool knik = pass && !pass->Knikken.empty();
        if (!bedding && !knik) continue;
        const ElementBerekening2d el = BouwStaafStijfheid2D(run, b);
        if (bedding) BeddingLasten(run, b, el);
        if (knik) KnikLasten(run, b, el);
      }
      if (eliminatie) eliminatie->ElimineerLasten(run.rhs);
    } catch (const InstabielStelsel&) {
      instabiel("1");
      return zonderResultaat();
    }
    run.lasten = {};  // read; the factorisation gets its memory back
    LaatTermenGaan(run);
    if (schijven)
      for (int d = 1; d <= m.AantalSchijven; ++d) meld.Regel(meld.T(2415) + std::to_string(d));
    if (!stelsel.Assembleer().Klaar()) return zonderResultaat();

    // 7. Supports and springs.
    meld.Regel(meld.T(2435));
    std::vector<Randvoorwaarde> steun = Randvoorwaarden2D(run);
    if (schijven) HoudSchijfRotatiesVast(run, *schijven, steun);
    uit.VastgehoudenKnopen.assign(run.B, HoudOnbereikteKnopenVast(run, schijven.get(), steun));
    if (eliminatie) eliminatie->HoudAfhankelijkeVast(steun);
    stelsel.Ondersteun(std::move(steun), std::move(run.rhs));

    // 8. Factorisation once, substitution per base case.
    meld.Regel(meld.T(2436));
    witregel();
    StelselUitkomst stap = stelsel.Factoriseer();
    if (stap.soort == StelselUitkomst::Soort::Instabiel) instabiel(stap.code, stap.knoop, stap.richting, &stelsel);
    if (!stap.Klaar()) return zonderResultaat();
    meld.Regel(meld.T(2438));
    witregel();
    stap = stelsel.Substitueer();
    if (stap.soort == StelselUitkomst::Soort::Instabiel) instabiel(stap.code, stap.knoop, stap.richting, &stelsel);
    if (!stap.Klaar()) return zonderResultaat();
    witregel();

    // 9. Equilibrium of every base case: an ill-conditioned structure gives no numbers.
    stap = stelsel.ControleerEvenwicht();
    if (stap.soort == StelselUitkomst::Soort::Onnauwkeurig && pass) {
      instabiel("4");
    } else if (stap.soort == StelselUitkomst::Soort::Onnauwkeurig) {
      meld.Piep(Geluid::Sterretje);
      shell.Fout(SlechtGeconditioneerdMelding(stap.geval + 1, stap.residu));
    }
    if (!stap.Klaar()) return zonderResultaat();

    KopieerGeometrie2D(run);

    // 10. The displacements, the dependent nodes restored; end forces of every element
    //     from its own matrices and the displacements of its own nodes
    //     (`StaafkrachtenUitVerplaatsingen2D`); the disc pairs carry no load terms.
    NeemOplossing2D(stelsel, hernummeren, uit);
    if (eliminatie) {
      if (!eliminatie->Koppelingen().empty()) meld.Regel(meld.T(2502));
      eliminatie->HerstelAfhankelijke(uit.KnoopVerplaatsingen);
    }
    for (auto* t : {&run.last1, &run.last2})
      for (auto& r : *t) r.resize(6 * elementen.Aantal(), 0.0);
    const auto eindBegin = std::chrono::steady_clock::now();
    stap = EindKrachtenVanElementen(elementen, 3, uit.Nummering.Positie, uit.KnoopVerplaatsingen, run.last1,
                                    &run.last2, uit.Staafkrachten, &uit.Staafkrachten2, opties.afbreken);
    uit.Tijden.eindkrachten = std::chrono::duration<double>(std::chrono::steady_clock::now() - eindBegin).count();
    if (!stap.Klaar() || meld.Afgebroken()) return zonderResultaat();
    //     A bar left out of a pass has no stiffness: its end forces are its loads' terms
    //     (the self weight it hangs by).
    for (int b = 1; b <= run.S; ++b) {
      if (!run.Uit(b) || !GeldigeStaafBerekening2d(run, b)) continue;
      for (int c = 0; c < run.B; ++c)
        for (std::size_t i = 6 * static_cast<std::size_t>(b - 1), e = i + 6; i < e; ++i) {
          uit.Staafkrachten[c][i] = -run.last1[c][i];
          uit.Staafkrachten2[c][i] = -run.last2[c][i];
        }
    }

    //     The locked plastic rotations of the pass, for the lines inside the bars.
    if (pass) uit.Knikken = pass->Knikken;
    //     The normal forces of the pass's geometric terms, for the lines inside the bars.
    if (pass && !pass->NormNieuw.empty()) {
      uit.TweedeOrdeNormaalKracht.assign(static_cast<std::size_t>(run.S), 0.0);
      for (int b = 1; b <= run.S; ++b)
        if (const auto N = TweedeOrdeN(run, b); N && !run.Uit(b)) uit.TweedeOrdeNormaalKracht[b - 1] = *N;
    }

    // 11. The quarter-length check over all base cases, against the size of the structure;
    //     the unit cases of influence lines are jumps of 1, no loads, and their
    //     displacements are ordinates.
    if (!pass && !(koppel && m.AantalInvloedslijnen > 0)) KwartLengteStap2D(run.B, maat, meld, shell, uit);

    // 12. Combinations.
    const auto combinaties = LastCombinaties(m);
    VoegCombinatiesToe2D(run.B, run.nE, 6 * elementen.Aantal(), combinaties, uit);

    // 13. Support reactions: end-force sums at the node in global axes minus the applied
    //     node loads (λ·P for a base case, Σ factor·P for a combination); a tying's force
    //     at a dependent node counts at its independent node.
    const std::vector<Koppeling2D> geenKoppelingen;
    const std::vector<Koppeling2D>& gekoppeld = eliminatie ? eliminatie->Koppelingen() : geenKoppelingen;
    const std::vector<bool> gesteund = GesteundeKnopen2D(m, run.N, uit.Nummering.Positie.size());
    std::vector<bool> nodig = gesteund;
    for (const auto& t : gekoppeld) nodig[static_cast<std::size_t>(t.afh)] = true;
    const std::size_t knopen = uit.Nummering.Positie.size() - 1;
    uit.OplegReacties2D.assign(run.B, std::vector<std::array<double, 3>>(run.N, {0, 0, 0}));
    uit.OplegReacties2DCombinaties.assign(uit.AantalCombinaties,
                                          std::vector<std::array<double, 3>>(run.N, {0, 0, 0}));
    std::vector<std::array<double, 3>> rest(static_cast<std::size_t>(run.N));
    for (int slot = 0; slot < uit.AantalSlots(); ++slot) {
      std::vector<double> som = KnoopSommenVanElementen(elementen, 3, knopen, uit.Staafkrachten[slot], nodig);
      for (int b = 1; b <= run.S; ++b) {  // the bars left out of a pass: the weight they hang by
        if (!run.Uit(b)) continue;
        for (int e = 0; e < 2; ++e) {
          const int n = m.StaafKnopen[b - 1][e];
          if (!nodig[n]) continue;
          for (int c = 0; c < 3; ++c) som[3 * static_cast<std::size_t>(n - 1) + c] += uit.Staafkrachten[slot][6 * static_cast<std::size_t>(b - 1) + 3 * e + c];
        }
      }
      for (std::size_t n = 0; n < rest.size(); ++n) rest[n] = {som[3 * n], som[3 * n + 1], som[3 * n + 2]};
      KnoopLastenVanSlot2D lasten;
      lasten.geval = slot, lasten.lambda = run.lambda;
      if (slot < run.B && pass && static_cast<std::size_t>(slot) < pass->ExtraKnoopLasten.size())
        lasten.extra = &pass->ExtraKnoopLasten[static_cast<std::size_t>(slot)];
      if (slot >= run.B) lasten.combinatie = &combinaties[static_cast<std::size_t>(slot - run.B)];
      KnoopResten2D(m, uit.knoopAsHoek_, lasten, gekoppeld, nodig, rest);
      auto& doel = slot < run.B ? uit.OplegReacties2D[slot] : uit.OplegReacties2DCombinaties[slot - run.B];
      for (int n = 1; n <= run.N; ++n) {
        if (!gesteund[n]) continue;
        for (int c = 0; c < 3; ++c) {
          const double F = rest[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(c)];
          doel[n - 1][c] = std::fabs(F) < 1e-5 ? 0.0 : F;
        }
      }
    }
    // The end forces of the bars alone (the disc pairs served the reactions).
    for (auto* t : {&uit.Staafkrachten, &uit.Staafkrachten2})
      for (auto& r : *t) r.resize(6 * static_cast<std::size_t>(run.S));
    return true;
  } catch (const std::bad_alloc&) {
    uit = Resultaten2D{};
    shell.Fout(meld.T(1598));
    return false;
  }
}
