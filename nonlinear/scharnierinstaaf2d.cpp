#include "nonlinear/scharnierinstaaf2d.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "nonlinear/plastischescharnieren2d.h"

namespace {

constexpr int kDelen = 200;

template <class T>
void Groei(std::vector<T>& v, std::size_t n, const T& w = T{}) {
  if (v.size() < n) v.resize(n, w);
}

/// Plastic moment at x along bar b (linear between the ends), reduced by the normal force.
double MpOpPlaats(const Model& m, int b, double x, double L, double NI, double NJ) {
  const auto p = Elem(m.StEig.PlastischeScharnieren2D, static_cast<std::size_t>(b - 1));
  const double t = x / L;
  const double N = NI + (NJ - NI) * t, NP = p.NPI + (p.NPJ - p.NPI) * t;
  double Mp = p.MPI + (p.MPJ - p.MPI) * t;
  if (m.NormaalkrachtAfhankelijkeScharnieren && NP != 0 && std::fabs(N / NP) > p.Beta)
    Mp = std::fabs((1 - std::fabs(N) / std::fabs(NP)) * Mp * p.Alfa);
  return Mp;
}

}  // namespace

namespace {

/// Bar `b` carries a plastic hinge at both ends: at node I its own; at node J its own, or
/// the one at the start of the part that continues it beyond a hinge inside it.
bool BeideEindenScharnier(const Model& m, const NietLineairStaat2D& s, int b) {
  const auto& h = s.ScharnierToestand[b - 1];
  if (!h.LKnoop) return false;
  if (h.RKnoop) return true;
  if (!h.TussenKnoop) return false;
  const int n = m.StaafKnopen[b - 1][1];
  for (int k = 1; k <= m.AantalStaven && static_cast<std::size_t>(k) <= s.ScharnierToestand.size(); ++k)
    if (k != b && m.StaafKnopen[k - 1][0] == n && n > s.OorspronkelijkAantalKnopen)
      return s.ScharnierToestand[k - 1].LKnoop;
  return false;
}

/// The bar as entered of which bar `b` is a part.
int OorspronkelijkeStaaf(const NietLineairStaat2D& s, int b) {
  while (b > s.OorspronkelijkAantalStaven && static_cast<std::size_t>(b - 1) < s.MoederStaaf.size() &&
         s.MoederStaaf[b - 1] > 0)
    b = s.MoederStaaf[b - 1];
  return b;
}

/// The hinge a bar needs inside it, from the exact moment line: of the places where the
/// moment peaks (under a force, at a couple, where the shear is zero), the one where the
/// moment exceeds the plastic moment most, relatively; none when it nowhere exceeds it
/// by more than the break-off error.
std::optional<ExtraPScharnier> ScharnierUitVerloop(const Model& m, const NietLineairStaat2D& s, int b,
                                                   const MomentVerloop2D& v) {
  const double L = v.L, NI = s.StaafWaarden[b - 1][0], NJ = s.StaafWaarden[b - 1][1];
  const double helling = (MpOpPlaats(m, b, L, L, NI, NJ) - MpOpPlaats(m, b, 0, L, NI, NJ)) / L;
  const double tolerantie = std::max(m.AfbreekCriterium, 1e-12);
  std::optional<ExtraPScharnier> beste;
  double ergste = 1 + tolerantie;
  for (const double x : v.PiekPlaatsen(helling)) {
    if (!(x > 1e-9 * L && x < L * (1 - 1e-9))) continue;
    const double Mp = std::fabs(MpOpPlaats(m, b, x, L, NI, NJ));
    if (!(Mp > 0)) continue;
    for (const bool ervoor : {false, true}) {
      const double M = v.M(x, ervoor);
      if (std::fabs(M) / Mp > ergste) ergste = std::fabs(M) / Mp, beste = ExtraPScharnier{b, x, std::copysign(Mp, M)};
    }
  }
  return beste;
}

/// The bar that starts at the open hinge inside a bar at node `n` (a node added at such a
/// hinge); 0 when there is none.
int BinnenScharnierBij(const Model& m, const NietLineairStaat2D& s, int n) {
  if (n <= s.OorspronkelijkAantalKnopen) return 0;
  for (int k = 1; k <= m.AantalStaven && static_cast<std::size_t>(k) <= s.ScharnierToestand.size(); ++k)
    if (m.StaafKnopen[k - 1][0] == n && s.ScharnierToestand[k - 1].LKnoop &&
        m.StaafAansluitingen[k - 1].PlastischScharnier[0])
      return k;
  return 0;
}

/// The open hinge inside a bar from which the peak at x of bar b (moment M there) has moved
/// away as the loads grew: at an end of b, of the same sense, with no force, couple or end
/// of a line load between it and x, so that one smooth moment curve runs from the hinge to
/// the peak (where the shear was zero when the hinge formed, it no longer is). The bar
/// that starts at that hinge; 0 when there is none.
int VerschovenScharnier(const Model& m, const NietLineairStaat2D& s, int b, const MomentVerloop2D& v, double x,
                        double M) {
  for (int e = 0; e < 2; ++e) {
    const int k = BinnenScharnierBij(m, s, m.StaafKnopen[b - 1][e]);
    if (k == 0) continue;
    const double Mh = -s.PlastischMomentI[k - 1];
    if (Mh == 0 || (Mh > 0) != (M > 0)) continue;
    const double van = e == 0 ? 0.0 : x, tot = e == 0 ? x : v.L;
    bool glad = true;
    auto tussen = [&](double a) { glad = glad && !(a > van && a < tot); };
    for (const auto& p : v.Punten) tussen(p.a);
    for (const auto& c : v.Koppels) tussen(c.a);
    for (const auto& q : v.Lijnen) tussen(q.x1), tussen(q.x2);
    if (glad) return k;
  }
  return 0;
}

/// Closes the hinge inside a bar at the start of bar k, whose peak has moved on: the
/// connection rigid, no plastic moment on the bar's start or on the node, also in the
/// loads of the solve that follows the split.
void SluitBinnenScharnier(Model& m, NietLineairStaat2D& s, int k) {
  auto& h = s.ScharnierToestand[k - 1];
  auto& a = m.StaafAansluitingen[k - 1];
  const std::size_t i = 3 * static_cast<std::size_t>(m.StaafKnopen[k - 1][0] - 1) + 2;
  double* last = static_cast<std::size_t>(s.NL) < s.ExtraKnoopLasten.size() && i < s.ExtraKnoopLasten[s.NL].size()
                     ? &s.ExtraKnoopLasten[s.NL][i]
                     : nullptr;
  if (i < s.BinnenKnoopMomenten.size()) {
    if (last) *last -= s.BinnenKnoopMomenten[i];
    s.BinnenKnoopMomenten[i] = 0;
  }
  if (h.KnoopMomentAanbrengen[0] && last) *last += s.PlastischMomentI[k - 1];
  const auto g = static_cast<std::size_t>(s.NL);
  if (g < m.StaafMomentBelastingen.size() && g < m.AantalMomentBelastingen.size()) {
    auto& q = m.StaafMomentBelastingen[g];
    for (std::size_t j = 0; j < static_cast<std::size_t>(m.AantalMomentBelastingen[g]) && j < q.MM.size(); ++j)
      if (q.MMSN[j] == k && q.MX[j] == 0 && q.PlastischMoment[j]) q.MM[j] = 0;
  }
  h.LKnoop = false;
  h.KnoopMomentAanbrengen[0] = false;
  s.PlastischMomentI[k - 1] = 0;
  a.AanSluitStijfheid[0] = s.AansluitStijfhedenOrigineel[k - 1][0];
  a.PlastischScharnier[0] = false;
}

/// The hinge a bar needs inside it from its moment line at the division points alone:
/// at the point where the moment is largest, when it exceeds the plastic moment there.
std::optional<ExtraPScharnier> ScharnierUitDeelpunten(const Model& m, const NietLineairStaat2D& s, int b, double L,
                                                      const std::vector<double>& M) {
  if (M.size() < static_cast<std::size_t>(kDelen) + 1) return std::nullopt;
  const double stap = L / kDelen, NI = s.StaafWaarden[b - 1][0], NJ = s.StaafWaarden[b - 1][1];
  double grootste = -1e35;
  bool gevonden = false;
  for (int j = 1; j < kDelen; ++j) {
    const double Mp = MpOpPlaats(m, b, j * stap, L, NI, NJ);
    if (std::fabs(M[j]) > std::fabs(Mp)) gevonden = true, grootste = std::max(grootste, std::fabs(M[j]));
  }
  if (!gevonden) return std::nullopt;
  double plaats = 0, Mh = 0;
  for (int j = 1; j < kDelen; ++j)
    if (std::fabs(M[j]) == grootste) plaats = j * stap, Mh = M[j];
  return ExtraPScharnier{b, plaats, std::copysign(std::fabs(MpOpPlaats(m, b, plaats, L, NI, NJ)), Mh)};
}

}  // namespace

int PlastischeScharnierenInStaven2D(Model& m, NietLineairStaat2D& s, PassRekenaar2D& rekenaar) {
  s.ExtraScharnieren.clear();
  const Excentriciteit ex = Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder;
  // Every bar, the parts of split bars too, as long as the solver gives the moment line
  // exactly; from the division points alone only the bars as entered, each once.
  // A peak that has moved away from a hinge inside a bar (the hinge formed where the
  // shear was zero, and the zero moved as the load grew) takes that hinge with it: the
  // new one forms and the old one closes, instead of a second hinge beside the first.
  const int S = m.AantalStaven;
  std::vector<int> gesloten;
  for (int b = 1; b <= S; ++b) {
    const double L = StaafEindenEnLengte2D(m, b, ex).Lengte;
    if (!(L > 0)) continue;
    std::optional<ExtraPScharnier> h;
    int verschoven = 0;
    if (const std::optional<MomentVerloop2D> v = rekenaar.MomentVerloop(m, b, s.NL)) {
      h = ScharnierUitVerloop(m, s, b, *v);
      if (h) verschoven = VerschovenScharnier(m, s, b, *v, h->PlaatsPScharnier, h->PlastischMoment);
    } else {
      if (b > s.OorspronkelijkAantalStaven || s.ScharnierToestand[b - 1].TussenKnoop) continue;
      h = ScharnierUitDeelpunten(m, s, b, L, rekenaar.MomentLijn(m, b, s.NL));
    }
    if (!h) continue;
    s.ExtraScharnieren.push_back(*h);
    if (verschoven > 0 && std::find(gesloten.begin(), gesloten.end(), verschoven) == gesloten.end()) {
      SluitBinnenScharnier(m, s, verschoven);
      gesloten.push_back(verschoven);
    } else if (BeideEindenScharnier(m, s, b)) {
      s.MechanismeGevonden = true;
      s.MechanismeStaaf = OorspronkelijkeStaaf(s, b);
    }
  }
  if (s.ExtraScharnieren.empty() || s.MechanismeGevonden) return 0;
  const int nB = m.AantalStaven;
  SplitsenStavenBijScharnieren2D(m, s);
  for (std::size_t k = 0; k < s.ExtraScharnieren.size(); ++k)
    VoegPlastischMomentToe(m, s.NL, nB + static_cast<int>(k) + 1, 0.0, -s.ExtraScharnieren[k].PlastischMoment);
  s.ToegevoegdeEindMomenten += static_cast<int>(s.ExtraScharnieren.size());
  return static_cast<int>(s.ExtraScharnieren.size());
}

void KnipPolylijn(const Polylijn& lijn, double d, Polylijn& oud, Polylijn& nieuw) {
  oud.punten.clear();
  nieuw.punten.clear();
  const auto& p = lijn.punten;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i][0] <= d) oud.punten.push_back(p[i]);
    if (p[i][0] >= d) nieuw.punten.push_back({p[i][0] - d, p[i][1]});
  }
  // The value at d, where the polyline spans it.
  for (std::size_t i = 1; i < p.size(); ++i) {
    if (!(p[i - 1][0] < d && d < p[i][0])) continue;
    const double v = p[i - 1][1] + (p[i][1] - p[i - 1][1]) * (d - p[i - 1][0]) / (p[i][0] - p[i - 1][0]);
    oud.punten.push_back({d, v});
    nieuw.punten.insert(nieuw.punten.begin(), {0.0, v});
    break;
  }
  if (oud.punten.size() < 2) oud.punten.clear();
  if (nieuw.punten.size() < 2) nieuw.punten.clear();
}

void SplitsenStavenBijScharnieren2D(Model& m, NietLineairStaat2D& s) {
  const int c = static_cast<int>(s.ExtraScharnieren.size());
  const int nB = m.AantalStaven, nK = m.AantalKnopen, NL = s.NL;
  const std::size_t S = static_cast<std::size_t>(nB + c), N = static_cast<std::size_t>(nK + c);
  const bool exc = Excentriciteiten2DAanwezig(m);

  // 1. - 2. Sizes; new nodes free and unloaded.
  Groei(m.StaafKnopen, S);
  Groei(m.StEig.SE, S, std::vector<double>(12, 0.0));
  Groei(m.StEig.PrismatischeStaaf, S + 1, true);
  Groei(m.StEig.STAAFTYPE, S + 1);
  Groei(m.StEig.StaafGewapendbeton, S + 1, std::vector<double>(5, 0.0));
  Groei(m.StEig.PlastischeScharnieren2D, S);
  Groei(m.StEig.Draad, S);
  Groei(m.StaafAansluitingen, S + 1);
  Groei(m.Excentriciteiten, S + 1, std::vector<double>(4, 0.0));
  Groei(s.AansluitStijfhedenOrigineel, S);
  Groei(s.ScharnierToestand, S);
  Groei(s.MoederStaaf, S, 0);
  Groei(s.StijfGemaakt, S, {false, false});
  if (!s.Knikken.empty()) Groei(s.Knikken, S, {0.0, 0.0});
  Groei(s.PlastischMomentI, S, 0.0);
  Groei(s.PlastischMomentJ, S, 0.0);
  Groei(s.StaafWaarden, S, {0, 0, 0, 0, 0});
  Groei(s.NormNieuw, S, {0, 0});
  Groei(s.NormVorig, S, {0, 0});
  Groei(s.MzNieuw, S, {0, 0});
  for (auto& r : s.StaafNietAanwezig) Groei(r, S, char{0});
  Groei(m.KnoopCoordinaten, N, std::vector<double>(2, 0.0));
  Groei(m.Opleggingen, N + 1, std::vector<double>(3, VrijeWaarde));
  Groei(s.OpleggingenOrigineel, N + 1, std::vector<double>(3, VrijeWaarde));
  Groei(m.RolOplegging, N + 1, false);
  Groei(m.RolHoek, N + 1, VrijeWaarde);
  for (auto& r : m.KnoopBelastingen) Groei(r, 3 * N + 1, 0.0);
  for (auto& r : m.KnoopBelastingAanwezig) Groei(r, 3 * N + 1, false);
  Groei(s.KnoopBelastingenOrigineel, 3 * N + 1, 0.0);
  Groei(s.BinnenKnoopMomenten, 3 * N, 0.0);
  Groei(s.KnoopGemarkeerd, N, char{0});
  if (!m.Imperfecties.empty()) Groei(m.Imperfecties, N, std::vector<double>(2, 0.0));
  auto& W = m.WillekeurigeBelastingen2D;
  for (auto& r : W.Belasting) Groei(r, S, std::array<double, 22>{});
  for (auto& r : W.Globaal) Groei(r, S, false);

  for (int k = 0; k < c; ++k) {
    const auto& h = s.ExtraScharnieren[k];
    const int p = h.STMetPScharnier, j = nB + k + 1, knoop = nK + k + 1;
    // 3.1 Properties.
    m.StEig.PrismatischeStaaf[j] = Elem(m.StEig.PrismatischeStaaf, static_cast<std::size_t>(p));
    m.StEig.SE[j - 1] = m.StEig.SE[p - 1];
    m.StEig.STAAFTYPE[j - 1] = Elem(m.StEig.STAAFTYPE, static_cast<std::size_t>(p - 1));
    m.StEig.StaafGewapendbeton[j - 1] = Elem(m.StEig.StaafGewapendbeton, static_cast<std::size_t>(p - 1));
    // The capacities at the hinge, where the two parts now end and begin.
    {
      auto& cp = m.StEig.PlastischeScharnieren2D[p - 1];
      const double Lp = StaafEindenEnLengte2D(m, p, exc ? Excentriciteit::Met : Excentriciteit::Zonder).Lengte;
      const double t = Lp > 0 ? h.PlaatsPScharnier / Lp : 0.0;
      const double MPd = cp.MPI + (cp.MPJ - cp.MPI) * t, NPd = cp.NPI + (cp.NPJ - cp.NPI) * t;
      m.StEig.PlastischeScharnieren2D[j - 1] = cp;
      m.StEig.PlastischeScharnieren2D[j - 1].MPI = MPd, m.StEig.PlastischeScharnieren2D[j - 1].NPI = NPd;
      cp.MPJ = MPd, cp.NPJ = NPd;
    }
    m.StEig.Draad[j - 1].DraadVormigeStaaf = m.StEig.Draad[p - 1].DraadVormigeStaaf;
    m.StEig.Draad[j - 1].StaafNietAanwezig.assign(m.AantalBasisBelastingen, false);
    // 3.2 End connections: the new bar starts at a plastic hinge.
    auto& ap = m.StaafAansluitingen[p - 1];
    auto& aj = m.StaafAansluitingen[j - 1];
    aj.AanSluitStijfheid = {0, VrijeWaarde, ap.AanSluitStijfheid[2], ap.AanSluitStijfheid[3]};
    aj.PlastischScharnier = {true, ap.PlastischScharnier[1]};
    aj.TochPlastischScharnierTekenen = {false, ap.TochPlastischScharnierTekenen[1]};
    auto& hp = s.ScharnierToestand[p - 1];
    s.ScharnierToestand[j - 1] = {true, hp.RKnoop, false, {false, hp.KnoopMomentAanbrengen[1]}};
    // The hinge at the start of the new bar can close again and form again there like a
    // hinge at a rigid bar end; the old bar's end at the new node never takes one.
    s.AansluitStijfhedenOrigineel[j - 1] = {VrijeWaarde, VrijeWaarde, s.AansluitStijfhedenOrigineel[p - 1][2],
                                            VrijeWaarde};
    s.AansluitStijfhedenOrigineel[p - 1][2] = 0;
    s.MoederStaaf[j - 1] = p;
    s.PlastischMomentJ[j - 1] = s.PlastischMomentJ[p - 1];
    s.PlastischMomentJ[p - 1] = 0;
    s.StijfGemaakt[j - 1] = {false, s.StijfGemaakt[p - 1][1]};
    s.StijfGemaakt[p - 1][1] = false;
    if (!s.Knikken.empty()) {
      s.Knikken[j - 1] = {0.0, s.Knikken[p - 1][1]};
      s.Knikken[p - 1][1] = 0;
    }
    ap.PlastischScharnier[1] = false;
    ap.TochPlastischScharnierTekenen[1] = false;
    ap.AanSluitStijfheid[2] = ap.AanSluitStijfheid[3] = VrijeWaarde;
    hp.RKnoop = false;
    hp.KnoopMomentAanbrengen[1] = false;
    hp.TussenKnoop = true;
    // 3.3 Geometry: the new node on the chord at d0.
    const StaafEinden2D e = StaafEindenEnLengte2D(m, p, exc ? Excentriciteit::Met : Excentriciteit::Zonder);
    const double L = e.Lengte, d = h.PlaatsPScharnier;
    m.KnoopCoordinaten[knoop - 1] = {e.X1 + d / L * (e.X2 - e.X1), e.Y1 + d / L * (e.Y2 - e.Y1)};
    // 3.4 Connectivity.
    const int oudJ = m.StaafKnopen[p - 1][1];
    m.StaafKnopen[p - 1][1] = knoop;
    m.StaafKnopen[j - 1] = {knoop, oudJ};
    if (exc) {
      m.Excentriciteiten[j - 1] = {0, 0, Elem(m.Excentriciteiten[p - 1], 2), Elem(m.Excentriciteiten[p - 1], 3)};
      m.Excentriciteiten[p - 1].resize(4, 0.0);
      m.Excentriciteiten[p - 1][2] = m.Excentriciteiten[p - 1][3] = 0;
    } else {
      m.Excentriciteiten[j - 1] = {0, 0, 0, 0};
    }
    // 3.5, 3.7 The hinge moment: at the start of the new bar, its opposite on the new node.
    s.PlastischMomentI[j - 1] = -h.PlastischMoment;
    s.BinnenKnoopMomenten[3 * static_cast<std::size_t>(knoop - 1) + 2] = h.PlastischMoment;

    // 3.9 - 3.15 The loads of case NL on p, divided at d.
    const std::size_t ci = static_cast<std::size_t>(NL);
    if (ci < m.StaafVerdeeldeBelastingen.size()) {
      auto& q = m.StaafVerdeeldeBelastingen[ci];
      const int n = Elem(m.AantalVerdeeldeBelastingen, ci);
      for (int i = 0; i < n; ++i) {
        if (q.QQSN[i] != p) continue;
        const double qd = q.Q1[i] + (q.Q2[i] - q.Q1[i]) / L * d;
        q.QQSN.insert(q.QQSN.begin() + m.AantalVerdeeldeBelastingen[ci], j);
        q.Q1.insert(q.Q1.begin() + m.AantalVerdeeldeBelastingen[ci], qd);
        q.Q2.insert(q.Q2.begin() + m.AantalVerdeeldeBelastingen[ci], q.Q2[i]);
        q.HQ.insert(q.HQ.begin() + m.AantalVerdeeldeBelastingen[ci], q.HQ[i]);
        q.HQGlobaal.insert(q.HQGlobaal.begin() + m.AantalVerdeeldeBelastingen[ci], Elem(q.HQGlobaal, i));
        ++m.AantalVerdeeldeBelastingen[ci];
        q.Q2[i] = qd;
      }
    }
    if (ci < W.Belasting.size() && static_cast<std::size_t>(p - 1) < W.Belasting[ci].size()) {
      auto& rij = W.Belasting[ci][p - 1];
      Polylijn lijn, oud, nieuw;
      for (int i = 1; i <= 10; ++i)
        if (rij[2 * i] != 0 || rij[2 * i + 1] != 0 || i == 1) lijn.punten.push_back({rij[2 * i], rij[2 * i + 1]});
      while (lijn.punten.size() > 1 && lijn.punten.back()[0] == 0 && lijn.punten.back()[1] == 0) lijn.punten.pop_back();
      if (lijn.punten.size() >= 2) {
        KnipPolylijn(lijn, d, oud, nieuw);
        auto& rj = W.Belasting[ci][j - 1];
        rj = {};
        rj[1] = rij[1];
        if (ci < W.Globaal.size()) W.Globaal[ci][j - 1] = Elem(W.Globaal[ci], static_cast<std::size_t>(p - 1));
        for (std::size_t i = 0; i < nieuw.punten.size() && i < 10; ++i)
          rj[2 * (i + 1)] = nieuw.punten[i][0], rj[2 * (i + 1) + 1] = nieuw.punten[i][1];
        const double hoek = rij[1];
        rij = {};
        rij[1] = hoek;
        for (std::size_t i = 0; i < oud.punten.size() && i < 10; ++i)
          rij[2 * (i + 1)] = oud.punten[i][0], rij[2 * (i + 1) + 1] = oud.punten[i][1];
      }
    }
    if (ci < m.StaafMomentBelastingen.size()) {
      auto& q = m.StaafMomentBelastingen[ci];
      const int n = Elem(m.AantalMomentBelastingen, ci);
      for (int i = 0; i < n; ++i)
        if (q.MMSN[i] == p && q.MX[i] > d) q.MMSN[i] = j, q.MX[i] -= d;
    }
    if (ci < m.StaafPuntBelastingen.size()) {
      auto& q = m.StaafPuntBelastingen[ci];
      const int n = Elem(m.AantalPuntBelastingen, ci);
      for (int i = 0; i < n; ++i)
        if (q.FFSN[i] == p && q.XF[i] > d) q.FFSN[i] = j, q.XF[i] -= d;
    }
    auto nieuwBlok = [&](int staaf, double B1, double F1, double B2, double F2, double hoek, bool glob) {
      Groei(m.StaafBlokBelastingen, ci + 1);
      Groei(m.AantalBlokBelastingen, ci + 1, 0);
      auto& q = m.StaafBlokBelastingen[ci];
      const std::size_t at = static_cast<std::size_t>(m.AantalBlokBelastingen[ci]);
      q.BBSN.insert(q.BBSN.begin() + at, staaf);
      q.B1.insert(q.B1.begin() + at, B1);
      q.F1.insert(q.F1.begin() + at, F1);
      q.B2.insert(q.B2.begin() + at, B2);
      q.F2.insert(q.F2.begin() + at, F2);
      q.HB.insert(q.HB.begin() + at, hoek);
      q.HBGlobaal.insert(q.HBGlobaal.begin() + std::min(at, q.HBGlobaal.size()), glob);
      ++m.AantalBlokBelastingen[ci];
    };
    auto nieuwVerdeeld = [&](int staaf, double Q1, double Q2, double hoek, bool glob) {
      Groei(m.StaafVerdeeldeBelastingen, ci + 1);
      Groei(m.AantalVerdeeldeBelastingen, ci + 1, 0);
      auto& q = m.StaafVerdeeldeBelastingen[ci];
      const std::size_t at = static_cast<std::size_t>(m.AantalVerdeeldeBelastingen[ci]);
      q.QQSN.insert(q.QQSN.begin() + at, staaf);
      q.Q1.insert(q.Q1.begin() + at, Q1);
      q.Q2.insert(q.Q2.begin() + at, Q2);
      q.HQ.insert(q.HQ.begin() + at, hoek);
      q.HQGlobaal.insert(q.HQGlobaal.begin() + std::min(at, q.HQGlobaal.size()), glob);
      ++m.AantalVerdeeldeBelastingen[ci];
    };
    if (ci < m.StaafBlokBelastingen.size()) {
      auto& q = m.StaafBlokBelastingen[ci];
      int n = Elem(m.AantalBlokBelastingen, ci);
      for (int i = 0; i < n; ++i) {
        if (q.BBSN[i] != p) continue;
        const double B1 = q.B1[i], B2 = q.B2[i], F1 = q.F1[i], F2 = q.F2[i], hoek = q.HB[i];
        const bool glob = Elem(q.HBGlobaal, static_cast<std::size_t>(i));
        if (B1 <= d && d <= B2) {
          const double sl = B2 == B1 ? 0.0 : (F2 - F1) / (B2 - B1), Fd = F1 + sl * (d - B1);
          q.B2[i] = d, q.F2[i] = Fd;
          nieuwBlok(j, 0, Fd, B2 - d, F2, hoek, glob);
        } else if (B1 > d) {
          q.BBSN.erase(q.BBSN.begin() + i), q.B1.erase(q.B1.begin() + i), q.F1.erase(q.F1.begin() + i);
          q.B2.erase(q.B2.begin() + i), q.F2.erase(q.F2.begin() + i), q.HB.erase(q.HB.begin() + i);
          if (static_cast<std::size_t>(i) < q.HBGlobaal.size()) q.HBGlobaal.erase(q.HBGlobaal.begin() + i);
          --m.AantalBlokBelastingen[ci];
          --n, --i;
          nieuwBlok(j, B1 - d, F1, B2 - d, F2, hoek, glob);
        }
      }
    }
    if (ci < m.StaafDriehoekBelastingen.size()) {
      auto& q = m.StaafDriehoekBelastingen[ci];
      int n = Elem(m.AantalDriehoekBelastingen, ci);
      for (int i = 0; i < n; ++i) {
        if (q.DRSN[i] != p) continue;
        const double XD = q.XD[i], DF = q.DF[i], hoek = q.HD[i];
        const bool glob = Elem(q.HDGlobaal, static_cast<std::size_t>(i));
        q.DRSN.erase(q.DRSN.begin() + i), q.XD.erase(q.XD.begin() + i), q.DF.erase(q.DF.begin() + i);
        q.HD.erase(q.HD.begin() + i);
        if (static_cast<std::size_t>(i) < q.HDGlobaal.size()) q.HDGlobaal.erase(q.HDGlobaal.begin() + i);
        --m.AantalDriehoekBelastingen[ci];
        --n, --i;
        if (XD < d || XD <= 0) {
          const double Fd = XD == L ? 0.0 : DF * (d - L) / (XD - L);
          nieuwVerdeeld(j, Fd, 0, hoek, glob);
          if (XD > 0) nieuwBlok(p, 0, 0, XD, DF, hoek, glob);
          nieuwBlok(p, XD, DF, d, Fd, hoek, glob);
        } else {
          const double Fd = DF * d / XD;
          nieuwVerdeeld(p, 0, Fd, hoek, glob);
          if (XD == d) {
            nieuwVerdeeld(j, DF, 0, hoek, glob);
          } else {
            nieuwBlok(j, 0, Fd, XD - d, DF, hoek, glob);
            nieuwBlok(j, XD - d, DF, L - d, 0, hoek, glob);
          }
        }
      }
    }
    auto& T = m.TemperatuurBelastingen2D;
    if (ci < T.TempBelStaaf.size() && ci < T.TempBelGrootte.size()) {
      const int n = Elem(m.AantalTemperatuurBelastingen, ci);
      for (int i = 0; i < n; ++i)
        if (T.TempBelStaaf[ci][i] == p) {
          T.TempBelStaaf[ci].insert(T.TempBelStaaf[ci].begin() + m.AantalTemperatuurBelastingen[ci], j);
          T.TempBelGrootte[ci].insert(T.TempBelGrootte[ci].begin() + m.AantalTemperatuurBelastingen[ci],
                                      T.TempBelGrootte[ci][i]);
          ++m.AantalTemperatuurBelastingen[ci];
        }
    }
  }
  // 4. The counts.
  m.AantalStaven += c;
  m.AantalKnopen += c;
}
