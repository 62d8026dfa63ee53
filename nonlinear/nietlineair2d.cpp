#include "nonlinear/nietlineair2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/shell.h"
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
      fout = IteratieAfloop::Bezweken;
      return false;
    }
    MeldInstabiliteit();
    fout = IteratieAfloop::Fout;
    return false;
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

  // 3. The loop: A, B or C.
  bool gelukt;
  if (!it.draad) gelukt = it.LusAB(false, nietLineair);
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
  if (s.IteratieTeller >= kMaxPassenBC && !it.zoeken) {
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
    m.VerendeKnopen.Veerstijfh = s.VeerstijfhedenOrigineel;
    m.KnoopBelastingen[s.NL].assign(s.KnoopBelastingenOrigineel.begin(), s.KnoopBelastingenOrigineel.end());
    m.KnoopBelastingen[s.NL].resize(3 * static_cast<std::size_t>(m.AantalKnopen) + 1, 0.0);
  }
  return afloop;
}

std::string NietGeconvergeerdTekst(int taalOffset) { return TResourceLocalizer::Tekst(taalOffset, 9006); }
