#include "nonlinear/plastischescharnieren2d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

constexpr double kStijf = 1e28;

/// One bar end at a node: the bar (1-based) and the end (0 node I, 1 node J).
struct Einde {
  int staaf;
  int e;
};

double& PM(NietLineairStaat2D& s, const Einde& x) {
  return x.e == 0 ? s.PlastischMomentI[x.staaf - 1] : s.PlastischMomentJ[x.staaf - 1];
}
double EindMoment(const NietLineairStaat2D& s, const Einde& x) {
  return s.StaafWaarden[x.staaf - 1][3 + x.e];
}
double LengtePlastischescharnieren2d(const Model& m, int b) {
  return StaafEindenEnLengte2D(m, b, Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met
                                                                   : Excentriciteit::Zonder)
      .Lengte;
}

/// What kind of hinge at a bar end an unloading may close: one that the update formed at
/// an end entered rigid and can form there again, in the bar's connection or moved into
/// the support, and one inside a bar (at the start of the part beyond it); not the end
/// made rigid again at a fully hinged node, nor a hinge at that node.
enum class Sluitbaar { Nee, Verbinding, Steun };

Sluitbaar SluitbaarScharnier(const Model& m, const NietLineairStaat2D& s, const Einde& x) {
  const std::size_t b = static_cast<std::size_t>(x.staaf - 1);
  const auto& h = s.ScharnierToestand[b];
  if (!(x.e == 0 ? h.LKnoop : h.RKnoop) || s.AansluitStijfhedenOrigineel[b][2 * x.e] < kStijf) return Sluitbaar::Nee;
  if (b < s.StijfGemaakt.size() && s.StijfGemaakt[b][x.e]) return Sluitbaar::Nee;
  const int n = m.StaafKnopen[b][x.e];
  if (static_cast<std::size_t>(n - 1) < s.KnoopGemarkeerd.size() && s.KnoopGemarkeerd[n - 1]) return Sluitbaar::Nee;
  if (m.StaafAansluitingen[b].PlastischScharnier[x.e]) return Sluitbaar::Verbinding;
  if (static_cast<std::size_t>(n) < s.OpleggingenOrigineel.size() && IsVoorgeschreven(Elem(s.OpleggingenOrigineel[n], 2)) &&
      !IsVoorgeschreven(Oplegging(m, n, 2)))
    return Sluitbaar::Steun;
  return Sluitbaar::Nee;
}

}  // namespace

std::vector<std::array<double, 2>> PlastischeRotaties2D(const Model& m, const NietLineairStaat2D& s,
                                                        const std::vector<std::array<double, 3>>& U,
                                                        PassRekenaar2D& rekenaar) {
  const int S = m.AantalStaven;
  if (S <= 0 || s.ScharnierToestand.size() < static_cast<std::size_t>(S) ||
      s.AansluitStijfhedenOrigineel.size() < static_cast<std::size_t>(S))
    return {};
  std::vector<std::array<double, 2>> theta(static_cast<std::size_t>(S), {0.0, 0.0});
  double schaal = 0;
  for (const auto& u : U) schaal = std::max(schaal, std::fabs(u[2]));
  for (int b = 1; b <= S; ++b) {
    // A tension-only bar left out of the solve has no end rotations of its own.
    const auto nl = static_cast<std::size_t>(s.NL);
    if (nl < s.StaafNietAanwezig.size() && static_cast<std::size_t>(b - 1) < s.StaafNietAanwezig[nl].size() &&
        s.StaafNietAanwezig[nl][b - 1])
      continue;
    std::optional<std::array<double, 2>> eind;
    for (int e = 0; e < 2; ++e) {
      const Einde x{b, e};
      const Sluitbaar soort = SluitbaarScharnier(m, s, x);
      const int n = m.StaafKnopen[b - 1][e];
      if (soort == Sluitbaar::Nee || n < 1 || static_cast<std::size_t>(n) > U.size()) continue;
      const double phi = U[static_cast<std::size_t>(n - 1)][2];
      if (soort == Sluitbaar::Steun) {
        theta[b - 1][e] = Elem(s.OpleggingenOrigineel[n], 2) - phi;
        continue;
      }
      if (!eind) eind = rekenaar.EindRotaties(m, b, s.NL);
      schaal = std::max(schaal, std::fabs((*eind)[e]));
      theta[b - 1][e] = phi - (*eind)[e];
    }
  }
  const double grens = std::max(m.AfbreekCriterium, 1e-12) * schaal;
  for (auto& t : theta)
    for (double& x : t)
      if (std::fabs(x) <= grens) x = 0;
  return theta;
}

double PlastischMomentEinde(const Model& m, int b, bool eindJ, double N) {
  const TPlastischeScharnieren2D& p = m.StEig.PlastischeScharnieren2D[static_cast<std::size_t>(b - 1)];
  const double MP = eindJ ? p.MPJ : p.MPI, NP = eindJ ? p.NPJ : p.NPI;
  if (!m.NormaalkrachtAfhankelijkeScharnieren || NP == 0 || std::fabs(N / NP) <= p.Beta)
    return std::fabs(MP);
  return std::fabs(MP * p.Alfa * (1 - std::fabs(N) / std::fabs(NP)));
}

void VoegPlastischMomentToe(Model& m, int geval, int staaf, double plaats, double M) {
  if (m.AantalMomentBelastingen.size() <= static_cast<std::size_t>(geval))
    m.AantalMomentBelastingen.resize(geval + 1, 0);
  if (m.StaafMomentBelastingen.size() <= static_cast<std::size_t>(geval))
    m.StaafMomentBelastingen.resize(geval + 1);
  auto& q = m.StaafMomentBelastingen[geval];
  const std::size_t k = static_cast<std::size_t>(m.AantalMomentBelastingen[geval]);
  if (q.MMSN.size() < k + 1) q.MMSN.resize(k + 1);
  if (q.MX.size() < k + 1) q.MX.resize(k + 1);
  if (q.MM.size() < k + 1) q.MM.resize(k + 1);
  if (q.PlastischMoment.size() < k + 1) q.PlastischMoment.resize(k + 1);
  q.MMSN[k] = staaf, q.MX[k] = plaats, q.MM[k] = M, q.PlastischMoment[k] = true;
  ++m.AantalMomentBelastingen[geval];
}

std::optional<double> PlastischMomentOpEinde(const Model& m, int geval, int staaf, int einde, double L) {
  if (geval < 0 || geval >= m.AantalBasisBelastingen) return std::nullopt;
  const auto g = static_cast<std::size_t>(geval);
  const auto& q = m.StaafMomentBelastingen[g];
  const int n = m.AantalMomentBelastingen[g];
  const double plaats = einde == 0 ? 0.0 : L;
  std::optional<double> M;
  for (int j = 0; j < n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (q.MMSN[k] != staaf || !q.PlastischMoment[k]) continue;
    if (std::fabs(q.MX[k] - plaats) <= 1e-9 * L) M = q.MM[k];
  }
  return M;
}

std::vector<std::optional<double>> PlastischeOplegMomenten(const Model& m, const NietLineairStaat2D& s) {
  std::vector<std::optional<double>> M(static_cast<std::size_t>(std::max(m.AantalKnopen, 0)));
  for (int n = 1; n <= m.AantalKnopen && n < static_cast<int>(s.OpleggingenOrigineel.size()); ++n) {
    if (!IsVoorgeschreven(Elem(s.OpleggingenOrigineel[n], 2)) || IsVoorgeschreven(Oplegging(m, n, 2))) continue;
    for (int b = 1; b <= m.AantalStaven; ++b)
      for (int e = 0; e < 2; ++e) {
        if (m.StaafKnopen[b - 1][e] != n) continue;
        if (const auto Mp = PlastischMomentOpEinde(m, s.NL, b, e, LengtePlastischescharnieren2d(m, b)))
          M[n - 1] = M[n - 1].value_or(0.0) + *Mp;
      }
  }
  return M;
}

namespace {

/// Closes the hinge at end `x` (of kind `soort`): the connection or the support as
/// entered, no plastic moment; a hinge inside a bar takes its node moment with it.
void Sluit(Model& m, NietLineairStaat2D& s, const Einde& x, Sluitbaar soort) {
  auto& h = s.ScharnierToestand[x.staaf - 1];
  auto& a = m.StaafAansluitingen[x.staaf - 1];
  (x.e == 0 ? h.LKnoop : h.RKnoop) = false;
  h.KnoopMomentAanbrengen[x.e] = false;
  PM(s, x) = 0;
  a.AanSluitStijfheid[2 * x.e] = s.AansluitStijfhedenOrigineel[x.staaf - 1][2 * x.e];
  a.PlastischScharnier[x.e] = false;
  // A hinge inside a bar put its opposite moment on its node apart from the others.
  const int knoop = m.StaafKnopen[x.staaf - 1][x.e];
  const std::size_t k = 3 * static_cast<std::size_t>(knoop - 1) + 2;
  if (x.e == 0 && knoop > s.OorspronkelijkAantalKnopen && k < s.BinnenKnoopMomenten.size()) {
    if (static_cast<std::size_t>(s.NL) < s.ExtraKnoopLasten.size() && k < s.ExtraKnoopLasten[s.NL].size())
      s.ExtraKnoopLasten[s.NL][k] -= s.BinnenKnoopMomenten[k];
    s.BinnenKnoopMomenten[k] = 0;
  }
  if (soort == Sluitbaar::Steun) m.Opleggingen[knoop][2] = s.OpleggingenOrigineel[knoop][2];
}

}  // namespace

bool SluitScharnier2D(Model& m, NietLineairStaat2D& s, int staaf, int einde) {
  const Einde x{staaf, einde};
  const Sluitbaar soort = SluitbaarScharnier(m, s, x);
  if (soort == Sluitbaar::Nee) return false;
  Sluit(m, s, x, soort);
  return true;
}

void PlastischeScharnierenEinden2D(Model& m, NietLineairStaat2D& s) {
  const int S = m.AantalStaven;
  s.StijfGemaakt.resize(S, {false, false});
  // Step 0: a hinge whose plastic rotation runs against its plastic moment is unloading:
  // it closes again, every such hinge of the update at once, however many (one left open
  // beside the others would carry its plastic moment into the next solve while it
  // unloads). It forms again when its moment exceeds the plastic moment once more.
  if (s.PlastischeRotaties.size() >= static_cast<std::size_t>(S)) {
    std::vector<std::pair<Einde, Sluitbaar>> terug;
    for (int b = 1; b <= S; ++b)
      for (int e = 0; e < 2; ++e) {
        const Einde x{b, e};
        const double Mp = PM(s, x), tegen = Mp > 0 ? -s.PlastischeRotaties[b - 1][e] : s.PlastischeRotaties[b - 1][e];
        if (Mp == 0 || !(tegen > 0)) continue;
        const Sluitbaar k = SluitbaarScharnier(m, s, x);
        if (k != Sluitbaar::Nee) terug.push_back({x, k});
      }
    for (const auto& [x, k] : terug) Sluit(m, s, x, k);
  }
  // Step 1, per bar: hinges form.
  for (int b = 1; b <= S; ++b) {
    auto& h = s.ScharnierToestand[b - 1];
    const auto& w = s.StaafWaarden[b - 1];
    const auto& orig = s.AansluitStijfhedenOrigineel[b - 1];
    double& PMI = s.PlastischMomentI[b - 1];
    double& PMJ = s.PlastischMomentJ[b - 1];
    const double MI = w[3], MJ = w[4];
    const auto& stijf = s.StijfGemaakt[b - 1];
    // A bar split at a hinge inside it keeps its own end I: that end is tested as before.
    if (orig[0] >= kStijf && !h.LKnoop && !stijf[0]) {
      PMI = PlastischMomentEinde(m, b, false, w[0]);
      if (PMI != 0 && std::fabs(MI) > std::fabs(PMI)) {
        h.LKnoop = true;
        if ((PMI < 0) != (MI < 0)) PMI = -PMI;
        h.KnoopMomentAanbrengen[0] = true;
      }
    }
    if (orig[2] >= kStijf && !stijf[1] &&
        ((!h.RKnoop && !h.TussenKnoop) || b > s.OorspronkelijkAantalStaven)) {
      // A bar added at a hinge inside a bar is tested again at node J, where it may carry
      // the hinge its parent had there: that hinge keeps its sense (the moment through
      // it is about 0 and cannot give one).
      const double vorig = PMJ;
      PMJ = PlastischMomentEinde(m, b, true, w[1]);
      if (PMJ != 0 && std::fabs(MJ) >= std::fabs(PMJ)) {
        h.RKnoop = true;
        PMJ = std::copysign(std::fabs(PMJ), MJ);
        h.KnoopMomentAanbrengen[1] = true;
      } else if (h.RKnoop) {
        PMJ = std::copysign(PMJ, vorig);
      }
    }
    if (orig[0] >= kStijf && !stijf[0] && PMI != 0 && std::fabs(PMI) < std::fabs(MI)) h.LKnoop = true;
    if (orig[2] >= kStijf && !stijf[1] && PMJ != 0 && std::fabs(PMJ) < std::fabs(MJ) && !h.TussenKnoop)
      h.RKnoop = true;
  }
  BouwScharnierLasten2D(m, s);
}

void BouwScharnierLasten2D(Model& m, NietLineairStaat2D& s) {
  const int S = m.AantalStaven;
  s.StijfGemaakt.resize(S, {false, false});
  // The connections follow the hinge flags.
  for (int b = 1; b <= S; ++b) {
    const auto& h = s.ScharnierToestand[b - 1];
    auto& a = m.StaafAansluitingen[b - 1];
    if (h.LKnoop) a.AanSluitStijfheid[0] = 0;
    if (h.RKnoop) a.AanSluitStijfheid[2] = 0;
    a.PlastischScharnier = {h.LKnoop, h.RKnoop};
  }
  // Step 2, per node: a single hinged end moves into the support; a fully hinged node
  // gets one end rigid again.
  std::vector<std::vector<Einde>> einden(m.AantalKnopen + 1);
  for (int b = 1; b <= S; ++b)
    for (int e = 0; e < 2; ++e) einden[m.StaafKnopen[b - 1][e]].push_back({b, e});
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const auto& lijst = einden[n];
    if (lijst.size() == 1) {
      const Einde x = lijst[0];
      auto& a = m.StaafAansluitingen[x.staaf - 1];
      if (!a.PlastischScharnier[x.e]) continue;
      a.AanSluitStijfheid[2 * x.e] = VrijeWaarde;
      a.PlastischScharnier[x.e] = false;
      s.ScharnierToestand[x.staaf - 1].KnoopMomentAanbrengen[x.e] = false;
      m.Opleggingen[n][2] = VrijeWaarde;
      VoegPlastischMomentToe(m, s.NL, x.staaf, x.e == 0 ? 0.0 : LengtePlastischescharnieren2d(m, x.staaf), PM(s, x));
      continue;
    }
    if (lijst.size() < 2) continue;
    bool alleScharnier = true;
    for (const Einde& x : lijst)
      alleScharnier = alleScharnier && m.StaafAansluitingen[x.staaf - 1].AanSluitStijfheid[2 * x.e] == 0;
    if (!alleScharnier) continue;
    s.KnoopGemarkeerd[n - 1] = 1;
    std::size_t eerste = lijst.size();
    for (std::size_t i = 0; i < lijst.size(); ++i)
      if (m.StaafAansluitingen[lijst[i].staaf - 1].PlastischScharnier[lijst[i].e]) {
        eerste = i;
        break;
      }
    if (eerste == lijst.size()) continue;
    const Einde x0 = lijst[eerste];
    auto& a0 = m.StaafAansluitingen[x0.staaf - 1];
    a0.AanSluitStijfheid[2 * x0.e] = VrijeWaarde;
    a0.PlastischScharnier[x0.e] = false;
    a0.TochPlastischScharnierTekenen[x0.e] = true;
    auto& h0 = s.ScharnierToestand[x0.staaf - 1];
    h0.KnoopMomentAanbrengen[x0.e] = false;
    (x0.e == 0 ? h0.LKnoop : h0.RKnoop) = false;
    double Mp0 = PM(s, x0);
    if (lijst.size() > 2) {
      double S0 = 0, Ms = 0;
      int anderen = 0;
      for (std::size_t i = 0; i < lijst.size(); ++i)
        if (lijst[i].staaf != x0.staaf) S0 += PM(s, lijst[i]), Ms += EindMoment(s, lijst[i]), ++anderen;
      if (std::fabs(S0) < std::fabs(Mp0)) {
        Mp0 = S0;
        if ((Mp0 < 0) != (EindMoment(s, x0) < 0)) Mp0 = -Mp0;
      } else if (std::fabs(Mp0) < std::fabs(S0)) {
        const double som = S0 + Mp0;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
          if (lijst[i].staaf == x0.staaf) continue;
          // Other ends' moments summing to 0: the excess is shared equally.
          const double deel = Ms != 0 ? EindMoment(s, lijst[i]) / Ms : 1.0 / anderen;
          PM(s, lijst[i]) -= deel * som;
        }
      }
    }
    // The end made rigid again carries Mp0 as a load from now on (step 3): re-testing it
    // would see only its elastic part and let the node fall apart in the next pass.
    PM(s, x0) = Mp0;
    s.StijfGemaakt[x0.staaf - 1][x0.e] = true;
    if (lijst.size() == 2) {
      for (std::size_t i = eerste + 1; i < lijst.size(); ++i) {
        const Einde x = lijst[i];
        if (!m.StaafAansluitingen[x.staaf - 1].PlastischScharnier[x.e]) continue;
        if (std::fabs(Mp0) < std::fabs(PM(s, x))) PM(s, x) = std::copysign(std::fabs(Mp0), EindMoment(s, x));
        break;
      }
    }
  }

  // Step 3, per bar: the plastic moment on every hinged end, the opposite on its node.
  auto& knoopLast = s.ExtraKnoopLasten[s.NL];
  for (int b = 1; b <= S; ++b) {
    const auto& a = m.StaafAansluitingen[b - 1];
    const auto& h = s.ScharnierToestand[b - 1];
    for (int e = 0; e < 2; ++e) {
      const Einde x{b, e};
      if (s.StijfGemaakt[b - 1][e]) {
        VoegPlastischMomentToe(m, s.NL, b, e == 0 ? 0.0 : LengtePlastischescharnieren2d(m, b), PM(s, x));
        continue;
      }
      if (!a.PlastischScharnier[e]) continue;
      VoegPlastischMomentToe(m, s.NL, b, e == 0 ? 0.0 : LengtePlastischescharnieren2d(m, b), PM(s, x));
      const int n = m.StaafKnopen[b - 1][e];
      if (h.KnoopMomentAanbrengen[e] && !s.KnoopGemarkeerd[n - 1])
        knoopLast[3 * static_cast<std::size_t>(n - 1) + 2] -= PM(s, x);
    }
  }
}

void PlastischeKnoopveren2D(Model& m, const NietLineairStaat2D& s,
                            const std::vector<std::array<double, 6>>& F,
                            std::vector<double>& veerLasten) {
  auto& V = m.VerendeKnopen;
  const double lambda = m.VermenigvuldigingsfactorNietLineair == 0 ? 1.0 : m.VermenigvuldigingsfactorNietLineair;
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    // 1. The spring of the node (the last entry counts) and its live directions.
    int veer = 0;
    bool levend[3] = {false, false, false};
    for (int k = 1; k <= m.AantalVerendeKnopen; ++k) {
      if (V.KnNr[static_cast<std::size_t>(k)] != n) continue;
      veer = k;
      for (int c = 0; c < 3; ++c) levend[c] = levend[c] || V.Veerstijfh[k][c + 1] != 0;
    }
    if (veer == 0 || !(levend[0] || levend[1] || levend[2])) continue;
    // 3. The forces the bars bring into the node; a plastic hinge brings its plastic moment.
    double som[3] = {0, 0, 0};
    for (int b = 1; b <= m.AantalStaven; ++b)
      for (int e = 0; e < 2; ++e) {
        if (m.StaafKnopen[b - 1][e] != n) continue;
        const auto& f = F[b - 1];
        som[0] += f[3 * e], som[1] += f[3 * e + 1];
        const bool scharnier = m.PlastischeScharnierenBerekenen &&
                               m.StaafAansluitingen[b - 1].PlastischScharnier[e];
        som[2] += scharnier ? (e == 0 ? s.PlastischMomentI[b - 1] : s.PlastischMomentJ[b - 1]) : f[3 * e + 2];
      }
    // 4. - 5. Tiny sums count as 0; a sum beyond a limit makes the spring yield.
    const std::array<double, 2> grens[3] = {V.PlastischX[static_cast<std::size_t>(veer)],
                                            V.PlastischY[static_cast<std::size_t>(veer)],
                                            V.PlastischRot[static_cast<std::size_t>(veer)]};
    const double entered[3] = {s.VeerstijfhedenOrigineel[veer][1], s.VeerstijfhedenOrigineel[veer][2],
                               s.VeerstijfhedenOrigineel[veer][3]};
    for (int c = 0; c < 3; ++c) {
      if (entered[c] == 0 || V.Veerstijfh[veer][c + 1] == 0) continue;  // none, or yielded
      // The spring's own force: what the bars take from the node less its applied load.
      const std::size_t k = 3 * static_cast<std::size_t>(n - 1) + c;
      const double R = som[c] - lambda * Elem(s.KnoopBelastingenOrigineel, k);
      const double S = std::fabs(R) < 1e-5 ? 0.0 : R;
      double limiet;
      if (S > grens[c][0]) limiet = grens[c][0];
      else if (S < grens[c][1]) limiet = grens[c][1];
      else continue;
      veerLasten[k] = limiet;
      V.Veerstijfh[veer][c + 1] = 0;
    }
  }
}
