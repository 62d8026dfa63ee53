#include "nonlinear/nietlineair3d.h"

#include <algorithm>
#include <cmath>

#include "core/shell.h"
#include "model/model.h"
#include "nonlinear/normaalkrachttest.h"

IteratieAfloop BerekenIteratief3D(const Model& m, PassRekenaar3D& rekenaar, const RekenMeldingen& meld,
                                  NietLineairStaat3D& s) {
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  const bool zoeken = m.BezwijkBerekeningNietLineair;
  // 1. The arrays zeroed: the first solve has no geometric terms.
  s = NietLineairStaat3D{};
  s.NormNieuw.assign(S, {0, 0});
  s.NormVorig = s.MxNieuw = s.MyNieuw = s.MzNieuw = s.NormNieuw;
  s.MxVorig = s.MyVorig = s.MzVorig = s.PhiNieuw = s.NormNieuw;
  PassUitkomst3D uit;
  int ronde = 0;  // solves on the present division
  // 2. The loop: one solve per pass.
  do {
    PassVraag3D v;
    if (s.IteratieTeller > 0)
      v.NormNieuw = s.NormNieuw, v.MxNieuw = s.MxNieuw, v.MyNieuw = s.MyNieuw, v.MzNieuw = s.MzNieuw,
      v.PhiNieuw = s.PhiNieuw;
    v.Regels = s.IteratieTeller == 0;
    uit = PassUitkomst3D{};
    if (!rekenaar.Los(m, v, uit)) {
      if (!uit.Instabiel) return IteratieAfloop::Fout;
      if (zoeken) {
        s.BezwijkenBereikt = true;
        s.Bezwijking.soort = uit.Code == "5" ? Bezwijking3D::Soort::Onnauwkeurig : Bezwijking3D::Soort::Instabiel;
        s.Bezwijking.knoop = uit.InstabielKnoop, s.Bezwijking.richting = uit.InstabielRichting;
        return IteratieAfloop::Bezweken;
      }
      meld.Piep(Geluid::Uitroep);
      meld.shell.Voortgang(" ");
      meld.shell.Voortgang(meld.T(5233));
      meld.shell.Fout(meld.T(5233));
      return IteratieAfloop::Fout;
    }
    meld.shell.Voortgang(" ");
    meld.shell.Voortgang(meld.T(2443) + std::to_string(s.IteratieTeller + 1));
    // 3. The forces of the solve, tension positive, end-I moments reversed.
    for (std::size_t b = 0; b < S && b < uit.F.size(); ++b) {
      const auto& f = uit.F[b];
      s.NormNieuw[b] = {-f[0], f[6]};
      s.MxNieuw[b] = {-f[3], f[9]};
      s.MyNieuw[b] = {-f[4], f[10]};
      s.MzNieuw[b] = {-f[5], f[11]};
      if (b < uit.Phi.size()) s.PhiNieuw[b] = uit.Phi[b];
    }
    s.DeelNormNieuw.clear(), s.DeelMxNieuw.clear(), s.DeelMyNieuw.clear(), s.DeelMzNieuw.clear();
    for (const auto& f : uit.Delen) {
      s.DeelNormNieuw.push_back({-f[0], f[6]});
      s.DeelMxNieuw.push_back({-f[3], f[9]});
      s.DeelMyNieuw.push_back({-f[4], f[10]});
      s.DeelMzNieuw.push_back({-f[5], f[11]});
    }
    // 4. Every force of the geometric stiffness must have settled, the end moments as
    //    well as the normal forces (a beam in bending alone has a geometric stiffness
    //    too); ends whose value is within rounding of 0 do not count.
    const double c = m.AfbreekCriterium;
    //    The elements of divided members the same way, each kind beside the members'; a
    //    new division (other elements) has not settled.
    const bool delenGelijk = s.DeelNormNieuw.size() == s.DeelNormVorig.size();
    s.Geconvergeerd = NormaalkrachtenGeconvergeerd(s.NormNieuw, s.NormVorig, c, 1e-10) &&
                      NormaalkrachtenGeconvergeerd(s.MxNieuw, s.MxVorig, c, 1e-10) &&
                      NormaalkrachtenGeconvergeerd(s.MyNieuw, s.MyVorig, c, 1e-10) &&
                      NormaalkrachtenGeconvergeerd(s.MzNieuw, s.MzVorig, c, 1e-10) && delenGelijk &&
                      NormaalkrachtenGeconvergeerd(s.DeelNormNieuw, s.DeelNormVorig, c, 1e-10) &&
                      NormaalkrachtenGeconvergeerd(s.DeelMxNieuw, s.DeelMxVorig, c, 1e-10) &&
                      NormaalkrachtenGeconvergeerd(s.DeelMyNieuw, s.DeelMyVorig, c, 1e-10) &&
                      NormaalkrachtenGeconvergeerd(s.DeelMzNieuw, s.DeelMzVorig, c, 1e-10);
    s.Verslag.verandering = 0;  // the largest of them, a NaN kept
    for (double d : {NormaalkrachtVerandering(s.NormNieuw, s.NormVorig, c, 1e-10),
                     NormaalkrachtVerandering(s.MxNieuw, s.MxVorig, c, 1e-10),
                     NormaalkrachtVerandering(s.MyNieuw, s.MyVorig, c, 1e-10),
                     NormaalkrachtVerandering(s.MzNieuw, s.MzVorig, c, 1e-10)})
      if (std::isnan(d) || d > s.Verslag.verandering) s.Verslag.verandering = d;
    if (delenGelijk)
      for (double d : {NormaalkrachtVerandering(s.DeelNormNieuw, s.DeelNormVorig, c, 1e-10),
                       NormaalkrachtVerandering(s.DeelMxNieuw, s.DeelMxVorig, c, 1e-10),
                       NormaalkrachtVerandering(s.DeelMyNieuw, s.DeelMyVorig, c, 1e-10),
                       NormaalkrachtVerandering(s.DeelMzNieuw, s.DeelMzVorig, c, 1e-10)})
        if (std::isnan(d) || d > s.Verslag.verandering) s.Verslag.verandering = d;
    ++s.IteratieTeller;
    ++ronde;
    // 5. Settled: the solver may divide its members more finely, and the iteration goes on.
    if (s.Geconvergeerd && rekenaar.VerfijnDeling(m)) s.Geconvergeerd = false, ronde = 0;
    if (!s.Geconvergeerd) {
      s.NormVorig = s.NormNieuw;
      s.MxVorig = s.MxNieuw, s.MyVorig = s.MyNieuw, s.MzVorig = s.MzNieuw;
      s.DeelNormVorig = s.DeelNormNieuw, s.DeelMxVorig = s.DeelMxNieuw;
      s.DeelMyVorig = s.DeelMyNieuw, s.DeelMzVorig = s.DeelMzNieuw;
    }
  } while (!s.Geconvergeerd && ronde < kMaxPassen3D);
  s.Verslag.iteraties = s.IteratieTeller;
  s.Verslag.criterium = m.AfbreekCriterium;
  s.Verslag.grootheid = IteratieVerslag::Grootheid::Staafkrachten;
  s.Verslag.geconvergeerd = s.Geconvergeerd;
  // 6. In the search a run beyond a quarter of the longest member is a breakdown.
  if (zoeken && uit.GrootsteVerplaatsing > 0.25 * uit.LangsteStaaf) {
    s.BezwijkenBereikt = true;
    s.Bezwijking = {Bezwijking3D::Soort::Verplaatsing, uit.GrootsteVerplaatsingKnoop,
                    uit.GrootsteVerplaatsingRichting, uit.GrootsteVerplaatsing, 0.25 * uit.LangsteStaaf};
    return IteratieAfloop::Bezweken;
  }
  if (!s.Geconvergeerd && !zoeken) {
    meld.Piep(Geluid::Sterretje);
    meld.shell.Waarschuwing(meld.T(2448));
    return IteratieAfloop::Fout;
  }
  return IteratieAfloop::Klaar;
}
